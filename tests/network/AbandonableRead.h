#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

// Reads a text file of another computer on a thread of its own. A read from
// a hung share cannot be cancelled and may block for the network's own
// time-out, so the caller waits only as long as it wants and then abandons
// the read: the thread is detached and nobody ever waits for it.
class AbandonableRead {
public:
    enum class Outcome { Read, Failed, TimedOut };

    // `tail` below `folder` as the program names it ("data\\curr_test.ini"); the
    // name is matched on the thread too, since looking at a hung share blocks.
    AbandonableRead(const QString& folder, const QString& tail);

    // Waits at most `timeout` for the read; the lines are set when it was Read.
    Outcome waitFor(std::chrono::milliseconds timeout, QStringList* lines = nullptr);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
