#include "gui/testing/ResultWindow.h"

#include "core/common/DataFiles.h"
#include "core/testing/AnswerLog.h"
#include "core/testing/Grading.h"
#include "core/testing/TestRunRules.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "platform/SoundEffects.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QPalette>

namespace {

constexpr int kWidth = 494;  // 7410 twips
constexpr int kHeight = 294; // 4410 twips
constexpr int kTitleBand = 28;

QLabel* addLabel(
    QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry, const QString& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setStyleSheet(style);
    return label;
}

} // namespace

ResultWindow::ResultWindow(const TestingContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
    , frame_(new SkinnedFrame(this, context.app, kTitleBand))
{
    setObjectName(QStringLiteral("frmFULLtestEND"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("labTitle"));
    title_->setGeometry(14, 0, kWidth - 28, kTitleBand);
    title_->setStyleSheet(QStringLiteral("color:#e8eef8;font-weight:bold;"));
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QString plain = QStringLiteral("color:#e8eef8;font-size:12pt;");
    addLabel(this, QStringLiteral("LABEL1"), QStringLiteral("Оценка за тест :"), {24, kTitleBand + 14, 170, 30}, plain);
    // The mark's word sits on a light plate so that every mark colour reads.
    markWord_ = addLabel(this, QStringLiteral("Label4"), {}, {196, kTitleBand + 10, 150, 38}, {});
    markWord_->setAlignment(Qt::AlignCenter);
    percent_ = addLabel(this, QStringLiteral("pecent_LAB"), {}, {356, kTitleBand + 14, 120, 30}, plain);
    addLabel(
        this, QStringLiteral("LABEL2"), QStringLiteral("Вы затратили на тест:"), {24, kTitleBand + 54, 200, 26}, plain);
    timeSpent_ = addLabel(this, QStringLiteral("LABEL5"), {}, {228, kTitleBand + 54, 200, 26},
        QStringLiteral("color:#ffd54a;font-size:12pt;"));
    comment_ = addLabel(this, QStringLiteral("LABEL3"), {}, {24, kTitleBand + 88, kWidth - 48, 110},
        QStringLiteral("color:#e8eef8;font-size:10pt;"));
    comment_->setWordWrap(true);
    comment_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* skins = new SkinSet(this);
    skins->addPlainArea(comment_);
    returnButton_ = new SkinButton(context_.app.skinFolder(), QStringLiteral("Testend"), QStringLiteral("return"),
        QStringLiteral("Вернуться"), this);
    returnButton_->setObjectName(QStringLiteral("cmdEXIT"));
    errorsButton_ = new SkinButton(context_.app.skinFolder(), QStringLiteral("Testend"), QStringLiteral("error"),
        QStringLiteral("Мои ошибки"), this);
    errorsButton_->setObjectName(QStringLiteral("wrong"));
    for (SkinButton* button : {returnButton_, errorsButton_}) {
        skins->add(button);
        button->showNormalBitmap();
    }
    returnButton_->move(kWidth - returnButton_->width() - 24, kHeight - returnButton_->height() - 18);
    errorsButton_->move(24, kHeight - errorsButton_->height() - 18);
    connect(returnButton_, &SkinButton::clicked, this, [this] { leave(true); });
    connect(errorsButton_, &SkinButton::clicked, this, &ResultWindow::errorReviewRequested);
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({returnButton_});
    keys->setEscapeButtons({returnButton_});
    keys->setTabOrder({returnButton_, errorsButton_});
}

void ResultWindow::open()
{
    TestingState& testing = context_.testing;
    const TestRun& run = testing.run;
    errorsButton_->hide();
    testing.answerLog.clear();
    setWindowTitle(QStringLiteral("Тест: ") + run.testName);
    title_->setText(windowTitle());
    percent_->setText(QStringLiteral("(") + run.percentText + QStringLiteral("%)"));

    const MarkLook look = markLook(run.grade);
    markWord_->setText(look.word);
    const QColor colour = look.rgb ? QColor::fromRgb(*look.rgb) : QApplication::palette().color(QPalette::ButtonText);
    markWord_->setStyleSheet(
        QStringLiteral("background:#f4f1e6;border-radius:4px;font-size:18pt;font-weight:bold;color:%1;")
            .arg(colour.name()));
    comment_->setText(look.comment);
    if (look.sound == MarkSound::Laugh)
        context_.app.sounds.play(Effect::Laugh);
    else if (look.sound == MarkSound::Applause)
        context_.app.sounds.play(Effect::Applause);
    timeSpent_->setText(run.timeSpentText);

    if (const Status read = readAnswerLog(context_.app.data().file(datafiles::answerLog()), testing.answerLog))
        errorsButton_->setVisible(testrun::errorReviewOffered(testing.answerLog, testing.showErrorsMode, run.bankFile));
    else
        qWarning().noquote() << "no review of errors offered:" << read.failure().describe();

    frame_->centreOnScreen();
    SkinnedFrame::present(this);
}

void ResultWindow::leave(bool byButton)
{
    if (leaving_)
        return;
    leaving_ = true;
    emit left(); // stores the mark before the close sounds
    if (byButton)
        context_.app.sounds.play(Effect::Close);
    close();
}

void ResultWindow::closeEvent(QCloseEvent* event)
{
    leave(false);
    event->accept();
}
