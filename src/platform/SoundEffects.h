#pragma once

#include "platform/SilencePaddedCopies.h"
#include "platform/SoundModule.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

enum class Effect {
    Exit,
    Page,
    Open,
    Cancel,
    Close,
    Click,
    Help,
    Key,
    Board,
    Laugh,
    Applause,
    About,
    Pause,
    Delete,
    Tick,
    Thanks
};

// The program's one sound channel: every effect stops the one playing, so a
// repeating effect ends with the next effect of any kind. Every effect that is
// not cut off this way is heard whole, however short.
class SoundEffects : public QObject {
    Q_OBJECT
public:
    // `wavFolder` holds the effects' files; `soundOn` is the sound switch.
    SoundEffects(QString wavFolder, const bool& soundOn, QObject* parent = nullptr);
    ~SoundEffects() override;

    // Plays `effect` unless the switch is off (the thanks at start-up plays
    // regardless). Exit plays synchronously: returns when it has been heard.
    void play(Effect effect);

    // The latest effects requested while the switch was on, in order; only
    // the last kPlayedKept, so a long run does not keep every sound it made.
    static constexpr qsizetype kPlayedKept = 64;
    const QList<Effect>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

    static QString fileName(Effect effect);

    // Without an audio device Qt reports a sound as playing forever, so then
    // effects are skipped instead of waited for. Asked at the first effect,
    // which loads the audio back end (the first window does not wait for it),
    // and again at the next ones until an output is found. Tests force it off.
    void setAudioAvailable(bool available) { forcedOff_ = !available; }
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

private:
    void playFile(const QString& path, Effect effect);
    void endCurrent();
    // Plays the file whole and returns once it has been heard.
    void playToEnd(const QString& path);
    bool audioAvailable();
    // Logs why the exit sound, which the program waits for, was not heard.
    static void reportUnheard(const QString& why);

    QString wavFolder_;
    const bool& soundOn_;
    bool forcedOff_ = false;
    bool audioFound_ = false;
    std::function<void()> beep_;
    SilencePaddedCopies paddedCopies_;
    SoundModule module_;
    std::unique_ptr<LoadedSoundEffect> current_;
    bool currentLoops_ = false;
    int currentSoundMs_ = 0; // how long its sound lasts, silence not counted
    QElapsedTimer currentClock_;
    QList<Effect> played_;
};
