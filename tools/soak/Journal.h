#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a soak writer reports, one line per event on its standard output,
// written out before it goes on: whatever a kill leaves of it names every
// change that was done. Fields are separated by tabs.
//   begin  N  NANOSECONDS  WHAT...
//   done   N  NANOSECONDS
//   failed N  NANOSECONDS  WHY
//   unsure N  NANOSECONDS  WHY     (the change may or may not have landed)
// Times are of the system's monotonic clock, the same in every process, so
// changes of two writers can be ordered where they do not overlap.
class JournalWriter {
public:
    void begin(int change, const QStringList& what);
    void done(int change);
    void failed(int change, const QString& why);
    void unsure(int change, const QString& why);

private:
    void put(const QStringList& fields);
};

struct JournalEntry {
    enum class Outcome { InFlight, Done, Failed, Unsure };

    int change = 0;
    qint64 begun = 0;
    qint64 ended = 0; // InFlight: none yet
    QStringList what;
    Outcome outcome = Outcome::InFlight;
    QString why;
};

qint64 monotonicNanoseconds();

// The changes in the order they began. A last line cut short by a kill is
// no event: the writer had not gone on past it.
QList<JournalEntry> readJournal(const QString& path);
