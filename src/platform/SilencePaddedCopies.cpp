#include "platform/SilencePaddedCopies.h"

#include "platform/WavSound.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

SilencePaddedCopies::SilencePaddedCopies(int silenceMilliseconds)
    : silenceMilliseconds_(silenceMilliseconds)
{
}

SilencePaddedCopies::~SilencePaddedCopies() = default;

Result<SilencePaddedCopies::Copy> SilencePaddedCopies::copyOf(const QString& wavPath)
{
    if (const auto known = copies_.constFind(wavPath); known != copies_.constEnd())
        return *known;
    QFile source(wavPath);
    if (!source.open(QIODevice::ReadOnly))
        return Failure{QStringLiteral("Звук не открывается: %1").arg(source.errorString()), wavPath, 0};
    Result<WavSound> sound = WavSound::parse(source.readAll());
    if (!sound)
        return Failure{sound.failure().message, wavPath, 0};

    if (!folder_)
        folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid())
        return Failure{QStringLiteral("Нет временной папки для звуков: %1").arg(folder_->errorString()), wavPath, 0};
    Copy copy{folder_->filePath(QFileInfo(wavPath).fileName()), sound->milliseconds()};
    QFile target(copy.path);
    if (!target.open(QIODevice::WriteOnly) || target.write(sound->withSilenceAppended(silenceMilliseconds_)) < 0
        || !target.flush())
        return Failure{QStringLiteral("Звук не записан: %1").arg(target.errorString()), copy.path, 0};
    copies_.insert(wavPath, copy);
    return copy;
}
