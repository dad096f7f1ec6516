// The identification window, start-up and the main menu, driven as a user would.

#include "core/common/LineFile.h"
#include "gui/common/SkinButton.h"
#include "gui/shell/MainMenuWindow.h"
#include "gui/shell/Navigator.h"
#include "gui/shell/SplashWindow.h"
#include "gui/shell/StartUp.h"
#include "gui/users/IdentificationWindow.h"
#include "platform/FileDialog.h"
#include "support/GuiTestKit.h"
#include "support/ReadOnlyFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

QStringList record(const QString& first, const QString& second, const QString& pass, const QString& mark = {})
{
    QStringList lines{"first", first, "second", second, "pass", pass, "zak", ""};
    for (int slot = 1; slot <= 20; ++slot)
        lines << QStringLiteral("test%1").arg(slot) << mark;
    return lines;
}

QStringList base(const QList<QStringList>& records)
{
    QStringList lines{"predel", QStringLiteral(" %1 ").arg(records.size())};
    for (const QStringList& r : records)
        lines += r;
    return lines;
}

// Key by key, Cyrillic included (QTest::keyClicks only maps ASCII).
void typeKeys(QWidget* box, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    typeKeys(box, text);
}

// Fills in the identification window's three boxes.
void fillIn(QWidget* window, const QString& first, const QString& surname, const QString& password)
{
    child<QLineEdit>(window, "Текст1")->setText(first);
    child<QLineEdit>(window, "Текст2")->setText(surname);
    child<QLineEdit>(window, "Текст3")->setText(password);
}

void enterIn(QLineEdit* box)
{
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;

    void writeStandardBase()
    {
        kit->data.writeLines("jpg/2_17.jpg",
            base({record("admin", "admin", "root", " 5 "), record("Иван", "Петров", "1111", "4"), record("", "", "")}));
    }

    void writeMenuFiles()
    {
        kit->data.writeStandardCatalogue();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(kit->data.path("jpg/main/3_1.jpg"), "PNG");
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        writeStandardBase();
        writeMenuFiles();
    }

    void signsInWithTheKeyboardAlone()
    {
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeInto(child<QLineEdit>(&window, "Текст1"), "  Иван ");
        enterIn(child<QLineEdit>(&window, "Текст1"));
        QVERIFY(child<QLineEdit>(&window, "Текст2")->hasFocus());
        typeKeys(child<QLineEdit>(&window, "Текст2"), "Петров");
        enterIn(child<QLineEdit>(&window, "Текст2"));
        QVERIFY(child<QLineEdit>(&window, "Текст3")->hasFocus());
        typeKeys(child<QLineEdit>(&window, "Текст3"), "1111 ");
        enterIn(child<QLineEdit>(&window, "Текст3"));

        QVERIFY(window.isHidden());
        QCOMPARE(kit->state.user.firstName, QString("Иван"));
        QCOMPARE(kit->state.user.surname, QString("Петров"));
        QCOMPARE(kit->state.user.scores[1], QString("4"));
        QVERIFY(kit->sounds->played().contains(Effect::Key));
        QCOMPARE(kit->sounds->played().last(), Effect::Click);
    }

    void registersWithTheKeyboardAlone()
    {
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeInto(child<QLineEdit>(&window, "Текст1"), "Олег");
        enterIn(child<QLineEdit>(&window, "Текст1"));
        typeKeys(child<QLineEdit>(&window, "Текст2"), "Лисицын");
        enterIn(child<QLineEdit>(&window, "Текст2"));
        typeKeys(child<QLineEdit>(&window, "Текст3"), "888");
        enterIn(child<QLineEdit>(&window, "Текст3"));
        QVERIFY(window.isVisible()); // first press: not in the list
        enterIn(child<QLineEdit>(&window, "Текст3"));
        QVERIFY(window.isHidden());
        QCOMPARE(kit->state.user.surname, QString("Лисицын"));
        QCOMPARE(kit->data.readLines("jpg/1n_12.jpg").mid(0, 6),
            (QStringList{"first", "Олег", "second", "Лисицын", "pass", "888"}));
    }

    void doubleClickOnOkIsOnePressAndNeverRegisters()
    {
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        child<QLineEdit>(&window, "Текст1")->setText("Олег");
        child<QLineEdit>(&window, "Текст2")->setText("Лисицын");
        child<QLineEdit>(&window, "Текст3")->setText("888");
        const QByteArray before = kit->data.readBytes("jpg/2_17.jpg");
        // A real double click: press, release, the second press as a double click, release.
        SkinButton* ok = child<SkinButton>(&window, "Комманда1");
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::mouseDClick(ok, Qt::LeftButton);
        QTest::mouseRelease(ok, Qt::LeftButton);
        QVERIFY(window.isVisible());
        QVERIFY(child<QLabel>(&window, "Метка4")->text().startsWith("Вас   нет"));
        QCOMPARE(kit->data.readBytes("jpg/2_17.jpg"), before);
    }

    void emptyPasswordIsRefusedAtTheSecondPress()
    {
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        child<QLineEdit>(&window, "Текст1")->setText("Олег");
        child<QLineEdit>(&window, "Текст2")->setText("Лисицын");
        child<QLineEdit>(&window, "Текст3")->setText("888");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        child<QLineEdit>(&window, "Текст3")->clear();
        const QByteArray before = kit->data.readBytes("jpg/2_17.jpg");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QVERIFY(window.isVisible());
        QCOMPARE(
            child<QLabel>(&window, "Метка4")->text(), QString("Введите пароль (не применяйте для пароля пробел)!"));
        QCOMPARE(kit->data.readBytes("jpg/2_17.jpg"), before);
    }

    void damagedBaseIsReportedAtTheFirstPress()
    {
        QStringList lines = kit->data.readLines("jpg/2_17.jpg");
        lines[1] = " 1 ";
        kit->data.writeLines("jpg/2_17.jpg", lines);
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        child<QLineEdit>(&window, "Текст1")->setText("Олег");
        child<QLineEdit>(&window, "Текст2")->setText("Лисицын");
        child<QLineEdit>(&window, "Текст3")->setText("888");
        for (int press = 0; press < 2; ++press) {
            clickOn(child<SkinButton>(&window, "Комманда1"));
            const QString message = child<QLabel>(&window, "Метка4")->text();
            QVERIFY2(message.startsWith("База пользователей 2_17.jpg повреждена"), qPrintable(message));
        }
        QVERIFY(!kit->data.exists("jpg/1n_12.jpg"));
    }

    void closingFromTheWindowManagerIsCancel()
    {
        kit->state.user.switchingUser = true;
        IdentificationWindow window(*kit->context, kit->state.user);
        QSignalSpy cancelled(&window, &IdentificationWindow::cancelled);
        window.show();
        window.close();
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(window.isHidden());
        QCOMPARE(kit->sounds->played().last(), Effect::Cancel);
    }

    void explainsWhatIsMissingOrWrong()
    {
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QCOMPARE(child<QLabel>(&window, "Метка4")->text(), QString("Необходимо ввести имя и фамилию!"));
        child<QLineEdit>(&window, "Текст1")->setText("admin");
        child<QLineEdit>(&window, "Текст2")->setText(" admin");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QCOMPARE(
            child<QLabel>(&window, "Метка4")->text(), QString("Введите пароль (не применяйте для пароля пробел)!"));

        // The administrator's password is masked while typed...
        child<QLineEdit>(&window, "Текст3")->setText("wrong");
        window.updatePasswordMask();
        QCOMPARE(child<QLineEdit>(&window, "Текст3")->echoMode(), QLineEdit::Password);
        // ...but the wrong-password notice is always readable.
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QCOMPARE(child<QLineEdit>(&window, "Текст3")->text(), QString("Пароль не верен"));
        window.updatePasswordMask();
        QCOMPARE(child<QLineEdit>(&window, "Текст3")->echoMode(), QLineEdit::Normal);
        child<QLineEdit>(&window, "Текст2")->setText("Петров");
        child<QLineEdit>(&window, "Текст3")->setText("x");
        window.updatePasswordMask();
        QCOMPARE(child<QLineEdit>(&window, "Текст3")->echoMode(), QLineEdit::Normal);
        QVERIFY(kit->state.user.firstName.isEmpty());
    }

    void registersANewUserOnTheSecondPress()
    {
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        child<QLineEdit>(&window, "Текст1")->setText("Олег");
        child<QLineEdit>(&window, "Текст2")->setText("Лисицын");
        child<QLineEdit>(&window, "Текст3")->setText("777");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QVERIFY(child<QLabel>(&window, "Метка4")->text().startsWith("Вас   нет    в    списке    пользователей."));
        QVERIFY(window.isVisible());

        child<QLineEdit>(&window, "Текст3")->setText(" 888 ");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QVERIFY(window.isHidden());
        QCOMPARE(kit->state.user.firstName, QString("Олег"));
        QCOMPARE(kit->state.user.password, QString("888"));

        QStringList newUser = record("Олег", "Лисицын", "888", " 0 ");
        const QStringList expected = base({record("admin", "admin", "root", " 5 "),
            record("Иван", "Петров", "1111", " 4 "), newUser, record("", "", "")});
        QCOMPARE(kit->data.readLines("jpg/2_17.jpg"), expected);
        QCOMPARE(kit->data.readBytes("jpg/1n_12.jpg"), linefile::encode(newUser));
    }

    void aSecondPressWithOtherNamesLooksUpAgain()
    {
        IdentificationWindow window(*kit->context, kit->state.user);
        child<QLineEdit>(&window, "Текст1")->setText("Олег");
        child<QLineEdit>(&window, "Текст2")->setText("Лисицын");
        child<QLineEdit>(&window, "Текст3")->setText("777");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        child<QLineEdit>(&window, "Текст2")->setText("Петров");
        child<QLineEdit>(&window, "Текст1")->setText("Иван");
        child<QLineEdit>(&window, "Текст3")->setText("1111");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QCOMPARE(kit->state.user.firstName, QString("Иван"));
        QCOMPARE(kit->data.readLines("jpg/2_17.jpg").size(), 2 + 3 * 48); // nobody registered
    }

    void refusesARegistrationWithoutAnEmptyRecord()
    {
        kit->data.writeLines("jpg/2_17.jpg", base({record("admin", "admin", "root"), record("Иван", "Петров", "1")}));
        const QByteArray before = kit->data.readBytes("jpg/2_17.jpg");
        IdentificationWindow window(*kit->context, kit->state.user);
        child<QLineEdit>(&window, "Текст1")->setText("Олег");
        child<QLineEdit>(&window, "Текст2")->setText("Лисицын");
        child<QLineEdit>(&window, "Текст3")->setText("7");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        clickOn(child<SkinButton>(&window, "Комманда1"));
        QVERIFY(child<QLabel>(&window, "Метка4")->text().contains("нет свободной записи"));
        QVERIFY(kit->state.user.firstName.isEmpty());
        QCOMPARE(kit->data.readBytes("jpg/2_17.jpg"), before);
    }

    void aUserWhoMayNotWriteIsToldSoAtOnceWhenHeRegisters()
    {
        const QByteArray before = kit->data.readBytes("jpg/2_17.jpg");
        int steps = 0;
        kit->context->letTimePass = [&steps](std::chrono::milliseconds) { ++steps; };
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        fillIn(&window, "Олег", "Лисицын", "777");
        clickOn(child<SkinButton>(&window, "Комманда1"));
        {
            ReadOnlyFolder readOnly(kit->data, "jpg");
            clickOn(child<SkinButton>(&window, "Комманда1"));
        }
        QCOMPARE(steps, 0);
        auto* message = child<QLabel>(&window, "Метка4");
        QVERIFY2(message->text().startsWith("Регистрация невозможна: в папку данных программы"),
            qPrintable(message->text()));
        QVERIFY(message->text().contains("добавить её в группу lumora"));
        QVERIFY(message->heightForWidth(message->width()) <= message->height()); // the whole text shows
        QVERIFY(window.isVisible());
        QVERIFY(kit->state.user.firstName.isEmpty());
        QCOMPARE(kit->data.readBytes("jpg/2_17.jpg"), before);
    }

    void startUpStoresWhatABusyBaseCouldNotTakeBefore()
    {
        kit->data.writeLines("jpg/2_17.jpg.pending", {"lumora-pending 1", "1", "Иван", "Петров", "1", "5", "end"});
        kit->answerNextModal([](QDialog& dialog) { clickOn(child<SkinButton>(&dialog, "Комманда2")); });
        QCOMPARE(runStartUp(kit->state, *kit->context, [] { return 7; }), 0);
        QCOMPARE(kit->data.readLines("jpg/2_17.jpg").mid(2 + 48 + 8, 2), (QStringList{"test1", "5"}));
        QVERIFY(!kit->data.exists("jpg/2_17.jpg.pending"));
    }

    void aSignInStoresWhatWaitsForTheStudentOrShowsIt()
    {
        kit->data.writeLines("jpg/2_17.jpg.pending", {"lumora-pending 1", "1", "Иван", "Петров", "1", "5", "end"});
        const auto signInIvan = [this] {
            IdentificationWindow window(*kit->context, kit->state.user);
            fillIn(&window, "Иван", "Петров", "1111");
            clickOn(child<SkinButton>(&window, "Комманда1"));
            return window.isHidden();
        };
        {
            QLockFile other(kit->data.path("jpg/2_17.jpg.lck"));
            QVERIFY(other.lock());
            QVERIFY(signInIvan());
            QCOMPARE(kit->state.user.scores[1], QString("5")); // what he did last, though not stored yet
            QCOMPARE(kit->data.readLines("jpg/2_17.jpg").mid(2 + 48 + 8, 2), (QStringList{"test1", "4"}));
        }
        QVERIFY(signInIvan());
        QCOMPARE(kit->state.user.scores[1], QString("5"));
        QCOMPARE(kit->data.readLines("jpg/2_17.jpg").mid(2 + 48 + 8, 2), (QStringList{"test1", "5"}));
        QVERIFY(!kit->data.exists("jpg/2_17.jpg.pending"));
    }

    void remembersTheIdentityOnlyWhileTicked()
    {
        {
            IdentificationWindow window(*kit->context, kit->state.user);
            child<QLineEdit>(&window, "Текст1")->setText("Иван");
            child<QLineEdit>(&window, "Текст2")->setText("Петров");
            child<QLineEdit>(&window, "Текст3")->setText("1111");
            clickOn(child<QCheckBox>(&window, "FIOremember"));
            QCOMPARE(kit->data.readLines("jpg/sv11.jpg"), (QStringList{" 1 ", "Иван", "Петров", "1111"}));
            QCOMPARE(child<QLabel>(&window, "remem_LAB")->text(),
                QString("Уберите галочку, чтобы не сохранять ФИО и пароль."));
        }
        {
            IdentificationWindow window(*kit->context, kit->state.user);
            QCOMPARE(child<QLineEdit>(&window, "Текст1")->text(), QString("Иван"));
            QCOMPARE(child<QLineEdit>(&window, "Текст3")->echoMode(), QLineEdit::Password);
            QVERIFY(!child<QTimer>(&window, "id_timer")->isActive());
            clickOn(child<QCheckBox>(&window, "FIOremember"));
            QCOMPARE(kit->data.readLines("jpg/sv11.jpg"), (QStringList{" 0 ", "Иван", "Петров", ""}));
        }
        IdentificationWindow window(*kit->context, kit->state.user);
        QVERIFY(child<QLineEdit>(&window, "Текст1")->text().isEmpty());
        QVERIFY(!child<QCheckBox>(&window, "FIOremember")->isChecked());
    }

    void aRememberedLoginThatCannotBeStoredSaysSo()
    {
        {
            IdentificationWindow window(*kit->context, kit->state.user);
            child<QLineEdit>(&window, "Текст1")->setText("Иван");
            ReadOnlyFolder readOnly(kit->data, "jpg");
            clickOn(child<QCheckBox>(&window, "FIOremember"));
            QVERIFY(!kit->data.exists("jpg/sv11.jpg"));
            QCOMPARE(child<QLabel>(&window, "remem_LAB")->text(),
                QString("Не удалось запомнить ФИО и пароль: файл недоступен для записи."));
        }
        // Forgetting that fails must not read as done: the password is still on disk.
        kit->data.writeLines("jpg/sv11.jpg", {" 1 ", "Иван", "Петров", "1111"});
        const QByteArray remembered = kit->data.readBytes("jpg/sv11.jpg");
        IdentificationWindow window(*kit->context, kit->state.user);
        ReadOnlyFolder readOnly(kit->data, "jpg");
        clickOn(child<QCheckBox>(&window, "FIOremember"));
        QVERIFY(!child<QCheckBox>(&window, "FIOremember")->isChecked());
        QCOMPARE(kit->data.readBytes("jpg/sv11.jpg"), remembered);
        QCOMPARE(child<QLabel>(&window, "remem_LAB")->text(),
            QString("Не удалось стереть запомненные ФИО и пароль: файл недоступен для записи."));
    }

    void cancelAtStartUpEndsWithoutWritingAnything()
    {
        GuiTestKit& k = *kit;
        k.answerNextModal([](QDialog& dialog) {
            auto& window = static_cast<IdentificationWindow&>(dialog);
            child<QLineEdit>(&window, "Текст1")->setText("Иван");
            child<QCheckBox>(&window, "FIOremember")->setChecked(true);
            clickOn(child<SkinButton>(&window, "Комманда2"));
        });
        QCOMPARE(runStartUp(k.state, *k.context, [] { return 7; }), 0);
        QCOMPARE(k.modalsShown, QStringList{"id_reader"});
        QVERIFY(!k.data.exists("jpg/sv11.jpg"));
        QCOMPARE(k.sounds->played(), QList<Effect>{Effect::Cancel});
    }

    void qtsOwnDialogsSpeakRussianFromStartUp()
    {
        kit->answerNextModal([](QDialog& dialog) { clickOn(child<SkinButton>(&dialog, "Комманда2")); });
        QCOMPARE(runStartUp(kit->state, *kit->context, [] { return 0; }), 0);

        QStringList buttons;
        QTimer::singleShot(0, [&buttons] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return; // the dialog's own close box ends the wait below
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                buttons.append(button->text().remove(QLatin1Char('&')));
            dialog->reject();
        });
        QTimer::singleShot(30000, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        QCOMPARE(platform::chooseFileToSave(nullptr, kit->data.path("results.csv"), "CSV (*.csv)"), QString());
        QVERIFY2(buttons.contains("Сохранить") && buttons.contains("Отмена"), qPrintable(buttons.join(", ")));
    }

    void startUpReachesTheMenuAndReadsTheErrorSetting()
    {
        kit->data.writeLines("jpg/sv10.jpg", {" 3 "});
        kit->data.writeLines("curr_test.ini", {"stale"});
        kit->data.writeLines("temp1.ini", {"stale"});
        kit->answerNextModal([](QDialog& dialog) {
            auto& window = static_cast<IdentificationWindow&>(dialog);
            child<QLineEdit>(&window, "Текст1")->setText("Иван");
            child<QLineEdit>(&window, "Текст2")->setText("Петров");
            child<QLineEdit>(&window, "Текст3")->setText("1111");
            clickOn(child<SkinButton>(&window, "Комманда1"));
        });
        bool menuShownAfterSplash = false;
        const int code = runStartUp(kit->state, *kit->context, [&] {
            // Stand-in for the 1.5 s clock: fire the splash's timer.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* splash = qobject_cast<SplashWindow*>(w);
                    splash && child<QTimer>(splash, "Часы1")->isActive()) {
                    if (child<QTimer>(splash, "Часы1")->interval() == 1500)
                        splash->finish();
                }
            }
            menuShownAfterSplash = shownWindow<QWidget>("frmMain") != nullptr;
            return 0;
        });
        QCOMPARE(code, 0);
        QVERIFY(menuShownAfterSplash);
        QCOMPARE(kit->state.testing.showErrorsMode, 3);
        QCOMPARE(kit->state.testing.catalogue.titles().size(), 14);
        QVERIFY(!kit->data.exists("curr_test.ini"));
        QVERIFY(!kit->data.exists("temp1.ini"));
        QCOMPARE(kit->sounds->played().last(), Effect::Thanks);
    }

    void aMissingFileEndsStartUpWithOneClearMessage_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("named"); // the first one start-up needs
        QTest::newRow("user base") << QStringList{"jpg/2_17.jpg"} << "2_17.jpg";
        QTest::newRow("catalogue") << QStringList{"jpg/14_15.jpg"} << "14_15.jpg";
        QTest::newRow("menu picture") << QStringList{"jpg/main/3_1.jpg"} << "3_1.jpg";
        QTest::newRow("picture and catalogue") << QStringList{"jpg/14_15.jpg", "jpg/main/3_1.jpg"} << "3_1.jpg";
    }

    void aMissingFileEndsStartUpWithOneClearMessage()
    {
        QFETCH(QStringList, missing);
        QFETCH(QString, named);
        for (const QString& file : missing)
            QFile::remove(kit->data.path(file));
        if (named != "2_17.jpg")
            kit->answerNextModal([](QDialog& dialog) {
                auto& window = static_cast<IdentificationWindow&>(dialog);
                child<QLineEdit>(&window, "Текст1")->setText("admin");
                child<QLineEdit>(&window, "Текст2")->setText("admin");
                child<QLineEdit>(&window, "Текст3")->setText("root");
                clickOn(child<SkinButton>(&window, "Комманда1"));
            });
        QString message;
        kit->answerNextModal([&message](QDialog& dialog) {
            message = dialog.findChild<QLabel*>("qt_msgbox_label")->text();
            dialog.accept();
        });
        bool loopRan = false;
        QCOMPARE(runStartUp(kit->state, *kit->context, [&] { return loopRan = true, 0; }), 1);
        QVERIFY(!loopRan);
        QCOMPARE(kit->modalsShown.last(), QString("startFailure"));
        QVERIFY2(message.contains(named), qPrintable(message));
    }

    void aDamagedUserCountIsReportedAtTheFirstOk()
    {
        // A count far outside any table: start-up goes on to the identification
        // window, whose first OK names the file.
        kit->data.writeBytes("jpg/2_17.jpg", "\n5555555555");
        QString message;
        kit->answerNextModal([&message](QDialog& dialog) {
            child<QLineEdit>(&dialog, "Текст1")->setText("Олег");
            child<QLineEdit>(&dialog, "Текст2")->setText("Лисицын");
            child<QLineEdit>(&dialog, "Текст3")->setText("888");
            clickOn(child<SkinButton>(&dialog, "Комманда1"));
            message = child<QLabel>(&dialog, "Метка4")->text();
            clickOn(child<SkinButton>(&dialog, "Комманда2"));
        });
        QCOMPARE(runStartUp(kit->state, *kit->context, [] { return 0; }), 0);
        QCOMPARE(kit->modalsShown, QStringList{"id_reader"});
        QVERIFY2(message.startsWith("База пользователей 2_17.jpg повреждена"), qPrintable(message));
    }

    void administrationButtonFollowsTheSignedInUser()
    {
        kit->state.user.firstName = kit->state.user.surname = "admin";
        MainMenuWindow menu(*kit->context, kit->state, {});
        Navigator navigator(kit->state, *kit->context);
        navigator.attachMainMenu(&menu);
        menu.show();
        QVERIFY(child<SkinButton>(&menu, "btnBOSS")->isVisible());

        clickOn(child<SkinButton>(&menu, "btNEW"));
        QVERIFY(kit->state.user.switchingUser);
        QVERIFY(menu.isHidden());
        auto* identification = shownWindow<IdentificationWindow>("id_reader");
        QVERIFY(identification && identification->isVisible());
        child<QLineEdit>(identification, "Текст1")->setText("Иван");
        child<QLineEdit>(identification, "Текст2")->setText("Петров");
        child<QLineEdit>(identification, "Текст3")->setText("1111");
        clickOn(child<SkinButton>(identification, "Комманда1"));
        QVERIFY(menu.isVisible());
        QVERIFY(!child<SkinButton>(&menu, "btnBOSS")->isVisible());

        // Cancel while switching returns to the menu with the same user.
        clickOn(child<SkinButton>(&menu, "btNEW"));
        QVERIFY(child<QLineEdit>(identification, "Текст1")->text().isEmpty());
        clickOn(child<SkinButton>(identification, "Комманда2"));
        QVERIFY(menu.isVisible());
        QCOMPARE(kit->state.user.firstName, QString("Иван"));

        clickOn(child<SkinButton>(&menu, "btNEW"));
        child<QLineEdit>(identification, "Текст1")->setText("admin");
        child<QLineEdit>(identification, "Текст2")->setText("admin");
        child<QLineEdit>(identification, "Текст3")->setText("root");
        clickOn(child<SkinButton>(identification, "Комманда1"));
        QVERIFY(child<SkinButton>(&menu, "btnBOSS")->isVisible());
        delete identification;
    }

    void readerModesHideTheMenuAndBringItBackUsable()
    {
        kit->data.writeLines("soderjanie.txt", {"Курс", "Раздел 1. Станция", "1.1.Светофор"});
        MainMenuWindow menu(*kit->context, kit->state, {});
        Navigator navigator(kit->state, *kit->context);
        navigator.attachMainMenu(&menu);
        menu.show();
        const auto shown = [](const QString& name) -> QWidget* {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == name && widget->isVisible())
                    return widget;
            }
            return nullptr;
        };

        clickOn(child<SkinButton>(&menu, "btREAD"));
        QVERIFY(menu.isHidden());
        QWidget* contents = shown("frmChGlava");
        QVERIFY(contents);
        // The menu was minimised before it was hidden: it comes back usable.
        menu.setWindowState(Qt::WindowMinimized);
        clickOn(child<SkinButton>(contents, "btnCancel"));
        QVERIFY(menu.isVisible());
        QVERIFY(!menu.isMinimized());

        clickOn(child<SkinButton>(&menu, "btHELP"));
        QVERIFY(menu.isHidden());
        clickOn(child<SkinButton>(shown("frmHELP"), "Комманда1"));
        QVERIFY(menu.isVisible());
    }

    void buttonsLightAndExplainThemselves()
    {
        MainMenuWindow menu(*kit->context, kit->state, {});
        menu.show();
        QTest::mouseMove(child<SkinButton>(&menu, "btTESTS"));
        QVERIFY(child<SkinButton>(&menu, "btTESTS")->isLit());
        QCOMPARE(child<QLabel>(&menu, "sbStatusBar")->text(), QString("Выбрать тест для проверки знаний"));
        QTest::mouseMove(child<SkinButton>(&menu, "btHELP"));
        QVERIFY(child<SkinButton>(&menu, "btHELP")->isLit());
        QVERIFY(!child<SkinButton>(&menu, "btTESTS")->isLit());
        QTest::mouseMove(child<QLabel>(&menu, "p_BOX"));
        QVERIFY(!child<SkinButton>(&menu, "btHELP")->isLit());
        QCOMPARE(
            child<QLabel>(&menu, "sbStatusBar")->text(), QString("Выбери режим работы, нажав на одну из кнопок слева"));
        QTest::mouseMove(child<QCheckBox>(&menu, "SOUNDchek"));
        QCOMPARE(child<QLabel>(&menu, "sbStatusBar")->text(), QString("Включение/отключение звука"));
    }

    void exitWaitsForItsSoundUnlessSoundIsOff()
    {
        MainMenuWindow menu(*kit->context, kit->state, {});
        QList<int> ends;
        kit->context->endProgram = [&](int code) { ends << code; };
        clickOn(child<SkinButton>(&menu, "btEXIT"));
        QCOMPARE(ends, QList<int>{0});
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Exit});

        kit->sounds->clearPlayed();
        clickOn(child<QCheckBox>(&menu, "SOUNDchek"));
        QVERIFY(!kit->state.common.soundOn);
        clickOn(child<SkinButton>(&menu, "btEXIT"));
        QCOMPARE(ends.size(), 2);
        QVERIFY(kit->sounds->played().isEmpty());
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
