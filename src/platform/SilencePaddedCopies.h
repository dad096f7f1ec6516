#pragma once

#include "core/common/Result.h"

#include <QHash>
#include <QString>

#include <memory>

class QTemporaryDir;

// Copies of WAV files with silence behind the sound, kept in a temporary
// folder while the program runs. An audio output stops as soon as it has been
// handed its last sample, while the end of the sound is still in its buffer:
// with the silence behind it the whole sound is heard before it stops.
class SilencePaddedCopies {
public:
    struct Copy {
        QString path;
        int soundMilliseconds = 0; // without the silence
    };

    explicit SilencePaddedCopies(int silenceMilliseconds);
    ~SilencePaddedCopies();

    int silenceMilliseconds() const { return silenceMilliseconds_; }

    // Made on first use, then reused.
    Result<Copy> copyOf(const QString& wavPath);

private:
    int silenceMilliseconds_;
    std::unique_ptr<QTemporaryDir> folder_;
    QHash<QString, Copy> copies_;
};
