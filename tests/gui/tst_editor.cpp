// The course editor driven as a teacher drives it: a test made of three
// questions with a picture and read back by the program's own reader, saves
// refused for what a classroom could not read, undo and redo, another
// writer's change found at a save, an import preview; and a student taking
// the test made in the editor in Lumora, from the catalogue to the stored mark.

#include "checks/Checks.h"
#include "core/authoring/CourseDocument.h"
#include "core/authoring/QuestionImport.h"
#include "core/testing/QuestionBank.h"
#include "core/testing/TestCatalogue.h"
#include "gui/authoring/EditorWindow.h"
#include "gui/common/SkinButton.h"
#include "gui/testing/RunnerWindow.h"
#include "gui/testing/TestingFlow.h"
#include "platform/FileDialog.h"
#include "support/GuiTestKit.h"
#include "support/UserBaseLines.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

const QString kNewTest = QStringLiteral("Рельсовые цепи: проверка");

// Answers a text question of the editor by typing into it and pressing its OK button.
GuiTestKit::ModalAnswer typeAnswer(const QString& text)
{
    return [text](QDialog& dialog) {
        dialog.show();
        auto* field = dialog.findChild<QLineEdit*>();
        field->selectAll();
        typeText(field, text);
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == u"ОК")
                clickOn(button);
        }
    };
}

// Answers a question of the editor with its button `choice` (0 = the first), noting what it said.
GuiTestKit::ModalAnswer choose(int choice, QString* said = nullptr)
{
    return [choice, said](QDialog& dialog) {
        dialog.show();
        if (said)
            *said = static_cast<QMessageBox&>(dialog).text();
        clickOn(child<QPushButton>(&dialog, QStringLiteral("choice%1").arg(choice)));
    };
}

// Saves a grab of a window into the folder LUMORA_SCREENSHOTS names, for the README.
void keepScreenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(name));
}

} // namespace

class EditorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;
    const TestFileChecker checker;
    std::unique_ptr<EditorWindow> editor;
    QString pictureFile;

    template <typename Widget = QWidget> Widget* part(const QString& name) { return child<Widget>(editor.get(), name); }

    void press(QKeySequence keys) { QTest::keySequence(editor.get(), keys); }

    QByteArray bank(const QString& file) const { return kit->data.readBytes(QStringLiteral("jpg/") + file); }

    int slotOf(const QString& title) const
    {
        for (int slot : editor->course()->testSlots()) {
            if (editor->course()->title(slot) == title)
                return slot;
        }
        return 0;
    }

    QStringList problemTexts()
    {
        QStringList texts;
        auto* list = part<QListWidget>(QStringLiteral("problems"));
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // Selects the test with this title in the catalogue by a click on its row.
    void chooseTest(const QString& title)
    {
        auto* catalogue = part<QTableWidget>(QStringLiteral("catalogue"));
        for (int row = 0; row < catalogue->rowCount(); ++row) {
            if (catalogue->item(row, 1)->text() == title) {
                const QRect cell = catalogue->visualItemRect(catalogue->item(row, 1));
                QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                return;
            }
        }
        QFAIL("no such test in the catalogue");
    }

    // One question typed into the form after pressing "Добавить".
    void typeQuestion(const QString& text, const QStringList& answers, int right)
    {
        clickOn(part(QStringLiteral("addQuestion")));
        typeText(part(QStringLiteral("questionText")), text);
        for (int i = 0; i < 5; ++i)
            typeText(part(QStringLiteral("answer%1").arg(i + 1)), answers[i]);
        auto* rightButton = part<QRadioButton>(QStringLiteral("right%1").arg(right));
        QTest::mouseClick(rightButton, Qt::LeftButton, Qt::NoModifier, QPoint(6, rightButton->height() / 2));
    }

    // A new test of three questions, the second with a picture brought in from a PNG file.
    int makeTestOfThreeQuestions()
    {
        kit->answerNextModal(typeAnswer(kNewTest));
        clickOn(part(QStringLiteral("addTest")));
        const int slot = slotOf(kNewTest);
        typeQuestion(QStringLiteral("Каким прибором измеряют напряжение на путевом реле?"),
            {"Вольтметром", "Амперметром", "Омметром", "Мегаомметром", "Частотомером"}, 1);
        typeText(part(QStringLiteral("topic")), QStringLiteral("Рельсовые цепи"));
        typeQuestion(
            QStringLiteral("Что показано на схеме?"), {"Светофор", "Рельсовая цепь", "Стрелка", "Переезд", "Реле"}, 2);
        platform::setFileChooser([this](const QString&) { return pictureFile; });
        clickOn(part(QStringLiteral("addPicture")));
        platform::setFileChooser({});
        typeQuestion(QStringLiteral("Сколько изолирующих стыков у рельсовой цепи?"),
            {"Один", "Два", "Три", "Четыре", "Ни одного"}, 2);
        return slot;
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        const QDir sample(QStringLiteral(LUMORA_SAMPLE_DATA "/jpg"));
        for (const QString& name : sample.entryList(QDir::Files))
            QVERIFY(QFile::copy(sample.filePath(name), kit->data.path(QStringLiteral("jpg/") + name)));
        QImage picture(160, 90, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixelColor(10, 10, Qt::red);
        pictureFile = kit->data.programFolder() + QStringLiteral("/Схема цепи.png");
        QVERIFY(picture.save(pictureFile, "PNG"));

        editor = std::make_unique<EditorWindow>(checker);
        editor->runModal = kit->context->runModal;
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        QVERIFY(editor->openFolder(kit->data.path(QStringLiteral(""))));
        QCOMPARE(part<QTableWidget>(QStringLiteral("catalogue"))->rowCount(), 14);
    }

    void cleanup()
    {
        editor.reset();
        deleteAllWindows();
        kit.reset();
    }

    void aTestOfThreeQuestionsWithAPictureIsSavedAndReadBack()
    {
        const int slot = makeTestOfThreeQuestions();
        QCOMPARE(slot, 15);
        QVERIFY(editor->isWindowModified());
        QVERIFY(editor->windowTitle().contains(u"[*]"));
        editor->checkNow();
        auto* questions = part<QListWidget>(QStringLiteral("questions"));
        QTest::mouseClick(questions->viewport(), Qt::LeftButton, Qt::NoModifier,
            questions->visualItemRect(questions->item(1)).center());
        keepScreenshot(editor.get(), QStringLiteral("editor.png"));

        press(QKeySequence::Save);
        QCOMPARE(kit->modalsShown, QStringList{"newTestTitle"});
        QVERIFY(!editor->isWindowModified());
        const QString file = editor->course()->bankFile(slot);
        QuestionBank read;
        QVERIFY(
            loadQuestionBank(kit->data.path(QStringLiteral("jpg/") + file), read, ReseedingRandom([] { return 1; })));
        QCOMPARE(read.testName, kNewTest);
        QCOMPARE(read.count(), 3);
        QCOMPARE(read.questions[0].topic, QStringLiteral("Рельсовые цепи"));
        QCOMPARE(read.questions[1].topic, QStringLiteral("Рельсовые цепи")); // a new question takes the topic before it
        QCOMPARE(read.questions[0].text, QStringLiteral("Каким прибором измеряют напряжение на путевом реле?"));
        QCOMPARE(read.questions[2].answers[read.questions[2].rightAnswer - 1], QStringLiteral("Два"));
        QCOMPARE(read.questions[1].picture, QStringLiteral("skhema_tsepi"));
        QCOMPARE(read.questions[0].picture, QString());
        QImageReader picture(kit->data.path(QStringLiteral("jpg/skhema_tsepi.jpg")));
        QCOMPARE(picture.format(), QByteArray("jpeg"));
        QCOMPARE(picture.size(), QSize(160, 90));
        const auto catalogue = loadCatalogue(kit->data.path(QStringLiteral("jpg/14_15.jpg")));
        QCOMPARE(catalogue->value.title[slot], kNewTest);
        QCOMPARE(catalogue->value.bankFile[slot], file);
        QVERIFY(problemTexts().isEmpty());
    }

    void aSaveWaitsForAnUnencodableCharacterAndForACheckerFault()
    {
        chooseTest(QStringLiteral("Светофоры"));
        const QByteArray before = bank(QStringLiteral("T01_97.jpg"));
        auto* answer = part<QLineEdit>(QStringLiteral("answer2"));
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_Home);
        typeText(answer, QStringLiteral("≥ "));

        press(QKeySequence::Save);
        QCOMPARE(kit->modalsShown, QStringList{"saveRefused"});
        QCOMPARE(bank(QStringLiteral("T01_97.jpg")), before);
        QVERIFY(problemTexts().value(0).contains(
            QStringLiteral("Тест «Светофоры», вопрос 1, ответ 2, знак 1: «≥» нет в кодировке windows-1251")));
        // The save shows where the character stands.
        QCOMPARE(QApplication::focusWidget(), answer);
        QCOMPARE(answer->selectedText(), QStringLiteral("≥"));

        // Replaced by what the code page holds, the answer is emptied: now the checker refuses.
        answer->selectAll();
        QTest::keyClick(answer, Qt::Key_Delete);
        press(QKeySequence::Save);
        QCOMPARE(kit->modalsShown, (QStringList{"saveRefused", "saveRefused"}));
        QCOMPARE(bank(QStringLiteral("T01_97.jpg")), before);
        QCOMPARE(problemTexts().size(), 1);
        QVERIFY(
            problemTexts()[0].startsWith(QStringLiteral("Ошибка: пустой ответ \"otv2\" — тест «Светофоры», вопрос 1")));

        // A double click on the problem goes to its question, wherever the editor stood.
        chooseTest(QStringLiteral("Проверка зависимостей"));
        auto* problems = part<QListWidget>(QStringLiteral("problems"));
        const QRect row = problems->visualItemRect(problems->item(0));
        QTest::mouseClick(problems->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QTest::mouseDClick(problems->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(part<QTableWidget>(QStringLiteral("catalogue"))->currentItem()->text(), QStringLiteral("Светофоры"));
        QCOMPARE(part<QListWidget>(QStringLiteral("questions"))->currentRow(), 0);
        QVERIFY(!part<QListWidget>(QStringLiteral("questions"))->item(0)->icon().isNull());

        typeText(answer, QStringLiteral("Не меньше"));
        press(QKeySequence::Save);
        QCOMPARE(kit->modalsShown.size(), 2);
        QVERIFY(bank(QStringLiteral("T01_97.jpg")) != before);
        QVERIFY(problemTexts().isEmpty());
    }

    void everyChangeIsUndoneAndRedone()
    {
        chooseTest(QStringLiteral("Светофоры"));
        const int slot = slotOf(QStringLiteral("Светофоры"));
        const QByteArray original = editor->course()->bank(slot)->bytes();
        auto* questions = part<QListWidget>(QStringLiteral("questions"));
        const int count = questions->count();
        const QString firstText = editor->course()->bank(slot)->question(0).text;

        typeText(part(QStringLiteral("answer3")), QStringLiteral(" (проверено)"));
        questions->setFocus();
        QTest::keyClick(questions, Qt::Key_Down, Qt::ControlModifier); // the first question moves down
        QCOMPARE(editor->course()->bank(slot)->question(1).text, firstText);
        QCOMPARE(questions->currentRow(), 1);
        QTest::keyClick(questions, Qt::Key_Delete);
        QCOMPARE(questions->count(), count - 1);
        clickOn(part(QStringLiteral("duplicateQuestion")));
        QCOMPARE(questions->count(), count);
        QVERIFY(editor->isWindowModified());
        QCOMPARE(editor->history().count(), 4); // typing into one answer is one step

        // A drop moves the row in the list; the course follows, as one more step.
        const QString lastText = editor->course()->bank(slot)->question(count - 1).text;
        QVERIFY(questions->model()->moveRow(QModelIndex(), count - 1, QModelIndex(), 0));
        QCoreApplication::processEvents();
        QCOMPARE(editor->course()->bank(slot)->question(0).text, lastText);
        QCOMPARE(editor->history().count(), 5);
        press(QKeySequence::Undo);

        const QByteArray changed = editor->course()->bank(slot)->bytes();
        for (int step = 0; step < 4; ++step)
            press(QKeySequence::Undo);
        QCOMPARE(editor->course()->bank(slot)->bytes(), original);
        QVERIFY(!editor->isWindowModified());
        QCOMPARE(part<QLineEdit>(QStringLiteral("answer3"))->text().endsWith(u" (проверено)"), false);
        for (int step = 0; step < 4; ++step)
            press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(editor->course()->bank(slot)->bytes(), changed);

        // A rename asks first, saying what becomes of the marks, and is undone like the rest.
        QString said;
        kit->answerNextModal(typeAnswer(QStringLiteral("Светофоры на станции")));
        kit->answerNextModal(choose(0, &said));
        clickOn(part(QStringLiteral("renameTest")));
        QVERIFY(said.contains(QStringLiteral("Светофоры на станции")));
        QCOMPARE(editor->course()->title(slot), QStringLiteral("Светофоры на станции"));
        QCOMPARE(editor->course()->bank(slot)->testName(), QStringLiteral("Светофоры на станции"));
        press(QKeySequence::Undo);
        QCOMPARE(editor->course()->title(slot), QStringLiteral("Светофоры"));

        // After a save, undo goes on: the saved file is the editor's own, not another writer's.
        press(QKeySequence::Save);
        QVERIFY(!editor->isWindowModified());
        for (int step = 0; step < 4; ++step)
            press(QKeySequence::Undo);
        press(QKeySequence::Save);
        QCOMPARE(kit->modalsShown, (QStringList{"renameTestTitle", "confirmRename"}));
        QCOMPARE(bank(QStringLiteral("T01_97.jpg")), original);
    }

    void aChangeOnDiskIsFoundAtSaveAndNeverOverwritten_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("saved in a new file") << 1;
        QTest::newRow("read again") << 0;
    }

    void aChangeOnDiskIsFoundAtSaveAndNeverOverwritten()
    {
        QFETCH(int, choice);
        chooseTest(QStringLiteral("Светофоры"));
        const int slot = slotOf(QStringLiteral("Светофоры"));
        typeText(part(QStringLiteral("answer4")), QStringLiteral(" и далее"));
        QByteArray colleague = bank(QStringLiteral("T01_97.jpg"));
        colleague.append("\r\n");
        kit->data.writeBytes(QStringLiteral("jpg/T01_97.jpg"), colleague);

        QString said;
        kit->answerNextModal(choose(choice, &said));
        press(QKeySequence::Save);
        QCOMPARE(kit->modalsShown, QStringList{"changedOnDisk"});
        QVERIFY(said.contains(QStringLiteral("T01_97.jpg")));
        QCOMPARE(bank(QStringLiteral("T01_97.jpg")), colleague);
        if (choice == 1) {
            const QString moved = editor->course()->bankFile(slot);
            QCOMPARE(moved, QStringLiteral("T01_109.jpg"));
            QVERIFY(kit->data.readLines(QStringLiteral("jpg/") + moved).join(u'\n').contains(u" и далее"));
            QCOMPARE(loadCatalogue(kit->data.path(QStringLiteral("jpg/14_15.jpg")))->value.bankFile[slot], moved);
            QVERIFY(!editor->isWindowModified());
        } else {
            QCOMPARE(editor->course()->bank(slot)->bytes(), colleague);
            QCOMPARE(editor->history().count(), 0);
            QVERIFY(!editor->isWindowModified());
        }
    }

    void anImportPreviewListsEveryQuestionAndTakesTheChoiceOnes()
    {
        const QString gift = kit->data.programFolder() + QStringLiteral("/вопросы.gift");
        QFile file(gift);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("// Из Moodle\n"
                   "$CATEGORY: $course$/Светофоры\n"
                   "\n"
                   "::Огни::Какой огонь запрещает движение? {=Красный ~Зелёный ~Жёлтый ~Белый ~Синий}\n"
                   "\n"
                   "::Лампы::Сколько нитей у лампы светофора?{\n"
                   "  =Две\n"
                   "  ~Одна\n"
                   "  ~Три\n"
                   "}\n"
                   "\n"
                   "Светофор бывает синим.{FALSE}\n"
                   "\n"
                   "Назовите цвет разрешающего огня. {=зелёный =Зелёный}\n");
        file.close();
        chooseTest(QStringLiteral("Светофоры"));
        const int slot = slotOf(QStringLiteral("Светофоры"));
        const int count = editor->course()->bank(slot)->count();

        QStringList rows;
        QString summary;
        kit->answerNextModal([&](QDialog& dialog) {
            dialog.show();
            keepScreenshot(&dialog, QStringLiteral("editor-import.png"));
            auto* table = child<QTableWidget>(&dialog, QStringLiteral("importList"));
            for (int row = 0; row < table->rowCount(); ++row)
                rows << table->item(row, 0)->text() + u' ' + table->item(row, 2)->text();
            summary = child<QLabel>(&dialog, QStringLiteral("importSummary"))->text();
            clickOn(child<QPushButton>(&dialog, QStringLiteral("importTake")));
        });
        platform::setFileChooser([&gift](const QString&) { return gift; });
        press(QKeySequence(Qt::CTRL | Qt::Key_I));
        platform::setFileChooser({});
        QCOMPARE(kit->modalsShown, QStringList{"importPreview"});
        QCOMPARE(summary, QStringLiteral("Найдено вопросов: 4. Будут взяты: 2, не взяты: 2."));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], QStringLiteral("4 будет взят"));
        QCOMPARE(rows[1], QStringLiteral("6 будет взят; ответов меньше пяти: недостающие нужно дописать"));
        QVERIFY(rows[2].startsWith(QStringLiteral("12 не взят: ")));
        QVERIFY(rows[3].startsWith(QStringLiteral("14 не взят: ")));

        const BankDocument* bank = editor->course()->bank(slot);
        QCOMPARE(bank->count(), count + 2);
        QCOMPARE(bank->question(count).topic, QStringLiteral("Огни"));
        QCOMPARE(bank->question(count).answers[bank->question(count).right - 1], QStringLiteral("Красный"));
        QCOMPARE(bank->question(count + 1).answers[3], QString());
        QCOMPARE(part<QListWidget>(QStringLiteral("questions"))->currentRow(), count);
        // The one with missing answers is refused at save until they are written.
        press(QKeySequence::Save);
        QVERIFY(problemTexts().join(u'\n').contains(QStringLiteral("вопрос %1").arg(count + 2)));
        press(QKeySequence::Undo);
        QCOMPARE(editor->course()->bank(slot)->count(), count);

        // Exported as GIFT, the test reads back as the same questions.
        const QString exported = kit->data.programFolder() + QStringLiteral("/svetofory.gift");
        platform::setFileChooser([&exported](const QString&) { return exported; });
        editor->findChild<QAction*>(QStringLiteral("exportGIFT"))->trigger();
        platform::setFileChooser({});
        QFile written(exported);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const ImportResult back = importQuestions(written.readAll(), ImportFormat::Gift);
        QCOMPARE(back.found.size(), count);
        AuthoredQuestion first = editor->course()->bank(slot)->question(0);
        first.picture.clear(); // GIFT cannot hold a picture
        QCOMPARE(back.found[0].question, first);
    }

    void aTestWhoseMarksCannotBeStoredIsFlagged()
    {
        QStringList lines = kit->data.readLines(QStringLiteral("jpg/T01_97.jpg"));
        lines[lines.indexOf(QStringLiteral("name")) + 1] = QStringLiteral("Светофоры (старое имя)");
        kit->data.writeLines(QStringLiteral("jpg/T01_97.jpg"), lines);
        QVERIFY(editor->openFolder(kit->data.path(QStringLiteral(""))));
        auto* catalogue = part<QTableWidget>(QStringLiteral("catalogue"));
        for (int row = 0; row < catalogue->rowCount(); ++row) {
            const bool isSignals = catalogue->item(row, 1)->text() == u"Светофоры";
            QCOMPARE(catalogue->item(row, 4)->text().startsWith(u"не сохранятся: "), isSignals);
        }
    }

    void aStudentTakesTheTestMadeInTheEditor()
    {
        const int slot = makeTestOfThreeQuestions();
        press(QKeySequence::Save);
        QVERIFY(!editor->isWindowModified());
        editor.reset();

        // Lumora on the same data folder, a registered student.
        using namespace userbaselines;
        const QStringList base = fileLines(2,
            {recordLines(QStringLiteral("Иван"), QStringLiteral("Петров"), QStringLiteral("1"), {}, {}),
                recordLines({}, {}, {}, {}, {})});
        kit->data.writeLines(QStringLiteral("jpg/2_17.jpg"), base);
        kit->state.user.firstName = QStringLiteral("Иван");
        kit->state.user.surname = QStringLiteral("Петров");
        const auto catalogue = loadCatalogue(kit->data.path(QStringLiteral("jpg/14_15.jpg")));
        QVERIFY(catalogue && !catalogue->damage);
        kit->state.testing.catalogue = catalogue->value;
        kit->state.testing.shuffleDraw = ReseedingRandom([] { return 7; });
        TestingFlow flow(kit->testing());

        QWidget* choice = flow.openTestChoice();
        auto* list = child<QComboBox>(choice, QStringLiteral("coMBO1"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentText(), kNewTest);
        clickOn(child<SkinButton>(choice, QStringLiteral("btnOK")));
        QWidget* intro = shownWindow<QWidget>(QStringLiteral("frmFullTest"));
        QVERIFY(intro);
        clickOn(child<SkinButton>(intro, QStringLiteral("cmdSTART")));
        auto* runner = shownWindow<RunnerWindow>(QStringLiteral("fullTST"));
        QVERIFY(runner);
        for (int asked = 0; asked < 3; ++asked) {
            const int right = kit->state.testing.bank.asked(kit->state.testing.run.questionNumber - 1).rightAnswer;
            auto* answer = child<QRadioButton>(runner, QStringLiteral("OTVET(%1)").arg(right));
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
            clickOn(child<SkinButton>(runner, QStringLiteral("OKKEY")));
        }
        QWidget* result = shownWindow<QWidget>(QStringLiteral("frmFULLtestEND"));
        QVERIFY(result);
        QCOMPARE(kit->state.testing.run.correctCount, 3);
        clickOn(child<SkinButton>(result, QStringLiteral("cmdEXIT")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QStringList stored = kit->data.readLines(QStringLiteral("jpg/2_17.jpg"));
        const qsizetype at = stored.indexOf(QStringLiteral("test%1").arg(slot));
        QCOMPARE(stored.value(at + 1).trimmed(), QStringLiteral("5"));
    }
};

QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
