#include "gui/testing/RunRecords.h"

#include "core/common/DataFiles.h"
#include "core/testing/AnswerLog.h"
#include "core/testing/StoreTestMark.h"
#include "core/testing/TestRunRules.h"
#include "gui/common/MessageWindows.h"
#include "gui/testing/TestingContext.h"
#include "gui/users/UserBaseWait.h"

#include <QtDebug>

namespace runrecords {

void storeMarkOnLeaving(const TestingContext& context)
{
    const Result<Stored> stored = ::storeMarkOnLeaving(context.testing.run, context.testing.catalogue, context.user,
        userBaseForWindow(context.app, context.app.data().file(datafiles::userBase()), kStudentWorkWait));
    if (!stored)
        showWarning(context.app, stored.failure().describe());
    else if (*stored == Stored::KeptForLater)
        showWarning(context.app,
            QStringLiteral("Базу пользователей всё ещё записывает другая программа. Ваш результат не потерян: он "
                           "сохранён на этом компьютере и будет записан в базу пользователей при первой возможности."));
}

void writeLiveTestState(const TestingContext& context)
{
    const QString path = context.app.data().file(datafiles::liveTestState());
    const Status written = ::writeLiveTestState(
        path, testrun::liveHeader(context.user, context.testing), context.testing.run.questionNumber);
    if (!written)
        qWarning().noquote() << written.failure().describe();
}

void writeAnswerLog(const TestingContext& context)
{
    const QString path = context.app.data().file(datafiles::answerLog());
    const Status written
        = ::writeAnswerLog(path, testrun::liveHeader(context.user, context.testing), context.testing.answerLog);
    if (!written)
        qWarning().noquote() << written.failure().describe();
}

void removeStaleAnswerLog(const TestingContext& context)
{
    const Status removed = removeAnswerLog(context.app.data().file(datafiles::answerLog()));
    if (!removed)
        qWarning().noquote() << removed.failure().describe();
}

} // namespace runrecords
