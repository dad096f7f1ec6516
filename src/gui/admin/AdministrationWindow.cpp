#include "gui/admin/AdministrationWindow.h"

#include "core/admin/UserEditFlow.h"
#include "core/common/DataFiles.h"
#include "gui/admin/AdminTexts.h"
#include "gui/admin/UserBaseQuestions.h"
#include "gui/admin/UserEditBoxes.h"
#include "gui/admin/UserEditControls.h"
#include "gui/admin/UserMarksPanel.h"
#include "gui/common/DropDownList.h"
#include "gui/common/MessageWindows.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/Twips.h"
#include "gui/common/WindowKeys.h"
#include "gui/users/UserBaseWait.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int kWidth = twips(11700);
constexpr int kHeight = twips(6585);
constexpr int kTitleBand = 36;

constexpr int kListTop = twips(1200);
constexpr std::array<int, 3> kListLefts{twips(3600), twips(6250), twips(8890)};
constexpr int kListWidth = twips(2305);
constexpr int kHeaderTop = twips(920);
constexpr int kEditTop = twips(3000);
constexpr std::array<int, 3> kEditLefts{twips(3480), twips(6120), twips(8880)};
constexpr int kEditWidth = 150;

constexpr int kRowTitleLeft = twips(3840);
constexpr int kMarkLeft = twips(9285);
constexpr int kPanelTop = 118;
constexpr int kRowPitch = 46;
constexpr int kRowHeight = 42;

const QString kNeutralHint = QStringLiteral("Это меню администратора. Здесь можно вносить изменения в базу.");

const QColor kListBackground(54, 61, 69);
const QColor kListText(227, 188, 4);
const QColor kPanelGrey(192, 192, 192);

// The hint line: a long hint is drawn smaller rather than cut off where the
// substitute of the hint's font is wider than the font itself.
class HintLine : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont fitted = font();
        while (fitted.pointSizeF() > 8 && QFontMetricsF(fitted).horizontalAdvance(text()) > width() - 8)
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        painter.setFont(fitted);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

QFont serif(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

AdministrationWindow::AdministrationWindow(const AdminContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
    , frame_(new SkinnedFrame(this, context.app, kTitleBand))
    , source_(context.app.data().file(datafiles::userBase()),
          [&app = context.app](const QString& path) { return userBaseForWindow(app, path); })
    , flow_(new UserEditFlow(source_, userBaseQuestions(context.app), this))
{
    setObjectName(QStringLiteral("frmBOSS"));
    setWindowTitle(QStringLiteral("Администрирование"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    auto* title = new QLabel(windowTitle(), this);
    title->setGeometry(14, 0, kWidth - 90, kTitleBand);
    title->setStyleSheet(QStringLiteral("color:#e8eef8;font-weight:bold;font-size:11pt;"));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildStatusLine();
    buildLists();
    buildMarksPanel();
    buildEditBoxes();
    buildButtons();

    frame_->addCornerButtons();
    connect(frame_, &SkinnedFrame::closeClicked, this, &QWidget::close);
    frame_->centreOnScreen();

    connectFlow();
    flow_->read();
}

void AdministrationWindow::buildStatusLine()
{
    statusStrip_ = new QLabel(this);
    statusStrip_->setObjectName(QStringLiteral("Рисунок1"));
    statusStrip_->setGeometry(twips(600), twips(6000), twips(10500), twips(510));
    statusStrip_->setAutoFillBackground(true);
    QPalette stripColours = statusStrip_->palette();
    stripColours.setColor(QPalette::Window, QColor(0x0b, 0x15, 0x26));
    statusStrip_->setPalette(stripColours);

    statusLine_ = new HintLine(kNeutralHint, statusStrip_);
    statusLine_->setObjectName(QStringLiteral("sbStatusBar"));
    statusLine_->setGeometry(statusStrip_->rect());
    statusLine_->setFont(serif(14.25, false, true));
    markspanel::setTextColour(statusLine_, kPanelGrey);
    statusLine_->setAttribute(Qt::WA_TransparentForMouseEvents); // the strip below takes the pointer

    skins_ = new SkinSet(this, statusLine_, kNeutralHint);
    skins_->addPlainArea(statusStrip_);
}

void AdministrationWindow::buildLists()
{
    const std::array<QString, 3> names{QStringLiteral("cOmBo1"), QStringLiteral("cOmBo2"), QStringLiteral("cOmBo3")};
    const std::array<QString, 3> headerNames{
        QStringLiteral("Метка1"), QStringLiteral("Метка2"), QStringLiteral("Метка3")};
    const std::array<QString, 3> headers{QStringLiteral("Фамилия"), QStringLiteral("Имя"), QStringLiteral("Пароль")};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        auto* list = new DropDownList(this);
        list->setObjectName(names[i]);
        list->setFont(serif(12, true, false));
        list->setColours(kListBackground, kListText);
        list->setGeometry(kListLefts[i], kListTop, kListWidth, list->sizeHint().height());
        list->onOpened = [this] {
            context_.app.sounds.play(Effect::Click);
            statusLine_->setText(admintexts::chooseUserHint());
        };
        connect(list, &QComboBox::activated, this, [this](int position) {
            statusLine_->setText(admintexts::chooseUserHint());
            flow_->chooseUser(position);
        });
        lists_[i] = list;

        auto* header = new QLabel(headers[i], this);
        header->setObjectName(headerNames[i]);
        header->setGeometry(kListLefts[i], kHeaderTop, kListWidth, kListTop - kHeaderTop);
        header->setStyleSheet(QStringLiteral("color:yellow;font-weight:bold;"));
        listHeaders_[i] = header;
    }
}

void AdministrationWindow::buildMarksPanel()
{
    const int markWidth = kWidth - kMarkLeft - 10;
    const int titleWidth = kMarkLeft - kRowTitleLeft - 14;

    for (std::size_t row = 0; row < markspanel::rows().size(); ++row) {
        const markspanel::Row& names = markspanel::rows()[row];
        const int top = kPanelTop + static_cast<int>(row) * kRowPitch;
        auto* title = new QLabel(names.title, this);
        title->setObjectName(names.titleName);
        title->setGeometry(kRowTitleLeft, top, titleWidth, kRowHeight);
        title->setFont(serif(10.5, true, false));
        title->setWordWrap(true);
        markspanel::setTextColour(title, QColor(0xe8, 0xee, 0xf8));
        rowTitles_[row] = title;

        auto* mark = new QLabel(this);
        mark->setObjectName(names.markName);
        mark->setGeometry(kMarkLeft, top, markWidth, kRowHeight);
        mark->setFont(serif(18, true, true));
        markspanel::setTextColour(mark, kPanelGrey);
        markLabels_[row] = mark;
    }

    // Five lines between the rows, one between the titles and the marks.
    for (std::size_t i = 0; i < panelLines_.size(); ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("line%1").arg(i + 1));
        line->setStyleSheet(QStringLiteral("background:rgb(128,128,128);"));
        if (i < 5) {
            const int y = kPanelTop + static_cast<int>(i + 1) * kRowPitch - (kRowPitch - kRowHeight) / 2 - 1;
            line->setGeometry(kRowTitleLeft - 6, y, kWidth - kRowTitleLeft, 1);
        } else {
            line->setGeometry(kMarkLeft - 8, kPanelTop, 1, 6 * kRowPitch - (kRowPitch - kRowHeight));
        }
        panelLines_[i] = line;
    }
}

void AdministrationWindow::buildEditBoxes()
{
    editMessage_ = new QLabel(admintexts::editPrompt(), this);
    editMessage_->setObjectName(QStringLiteral("m18"));
    editMessage_->setGeometry(twips(3480), twips(1920), twips(7875), twips(705));
    editMessage_->setAlignment(Qt::AlignCenter);
    editMessage_->setWordWrap(true);
    editMessage_->setStyleSheet(QStringLiteral("color:rgb(0,255,0);font-size:10pt;font-weight:bold;"));

    editBoxes_ = new UserEditBoxes(this, context_.app.sounds);
    for (std::size_t i = 0; i < kEditLefts.size(); ++i) {
        QLineEdit* box = editBoxes_->boxes()[i];
        box->setFont(serif(12, true, false));
        box->setGeometry(kEditLefts[i], kEditTop, kEditWidth, box->sizeHint().height());
    }
}

SkinButton* AdministrationWindow::addButton(
    const QString& objectName, const QString& bitmap, const QString& caption, const QString& hint, int topTwips)
{
    auto* button = new SkinButton(context_.app.skinFolder(), QStringLiteral("boss"), bitmap, caption, this);
    button->setObjectName(objectName);
    button->setHint(hint);
    skins_->add(button);
    button->showNormalBitmap();
    button->move(twips(120), twips(topTwips));
    return button;
}

void AdministrationWindow::buildButtons()
{
    acceptButton_ = addButton(QStringLiteral("butACCEPT"), QStringLiteral("accept"), QStringLiteral("Принять"),
        admintexts::acceptHint(), 840);
    changeButton_ = addButton(QStringLiteral("chANge_but"), QStringLiteral("change"), QStringLiteral("Изменить"),
        admintexts::changeHint(), 960);
    cancelButton_ = addButton(QStringLiteral("butCANCEL"), QStringLiteral("cancel"), QStringLiteral("Отменить"),
        admintexts::cancelHint(), 1440);
    deleteButton_ = addButton(
        QStringLiteral("DEL_but"), QStringLiteral("del"), QStringLiteral("Удалить"), admintexts::deleteHint(), 1560);
    clearButton_ = addButton(QStringLiteral("CleAR_but"), QStringLiteral("clear"), QStringLiteral("Удалить всех"),
        admintexts::clearHint(), 2160);
    setupButton_ = addButton(QStringLiteral("btnSETUP"), QStringLiteral("setup"), QStringLiteral("Настройки"),
        QStringLiteral("Дополнительные настройки."), 4200);
    networkButton_ = addButton(QStringLiteral("btnNET"), QStringLiteral("net"), QStringLiteral("Сетевая версия"),
        QStringLiteral("Слежение за тестами в сети. Слежение за пользователем."), 4800);
    returnButton_ = addButton(QStringLiteral("btnREturn"), QStringLiteral("return"), QStringLiteral("Главное меню"),
        QStringLiteral("Нажми, чтобы вернуться в главное меню."), 5400);

    connect(setupButton_, &SkinButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Open);
        emit settingsRequested();
    });
    connect(networkButton_, &SkinButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Open);
        emit consoleRequested();
    });
    connect(returnButton_, &SkinButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Click);
        close();
    });
    // Esc leaves an edit first, then the window.
    (new WindowKeys(this))->setEscapeButtons({cancelButton_, returnButton_});
}

void AdministrationWindow::connectFlow()
{
    connect(flow_, &UserEditFlow::stateChanged, this, &AdministrationWindow::showState);
    connectUserEditControls(flow_, context_.app.sounds,
        {lists_, markLabels_, changeButton_, acceptButton_, cancelButton_, deleteButton_, clearButton_, editBoxes_,
            editMessage_});
    connect(flow_, &UserEditFlow::changeFailed, this,
        [this](const QString& message) { showWarning(context_.app, message); });
}

void AdministrationWindow::warnIfUnwritable()
{
    if (flow_->tables() && flow_->tables()->readOnly)
        showWarning(context_.app, flow_->tables()->readOnly->describe());
}

void AdministrationWindow::showState()
{
    const bool editing = flow_->editing();
    if (!editing)
        editMessage_->setText(admintexts::editPrompt());
    for (QComboBox* list : lists_)
        list->setEnabled(!editing);
    editBoxes_->setVisible(editing);
    for (QWidget* panelPart : rowTitles_)
        panelPart->setVisible(!editing);
    for (QWidget* panelPart : markLabels_)
        panelPart->setVisible(!editing);
    for (QWidget* panelPart : panelLines_)
        panelPart->setVisible(!editing);
    for (SkinButton* button : {changeButton_, deleteButton_, clearButton_, setupButton_, networkButton_})
        button->setVisible(!editing);
    for (QWidget* editPart : {static_cast<QWidget*>(editMessage_), static_cast<QWidget*>(acceptButton_),
             static_cast<QWidget*>(cancelButton_)})
        editPart->setVisible(editing);
    // A base that could not be read completely is only shown, never rewritten.
    const bool writable = flow_->tables() && !flow_->tables()->readOnly;
    for (SkinButton* button : {changeButton_, deleteButton_, clearButton_})
        button->setEnabled(writable);
}

void AdministrationWindow::closeEvent(QCloseEvent* event)
{
    context_.app.sounds.play(Effect::Close);
    emit closed();
    event->accept();
}
