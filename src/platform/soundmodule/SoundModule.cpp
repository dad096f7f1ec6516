// Qt Multimedia behind two plain functions, in a module the program loads at
// its first sound: linked into the program, Qt Multimedia loads the audio
// back end and its codec libraries before the first window can be shown.

#include "platform/soundmodule/SoundModuleExports.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

bool lumoraAudioOutputAvailable()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QObject* lumoraNewSoundEffect()
{
    return new QSoundEffect;
}
