#include "gui/network/NetworkConsoleWindow.h"

#include "core/network/ComputerPoller.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int kRowTop = 64;
constexpr int kRowPitch = 24; // 360 twips

// Columns: number, surname, progress, right answers, current question, mark.
constexpr QRect kColumns[]
    = {{10, 0, 90, 22}, {104, 0, 200, 22}, {308, 0, 220, 18}, {532, 0, 90, 22}, {626, 0, 70, 22}, {700, 0, 60, 22}};

QString needSetupText()
{
    return QStringLiteral(" Программа не обнаружила настроек сетевой версии. Нажмите кнопку 'Настройка сети' и "
                          "настройте сетевую версию. Для этого необходимо установить эту программу на все сетевые "
                          "компьютеры и включить эти компьютеры.");
}

// The buttons along the bottom, left to right, each as wide as its caption needs.
QRect bottomButton(int index)
{
    constexpr int widths[] = {118, 92, 98, 124, 102, 90, 90};
    int left = 10;
    for (int k = 0; k < index; ++k)
        left += widths[k] + 6;
    return {left, 484, widths[index], 36};
}

QLabel* rowLabel(QWidget* parent, const QString& name, int column, int row)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(row));
    label->setGeometry(kColumns[column].translated(0, kRowTop + row * kRowPitch));
    return label;
}

// A late row keeps its values in the colour of text that does not apply now.
void drawLate(QWidget* cell, bool late)
{
    QPalette palette = cell->parentWidget()->palette();
    if (late) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Highlight})
            palette.setColor(role, palette.color(QPalette::Disabled, role));
    }
    cell->setPalette(palette);
}

} // namespace

NetworkConsoleWindow::NetworkConsoleWindow(const NetworkContext& context)
    : context_(context)
{
    setObjectName(QStringLiteral("frmNET"));
    setWindowTitle(QStringLiteral("Сетевая версия"));
    setFixedSize(770, 560);
    setMouseTracking(true);

    const QString headers[] = {QStringLiteral("Компьютер"), QStringLiteral("Пользователь"), QStringLiteral("Прогресс"),
        QStringLiteral("Правильных"), QStringLiteral("Текущий"), QStringLiteral("Оценка")};
    for (int column = 0; column < 6; ++column) {
        auto* header = new QLabel(headers[column], this);
        header->setGeometry(kColumns[column].translated(0, 36));
        header->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    buildRows();

    previousButton_ = addButton(QStringLiteral("btnPREV15"), QStringLiteral("Предыдущие 15 человек"),
        QStringLiteral("Показать статистику предыдущих 15 человек."), QRect(10, 432, 220, 30));
    nextButton_ = addButton(QStringLiteral("btnNEXT15"), QStringLiteral("Следующие 15 человек"),
        QStringLiteral("Показать статистику следующих 15 человек."), QRect(540, 432, 220, 30));
    auto* setupButton = addButton(QStringLiteral("btnNETSetup"), QStringLiteral("Настройка сети"),
        QStringLiteral("Настроить сетевую версию. Внести изменения."), bottomButton(0));
    watchButton_ = addButton(QStringLiteral("btnTestALONE"), QStringLiteral("Слежение"),
        QStringLiteral("Ознакомиться с ответами одного пользователя."), bottomButton(1));
    reportButton_ = addButton(QStringLiteral("btnLOG"), QStringLiteral("Результаты"),
        QStringLiteral("Посмотреть результаты теста. Распечатка результатов теста."), bottomButton(2));
    analysisButton_ = addButton(QStringLiteral("btnVOPstat"), QStringLiteral("Анализ вопросов"),
        QStringLiteral("Посмотреть, на какие вопросы теста класс чаще отвечает неверно."), bottomButton(3));
    administrationButton_ = addButton(QStringLiteral("btnNETadmin"), QStringLiteral("Достижения"),
        QStringLiteral("Посмотреть 'Достижения' на сетевом компьютере."), bottomButton(4));
    auto* helpButton = addButton(QStringLiteral("btnHELP"), QStringLiteral("Помощь"),
        QStringLiteral("Помощь для сетевой версии."), bottomButton(5));
    auto* exitButton = addButton(QStringLiteral("btnEXIT"), QStringLiteral("Выход"),
        QStringLiteral("Вернуться в предыдущее меню."), bottomButton(6));

    needSetupLabel_ = new QLabel(needSetupText(), this);
    needSetupLabel_->setObjectName(QStringLiteral("metNEEDsetup"));
    needSetupLabel_->setGeometry(135, 160, 500, 140);
    needSetupLabel_->setFrameShape(QFrame::Box);
    needSetupLabel_->setAlignment(Qt::AlignCenter);
    needSetupLabel_->setWordWrap(true);
    needSetupLabel_->setStyleSheet(
        QStringLiteral("color: rgb(128,0,0); background: palette(window); font-size: 12pt;"));
    needSetupLabel_->hide();

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setGeometry(0, 532, 770, 28);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("Timer1"));
    watcherTimer_ = new QTimer(this);
    watcherTimer_->setObjectName(QStringLiteral("Timer2"));
    watcherTimer_->setInterval(100);
    connect(refreshTimer_, &QTimer::timeout, this, &NetworkConsoleWindow::refreshTick);
    connect(watcherTimer_, &QTimer::timeout, this, &NetworkConsoleWindow::watcherTick);

    useRemoteReads(readLiveFile, remote::kDefaultTimeout);

    connect(previousButton_, &QPushButton::clicked, this, [this] { turnPage(false); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { turnPage(true); });
    connect(setupButton, &QPushButton::clicked, this, [this] { context_.network.setupRequested = true; });
    announceClicks(setupButton, Effect::Open, &NetworkConsoleWindow::setupRequested);
    announceClicks(watchButton_, Effect::Open, &NetworkConsoleWindow::watchRequested);
    announceClicks(reportButton_, Effect::Open, &NetworkConsoleWindow::reportRequested);
    announceClicks(analysisButton_, Effect::Open, &NetworkConsoleWindow::analysisRequested);
    announceClicks(administrationButton_, Effect::Open, &NetworkConsoleWindow::remoteAdministrationRequested);
    announceClicks(helpButton, Effect::Help, &NetworkConsoleWindow::helpRequested);
    connect(exitButton, &QPushButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Close);
        close();
    });
}

NetworkConsoleWindow::~NetworkConsoleWindow() = default;

std::array<QWidget*, 6> NetworkConsoleWindow::Row::cells() const
{
    return {number, surname, progress, right, current, mark};
}

void NetworkConsoleWindow::buildRows()
{
    for (int k = 0; k < kRows; ++k) {
        Row& row = rows_[k];
        row.number = rowLabel(this, QStringLiteral("Met_USER"), 0, k);
        row.surname = rowLabel(this, QStringLiteral("Met_NAME"), 1, k);
        row.progress = new QProgressBar(this);
        row.progress->setObjectName(QStringLiteral("ProgreSS1(%1)").arg(k));
        row.progress->setGeometry(kColumns[2].translated(0, kRowTop + 2 + k * kRowPitch));
        row.progress->setTextVisible(false);
        row.progress->setRange(1, 100);
        row.progress->setValue(1);
        row.right = rowLabel(this, QStringLiteral("Met_Prav"), 3, k);
        row.current = rowLabel(this, QStringLiteral("Met_CURR"), 4, k);
        row.mark = rowLabel(this, QStringLiteral("Met_OCENKA"), 5, k);
        for (QWidget* cell : row.cells())
            cell->installEventFilter(this); // a late row's hint
    }
}

QPushButton* NetworkConsoleWindow::addButton(
    const QString& name, const QString& caption, const QString& hint, QRect geometry)
{
    QPushButton* button = setuplayout::button(this, name, caption, geometry);
    button->setProperty("hint", hint);
    button->installEventFilter(this);
    return button;
}

void NetworkConsoleWindow::announceClicks(QPushButton* button, Effect effect, void (NetworkConsoleWindow::*request)())
{
    connect(button, &QPushButton::clicked, this, [this, effect, request] {
        context_.app.sounds.play(effect);
        emit(this->*request)();
    });
}

void NetworkConsoleWindow::useRemoteReads(RemoteFileReader reader, std::chrono::milliseconds timeout)
{
    delete poller_; // a batch still running is dropped with it
    reader_ = std::move(reader);
    poller_ = new ComputerPoller(timeout, this);
    connect(poller_, &ComputerPoller::finished, this, &NetworkConsoleWindow::applyPoll);
}

void NetworkConsoleWindow::pollNow()
{
    poller_->start(liveStateTasks(context_.network.map, reader_)); // none while one runs: its results will do
}

bool NetworkConsoleWindow::polling() const
{
    return poller_->busy();
}

void NetworkConsoleWindow::open()
{
    setuplayout::centre(this);
    watcherTimer_->start();
    if (!hasNetworkMap(context_.mapFile())) {
        administrationButton_->setEnabled(false);
        showUnconfigured();
        refreshTimer_->stop();
    } else {
        readMapAndStartPaging();
        refreshTimer_->start(1000);
    }
    clearRows();
    show();
    activateWindow();
}

void NetworkConsoleWindow::clearRows()
{
    for (Row& row : rows_) {
        for (QLabel* cell : {row.number, row.surname, row.right, row.current, row.mark}) {
            cell->clear();
            cell->show();
        }
        row.progress->setRange(1, 100);
        row.progress->setValue(1);
    }
}

void NetworkConsoleWindow::showUnconfigured()
{
    watchButton_->setEnabled(false);
    reportButton_->setEnabled(false);
    analysisButton_->setEnabled(false);
    previousButton_->hide();
    nextButton_->hide();
    setBarsVisible(false);
    needSetupLabel_->show();
}

void NetworkConsoleWindow::showConfigured()
{
    watchButton_->setEnabled(true);
    reportButton_->setEnabled(true);
    analysisButton_->setEnabled(true);
    administrationButton_->setEnabled(true);
    needSetupLabel_->hide();
    setBarsVisible(true);
}

void NetworkConsoleWindow::readMapAndStartPaging()
{
    setBarsVisible(true);
    context_.network.classRead = false;
    const Result<MapFileState> read = loadNetworkMap(context_.mapFile(), context_.network);
    if (!read)
        qWarning("%s", qPrintable(read.failure().describe()));
    paging_ = ConsolePaging(context_.network.map.computerCount);
    showPagingButtons();
}

void NetworkConsoleWindow::setBarsVisible(bool visible)
{
    for (Row& row : rows_)
        row.progress->setVisible(visible && row.number->isVisibleTo(this));
}

bool NetworkConsoleWindow::refreshOn() const
{
    return refreshTimer_->isActive();
}

void NetworkConsoleWindow::resumeRefreshSoon()
{
    refreshTimer_->start(100);
}

void NetworkConsoleWindow::delayNextRefresh()
{
    refreshTimer_->setInterval(100); // restarts a running timer, leaves a stopped one stopped
}

void NetworkConsoleWindow::stopRefresh()
{
    refreshTimer_->stop();
}

void NetworkConsoleWindow::refreshTick()
{
    if (context_.network.setupRequested) {
        context_.network.setupRequested = false;
        if (!hasNetworkMap(context_.mapFile())) {
            showUnconfigured();
        } else {
            readMapAndStartPaging();
            refreshTimer_->setInterval(100);
        }
        return;
    }
    if (!isVisible()) {
        pollMissed_ = true; // nobody would see it: the next showing polls at once
        return;
    }
    if (!poller_->start(liveStateTasks(context_.network.map, reader_)))
        return; // the previous poll has not answered yet
    refreshTimer_->setInterval(5000);
}

void NetworkConsoleWindow::watcherTick()
{
    if (!context_.network.configWritten)
        return;
    context_.network.configWritten = false;
    refreshTimer_->start();
    readMapAndStartPaging();
    refreshTick();
}

void NetworkConsoleWindow::applyPoll(const QList<remote::Result>& results)
{
    NetworkState& network = context_.network;
    applyLiveStates(network.map, results, network.live, network.contacts, PollClock::now());
    network.classRead = true;
    showPagingButtons();
    fillPage();
    emit pollApplied();
}

void NetworkConsoleWindow::showPagingButtons()
{
    previousButton_->setVisible(paging_.previousVisible());
    nextButton_->setVisible(paging_.nextVisible());
}

void NetworkConsoleWindow::fillPage()
{
    NetworkState& network = context_.network;
    const QList<ConsoleRow> rows = consolePageRows(paging_, network.live, network.contacts, PollClock::now());
    const bool barsShown = !needSetupLabel_->isVisibleTo(this);
    for (int k = 0; k < kRows; ++k) {
        Row& row = rows_[k];
        const bool shown = k < rows.size();
        for (QLabel* cell : {row.number, row.surname, row.right, row.current, row.mark})
            cell->setVisible(shown);
        row.progress->setVisible(shown && barsShown);
        if (!shown)
            continue;
        const ConsoleRow& values = rows[k];
        row.number->setText(values.number);
        row.surname->setText(values.surname);
        row.progress->setRange(1, values.barMaximum);
        row.progress->setValue(values.barValue);
        row.right->setText(values.right);
        row.current->setText(values.current);
        row.mark->setText(values.mark);
        for (QWidget* cell : row.cells()) {
            drawLate(cell, values.late);
            cell->setProperty("hint", values.hint);
            if (cell->underMouse())
                statusBar_->showMessage(values.hint);
        }
    }
}

void NetworkConsoleWindow::turnPage(bool forward)
{
    context_.app.sounds.play(Effect::Click);
    if (forward)
        paging_.next();
    else
        paging_.previous();
    showPagingButtons();
    refreshTimer_->setInterval(10);
    fillPage();
}

bool NetworkConsoleWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QString hint = watched->property("hint").toString();
    if (event->type() == QEvent::Enter)
        statusBar_->showMessage(hint);
    // A control hidden under the mouse gets no Leave: its hint goes with it.
    if (event->type() == QEvent::Hide && !hint.isEmpty() && statusBar_->currentMessage() == hint)
        statusBar_->clearMessage();
    return QWidget::eventFilter(watched, event);
}

void NetworkConsoleWindow::mouseMoveEvent(QMouseEvent* event)
{
    statusBar_->clearMessage();
    QWidget::mouseMoveEvent(event);
}

void NetworkConsoleWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (pollMissed_ && refreshTimer_->isActive())
        refreshTimer_->start(100);
    pollMissed_ = false;
}

void NetworkConsoleWindow::closeEvent(QCloseEvent* event)
{
    refreshTimer_->stop();
    watcherTimer_->stop();
    event->accept();
    emit closed();
}
