// The administrator's edit flow, run over this computer's user base and over
// a student computer's, read through the network, with the same cases.

#include "core/admin/UserEditFlow.h"
#include "core/network/RemoteUserBaseSource.h"

#include "support/Classroom.h"
#include "support/UserBaseLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

#include <gtest/gtest.h>

using namespace userbaselines;

namespace {

// The administrator, two students, an emptied record and the spare.
QStringList sampleBase(const QString& adminPassword = QStringLiteral("root"))
{
    return fileLines(5,
        {recordLines("admin", "admin", adminPassword, "", {}),
            recordLines("Иван", "Петров", "1111", "1.1.Светофор", {" 5 ", " 3 "}),
            recordLines("Мария", "Сидорова", "2222", "", {" 4 "}), recordLines("", "", "", "", {}),
            recordLines("", "", "", "", {})});
}

// The sample base after another program gave record 4 the names the test is about to type.
QStringList baseWithKozlov()
{
    QStringList lines = sampleBase();
    lines[2 + 3 * 48 + 1] = "Иван";
    lines[2 + 3 * 48 + 3] = "Козлов";
    return lines;
}

// Remote reads answer on the caller's thread: they need an event loop.
class ApplicationForTest {
public:
    ApplicationForTest()
    {
        if (!QCoreApplication::instance())
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[11] = "core_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

// This computer's base: every request answers at once.
struct LocalBase {
    Classroom room;
    LocalUserBaseSource source{room.path(1, kBase), [](const QString& path) { return UserBaseFile(path); }};

    void settle() { }
};

// Computer 1's base, read and written off the caller's thread.
struct RemoteBase {
    Classroom room;
    RemoteUserBaseSource source;

    RemoteBase() { source.choose(1, room.folder(1)); }

    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        while (source.busy() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents(); // the answer, posted as the work ended
    }
};

template <typename Base> class AdminEditFlowTest : public ::testing::Test {
protected:
    AdminEditFlowTest()
    {
        QObject::connect(&flow, &UserEditFlow::userChosen, [this](int position) { said << QString::number(position); });
        QObject::connect(&flow, &UserEditFlow::editRefused, [this](const QString& why) { said << "refused: " + why; });
        QObject::connect(&flow, &UserEditFlow::changeFailed, [this](const QString& why) { said << "failed: " + why; });
        QObject::connect(&flow, &UserEditFlow::readFailed, [this] { said << "unreadable"; });
    }

    void write(const QStringList& lines) { base.room.writeLines(1, kBase, lines); }
    QStringList onDisk() const { return base.room.readLines(1, kBase); }

    // Reads the sample base and chooses the user at `position`.
    void open(int position = 0)
    {
        write(sampleBase());
        flow.read();
        base.settle();
        flow.chooseUser(position);
        said.clear();
    }

    void accept(const UserEdit& typed)
    {
        flow.acceptEdit(typed);
        base.settle();
        base.settle(); // the read that follows the change
    }

    QStringList listedSurnames() const { return flow.tables() ? flow.tables()->surnames() : QStringList{"(none)"}; }

    ApplicationForTest app;
    Base base;
    bool confirm = true;
    QStringList asked;
    UserEditFlow flow{base.source,
        {[this](const SelectedUser& selected) {
             asked << "delete " + selected.surname;
             return confirm && deletePermission(selected) == DeletePermission::Allowed;
         },
            [this] {
                asked << "clear";
                return confirm;
            }}};
    QStringList said;
};

using Bases = ::testing::Types<LocalBase, RemoteBase>;
TYPED_TEST_SUITE(AdminEditFlowTest, Bases);

TYPED_TEST(AdminEditFlowTest, ReadsTheListsAndChoosesWithinThem)
{
    this->open();
    EXPECT_EQ(this->listedSurnames(), (QStringList{"admin", "Петров", "Сидорова", ""}));
    EXPECT_EQ(this->flow.selected().surname, "admin");
    this->flow.chooseUser(1);
    EXPECT_EQ(this->flow.selected(), (SelectedUser{2, "Петров", "Иван", "1111"}));
    this->flow.chooseUser(4); // beyond the lists: nobody
    EXPECT_EQ(this->flow.selected(), SelectedUser{});
    EXPECT_EQ(this->said, (QStringList{"1", "-1"}));
    EXPECT_TRUE(this->flow.writable());
}

TYPED_TEST(AdminEditFlowTest, AnAcceptedEditIsWrittenAndTheListsReadAgain)
{
    this->open(1);
    this->flow.startEdit();
    ASSERT_TRUE(this->flow.editing());
    this->accept({"Петренко", "Иван", "4321"});
    EXPECT_FALSE(this->flow.editing());
    EXPECT_EQ(this->listedSurnames(), (QStringList{"admin", "Петренко", "Сидорова", ""}));
    EXPECT_EQ(this->said, QStringList{"0"}); // the first user, as after any read
    const QStringList petrenko = this->onDisk().mid(2 + 48, 12);
    EXPECT_EQ(petrenko, recordLines("Иван", "Петренко", "4321", "1.1.Светофор", {" 5 ", " 3 "}).mid(0, 12));
}

TYPED_TEST(AdminEditFlowTest, ARefusedEditStaysOpenOnTheSameUserReadAgain)
{
    this->open(1);
    this->flow.startEdit();
    this->write(baseWithKozlov());
    this->accept({"Козлов", "Иван", "1111"});
    EXPECT_TRUE(this->flow.editing());
    EXPECT_EQ(this->said, (QStringList{"refused: Пользователь с такой фамилией и именем уже существует!", "1"}));
    EXPECT_EQ(this->listedSurnames(), (QStringList{"admin", "Петров", "Сидорова", "Козлов"}));
    EXPECT_EQ(this->onDisk(), baseWithKozlov());

    // Cancelled, the lists are read again and the user stays chosen.
    QStringList changed = baseWithKozlov();
    changed[2 + 5] = "rootroot";
    this->write(changed);
    this->said.clear();
    this->flow.cancelEdit();
    this->base.settle();
    EXPECT_FALSE(this->flow.editing());
    EXPECT_EQ(this->flow.tables()->passwords().first(), "rootroot");
    EXPECT_EQ(this->said, QStringList{"1"});
    EXPECT_EQ(this->onDisk(), changed);
}

TYPED_TEST(AdminEditFlowTest, AnEditOfAUserWhoIsGoneEndsAndSaysWhy)
{
    this->open(1);
    this->flow.startEdit();
    QStringList renamed = sampleBase();
    renamed[2 + 48 + 3] = "Смирнов";
    this->write(renamed);
    this->accept({"Петров", "Иван", "4321"});
    EXPECT_FALSE(this->flow.editing());
    ASSERT_EQ(this->said.size(), 3);
    EXPECT_TRUE(this->said[0].startsWith("refused: ")) << qPrintable(this->said[0]);
    EXPECT_EQ(this->said[1], "0");
    EXPECT_EQ(this->said[2], "failed: " + this->said[0].mid(9));
    EXPECT_TRUE(this->said[2].contains("изменила или удалила другая программа")) << qPrintable(this->said[2]);
    EXPECT_EQ(this->onDisk(), renamed);
}

TYPED_TEST(AdminEditFlowTest, DeletionAndClearingAskFirst)
{
    this->open(3); // the emptied record: neither edited nor deleted, and nothing asked
    this->flow.startEdit();
    this->flow.deleteUser();
    EXPECT_FALSE(this->flow.editing());
    EXPECT_EQ(this->asked, QStringList{"delete "});

    this->flow.chooseUser(1);
    this->confirm = false;
    this->flow.deleteUser();
    this->flow.clearUsers();
    this->base.settle();
    EXPECT_EQ(this->onDisk(), sampleBase());

    this->confirm = true;
    this->flow.deleteUser();
    this->base.settle();
    this->base.settle();
    EXPECT_EQ(this->listedSurnames(), (QStringList{"admin", "Сидорова", ""}));
    EXPECT_FALSE(this->onDisk().contains("Петров"));

    this->flow.clearUsers();
    this->base.settle();
    this->base.settle();
    EXPECT_EQ(this->listedSurnames(), QStringList{"admin"});
    EXPECT_EQ(this->asked, (QStringList{"delete ", "delete Петров", "clear", "delete Петров", "clear"}));
    EXPECT_EQ(this->onDisk().mid(0, 8), fileLines(2, {recordLines("admin", "admin", "root", "", {})}).mid(0, 8));
}

TYPED_TEST(AdminEditFlowTest, ADamagedBaseIsOnlyShown)
{
    QStringList damaged = sampleBase();
    damaged.removeLast();
    this->write(damaged);
    this->flow.read();
    this->base.settle();
    ASSERT_TRUE(this->flow.tables());
    EXPECT_TRUE(this->flow.tables()->readOnly);
    EXPECT_FALSE(this->flow.writable());
    this->flow.chooseUser(1);
    this->flow.startEdit();
    this->flow.deleteUser();
    this->flow.clearUsers();
    EXPECT_FALSE(this->flow.editing());
    EXPECT_TRUE(this->asked.isEmpty());
    EXPECT_EQ(this->onDisk(), damaged);
}

} // namespace
