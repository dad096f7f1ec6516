#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/reader/Bookmark.h"
#include "core/reader/CoursePage.h"
#include "core/users/UserSession.h"
#include "support/TempDataFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const QString kBase = QStringLiteral("jpg/2_17.jpg");

QStringList record(const QString& first, const QString& second, const QString& zak)
{
    QStringList lines{QStringLiteral("first"), first, QStringLiteral("second"), second, QStringLiteral("pass"),
        QStringLiteral("1"), QStringLiteral("zak"), zak};
    for (int slot = 1; slot <= 20; ++slot)
        lines << QStringLiteral("test%1").arg(slot) << QStringLiteral(" 4 ");
    return lines;
}

UserSession signedIn(const QString& first, const QString& second, const QString& bookmark)
{
    UserSession user;
    user.firstName = first;
    user.surname = second;
    user.bookmark = bookmark;
    for (int slot = 1; slot <= UserSession::kScoreSlots; ++slot)
        user.scores[slot] = QStringLiteral(" 4 ");
    return user;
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

TEST(DataFiles, TheReaderDocumentsLieWhereTheDataFolderHasThem)
{
    TempDataFolder data;
    const DataRoot root(data.programFolder());
    const struct {
        QString name;
        QString laidOut;
    } cases[] = {
        {datafiles::contents(), QStringLiteral("soderjanie.txt")},
        {datafiles::coursePage(s("1.1.Светофор")), s("htm/1.1.Светофор.htm")},
        {datafiles::programHelp(), QStringLiteral("htm/help.htm")},
        {datafiles::networkHelp(), s("htm/Помощь для сетевой версии.htm")},
        {datafiles::resultsHistoryCopy(), QStringLiteral("htm/history.txt")},
        {datafiles::aboutProgram(), QStringLiteral("htm/about/about.htm")},
        {datafiles::aboutMakers(), QStringLiteral("htm/about/1/about.htm")},
    };
    for (const auto& c : cases) {
        data.writeLines(c.laidOut, {QStringLiteral("x")});
        EXPECT_EQ(QDir::fromNativeSeparators(root.file(c.name)), data.path(c.laidOut)) << c.name.toStdString();
    }
}

TEST(Bookmark, IsStoredAtOnceInTheUsersRecord)
{
    TempDataFolder data;
    const QStringList others = record("admin", "admin", "");
    data.writeLines(kBase, QStringList{"predel", " 2 "} + others + record(s("Иван"), s("Петров"), s("1.1.Старая")));
    UserSession user = signedIn(s("Иван"), s("Петров"), s("1.1.Старая"));

    ASSERT_TRUE(layBookmark(data.path(kBase), user, s("2.1.Рельсовая цепь")).ok());
    EXPECT_EQ(user.bookmark, s("2.1.Рельсовая цепь"));
    EXPECT_EQ(data.readLines(kBase),
        QStringList({"predel", " 2 "}) + others + record(s("Иван"), s("Петров"), s("2.1.Рельсовая цепь")));
}

TEST(Bookmark, NotStoredKeepsThePreviousOneAndSaysWhy)
{
    TempDataFolder data;
    const QStringList base
        = QStringList{"predel", " 2 "} + record("admin", "admin", "") + record(s("Анна"), s("Сидорова"), "");
    data.writeLines(kBase, base);
    const struct {
        const char* what;
        QString path;
        QString reason;
    } cases[] = {
        {"user no longer in the base", data.path(kBase), s("вас больше нет в списке пользователей")},
        {"base missing", data.path(QStringLiteral("jpg/none.jpg")), s("не удалось прочитать базу пользователей")},
    };
    for (const auto& c : cases) {
        UserSession user = signedIn(s("Иван"), s("Петров"), s("1.1.Старая"));
        const Status stored = layBookmark(c.path, user, s("2.1.Новая"));
        ASSERT_FALSE(stored.ok()) << c.what;
        EXPECT_TRUE(stored.failure().message.startsWith(s("Закладка не сохранена: "))) << c.what;
        EXPECT_TRUE(stored.failure().message.contains(c.reason)) << c.what;
        EXPECT_EQ(stored.failure().file, c.path) << c.what;
        EXPECT_EQ(user.bookmark, s("1.1.Старая")) << c.what;
    }
    EXPECT_EQ(data.readLines(kBase), base);
}
