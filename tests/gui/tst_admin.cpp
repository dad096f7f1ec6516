// The administration window and the additional settings, driven as the
// administrator would.

#include "core/network/NetworkMap.h"
#include "gui/admin/AdministrationWindow.h"
#include "gui/common/SkinButton.h"
#include "gui/network/AdditionalSettingsWindow.h"
#include "gui/shell/MainMenuWindow.h"
#include "gui/shell/Navigator.h"
#include "gui/users/UserBaseWait.h"
#include "support/Classroom.h"
#include "support/GuiTestKit.h"
#include "support/UserBaseLines.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace userbaselines;

namespace {

// The administrator with a bookmark, a student with all kinds of marks, one
// whose first slot holds no mark at all, an emptied record, and the spare.
QStringList sampleBase()
{
    return fileLines(5,
        {recordLines("admin", "admin", "root", "1.1.Светофор", repeated(" 5 ")),
            recordLines("Иван", "Петров", "1111", "", {" 2 ", "3", " 4 ", "5", " 0 ", ""}),
            recordLines("Пётр", "Сидоров", "2222", "", {" 7 ", " 3 "}), recordLines("", "", "", "", {}),
            recordLines("", "", "", "", {})});
}

// Key by key, Cyrillic included (QTest::keyClicks only maps ASCII).
void typeInto(QLineEdit* box, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Empties the box and types the text key by key.
void retype(QLineEdit* box, const QString& text)
{
    box->clear();
    typeInto(box, text);
}

// A click on the option's own circle: the button may be wider than what it draws.
void clickOption(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
}

// The sample base as another program leaves it after changing one value.
QStringList sampleBaseWith(int line, const QString& value)
{
    QStringList lines = sampleBase();
    lines[line] = value;
    return lines;
}

// 0-based lines of the sample base: passwords, record 4's names.
constexpr int kAdminPassword = 2 + 5;
constexpr int kPetrovPassword = kAdminPassword + 48;
constexpr int kFourthFirst = 2 + 3 * 48 + 1;
constexpr int kFourthSecond = kFourthFirst + 2;

} // namespace

class AdminTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;
    std::unique_ptr<AdministrationWindow> window;

    AdminContext admin() { return {*kit->context}; }
    NetworkContext network() { return {*kit->context, kit->state.user, kit->state.testing, kit->state.network}; }

    void openWindow()
    {
        window = std::make_unique<AdministrationWindow>(admin());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
    }

    QComboBox* list(int n) { return child<QComboBox>(window.get(), QStringLiteral("cOmBo%1").arg(n)); }
    QLabel* label(const char* name) { return child<QLabel>(window.get(), name); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(window.get(), name); }
    SkinButton* button(const char* name) { return child<SkinButton>(window.get(), name); }

    QList<Effect> playedSinceLastLook()
    {
        const QList<Effect> played = kit->sounds->played();
        kit->sounds->clearPlayed();
        return played;
    }

    void answerConfirmation(const char* buttonName)
    {
        kit->answerNextModal([buttonName](QDialog& dialog) { clickOn(child<SkinButton>(&dialog, buttonName)); });
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        kit->data.writeLines(kBase, sampleBase());
    }

    void cleanup()
    {
        window.reset();
        kit.reset();
    }

    void listsMoveTogetherAndShowTheChosenUsersMarks()
    {
        openWindow();
        // Flat in their own background, at either end and beside the text.
        for (int n = 1; n <= 3; ++n) {
            const QImage drawn = list(n)->grab().toImage();
            for (QPoint at : {QPoint(3, 3), QPoint(drawn.width() / 2, drawn.height() - 4), QPoint(drawn.width() - 4, 3),
                     QPoint(drawn.width() - 20, drawn.height() / 2)})
                QCOMPARE(drawn.pixelColor(at), QColor(54, 61, 69));
        }
        QCOMPARE(listEntries(list(1)), (QStringList{"admin", "Петров", "Сидоров", ""}));
        QCOMPARE(listEntries(list(2)), (QStringList{"admin", "Иван", "Пётр", ""}));
        QCOMPARE(listEntries(list(3)), (QStringList{"root", "1111", "2222", ""}));
        QCOMPARE(label("m10")->text(), QString("отлично"));
        QCOMPARE(
            label("sbStatusBar")->text(), QString("Это меню администратора. Здесь можно вносить изменения в базу."));

        clickOn(list(2)); // opening a list
        list(2)->hidePopup();
        QCOMPARE(playedSinceLastLook(), QList<Effect>{Effect::Click});
        QCOMPARE(label("sbStatusBar")->text(), QString("Выбирайте пользователя."));

        chooseNext(list(2));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(list(n)->currentIndex(), 1);
        const QList<std::pair<const char*, QString>> petrov{
            {"m10", "неуд."}, {"m11", "удовл."}, {"m12", "хорошо"}, {"m13", "отлично"}, {"m16", ""}, {"m17", ""}};
        for (const auto& [name, word] : petrov)
            QCOMPARE(label(name)->text(), word);
        QCOMPARE(
            label("m10")->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::ButtonText));
        QCOMPARE(label("m11")->palette().color(QPalette::WindowText), QColor(192, 64, 0));
        QCOMPARE(label("m12")->palette().color(QPalette::WindowText), QColor(192, 192, 0));
        QCOMPARE(label("m13")->palette().color(QPalette::WindowText), QColor(0, 128, 0));

        // A value that is no grade (" 7 ") leaves the label as it was; no mark empties it.
        chooseNext(list(3));
        QCOMPARE(list(1)->currentText(), QString("Сидоров"));
        QCOMPARE(label("m10")->text(), QString("неуд."));
        QCOMPARE(label("m11")->text(), QString("удовл."));
        QCOMPARE(label("m12")->text(), QString());
    }

    void browseAndEditStatesShowTheirOwnControls()
    {
        openWindow();
        const QList<const char*> browseOnly{
            "chANge_but", "DEL_but", "CleAR_but", "btnSETUP", "btnNET", "m4", "m9", "m10", "m17", "line1", "line6"};
        const QList<const char*> editOnly{"txt1", "txt2", "txt3", "m18", "butACCEPT", "butCANCEL"};
        const auto checkState = [&](bool editing) {
            for (const char* name : browseOnly)
                QVERIFY2(child<QWidget>(window.get(), name)->isVisible() == !editing, name);
            for (const char* name : editOnly)
                QVERIFY2(child<QWidget>(window.get(), name)->isVisible() == editing, name);
            QVERIFY(button("btnREturn")->isVisible());
            for (int n = 1; n <= 3; ++n)
                QCOMPARE(list(n)->isEnabled(), !editing);
        };
        checkState(false);

        chooseNext(list(1));
        clickOn(button("chANge_but"));
        checkState(true);
        QCOMPARE(box("txt1")->text(), QString("Петров"));
        QCOMPARE(box("txt2")->text(), QString("Иван"));
        QCOMPARE(box("txt3")->text(), QString("1111"));
        QCOMPARE(label("m18")->text(), QString("Ведите новые значения и нажмите кнопку \"Принять\""));

        // Enter goes round the three boxes; every key sounds.
        playedSinceLastLook();
        QTest::keyClick(box("txt1"), Qt::Key_Return);
        QCOMPARE(window->focusWidget(), box("txt2"));
        QTest::keyClick(box("txt2"), Qt::Key_Return);
        QTest::keyClick(box("txt3"), Qt::Key_Return);
        QCOMPARE(window->focusWidget(), box("txt1"));
        typeInto(box("txt1"), "ко");
        QCOMPARE(playedSinceLastLook(), QList<Effect>(5, Effect::Key));

        // Esc is Отменить while editing, then the way back to the menu.
        QTest::keyClick(box("txt1"), Qt::Key_Escape);
        QCOMPARE(playedSinceLastLook(), (QList<Effect>{Effect::Key, Effect::Cancel})); // a key in a box clicks
        checkState(false);
        QCOMPARE(kit->data.readLines(kBase), sampleBase());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    void theAdministratorKeepsHisNamesAndChangesOnlyHisPassword()
    {
        openWindow();
        clickOn(button("chANge_but"));
        QVERIFY(!box("txt1")->isEnabled() && !box("txt2")->isEnabled());
        QCOMPARE(box("txt1")->text(), QString("admin"));
        QCOMPARE(box("txt2")->text(), QString("admin"));
        QCOMPARE(window->focusWidget(), box("txt3"));
        QTest::keyClick(box("txt3"), Qt::Key_Return);
        QCOMPARE(window->focusWidget(), box("txt3"));

        retype(box("txt3"), " секрет ");
        clickOn(button("butACCEPT"));
        QVERIFY(!box("txt1")->isVisible());
        QVERIFY(box("txt1")->isEnabled()); // the next user's names can be edited again
        const QStringList lines = kit->data.readLines(kBase);
        QCOMPARE(lines.mid(2, 6), (QStringList{"first", "admin", "second", "admin", "pass", "секрет"}));
        QCOMPARE(list(3)->itemText(0), QString("секрет"));
    }

    void anEditIsCheckedThenWrittenWithEveryMarkKept()
    {
        openWindow();
        chooseNext(list(1));
        clickOn(button("chANge_but"));
        retype(box("txt1"), "   ");
        clickOn(button("butACCEPT"));
        QCOMPARE(label("m18")->text(), QString("Все поля должны быть заполнены, не применяйте пробелы."));
        QVERIFY(box("txt1")->isVisible());
        QCOMPARE(kit->data.readLines(kBase), sampleBase());

        box("txt1")->setText("Петренко");
        clickOn(button("butACCEPT"));
        QVERIFY(!box("txt1")->isVisible());
        QCOMPARE(label("m18")->text(), QString("Ведите новые значения и нажмите кнопку \"Принять\""));
        QCOMPARE(list(1)->currentIndex(), 0);
        QCOMPARE(listEntries(list(1)), (QStringList{"admin", "Петренко", "Сидоров", ""}));
        const QStringList lines = kit->data.readLines(kBase);
        QCOMPARE(lines.mid(2 + 48, 16),
            recordLines("Иван", "Петренко", "1111", "", {" 2 ", " 3 ", " 4 ", " 5 ", " 0 ", " 0 "}).mid(0, 16));
    }

    void aRefusedEditIsRedoneOnWhatTheFileHoldsNow()
    {
        openWindow();
        chooseNext(list(1));
        clickOn(button("chANge_but"));
        // Meanwhile another program gives Петров another password.
        kit->data.writeLines(kBase, sampleBaseWith(kPetrovPassword, "9999"));
        retype(box("txt3"), "4321");
        QString told;
        kit->answerNextModal([&](QDialog& dialog) { told = child<QLabel>(&dialog, "lab_info")->text(); });
        clickOn(button("butACCEPT"));
        QVERIFY2(told.contains("изменила или удалила другая программа"), qPrintable(told));
        QCOMPARE(kit->data.readLines(kBase), sampleBaseWith(kPetrovPassword, "9999"));
        QVERIFY(!box("txt1")->isVisible());
        QCOMPARE(listEntries(list(3)), (QStringList{"root", "9999", "2222", ""}));

        chooseNext(list(1));
        clickOn(button("chANge_but"));
        QCOMPARE(box("txt3")->text(), QString("9999"));
        retype(box("txt3"), "4321");
        clickOn(button("butACCEPT"));
        QVERIFY(!box("txt1")->isVisible());
        QCOMPARE(kit->data.readLines(kBase)[kPetrovPassword], QString("4321"));
    }

    void aRefusalOrACancelReadsTheListsAgainAndKeepsTheUser()
    {
        openWindow();
        chooseNext(list(1));
        clickOn(button("chANge_but"));
        // Another program registers the name the administrator is about to type.
        QStringList registered = sampleBaseWith(kFourthFirst, "Иван");
        registered[kFourthSecond] = "Козлов";
        kit->data.writeLines(kBase, registered);
        retype(box("txt1"), "Козлов");
        clickOn(button("butACCEPT"));
        QCOMPARE(label("m18")->text(), QString("Пользователь с такой фамилией и именем уже существует!"));
        QVERIFY(box("txt1")->isVisible());
        QCOMPARE(box("txt1")->text(), QString("Козлов"));
        QCOMPARE(listEntries(list(1)), (QStringList{"admin", "Петров", "Сидоров", "Козлов"}));
        QCOMPARE(list(1)->currentIndex(), 1);

        // Cancel reads the lists again too, the chosen user staying chosen.
        QStringList changed = registered;
        changed[kAdminPassword] = "rootroot";
        kit->data.writeLines(kBase, changed);
        clickOn(button("butCANCEL"));
        QCOMPARE(list(3)->itemText(0), QString("rootroot"));
        QCOMPARE(list(1)->currentIndex(), 1);
        QCOMPARE(kit->data.readLines(kBase), changed);

        clickOn(button("chANge_but"));
        retype(box("txt1"), "Кузнецов");
        clickOn(button("butACCEPT"));
        QVERIFY(!box("txt1")->isVisible());
        QCOMPARE(kit->data.readLines(kBase).mid(2 + 48, 4), (QStringList{"first", "Иван", "second", "Кузнецов"}));
    }

    void waitingForAnotherWriterKeepsTheWindowAnswering()
    {
        openWindow();
        chooseNext(list(1));
        clickOn(button("chANge_but"));
        retype(box("txt3"), "4321");
        // A click on the window meanwhile goes nowhere.
        const OtherUserBaseWriter other(*kit, 3, [this] {
            QWidget* cancel = button("butCANCEL");
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                cancel->mapTo(window.get(), cancel->rect().center()));
        });
        clickOn(button("butACCEPT"));
        QCOMPARE(other.noticeShown(), userBaseBusyText());
        QCOMPARE(other.stepsWaited(), 3);
        QCOMPARE(kit->data.readLines(kBase)[kPetrovPassword], QString("4321"));
        QVERIFY(!shownWindow<QLabel>("userBaseBusy"));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(playedSinceLastLook().count(Effect::Cancel), 0);
        QVERIFY(!box("txt1")->isVisible()); // accepted, not cancelled
    }

    void anEmptiedRecordCannotBeChangedOrDeleted()
    {
        openWindow();
        for (int i = 0; i < 3; ++i)
            chooseNext(list(1));
        QCOMPARE(list(1)->currentIndex(), 3);
        clickOn(button("chANge_but"));
        clickOn(button("DEL_but"));
        QVERIFY(!box("txt1")->isVisible());
        QVERIFY(list(1)->isEnabled());
        QVERIFY(kit->modalsShown.isEmpty());
        QCOMPARE(kit->data.readLines(kBase), sampleBase());
    }

    void deletionAsksFirstAndSparesTheAdministrator()
    {
        openWindow();
        clickOn(button("DEL_but")); // the administrator
        QCOMPARE(kit->modalsShown, QStringList{"frmINFO"});

        chooseNext(list(1));
        answerConfirmation("cmd2");
        clickOn(button("DEL_but"));
        QCOMPARE(kit->data.readLines(kBase), sampleBase());
        QCOMPARE(list(1)->currentText(), QString("Петров"));

        answerConfirmation("cmd1");
        clickOn(button("DEL_but"));
        QCOMPARE(kit->modalsShown, (QStringList{"frmINFO", "frmSURE", "frmSURE"}));
        const QStringList lines = kit->data.readLines(kBase);
        QCOMPARE(lines.mid(0, 2), (QStringList{"predel", " 4 "}));
        QVERIFY(!lines.contains("Петров"));
        QCOMPARE(listEntries(list(1)), (QStringList{"admin", "Сидоров", ""}));
        QCOMPARE(list(1)->currentIndex(), 0);
    }

    void clearingAllLeavesTheAdministratorAndASpare()
    {
        openWindow();
        answerConfirmation("cmd2");
        clickOn(button("CleAR_but"));
        QCOMPARE(kit->data.readLines(kBase), sampleBase());

        answerConfirmation("cmd1");
        clickOn(button("CleAR_but"));
        QCOMPARE(kit->data.readLines(kBase),
            fileLines(2,
                {recordLines("admin", "admin", "root", "1.1.Светофор", repeated(" 5 ")),
                    recordLines("", "", "", "", {})}));
        QCOMPARE(listEntries(list(1)), QStringList{"admin"});
        QVERIFY(!kit->state.common.confirmAnswer);
    }

    void aBaseThatCannotBeReadIsOnlyShown_data()
    {
        QTest::addColumn<QStringList>("lines"); // empty: no file at all
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("missing") << QStringList() << QStringList();
        QStringList damaged = sampleBase().mid(0, 2 + 48 + 48);
        damaged << "first";
        QTest::newRow("damaged") << damaged << QStringList{"admin"};
    }

    void aBaseThatCannotBeReadIsOnlyShown()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, listed);
        QFile::remove(kit->data.path(kBase));
        if (!lines.isEmpty())
            kit->data.writeLines(kBase, lines);
        const QByteArray before = kit->data.exists(kBase) ? kit->data.readBytes(kBase) : QByteArray();

        QString message;
        kit->answerNextModal([&](QDialog& dialog) { message = child<QLabel>(&dialog, "lab_info")->text(); });
        openWindow();
        window->warnIfUnwritable();
        QCOMPARE(kit->modalsShown, QStringList{"frmINFO"});
        QVERIFY2(message.contains(QStringLiteral("2_17.jpg")), qPrintable(message));
        QCOMPARE(listEntries(list(1)).mid(0, listed.size()), listed);
        for (const char* name : {"chANge_but", "DEL_but", "CleAR_but"})
            QVERIFY2(!button(name)->isEnabled(), name);
        QCOMPARE(kit->data.exists(kBase) ? kit->data.readBytes(kBase) : QByteArray(), before);
    }

    void settingsAreWrittenHereAndOnEveryReachableComputer()
    {
        Classroom room;
        room.install(1);
        room.install(2); // skipped in the map: must stay untouched
        // Computer 3's folder is missing: it is switched off.
        QVERIFY(writeNetworkMap(kit->data.path("net.ini"), room.map(3, {2})).ok());

        auto settingsWindow = std::make_unique<AdditionalSettingsWindow>(network());
        AdditionalSettingsWindow* settings = settingsWindow.get();
        settings->setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy closed(settings, &AdditionalSettingsWindow::closed);
        settings->show();
        QVERIFY(child<QRadioButton>(settings, "MIN1")->isChecked());
        QVERIFY(child<QRadioButton>(settings, "test1")->isChecked());
        QVERIFY(child<QLabel>(settings, "Метка1")->text().contains("настроки сетевой версии"));

        clickOption(child<QRadioButton>(settings, "UNLIM"));
        clickOption(child<QRadioButton>(settings, "test3"));
        auto* apply = child<QPushButton>(settings, "Комманда1");
        clickOn(apply);
        QVERIFY(!apply->isEnabled());
        QCOMPARE(kit->state.testing.showErrorsMode, 3);
        QCOMPARE(kit->data.readBytes("jpg/14_16.jpg"), QByteArray(" 9 \r\n"));
        QCOMPARE(kit->data.readBytes("jpg/sv10.jpg"), QByteArray(" 3 \r\n"));

        QTRY_VERIFY(apply->isEnabled());
        QCOMPARE(child<QLabel>(settings, "labNotReached")->text(),
            QString("Не удалось записать настройки на компьютеры: 3"));
        QCOMPARE(room.readLines(1, "jpg/14_16.jpg"), QStringList{" 9 "});
        QCOMPARE(room.readLines(1, "jpg/sv10.jpg"), QStringList{" 3 "});
        QVERIFY(QDir(room.folder(2) + "data/jpg").isEmpty());
        QVERIFY(settings->isVisible());
        QCOMPARE(kit->sounds->played(), QList<Effect>(3, Effect::Click));

        clickOn(child<QPushButton>(settings, "Комманда2"));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(kit->sounds->played().last(), Effect::Close);

        // Opened again, it shows what was written.
        AdditionalSettingsWindow reopened(network());
        QVERIFY(child<QRadioButton>(&reopened, "UNLIM")->isChecked());
        QVERIFY(child<QRadioButton>(&reopened, "test3")->isChecked());
    }

    void aTimeNoOptionStandsForIsWrittenBackUnchanged()
    {
        kit->data.writeLines("jpg/14_16.jpg", {" 7 "});
        AdditionalSettingsWindow settings(network());
        QVERIFY(!child<QRadioButton>(&settings, "UNLIM")->isChecked());
        for (int minutes = 1; minutes <= 5; ++minutes)
            QVERIFY(!child<QRadioButton>(&settings, QStringLiteral("MIN%1").arg(minutes))->isChecked());
        clickOn(child<QPushButton>(&settings, "Комманда1"));
        QCOMPARE(kit->data.readLines("jpg/14_16.jpg"), QStringList{" 7 "});
        QCOMPARE(kit->data.readLines("jpg/sv10.jpg"), QStringList{" 1 "});
        QVERIFY(child<QPushButton>(&settings, "Комманда1")->isEnabled()); // no computers to wait for
    }

    void theMainMenuOpensAdministrationAndItsSettings()
    {
        kit->state.user.firstName = kit->state.user.surname = "admin";
        MainMenuWindow menu(*kit->context, kit->state, {});
        Navigator navigator(kit->state, *kit->context);
        navigator.attachMainMenu(&menu);
        menu.show();

        clickOn(child<SkinButton>(&menu, "btnBOSS"));
        auto* boss = shownWindow<AdministrationWindow>("frmBOSS");
        QVERIFY(boss);
        QVERIFY(menu.isHidden());

        clickOn(child<SkinButton>(boss, "btnSETUP"));
        auto* settings = shownWindow<AdditionalSettingsWindow>("frmDopSETUP");
        QVERIFY(settings);
        QVERIFY(boss->isHidden());
        clickOn(child<QPushButton>(settings, "Комманда2"));
        QVERIFY(boss->isVisible());

        clickOn(child<SkinButton>(boss, "btnNET"));
        QWidget* console = shownWindow<QWidget>("frmNET");
        QVERIFY(console);
        QVERIFY(boss->isHidden());
        console->close();
        QVERIFY(boss->isVisible());

        QPointer<AdministrationWindow> closedBoss(boss);
        clickOn(child<SkinButton>(boss, "btnREturn"));
        QVERIFY(menu.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closedBoss);
        QCOMPARE(kit->sounds->played().mid(0, 1), QList<Effect>{Effect::Open});
        QCOMPARE(
            kit->sounds->played().mid(kit->sounds->played().size() - 2), (QList<Effect>{Effect::Click, Effect::Close}));
    }
};

QTEST_MAIN(AdminTest)
#include "tst_admin.moc"
