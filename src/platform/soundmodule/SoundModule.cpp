// Qt Multimedia behind two plain functions, in a module the program loads at
// its first sound: linked into the program, Qt Multimedia loads the audio
// back end and its codec libraries before the first window can be shown.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

extern "C" Q_DECL_EXPORT bool lumoraAudioOutputAvailable()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// A QSoundEffect, driven through its properties, slots and signals.
extern "C" Q_DECL_EXPORT QObject* lumoraNewSoundEffect()
{
    return new QSoundEffect;
}
