#include "platform/SoundEffects.h"

#include "core/common/DataPath.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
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
    if (!current_) {
        if (mode == Mode::Sync)
            reportUnheard(QStringLiteral("the sound module is not loaded"));
        return;
    }
    currentLoops_ = mode == Mode::Looping;
    current_->play(QUrl::fromLocalFile(source), currentLoops_);
    currentClock_.start();
    if (mode == Mode::Sync)
        waitUntilHeard();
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

// The copy is reported finished once its trailing silence has gone to the
// output, and by then the sound itself has been heard. The wait is bounded
// only against an output that never reports the end, and its bound counts
// from the moment the sound could start: on a busy machine loading the file
// and opening the output can take longer than the sound itself, and a program
// that gets the processor only now and then feeds the output slower than it
// plays, so the sound can take several times its length to be heard.
void SoundEffects::waitUntilHeard()
{
    constexpr int kLoadingMs = 3000;
    constexpr int kSlowOutputFactor = 5;
    constexpr int kOutputStartMs = 1500;
    LoadedSoundEffect* effect = current_.get();
    const int copyMs = currentSoundMs_ + paddedCopies_.silenceMilliseconds();
    const int playingMs = kSlowOutputFactor * copyMs + kOutputStartMs;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QElapsedTimer sinceReady;
    QString unheard;
    connect(&bound, &QTimer::timeout, &loop, [&] {
        unheard = effect->isLoading() ? QStringLiteral("its file was still loading after %1 ms").arg(kLoadingMs)
                                      : QStringLiteral("the output did not report its end within %1 ms").arg(playingMs);
        loop.quit();
    });
    const auto startPlaying = [&] {
        sinceReady.start();
        bound.start(playingMs);
    };
    effect->onPlayingChanged(&loop, [&] {
        if (effect->isPlaying() || effect->isLoading())
            return;
        if (sinceReady.isValid() && sinceReady.elapsed() < currentSoundMs_)
            unheard = QStringLiteral("the output stopped it after %1 of its %2 ms")
                          .arg(sinceReady.elapsed())
                          .arg(currentSoundMs_);
        loop.quit();
    });
    if (effect->isLoading()) {
        bound.start(kLoadingMs);
        effect->onStatusChanged(&loop, [&] {
            if (effect->hasFailed()) {
                unheard = QStringLiteral("the output could not load it");
                loop.quit();
            } else if (!effect->isLoading()) {
                startPlaying();
            }
        });
    } else if (effect->isPlaying()) {
        startPlaying();
    } else {
        reportUnheard(QStringLiteral("the output did not start it"));
        return;
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!unheard.isEmpty())
        reportUnheard(unheard);
}
