#include "checks/Checks.h"
#include "core/common/DataPath.h"
#include "gui/authoring/EditorWindow.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QIcon>

// LumoraEditor: the course editor, beside Lumora. It opens the data folder
// named on its command line, else the one beside it.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const DataRoot data(platform::programFolder());
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(data.file(QStringLiteral("jpg\\skin\\icon\\editor_%1.png").arg(size)), QSize(size, size));
    application.setWindowIcon(icon);

    const TestFileChecker checker;
    EditorWindow editor(checker);
    editor.show();
    const QStringList arguments = application.arguments();
    editor.openFolder(arguments.size() > 1 ? arguments[1] : data.folder());
    return application.exec();
}
