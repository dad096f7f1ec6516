#pragma once

#include "core/common/Result.h"

#include <QByteArray>

// A WAV file's bytes with the layout of its sound: where the samples are and
// how fast they play.
class WavSound {
public:
    // Fails for anything that is not a RIFF WAVE with a format and a data
    // chunk. A data chunk that claims more than the file holds is taken as
    // far as the file goes.
    static Result<WavSound> parse(QByteArray bytes);

    int milliseconds() const;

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
    bool unsignedSamples_ = false; // 8-bit PCM: silence is 0x80, not 0
};
