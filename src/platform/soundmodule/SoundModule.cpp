// Qt Multimedia behind a few plain functions, in a module the program loads at
// its first sound: linked into the program, Qt Multimedia loads the audio
// back end and its codec libraries before the first window can be shown.

#include "platform/soundmodule/SoundModuleExports.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>

namespace {

QAudioFormat::SampleFormat sampleFormatOf(soundmodule::SampleType type)
{
    switch (type) {
    case soundmodule::SampleType::UInt8:
        return QAudioFormat::UInt8;
    case soundmodule::SampleType::Int16:
        return QAudioFormat::Int16;
    case soundmodule::SampleType::Int32:
        return QAudioFormat::Int32;
    case soundmodule::SampleType::Float:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

QString describe(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("the output could not be opened");
    case QAudio::IOError:
        return QStringLiteral("the output failed while playing");
    case QAudio::FatalError:
        return QStringLiteral("the output is not usable");
    default:
        return QStringLiteral("the output stopped");
    }
}

} // namespace

bool lumoraAudioOutputAvailable()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QObject* lumoraNewSoundEffect()
{
    return new QSoundEffect;
}

// A sound effect reports its end once it has read its file, while the output
// still holds the rest of the sound; an output that runs dry at that moment
// stops it and drops that rest. Here the output's buffer takes the whole sound
// at once, so a program that gets no processor for a while cannot starve it,
// and the sound counts as played only once the output has played it.
bool lumoraPlayToEnd(const soundmodule::PcmSound& sound, int untilMs, int boundMs, QString* why)
{
    constexpr int kPollMs = 10;
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sampleFormatOf(sound.type));
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        *why = QStringLiteral("there is no audio output");
        return false;
    }
    QByteArray samples = QByteArray::fromRawData(sound.samples, sound.size);
    QBuffer source(&samples);
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    sink.setBufferSize(sound.size);

    QEventLoop loop;
    QTimer poll;
    QTimer bound;
    bound.setSingleShot(true);
    bool played = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (sink.processedUSecs() >= qint64(untilMs) * 1000) {
            played = true;
            loop.quit();
        }
    });
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::StoppedState && sink.error() != QAudio::NoError) {
            *why = describe(sink.error());
            loop.quit();
        }
    });
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
        *why = QStringLiteral("the output had played %1 of its %2 ms within %3 ms")
                   .arg(sink.processedUSecs() / 1000)
                   .arg(untilMs)
                   .arg(boundMs);
        loop.quit();
    });
    sink.start(&source);
    if (sink.state() == QAudio::StoppedState) {
        *why = describe(sink.error());
        return false;
    }
    poll.start(kPollMs);
    bound.start(boundMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return played;
}
