#include "platform/SoundEffects.h"

#include "core/common/DataPath.h"
#include "platform/WavSound.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

enum class Mode { Async, Looping, Sync };

Mode modeOf(Effect effect)
{
    switch (effect) {
    case Effect::Exit:
        return Mode::Sync;
    case Effect::Board:
    case Effect::Pause:
        return Mode::Looping;
    default:
        return Mode::Async;
    }
}

// More than an audio output keeps in its buffer (about 150 ms with PulseAudio).
constexpr int kTrailingSilenceMs = 300;

} // namespace

SoundEffects::SoundEffects(QString wavFolder, const bool& soundOn, QObject* parent)
    : QObject(parent)
    , wavFolder_(std::move(wavFolder))
    , soundOn_(soundOn)
    , paddedCopies_(kTrailingSilenceMs)
{
}

SoundEffects::~SoundEffects() = default;

QString SoundEffects::fileName(Effect effect)
{
    switch (effect) {
    case Effect::Exit:
        return QStringLiteral("vsem_spat.wav");
    case Effect::Page:
        return QStringLiteral("book.wav");
    case Effect::Open:
        return QStringLiteral("hihihih.wav");
    case Effect::Cancel:
        return QStringLiteral("oou.wav");
    case Effect::Close:
        return QStringLiteral("close.wav");
    case Effect::Click:
        return QStringLiteral("pick.wav");
    case Effect::Help:
        return QStringLiteral("est_problemi.wav");
    case Effect::Key:
        return QStringLiteral("type.wav");
    case Effect::Board:
        return QStringLiteral("dostig.wav");
    case Effect::Laugh:
        return QStringLiteral("smeh.wav");
    case Effect::Applause:
        return QStringLiteral("applaud.wav");
    case Effect::About:
        return QStringLiteral("hujeotet.wav");
    case Effect::Pause:
        return QStringLiteral("about.wav");
    case Effect::Delete:
        return QStringLiteral("aaa.wav");
    case Effect::Tick:
        return QStringLiteral("tuk-tuk.wav");
    case Effect::Thanks:
        return QStringLiteral("thenx.wav");
    }
    return {};
}

void SoundEffects::play(Effect effect)
{
    if (!soundOn_ && effect != Effect::Thanks) {
        if (modeOf(effect) == Mode::Sync)
            reportUnheard(QStringLiteral("the sound is switched off"));
        return;
    }
    if (played_.size() == kPlayedKept)
        played_.removeFirst();
    played_.append(effect);
    playFile(datapath::resolve(wavFolder_, fileName(effect)), effect);
}

void SoundEffects::playFile(const QString& path, Effect effect)
{
    endCurrent();
    const Mode mode = modeOf(effect);
    if (!QFileInfo::exists(path)) {
        if (mode == Mode::Sync)
            reportUnheard(QStringLiteral("%1 is missing; the system beep sounds instead").arg(path));
        if (beep_)
            beep_();
        return;
    }
    if (!audioAvailable()) {
        if (mode == Mode::Sync)
            reportUnheard(QStringLiteral("there is no audio output"));
        return;
    }
    if (mode == Mode::Sync) {
        playToEnd(path);
        return;
    }
    QString source = path;
    currentSoundMs_ = 0;
    // A repeating effect keeps its own rhythm; it ends only by being cut off.
    if (mode != Mode::Looping) {
        const Result<SilencePaddedCopies::Copy> copy = paddedCopies_.copyOf(path);
        if (copy) {
            source = copy->path;
            currentSoundMs_ = copy->soundMilliseconds;
        } else {
            qWarning().noquote() << copy.failure().describe();
        }
    }
    current_ = module_.newEffect();
    if (!current_)
        return;
    currentLoops_ = mode == Mode::Looping;
    current_->play(QUrl::fromLocalFile(source), currentLoops_);
    currentClock_.start();
}

// The sound is over once the output has played it and a little of the silence
// behind it, which covers an output that reports its position a little early.
// The wait is bounded only against an output that never gets that far, and
// generously: a program that gets the processor only now and then may start
// the output late, and a busy sound server may fall behind.
void SoundEffects::playToEnd(const QString& path)
{
    constexpr int kHeardMarginMs = 50;
    constexpr int kSlowOutputFactor = 5;
    constexpr int kOutputStartMs = 1500;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnheard(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
        return;
    }
    const Result<WavSound> sound = WavSound::parse(file.readAll());
    if (!sound) {
        reportUnheard(QStringLiteral("%1: %2").arg(path, sound.failure().message));
        return;
    }
    const Result<WavSound> padded = WavSound::parse(sound->withSilenceAppended(kTrailingSilenceMs));
    const int untilMs = sound->milliseconds() + kHeardMarginMs;
    const int boundMs = kSlowOutputFactor * padded->milliseconds() + kOutputStartMs;
    QString why;
    if (!module_.playToEnd(*padded, untilMs, boundMs, &why))
        reportUnheard(why);
}

// A sound server that was not there at the first sound (still starting on a
// busy machine) may be there at the next: only an output found is kept.
bool SoundEffects::audioAvailable()
{
    if (forcedOff_)
        return false;
    if (!audioFound_)
        audioFound_ = module_.outputAvailable();
    return audioFound_;
}

void SoundEffects::reportUnheard(const QString& why)
{
    qWarning().noquote() << "the exit sound was not heard:" << why;
}

// An effect whose whole sound has gone to the output plays only its trailing
// silence now: stopping it would still drop the end of the sound waiting in
// the output's buffer, so it is left to finish alone. Anything else is cut off.
void SoundEffects::endCurrent()
{
    if (!current_)
        return;
    const bool onlySilenceLeft = !currentLoops_ && currentSoundMs_ > 0 && currentClock_.elapsed() >= currentSoundMs_;
    if (!onlySilenceLeft || !current_->isPlaying()) {
        current_->stop();
        current_.reset();
        return;
    }
    current_->finishAlone(this);
    current_.reset();
}
