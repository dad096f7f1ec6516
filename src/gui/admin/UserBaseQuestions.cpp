#include "gui/admin/UserBaseQuestions.h"

#include "core/admin/UserEdits.h"
#include "gui/common/AppContext.h"
#include "gui/common/MessageWindows.h"
#include "platform/SoundEffects.h"

bool confirmUserDeletion(AppContext& app, const SelectedUser& selected)
{
    app.sounds.play(Effect::Click);
    switch (deletePermission(selected)) {
    case DeletePermission::Administrator:
        showWarning(app, administratorDeletionText());
        return false;
    case DeletePermission::EmptiedRecord:
        return false;
    case DeletePermission::Allowed:
        break;
    }
    return askConfirmation(app, QStringLiteral("Эта команда удалит всю информацию о пользователе."));
}

bool confirmClearingUsers(AppContext& app)
{
    app.sounds.play(Effect::Click);
    const bool confirmed
        = askConfirmation(app, QStringLiteral("Эта команда удалит всех пользователей , кроме администратора."));
    app.common.confirmAnswer = false;
    return confirmed;
}

UserEditFlow::Questions userBaseQuestions(AppContext& app)
{
    return {[&app](const SelectedUser& selected) { return confirmUserDeletion(app, selected); },
        [&app] { return confirmClearingUsers(app); }};
}
