#pragma once

#include "core/common/Result.h"

#include <QByteArray>
#include <QByteArrayView>

// A WAV file's bytes with the layout of its sound: where the samples are and
// how fast they play.
class WavSound {
public:
    // Fails for anything that is not a RIFF WAVE with a format and a data
    // chunk. A data chunk that claims more than the file holds is taken as
    // far as the file goes.
    static Result<WavSound> parse(QByteArray bytes);

    int milliseconds() const;

    // How the samples are laid out, for an output that takes them as they are.
    quint16 formatTag() const { return formatTag_; } // 1 integer PCM, 3 floating point
    quint32 sampleRate() const { return sampleRate_; }
    quint16 channels() const { return channels_; }
    quint16 bitsPerSample() const { return bitsPerSample_; }
    QByteArrayView samples() const { return QByteArrayView(bytes_).sliced(dataOffset_, dataSize_); }

    // The same sound followed by `milliseconds` of silence, as a WAV of its
    // own; chunks after the samples (labels, tags) are left out.
    QByteArray withSilenceAppended(int milliseconds) const;

private:
    WavSound() = default;

    QByteArray bytes_;
    qsizetype dataOffset_ = 0;
    qsizetype dataSize_ = 0;
    quint32 byteRate_ = 0;
    quint16 blockAlign_ = 0;
    quint16 formatTag_ = 0;
    quint32 sampleRate_ = 0;
    quint16 channels_ = 0;
    quint16 bitsPerSample_ = 0;
    bool unsignedSamples_ = false; // 8-bit PCM: silence is 0x80, not 0
};
