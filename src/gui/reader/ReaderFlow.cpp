#include "gui/reader/ReaderFlow.h"

#include "core/common/DataFiles.h"
#include "core/reader/CoursePage.h"
#include "gui/common/MessageWindows.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/reader/AboutWindow.h"
#include "gui/reader/ContentsWindow.h"
#include "gui/reader/ReaderWindow.h"

#include <QtDebug>

ReaderFlow::ReaderFlow(const ReaderContext& context, QObject* parent)
    : QObject(parent)
    , context_(context)
{
}

ReaderFlow::~ReaderFlow()
{
    for (const QPointer<QWidget>& window : std::as_const(owned_))
        delete window.data();
}

template <typename Window> Window* ReaderFlow::own(Window* window)
{
    owned_.removeIf([](const QPointer<QWidget>& gone) { return gone.isNull(); });
    owned_.append(window);
    return window;
}

ContentsWindow* ReaderFlow::openContents()
{
    contentsFromReader_ = false;
    return showContents();
}

ContentsWindow* ReaderFlow::showContents()
{
    // A hidden contents window comes back as the student left it.
    if (!contents_) {
        auto* contents = new ContentsWindow(context_);
        if (const Status loaded = contents->load(); !loaded) {
            delete contents;
            showWarning(context_.app, loaded.failure().describe());
            return nullptr;
        }
        contents_ = own(contents);
        connect(contents, &ContentsWindow::pageChosen, this, &ReaderFlow::handOverToReader);
        connect(contents, &ContentsWindow::cancelled, this, [this, contents] {
            if (contentsFromReader_)
                handOverToReader();
            else
                contents->close();
        });
        connect(contents, &ContentsWindow::closed, this, [this] {
            contentsFromReader_ = false;
            emit mainMenuRequested();
        });
    }
    SkinnedFrame::present(contents_);
    return contents_;
}

void ReaderFlow::handOverToReader()
{
    contentsFromReader_ = false;
    openReader();
}

ReaderWindow* ReaderFlow::openReader()
{
    auto* reader = own(new ReaderWindow(context_));
    connect(reader, &ReaderWindow::contentsRequested, this, [this, reader] { leaveReaderForContents(reader); });
    connect(reader, &ReaderWindow::closed, this, [this] {
        if (!readerLeavingForContents_)
            emit mainMenuRequested();
    });
    if (contents_)
        contents_->hide();
    reader->showMaximized();
    reader->activateWindow();
    return reader;
}

void ReaderFlow::leaveReaderForContents(ReaderWindow* reader)
{
    if (!showContents())
        return; // the reader stays
    contentsFromReader_ = true;
    readerLeavingForContents_ = true;
    reader->close();
    readerLeavingForContents_ = false;
}

HelpWindow* ReaderFlow::openHelp()
{
    return showHelp(HelpWindow::Document::ProgramHelp, [this] { emit mainMenuRequested(); });
}

HelpWindow* ReaderFlow::openConsoleHelp(QWidget* console)
{
    HelpWindow* help = showHelp(HelpWindow::Document::NetworkHelp, [console = QPointer<QWidget>(console)] {
        if (console)
            SkinnedFrame::present(console);
    });
    console->hide();
    return help;
}

HelpWindow* ReaderFlow::openResultsHistory(QWidget* report)
{
    HelpWindow* help = showHelp(HelpWindow::Document::ResultsHistory, [this, report = QPointer<QWidget>(report)] {
        if (report)
            SkinnedFrame::present(report);
        removeHistoryCopy();
    });
    help->setWindowIcon(report->windowIcon());
    return help;
}

HelpWindow* ReaderFlow::showHelp(HelpWindow::Document document, const std::function<void()>& afterClosing)
{
    auto* help = own(new HelpWindow(context_, document));
    connect(help, &HelpWindow::closed, this, afterClosing);
    help->showMaximized();
    help->activateWindow();
    return help;
}

void ReaderFlow::removeHistoryCopy() const
{
    const Status removed = removeViewingCopy(context_.app.data().file(datafiles::resultsHistoryCopy()));
    if (!removed)
        qWarning().noquote() << removed.failure().describe();
}

AboutWindow* ReaderFlow::openAbout()
{
    auto* about = own(new AboutWindow(context_));
    connect(about, &AboutWindow::closed, this, &ReaderFlow::mainMenuRequested);
    about->show();
    about->activateWindow();
    return about;
}
