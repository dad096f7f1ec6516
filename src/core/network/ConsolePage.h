#pragma once

#include "core/network/LiveValues.h"

#include <QList>
#include <QString>

// What one row of the console shows for one computer. The progress bar's
// minimum is always 1.
struct ConsoleRow {
    QString number; // "№12"
    QString surname;
    int barMaximum = 100; // at least 1
    int barValue = 1;     // within 1..barMaximum
    QString right;        // right answers "/" question count
    QString current;      // the question on screen
    QString mark;
    bool late = false; // the values of an earlier answer: the computer answers too slowly
    QString hint;      // for a late row: how long ago its computer last answered
};

// The row of computer n at `now`. A computer with no question count gets
// "100" and one with no current question "1", stored back into its values as
// the results report expects them.
ConsoleRow consoleRow(int n, LiveValues& values, const LiveContact& contact, PollClock::time_point now);

// What a late row tells the teacher.
QString lateHint(PollClock::duration sinceLastAnswer);

// Which 15 computers the console shows, and which paging buttons it offers.
// Three pages cover computers 1..45; a fourth, for 46..50, exists only when
// more than 45 computers are configured, so none is left unseen.
class ConsolePaging {
public:
    static constexpr int kRowsPerPage = 15;

    explicit ConsolePaging(int computerCount = 0);

    int page() const { return page_; }
    int firstComputer() const { return (page_ - 1) * kRowsPerPage + 1; }
    // Rows past the last computer of the table (51..60 on page 4) are hidden.
    int rowCount() const;

    bool nextVisible() const;
    bool previousVisible() const { return page_ > 1; }
    void next();
    void previous();

private:
    int lastPage() const;

    int computerCount_;
    int page_ = 1;
};

// The rows of the page shown at `now`, from the values of the last poll.
QList<ConsoleRow> consolePageRows(
    const ConsolePaging& paging, LiveTable& live, const ContactTable& contacts, PollClock::time_point now);
