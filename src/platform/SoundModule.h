#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class WavSound;
namespace soundmodule {
struct PcmSound;
}

// A sound effect of the audio back end, reached through its meta-object so
// that the program does not link the back end.
class LoadedSoundEffect {
public:
    explicit LoadedSoundEffect(QObject* effect);

    void play(const QUrl& source, bool loops);
    void stop();
    bool isPlaying() const;

    // Lets the effect finish alone: it deletes itself once it stops playing.
    void finishAlone(QObject* parent);

private:
    std::unique_ptr<QObject> effect_;
};

// The audio back end, a module beside the program loaded on first use.
// Without the module every sound is skipped and the reason logged once.
class SoundModule {
public:
    bool outputAvailable();
    std::unique_ptr<LoadedSoundEffect> newEffect();

    // Plays `sound` through an output that holds all of it and returns once
    // the output has played its first `untilMs`, or after `boundMs` at most:
    // true if it got that far, otherwise false with the reason in `why`.
    bool playToEnd(const WavSound& sound, int untilMs, int boundMs, QString* why);

private:
    bool load();

    bool tried_ = false;
    bool (*outputAvailable_)() = nullptr;
    QObject* (*newEffect_)() = nullptr;
    bool (*playToEnd_)(const soundmodule::PcmSound&, int, int, QString*) = nullptr;
};
