#include "platform/WavSound.h"

#include <QtEndian>

namespace {

constexpr qsizetype kChunkHeader = 8;
constexpr quint16 kPcm = 1;
constexpr quint16 kExtensible = 0xFFFE;

quint32 u32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

Failure notPlayable(const QString& why)
{
    return Failure{QStringLiteral("Звук не читается: %1").arg(why), {}, 0};
}

} // namespace

Result<WavSound> WavSound::parse(QByteArray bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return notPlayable(QStringLiteral("это не файл WAV"));
    WavSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + kChunkHeader <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32At(bytes, at + 4);
        const qsizetype body = at + kChunkHeader;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size())
                return notPlayable(QStringLiteral("описание формата неполное"));
            sound.formatTag_ = u16At(bytes, body);
            // An extensible format names the real one in the first two bytes of its sub-format.
            if (sound.formatTag_ == kExtensible && size >= 26 && body + 26 <= bytes.size())
                sound.formatTag_ = u16At(bytes, body + 24);
            sound.channels_ = u16At(bytes, body + 2);
            sound.sampleRate_ = u32At(bytes, body + 4);
            sound.byteRate_ = u32At(bytes, body + 8);
            sound.blockAlign_ = u16At(bytes, body + 12);
            sound.bitsPerSample_ = u16At(bytes, body + 14);
            sound.unsignedSamples_ = sound.formatTag_ == kPcm && sound.bitsPerSample_ == 8;
            if (sound.byteRate_ == 0 || sound.blockAlign_ == 0)
                return notPlayable(QStringLiteral("в описании формата нулевая скорость"));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return notPlayable(QStringLiteral("звук идёт раньше описания формата"));
            sound.dataOffset_ = body;
            sound.dataSize_ = qMin(size, bytes.size() - body);
            sound.dataSize_ -= sound.dataSize_ % sound.blockAlign_;
            sound.bytes_ = std::move(bytes);
            return sound;
        }
        at = body + size + (size & 1);
    }
    return notPlayable(QStringLiteral("в файле нет звука"));
}

int WavSound::milliseconds() const
{
    return static_cast<int>(qint64(dataSize_) * 1000 / byteRate_);
}

QByteArray WavSound::withSilenceAppended(int milliseconds) const
{
    qsizetype silence = qint64(byteRate_) * milliseconds / 1000;
    silence -= silence % blockAlign_;
    QByteArray wav = bytes_.left(dataOffset_ + dataSize_);
    wav.append(silence, unsignedSamples_ ? char(0x80) : char(0));
    if (wav.size() & 1)
        wav.append('\0'); // chunks keep even sizes
    qToLittleEndian<quint32>(quint32(dataSize_ + silence), wav.data() + dataOffset_ - 4);
    qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
    return wav;
}
