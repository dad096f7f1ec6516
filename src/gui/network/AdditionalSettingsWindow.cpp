#include "gui/network/AdditionalSettingsWindow.h"

#include "core/network/ComputerPoller.h"
#include "gui/common/MessageWindows.h"
#include "platform/SoundEffects.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 560;

QRadioButton* addOption(
    QButtonGroup* group, QWidget* parent, const QString& objectName, const QString& caption, int value)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(objectName);
    group->addButton(option, value);
    return option;
}

} // namespace

AdditionalSettingsWindow::AdditionalSettingsWindow(const NetworkContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
    , answerTimes_(new QButtonGroup(this))
    , errorDisplays_(new QButtonGroup(this))
    , distribution_(new ComputerPoller(remote::kDefaultTimeout, this))
{
    setObjectName(QStringLiteral("frmDopSETUP"));
    setWindowTitle(QStringLiteral("Дополнительные настройки"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    buildAnswerTimeGroup(layout);
    buildErrorDisplayGroup(layout);

    unreachedLine_ = new QLabel(this);
    unreachedLine_->setObjectName(QStringLiteral("labNotReached"));
    unreachedLine_->setStyleSheet(QStringLiteral("color:rgb(160,0,0);"));
    unreachedLine_->setWordWrap(true); // many computers switched off: every number stays readable
    layout->addWidget(unreachedLine_);

    applyButton_ = new QPushButton(QStringLiteral("Принять изменения"), this);
    applyButton_->setObjectName(QStringLiteral("Комманда1"));
    returnButton_ = new QPushButton(QStringLiteral("Вернуться"), this);
    returnButton_->setObjectName(QStringLiteral("Комманда2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton_);
    buttons->addWidget(returnButton_);
    layout->addLayout(buttons);

    for (QButtonGroup* group : {answerTimes_, errorDisplays_})
        connect(group, &QButtonGroup::buttonClicked, this, [this] { context_.app.sounds.play(Effect::Click); });
    connect(applyButton_, &QPushButton::clicked, this, &AdditionalSettingsWindow::apply);
    connect(returnButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(distribution_, &ComputerPoller::finished, this, [this](const QList<remote::Result>& results) {
        applyButton_->setEnabled(true);
        showUnreached(remote::unanswered(results));
    });

    setFixedWidth(kWidth);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    settings_ = readAdditionalSettings(context_.app.data());
    showSettings();
}

void AdditionalSettingsWindow::buildAnswerTimeGroup(QVBoxLayout* layout)
{
    auto* frame = new QGroupBox(QStringLiteral("Время на ответ в тесте"), this);
    frame->setObjectName(QStringLiteral("Рамка1"));
    auto* grid = new QGridLayout(frame);

    auto* note = new QLabel(
        QStringLiteral("Вы можете задать время отводимое на ответ в тестах, изменения будут приняты при условии "
                       "выполнения настроки сетевой версии и включенном состоянии компьютеров, для возвращения "
                       "параметра к первоначальному значению необходимо выбрать пункт \"1 минута\""),
        frame);
    note->setObjectName(QStringLiteral("Метка1"));
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 3);

    const QList<std::pair<QString, QString>> options{{QStringLiteral("MIN1"), QStringLiteral("1 минута")},
        {QStringLiteral("MIN2"), QStringLiteral("2 минуты")}, {QStringLiteral("MIN3"), QStringLiteral("3 минуты")},
        {QStringLiteral("MIN4"), QStringLiteral("4 минуты")}, {QStringLiteral("MIN5"), QStringLiteral("5 минут")}};
    for (int minutes = 1; minutes <= options.size(); ++minutes) {
        const auto& [name, caption] = options[minutes - 1];
        grid->addWidget(
            addOption(answerTimes_, frame, name, caption, minutes), 1 + (minutes - 1) / 3, (minutes - 1) % 3);
    }
    grid->addWidget(addOption(answerTimes_, frame, QStringLiteral("UNLIM"), QStringLiteral("бесконечность"), 9), 2, 2);
    layout->addWidget(frame);
}

void AdditionalSettingsWindow::buildErrorDisplayGroup(QVBoxLayout* layout)
{
    auto* frame = new QGroupBox(QStringLiteral("После теста показывать ошибки?"), this);
    frame->setObjectName(QStringLiteral("Рамка2"));
    auto* column = new QVBoxLayout(frame);
    column->addWidget(addOption(errorDisplays_, frame, QStringLiteral("test1"), QStringLiteral("да"), 1));
    column->addWidget(addOption(errorDisplays_, frame, QStringLiteral("test2"), QStringLiteral("нет"), 2));
    column->addWidget(
        addOption(errorDisplays_, frame, QStringLiteral("test3"), QStringLiteral("да, кроме теста по курсу"), 3));
    layout->addWidget(frame);
}

void AdditionalSettingsWindow::showSettings()
{
    // A value no option stands for selects none; applying then keeps it.
    if (QAbstractButton* option = answerTimes_->button(settings_.answerTime))
        option->setChecked(true);
    if (QAbstractButton* option = errorDisplays_->button(settings_.showErrorsMode))
        option->setChecked(true);
}

bool AdditionalSettingsWindow::isDistributing() const
{
    return distribution_->busy();
}

void AdditionalSettingsWindow::apply()
{
    context_.app.sounds.play(Effect::Click);
    const Result<MapFileState> map = loadNetworkMap(context_.mapFile(), context_.network);
    if (!map)
        showWarning(context_.app, map.failure().describe());

    if (answerTimes_->checkedId() != -1)
        settings_.answerTime = answerTimes_->checkedId();
    if (errorDisplays_->checkedId() != -1)
        settings_.showErrorsMode = errorDisplays_->checkedId();
    context_.testing.showErrorsMode = settings_.showErrorsMode;

    const Status local = writeAdditionalSettings(context_.app.data(), settings_);
    if (!local)
        showWarning(context_.app, local.failure().describe());

    QList<remote::Task> writes = settingsDistribution(context_.network.map, settings_);
    if (writes.isEmpty()) {
        unreachedLine_->clear();
        return;
    }
    unreachedLine_->setText(QStringLiteral("Запись настроек на компьютеры сети..."));
    applyButton_->setEnabled(false);
    distribution_->start(std::move(writes));
}

void AdditionalSettingsWindow::showUnreached(const QList<int>& computers)
{
    QStringList numbers;
    for (int computer : computers)
        numbers.append(QString::number(computer));
    unreachedLine_->setText(numbers.isEmpty()
            ? QString()
            : QStringLiteral("Не удалось записать настройки на компьютеры: ") + numbers.join(QStringLiteral(", ")));
}

void AdditionalSettingsWindow::closeEvent(QCloseEvent* event)
{
    // Writes still running on a hung share are left to end on their own.
    context_.app.sounds.play(Effect::Close);
    emit closed();
    event->accept();
}
