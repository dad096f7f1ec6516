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
// time-out, so every task runs on a thread of its own, all at once, and the
// batch answers when all are done or its time-out has passed, whichever
// comes first. A task still running then is left to finish on its own: its
// late answer is dropped, and until it returns its share gets no new task,
// from this batch's owner or any other.
namespace remote {

constexpr std::chrono::milliseconds kDefaultTimeout{2000};

// What a task returns: the bytes it read ("" for a write or an existence
// check that succeeded), or nothing when the file or the share failed.
using Work = std::function<std::optional<QByteArray>()>;

struct Task {
    int computer = 0;
    QString share; // the computer's folder: what hangs when the computer does
    Work work;
};

enum class Outcome {
    Answered, // `content` holds what the task returned
    Failed,   // the task ran and failed
    NoAnswer, // not finished in time, or an earlier task on its share still hangs
};

struct Result {
    int computer = 0;
    Outcome outcome = Outcome::NoAnswer;
    QByteArray content;
    QString share; // the task's
};

using Done = std::function<void(QList<Result>)>;

// Starts every task and returns at once. `done` gets one result per task, in
// the tasks' order, exactly once, on a background thread.
void runBatch(QList<Task> tasks, std::chrono::milliseconds timeout, Done done);

// The same, waiting for the results: for command-line tools and benchmarks.
QList<Result> runBatchAndWait(QList<Task> tasks, std::chrono::milliseconds timeout = kDefaultTimeout);

// One task per configured computer of the map, the work made from its folder.
QList<Task> tasksForComputers(const NetworkMap& map, const std::function<Work(const QString& folder)>& workFor);

// Computers whose task did not succeed, in increasing order.
QList<int> unanswered(const QList<Result>& results);

} // namespace remote
