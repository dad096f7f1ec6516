#include "core/common/LineFile.h"
#include "core/users/PendingChanges.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"
#include "support/QtPrinters.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDataFolder.h"
#include "support/UserBaseLines.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <functional>

using namespace userbaselines;
using namespace std::chrono_literals;

namespace {

const QString kPending = kBase + ".pending";
// Where the values of Олег's record (the second) lie in the base's lines.
constexpr int kOlegBookmarkLine = 2 + 48 + 7;
constexpr int kOlegFirstMarkLine = 2 + 48 + 9;
constexpr int kAnnaFirstMarkLine = 2 + 2 * 48 + 9;

struct Base {
    TempDataFolder data;
    Base()
    {
        data.writeLines(kBase,
            fileLines(4,
                {recordLines("admin", "admin", "a", "", {}), recordLines("Олег", "Лисицын", "p", "", {" 3 "}),
                    recordLines("Анна", "Сидорова", "q", "", {}), recordLines("", "", "", "", {})}));
    }
    QString path() const { return data.path(kBase); }
    QString line(int index) const { return data.readLines(kBase).value(index); }
    // The base and whatever lies beside it.
    QStringList besideTheBase() const { return QDir(data.path("jpg")).entryList({"2_17.jpg*"}, QDir::AllEntries); }
};

UserSession student(const QString& first, const QString& surname, const QString& firstMark)
{
    UserSession user;
    user.firstName = first;
    user.surname = surname;
    user.scores[1] = firstMark;
    return user;
}

// A lock that waits a few steps and lets no real time pass.
UserBaseFile waitingBriefly(const Base& base)
{
    UserBaseLock lock;
    lock.wait = 300ms;
    lock.pause = [](std::chrono::milliseconds) {};
    return {base.path(), lock};
}

// Lays Олег's mark 5 and his bookmark while another writer holds the base
// throughout: both are kept for later.
void keepWhileBusy(const Base& base)
{
    QLockFile other(base.path() + ".lck");
    ASSERT_TRUE(other.lock());
    const QByteArray before = base.data.readBytes(kBase);
    const UserSession oleg = student("Олег", "Лисицын", "5");
    const Result<Stored> mark = storeScoresOrKeep(waitingBriefly(base), oleg, {1});
    const Result<Stored> bookmark = storeBookmarkOrKeep(waitingBriefly(base), oleg, "3.1.Стрелка");
    ASSERT_TRUE(mark.ok() && bookmark.ok());
    EXPECT_EQ(*mark, Stored::KeptForLater);
    EXPECT_EQ(*bookmark, Stored::KeptForLater);
    EXPECT_EQ(base.data.readBytes(kBase), before);
    EXPECT_EQ(base.data.readLines(kPending),
        (QStringList{
            "lumora-pending 1", "2", "Олег", "Лисицын", "1", "5", "Олег", "Лисицын", "zak", "3.1.Стрелка", "end"}));
}

// Collects the program's warnings while it lives.
class LogCapture {
public:
    LogCapture()
    {
        lines().clear();
        previous_ = qInstallMessageHandler(&LogCapture::take);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    QString text() const { return lines().join('\n'); }

private:
    static QStringList& lines()
    {
        static QStringList taken;
        return taken;
    }
    static void take(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }

    QtMessageHandler previous_;
};

} // namespace

TEST(PendingChanges, WhatTheBaseWasTooBusyForIsStoredAtTheNextChance)
{
    const struct {
        const char* name;
        std::function<Status(const Base&)> chance;
    } chances[] = {
        {"another student's write-back",
            [](const Base& base) { return writeBackScores(base.path(), student("Анна", "Сидорова", "4"), {1}); }},
        {"the next start", [](const Base& base) { return storePendingChanges(base.path()); }},
        {"the student's next sign-in",
            [](const Base& base) {
                UserSession oleg = student("Олег", "Лисицын", "3");
                return catchUpOnSignIn(oleg, base.path());
            }},
    };
    for (const auto& c : chances) {
        Base base;
        keepWhileBusy(base);
        ASSERT_TRUE(c.chance(base).ok()) << c.name;
        EXPECT_EQ(base.line(kOlegFirstMarkLine), "5") << c.name;
        EXPECT_EQ(base.line(kOlegBookmarkLine), "3.1.Стрелка") << c.name;
        EXPECT_FALSE(base.data.exists(kPending)) << c.name;
        EXPECT_EQ(base.besideTheBase(), QStringList{"2_17.jpg"}) << c.name; // no lock files left
    }
}

TEST(PendingChanges, WhileTheBaseStaysBusyTheStudentSeesWhatWaits)
{
    Base base;
    keepWhileBusy(base);
    QLockFile other(base.path() + ".lck");
    ASSERT_TRUE(other.lock());
    UserSession oleg = student("Олег", "Лисицын", "3");
    EXPECT_FALSE(catchUpOnSignIn(oleg, base.path()).ok());
    EXPECT_EQ(oleg.scores[1], "5");
    EXPECT_EQ(oleg.bookmark, "3.1.Стрелка");
    UserSession anna = student("Анна", "Сидорова", "");
    EXPECT_FALSE(catchUpOnSignIn(anna, base.path()).ok());
    EXPECT_EQ(anna.scores[1], "");
    EXPECT_TRUE(base.data.exists(kPending));
}

TEST(PendingChanges, ALaterChangeOfTheSameSlotWins)
{
    Base base;
    keepWhileBusy(base);
    ASSERT_TRUE(writeBackScores(base.path(), student("Олег", "Лисицын", "2"), {1}).ok());
    EXPECT_EQ(base.line(kOlegFirstMarkLine), "2");
    EXPECT_EQ(base.line(kOlegBookmarkLine), "3.1.Стрелка");
    EXPECT_FALSE(base.data.exists(kPending));
}

TEST(PendingChanges, AChangeOfAUserNoLongerInTheBaseIsDropped)
{
    Base base;
    ASSERT_TRUE(PendingChangesFile(base.path()).keep({{"Пётр", "Иванов", 1, "5"}, {"Анна", "Сидорова", 1, "4"}}).ok());
    ASSERT_TRUE(storePendingChanges(base.path()).ok());
    EXPECT_EQ(base.line(kAnnaFirstMarkLine), "4");
    EXPECT_FALSE(base.data.exists(kPending));
}

TEST(PendingChanges, ADamagedFileIsReportedAndKeptAndWhatReadsIsStored)
{
    const QStringList anna{"Анна", "Сидорова", "1", "4"};
    const QStringList oleg{"Олег", "Лисицын", "1", "5"};
    const struct {
        const char* name;
        QStringList lines;
        bool annaStored;
        bool olegStored;
        int damagedLine;
    } cases[] = {
        {"cut short", QStringList{"lumora-pending 1", "2"} + anna + oleg.mid(0, 2), true, false, 9},
        {"without its end", QStringList{"lumora-pending 1", "2"} + anna + oleg, true, true, 11},
        {"an unknown slot",
            QStringList{"lumora-pending 1", "2"} + anna + QStringList{"Олег", "Лисицын", "21", "5", "end"}, true, false,
            9},
        {"lines after the end", QStringList{"lumora-pending 1", "1"} + anna + QStringList{"end", "x"}, true, false, 8},
        {"not a number of changes", QStringList{"lumora-pending 1", " 1"} + anna + QStringList{"end"}, false, false, 2},
        {"not a pending file", QStringList{"predel", " 3 "}, false, false, 1},
    };
    for (const auto& c : cases) {
        Base base;
        base.data.writeLines(kPending, c.lines);
        const QByteArray damaged = base.data.readBytes(kPending);
        LogCapture log;
        ASSERT_TRUE(storePendingChanges(base.path()).ok()) << c.name;
        EXPECT_EQ(base.line(kAnnaFirstMarkLine), c.annaStored ? "4" : "") << c.name;
        EXPECT_EQ(base.line(kOlegFirstMarkLine), c.olegStored ? "5" : " 3 ") << c.name;
        EXPECT_FALSE(base.data.exists(kPending)) << c.name;
        const QStringList aside = QDir(base.data.path("jpg")).entryList({"2_17.jpg.pending.damaged-*"});
        ASSERT_EQ(aside.size(), 1) << c.name;
        EXPECT_EQ(base.data.readBytes("jpg/" + aside[0]), damaged) << c.name;
        EXPECT_TRUE(log.text().contains(QStringLiteral("файл ожидающих записей повреждён")));
        EXPECT_TRUE(log.text().contains(QStringLiteral("строка %1").arg(c.damagedLine)))
            << c.name << log.text().toStdString();
    }
}

TEST(PendingChanges, NothingIsPromisedWhenTheFolderMayNotBeWritten)
{
    Base base;
    const QByteArray before = base.data.readBytes(kBase);
    ReadOnlyFolder readOnly(base.data, "jpg");
    const Result<Stored> stored = storeScoresOrKeep(waitingBriefly(base), student("Олег", "Лисицын", "5"), {1});
    ASSERT_FALSE(stored.ok());
    EXPECT_TRUE(stored.failure().message.startsWith("Результат не сохранён: в папку данных программы"));
    EXPECT_FALSE(base.data.exists(kPending));
    EXPECT_EQ(base.data.readBytes(kBase), before);
}
