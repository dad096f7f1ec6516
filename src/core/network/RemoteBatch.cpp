#include "core/network/RemoteBatch.h"

#include <QSet>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace remote {

namespace {

// The shares with a task that outlived its batch, over every batch of the
// program: a hung share keeps its one blocked thread and gets no second one.
class HungShares {
public:
    bool contains(const QString& share)
    {
        const std::lock_guard lock(mutex_);
        return shares_.contains(share);
    }

    void insert(const QString& share)
    {
        const std::lock_guard lock(mutex_);
        shares_.insert(share);
    }

    void remove(const QString& share)
    {
        const std::lock_guard lock(mutex_);
        shares_.remove(share);
    }

private:
    std::mutex mutex_;
    QSet<QString> shares_;
};

// Owned jointly by the workers and the batches, so a worker that returns long
// after its batch was answered, even after the program's statics are gone,
// still finds it alive.
std::shared_ptr<HungShares> hungShares()
{
    static const auto shares = std::make_shared<HungShares>();
    return shares;
}

struct Batch {
    struct Worker {
        QString share;
        bool running = false;
        bool hung = false; // still running when the batch was answered
    };

    std::mutex mutex;
    std::condition_variable allAnswered;
    std::shared_ptr<HungShares> hung = hungShares();
    QList<Result> results;
    QList<Worker> workers;
    int pending = 0;
    bool closed = false; // answered: later results are dropped

    void finish(qsizetype index, Outcome outcome, QByteArray content = {})
    {
        const std::lock_guard lock(mutex);
        workers[index].running = false;
        if (workers[index].hung)
            hung->remove(workers[index].share);
        if (closed)
            return;
        results[index].outcome = outcome;
        results[index].content = std::move(content);
        if (--pending == 0)
            allAnswered.notify_all();
    }

    // Called once the results are complete or the time-out passed.
    QList<Result> close()
    {
        closed = true;
        for (Worker& worker : workers) {
            if (worker.running) {
                worker.hung = true;
                hung->insert(worker.share);
            }
        }
        return results;
    }
};

void startWorker(const std::shared_ptr<Batch>& batch, qsizetype index, Work work)
{
    try {
        std::thread([batch, index, work = std::move(work)] {
            std::optional<QByteArray> answer = work();
            if (answer)
                batch->finish(index, Outcome::Answered, std::move(*answer));
            else
                batch->finish(index, Outcome::Failed);
        }).detach();
    } catch (const std::system_error&) {
        batch->finish(index, Outcome::Failed);
    }
}

} // namespace

void runBatch(QList<Task> tasks, std::chrono::milliseconds timeout, Done done)
{
    auto batch = std::make_shared<Batch>();
    QList<qsizetype> started;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const bool hung = batch->hung->contains(tasks[i].share);
        batch->results.append(Result{tasks[i].computer, Outcome::NoAnswer, {}, tasks[i].share});
        batch->workers.append({tasks[i].share, !hung, false});
        if (!hung)
            started.append(i);
    }
    batch->pending = static_cast<int>(started.size());

    // Starting the workers and waiting for them both happen off the caller's
    // thread: it only starts this one. The waiter never outlives the time-out.
    auto startAndAnswer = [batch, started, tasks = std::move(tasks), timeout, done = std::move(done)]() mutable {
        for (qsizetype i : started)
            startWorker(batch, i, std::move(tasks[i].work));
        QList<Result> results;
        {
            std::unique_lock lock(batch->mutex);
            batch->allAnswered.wait_for(lock, timeout, [&] { return batch->pending == 0; });
            results = batch->close();
        }
        done(std::move(results));
    };
    try {
        std::thread(startAndAnswer).detach();
    } catch (const std::system_error&) {
        startAndAnswer(); // no thread to be had: answer late rather than never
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
