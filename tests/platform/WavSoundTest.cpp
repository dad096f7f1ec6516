#include "platform/WavSound.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* id, const QByteArray& body, qint64 claimedSize = -1)
{
    QByteArray bytes = QByteArray(id) + u32(claimedSize < 0 ? body.size() : claimedSize) + body;
    if (body.size() & 1)
        bytes.append('\0');
    return bytes;
}

// "fmt " body: tag, channels, rate, byte rate, block align, bits.
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 blockAlign = channels * bits / 8;
    QByteArray body(16, '\0');
    qToLittleEndian<quint16>(tag, body.data());
    qToLittleEndian<quint16>(channels, body.data() + 2);
    qToLittleEndian<quint32>(rate, body.data() + 4);
    qToLittleEndian<quint32>(rate * blockAlign, body.data() + 8);
    qToLittleEndian<quint16>(blockAlign, body.data() + 12);
    qToLittleEndian<quint16>(bits, body.data() + 14);
    return body;
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + u32(4 + chunks.size()) + "WAVE" + chunks;
}

const QByteArray kPcm16 = format(1, 1, 1000, 16); // 2000 bytes a second

} // namespace

TEST(WavSound, AppendsSilenceAfterTheSamplesAndFixesTheSizes)
{
    const QByteArray samples(200, '\x11'); // 100 ms
    const QByteArray wav = riff(
        chunk("LIST", "abc") + chunk("fmt ", kPcm16) + chunk("data", samples) + chunk("LIST", "after the sound"));
    Result<WavSound> sound = WavSound::parse(wav);
    ASSERT_TRUE(sound.ok()) << sound.failure().describe().toStdString();
    EXPECT_EQ(sound->milliseconds(), 100);

    const QByteArray padded = sound->withSilenceAppended(300);
    const QByteArray expected
        = riff(chunk("LIST", "abc") + chunk("fmt ", kPcm16) + chunk("data", samples + QByteArray(600, '\0')));
    EXPECT_EQ(padded, expected);
    Result<WavSound> reread = WavSound::parse(padded);
    ASSERT_TRUE(reread.ok());
    EXPECT_EQ(reread->milliseconds(), 400);
}

TEST(WavSound, SilenceOfEightBitSoundsIsTheMiddleValueAndSizesStayEven)
{
    const QByteArray samples(3, '\x20');
    Result<WavSound> sound = WavSound::parse(riff(chunk("fmt ", format(1, 1, 1000, 8)) + chunk("data", samples)));
    ASSERT_TRUE(sound.ok());
    EXPECT_EQ(sound->withSilenceAppended(10),
        riff(chunk("fmt ", format(1, 1, 1000, 8)) + chunk("data", samples + QByteArray(10, '\x80'))));
}

TEST(WavSound, TruncatedSamplesArePlayedAsFarAsTheFileGoes)
{
    // The data chunk claims a second, the file holds 51 bytes of it: the
    // odd byte is half a sample and is dropped.
    QByteArray wav = riff(chunk("fmt ", kPcm16)) + "data" + u32(2000) + QByteArray(51, '\x11');
    Result<WavSound> sound = WavSound::parse(wav);
    ASSERT_TRUE(sound.ok());
    EXPECT_EQ(sound->milliseconds(), 25);
    EXPECT_EQ(sound->withSilenceAppended(0), riff(chunk("fmt ", kPcm16) + chunk("data", QByteArray(50, '\x11'))));
}

TEST(WavSound, RefusesWhatIsNotAPlayableWav)
{
    const QByteArray zeroRate = [] {
        QByteArray body = kPcm16;
        qToLittleEndian<quint32>(0, body.data() + 8);
        return body;
    }();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", "RIFF"},
        {"not a wave", "RIFF" + u32(4) + "AVI "},
        {"no chunks", riff({})},
        {"no data chunk", riff(chunk("fmt ", kPcm16))},
        {"samples before the format", riff(chunk("data", "ab") + chunk("fmt ", kPcm16))},
        {"short format", riff(chunk("fmt ", kPcm16.left(10)) + chunk("data", "ab"))},
        {"format cut off by the file's end", riff(QByteArray("fmt ") + u32(16) + kPcm16.left(6))},
        {"zero byte rate", riff(chunk("fmt ", zeroRate) + chunk("data", "ab"))},
        {"chunk claims 4 GB", riff(chunk("LIST", "ab", 0xFFFFFFFF) + chunk("fmt ", kPcm16) + chunk("data", "ab"))},
    };
    for (const auto& c : cases) {
        Result<WavSound> sound = WavSound::parse(c.bytes);
        ASSERT_FALSE(sound.ok()) << c.name;
        EXPECT_FALSE(sound.failure().message.isEmpty()) << c.name;
    }
}

TEST(WavSound, GivesTheSampleLayoutAlsoOfAnExtensibleFormat)
{
    // cbSize, valid bits, channel mask, then the sub-format naming floating point.
    QByteArray extensible = format(0xFFFE, 2, 48000, 32) + QByteArray("\x16\0\x20\0\x03\0\0\0\x03\0", 10);
    extensible.append(14, '\0');
    const QByteArray samples(16, '\x22');
    Result<WavSound> sound = WavSound::parse(riff(chunk("fmt ", extensible) + chunk("data", samples)));
    ASSERT_TRUE(sound.ok()) << sound.failure().describe().toStdString();
    EXPECT_EQ(sound->formatTag(), 3);
    EXPECT_EQ(sound->channels(), 2);
    EXPECT_EQ(sound->sampleRate(), 48000u);
    EXPECT_EQ(sound->bitsPerSample(), 32);
    EXPECT_EQ(sound->samples(), samples);
}
