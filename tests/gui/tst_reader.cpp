// The contents window and the reader, driven as a student would.

#include "core/common/Cp1251.h"
#include "gui/common/SkinButton.h"
#include "gui/reader/ContentsWindow.h"
#include "gui/reader/CourseBrowser.h"
#include "gui/reader/ReaderFlow.h"
#include "gui/reader/ReaderWindow.h"
#include "gui/users/UserBaseWait.h"
#include "support/GuiTestKit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

const QString kFirst = QStringLiteral("1.1.Светофор (проверка зависимостей на станции)");
const QString kSecond = QStringLiteral("1.2.Стрелка");
const QString kChapter = QStringLiteral("Глава 1. Рельсовые цепи");
const QString kThird = QStringLiteral("2.1.Рельсовая цепь");
const QString kLast = QStringLiteral("19.1.Перечень путевых работ ПЧ производство которых согласовывают с ШЧ");
const QString kCourse = QStringLiteral("Электронный учебник СЦБ");

QStringList userRecord(const QString& first, const QString& second, const QString& zak, const QString& mark)
{
    QStringList lines{"first", first, "second", second, "pass", "1", "zak", zak};
    for (int slot = 1; slot <= 20; ++slot)
        lines << QStringLiteral("test%1").arg(slot) << mark;
    return lines;
}

template <typename Window> Window* openWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<Window*>(widget);
    }
    return nullptr;
}

QPushButton* button(QWidget* reader, const char* name)
{
    return child<QPushButton>(reader, QString::fromLatin1(name));
}

SkinButton* skinButton(QWidget* window, const char* name)
{
    return child<SkinButton>(window, QString::fromLatin1(name));
}

QTreeWidget* tree(QWidget* contents)
{
    return child<QTreeWidget>(contents, QStringLiteral("tv1"));
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ReaderTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;
    std::unique_ptr<ReaderFlow> flow;
    std::unique_ptr<QWidget> menu;
    QStringList baseLines;

    void writePage(const QString& title, const QString& body)
    {
        kit->data.writeBytes(QStringLiteral("htm/%1.htm").arg(title),
            cp1251::encode(QStringLiteral("<html><body><p>%1</p></body></html>").arg(body)));
    }

    ReaderWindow* reader() const { return openWindow<ReaderWindow>(QStringLiteral("frmReadLearn")); }

    ReaderWindow* openReaderOn(const QString& page)
    {
        kit->state.reader.currentPage = page;
        return flow->openReader();
    }

    static QString shownText(ReaderWindow* window)
    {
        return child<CourseBrowser>(window, QStringLiteral("WebBrowser1"))->toPlainText();
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        flow = std::make_unique<ReaderFlow>(kit->reader());
        menu = std::make_unique<QWidget>();
        connect(flow.get(), &ReaderFlow::mainMenuRequested, menu.get(), &QWidget::show);
        kit->state.user.firstName = QStringLiteral("Иван");
        kit->state.user.surname = QStringLiteral("Петров");
        for (int slot = 1; slot <= 20; ++slot)
            kit->state.user.scores[slot] = QStringLiteral("4");
        kit->data.writeLines(QStringLiteral("soderjanie.txt"),
            {kCourse, QStringLiteral("Раздел 1. Станция"), kFirst, kSecond, QStringLiteral("Раздел 2. Перегон"),
                kChapter, kThird + QStringLiteral("  "), kLast});
        writePage(kFirst, QStringLiteral("Проверка светофора"));
        writePage(kSecond, QStringLiteral("Проверка стрелки"));
        writePage(kChapter, QStringLiteral("О рельсовых цепях"));
        writePage(kThird, QStringLiteral("Рельсовая цепь изолирована"));
        writePage(kLast, QStringLiteral("Работы ПЧ"));
        baseLines = QStringList{"predel", " 3 "} + userRecord("admin", "admin", "", " 5 ")
            + userRecord("Иван", "Петров", "", "4") + userRecord("Анна", "Сидорова", kSecond, " 3 ");
        kit->data.writeLines(QStringLiteral("jpg/2_17.jpg"), baseLines);
    }

    void cleanup()
    {
        // The flow owns what is still open; nothing is left behind.
        deleteClosedWindows();
        flow.reset();
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->objectName().startsWith(QLatin1String("frm")), qPrintable(widget->objectName()));
    }

    void buildsTheTreeAndOpensTheChosenNode()
    {
        ContentsWindow* contents = flow->openContents();
        QVERIFY(contents && contents->isVisible());
        QCOMPARE(contents->windowTitle(), QStringLiteral("Содержание"));
        QVERIFY(!skinButton(contents, "btnZaklad")->isVisible());
        QTreeWidgetItem* root = tree(contents)->topLevelItem(0);
        QCOMPARE(root->text(0), kCourse);
        QCOMPARE(root->childCount(), 2);
        QCOMPARE(root->child(1)->child(1)->text(0), kThird + QStringLiteral("  "));
        QVERIFY(!root->isExpanded());

        // Nothing chosen: nothing opens, even with a current item the view
        // picked itself.
        tree(contents)->setCurrentItem(root, 0, QItemSelectionModel::NoUpdate);
        clickOn(skinButton(contents, "btnOpen"));
        QVERIFY(!reader());

        // A section opens its first entry, here a chapter page.
        tree(contents)->setCurrentItem(root->child(1));
        clickOn(skinButton(contents, "btnOpen"));
        ReaderWindow* window = reader();
        QVERIFY(window);
        QVERIFY(window->isMaximized());
        QVERIFY(!contents->isVisible());
        QCOMPARE(kit->state.reader.currentPage, kChapter);
        QVERIFY(shownText(window).contains(QStringLiteral("О рельсовых цепях")));
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Click});
    }

    void returnOnAnEntryOpensItAndEscapeCancels()
    {
        ContentsWindow* contents = flow->openContents();
        QTreeWidget* view = tree(contents);
        view->expandAll();
        view->setFocus();
        // Return with nothing chosen does nothing.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!reader());

        view->setCurrentItem(view->topLevelItem(0)->child(0)->child(1));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(reader());
        QCOMPARE(reader()->windowTitle(), kSecond);

        // Esc is the reader's exit and the contents window's cancel.
        QVERIFY(QTest::qWaitForWindowActive(reader()));
        QTest::keyClick(reader(), Qt::Key_Escape);
        QVERIFY(!reader());
        QVERIFY(menu->isVisible());
        deleteClosedWindows();
        menu->hide();
        contents = flow->openContents();
        QVERIFY(QTest::qWaitForWindowActive(contents));
        QTest::keyClick(tree(contents), Qt::Key_Escape);
        QVERIFY(!contents->isVisible());
        QVERIFY(menu->isVisible());
        QCOMPARE(kit->sounds->played().count(Effect::Cancel), 1);
    }

    void readsToTheLastParagraphAndBack()
    {
        ReaderWindow* window = openReaderOn(kFirst);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), kFirst);
        QVERIFY(shownText(window).contains(QStringLiteral("Проверка светофора")));
        QVERIFY(!button(window, "btnZaklad2")->isEnabled()); // no bookmark yet

        // A link followed inside the page does not move the reader's place.
        child<CourseBrowser>(window, QStringLiteral("WebBrowser1"))
            ->setSource(QUrl::fromLocalFile(kit->data.path(QStringLiteral("htm/%1.htm").arg(kLast))));
        QVERIFY(shownText(window).contains(QStringLiteral("Работы ПЧ")));

        // The chapter line is not a stop; a title with blanks in the contents
        // is shown with them and opens the file named without them.
        QPushButton* next = button(window, "btnNext");
        QPushButton* previous = button(window, "btnPrev");
        kit->sounds->clearPlayed();
        clickOn(next);
        QCOMPARE(window->windowTitle(), kSecond);
        QCOMPARE(kit->sounds->played(), (QList<Effect>{Effect::Page, Effect::Page}));
        clickOn(next);
        QCOMPARE(window->windowTitle(), kThird);
        QVERIFY(shownText(window).contains(QStringLiteral("Рельсовая цепь изолирована")));
        clickOn(next);
        QCOMPARE(window->windowTitle(), kLast);

        // On the last paragraph Next plays once and disables itself.
        kit->sounds->clearPlayed();
        clickOn(next);
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Page});
        QVERIFY(!next->isEnabled());
        QCOMPARE(kit->state.reader.currentPage, kLast);

        clickOn(previous);
        QCOMPARE(window->windowTitle(), kThird);
        QVERIFY(next->isEnabled());
        clickOn(previous);
        clickOn(previous);
        QCOMPARE(window->windowTitle(), kFirst);
        clickOn(previous);
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
        QCOMPARE(kit->state.reader.currentPage, kFirst);

        kit->sounds->clearPlayed();
        menu->hide();
        clickOn(button(window, "btnExit"));
        QVERIFY(!reader());
        QVERIFY(menu->isVisible());
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Close});
    }

    void pointerOverAButtonShowsItsHintAndTheBackgroundClearsIt()
    {
        ReaderWindow* window = openReaderOn(kFirst);
        QCOMPARE(button(window, "btnZaklad1")->toolTip(), QStringLiteral("Положить закладку"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* statusBar = child<QStatusBar>(window, QStringLiteral("sbStatusBar"));
        QTest::mouseMove(button(window, "btnChGlava"));
        QCOMPARE(statusBar->currentMessage(),
            QStringLiteral("Нажми эту кнопку чтобы выбрать другой параграф из 'оглавления'."));
        QPushButton* exit = button(window, "btnExit");
        QTest::mouseMove(window, QPoint(exit->x() - 20, exit->y() + 5));
        QCOMPARE(statusBar->currentMessage(), QString());
    }

    void anEmptyLineStopsTheStepAndPagesFollowTheContentsAsItIsNow()
    {
        ReaderWindow* window = openReaderOn(kFirst);
        kit->data.writeLines(QStringLiteral("soderjanie.txt"),
            {kCourse, QStringLiteral("Раздел 1. Станция"), kFirst, QString(), kSecond});
        clickOn(button(window, "btnNext"));
        QCOMPARE(window->windowTitle(), kFirst);
        QVERIFY(button(window, "btnNext")->isEnabled());
        QCOMPARE(kit->sounds->played().count(Effect::Page), 2);
    }

    void laysTheBookmarkInTheUserBaseAndGoesBackToIt()
    {
        ReaderWindow* window = openReaderOn(kSecond);
        clickOn(button(window, "btnZaklad1"));
        QVERIFY(button(window, "btnZaklad2")->isEnabled());
        QCOMPARE(kit->state.user.bookmark, kSecond);
        // Only the bookmark changes; the marks read from the file are written in number form.
        const QStringList expected = QStringList{"predel", " 3 "} + userRecord("admin", "admin", "", " 5 ")
            + userRecord("Иван", "Петров", kSecond, " 4 ") + userRecord("Анна", "Сидорова", kSecond, " 3 ");
        QCOMPARE(kit->data.readLines(QStringLiteral("jpg/2_17.jpg")), expected);
        QVERIFY(kit->modalsShown.isEmpty());

        clickOn(button(window, "btnNext"));
        QCOMPARE(window->windowTitle(), kThird);
        clickOn(button(window, "btnZaklad2"));
        QCOMPARE(window->windowTitle(), kSecond);
        QCOMPARE(kit->state.reader.currentPage, kSecond);
        QVERIFY(shownText(window).contains(QStringLiteral("Проверка стрелки")));

        // The contents window offers the bookmark from its next showing on.
        clickOn(button(window, "btnChGlava"));
        auto* contents = openWindow<ContentsWindow>(QStringLiteral("frmChGlava"));
        QVERIFY(contents);
        QVERIFY(skinButton(contents, "btnZaklad")->isVisible());
    }

    void aBookmarkWaitsForABusyBaseAndIsNeverDropped_data()
    {
        QTest::addColumn<int>("heldSteps"); // of 100 ms each
        QTest::addColumn<bool>("keptForLater");
        QTest::newRow("another program holds the base for 10 s") << 100 << false;
        QTest::newRow("another program holds the base for 2 minutes") << 1200 << true;
    }

    void aBookmarkWaitsForABusyBaseAndIsNeverDropped()
    {
        QFETCH(int, heldSteps);
        QFETCH(bool, keptForLater);
        ReaderWindow* window = openReaderOn(kSecond);
        OtherUserBaseWriter other(*kit, heldSteps);
        QString told;
        kit->answerNextModal([&told](QDialog& dialog) { told = warningOf(dialog); });
        clickOn(button(window, "btnZaklad1"));
        QCOMPARE(other.noticeShown(), userBaseBusyText());
        QCOMPARE(other.stepsWaited(), keptForLater ? 300 : heldSteps); // the notice shows for up to 30 s
        QVERIFY(!shownWindow<QLabel>(QStringLiteral("userBaseBusy")));
        QCOMPARE(kit->state.user.bookmark, kSecond);
        QVERIFY(button(window, "btnZaklad2")->isEnabled());
        const QStringList stored = userRecord("Иван", "Петров", kSecond, " 4 ").mid(0, 8);
        if (!keptForLater) {
            QCOMPARE(kit->data.readLines(QStringLiteral("jpg/2_17.jpg")).mid(2 + 48, 8), stored);
            QVERIFY(kit->modalsShown.isEmpty());
            return;
        }
        QCOMPARE(kit->modalsShown, QStringList{QStringLiteral("frmINFO")});
        QVERIFY(told.contains(QStringLiteral("Закладка не потеряна")));
        QCOMPARE(kit->data.readLines(QStringLiteral("jpg/2_17.jpg")), baseLines);
        QCOMPARE(kit->data.readLines(QStringLiteral("jpg/2_17.jpg.pending")),
            (QStringList{"lumora-pending 1", "1", "Иван", "Петров", "zak", kSecond, "end"}));

        // The other program done, the next bookmark stored takes this one along.
        other.release();
        clickOn(button(window, "btnNext"));
        const QString next = kit->state.reader.currentPage;
        QVERIFY(next != kSecond);
        clickOn(button(window, "btnZaklad1"));
        QCOMPARE(kit->state.user.bookmark, next);
        QCOMPARE(kit->data.readLines(QStringLiteral("jpg/2_17.jpg")).mid(2 + 48, 8),
            userRecord("Иван", "Петров", next, " 4 ").mid(0, 8));
        QVERIFY(!kit->data.exists(QStringLiteral("jpg/2_17.jpg.pending")));
    }

    void aBookmarkThatCannotBeStoredIsReportedAndNothingLooksStored()
    {
        const QString path = kit->data.path(QStringLiteral("jpg/2_17.jpg"));
        const auto tryToLay = [&](ReaderWindow* window) {
            QString warning;
            kit->answerNextModal([&warning](QDialog& dialog) { warning = warningOf(dialog); });
            clickOn(button(window, "btnZaklad1"));
            return warning;
        };

        // The user has left the base: no bookmark before, none after.
        kit->state.user.surname = QStringLiteral("Удалённый");
        ReaderWindow* window = openReaderOn(kFirst);
        const QString warning = tryToLay(window);
        QCOMPARE(kit->modalsShown, QStringList{QStringLiteral("frmINFO")});
        QVERIFY(warning.startsWith(QStringLiteral("Закладка не сохранена: вас больше нет в списке пользователей")));
        QVERIFY(!button(window, "btnZaklad2")->isEnabled());
        QVERIFY(kit->state.user.bookmark.isEmpty());
        QCOMPARE(kit->data.readLines(QStringLiteral("jpg/2_17.jpg")), baseLines);
        clickOn(button(window, "btnExit"));

        // The base cannot be read: the earlier bookmark stays and still leads there.
        kit->state.user.surname = QStringLiteral("Петров");
        kit->state.user.bookmark = kSecond;
        QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
        window = openReaderOn(kThird);
        QVERIFY(tryToLay(window).startsWith(QStringLiteral("Закладка не сохранена: не удалось прочитать")));
        QCOMPARE(kit->state.user.bookmark, kSecond);
        QVERIFY(button(window, "btnZaklad2")->isEnabled());
        clickOn(button(window, "btnZaklad2"));
        QCOMPARE(window->windowTitle(), kSecond);
    }

    void missingAndForbiddenPagesShowAMessage()
    {
        // A bookmark from a user base another computer wrote names a file
        // outside the course's pages.
        kit->data.writeLines(QStringLiteral("secret.htm"), {QStringLiteral("<p>секрет</p>")});
        kit->state.user.bookmark = QStringLiteral("..\\secret");
        ReaderWindow* window = openReaderOn(QStringLiteral("7.7.Нет такой страницы"));
        QCOMPARE(window->windowTitle(), QStringLiteral("7.7.Нет такой страницы"));
        QVERIFY(shownText(window).contains(QStringLiteral("Страница не найдена: 7.7.Нет такой страницы.htm")));

        clickOn(button(window, "btnZaklad2"));
        QVERIFY(!shownText(window).contains(QStringLiteral("секрет")));
        QVERIFY(shownText(window).contains(QStringLiteral("за пределы папки курса")));
    }

    void aVeryLongContentsLineIsShownCutShort()
    {
        // One line of 200 000 characters: laid out whole in the tree, the
        // caption and the not-found message it would hold the windows for
        // seconds at every step.
        const QString huge = QStringLiteral("3.1.") + QString(200000, QChar(0x0416));
        const auto isCutShort = [](const QString& shown) {
            return shown.size() == 200 && shown.startsWith(QStringLiteral("3.1.ЖЖЖ"))
                && shown.endsWith(QStringLiteral("…"));
        };
        kit->data.writeLines(
            QStringLiteral("soderjanie.txt"), {kCourse, QStringLiteral("Раздел 1. Станция"), kFirst, huge, kSecond});
        ContentsWindow* contents = flow->openContents();
        QTreeWidgetItem* entry = tree(contents)->topLevelItem(0)->child(0)->child(1);
        QVERIFY(isCutShort(entry->text(0)));

        // The entry still opens the page its whole line names.
        tree(contents)->setCurrentItem(entry);
        clickOn(skinButton(contents, "btnOpen"));
        ReaderWindow* window = reader();
        QCOMPARE(kit->state.reader.currentPage, huge);
        QVERIFY(isCutShort(window->windowTitle()));
        const QString message = shownText(window);
        QVERIFY(message.startsWith(QStringLiteral("Страница не найдена: 3.1.ЖЖЖ")));
        QVERIFY(message.size() < 250);

        // Stepping on from it follows the whole title.
        clickOn(button(window, "btnNext"));
        QCOMPARE(window->windowTitle(), kSecond);
        clickOn(button(window, "btnPrev"));
        QVERIFY(isCutShort(window->windowTitle()));
    }

    void cancelReturnsWhereTheContentsWereOpenedFrom()
    {
        // From the main menu: cancel closes the window and the menu returns.
        ContentsWindow* contents = flow->openContents();
        tree(contents)->topLevelItem(0)->setExpanded(true);
        clickOn(skinButton(contents, "btnCancel"));
        QVERIFY(!contents->isVisible());
        QVERIFY(menu->isVisible());
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Cancel});
        deleteClosedWindows();

        // Opened again it is built anew, collapsed.
        contents = flow->openContents();
        QTreeWidgetItem* root = tree(contents)->topLevelItem(0);
        QVERIFY(!root->isExpanded());
        root->setExpanded(true);
        tree(contents)->setCurrentItem(root->child(0)->child(1));
        clickOn(skinButton(contents, "btnOpen"));
        QCOMPARE(kit->state.reader.currentPage, kSecond);

        // From the reader: the same, hidden window comes back as it was left,
        // even after it was minimised, and the reader closes without
        // bringing the menu back.
        menu->hide();
        contents->showMinimized();
        contents->hide();
        kit->sounds->clearPlayed();
        clickOn(button(reader(), "btnChGlava"));
        QCOMPARE(openWindow<ContentsWindow>(QStringLiteral("frmChGlava")), contents);
        QVERIFY(!contents->isMinimized());
        QVERIFY(root->isExpanded());
        QVERIFY(!reader());
        QVERIFY(!menu->isVisible());

        // Its cancel shows a new reader on the same page.
        clickOn(skinButton(contents, "btnCancel"));
        QVERIFY(reader());
        QCOMPARE(reader()->windowTitle(), kSecond);
        QVERIFY(!contents->isVisible());
        QCOMPARE(kit->sounds->played(), (QList<Effect>{Effect::Close, Effect::Cancel}));

        // Handed over to the reader, the contents no longer lead back to it.
        clickOn(button(reader(), "btnExit"));
        QVERIFY(menu->isVisible());
        menu->hide();
        contents = flow->openContents();
        clickOn(skinButton(contents, "btnCancel"));
        QVERIFY(!reader());
        QVERIFY(menu->isVisible());
    }

    void theCloseCornerLeadsToTheMainMenu()
    {
        ContentsWindow* contents = flow->openContents();
        clickOn(child<QWidget>(contents, QStringLiteral("btnUNLOAD")));
        QVERIFY(!contents->isVisible());
        QVERIFY(menu->isVisible());
    }

    void aContentsFileTooLongIsReportedAndWhatFitsIsShown()
    {
        QStringList lines{kCourse};
        for (int section = 1; section <= 26; ++section)
            lines << QStringLiteral("Раздел %1").arg(section) << QStringLiteral("%1.1").arg(section);
        kit->data.writeLines(QStringLiteral("soderjanie.txt"), lines);
        QString warning;
        kit->answerNextModal([&warning](QDialog& dialog) { warning = warningOf(dialog); });
        ContentsWindow* contents = flow->openContents();
        QVERIFY(contents);
        QVERIFY(warning.contains(QStringLiteral("Не показаны строки: 52, 53.")));
        QCOMPARE(tree(contents)->topLevelItem(0)->childCount(), 25);
    }

    void aMissingContentsFileIsReportedAndNothingOpens()
    {
        QFile::remove(kit->data.path(QStringLiteral("soderjanie.txt")));
        QString warning;
        kit->answerNextModal([&warning](QDialog& dialog) { warning = warningOf(dialog); });
        QVERIFY(!flow->openContents());
        QCOMPARE(kit->modalsShown, QStringList{QStringLiteral("frmINFO")});
        QVERIFY(warning.startsWith(QStringLiteral("Не удалось открыть оглавление курса")));
        QVERIFY(warning.contains(QStringLiteral("soderjanie.txt")));
    }
};

QTEST_MAIN(ReaderTest)
#include "tst_reader.moc"
