#include "core/common/Cp1251.h"
#include "core/common/LineFile.h"
#include "core/common/NumberForm.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(NumberForm, WritesSignDigitsAndTrailingSpace)
{
    EXPECT_EQ(numberform::write(5), QStringLiteral(" 5 "));
    EXPECT_EQ(numberform::write(0), QStringLiteral(" 0 "));
    EXPECT_EQ(numberform::write(1000), QStringLiteral(" 1000 "));
    EXPECT_EQ(numberform::write(-3), QStringLiteral("-3 "));
}

TEST(NumberForm, ReadsTheLongestLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 5 ", 5},
        {"5", 5},
        {"", 0},
        {"abc", 0},
        {"  12abc", 12},
        {"-3 ", -3},
        {"4.5", 4.5},
        {" 3 4", 3},
        {"-", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberform::read(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(numberform::read(QByteArrayView(c.text)), c.value) << c.text; // straight from the file's bytes
    }
    EXPECT_EQ(numberform::readWhole(QStringLiteral("2.5")), 2);
    EXPECT_EQ(numberform::readWhole(QStringLiteral("3.5")), 4);
}

TEST(NumberForm, DecimalsReadBackExactlyAndNeverInExponentForm)
{
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {5, " 5 "}, {-3, "-3 "}, {0.5, " 0.5 "}, {-2.25, "-2.25 "}, {1e15, " 1000000000000000 "},
        {12345678901234567890.0, " 12345678901234567000 "}, // the nearest double, shortest digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberform::writeDecimal(c.value), QString::fromLatin1(c.written)) << c.written;
        EXPECT_EQ(numberform::read(QString::fromLatin1(c.written)), c.value) << c.written;
    }
    for (double value : {0.1, 1e300, 1e-300, 123456.7890123456789, -9.5e18}) {
        for (const QString& text : {numberform::writeDecimal(value), numberform::decimalText(value)}) {
            EXPECT_FALSE(text.contains(QLatin1Char('e'))) << text.toStdString();
            EXPECT_EQ(numberform::read(text), value) << text.toStdString();
        }
    }
}

TEST(Cp1251, RoundTripsCyrillicAndMarksWhatItCannotHold)
{
    const QString text = QStringLiteral("Ёжик — «№1» ёлка");
    bool lossless = false;
    const QByteArray bytes = cp1251::encode(text, &lossless);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xA8); // Ё
    EXPECT_EQ(cp1251::decode(bytes), text);
    cp1251::encode(QStringLiteral("≤"), &lossless);
    EXPECT_FALSE(lossless);
}

TEST(Cp1251, EveryByteSurvivesARewrite)
{
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte)
        every.append(static_cast<char>(byte));
    bool lossless = false;
    EXPECT_EQ(cp1251::encode(cp1251::decode(every), &lossless), every);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(cp1251::decode(QByteArray("\0", 1)), QString(QChar(0)));
    // The byte without a character is a control character in memory, not a replacement sign.
    EXPECT_EQ(cp1251::decode("\x98"), QString(QChar(0x0098)));
}

TEST(LineFile, ReadsAnyLineEndAndWritesCrLf)
{
    TempDataFolder data;
    data.writeBytes(QStringLiteral("a.txt"), QByteArray("one\r\n\r\ntwo\nthree"));
    EXPECT_EQ(linefile::read(data.path(QStringLiteral("a.txt"))),
        (QStringList{QStringLiteral("one"), QString(), QStringLiteral("two"), QStringLiteral("three")}));

    ASSERT_TRUE(linefile::write(data.path(QStringLiteral("b.txt")), {QStringLiteral("Имя"), QString()}).ok());
    EXPECT_EQ(data.readBytes(QStringLiteral("b.txt")), QByteArray("\xC8\xEC\xFF\r\n\r\n"));
    EXPECT_FALSE(linefile::read(data.path(QStringLiteral("missing.txt"))).has_value());
}

TEST(LineFile, LineByLineGivesTheSameLinesAndStopsWhenAsked)
{
    TempDataFolder data;
    QByteArray big; // lines that straddle the reader's chunks
    for (int i = 0; i < 30000; ++i)
        big += QByteArray::number(i) + (i % 3 ? "\r\n" : "\n") + QByteArray(i % 7, 'x');
    for (const QByteArray& bytes : {QByteArray("one\r\n\r\ntwo\nthree\r"), QByteArray("\n\n"), QByteArray(), big}) {
        data.writeBytes("a.txt", bytes);
        QList<QByteArray> lines;
        ASSERT_TRUE(linefile::forEachLine(data.path("a.txt"), [&lines](QByteArrayView line) {
            lines.append(line.toByteArray());
            return true;
        }));
        QList<QByteArray> expected;
        for (QByteArrayView line : linefile::splitLines(bytes))
            expected.append(line.toByteArray());
        EXPECT_EQ(lines, expected) << bytes.left(20).toStdString();
    }

    int taken = 0;
    ASSERT_TRUE(linefile::forEachLine(data.path("a.txt"), [&taken](QByteArrayView) { return ++taken < 3; }));
    EXPECT_EQ(taken, 3);
    EXPECT_FALSE(linefile::forEachLine(data.path("missing.txt"), [](QByteArrayView) { return true; }));
    QString error;
    EXPECT_FALSE(linefile::read(data.path("missing.txt"), &error));
    EXPECT_EQ(error, "файл не найден");
}

TEST(LineFile, AFailedWriteSaysWhyAndLeavesTheFileAsItWas)
{
    TempDataFolder data;
    data.writeLines("jpg/kept.txt", {"old"});
    QDir().mkpath(data.path("jpg/folder.txt"));
    const QByteArray before = data.readBytes("jpg/kept.txt");
    QString error;
    const auto refused = [&data, &error](const char* tail) {
        error.clear();
        const QString path = data.path(QString::fromLatin1(tail));
        const Status written = linefile::write(path, {"new"});
        if (written.ok())
            return false;
        error = written.failure().message;
        EXPECT_EQ(written.failure().file, path);
        return !error.isEmpty();
    };
    {
        ReadOnlyFolder readOnly(data, "jpg");
        EXPECT_TRUE(refused("jpg/kept.txt"));
        EXPECT_TRUE(refused("jpg/new.txt"));
    }
    // Why, in the words a message shows (the platform's own are English).
    EXPECT_TRUE(refused("jpg/folder.txt")); // a folder stands where the file would be
    EXPECT_EQ(error, "на месте файла папка");
    EXPECT_TRUE(refused("missing/new.txt"));
    EXPECT_EQ(error, "папка файла не найдена");
    EXPECT_EQ(data.readBytes("jpg/kept.txt"), before);
    EXPECT_TRUE(QFileInfo(data.path("jpg/folder.txt")).isDir());
    EXPECT_EQ(QDir(data.path("jpg")).entryList(QDir::Files), QStringList{"kept.txt"}); // no temporary left behind
}
