#include "core/admin/UserEdits.h"
#include "core/admin/UserTables.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"
#include "support/TempDataFolder.h"
#include "support/QtPrinters.h"
#include "support/UserBaseLines.h"

#include <gtest/gtest.h>

using namespace userbaselines;

namespace {

// Administrator, three students (two of them namesakes) and the spare.
QList<QStringList> classRecords()
{
    return {recordLines("admin", "admin", "boss", "1.1.x", QStringList{"5", " 4 ", ""}),
        recordLines("Иван", "Петров", "p1", "", QStringList{" 5 ", "3", "", "2"}),
        recordLines("Иван", "Петров", "p2", "", {}), recordLines("Олег", "Лисицын", "p3", "2.1.y", QStringList{" 4 "}),
        recordLines("", "", "", "", {})};
}

struct Folder {
    TempDataFolder data;
    Folder(const QList<QStringList>& records = classRecords())
    {
        data.writeLines(kBase, fileLines(static_cast<int>(records.size()), records));
    }
    QString base() const { return data.path(kBase); }
    QByteArray bytes() const { return data.readBytes(kBase); }
};

// Marks of the class base after any rewrite: read ones in number form, an
// empty line read as 0, a slot without its pair never set.
QList<QStringList> classRecordsRewritten()
{
    QStringList admin = repeated(" 0 ");
    admin[0] = " 5 ";
    admin[1] = " 4 ";
    QStringList ivan = repeated(" 0 ");
    ivan[0] = " 5 ";
    ivan[1] = " 3 ";
    ivan[3] = " 2 ";
    QStringList oleg = repeated(" 0 ");
    oleg[0] = " 4 ";
    return {recordLines("admin", "admin", "boss", "1.1.x", admin), recordLines("Иван", "Петров", "p1", "", ivan),
        recordLines("Иван", "Петров", "p2", "", repeated(" 0 ")), recordLines("Олег", "Лисицын", "p3", "2.1.y", oleg),
        recordLines("", "", "", "", repeated(" 0 "))};
}

UserSession signedIn(const QString& first, const QString& surname)
{
    UserSession user;
    user.firstName = first;
    user.surname = surname;
    return user;
}

} // namespace

TEST(AdminTables, ListEveryRecordButTheSpareInFileOrder)
{
    Folder folder({recordLines("admin", "admin", "a", "", {}), recordLines("", "", "", "", {}),
        recordLines("Олег", "Лисицын", "p", "", {}), recordLines("", "", "", "", {})});
    const UserTables tables = loadUserTables(folder.base());
    EXPECT_FALSE(tables.readOnly.has_value());
    EXPECT_EQ(tables.base.recordsRead(), 4);
    EXPECT_EQ(tables.surnames(), (QStringList{"admin", "", "Лисицын"})); // an emptied record stays an empty entry
    EXPECT_EQ(tables.firstNames(), (QStringList{"admin", "", "Олег"}));
    EXPECT_EQ(tables.passwords(), (QStringList{"a", "", "p"}));
    EXPECT_EQ(tables.userAt(2), (SelectedUser{3, "Лисицын", "Олег", "p"}));

    Folder fresh({recordLines("admin", "admin", "a", "", {}), recordLines("", "", "", "", {})});
    EXPECT_EQ(loadUserTables(fresh.base()).surnames(), QStringList{"admin"});
}

TEST(AdminTables, MissingOrDamagedBaseIsReadOnlyAndSaysWhere)
{
    TempDataFolder data;
    const UserTables missing = loadUserTables(data.path(kBase));
    ASSERT_TRUE(missing.readOnly.has_value());
    EXPECT_EQ(missing.readOnly->file, data.path(kBase));
    EXPECT_EQ(missing.readOnly->message, "Не удалось прочитать базу пользователей: файл не найден");
    EXPECT_EQ(missing.listedCount(), 0);

    // Line 99 is a key without a value: the records before it are still shown.
    QStringList lines
        = fileLines(3, {recordLines("admin", "admin", "a", "", {}), recordLines("Олег", "Лисицын", "p", "", {})});
    lines << "first";
    data.writeLines(kBase, lines);
    const UserTables damaged = loadUserTables(data.path(kBase));
    ASSERT_TRUE(damaged.readOnly.has_value());
    EXPECT_EQ(damaged.readOnly->line, 99);
    EXPECT_TRUE(damaged.readOnly->describe().contains(data.path(kBase)));
    EXPECT_EQ(damaged.surnames(), QStringList{"admin"});

    // A damaged base is described, never quoted: its bytes may be anything.
    const struct {
        const char* name;
        QByteArray tail; // after a valid administrator's record
        int line;
    } fuzzed[] = {
        {"key without a value", "\x87\xE7[\x9C\xF0G\xC9\x96\r\n", 51},
        {"mark key without a slot", "test\xE7\x9C\r\n 5 \r\n", 51},
        {"bad count", "predel\r\n\xF0\xC9\x96\r\n", 52},
    };
    for (const auto& c : fuzzed) {
        QStringList valid = fileLines(2, {recordLines("admin", "admin", "a", "", {})});
        data.writeLines(kBase, valid);
        data.writeBytes(kBase, data.readBytes(kBase) + c.tail);
        const UserTables tables = loadUserTables(data.path(kBase));
        ASSERT_TRUE(tables.readOnly.has_value()) << c.name;
        EXPECT_EQ(tables.readOnly->line, c.line) << c.name;
        for (QChar shown : tables.readOnly->message)
            EXPECT_TRUE(shown.unicode() < 0x80 || (shown >= u'А' && shown <= u'я'))
                << c.name << ": " << tables.readOnly->message.toStdString();
    }
}

TEST(AdminTables, MarkCaptionsShowGradesAndKeepTheLabelForAnythingElse)
{
    using Colour = MarkCaption::Colour;
    const struct {
        const char* line; // as the file holds the slot
        const char* caption;
        Colour colour;
        unsigned rgb;
        bool keepsText = false;
    } cases[] = {
        {"", "", Colour::Unchanged, 0},
        {" 0 ", "", Colour::Unchanged, 0},
        {"abc", "", Colour::Unchanged, 0}, // reads as 0
        {"2", "неуд.", Colour::ButtonText, 0},
        {" 3 ", "удовл.", Colour::Fixed, 0xC04000},
        {"4", "хорошо", Colour::Fixed, 0xC0C000},
        {" 5 ", "отлично", Colour::Fixed, 0x008000},
        // No grade the label could name: it keeps what it shows.
        {" 7 ", "", Colour::Unchanged, 0, true},
        {"4.5", "", Colour::Unchanged, 0, true},
        {"-3", "", Colour::Unchanged, 0, true},
        {" 1 ", "", Colour::Unchanged, 0, true},
    };
    for (const auto& c : cases) {
        Folder folder({recordLines("a", "b", "p", "", QStringList{"", "", "", "", "", QString::fromUtf8(c.line)}),
            recordLines("", "", "", "", {})});
        const MarkCaption caption = userMarkCaptions(loadUserTables(folder.base()).base.record(1))[5];
        EXPECT_EQ(caption.text, QString::fromUtf8(c.caption)) << c.line;
        EXPECT_EQ(caption.colour, c.colour) << c.line;
        EXPECT_EQ(caption.rgb, c.rgb) << c.line;
        EXPECT_EQ(caption.keepsText, c.keepsText) << c.line;
    }
    // A slot whose pair the file lacks was never set.
    Folder unset({QStringList{"first", "a", "second", "b"}, recordLines("", "", "", "", {})});
    EXPECT_EQ(userMarkCaptions(loadUserTables(unset.base()).base.record(1))[0].colour, Colour::Unchanged);
}

TEST(AdminEdit, ValidatesInOrderAndChangesOnlyTheSelectedRecord)
{
    const SelectedUser admin{1, "admin", "admin", "boss"};
    const SelectedUser firstIvan{2, "Петров", "Иван", "p1"};
    const SelectedUser secondIvan{3, "Петров", "Иван", "p2"};
    const struct {
        const char* name;
        SelectedUser selected;
        UserEdit typed;
        const char* refusal; // "" = accepted
        int changed;         // accepted: the record that must now hold `stored`
        UserEdit stored;
    } cases[] = {
        {"blank surname", firstIvan, {"   ", "Иван", "p"}, "Все поля должны быть заполнены, не применяйте пробелы.", 0,
            {}},
        {"blank password", firstIvan, {"Петров", "Иван", " \t "},
            "Все поля должны быть заполнены, не применяйте пробелы.", 0, {}},
        {"admin for a student", firstIvan, {" admin", "admin ", "p"},
            "Это имя используется администратором, выберите другое.", 0, {}},
        {"another record's names", firstIvan, {"Лисицын", "Олег", "p1"},
            "Пользователь с такой фамилией и именем уже существует!", 0, {}},
        {"admin in one field", firstIvan, {"admin", "Иван", "p1"}, "", 2, {"admin", "Иван", "p1"}},
        {"trimmed, password too", secondIvan, {" Сидоров ", " Пётр", " новый пароль "}, "", 3,
            {"Сидоров", "Пётр", "новый пароль"}},
        // The namesake keeps his record: only the selected one of the two changes,
        // and a password-only change skips the name check.
        {"password only", secondIvan, {"Петров", "Иван", "p9"}, "", 3, {"Петров", "Иван", "p9"}},
        {"administrator's password", admin, {"admin", "admin", "new"}, "", 1, {"admin", "admin", "new"}},
        {"administrator keeps his names", admin, {"x", "y", "new"}, "", 1, {"admin", "admin", "new"}},
        {"not storable", firstIvan, {"Петров", "Jörg", "p1"},
            "Знак «ö» нельзя сохранить в базе пользователей. "
            "Используйте русские или латинские буквы, цифры и обычные знаки.",
            0, {}},
    };
    for (const auto& c : cases) {
        Folder folder;
        const QByteArray before = folder.bytes();
        const Status accepted = acceptUserEdit(folder.base(), c.selected, c.typed);
        UserBase base;
        ASSERT_TRUE(base.load(folder.base()));
        if (*c.refusal) {
            ASSERT_FALSE(accepted.ok()) << c.name;
            EXPECT_EQ(accepted.failure().message, QString::fromUtf8(c.refusal)) << c.name;
            EXPECT_EQ(folder.bytes(), before) << c.name;
            continue;
        }
        ASSERT_TRUE(accepted.ok()) << c.name << ": " << accepted.failure().describe().toStdString();
        QList<QStringList> expected = classRecordsRewritten();
        expected[c.changed - 1][1] = c.stored.firstName;
        expected[c.changed - 1][3] = c.stored.surname;
        expected[c.changed - 1][5] = c.stored.password;
        EXPECT_EQ(folder.data.readLines(kBase), fileLines(5, expected)) << c.name;
    }
}

TEST(AdminEdit, MarksSurviveEveryRewrite)
{
    const QList<QStringList> rewritten = classRecordsRewritten();
    const struct {
        const char* name;
        std::function<Status(const QString&)> run;
        QStringList expected;
    } cases[] = {
        {"accept",
            [](const QString& path) {
                return acceptUserEdit(path, {4, "Лисицын", "Олег", "p3"}, {"Лисицын", "Олег", "p4"});
            },
            [&] {
                QList<QStringList> records = rewritten;
                records[3][5] = "p4";
                return fileLines(5, records);
            }()},
        {"delete",
            [](const QString& path) {
                return deleteSelectedUser(path, {2, "Петров", "Иван", "p1"});
            },
            fileLines(4, {rewritten[0], rewritten[2], rewritten[3], rewritten[4]})},
        // The administrator as the file holds him, then a spare of empty lines.
        {"clear", [](const QString& path) { return clearAllUsers(path); },
            fileLines(2, {rewritten[0], recordLines("", "", "", "", {})})},
    };
    for (const auto& c : cases) {
        Folder folder;
        ASSERT_TRUE(c.run(folder.base()).ok()) << c.name;
        EXPECT_EQ(folder.data.readLines(kBase), c.expected) << c.name;
    }
}

TEST(AdminDelete, RemovesExactlyTheSelectedNamesake)
{
    Folder folder;
    EXPECT_EQ(deletePermission({1, "admin", "admin", "boss"}), DeletePermission::Administrator);
    EXPECT_EQ(deletePermission({5, "", "", ""}), DeletePermission::EmptiedRecord);
    EXPECT_EQ(deletePermission({3, "Петров", "Иван", "p2"}), DeletePermission::Allowed);

    ASSERT_TRUE(deleteSelectedUser(folder.base(), {3, "Петров", "Иван", "p2"}).ok());
    const UserTables tables = loadUserTables(folder.base());
    EXPECT_EQ(tables.base.count(), 4);
    EXPECT_EQ(tables.passwords(), (QStringList{"boss", "p1", "p3"}));

    const QByteArray before = folder.bytes();
    const Status refused = deleteSelectedUser(folder.base(), {1, "admin", "admin", "boss"});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().message, administratorDeletionText());
    EXPECT_EQ(folder.bytes(), before);
}

TEST(AdminClear, KeepsOnlyTheAdministratorOfFiveUsers)
{
    QList<QStringList> records{recordLines("Олег", "Лисицын", "p", "", {})};
    records << recordLines("admin", "admin", "boss", "3.2.z", QStringList{" 5 ", "", "4"});
    for (int i = 1; i <= 3; ++i)
        records << recordLines(QStringLiteral("u%1").arg(i), "x", "p", "", QStringList{" 3 "});
    records << recordLines("", "", "", "", {});
    Folder folder(records);
    ASSERT_TRUE(clearAllUsers(folder.base()).ok());
    QStringList adminMarks = repeated(" 0 ");
    adminMarks[0] = " 5 ";
    adminMarks[2] = " 4 ";
    EXPECT_EQ(folder.data.readLines(kBase),
        fileLines(2, {recordLines("admin", "admin", "boss", "3.2.z", adminMarks), recordLines("", "", "", "", {})}));
    EXPECT_TRUE(folder.bytes().endsWith("test20\r\n\r\n"));
}

// The window edits from lists loaded earlier; students store marks meanwhile.
TEST(AdminConcurrency, NothingAStudentStoredMeanwhileIsLost)
{
    Folder folder;
    const UserTables loaded = loadUserTables(folder.base());
    UserSession oleg = signedIn("Олег", "Лисицын");
    oleg.scores[6] = "5";
    ASSERT_TRUE(writeBackScores(folder.base(), oleg, {6}).ok());

    // A rename of the student and a deletion of another one keep his new mark.
    ASSERT_TRUE(acceptUserEdit(folder.base(), loaded.userAt(3), {"Лисицын", "Олег", "new"}).ok());
    ASSERT_TRUE(deleteSelectedUser(folder.base(), loaded.userAt(1)).ok());
    UserBase base;
    ASSERT_TRUE(base.load(folder.base()));
    EXPECT_EQ(base.record(3).pass, QStringLiteral("new"));
    EXPECT_EQ(base.record(3).marks[6], Mark::fromNumber(5));
    EXPECT_EQ(base.record(3).marks[1], Mark::fromNumber(4));

    // The record moved up one place; the stale selection still finds it...
    ASSERT_TRUE(acceptUserEdit(folder.base(), loaded.userAt(2), {"Петров", "Иван", "p5"}).ok());
    ASSERT_TRUE(base.load(folder.base()));
    EXPECT_EQ(base.record(2).pass, QStringLiteral("p5"));
    // ...but a record another writer changed or removed is no longer there: nothing is written.
    const QByteArray before = folder.bytes();
    for (const SelectedUser& gone : {loaded.userAt(3), loaded.userAt(1)}) {
        const Status edited = acceptUserEdit(folder.base(), gone, {"Лисицын", "Олег", "x"});
        ASSERT_FALSE(edited.ok());
        EXPECT_TRUE(edited.failure().message.startsWith("Выбранного пользователя изменила или удалила"));
        EXPECT_FALSE(deleteSelectedUser(folder.base(), gone).ok());
        EXPECT_EQ(folder.bytes(), before);
    }
}

TEST(AdminConcurrency, TheAdministratorsChangesSurviveTheStudentsNextMark)
{
    Folder folder;
    const UserTables loaded = loadUserTables(folder.base());
    ASSERT_TRUE(acceptUserEdit(folder.base(), loaded.userAt(3), {"Лисицын", "Олег", "new"}).ok());
    ASSERT_TRUE(acceptUserEdit(folder.base(), loaded.userAt(2), {"Сидоров", "Пётр", "p2"}).ok());

    UserSession oleg = signedIn("Олег", "Лисицын");
    oleg.scores[1] = "2"; // what he signed in with, stale by now
    oleg.scores[2] = "3";
    ASSERT_TRUE(writeBackScores(folder.base(), oleg, {2}).ok());
    UserBase base;
    ASSERT_TRUE(base.load(folder.base()));
    EXPECT_EQ(base.record(4).pass, QStringLiteral("new"));
    EXPECT_EQ(base.record(4).marks[1], Mark::fromNumber(4));
    EXPECT_EQ(base.record(4).marks[2], Mark::fromNumber(3));
    EXPECT_EQ(base.record(3).second, QStringLiteral("Сидоров"));

    // Renamed meanwhile, the student is told his result was not stored; the rename stays.
    ASSERT_TRUE(acceptUserEdit(folder.base(), {4, "Лисицын", "Олег", "new"}, {"Лисицин", "Олег", "new"}).ok());
    const QByteArray renamed = folder.bytes();
    EXPECT_FALSE(writeBackScores(folder.base(), oleg, {3}).ok());
    EXPECT_EQ(folder.bytes(), renamed);
}
