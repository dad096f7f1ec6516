#include "gui/reader/ReaderModes.h"

#include "gui/reader/AboutWindow.h"
#include "gui/reader/ContentsWindow.h"
#include "gui/reader/HelpWindow.h"
#include "gui/reader/ReaderWindow.h"
#include "gui/reader/ReaderContext.h"
#include "gui/common/MessageWindows.h"

#include <QDir>

namespace readerwindows {

frmChGlava* showContents(const ReaderContext& context)
{
    const QString name = QStringLiteral("frmChGlava");
    auto* contents = context.app.window<frmChGlava>(name);
    if (!contents) {
        contents = new frmChGlava(context);
        if (!contents->load()) {
            delete contents;
            showWarning(context.app, QStringLiteral("Не удалось открыть оглавление курса %1.")
                                     .arg(QDir::toNativeSeparators(context.app.data().file(QStringLiteral("soderjanie.txt")))));
            return nullptr;
        }
        context.app.windows.insert(name, contents);
    }
    contents->show();
    contents->activateWindow();
    return contents;
}

frmReadLearn* showReader(const ReaderContext& context)
{
    auto* reader = new frmReadLearn(context);
    reader->showMaximized();
    reader->activateWindow();
    return reader;
}

} // namespace readerwindows

namespace modes {

namespace {

QWidget* showHelp(const ReaderContext& context, QWidget* opener)
{
    auto* help = new frmHELP(context, opener);
    help->showMaximized();
    help->activateWindow();
    return help;
}

} // namespace

QWidget* openContents(const ReaderContext& context)
{
    return readerwindows::showContents(context);
}

QWidget* openHelp(const ReaderContext& context)
{
    context.reader.helpFromConsole = false;
    return showHelp(context, nullptr);
}

QWidget* openConsoleHelp(const ReaderContext& context, QWidget* console)
{
    context.reader.helpFromConsole = true;
    return showHelp(context, console);
}

QWidget* openResultsHistory(const ReaderContext& context, QWidget* report)
{
    context.reader.showResultsHistory = true;
    return showHelp(context, report);
}

QWidget* openAbout(const ReaderContext& context)
{
    auto* about = new frmWebABOUT(context);
    about->show();
    about->activateWindow();
    return about;
}

} // namespace modes
