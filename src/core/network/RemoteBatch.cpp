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

// The shares with a task still running, over every batch of the program: a
// hung share keeps its one blocked thread and gets no second one.
class BusyShares {
public:
    bool claim(const QString& share)
    {
        const std::lock_guard lock(mutex_);
        if (shares_.contains(share))
            return false;
        shares_.insert(share);
        return true;
    }

    void release(const QString& share)
    {
        const std::lock_guard lock(mutex_);
        shares_.remove(share);
    }

private:
    std::mutex mutex_;
    QSet<QString> shares_;
};

// Owned jointly by the workers, the waiter and nobody else, so a worker that
// returns long after the batch was answered still finds it alive.
std::shared_ptr<BusyShares> busyShares()
{
    static const auto shares = std::make_shared<BusyShares>();
    return shares;
}

struct Batch {
    std::mutex mutex;
    std::condition_variable allAnswered;
    QList<Result> results;
    int pending = 0;
    bool closed = false; // answered: later results are dropped

    void store(qsizetype index, Outcome outcome, QByteArray content = {})
    {
        const std::lock_guard lock(mutex);
        if (closed)
            return;
        results[index].outcome = outcome;
        results[index].content = std::move(content);
        if (--pending == 0)
            allAnswered.notify_all();
    }
};

void startWorker(const std::shared_ptr<Batch>& batch, const std::shared_ptr<BusyShares>& shares, qsizetype index,
                 Task task)
{
    try {
        std::thread([batch, shares, index, task = std::move(task)] {
            std::optional<QByteArray> answer = task.work();
            shares->release(task.share);
            if (answer)
                batch->store(index, Outcome::Answered, std::move(*answer));
            else
                batch->store(index, Outcome::Failed);
        }).detach();
    } catch (const std::system_error&) {
        shares->release(task.share);
        batch->store(index, Outcome::Failed);
    }
}

} // namespace

void runBatch(QList<Task> tasks, std::chrono::milliseconds timeout, Done done)
{
    auto batch = std::make_shared<Batch>();
    const auto shares = busyShares();
    QList<qsizetype> started;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        batch->results.append(Result{tasks[i].computer, Outcome::NoAnswer, {}});
        if (shares->claim(tasks[i].share))
            started.append(i);
    }
    batch->pending = static_cast<int>(started.size());
    for (qsizetype i : started)
        startWorker(batch, shares, i, std::move(tasks[i]));

    // The waiter never outlives the time-out, so it may hold the callback.
    auto waitAndAnswer = [batch, timeout, done = std::move(done)] {
        QList<Result> results;
        {
            std::unique_lock lock(batch->mutex);
            batch->allAnswered.wait_for(lock, timeout, [&] { return batch->pending == 0; });
            batch->closed = true;
            results = batch->results;
        }
        done(std::move(results));
    };
    try {
        std::thread(waitAndAnswer).detach();
    } catch (const std::system_error&) {
        waitAndAnswer(); // no thread to be had: answer late rather than never
    }
}

QList<Result> runBatchAndWait(QList<Task> tasks, std::chrono::milliseconds timeout)
{
    auto promise = std::make_shared<std::promise<QList<Result>>>();
    std::future<QList<Result>> results = promise->get_future();
    runBatch(std::move(tasks), timeout, [promise](QList<Result> answered) { promise->set_value(std::move(answered)); });
    return results.get();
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
