#pragma once

#include "gui/reader/HelpWindow.h"
#include "gui/reader/ReaderContext.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class AboutWindow;
class ContentsWindow;
class ReaderWindow;
class QWidget;

// Which window of the course reader follows which: the contents window and
// the reader hand over to each other, the help and about windows return to
// whoever opened them. It owns every window it opens. Each opener returns
// the window shown, or nullptr when nothing opened (the student was told why).
class ReaderFlow : public QObject {
    Q_OBJECT
public:
    explicit ReaderFlow(const ReaderContext& context, QObject* parent = nullptr);
    ~ReaderFlow() override;

    // From the main menu.
    ContentsWindow* openContents();
    HelpWindow* openHelp();
    AboutWindow* openAbout();

    // A new reader on the reader state's current page; the contents window
    // hides meanwhile.
    ReaderWindow* openReader();

    // The network help, from the network console, which stays hidden while
    // the help is open.
    HelpWindow* openConsoleHelp(QWidget* console);

    // The results history, from the results report once it has made the
    // viewing copy; closing it returns to the report and deletes the copy.
    HelpWindow* openResultsHistory(QWidget* report);

signals:
    void mainMenuRequested();

private:
    ContentsWindow* showContents();
    void handOverToReader();
    void leaveReaderForContents(ReaderWindow* reader);
    HelpWindow* showHelp(HelpWindow::Document document, const std::function<void()>& afterClosing);
    void removeHistoryCopy() const;
    template <typename Window> Window* own(Window* window);

    ReaderContext context_;
    QList<QPointer<QWidget>> owned_;
    QPointer<ContentsWindow> contents_;
    // The contents window was opened from the reader: its cancel goes back there.
    bool contentsFromReader_ = false;
    // The reader closing now hands over to the contents, not to the main menu.
    bool readerLeavingForContents_ = false;
};
