#include "platform/SoundModule.h"

#include "platform/WavSound.h"
#include "platform/soundmodule/SoundModuleExports.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QVariant>

#include <functional>
#include <optional>

namespace {

// QSoundEffect's values, which the program cannot name without linking it.
constexpr int kInfiniteLoops = -2;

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

constexpr quint16 kIntegerPcm = 1;
constexpr quint16 kFloatingPoint = 3;

std::optional<soundmodule::SampleType> sampleTypeOf(const WavSound& sound)
{
    using soundmodule::SampleType;
    if (sound.formatTag() == kFloatingPoint && sound.bitsPerSample() == 32)
        return SampleType::Float;
    if (sound.formatTag() != kIntegerPcm)
        return std::nullopt;
    switch (sound.bitsPerSample()) {
    case 8:
        return SampleType::UInt8;
    case 16:
        return SampleType::Int16;
    case 32:
        return SampleType::Int32;
    default:
        return std::nullopt;
    }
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
    playToEnd_ = reinterpret_cast<soundmodule::PlayToEnd>(module.resolve(soundmodule::kPlayToEnd));
    if (!outputAvailable_ || !newEffect_ || !playToEnd_) {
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

bool SoundModule::playToEnd(const WavSound& sound, int untilMs, int boundMs, QString* why)
{
    if (!load()) {
        *why = QStringLiteral("the sound module is not loaded");
        return false;
    }
    const std::optional<soundmodule::SampleType> type = sampleTypeOf(sound);
    if (!type) {
        *why = QStringLiteral("its samples are neither 8, 16 nor 32-bit integers nor 32-bit floating point");
        return false;
    }
    const QByteArrayView samples = sound.samples();
    const soundmodule::PcmSound pcm{
        samples.data(), samples.size(), int(sound.sampleRate()), int(sound.channels()), *type};
    return playToEnd_(pcm, untilMs, boundMs, why);
}

#include "SoundModule.moc"
