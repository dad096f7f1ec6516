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

// A remote read that hangs until the test releases it. Everything the hung
// thread touches is shared, so it may return after the test's locals are gone.
class HungShare {
public:
    remote::Work work() const
    {
        return [calls = calls_, released = released_]() -> std::optional<QByteArray> {
            ++*calls;
            released.wait();
            return QByteArray("late");
        };
    }

    int calls() const { return *calls_; }
    void release() { gate_.set_value(); }

private:
    std::shared_ptr<std::atomic<int>> calls_ = std::make_shared<std::atomic<int>>(0);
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

// Waits, bounded, until the share's hung task has returned and the share
// takes tasks again.
bool shareAnswersAgain(const QString& share)
{
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (remote::runBatchAndWait({{1, share, answering("")}}, 1s).first().outcome == remote::Outcome::Answered)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

} // namespace

TEST(RemoteBatch, HungComputerDelaysNoOtherAndGetsNoSecondTask)
{
    HungShare hung;
    const QList<remote::Task> tasks{
        {1, "batch-test/pc1", hung.work()},
        {2, "batch-test/pc2", answering("pc2")},
        {3, "batch-test/pc3", failing()},
    };

    const QList<remote::Result> first = remote::runBatchAndWait(tasks, 500ms);
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].outcome, remote::Outcome::NoAnswer);
    EXPECT_EQ(first[1].outcome, remote::Outcome::Answered);
    EXPECT_EQ(first[1].content, "pc2");
    EXPECT_EQ(first[2].outcome, remote::Outcome::Failed);
    EXPECT_EQ(remote::unanswered(first), (QList<int>{1, 3}));

    // While its read hangs, the computer gets no second one and does not
    // hold up the batch: nothing of it is waited for.
    const QList<remote::Result> second = remote::runBatchAndWait(tasks, 10s);
    EXPECT_EQ(second[0].outcome, remote::Outcome::NoAnswer);
    EXPECT_EQ(second[1].outcome, remote::Outcome::Answered);
    EXPECT_EQ(hung.calls(), 1);

    // Its late answer is dropped; then it is asked again like any other.
    hung.release();
    EXPECT_TRUE(shareAnswersAgain("batch-test/pc1"));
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
        = [hangs, hungFile](const QString& path) { return path == hungFile ? hangs() : readRemoteFile(path); };

    LiveTable live;
    live[2].second = "Ученик 2";
    applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map, reader), 500ms), live);
    EXPECT_EQ(live[1].second, "Ученик 1");
    EXPECT_EQ(live[2], LiveValues{}); // shown as unreachable
    EXPECT_EQ(live[3].second, "Ученик 3");

    hung.release();
    EXPECT_TRUE(shareAnswersAgain(map.folder(2)));
    applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map)), live); // the share answers again
    EXPECT_EQ(live[2].second, "Ученик 2");
}

TEST(ComputerPoller, DeliversEachBatchOnceOnTheCallersThread)
{
    int argc = 1;
    char name[] = "core_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    HungShare hung;
    const QList<remote::Task> tasks{{1, "poller-test/pc1", hung.work()}, {2, "poller-test/pc2", answering("pc2")}};
    {
        ComputerPoller poller(500ms);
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
        QTimer::singleShot(10s, &loop, &QEventLoop::quit); // a guard, not a wait: the batch answers in half a second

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

        // Closed while a batch is out: the destructor does not wait for it.
        ASSERT_TRUE(poller.start(tasks));
    }
    hung.release();
    EXPECT_TRUE(shareAnswersAgain("poller-test/pc1"));
    // The dropped batch's answer, if it was posted at all, went with the poller.
    QCoreApplication::processEvents();
}
