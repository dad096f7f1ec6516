#pragma once

#include "core/network/NetworkMap.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Work on the student computers' shares, off the caller's thread. A read from
// a share that hangs cannot be cancelled and may block for the network's own
// time-out, so tasks run on threads of their own, all at once, and the batch
// answers when all are done or its time-out has passed, whichever comes
// first. A task still running then is left to finish on its own: its late
// answer is dropped. What such a thread touches is its own (shared with the
// batch) or lives as long as the process: see endAtOnceWhileThreadsRun.
//
// A share never has more than one thread, over every batch of the program. A
// task for a share that is busy with a task of a batch still waiting queues
// behind it and runs on the same thread; a share whose task outlived its
// batch is hung: it gets no task until that one returns, and its computer is
// not reached.
namespace remote {

constexpr std::chrono::milliseconds kDefaultTimeout{2000};

enum class Outcome {
    Answered,   // `content` holds what the task returned
    Unreadable, // the share answered, but with nothing that can be read as what was asked for
    Failed,     // the task ran and failed: no such file, or the share refused or is down
    NoAnswer,   // not reached: not finished in time, its share still hangs, or no thread to be had
};

// What a task's work gives back. A work that returns the bytes it read (""
// for a write or an existence check that succeeded), or nothing when the file
// or the share failed, converts to it.
struct Reply {
    Outcome outcome = Outcome::Failed;
    QByteArray content;

    Reply(Outcome outcome, QByteArray content = {});
    Reply(std::optional<QByteArray> read);
};

using Work = std::function<Reply()>;

struct Task {
    int computer = 0;
    QString share; // the computer's folder: what hangs when the computer does
    Work work;
};

struct Result {
    int computer = 0;
    Outcome outcome = Outcome::NoAnswer;
    QByteArray content;
    QString share; // the task's
};

using Done = std::function<void(QList<Result>)>;

// Runs `body` on a thread of its own; false when no thread can be had.
using Launch = std::function<bool(std::function<void()> body)>;
bool launchThread(std::function<void()> body);

// For a program's `main`, as it is about to return `exitCode`. A share's
// thread that still runs may come back at any moment, for as long as the
// network takes, and go on with its work: the program's statics and Qt's,
// which returning from `main` destroys, are part of it. While one runs, the
// process therefore ends here at once, destroying nothing (standard output
// flushed); otherwise this returns and the program ends as usual. Quitting
// never waits for a share.
void endAtOnceWhileThreadsRun(int exitCode);

// Starts every task and returns at once. `done` gets one result per task, in
// the tasks' order, exactly once: on a background thread, or, when no thread
// can be had, before this returns, the computers not answered by then counted
// as not reached. No task ever runs on the caller's thread.
void runBatch(QList<Task> tasks, std::chrono::milliseconds timeout, Done done, const Launch& launch = launchThread);

// The same, waiting for the results: for command-line tools and benchmarks.
QList<Result> runBatchAndWait(QList<Task> tasks, std::chrono::milliseconds timeout = kDefaultTimeout);

// One task per configured computer of the map, the work made from its folder.
QList<Task> tasksForComputers(const NetworkMap& map, const std::function<Work(const QString& folder)>& workFor);

// Computers whose task did not succeed, in increasing order.
QList<int> unanswered(const QList<Result>& results);

} // namespace remote
