#include "gui/testing/TestWindows.h"

#include "core/common/DataFiles.h"
#include "core/testing/AnswerLog.h"
#include "core/testing/StoreTestMark.h"
#include "core/testing/TestRunRules.h"
#include "gui/testing/TestingContext.h"
#include "gui/common/MessageWindows.h"
#include "gui/testing/IntroWindow.h"
#include "gui/testing/PictureViewer.h"
#include "gui/testing/RunnerWindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QtDebug>

namespace testwindows {

const UniformDraw& shuffleDraw()
{
    static const UniformDraw draw = ReseedingRandom();
    return draw;
}

void showTestChoice(const TestingContext& context)
{
    if (QWidget* choice = context.app.windows.value(QStringLiteral("frmTestCh"))) {
        choice->show();
        choice->activateWindow();
    }
}

void closeRun(const TestingContext& context)
{
    if (auto* runner = context.app.window<fullTST>(QStringLiteral("fullTST")))
        runner->dismiss();
    if (auto* intro = context.app.window<frmFullTest>(QStringLiteral("frmFullTest")))
        intro->close();
}

PICview* openPicture(const TestingContext& context, QWidget* owner)
{
    closePicture(context);
    auto* viewer = new PICview(context);
    context.app.windows.insert(QStringLiteral("PICview"), viewer);
    viewer->open(owner);
    return viewer;
}

void closePicture(const TestingContext& context)
{
    if (QWidget* viewer = context.app.windows.value(QStringLiteral("PICview")))
        viewer->close();
    context.testing.run.pictureViewerOpen = false;
}

void storeMark(const TestingContext& context)
{
    const Status stored = storeTestMark(context.testing.run, context.testing.catalogue, context.user,
                                        context.app.data().file(datafiles::userBase()));
    if (!stored)
        showWarning(context.app, stored.failure().describe());
}

void writeLiveTestState(const TestingContext& context)
{
    const QString path = context.app.data().file(datafiles::liveTestState());
    if (!::writeLiveTestState(path, testrun::liveHeader(context.user, context.testing), context.testing.run.questionNumber))
        qWarning() << "could not write" << path;
}

void writeAnswerLog(const TestingContext& context)
{
    const QString path = context.app.data().file(datafiles::answerLog());
    if (!::writeAnswerLog(path, testrun::liveHeader(context.user, context.testing), context.testing.answerLog))
        qWarning() << "could not write" << path;
}

void showAnswer(QRadioButton* option, const QString& text)
{
    constexpr int kSmallestPoint = 7;
    const int room = option->width() - option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
                     - option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) - 6;
    QFont font = QApplication::font(option);
    while (font.pointSize() > kSmallestPoint && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    option->setFont(font);
    option->setText(text);
}

} // namespace testwindows
