#include "core/users/Registration.h"
#include "core/users/RememberedLogin.h"
#include "core/users/SignIn.h"
#include "core/users/UserBase.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"
#include "core/common/LineFile.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDataFolder.h"
#include "support/QtPrinters.h"
#include "support/UserBaseLines.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace userbaselines;

TEST(UserBase, FreshBaseRegistersIntoTheSpareAndAddsANewOne)
{
    TempDataFolder data;
    const QStringList admin = recordLines("admin", "admin", "secret", "", repeated(" 0 "));
    data.writeLines(kBase, fileLines(2, {admin, recordLines("", "", "", "", {})}));

    UserBase base;
    ASSERT_TRUE(base.load(data.path(kBase)));
    ASSERT_TRUE(base.problem().isEmpty());
    const LookupOutcome lookup = findUser(base, "Иван", "Петров", "1");
    EXPECT_EQ(lookup.kind, LookupOutcome::Kind::NotFound);
    ASSERT_EQ(lookup.firstEmptyRecord, 2);

    UserRecord& added = base.record(2);
    added.first = "Иван";
    added.second = "Петров";
    added.pass = "1";
    ASSERT_EQ(base.save(data.path(kBase), true), UserBase::SaveResult::Saved);

    // Every mark read from the file is written in number form, the empty
    // lines of the former spare included; the new spare's were never set.
    const QStringList expected = fileLines(
        3, {admin, recordLines("Иван", "Петров", "1", "", repeated(" 0 ")), recordLines("", "", "", "", {})});
    EXPECT_EQ(data.readLines(kBase), expected);
    EXPECT_TRUE(data.readBytes(kBase).endsWith("test20\r\n\r\n"));
}

TEST(UserBase, MarksKeepTheSpellingOfHowTheyWereSet)
{
    TempDataFolder data;
    data.writeLines(kBase,
        fileLines(3,
            {recordLines("a", "b", "p", "", QStringList{"5", " 4 ", ""}), recordLines("c", "d", "q", "", {}),
                recordLines("", "", "", "", {})}));
    UserBase base;
    ASSERT_TRUE(base.load(data.path(kBase)));
    // Read from the file: a number whatever its spelling; an empty line is 0.
    EXPECT_EQ(base.record(1).marks[1], Mark::fromNumber(5));
    EXPECT_EQ(base.record(1).marks[2], Mark::fromNumber(4));
    EXPECT_EQ(base.record(1).marks[3].fileLine(), QStringLiteral(" 0 "));
    base.record(2).marks[1] = Mark::fromText("4");
    ASSERT_EQ(base.save(data.path(kBase), false), UserBase::SaveResult::Saved);
    const QStringList lines = data.readLines(kBase);
    EXPECT_EQ(lines[2 + 9], QStringLiteral(" 5 "));       // record 1, test1
    EXPECT_EQ(lines[2 + 48 + 9], QStringLiteral("4"));    // record 2, test1 as text
    EXPECT_EQ(lines[2 + 48 + 11], QStringLiteral(" 0 ")); // record 2, test2: an empty line read as 0
}

TEST(UserBase, KeysInAnyOrderWithinARecord)
{
    TempDataFolder data;
    data.writeLines(kBase,
        {"predel", " 2 ", "first", "a", "test3", " 5 ", "pass", "p", "second", "b", "zak", "1.1.x", "first", "",
            "second", ""});
    UserBase base;
    ASSERT_TRUE(base.load(data.path(kBase)));
    EXPECT_TRUE(base.problem().isEmpty());
    EXPECT_EQ(base.record(1).second, QStringLiteral("b"));
    EXPECT_EQ(base.record(1).marks[3].number, 5);
    EXPECT_EQ(base.record(1).zak, QStringLiteral("1.1.x"));
}

TEST(UserBase, DamagedFilesAreReportedAndNeverRewritten)
{
    const struct {
        const char* name;
        QStringList lines;
        int line;
    } cases[] = {
        {"odd line count", {"predel", " 2 ", "first", "a", "second"}, 5},
        {"slot out of range", {"predel", " 2 ", "first", "a", "test21", " 5 ", "first", ""}, 5},
        {"slot without number", {"predel", " 2 ", "first", "a", "testx", " 5 ", "first", ""}, 5},
        {"count below two", {"predel", " 1 ", "first", "a"}, 2},
        {"count above capacity", {"predel", " 1001 ", "first", "a"}, 2},
        {"no count", {"first", "a", "first", ""}, 1},
        {"more records than counted", {"predel", " 2 ", "first", "a", "first", "b", "first", ""}, 0},
    };
    for (const auto& c : cases) {
        TempDataFolder data;
        data.writeLines(kBase, c.lines);
        const QByteArray before = data.readBytes(kBase);
        UserBase base;
        ASSERT_TRUE(base.load(data.path(kBase))) << c.name;
        EXPECT_FALSE(base.problem().isEmpty()) << c.name;
        EXPECT_EQ(base.problem().line, c.line) << c.name;
        EXPECT_EQ(base.save(data.path(kBase), true), UserBase::SaveResult::Damaged) << c.name;
        EXPECT_EQ(data.readBytes(kBase), before) << c.name;
    }
}

TEST(UserBase, MarksSurviveEverySaveUnchanged)
{
    TempDataFolder data;
    const QStringList marks{"12345678901234567890", " 1000000000000000 ", "0.1234567890123456789", "-7.5", " 5 "};
    data.writeLines(kBase,
        fileLines(3,
            {recordLines("a", "b", "p", "", marks), recordLines("c", "d", "q", "", marks),
                recordLines("", "", "", "", {})}));
    UserBase first;
    ASSERT_TRUE(first.load(data.path(kBase)));
    // Record 1 as the signed-in user holds it and writes it back, record 2 as read.
    UserSession user;
    signIn(user, first.record(1));
    ASSERT_TRUE(writeBackScores(data.path(kBase), user, {1, 2, 3, 4, 5}).ok());

    UserBase second;
    ASSERT_TRUE(second.load(data.path(kBase)));
    ASSERT_EQ(second.save(data.path(kBase), true), UserBase::SaveResult::Saved);
    UserBase third;
    ASSERT_TRUE(third.load(data.path(kBase)));
    for (int slot = 1; slot <= marks.size(); ++slot) {
        EXPECT_EQ(third.record(1).marks[slot].number, first.record(1).marks[slot].number) << slot;
        EXPECT_EQ(third.record(2).marks[slot], first.record(2).marks[slot]) << slot;
    }
    EXPECT_FALSE(data.readLines(kBase).join('|').contains(QRegularExpression("[0-9][eE]"))); // no exponent form
}

TEST(UserBase, AFailedWriteChangesNothing)
{
    TempDataFolder data;
    data.writeLines(kBase,
        fileLines(3,
            {recordLines("admin", "admin", "a", "", repeated(" 5 ")),
                recordLines("Иван", "Петров", "1", "", repeated(" 3 ")), recordLines("", "", "", "", {})}));
    const QByteArray before = data.readBytes(kBase);
    UserSession user;
    user.firstName = "Иван";
    user.surname = "Петров";
    user.scores[1] = "4";
    {
        ReadOnlyFolder readOnly(data, "jpg");
        UserBase base;
        ASSERT_TRUE(base.load(data.path(kBase)));
        EXPECT_EQ(base.save(data.path(kBase), true), UserBase::SaveResult::WriteFailed);
        EXPECT_FALSE(writeBackScores(data.path(kBase), user, {1}).ok());
        EXPECT_FALSE(registerUser(data.path(kBase), data.path("jpg/1n_12.jpg"), "Олег", "Лисицын", "7").ok());
        EXPECT_FALSE(data.exists("jpg/1n_12.jpg"));
    }
    EXPECT_EQ(data.readBytes(kBase), before);
}

TEST(UserBase, CountAtStartUpIsReadOrReportedWithItsLine)
{
    TempDataFolder data;
    const struct {
        QByteArray bytes;
        int count; // 0: refused at line 2
    } cases[] = {
        {"predel\r\n 5 \r\n", 5},
        {"x\n1000", 1000},
        {"\n5555555555", 0}, // beyond int: refused, never converted
        {"predel\r\n -1 \r\n", 0},
        {"predel\r\n 1 \r\n", 0},
        {"predel\r\n 1001 \r\n", 0},
        {"predel\r\n2.5\r\n", 0},
        {"predel\r\n", 0},
        {"", 0},
    };
    const QString path = data.path(kBase);
    for (const auto& c : cases) {
        data.writeBytes(kBase, c.bytes);
        const Result<int> count = readUserCount(path);
        if (c.count > 0) {
            ASSERT_TRUE(count.ok()) << c.bytes.toStdString();
            EXPECT_EQ(*count, c.count);
            continue;
        }
        ASSERT_FALSE(count.ok()) << c.bytes.toStdString();
        EXPECT_EQ(count.failure().file, path);
        EXPECT_EQ(count.failure().line, 2) << c.bytes.toStdString();
        EXPECT_TRUE(count.failure().message.contains("повреждена")) << c.bytes.toStdString();
    }

    data.writeBytes(kBase, "predel\r\n\x01\x02" + QByteArray(5000, '7'));
    const Result<int> huge = readUserCount(path);
    ASSERT_FALSE(huge.ok());
    // The damaged line is named, never quoted.
    EXPECT_EQ(huge.failure().message, "База пользователей повреждена: недопустимое число записей");

    const Result<int> missing = readUserCount(data.path("jpg/none.jpg"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().line, 0);
    EXPECT_TRUE(missing.failure().message.contains("Не найдена"));
}

TEST(UserBase, NeverHoldsMoreThanItsCapacity)
{
    TempDataFolder data;
    QList<QStringList> records;
    for (int i = 0; i < 1001; ++i)
        records << recordLines(QString::number(i), "x", "p", "", {});
    data.writeLines(kBase, fileLines(1000, records));
    UserBase base;
    ASSERT_TRUE(base.load(data.path(kBase)));
    EXPECT_EQ(base.count(), 1000);
    EXPECT_FALSE(base.problem().isEmpty());

    UserBase full;
    std::vector<UserRecord> thousand(1000);
    full.setRecords(thousand);
    EXPECT_EQ(full.save(data.path("jpg/full.jpg"), true), UserBase::SaveResult::Full);
    EXPECT_FALSE(data.exists("jpg/full.jpg"));
}

TEST(SignIn, FirstRecordWithTheNamesDecidesAndTheSpareIsNeverCompared)
{
    UserBase base;
    base.setRecords({{"admin", "admin", "a", "", {}}, {"Иван", "Петров", "one", "", {}}, {"", "", "", "", {}},
        {"Иван", "Петров", "two", "", {}}, {"Олег", "Лист", "x", "", {}}});
    const struct {
        const char* password;
        const char* first;
        LookupOutcome::Kind kind;
        int record;
    } cases[] = {
        {"one", "Иван", LookupOutcome::Kind::SignedIn, 2}, {"two", "Иван", LookupOutcome::Kind::WrongPassword, 2},
        {"x", "Олег", LookupOutcome::Kind::NotFound, 0}, // the last record is the spare
    };
    for (const auto& c : cases) {
        const QString first = QString::fromUtf8(c.first);
        const QString surname = first == QStringLiteral("Олег") ? QStringLiteral("Лист") : QStringLiteral("Петров");
        const LookupOutcome outcome = findUser(base, first, surname, QString::fromUtf8(c.password));
        EXPECT_EQ(outcome.kind, c.kind) << c.password;
        EXPECT_EQ(outcome.record, c.record) << c.password;
    }
    EXPECT_EQ(findUser(base, "Олег", "Лист", "x").firstEmptyRecord, 3);
}

TEST(SignIn, ScoresBecomeTextsOfTheMarks)
{
    UserRecord record{"a", "b", "p", "2.1.x", {}};
    record.marks[1] = Mark::fromNumber(5);
    record.marks[2] = Mark::fromNumber(0);
    UserSession user;
    signIn(user, record);
    EXPECT_EQ(user.scores[1], QStringLiteral("5"));
    EXPECT_EQ(user.scores[2], QStringLiteral("0"));
    EXPECT_EQ(user.scores[3], QString()); // never set
    EXPECT_EQ(user.bookmark, QStringLiteral("2.1.x"));
}

TEST(WriteBack, StoresOnlyWhatChangedInTheFirstMatchingRecord)
{
    TempDataFolder data;
    data.writeLines(kBase,
        fileLines(4,
            {recordLines("admin", "admin", "a", "", repeated("5")),
                recordLines("Иван", "Петров", "1", "", repeated(" 3 ")), recordLines("Иван", "Петров", "2", "", {}),
                recordLines("", "", "", "", {})}));
    UserSession user;
    user.firstName = "Иван";
    user.surname = "Петров";
    user.scores[2] = "4";
    user.scores[5] = "0"; // held in the session, but not part of this write-back
    ASSERT_TRUE(writeBackBookmark(data.path(kBase), user, "3.1.Стрелка").ok());
    ASSERT_TRUE(writeBackScores(data.path(kBase), user, {2}).ok());

    QStringList scores = repeated(" 3 ");
    scores[1] = "4"; // the score just stored keeps its text form
    const QStringList expected = fileLines(4,
        {recordLines("admin", "admin", "a", "", repeated(" 5 ")),
            recordLines("Иван", "Петров", "1", "3.1.Стрелка", scores),
            recordLines("Иван", "Петров", "2", "", repeated(" 0 ")), recordLines("", "", "", "", repeated(" 0 "))});
    EXPECT_EQ(data.readLines(kBase), expected);
}

TEST(WriteBack, SaysWhatWasNotStoredAndLeavesTheFileAlone)
{
    TempDataFolder data;
    data.writeLines(kBase, fileLines(2, {recordLines("admin", "admin", "a", "", {}), recordLines("", "", "", "", {})}));
    const QByteArray before = data.readBytes(kBase);
    UserSession user;
    user.firstName = "Иван";
    user.surname = "Петров";
    user.scores[1] = "5";
    const struct {
        const char* name;
        QString path;
        Status (*store)(const UserBaseFile&, const UserSession&);
        const char* failureStart;
    } cases[] = {
        {"mark, user gone", data.path(kBase),
            [](const UserBaseFile& f, const UserSession& u) { return writeBackScores(f, u, {1}); },
            "Результат не сохранён: вас больше нет"},
        {"bookmark, user gone", data.path(kBase),
            [](const UserBaseFile& f, const UserSession& u) { return writeBackBookmark(f, u, "1.1.x"); },
            "Закладка не сохранена: вас больше нет"},
        {"mark, no base", data.path("jpg/none.jpg"),
            [](const UserBaseFile& f, const UserSession& u) { return writeBackScores(f, u, {1}); },
            "Результат не сохранён: не удалось прочитать"},
        {"bookmark, no folder", data.path("gone/2_17.jpg"),
            [](const UserBaseFile& f, const UserSession& u) { return writeBackBookmark(f, u, "1.1.x"); },
            "Закладка не сохранена: не удалось прочитать"},
    };
    for (const auto& c : cases) {
        const Status stored = c.store(c.path, user);
        ASSERT_FALSE(stored.ok()) << c.name;
        EXPECT_TRUE(stored.failure().message.startsWith(QString::fromUtf8(c.failureStart)))
            << c.name << ": " << stored.failure().message.toStdString();
        EXPECT_EQ(stored.failure().file, c.path) << c.name;
        EXPECT_EQ(data.readBytes(kBase), before) << c.name;
    }
    EXPECT_FALSE(data.exists("jpg/none.jpg"));
}

TEST(RememberedLogin, UntickedBoxNeverKeepsThePassword)
{
    TempDataFolder data;
    const QString path = data.path("jpg/sv11.jpg");
    RememberedLogin login{true, false, " Иван", "Петров ", "пароль 1"};
    ASSERT_TRUE(login.write(path));
    EXPECT_EQ(data.readLines("jpg/sv11.jpg"), (QStringList{" 1 ", " Иван", "Петров ", "пароль 1"}));
    login.ticked = false;
    ASSERT_TRUE(login.write(path));
    EXPECT_EQ(data.readLines("jpg/sv11.jpg"), (QStringList{" 0 ", " Иван", "Петров ", ""}));
    const auto read = RememberedLogin::read(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->ticked);
    EXPECT_FALSE(RememberedLogin::read(data.path("jpg/none.jpg")).has_value());
}

TEST(Registration, RefusalsLeaveTheBaseUntouched)
{
    TempDataFolder data;
    std::vector<UserRecord> records(UserBase::kCapacity);
    records[0] = {"admin", "admin", "a", "", {}};
    for (std::size_t i = 1; i + 1 < records.size(); ++i)
        records[i].first = QStringLiteral("u%1").arg(i);
    records[500].first.clear(); // an emptied record in the middle
    UserBase full;
    full.setRecords(records);
    ASSERT_EQ(full.save(data.path(kBase), false), UserBase::SaveResult::Saved);
    const QByteArray before = data.readBytes(kBase);

    const struct {
        const char* first;
        const char* surname;
        const char* password;
        const char* failureStart;
    } cases[] = {
        {"Олег", "Лисицын", "7", "Регистрация невозможна: база пользователей заполнена"},
        // Characters windows-1251 lacks would come back as "?": he could never sign in.
        {"Jörg", "Lisitsyn", "7", "Знак «ö» нельзя сохранить"},
        {"Олег", "Лисицын", "пароль😀", "Знак «😀» нельзя сохранить"},
        {"Олег", "Лиси\nцын", "7", "Знак «U+000A» нельзя сохранить"},
    };
    for (const auto& c : cases) {
        const Result<UserRecord> registered = registerUser(data.path(kBase), data.path("jpg/1n_12.jpg"),
            QString::fromUtf8(c.first), QString::fromUtf8(c.surname), QString::fromUtf8(c.password));
        ASSERT_FALSE(registered.ok()) << c.first;
        EXPECT_TRUE(registered.failure().message.startsWith(QString::fromUtf8(c.failureStart)))
            << registered.failure().message.toStdString();
        EXPECT_EQ(data.readBytes(kBase), before) << c.first;
        EXPECT_FALSE(data.exists("jpg/1n_12.jpg")) << c.first;
    }
}
