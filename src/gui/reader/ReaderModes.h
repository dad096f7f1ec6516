#pragma once

struct ReaderContext;
class QWidget;
class frmChGlava;
class frmReadLearn;

// Openers of the course reader's windows. Each returns the window shown, or
// nullptr when nothing was opened and the opener stays.
namespace modes {

QWidget* openContents(const ReaderContext& context);
QWidget* openHelp(const ReaderContext& context);
QWidget* openAbout(const ReaderContext& context);

// The network help, from the network console: the help window hides the
// console while it is open and shows it again when it closes.
QWidget* openConsoleHelp(const ReaderContext& context, QWidget* console);

// The results history, from the results report after it copied the history
// to htm\history.txt: the help window shows the copy, returns to the report
// and deletes the copy when it closes.
QWidget* openResultsHistory(const ReaderContext& context, QWidget* report);

} // namespace modes

// How the contents window and the reader hand over to each other.
namespace readerwindows {

// Shows the contents window, loading it unless it is only hidden. Nothing
// when the contents file cannot be read; the student has been told.
frmChGlava* showContents(const ReaderContext& context);

// Shows a new reader on the program state's current page.
frmReadLearn* showReader(const ReaderContext& context);

} // namespace readerwindows
