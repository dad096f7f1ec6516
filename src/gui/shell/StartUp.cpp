#include "gui/shell/StartUp.h"

#include "core/common/DataFiles.h"
#include "core/common/SettingFile.h"
#include "core/shell/AppState.h"
#include "core/shell/StartUpSteps.h"
#include "core/users/UserBase.h"
#include "gui/common/AppContext.h"
#include "gui/common/ProgramIcon.h"
#include "gui/shell/MainMenuWindow.h"
#include "gui/shell/Navigator.h"
#include "gui/shell/SplashWindow.h"
#include "gui/users/IdentificationWindow.h"
#include "platform/Platform.h"
#include "platform/QtTranslations.h"
#include "platform/SoundEffects.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QtDebug>

namespace {

// One clear word about a file the program cannot start without.
int failToStart(AppContext& context, const QString& message)
{
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Lumora"), message + QStringLiteral("\n\nПрограмма будет закрыта."));
    box.setObjectName(QStringLiteral("startFailure"));
    context.showModal(box);
    return 1;
}

void logWarnings(const QStringList& lines)
{
    for (const QString& line : lines)
        qWarning().noquote() << line;
}

ViewerInstallation viewerInstallation(const DataRoot& data)
{
    ViewerInstallation viewer;
    viewer.viewerFolder = platform::viewerFolder(&viewer.parentFolder);
    viewer.dataFolder = data.folder();
    return viewer;
}

// What the main menu needs before it exists: the data folder tidied, the
// test catalogue loaded and the menu's picture, which is handed over. The
// failure is the one the program cannot start without.
Result<QPixmap> prepareMainMenu(TestingState& testing, const DataRoot& data)
{
    logWarnings(tidyDataFolder(data, viewerInstallation(data)));

    const QString picturePath = data.file(QStringLiteral("jpg\\main\\3_1.jpg"));
    QPixmap picture(picturePath);
    if (picture.isNull())
        return Failure{QStringLiteral("Не найдена картинка главного меню:\n%1").arg(picturePath), {}};

    QStringList catalogueLog;
    const Status catalogue = loadTestCatalogue(data, testing, catalogueLog);
    logWarnings(catalogueLog);
    if (!catalogue)
        return catalogue.failure();
    return picture;
}

} // namespace

int runStartUp(AppState& state, AppContext& context, const std::function<int()>& eventLoop)
{
    platform::installQtTranslations();
    state.common.soundOn = true;
    state.common.skinFolder = context.data().file(QStringLiteral("jpg\\skin"));
    QApplication::setWindowIcon(programIcon(context.data()));
    state.user.switchingUser = false;

    // Only a base that cannot be opened stops the program here; a damaged
    // one is reported where the user signs in, and is never rewritten.
    const Result<int> userCount = readUserCount(context.data().file(datafiles::userBase()));
    if (!userCount && userCount.failure().line == 0)
        return failToStart(context, userCount.failure().describe());
    if (!userCount)
        qWarning().noquote() << userCount.failure().describe();
    logWarnings(storeWaitingChanges(context.data()));

    {
        IdentificationWindow identification(context, state.user);
        context.showModal(identification);
        if (identification.cancelledAtStartUp())
            return 0;
        identification.closeStep();
    }

    state.testing.showErrorsMode = readSettingOr(context.data().file(datafiles::errorDisplay()), 1);

    SplashWindow splash(context);
    splash.show();
    splash.repaint();

    const Result<QPixmap> menuPicture = prepareMainMenu(state.testing, context.data());
    if (!menuPicture)
        return failToStart(context, menuPicture.failure().message);
    MainMenuWindow menu(context, state, *menuPicture);
    Navigator navigator(state, context);
    navigator.attachMainMenu(&menu);
    QObject::connect(&splash, &SplashWindow::finished, &navigator, &Navigator::showMainMenu);
    const int exitCode = eventLoop();
    return exitCode;
}

int runLumora(QApplication& application)
{
    AppState state;
    state.common.programFolder = platform::programFolder();
    SoundEffects sounds(DataRoot(state.common.programFolder).file(QStringLiteral("wav")), state.common.soundOn);
    sounds.setBeep(&QApplication::beep);
    AppContext context(state.common, sounds);
    return runStartUp(state, context, [&application] { return application.exec(); });
}
