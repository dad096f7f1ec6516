#include "core/network/RemoteBatch.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace remote {

Reply::Reply(Outcome outcome, QByteArray content)
    : outcome(outcome)
    , content(std::move(content))
{
}

Reply::Reply(std::optional<QByteArray> read)
    : outcome(read ? Outcome::Answered : Outcome::Failed)
    , content(read ? std::move(*read) : QByteArray())
{
}

namespace {

// Threads of launchThread that have not returned. Trivially destructible, so
// it is still there for the last of them when the statics are gone.
std::atomic<int> threadsRunning{0};

} // namespace

bool launchThread(std::function<void()> body)
{
    ++threadsRunning;
    try {
        std::thread([body = std::move(body)]() mutable {
            body();
            body = nullptr; // what it holds goes while the thread still counts
            --threadsRunning;
        }).detach();
        return true;
    } catch (const std::system_error&) {
        --threadsRunning;
        return false;
    }
}

void endAtOnceWhileThreadsRun(int exitCode)
{
    if (threadsRunning.load() == 0)
        return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

namespace {

struct Batch;

// One task of a batch, on its way to its share's thread.
struct Job {
    std::shared_ptr<Batch> batch;
    qsizetype index = 0;
    QString share;
    Work work;
};

// The shares that have a thread, over every batch of the program. Its lock
// guards the batches' bookkeeping too, so that a task moves from waiting to
// running to done in one place. Owned jointly by the threads and the batches:
// a thread that returns long after its batch answered, even after the
// program's statics are gone, still finds it alive.
struct Shares {
    struct Share {
        bool hung = false;       // its running task outlived its batch
        std::deque<Job> waiting; // tasks of batches still waiting, in order
    };

    std::mutex mutex;
    QHash<QString, Share> busy;
};

std::shared_ptr<Shares> sharesInUse()
{
    static const auto shares = std::make_shared<Shares>();
    return shares;
}

struct Batch {
    enum class Task { Waiting, Running, Done };

    std::shared_ptr<Shares> shares = sharesInUse(); // its lock guards what follows
    std::condition_variable allAnswered;
    QList<Result> results;
    QList<Task> tasks;
    int pending = 0;
    bool closed = false; // answered: later replies are dropped

    void record(qsizetype index, Reply reply)
    {
        tasks[index] = Task::Done;
        if (closed)
            return;
        results[index].outcome = reply.outcome;
        results[index].content = std::move(reply.content);
        if (--pending == 0)
            allAnswered.notify_all();
    }

    // Once the results are complete or the time-out passed: a share whose
    // task still runs is hung, and tasks still waiting for theirs are dropped.
    QList<Result> close()
    {
        closed = true;
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            const auto share = shares->busy.find(results[i].share);
            if (tasks[i] == Task::Running)
                share->hung = true;
            else if (tasks[i] == Task::Waiting)
                std::erase_if(share->waiting, [this](const Job& job) { return job.batch.get() == this; });
        }
        return results;
    }
};

Reply runWork(const Work& work)
{
    try {
        return work();
    } catch (...) {
        return Reply(Outcome::Failed); // out of memory on one computer's file ends that read, not the program
    }
}

// The one thread of a share: runs its task, then each task that queued for
// the share meanwhile, until none waits.
void serveShare(const std::shared_ptr<Shares>& shares, Job job)
{
    const QString share = job.share;
    for (;;) {
        Reply reply = runWork(job.work); // unlocked: this is what may block
        const std::lock_guard lock(shares->mutex);
        job.batch->record(job.index, std::move(reply));
        Shares::Share& busy = shares->busy[share];
        busy.hung = false;
        if (busy.waiting.empty()) {
            shares->busy.remove(share);
            return;
        }
        job = std::move(busy.waiting.front());
        busy.waiting.pop_front();
        job.batch->tasks[job.index] = Batch::Task::Running;
    }
}

// Without a thread a share's task and those queued behind it are not
// reached, and the share is free again.
void abandonShare(const Job& job)
{
    Shares& shares = *job.batch->shares;
    const std::lock_guard lock(shares.mutex);
    job.batch->record(job.index, Reply(Outcome::NoAnswer));
    for (const Job& waiting : shares.busy[job.share].waiting)
        waiting.batch->record(waiting.index, Reply(Outcome::NoAnswer));
    shares.busy.remove(job.share);
}

void startShareThread(const Job& job, const Launch& launch)
{
    if (!launch([shares = job.batch->shares, job] { serveShare(shares, job); }))
        abandonShare(job);
}

QList<Result> waitAndClose(Batch& batch, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(batch.shares->mutex);
    batch.allAnswered.wait_for(lock, timeout, [&] { return batch.pending == 0; });
    return batch.close();
}

// Gives each task its place: none on a hung share, behind the running task
// on a busy one, and on a free one the jobs returned, whose threads the
// caller starts.
QList<Job> placeTasks(const std::shared_ptr<Batch>& batch, QList<Task> tasks)
{
    const std::lock_guard lock(batch->shares->mutex);
    QList<Job> threadsToStart;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        Job job{batch, i, tasks[i].share, std::move(tasks[i].work)};
        const auto share = batch->shares->busy.find(tasks[i].share);
        if (share == batch->shares->busy.end()) {
            batch->shares->busy.insert(tasks[i].share, {});
            batch->tasks[i] = Batch::Task::Running;
            threadsToStart.append(std::move(job));
        } else if (!share->hung) {
            batch->tasks[i] = Batch::Task::Waiting;
            share->waiting.push_back(std::move(job));
        } else {
            continue; // not reached
        }
        ++batch->pending;
    }
    return threadsToStart;
}

} // namespace

void runBatch(QList<Task> tasks, std::chrono::milliseconds timeout, Done done, const Launch& launch)
{
    auto batch = std::make_shared<Batch>();
    for (const Task& task : tasks) {
        batch->results.append(Result{task.computer, Outcome::NoAnswer, {}, task.share});
        batch->tasks.append(Batch::Task::Done);
    }
    // Placed at once, so that batches started one after the other take their
    // turns on a share in that order. The lock is never held across a read.
    const QList<Job> threadsToStart = placeTasks(batch, std::move(tasks));
    auto answer = std::make_shared<Done>(std::move(done));

    // Starting the threads and waiting for them both happen off the caller's
    // thread: it only starts this one. The waiter never outlives the time-out.
    const bool started = launch([batch, threadsToStart, timeout, answer, launch] {
        for (const Job& job : threadsToStart)
            startShareThread(job, launch);
        (*answer)(waitAndClose(*batch, timeout));
    });
    if (!started) {
        for (const Job& job : threadsToStart)
            abandonShare(job);
        (*answer)(waitAndClose(*batch, std::chrono::milliseconds(0)));
    }
}

QList<Result> runBatchAndWait(QList<Task> tasks, std::chrono::milliseconds timeout)
{
    auto promise = std::make_shared<std::promise<QList<Result>>>();
    std::future<QList<Result>> results = promise->get_future();
    runBatch(std::move(tasks), timeout, [promise](QList<Result> answered) { promise->set_value(std::move(answered)); });
    return results.get();
}

QList<Task> tasksForComputers(const NetworkMap& map, const std::function<Work(const QString& folder)>& workFor)
{
    QList<Task> tasks;
    for (int n = 1; n <= map.computerCount; ++n) {
        if (map.isConfigured(n))
            tasks.append({n, map.folder(n), workFor(map.folder(n))});
    }
    return tasks;
}

QList<int> unanswered(const QList<Result>& results)
{
    QList<int> computers;
    for (const Result& result : results) {
        if (result.outcome != Outcome::Answered)
            computers.append(result.computer);
    }
    std::sort(computers.begin(), computers.end());
    return computers;
}

} // namespace remote
