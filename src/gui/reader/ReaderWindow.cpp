#include "gui/reader/ReaderWindow.h"

#include "core/common/DataFiles.h"
#include "core/reader/CoursePage.h"
#include "core/reader/ParagraphSequence.h"
#include "core/users/WriteBack.h"
#include "gui/common/MessageWindows.h"
#include "gui/common/Twips.h"
#include "gui/common/WindowKeys.h"
#include "gui/reader/CourseBrowser.h"
#include "gui/users/UserBaseWait.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

using readerfaces::Face;

namespace {

constexpr int kButtonTop = twips(30);
constexpr int kButtonHeight = twips(615);
constexpr int kBrowserTop = twips(660);
const QColor kBackground(144, 152, 160);

} // namespace

ReaderWindow::ReaderWindow(const ReaderContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
{
    setObjectName(QStringLiteral("frmReadLearn"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twips(9480), twips(6720));
    setMouseTracking(true);

    previousButton_ = addButton("btnPrev", 120, 1215, Face::Previous, QStringLiteral("Предыдущий параграф"),
        QStringLiteral("Нажми эту кнопку чтобы перейти к предыдущему параграфу."));
    nextButton_ = addButton("btnNext", 1440, 1215, Face::Next, QStringLiteral("Следующий параграф"),
        QStringLiteral("Нажми эту кнопку чтобы перейти к следующему параграфу (или вопросам в режиме'учиться')."));
    layBookmarkButton_ = addButton("btnZaklad1", 3120, 735, Face::LayBookmark, QStringLiteral("Положить закладку"),
        QStringLiteral("Нажми сюда, чтобы положить закладку."));
    goToBookmarkButton_ = addButton("btnZaklad2", 4080, 735, Face::GoToBookmark, QStringLiteral("Перейти к закладке"),
        QStringLiteral("Перейти к параграфу на котором лежит закладка."));
    contentsButton_ = addButton("btnChGlava", 5040, 735, Face::Contents, QStringLiteral("Выбрать другой раздел"),
        QStringLiteral("Нажми эту кнопку чтобы выбрать другой параграф из 'оглавления'."));
    exitButton_ = addButton("btnExit", 8280, 735, Face::Exit, QStringLiteral("Выход в главное меню"),
        QStringLiteral("Нажми эту кнопку чтобы вернуться в главное меню."));

    browser_ = new CourseBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar_->setSizeGripEnabled(false);

    connect(previousButton_, &QPushButton::clicked, this, [this] { step(false); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { step(true); });
    connect(layBookmarkButton_, &QPushButton::clicked, this, &ReaderWindow::bookmarkThisPage);
    connect(goToBookmarkButton_, &QPushButton::clicked, this, &ReaderWindow::goToBookmark);
    connect(contentsButton_, &QPushButton::clicked, this, &ReaderWindow::contentsRequested);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    // Enter reads on; a focused button takes Enter itself.
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({nextButton_});
    keys->setEscapeButtons({exitButton_});

    // Opening.
    browser_->move(0, kBrowserTop);
    goToBookmarkButton_->setEnabled(!context_.user.bookmark.isEmpty());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    colours.setColor(QPalette::Button, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);
    layOut(true);
    showCurrentPage();
}

QPushButton* ReaderWindow::addButton(
    const char* name, int leftTwips, int widthTwips, Face face, const QString& toolTip, const QString& hint)
{
    auto* button = new QPushButton(readerfaces::icon(face), QString(), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips(leftTwips), kButtonTop, twips(widthTwips), kButtonHeight);
    button->setIconSize(QSize(32, 32));
    button->setToolTip(toolTip);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    hints_.insert(button, hint);
    return button;
}

bool ReaderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && hints_.contains(watched))
        statusBar_->showMessage(hints_.value(watched));
    return QWidget::eventFilter(watched, event);
}

void ReaderWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A button passes on the moves it does not use: those keep its hint.
    if (!hints_.contains(childAt(event->position().toPoint())))
        statusBar_->clearMessage();
    QWidget::mouseMoveEvent(event);
}

void ReaderWindow::layOut(bool atLoad)
{
    const int statusHeight = statusBar_->sizeHint().height();
    statusBar_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    const int browserHeight = height() - statusHeight - exitButton_->height() - twips(450);
    int newHeight = browser_->height();
    if (atLoad)
        newHeight = std::max(browserHeight, 0);
    else if (browserHeight > 0)
        newHeight = browserHeight;
    browser_->resize(std::max(width() - twips(130), 0), newHeight);
}

void ReaderWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut(false);
}

void ReaderWindow::showCurrentPage()
{
    const QString& page = context_.reader.currentPage;
    if (const std::optional<QString> path = coursePagePath(context_.app.data(), page))
        browser_->showFile(*path);
    else
        browser_->showMessage(
            QStringLiteral("Страница «%1» не может быть показана: её имя ведёт за пределы папки курса.")
                .arg(shownTitle(page.trimmed())));
    setWindowTitle(shownTitle(page));
}

void ReaderWindow::step(bool forward)
{
    QString& page = context_.reader.currentPage;
    context_.app.sounds.play(Effect::Page);
    const bool atEnd = forward ? coursebounds::isLastParagraph(page) : coursebounds::isFirstParagraph(page);
    if (atEnd) {
        (forward ? nextButton_ : previousButton_)->setEnabled(false);
        return;
    }
    nextButton_->setEnabled(true);
    previousButton_->setEnabled(true);
    // The contents may have changed since the last step: read them each time.
    if (const auto sequence = ParagraphSequence::load(context_.app.data().file(datafiles::contents()))) {
        if (const std::optional<QString> target = forward ? sequence->after(page) : sequence->before(page)) {
            page = *target;
            showCurrentPage();
        }
    }
    context_.app.sounds.play(Effect::Page);
}

void ReaderWindow::bookmarkThisPage()
{
    const QString page = context_.reader.currentPage;
    const Result<Stored> stored = storeBookmarkOrKeep(
        userBaseForWindow(context_.app, context_.app.data().file(datafiles::userBase()), kStudentWorkWait),
        context_.user, page);
    if (!stored) {
        showWarning(context_.app, stored.failure().describe());
        return;
    }
    context_.user.bookmark = page;
    goToBookmarkButton_->setEnabled(true);
    if (*stored == Stored::KeptForLater)
        showWarning(context_.app,
            QStringLiteral(
                "Базу пользователей всё ещё записывает другая программа. Закладка не потеряна: она "
                "сохранена на этом компьютере и будет записана в базу пользователей при первой возможности."));
}

void ReaderWindow::goToBookmark()
{
    context_.reader.currentPage = context_.user.bookmark;
    showCurrentPage();
}

void ReaderWindow::closeEvent(QCloseEvent* event)
{
    context_.app.sounds.play(Effect::Close);
    emit closed();
    event->accept();
}
