#include "platform/SoundModule.h"

#include "platform/soundmodule/SoundModuleExports.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QVariant>

namespace {

// QSoundEffect's values, which the program cannot name without linking it.
constexpr int kInfiniteLoops = -2;
constexpr int kStatusLoading = 1;
constexpr int kStatusError = 3;

// Carries a signal without a named receiver slot to a function.
class ChangeRelay : public QObject {
    Q_OBJECT
public:
    ChangeRelay(QObject* context, std::function<void()> react)
        : QObject(context)
        , react_(std::move(react))
    {
    }

public slots:
    void changed() { react_(); }

private:
    std::function<void()> react_;
};

int statusOf(const QObject& effect)
{
    return effect.property("status").toInt();
}

} // namespace

LoadedSoundEffect::LoadedSoundEffect(QObject* effect)
    : effect_(effect)
{
}

void LoadedSoundEffect::play(const QUrl& source, bool loops)
{
    effect_->setProperty("source", source);
    effect_->setProperty("loops", loops ? kInfiniteLoops : 1);
    QMetaObject::invokeMethod(effect_.get(), "play");
}

void LoadedSoundEffect::stop()
{
    QMetaObject::invokeMethod(effect_.get(), "stop");
}

bool LoadedSoundEffect::isPlaying() const
{
    return effect_->property("playing").toBool();
}

bool LoadedSoundEffect::isLoading() const
{
    return statusOf(*effect_) == kStatusLoading;
}

bool LoadedSoundEffect::hasFailed() const
{
    return statusOf(*effect_) == kStatusError;
}

void LoadedSoundEffect::onPlayingChanged(QObject* context, std::function<void()> react)
{
    QObject::connect(
        effect_.get(), SIGNAL(playingChanged()), new ChangeRelay(context, std::move(react)), SLOT(changed()));
}

void LoadedSoundEffect::onStatusChanged(QObject* context, std::function<void()> react)
{
    QObject::connect(
        effect_.get(), SIGNAL(statusChanged()), new ChangeRelay(context, std::move(react)), SLOT(changed()));
}

void LoadedSoundEffect::finishAlone(QObject* parent)
{
    QObject* finishing = effect_.release();
    finishing->setParent(parent);
    auto* relay = new ChangeRelay(finishing, [finishing] {
        if (!finishing->property("playing").toBool())
            finishing->deleteLater();
    });
    QObject::connect(finishing, SIGNAL(playingChanged()), relay, SLOT(changed()));
}

bool SoundModule::load()
{
    if (tried_)
        return newEffect_ != nullptr;
    tried_ = true;
    QLibrary module(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(soundmodule::kFileName));
    outputAvailable_ = reinterpret_cast<soundmodule::OutputAvailable>(module.resolve(soundmodule::kOutputAvailable));
    newEffect_ = reinterpret_cast<soundmodule::NewSoundEffect>(module.resolve(soundmodule::kNewSoundEffect));
    if (!outputAvailable_ || !newEffect_) {
        qWarning().noquote() << "no sound effects:" << module.errorString();
        newEffect_ = nullptr;
        return false;
    }
    return true;
}

bool SoundModule::outputAvailable()
{
    return load() && outputAvailable_();
}

std::unique_ptr<LoadedSoundEffect> SoundModule::newEffect()
{
    if (!load())
        return nullptr;
    return std::make_unique<LoadedSoundEffect>(newEffect_());
}

#include "SoundModule.moc"
