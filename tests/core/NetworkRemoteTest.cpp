#include "core/network/ComputerPoller.h"
#include "core/network/LiveValues.h"
#include "core/network/RemoteBatch.h"

#include "support/Classroom.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Waits for `condition` with a generous bound.
template <typename Condition> bool eventually(Condition condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Long enough for any task that does not hang, however loaded the machine:
// batches with such a time-out answer as soon as their tasks are done.
constexpr std::chrono::milliseconds kGenerous = 60s;
// For a batch whose every task hangs: it can only end by its time-out.
constexpr std::chrono::milliseconds kShort = 100ms;

// A remote read that hangs until the test releases it. Everything the hung
// thread touches is shared, so it may return after the test's locals are gone.
class HungShare {
public:
    remote::Work work() const
    {
        return [calls = calls_, returned = returned_, released = released_]() -> remote::Reply {
            ++*calls;
            released.wait();
            *returned = true;
            return remote::Reply(remote::Outcome::Answered, "late");
        };
    }

    int calls() const { return *calls_; }
    bool returned() const { return *returned_; }
    void release() { gate_.set_value(); }

    // Waits, bounded, until its read has started.
    bool started() const
    {
        return eventually([this] { return calls() > 0; });
    }

private:
    std::shared_ptr<std::atomic<int>> calls_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> returned_ = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> gate_;
    std::shared_future<void> released_ = gate_.get_future().share();
};

remote::Work answering(const char* content)
{
    return [bytes = QByteArray(content)] { return std::optional<QByteArray>(bytes); };
}

remote::Work failing()
{
    return [] { return std::optional<QByteArray>(); };
}

// A work that counts its calls.
remote::Work counted(const std::shared_ptr<std::atomic<int>>& calls)
{
    return [calls] {
        ++*calls;
        return std::optional<QByteArray>("counted");
    };
}

std::future<QList<remote::Result>> startBatch(QList<remote::Task> tasks, std::chrono::milliseconds timeout)
{
    auto promise = std::make_shared<std::promise<QList<remote::Result>>>();
    std::future<QList<remote::Result>> results = promise->get_future();
    remote::runBatch(
        std::move(tasks), timeout, [promise](QList<remote::Result> answered) { promise->set_value(answered); });
    return results;
}

// Makes `share` hung: a batch of its one task times out while the task blocks.
void hang(const QString& share, const HungShare& hung)
{
    const QList<remote::Result> results = remote::runBatchAndWait({{1, share, hung.work()}}, kShort);
    ASSERT_EQ(results.first().outcome, remote::Outcome::NoAnswer);
    ASSERT_TRUE(hung.started());
}

// Waits, bounded, until the share's hung task has returned and the share
// takes tasks again.
bool shareAnswersAgain(const QString& share)
{
    return eventually([&] {
        return remote::runBatchAndWait({{1, share, answering("")}}, kGenerous).first().outcome
            == remote::Outcome::Answered;
    });
}

} // namespace

TEST(RemoteBatch, HungComputerDelaysNoOtherAndGetsNoSecondTask)
{
    HungShare hung;
    hang("batch-test/pc1", hung);

    // While its read hangs, the computer gets no second one and does not
    // hold up the batch: nothing of it is waited for.
    const QList<remote::Task> tasks{
        {1, "batch-test/pc1", hung.work()},
        {2, "batch-test/pc2", answering("pc2")},
        {3, "batch-test/pc3", failing()},
    };
    const auto before = std::chrono::steady_clock::now();
    const QList<remote::Result> results = remote::runBatchAndWait(tasks, kGenerous);
    EXPECT_LT(std::chrono::steady_clock::now() - before, kGenerous / 2);
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0].outcome, remote::Outcome::NoAnswer);
    EXPECT_EQ(results[1].outcome, remote::Outcome::Answered);
    EXPECT_EQ(results[1].content, "pc2");
    EXPECT_EQ(results[2].outcome, remote::Outcome::Failed);
    EXPECT_EQ(remote::unanswered(results), (QList<int>{1, 3}));
    EXPECT_EQ(hung.calls(), 1);

    // Its late answer is dropped; then it is asked again like any other.
    hung.release();
    EXPECT_TRUE(shareAnswersAgain("batch-test/pc1"));
}

// The console keeps polling while the watch reads: two batches on one share.
TEST(RemoteBatch, OverlappingBatchesShareOneThreadPerShare)
{
    const QString share = "overlap-test/pc1";

    // A task of a batch still waiting holds the share: the other batch's task
    // queues behind it and runs on the same thread once it returns.
    HungShare slow;
    auto first = startBatch({{1, share, slow.work()}}, kGenerous);
    ASSERT_TRUE(slow.started());
    auto secondRanAfterFirst = std::make_shared<std::atomic<bool>>(false);
    auto second = startBatch({{1, share,
                                 [&slow, secondRanAfterFirst] {
                                     *secondRanAfterFirst = slow.returned();
                                     return std::optional<QByteArray>("second");
                                 }}},
        kGenerous);
    slow.release();
    EXPECT_EQ(first.get().first().content, "late");
    EXPECT_EQ(second.get().first().content, "second");
    EXPECT_TRUE(*secondRanAfterFirst) << "two threads on one share";
}

TEST(RemoteBatch, HungShareStaysHungUntilItsTaskReturns)
{
    // Two batches overlap on a share that then hangs: both give up, the
    // second's task never runs, and the share stays hung for as long as its
    // one blocked task has not returned.
    const QString share = "overlap-test/pc2";
    HungShare hung;
    auto first = startBatch({{1, share, hung.work()}}, kShort);
    ASSERT_TRUE(hung.started());
    auto queuedCalls = std::make_shared<std::atomic<int>>(0);
    auto second = startBatch({{1, share, counted(queuedCalls)}}, kShort);
    EXPECT_EQ(first.get().first().outcome, remote::Outcome::NoAnswer);
    EXPECT_EQ(second.get().first().outcome, remote::Outcome::NoAnswer);
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_EQ(remote::runBatchAndWait({{1, share, counted(queuedCalls)}}, kGenerous).first().outcome,
            remote::Outcome::NoAnswer);
    }
    EXPECT_EQ(hung.calls(), 1);
    EXPECT_EQ(*queuedCalls, 0);
    hung.release();
    EXPECT_TRUE(shareAnswersAgain(share));
    EXPECT_EQ(*queuedCalls, 0);
}

TEST(RemoteBatch, WorkerThatThrowsFailsOnlyItsComputer)
{
    const QList<remote::Result> results
        = remote::runBatchAndWait({{1, "throw-test/pc1", []() -> remote::Reply { throw std::bad_alloc(); }},
                                      {2, "throw-test/pc2", answering("pc2")}},
            kGenerous);
    EXPECT_EQ(results[0].outcome, remote::Outcome::Failed);
    EXPECT_EQ(results[1].outcome, remote::Outcome::Answered);
}

TEST(RemoteBatch, WithoutThreadsNothingIsReadAndNoComputerReached)
{
    auto calls = std::make_shared<std::atomic<int>>(0);
    const QList<remote::Task> tasks{{1, "nothread-test/pc1", counted(calls)}, {2, "nothread-test/pc2", counted(calls)}};
    const QList<remote::Outcome> notReached{remote::Outcome::NoAnswer, remote::Outcome::NoAnswer};
    auto outcomes = [](const QList<remote::Result>& results) {
        QList<remote::Outcome> kinds;
        for (const remote::Result& result : results)
            kinds.append(result.outcome);
        return kinds;
    };

    // No thread at all: answered before runBatch returns, on the caller's
    // thread, and no task ran there.
    QList<remote::Result> answered;
    remote::runBatch(
        tasks, kGenerous, [&](QList<remote::Result> results) { answered = results; },
        [](const std::function<void()>&) { return false; });
    EXPECT_EQ(outcomes(answered), notReached);

    // A waiting thread, but none for the tasks.
    auto launches = std::make_shared<std::atomic<int>>(0);
    std::promise<QList<remote::Result>> promise;
    remote::runBatch(
        tasks, kGenerous, [&](QList<remote::Result> results) { promise.set_value(results); },
        [launches](std::function<void()> body) { return ++*launches == 1 && remote::launchThread(std::move(body)); });
    EXPECT_EQ(outcomes(promise.get_future().get()), notReached);
    EXPECT_EQ(*calls, 0);

    // The shares are free again.
    EXPECT_TRUE(shareAnswersAgain("nothread-test/pc1"));
}

TEST(RemoteBatch, ConsolePollWithAHangingComputer)
{
    Classroom room;
    for (int n : {1, 2, 3})
        room.writeLines(n, "curr_test.ini", {"second", QStringLiteral("Ученик %1").arg(n)});
    const NetworkMap map = room.map(3);
    HungShare hung;
    const remote::Work hangs = hung.work();
    const QString hungFile = computerFile(map.folder(2), "curr_test.ini");
    const RemoteFileReader reader
        = [hangs, hungFile](const QString& path) { return path == hungFile ? hangs() : readLiveFile(path); };

    LiveTable live;
    ContactTable contacts;
    const PollClock::time_point t0{};
    applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map), kGenerous), live, contacts, t0);
    EXPECT_EQ(live[2].second, "Ученик 2");

    // Computer 2's share hangs: it keeps what it last said, shown as late.
    hang(map.folder(2), hung);
    room.writeLines(1, "curr_test.ini", {"second", "Другой"});
    applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map, reader), kGenerous), live, contacts, t0 + 5s);
    EXPECT_EQ(live[1].second, "Другой");
    EXPECT_FALSE(contacts[1].late);
    EXPECT_EQ(live[2].second, "Ученик 2");
    EXPECT_EQ(contacts[2], (LiveContact{t0, true}));

    hung.release();
    EXPECT_TRUE(shareAnswersAgain(map.folder(2)));
    applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map)), live, contacts, t0 + 10s);
    EXPECT_EQ(contacts[2], (LiveContact{t0 + 10s, false})); // the share answers again
}

TEST(ComputerPoller, DeliversEachBatchOnceOnTheCallersThread)
{
    int argc = 1;
    char name[] = "core_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    HungShare hung;
    hang("poller-test/pc1", hung);
    const QList<remote::Task> tasks{{1, "poller-test/pc1", hung.work()}, {2, "poller-test/pc2", answering("pc2")}};
    HungShare fresh;
    {
        ComputerPoller poller(kGenerous);
        QList<remote::Result> delivered;
        int deliveries = 0;
        QThread* deliveredOn = nullptr;
        QEventLoop loop;
        QObject::connect(&poller, &ComputerPoller::finished, [&](const QList<remote::Result>& results) {
            delivered = results;
            ++deliveries;
            deliveredOn = QThread::currentThread();
            loop.quit();
        });

        ASSERT_TRUE(poller.start(tasks));
        EXPECT_TRUE(poller.busy());
        EXPECT_FALSE(poller.start(tasks)); // no second poll while one runs
        loop.exec();

        EXPECT_EQ(deliveries, 1);
        EXPECT_FALSE(poller.busy());
        EXPECT_EQ(deliveredOn, app.thread());
        ASSERT_EQ(delivered.size(), 2);
        EXPECT_EQ(delivered[0].outcome, remote::Outcome::NoAnswer);
        EXPECT_EQ(delivered[1].content, "pc2");

        // Destroyed while its batch waits for a read that just began to hang:
        // the destructor does not wait for it (the read is only released after).
        ASSERT_TRUE(poller.start({{3, "poller-test/pc3", fresh.work()}}));
        ASSERT_TRUE(fresh.started());
    }
    hung.release();
    fresh.release();
    EXPECT_TRUE(shareAnswersAgain("poller-test/pc1"));
    EXPECT_TRUE(shareAnswersAgain("poller-test/pc3"));
    // The dropped batch's answer, if it was posted at all, went with the poller.
    QCoreApplication::processEvents();
}
