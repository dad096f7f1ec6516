#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

// A sound effect of the audio back end, reached through its meta-object so
// that the program does not link the back end.
class LoadedSoundEffect {
public:
    explicit LoadedSoundEffect(QObject* effect);

    void play(const QUrl& source, bool loops);
    void stop();
    bool isPlaying() const;
    bool isLoading() const;
    bool hasFailed() const;

    // `react` runs whenever the playing state, or the loading status,
    // changes, until `context` or the effect goes.
    void onPlayingChanged(QObject* context, std::function<void()> react);
    void onStatusChanged(QObject* context, std::function<void()> react);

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

private:
    bool load();

    bool tried_ = false;
    bool (*outputAvailable_)() = nullptr;
    QObject* (*newEffect_)() = nullptr;
};
