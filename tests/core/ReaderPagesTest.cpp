#include "core/common/Cp1251.h"
#include "core/reader/CoursePage.h"
#include "support/TempDataFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(CoursePage, DecodesWindows1251UnlessThePageNamesAnotherCharset)
{
    const QString text = s("Рельсовая цепь");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no charset", cp1251::encode(text)},
        {"windows-1251 named", cp1251::encode(QStringLiteral("<meta charset=windows-1251>") + text)},
        {"cp1251 named", cp1251::encode(QStringLiteral("<meta charset='CP1251'>") + text)},
        {"UTF-8 named",
            (QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">") + text)
                .toUtf8()},
        {"unknown charset", cp1251::encode(QStringLiteral("<meta charset=x-no-such-charset>") + text)},
        // Only the head of the page is searched for the charset.
        {"charset named too late",
            cp1251::encode(QString(3000, QLatin1Char(' ')) + QStringLiteral("charset=utf-8") + text)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(decodePage(c.bytes).contains(text)) << c.what;

    EXPECT_EQ(decodePage(QByteArray("<meta charset=ISO-8859-1>caf\xe9")),
        QStringLiteral("<meta charset=ISO-8859-1>caf\u00e9"));
}

TEST(CoursePage, ShowsLongTitlesCutShort)
{
    const QString huge = QString(200000, QChar(0x0416));
    const QString shown = shownTitle(huge);
    EXPECT_EQ(shown.size(), kShownTitleLength);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_TRUE(huge.startsWith(shown.chopped(1)));

    const QString fits(kShownTitleLength, QLatin1Char('x'));
    EXPECT_EQ(shownTitle(fits), fits);
    EXPECT_EQ(shownTitle(QString()), QString());

    // A character outside the basic plane that straddles the cut goes whole.
    const QString straddling
        = QString(kShownTitleLength - 2, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F6A6") + "tail";
    EXPECT_EQ(shownTitle(straddling), QString(kShownTitleLength - 2, QLatin1Char('x')) + QChar(0x2026));
}

TEST(CoursePage, APageThatCannotBeReadSaysWhichAndWhy)
{
    TempDataFolder data;
    data.writeLines("htm/help.txt", {"Первая", "Вторая"});
    QDir().mkpath(data.path("htm/folder.htm"));
    const struct {
        const char* tail;
        const char* message; // "" = read
    } cases[] = {
        {"htm/help.txt", ""},
        {"htm/missing.htm", "Страница не найдена: missing.htm"},
        {"htm/folder.htm", "Страница не прочитана: folder.htm (на месте файла папка)"},
    };
    for (const auto& c : cases) {
        const Result<QString> text = readPlainPage(data.path(c.tail));
        if (*c.message == 0) {
            ASSERT_TRUE(text.ok()) << c.tail;
            EXPECT_EQ(*text, s("Первая\nВторая"));
            continue;
        }
        ASSERT_FALSE(text.ok()) << c.tail;
        EXPECT_EQ(text.failure().message, s(c.message));
    }
}

TEST(CoursePage, TheViewingCopyIsRemovedOrTheFailureReported)
{
    TempDataFolder data;
    data.writeLines("htm/copy.htm", {"x"});
    EXPECT_TRUE(removeViewingCopy(data.path("htm/copy.htm")).ok());
    EXPECT_FALSE(data.exists("htm/copy.htm"));
    EXPECT_TRUE(removeViewingCopy(data.path("htm/copy.htm")).ok()); // already gone
    QDir().mkpath(data.path("htm/held.htm/inside"));
    EXPECT_FALSE(removeViewingCopy(data.path("htm/held.htm")).ok());
}
