#include "gui/reader/ContentsWindow.h"

#include "core/common/DataFiles.h"
#include "core/reader/CoursePage.h"
#include "gui/common/MessageWindows.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/Twips.h"
#include "gui/common/WindowKeys.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

namespace {

constexpr int kWidth = twips(11445);
constexpr int kHeight = twips(6255);
const QRect kTreeArea(twips(2760), twips(840), twips(8310), twips(4555));
constexpr int kTitleStrip = twips(840) - 8;
constexpr int kBottomStrip = 34;

const QString kNeutralHint
    = QStringLiteral("Выберите двойным щелчком мыши раздел, главу или параграф и нажмите кнопку \"выбрать\".");

QString unplacedLinesText(const QString& path, const QList<int>& lines)
{
    constexpr int kListed = 10;
    QStringList numbers;
    for (int k = 0; k < lines.size() && k < kListed; ++k)
        numbers.append(QString::number(lines[k]));
    if (lines.size() > kListed)
        numbers.append(QStringLiteral("…"));
    return QStringLiteral("Оглавление %1 не поместилось целиком (не больше 25 разделов по 35 записей "
                          "после названия курса). Не показаны строки: %2.")
        .arg(QDir::toNativeSeparators(path), numbers.join(QStringLiteral(", ")));
}

// A node shows its line cut short if need be and keeps the whole line, which
// names the page it opens.
QTreeWidgetItem* addNode(QTreeWidgetItem* node, const QString& line)
{
    node->setText(0, shownTitle(line));
    node->setData(0, Qt::UserRole, line);
    return node;
}

} // namespace

ContentsWindow::ContentsWindow(const ReaderContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
    , frame_(new SkinnedFrame(this, context.app, kTitleStrip))
{
    setObjectName(QStringLiteral("frmChGlava"));
    setWindowTitle(QStringLiteral("Содержание"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    titlePicture_ = new QLabel(windowTitle(), this);
    titlePicture_->setObjectName(QStringLiteral("Рисунок1"));
    titlePicture_->setGeometry(0, 0, kWidth - 60, kTitleStrip);
    titlePicture_->setIndent(20);
    titlePicture_->setStyleSheet(QStringLiteral("color:#e8eef8;font-size:16pt;font-weight:bold;"));

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tv1"));
    tree_->setGeometry(kTreeArea);
    tree_->setHeaderHidden(true);
    // Long paragraph titles scroll sideways instead of being cut short.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setStyleSheet(QStringLiteral("QTreeWidget{background:#f4f6fa;color:#14233c;font-size:10pt;}"));

    hintLine_ = new QLabel(kNeutralHint, this);
    hintLine_->setObjectName(QStringLiteral("labDown"));
    hintLine_->setGeometry(12, kHeight - kBottomStrip, kWidth - 24, kBottomStrip);
    hintLine_->setStyleSheet(QStringLiteral("color:#ffd54a;font-size:10pt;"));

    skins_ = new SkinSet(this, hintLine_, kNeutralHint);
    openButton_ = addButton(
        "btnOpen", QStringLiteral("select"), QStringLiteral("выбрать"), QStringLiteral("Нажми чтобы перейти к чтению"));
    bookmarkButton_ = addButton("btnZaklad", QStringLiteral("zak"), QStringLiteral("закладка"),
        QStringLiteral("Нажми чтобы читать параграф на котором закладка"));
    cancelButton_ = addButton("btnCancel", QStringLiteral("cancel"), QStringLiteral("назад"),
        QStringLiteral("Нажми чтобы вернуться в предыдушее меню"));
    int top = kTreeArea.top() + 10;
    for (SkinButton* button : {openButton_, bookmarkButton_, cancelButton_}) {
        button->move((kTreeArea.left() - button->width()) / 2, top);
        top += button->height() + 16;
    }
    skins_->addPlainArea(titlePicture_);

    frame_->addCornerButtons();
    connect(frame_, &SkinnedFrame::closeClicked, this, &QWidget::close);
    frame_->addDragAreas({titlePicture_});
    frame_->centreOnScreen();

    connect(openButton_, &SkinButton::clicked, this, &ContentsWindow::openSelected);
    connect(bookmarkButton_, &SkinButton::clicked, this, &ContentsWindow::openBookmark);
    connect(cancelButton_, &SkinButton::clicked, this, &ContentsWindow::cancel);
    // The arrows walk the tree, Enter opens the paragraph chosen.
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({openButton_});
    keys->setEscapeButtons({cancelButton_});
    keys->setTabOrder({tree_, openButton_, bookmarkButton_, cancelButton_});
    keys->passEnterFrom(tree_);
    tree_->setFocus();
}

SkinButton* ContentsWindow::addButton(
    const char* name, const QString& bitmap, const QString& caption, const QString& hint)
{
    auto* button = new SkinButton(context_.app.skinFolder(), QStringLiteral("soderj"), bitmap, caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setHint(hint);
    skins_->add(button);
    button->showNormalBitmap();
    return button;
}

Status ContentsWindow::load()
{
    const QString path = context_.app.data().file(datafiles::contents());
    if (!contents_.load(path))
        return Failure{QStringLiteral("Не удалось открыть оглавление курса"), QDir::toNativeSeparators(path)};
    if (!contents_.unplacedLines().isEmpty())
        showWarning(context_.app, unplacedLinesText(path, contents_.unplacedLines()));
    bookmarkButton_->setVisible(!context_.user.bookmark.isEmpty());
    buildTree();
    return {};
}

void ContentsWindow::buildTree()
{
    tree_->clear();
    const ContentsTree tree = ContentsTree::build(contents_);
    QTreeWidgetItem* root = addNode(new QTreeWidgetItem(tree_), tree.root);
    for (const ContentsTree::Section& section : tree.sections) {
        QTreeWidgetItem* sectionItem = addNode(new QTreeWidgetItem(root), section.title);
        for (const QString& entry : section.entries)
            addNode(new QTreeWidgetItem(sectionItem), entry);
    }
}

void ContentsWindow::showEvent(QShowEvent* event)
{
    // Every showing refreshes the pictures and the bookmark button; the tree
    // stays as the student left it.
    skins_->resetToNeutral();
    bookmarkButton_->setVisible(!context_.user.bookmark.isEmpty());
    QWidget::showEvent(event);
}

void ContentsWindow::openSelected()
{
    // The tree's current item alone is no choice: the view sets one itself
    // when it takes the focus.
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    const QString page
        = selected.isEmpty() ? QString() : contents_.pageFor(selected.first()->data(0, Qt::UserRole).toString());
    if (page.isEmpty())
        return; // nothing chosen yet: the hint line already says what to do
    context_.app.sounds.play(Effect::Click);
    context_.reader.currentPage = page;
    emit pageChosen();
}

void ContentsWindow::openBookmark()
{
    context_.app.sounds.play(Effect::Click);
    context_.reader.currentPage = context_.user.bookmark;
    emit pageChosen();
}

void ContentsWindow::cancel()
{
    emit cancelled();
    context_.app.sounds.play(Effect::Cancel);
}

void ContentsWindow::closeEvent(QCloseEvent* event)
{
    emit closed();
    event->accept();
}

void ContentsWindow::paintEvent(QPaintEvent*)
{
    // The backdrop is the frame's; only the hint line's strip is this window's.
    QPainter painter(this);
    painter.fillRect(QRect(1, height() - kBottomStrip - 4, width() - 2, kBottomStrip + 3), QColor(0x0b, 0x15, 0x26));
}
