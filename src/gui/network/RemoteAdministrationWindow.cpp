#include "gui/network/RemoteAdministrationWindow.h"

#include "core/admin/UserEditFlow.h"
#include "gui/admin/AdminTexts.h"
#include "gui/admin/UserBaseQuestions.h"
#include "gui/admin/UserEditBoxes.h"
#include "gui/admin/UserEditControls.h"
#include "gui/admin/UserMarksPanel.h"
#include "gui/common/DropDownList.h"
#include "gui/common/Twips.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <utility>

namespace {

constexpr int kWidth = twips(9660);
constexpr int kHeight = twips(6870);
constexpr int kStatusHeight = 24;

constexpr int kListTop = twips(1560);
constexpr int kHeaderTop = twips(1200);
constexpr std::array<int, 3> kListLefts{twips(240), twips(3360), twips(6480)};
constexpr int kListWidth = twips(2895);
constexpr int kEditTop = twips(3120);
constexpr std::array<int, 3> kEditLefts{twips(240), twips(3330), twips(6480)};

constexpr int kRowTitleLeft = twips(1165);
constexpr int kMarkLeft = twips(6683);
constexpr std::array<int, 6> kRowTops{twips(2640), twips(3360), twips(3840), twips(4320), twips(4800), twips(5280)};
constexpr int kRowHeight = 30;

const QColor kBackground(54, 61, 69);
const QColor kListText(227, 188, 4);
const QColor kLabelGrey(224, 224, 224);

const QString kBackgroundHint = QStringLiteral("В этом окне можно посмотреть 'Достижения' на других компьютерах.");
const QString kChooseComputerHint = QStringLiteral("Выбирайте номер компьютера.");
const QString kUnreadable = QStringLiteral("Немогу считать информацию с этого компьютера.");

QLabel* greyLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry)
{
    QLabel* label = setuplayout::label(parent, name, text, geometry);
    markspanel::setTextColour(label, kLabelGrey);
    return label;
}

} // namespace

RemoteAdministrationWindow::RemoteAdministrationWindow(const NetworkContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
    , source_(new RemoteUserBaseSource(this))
    , flow_(new UserEditFlow(*source_, userBaseQuestions(context.app), this))
{
    setObjectName(QStringLiteral("frmNETBOSS"));
    setWindowTitle(QString(30, QLatin1Char(' ')) + QStringLiteral("\"Достижения\" на сетевом компьютере"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setMouseTracking(true);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar_->setSizeGripEnabled(false);
    // The bar keeps the system's colours, not the window's dark background.
    statusBar_->setAutoFillBackground(true);
    QPalette barColours = statusBar_->palette();
    barColours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    barColours.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    statusBar_->setPalette(barColours);
    statusBar_->setGeometry(0, kHeight - kStatusHeight, kWidth, kStatusHeight);

    buildComputerList();
    buildUserLists();
    buildMarksPanel();
    buildEditBoxes();
    buildButtons();
    connectFlow();
    updateControls();
}

void RemoteAdministrationWindow::buildComputerList()
{
    greyLabel(
        this, QString(), QStringLiteral("Выберите номер компьютера"), QRect(twips(2400), twips(120), twips(3600), 24))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    computerList_ = new DropDownList(this);
    computerList_->setObjectName(QStringLiteral("cOmBo4"));
    computerList_->setGeometry(twips(6120), twips(120), twips(975), 24);
    computerList_->onOpened = [this] {
        context_.app.sounds.play(Effect::Click);
        showHint(kChooseComputerHint);
    };
    for (int n = 1; n <= context_.network.map.computerCount; ++n) {
        if (context_.network.map.isConfigured(n))
            computerList_->addItem(QStringLiteral("№ %1").arg(n), n);
    }
    connect(computerList_, &QComboBox::activated, this, &RemoteAdministrationWindow::chooseComputer);
}

void RemoteAdministrationWindow::buildUserLists()
{
    greyLabel(this, QString(), QStringLiteral("Выберите пользователя"), QRect(0, twips(720), kWidth, 24))
        ->setAlignment(Qt::AlignCenter);
    const std::array<QString, 3> names{QStringLiteral("cOmBo1"), QStringLiteral("cOmBo2"), QStringLiteral("cOmBo3")};
    const std::array<QString, 3> headerNames{
        QStringLiteral("Метка1"), QStringLiteral("Метка2"), QStringLiteral("Метка3")};
    const std::array<QString, 3> headers{QStringLiteral("Фамилия"), QStringLiteral("Имя"), QStringLiteral("Пароль")};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        greyLabel(this, headerNames[i], headers[i], QRect(kListLefts[i], kHeaderTop, kListWidth, 22));
        auto* list = new DropDownList(this);
        list->setObjectName(names[i]);
        list->setGeometry(kListLefts[i], kListTop, kListWidth, 24);
        list->setColours(kBackground, kListText);
        list->onOpened = [this] {
            context_.app.sounds.play(Effect::Click);
            showHint(admintexts::chooseUserHint());
        };
        connect(list, &QComboBox::activated, this, [this](int position) {
            showHint(admintexts::chooseUserHint());
            flow_->chooseUser(position);
        });
        lists_[i] = list;
    }
}

void RemoteAdministrationWindow::buildMarksPanel()
{
    QFont markFont = font();
    markFont.setPointSizeF(18);
    markFont.setBold(true);
    markFont.setItalic(true);
    for (std::size_t row = 0; row < markspanel::rows().size(); ++row) {
        const markspanel::Row& names = markspanel::rows()[row];
        const int top = kRowTops[row];
        rowTitles_[row] = greyLabel(
            this, names.titleName, names.title, QRect(kRowTitleLeft, top, kMarkLeft - kRowTitleLeft - 8, kRowHeight));
        // The first mark sits a little lower and further right, as laid out.
        const QPoint at = row == 0 ? QPoint(twips(6720), twips(2760)) : QPoint(kMarkLeft, top);
        auto* mark = new QLabel(this);
        mark->setObjectName(names.markName);
        mark->setGeometry(at.x(), at.y(), kWidth - at.x() - 8, kRowHeight);
        mark->setFont(markFont);
        markLabels_[row] = mark;
    }
}

void RemoteAdministrationWindow::buildEditBoxes()
{
    editMessage_ = greyLabel(this, QStringLiteral("m18"), admintexts::editPrompt(),
        QRect(twips(1433), twips(2160), kWidth - 2 * twips(1433), 44));
    editMessage_->setAlignment(Qt::AlignCenter);
    editMessage_->setWordWrap(true);

    editBoxes_ = new UserEditBoxes(this, context_.app.sounds);
    for (std::size_t i = 0; i < kEditLefts.size(); ++i) {
        QLineEdit* box = editBoxes_->boxes()[i];
        box->setGeometry(kEditLefts[i], kEditTop, kListWidth, 24);
        box->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224); color: black;"));
    }
}

QPushButton* RemoteAdministrationWindow::addButton(
    const QString& name, const QString& caption, const QString& hint, QRect geometry)
{
    QPushButton* button = setuplayout::button(this, name, caption, geometry);
    button->setProperty("hint", hint);
    button->installEventFilter(this);
    return button;
}

void RemoteAdministrationWindow::buildButtons()
{
    constexpr int width = 140;
    constexpr int height = 28;
    constexpr int gap = (kWidth - 4 * width) / 5;
    const int bottomRow = twips(5880);
    changeButton_ = addButton(QStringLiteral("chANge_but"), QStringLiteral("Изменить ID"), admintexts::changeHint(),
        QRect(gap, bottomRow, width, height));
    deleteButton_ = addButton(QStringLiteral("DEL_but"), QStringLiteral("Удалить выбранного"), admintexts::deleteHint(),
        QRect(2 * gap + width, bottomRow, width, height));
    clearButton_ = addButton(QStringLiteral("CleAR_but"), QStringLiteral("Удалить всех"), admintexts::clearHint(),
        QRect(3 * gap + 2 * width, bottomRow, width, height));
    returnButton_ = addButton(QStringLiteral("btnRETURN"), QStringLiteral("Выход"),
        QStringLiteral("Нажми, чтобы вернуться в меню 'Cетевая версия'."),
        QRect(4 * gap + 3 * width, bottomRow, width, height));

    const int editRow = twips(4320);
    acceptButton_ = addButton(QStringLiteral("butACCEPT"), QStringLiteral("Принять изменения"),
        admintexts::acceptHint(), QRect(kWidth / 2 - width - gap / 2, editRow, width, height));
    cancelButton_ = addButton(QStringLiteral("butCANCEL"), QStringLiteral("Отмена изменений"), admintexts::cancelHint(),
        QRect(kWidth / 2 + gap / 2, editRow, width, height));

    connect(returnButton_, &QPushButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Click);
        close();
    });
}

void RemoteAdministrationWindow::useTimeouts(std::chrono::milliseconds read, UserBaseLock lock)
{
    source_->useTimeouts(read, std::move(lock));
}

void RemoteAdministrationWindow::connectFlow()
{
    connect(flow_, &UserEditFlow::tablesRead, this, &RemoteAdministrationWindow::sayWhyReadOnly);
    connect(flow_, &UserEditFlow::readFailed, this, [this] { showMessage(kUnreadable); });
    connect(flow_, &UserEditFlow::stateChanged, this, &RemoteAdministrationWindow::updateControls);
    connectUserEditControls(flow_, context_.app.sounds,
        {lists_, markLabels_, changeButton_, acceptButton_, cancelButton_, deleteButton_, clearButton_, editBoxes_,
            editMessage_});
    connect(flow_, &UserEditFlow::changeFailed, this, &RemoteAdministrationWindow::showMessage);
}

void RemoteAdministrationWindow::open()
{
    setuplayout::centre(this);
    show();
    activateWindow();
    if (computerList_->count() > 0) {
        computerList_->setCurrentIndex(0);
        chooseComputer(0);
    }
}

bool RemoteAdministrationWindow::working() const
{
    return source_->busy();
}

void RemoteAdministrationWindow::chooseComputer(int index)
{
    const int computer = computerList_->itemData(index).toInt();
    source_->choose(computer, context_.network.map.folder(computer));
    flow_->read();
}

void RemoteAdministrationWindow::sayWhyReadOnly(const UserTables& tables)
{
    if (tables.readOnly)
        showMessage(tables.readOnly->describe());
}

void RemoteAdministrationWindow::updateControls()
{
    const bool shown = flow_->tables().has_value();
    const bool editing = flow_->editing();
    const bool changing = flow_->changing();
    if (!editing)
        editMessage_->setText(admintexts::editPrompt());
    // While a user is edited, the computer and the user stay the ones the edit began on.
    computerList_->setEnabled(!editing && !changing);
    for (QComboBox* list : lists_)
        list->setEnabled(shown && !editing && !changing);
    for (QLabel* title : rowTitles_)
        title->setVisible(!editing);
    for (QLabel* mark : markLabels_)
        mark->setVisible(shown && !editing);
    for (QPushButton* button : {changeButton_, deleteButton_, clearButton_}) {
        button->setVisible(!editing);
        button->setEnabled(flow_->writable());
    }
    editBoxes_->setVisible(editing);
    editMessage_->setVisible(editing);
    for (QPushButton* button : {acceptButton_, cancelButton_}) {
        button->setVisible(editing);
        button->setEnabled(!changing);
    }
}

void RemoteAdministrationWindow::showMessage(const QString& message)
{
    statusBar_->showMessage(message);
    messageShown_ = true;
}

void RemoteAdministrationWindow::showHint(const QString& hint)
{
    statusBar_->showMessage(hint);
    messageShown_ = false;
}

bool RemoteAdministrationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        showHint(watched->property("hint").toString());
    return QWidget::eventFilter(watched, event);
}

void RemoteAdministrationWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!messageShown_)
        showHint(kBackgroundHint);
    QWidget::mouseMoveEvent(event);
}

void RemoteAdministrationWindow::closeEvent(QCloseEvent* event)
{
    context_.app.sounds.play(Effect::Close);
    event->accept();
    emit closed();
}
