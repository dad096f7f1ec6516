#include "gui/authoring/EditorWindow.h"

#include "core/authoring/CoursePictures.h"
#include "core/authoring/MarkSlots.h"
#include "core/authoring/QuestionImport.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/users/UserBase.h"
#include "gui/authoring/ImportPreviewDialog.h"
#include "gui/authoring/PictureImport.h"
#include "gui/authoring/QuestionForm.h"
#include "gui/authoring/TextStart.h"
#include "platform/FileDialog.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kCheckDelayMs = 400;

QString sameTail(const QString& tail)
{
    return QString(tail).replace(u'\\', u'/').toLower();
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    return made;
}

QAction* action(QWidget* owner, const QString& name, const QString& text, const QKeySequence& keys = {})
{
    auto* made = new QAction(text, owner);
    made->setObjectName(name);
    made->setShortcut(keys);
    return made;
}

} // namespace

EditorWindow::EditorWindow(const CourseChecker& checker, QWidget* parent)
    : QMainWindow(parent)
    , runModal([](QDialog& dialog) { return dialog.exec(); })
    , checker_(checker)
    , catalogue_(new QTableWidget(0, 5))
    , questions_(new QListWidget)
    , form_(new QuestionForm)
    , problemList_(new QListWidget)
    , search_(new QLineEdit)
{
    setObjectName(QStringLiteral("courseEditor"));
    checkTimer_.setSingleShot(true);
    checkTimer_.setInterval(kCheckDelayMs);
    connect(&checkTimer_, &QTimer::timeout, this, &EditorWindow::checkNow);

    auto* split = new QSplitter(Qt::Horizontal);
    auto* lists = new QSplitter(Qt::Vertical);
    lists->addWidget(buildCataloguePane());
    lists->addWidget(buildQuestionsPane());
    split->addWidget(lists);
    split->addWidget(form_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    setCentralWidget(split);
    buildProblemsPanel();
    buildMenus();

    connect(form_, &QuestionForm::questionEdited, this, &EditorWindow::editQuestion);
    connect(form_, &QuestionForm::timeEdited, this, &EditorWindow::editTime);
    connect(form_, &QuestionForm::addPictureRequested, this, &EditorWindow::addPicture);
    connect(&history_, &QUndoStack::indexChanged, this, &EditorWindow::updateTitle);
    updateTitle();
    resize(1180, 760);
}

EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::buildCataloguePane()
{
    auto* pane = new QWidget;
    catalogue_->setObjectName(QStringLiteral("catalogue"));
    catalogue_->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Название"),
        QStringLiteral("Файл вопросов"), QStringLiteral("Вопросов"), QStringLiteral("Оценки")});
    catalogue_->verticalHeader()->hide();
    catalogue_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    catalogue_->setSelectionBehavior(QAbstractItemView::SelectRows);
    catalogue_->setSelectionMode(QAbstractItemView::SingleSelection);
    catalogue_->horizontalHeader()->setStretchLastSection(true);
    connect(catalogue_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (!filling_ && row != previousRow)
            showTest();
    });
    connect(catalogue_, &QTableWidget::cellDoubleClicked, this, &EditorWindow::renameTest);

    auto* buttons = new QHBoxLayout;
    auto* add = button(QStringLiteral("addTest"), QStringLiteral("Добавить тест…"), pane);
    auto* rename = button(QStringLiteral("renameTest"), QStringLiteral("Переименовать…"), pane);
    auto* remove = button(QStringLiteral("deleteTest"), QStringLiteral("Удалить тест…"), pane);
    connect(add, &QPushButton::clicked, this, &EditorWindow::addTest);
    connect(rename, &QPushButton::clicked, this, &EditorWindow::renameTest);
    connect(remove, &QPushButton::clicked, this, &EditorWindow::deleteTest);
    buttons->addWidget(add);
    buttons->addWidget(rename);
    buttons->addWidget(remove);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Тесты курса")));
    layout->addWidget(catalogue_);
    layout->addLayout(buttons);
    return pane;
}

QWidget* EditorWindow::buildQuestionsPane()
{
    auto* pane = new QWidget;
    questions_->setObjectName(QStringLiteral("questions"));
    questions_->setDragDropMode(QAbstractItemView::InternalMove);
    questions_->setDefaultDropAction(Qt::MoveAction);
    connect(questions_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            showChosenQuestion();
    });
    // A drop has moved the row in the list; the course follows once the drop is over.
    connect(questions_->model(), &QAbstractItemModel::rowsMoved, this,
        [this](const QModelIndex&, int from, int, const QModelIndex&, int row) {
            if (filling_)
                return;
            const int to = row > from ? row - 1 : row;
            QMetaObject::invokeMethod(
                this, [this, from, to] { questionDropped(from, to); }, Qt::QueuedConnection);
        });

    struct QuestionAction {
        const char* name;
        QString text;
        QKeySequence keys;
        std::function<void()> run;
    };
    const QuestionAction questionActions[] = {
        {"addQuestion", QStringLiteral("Добавить"), QKeySequence(Qt::Key_Insert), [this] { addQuestion(); }},
        {"duplicateQuestion", QStringLiteral("Копия"), QKeySequence(Qt::CTRL | Qt::Key_D),
            [this] { duplicateQuestion(); }},
        {"deleteQuestion", QStringLiteral("Удалить"), QKeySequence(Qt::Key_Delete), [this] { deleteQuestion(); }},
        {"moveQuestionUp", QStringLiteral("Выше"), QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveQuestion(-1); }},
        {"moveQuestionDown", QStringLiteral("Ниже"), QKeySequence(Qt::CTRL | Qt::Key_Down),
            [this] { moveQuestion(1); }},
    };
    auto* buttons = new QHBoxLayout;
    for (const QuestionAction& entry : questionActions) {
        auto* key = action(questions_, QString::fromLatin1(entry.name) + QStringLiteral("Key"), entry.text, entry.keys);
        key->setShortcutContext(Qt::WidgetShortcut);
        questions_->addAction(key);
        connect(key, &QAction::triggered, this, entry.run);
        auto* pressed = button(QString::fromLatin1(entry.name), entry.text, pane);
        pressed->setToolTip(entry.keys.toString(QKeySequence::NativeText));
        connect(pressed, &QPushButton::clicked, this, entry.run);
        buttons->addWidget(pressed);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Вопросы теста")));
    layout->addWidget(questions_);
    layout->addLayout(buttons);
    return pane;
}

void EditorWindow::buildProblemsPanel()
{
    problemList_->setObjectName(QStringLiteral("problems"));
    connect(problemList_, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { goToProblem(problemList_->row(item)); });
    auto* dock = new QDockWidget(QStringLiteral("Замечания"), this);
    dock->setObjectName(QStringLiteral("problemsPanel"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(problemList_);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
}

void EditorWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    QAction* open
        = action(this, QStringLiteral("openFolder"), QStringLiteral("Открыть папку курса…"), QKeySequence::Open);
    connect(open, &QAction::triggered, this, &EditorWindow::chooseFolder);
    file->addAction(open);
    recentMenu_ = file->addMenu(QStringLiteral("Недавние папки"));
    fillRecentMenu();
    QAction* saveAction = action(this, QStringLiteral("save"), QStringLiteral("Сохранить"), QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, [this] { save(); });
    file->addAction(saveAction);
    file->addSeparator();
    QAction* import = action(
        this, QStringLiteral("import"), QStringLiteral("Импорт вопросов…"), QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(import, &QAction::triggered, this, &EditorWindow::importQuestions);
    file->addAction(import);
    QMenu* exportMenu = file->addMenu(QStringLiteral("Экспорт теста"));
    const std::pair<const char*, ExportFormat> formats[]
        = {{"GIFT", ExportFormat::Gift}, {"Aiken", ExportFormat::Aiken}, {"Moodle XML", ExportFormat::MoodleXml}};
    for (const auto& [name, format] : formats) {
        QAction* exportAction = exportMenu->addAction(QString::fromLatin1(name) + QStringLiteral("…"));
        exportAction->setObjectName(QStringLiteral("export") + QString::fromLatin1(name).remove(u' '));
        // A structured binding is captured by a copy of its own: not every compiler takes it in a capture list.
        connect(exportAction, &QAction::triggered, this, [this, chosen = format] { exportTest(chosen); });
    }
    file->addSeparator();
    QAction* quit = action(this, QStringLiteral("quit"), QStringLiteral("Выход"), QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    file->addAction(quit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    QAction* undo = history_.createUndoAction(this, QStringLiteral("Отменить"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = history_.createRedoAction(this, QStringLiteral("Повторить"));
    redo->setObjectName(QStringLiteral("redo"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcuts(redoKeys);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction* find = action(this, QStringLiteral("find"), QStringLiteral("Найти"), QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    edit->addAction(find);

    QToolBar* tools = addToolBar(QStringLiteral("Поиск"));
    tools->setObjectName(QStringLiteral("searchBar"));
    tools->setMovable(false);
    search_->setObjectName(QStringLiteral("search"));
    search_->setPlaceholderText(QStringLiteral("Поиск по текстам вопросов (Enter — следующий)"));
    search_->setMaximumWidth(420);
    connect(search_, &QLineEdit::returnPressed, this, &EditorWindow::findNext);
    tools->addWidget(search_);
}

bool EditorWindow::openFolder(const QString& folder)
{
    if (!mayLeaveCourse())
        return false;
    Result<CourseDocument> opened = CourseDocument::open(folder);
    if (!opened) {
        tell(QStringLiteral("cannotOpen"),
            QStringLiteral("Папку курса «%1» не открыть: %2")
                .arg(QDir::toNativeSeparators(folder), opened.failure().describe()));
        return false;
    }
    history_.clear();
    course_ = std::move(*opened);
    if (const Status remembered = platform::rememberCourseFolder(QDir(folder).absolutePath()); !remembered)
        statusBar()->showMessage(remembered.failure().describe());
    fillRecentMenu();
    showCourse({course_->testSlots().value(0), 0});
    checkNow();
    return true;
}

bool EditorWindow::change(const QString& text, CoursePlace place, const Edit& edit, const QString& mergeTag)
{
    if (!course_)
        return false;
    CourseDocument after = *course_;
    if (const Status done = edit(after); !done) {
        tell(QStringLiteral("changeRefused"), done.failure().describe());
        return false;
    }
    pushState(text, std::move(after), place, mergeTag);
    return true;
}

void EditorWindow::pushState(const QString& text, CourseDocument after, CoursePlace place, const QString& mergeTag)
{
    history_.push(new CourseChange(text, *course_, std::move(after), place, mergeTag,
        [this](const CourseDocument& state, CoursePlace shown) { takeState(state, shown); }));
}

void EditorWindow::takeState(const CourseDocument& state, CoursePlace place)
{
    CourseDocument next = state;
    next.takeDiskStateOf(*course_);
    course_ = std::move(next);
    showCourse(place);
}

void EditorWindow::showCourse(CoursePlace place)
{
    filling_ = true;
    fillCatalogue(place.slot);
    fillQuestions(currentSlot(), place.question);
    filling_ = false;
    showChosenQuestion();
    updateTitle();
    checkTimer_.start();
}

void EditorWindow::fillCatalogue(int slot)
{
    QMap<int, QString> slotless;
    for (const markslots::Slotless& test : course_->testsWithoutSlot())
        slotless.insert(test.slot, QStringLiteral("не сохранятся: ") + test.reason);
    const QList<int> testSlots = course_->testSlots();
    catalogue_->setRowCount(static_cast<int>(testSlots.size()));
    int chosenRow = testSlots.isEmpty() ? -1 : 0;
    for (int row = 0; row < testSlots.size(); ++row) {
        const int test = testSlots[row];
        const BankDocument* bank = course_->bank(test);
        const QString count = bank ? QString::number(bank->count()) : QStringLiteral("не читается");
        const QStringList cells{QString::number(test), course_->title(test), course_->bankFile(test), count,
            slotless.value(test, QStringLiteral("хранятся"))};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setData(Qt::UserRole, test);
            if (slotless.contains(test)) {
                item->setForeground(QColor(0xa0, 0x10, 0x10));
                item->setToolTip(slotless.value(test));
            } else if (!bank) {
                item->setToolTip(course_->bankFailure(test)->describe());
            }
            catalogue_->setItem(row, column, item);
        }
        if (test == slot)
            chosenRow = row;
    }
    catalogue_->resizeColumnsToContents();
    catalogue_->setCurrentCell(chosenRow, 1);
}

void EditorWindow::fillQuestions(int slot, int question)
{
    questions_->clear();
    const BankDocument* bank = slot ? course_->bank(slot) : nullptr;
    if (!bank || bank->count() == 0)
        return;
    QSet<int> marked;
    for (const Problem& problem : problems_) {
        if (problem.place.slot == slot && problem.place.question >= 0)
            marked.insert(problem.place.question);
    }
    const QIcon problemIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int index = 0; index < bank->count(); ++index) {
        const AuthoredQuestion shown = bank->question(index);
        auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(index + 1).arg(startOfText(shown.text)));
        if (marked.contains(index)) {
            item->setIcon(problemIcon);
            item->setToolTip(QStringLiteral("У вопроса есть замечания: см. панель «Замечания»"));
        }
        questions_->addItem(item);
    }
    questions_->setCurrentRow(std::clamp(question, 0, bank->count() - 1));
}

void EditorWindow::showTest()
{
    filling_ = true;
    fillQuestions(currentSlot(), 0);
    filling_ = false;
    showChosenQuestion();
}

void EditorWindow::showChosenQuestion()
{
    const BankDocument* bank = currentBank();
    const int question = currentQuestion();
    if (bank)
        form_->showTime(bank->timeText());
    if (!bank || question < 0) {
        form_->showNoQuestion();
        return;
    }
    form_->showQuestion(bank->question(question), coursepictures::names(course_->folder()), course_->folder());
}

void EditorWindow::showPlace(CoursePlace place)
{
    filling_ = true;
    fillCatalogue(place.slot);
    fillQuestions(currentSlot(), place.question);
    filling_ = false;
    showChosenQuestion();
}

void EditorWindow::updateTitle()
{
    const QString folder = course_ ? QDir::toNativeSeparators(course_->folder()) : QStringLiteral("нет курса");
    setWindowTitle(QStringLiteral("Редактор курса — %1[*]").arg(folder));
    setWindowModified(course_ && course_->modified());
}

int EditorWindow::currentSlot() const
{
    const QTableWidgetItem* item = catalogue_->item(catalogue_->currentRow(), 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int EditorWindow::currentQuestion() const
{
    return questions_->currentRow();
}

BankDocument* EditorWindow::currentBank()
{
    return course_ && currentSlot() ? course_->bank(currentSlot()) : nullptr;
}

void EditorWindow::checkNow()
{
    checkTimer_.stop();
    if (!course_)
        return;
    const QMap<QString, QByteArray> writes = course_->pendingWrites();
    QSet<QString> written;
    for (const QString& tail : writes.keys())
        written.insert(sameTail(tail));
    QList<CourseProblem> errors;
    QList<CourseProblem> warnings;
    for (const CourseProblem& problem : checker_.checkTests(course_->folder(), writes))
        (written.contains(sameTail(problem.file)) ? errors : warnings).append(problem);
    showProblems(course_->unencodable(), errors, warnings);
}

void EditorWindow::showProblems(const QList<CourseUnencodable>& unencodable, const QList<CourseProblem>& errors,
    const QList<CourseProblem>& warnings)
{
    problems_.clear();
    for (const CourseUnencodable& place : unencodable) {
        problems_.append({QStringLiteral("Ошибка: ") + place.describe(course_->title(place.slot)),
            {place.slot, place.place.question}, place.place});
    }
    const auto add = [this](const QString& kind, const CourseProblem& problem) {
        const QString where
            = problem.line > 0 ? QStringLiteral("%1, строка %2").arg(problem.file).arg(problem.line) : problem.file;
        const CourseDocument::Place place = course_->locate(problem);
        QString text = QStringLiteral("%1: %2").arg(kind, problem.message);
        if (place.slot)
            text += QStringLiteral(" — тест «%1»").arg(course_->title(place.slot));
        if (place.question >= 0)
            text += QStringLiteral(", вопрос %1").arg(place.question + 1);
        problems_.append({QStringLiteral("%1 (%2)").arg(text, where), {place.slot, place.question}, std::nullopt});
    };
    for (const CourseProblem& problem : errors)
        add(QStringLiteral("Ошибка"), problem);
    for (const CourseProblem& problem : warnings)
        add(QStringLiteral("Предупреждение"), problem);

    problemList_->clear();
    for (const Problem& problem : problems_)
        problemList_->addItem(problem.text);
    showPlace({currentSlot(), currentQuestion()});
}

void EditorWindow::goToProblem(int index)
{
    if (index < 0 || index >= problems_.size())
        return;
    const Problem problem = problems_[index];
    if (problem.place.slot)
        showPlace({problem.place.slot, std::max(0, problem.place.question)});
    if (problem.character)
        form_->focusField(problem.character->field, problem.character->position);
}

void EditorWindow::editQuestion(const AuthoredQuestion& question, BankField field)
{
    const int slot = currentSlot();
    const int index = currentQuestion();
    if (!currentBank() || index < 0)
        return;
    change(
        QStringLiteral("Изменение вопроса %1").arg(index + 1), {slot, index},
        [slot, index, question](CourseDocument& course) {
            course.bank(slot)->setQuestion(index, question);
            return Status{};
        },
        QStringLiteral("%1/%2/%3").arg(slot).arg(index).arg(static_cast<int>(field)));
}

void EditorWindow::editTime(const QString& seconds)
{
    const int slot = currentSlot();
    if (!currentBank())
        return;
    change(
        QStringLiteral("Время теста"), {slot, currentQuestion()},
        [slot, seconds](CourseDocument& course) {
            course.bank(slot)->setTimeText(seconds);
            return Status{};
        },
        QStringLiteral("%1/time").arg(slot));
}

void EditorWindow::addQuestion()
{
    const BankDocument* bank = currentBank();
    if (!bank)
        return;
    const int slot = currentSlot();
    const int at = currentQuestion() + 1;
    AuthoredQuestion blank;
    if (currentQuestion() >= 0)
        blank.topic = bank->question(currentQuestion()).topic;
    change(QStringLiteral("Новый вопрос"), {slot, at}, [slot, at, blank](CourseDocument& course) {
        course.bank(slot)->insertQuestion(at, blank);
        return Status{};
    });
    form_->focusField(BankField::Text, 1);
}

void EditorWindow::duplicateQuestion()
{
    const BankDocument* bank = currentBank();
    const int index = currentQuestion();
    if (!bank || index < 0)
        return;
    const int slot = currentSlot();
    const AuthoredQuestion copy = bank->question(index);
    change(QStringLiteral("Копия вопроса %1").arg(index + 1), {slot, index + 1},
        [slot, index, copy](CourseDocument& course) {
            course.bank(slot)->insertQuestion(index + 1, copy);
            return Status{};
        });
}

void EditorWindow::deleteQuestion()
{
    const int index = currentQuestion();
    if (!currentBank() || index < 0)
        return;
    const int slot = currentSlot();
    change(QStringLiteral("Удаление вопроса %1").arg(index + 1), {slot, index}, [slot, index](CourseDocument& course) {
        course.bank(slot)->removeQuestion(index);
        return Status{};
    });
}

void EditorWindow::moveQuestion(int by)
{
    const BankDocument* bank = currentBank();
    const int from = currentQuestion();
    const int to = from + by;
    if (!bank || from < 0 || to < 0 || to >= bank->count())
        return;
    questionDropped(from, to);
}

void EditorWindow::questionDropped(int from, int to)
{
    const int slot = currentSlot();
    if (!currentBank() || from == to) {
        showPlace({slot, to});
        return;
    }
    change(QStringLiteral("Перенос вопроса %1").arg(from + 1), {slot, to}, [slot, from, to](CourseDocument& course) {
        course.bank(slot)->moveQuestion(from, to);
        return Status{};
    });
}

void EditorWindow::addPicture()
{
    const BankDocument* bank = currentBank();
    const int index = currentQuestion();
    if (!bank || index < 0)
        return;
    const QString file = platform::chooseFileToOpen(
        this, QDir::homePath(), QStringLiteral("Рисунки (*.png *.jpg *.jpeg *.bmp);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    const Result<QString> name = bringPictureIn(course_->folder(), file);
    if (!name) {
        tell(QStringLiteral("pictureRefused"), QStringLiteral("Рисунок не добавлен: ") + name.failure().describe());
        return;
    }
    AuthoredQuestion question = bank->question(index);
    question.picture = *name;
    editQuestion(question, BankField::Picture);
    statusBar()->showMessage(QStringLiteral("Рисунок записан в папку курса как %1.jpg").arg(*name));
}

QString EditorWindow::marksNote(const std::function<QString(const UserBase&)>& sentence) const
{
    UserBase users;
    const QString path = datapath::resolve(course_->folder(), datafiles::userBase());
    if (const Status read = users.load(path); !read)
        return QStringLiteral("Оценки учащихся не прочитать: %1.").arg(read.failure().describe());
    return sentence(users);
}

void EditorWindow::addTest()
{
    if (!course_)
        return;
    const std::optional<QString> title
        = askText(QStringLiteral("newTestTitle"), QStringLiteral("Название нового теста:"), QString());
    if (!title)
        return;
    CourseDocument after = *course_;
    const Result<int> slot = after.addTest(*title);
    if (!slot) {
        tell(QStringLiteral("changeRefused"), slot.failure().describe());
        return;
    }
    pushState(QStringLiteral("Новый тест «%1»").arg(*title), std::move(after), {*slot, 0});
}

void EditorWindow::renameTest()
{
    const int slot = currentSlot();
    if (!course_ || !slot)
        return;
    const QString oldTitle = course_->title(slot);
    const std::optional<QString> title
        = askText(QStringLiteral("renameTestTitle"), QStringLiteral("Новое название теста:"), oldTitle);
    if (!title || title->trimmed() == oldTitle)
        return;
    const QString note = marksNote(
        [&](const UserBase& users) { return markslots::onRename(users, slot, oldTitle, title->trimmed()); });
    if (ask(QStringLiteral("confirmRename"), note + QStringLiteral("\n\nПереименовать тест?"),
            {QStringLiteral("Переименовать"), QStringLiteral("Отмена")})
        != 0)
        return;
    change(QStringLiteral("Переименование теста «%1»").arg(oldTitle), {slot, currentQuestion()},
        [slot, title](CourseDocument& course) { return course.renameTest(slot, *title); });
}

void EditorWindow::deleteTest()
{
    const int slot = currentSlot();
    if (!course_ || !slot)
        return;
    const QString title = course_->title(slot);
    const QString note = marksNote([&](const UserBase& users) { return markslots::onDelete(users, slot, title); });
    if (ask(QStringLiteral("confirmDelete"),
            note
                + QStringLiteral("\n\nУдалить тест «%1» из каталога? Файл вопросов %2 останется в папке курса.")
                      .arg(title, course_->bankFile(slot)),
            {QStringLiteral("Удалить"), QStringLiteral("Отмена")})
        != 0)
        return;
    change(QStringLiteral("Удаление теста «%1»").arg(title), {slot, 0}, [slot](CourseDocument& course) {
        course.deleteTest(slot);
        return Status{};
    });
}

void EditorWindow::chooseFolder()
{
    const QString folder = platform::chooseFolder(this, course_ ? course_->folder() : platform::programFolder());
    if (!folder.isEmpty())
        openFolder(folder);
}

void EditorWindow::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList folders = platform::recentCourseFolders();
    for (const QString& folder : folders) {
        QAction* open = recentMenu_->addAction(QDir::toNativeSeparators(folder));
        connect(open, &QAction::triggered, this, [this, folder] { openFolder(folder); });
    }
    recentMenu_->setEnabled(!folders.isEmpty());
}

void EditorWindow::importQuestions()
{
    if (!course_)
        return;
    const QString file = platform::chooseFileToOpen(
        this, QDir::homePath(), QStringLiteral("Вопросы GIFT, Aiken, Moodle XML (*.gift *.txt *.xml);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("importRefused"),
            QStringLiteral("Файл «%1» не прочитать: %2").arg(QDir::toNativeSeparators(file), source.errorString()));
        return;
    }
    const QByteArray bytes = source.readAll();
    const ImportResult found = ::importQuestions(bytes, detectImportFormat(bytes));
    const QList<int> testSlots = course_->testSlots();
    QStringList titles;
    for (int slot : testSlots)
        titles.append(course_->title(slot));
    ImportPreviewDialog preview(
        file, found, titles, std::max(0, static_cast<int>(testSlots.indexOf(currentSlot()))), this);
    if (showModal(preview) != QDialog::Accepted || found.found.isEmpty())
        return;
    const int slot = testSlots.value(preview.chosenTest());
    const BankDocument* bank = course_->bank(slot);
    if (!bank) {
        tell(QStringLiteral("importRefused"),
            QStringLiteral("Файл вопросов теста «%1» не читается: вопросы некуда добавить.").arg(course_->title(slot)));
        return;
    }
    const int first = bank->count();
    change(QStringLiteral("Импорт %1 вопросов").arg(found.found.size()), {slot, first},
        [slot, found](CourseDocument& course) {
            BankDocument* target = course.bank(slot);
            for (const ImportedQuestion& question : found.found)
                target->insertQuestion(target->count(), question.question);
            return Status{};
        });
    statusBar()->showMessage(
        QStringLiteral("В тест «%1» добавлено вопросов: %2.").arg(course_->title(slot)).arg(found.found.size()));
}

void EditorWindow::exportTest(ExportFormat format)
{
    const BankDocument* bank = currentBank();
    if (!bank)
        return;
    struct Kind {
        const char* extension;
        QString filter;
    };
    const Kind kind = format == ExportFormat::Gift ? Kind{".gift", QStringLiteral("GIFT (*.gift *.txt)")}
        : format == ExportFormat::Aiken            ? Kind{".txt", QStringLiteral("Aiken (*.txt)")}
                                                   : Kind{".xml", QStringLiteral("Moodle XML (*.xml)")};
    const QString title = course_->title(currentSlot());
    const QString suggested = QDir::home().filePath(title + QString::fromLatin1(kind.extension));
    const QString file = platform::chooseFileToSave(this, suggested, kind.filter);
    if (file.isEmpty())
        return;
    QList<AuthoredQuestion> questions;
    for (int index = 0; index < bank->count(); ++index)
        questions.append(bank->question(index));
    const QString folder = course_->folder();
    const QByteArray bytes
        = exportQuestions(format, title, questions, [folder](const QString& picture) -> std::optional<QByteArray> {
              QFile read(datapath::resolve(folder, datafiles::questionPicture(picture)));
              if (!read.open(QIODevice::ReadOnly))
                  return std::nullopt;
              return read.readAll();
          });
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit()) {
        tell(QStringLiteral("exportRefused"),
            QStringLiteral("Файл «%1» не записать: %2").arg(QDir::toNativeSeparators(file), target.errorString()));
        return;
    }
    statusBar()->showMessage(QStringLiteral("Тест «%1» выгружен в %2.").arg(title, QDir::toNativeSeparators(file)));
}

void EditorWindow::findNext()
{
    const QString wanted = search_->text().trimmed();
    if (!course_ || wanted.isEmpty())
        return;
    // Every question of every test in order, starting after the chosen one and coming round to it.
    QList<CoursePlace> places;
    for (int slot : course_->testSlots()) {
        if (const BankDocument* bank = course_->bank(slot)) {
            for (int index = 0; index < bank->count(); ++index)
                places.append({slot, index});
        }
    }
    qsizetype start = 0;
    for (qsizetype at = 0; at < places.size(); ++at) {
        if (places[at].slot == currentSlot() && places[at].question == currentQuestion())
            start = at + 1;
    }
    for (qsizetype step = 0; step < places.size(); ++step) {
        const CoursePlace place = places[(start + step) % places.size()];
        if (course_->bank(place.slot)->question(place.question).text.contains(wanted, Qt::CaseInsensitive)) {
            showPlace(place);
            statusBar()->showMessage(QStringLiteral("Найдено: тест «%1», вопрос %2")
                                         .arg(course_->title(place.slot))
                                         .arg(place.question + 1));
            return;
        }
    }
    statusBar()->showMessage(QStringLiteral("Не найдено: «%1»").arg(wanted));
}

bool EditorWindow::save()
{
    if (!course_)
        return false;
    const SaveOutcome outcome = course_->save(checker_);
    showProblems(outcome.unencodable, outcome.errors, outcome.warnings);
    updateTitle();
    if (outcome.saved()) {
        history_.setClean();
        statusBar()->showMessage(outcome.written.isEmpty()
                ? QStringLiteral("Изменений нет: ничего не записано.")
                : QStringLiteral("Сохранено: %1.").arg(outcome.written.join(QStringLiteral(", "))));
        return true;
    }
    if (!outcome.changedOnDisk.isEmpty())
        return saveChangedOnDisk(outcome.changedOnDisk);
    if (outcome.failure) {
        tell(QStringLiteral("saveFailed"), QStringLiteral("Не удалось записать: ") + outcome.failure->describe());
        return false;
    }
    QStringList why;
    if (!outcome.unencodable.isEmpty())
        why << QStringLiteral("Знаков, которых нет в кодировке windows-1251: %1. Замените их: сохранение ждёт.")
                   .arg(outcome.unencodable.size());
    if (!outcome.errors.isEmpty())
        why << QStringLiteral("Ошибок, с которыми Lumora не сможет провести тест: %1.").arg(outcome.errors.size());
    tell(QStringLiteral("saveRefused"),
        QStringLiteral("Ничего не сохранено.\n%1\nОни перечислены в панели «Замечания»; двойной щелчок ведёт к "
                       "вопросу.")
            .arg(why.join(u'\n')));
    goToProblem(0);
    return false;
}

bool EditorWindow::saveChangedOnDisk(const QStringList& changed)
{
    QStringList banks;
    for (const QString& tail : changed) {
        if (tail != datafiles::catalogue())
            banks.append(tail);
    }
    const bool catalogueChanged = banks.size() < changed.size();
    QStringList choices{QStringLiteral("Перечитать с диска")};
    if (!catalogueChanged)
        choices << QStringLiteral("Сохранить в новые файлы");
    choices << QStringLiteral("Отмена");
    const int chosen = ask(QStringLiteral("changedOnDisk"),
        QStringLiteral("После того как редактор прочитал их, другая программа изменила файлы:\n%1\n\nПерезаписать их "
                       "нельзя: так пропадут чужие изменения. Перечитать файлы с диска (ваши несохранённые "
                       "изменения пропадут) или сохранить изменённые тесты в новые файлы вопросов?")
            .arg(changed.join(u'\n')),
        choices);
    if (chosen == 0)
        return reload();
    if (chosen != 1 || catalogueChanged)
        return false;
    for (int slot : course_->testSlots()) {
        if (banks.contains(datafiles::questionBank(course_->bankFile(slot))))
            course_->moveBankTo(slot, course_->freeBankFile());
    }
    return save();
}

bool EditorWindow::reload()
{
    const QString folder = course_->folder();
    course_.reset();
    history_.clear();
    return openFolder(folder);
}

bool EditorWindow::mayLeaveCourse()
{
    if (!course_ || !course_->modified())
        return true;
    const int chosen
        = ask(QStringLiteral("unsavedChanges"), QStringLiteral("Изменения курса не сохранены. Сохранить их?"),
            {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"), QStringLiteral("Отмена")});
    return chosen == 1 || (chosen == 0 && save());
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (mayLeaveCourse())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::tell(const QString& name, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Редактор курса"), text, QMessageBox::Ok, this);
    box.setObjectName(name);
    showModal(box);
}

int EditorWindow::ask(const QString& name, const QString& text, const QStringList& buttons)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Редактор курса"), text, QMessageBox::NoButton, this);
    box.setObjectName(name);
    QList<QAbstractButton*> added;
    for (int index = 0; index < buttons.size(); ++index) {
        const QMessageBox::ButtonRole role
            = index == buttons.size() - 1 && buttons.size() > 1 ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* choice = box.addButton(buttons[index], role);
        choice->setObjectName(QStringLiteral("choice%1").arg(index));
        added.append(choice);
    }
    showModal(box);
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

std::optional<QString> EditorWindow::askText(const QString& name, const QString& label, const QString& value)
{
    QInputDialog input(this);
    input.setObjectName(name);
    input.setWindowTitle(QStringLiteral("Редактор курса"));
    input.setInputMode(QInputDialog::TextInput);
    input.setLabelText(label);
    input.setTextValue(value);
    input.setOkButtonText(QStringLiteral("ОК"));
    input.setCancelButtonText(QStringLiteral("Отмена"));
    if (showModal(input) != QDialog::Accepted)
        return std::nullopt;
    return input.textValue();
}
