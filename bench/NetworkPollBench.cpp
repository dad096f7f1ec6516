#include "core/common/LineFile.h"
#include "core/network/ComputerPoller.h"
#include "core/network/LiveValues.h"
#include "core/network/RemoteBatch.h"
#include "core/testing/AnswerLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <future>
#include <memory>

namespace {

// 45 student computers as local folders, every one in the middle of a test.
NetworkMap classroomOf45(const QTemporaryDir& dir)
{
    NetworkMap map;
    map.computerCount = 45;
    for (int n = 1; n <= map.computerCount; ++n) {
        map.folders[n] = dir.filePath(QStringLiteral("pc%1/").arg(n));
        QDir().mkpath(map.folders[n] + QStringLiteral("data"));
        const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Иванов %1").arg(n),
            QStringLiteral("Рельсовые цепи"), 20, n % 20, 0};
        // A poll of files that are not there measures nothing.
        if (const Status written
            = writeLiveTestState(map.folders[n] + QStringLiteral("data/curr_test.ini"), header, n % 20 + 1);
            !written)
            qFatal("%s", qPrintable(written.failure().describe()));
    }
    return map;
}

} // namespace

// One console poll of a full classroom of 45 student computers, every one in
// the middle of a test, as plain local folders: the cost of the poll itself
// (a thread per computer, the reads, applying the results) without a network.
static void PollFortyFiveLocalComputers(benchmark::State& state)
{
    QTemporaryDir dir;
    const NetworkMap map = classroomOf45(dir);
    LiveTable live;
    ContactTable contacts;
    for (auto _ : state) {
        applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map)), live, contacts, PollClock::now());
        benchmark::DoNotOptimize(live[45].curr);
    }
    state.counters["computers_read"] = static_cast<double>(
        std::count_if(live.begin(), live.end(), [](const LiveValues& v) { return !v.second.isEmpty(); }));
}
BENCHMARK(PollFortyFiveLocalComputers)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's side of a poll in which 10 of 45 computers hang: how late a
// 1 ms timer on the caller's thread fires while the poll runs. The hung reads
// block until the end; after the first poll their shares get no new reads.
static void CallerThreadDuringAPollWithTenHungComputers(benchmark::State& state)
{
    int argc = 1;
    char name[] = "lumora_bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    QTemporaryDir dir;
    const NetworkMap map = classroomOf45(dir);
    auto gate = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = gate->get_future().share();
    const QStringList hungFolders(map.folders.begin() + 36, map.folders.begin() + 46);
    const RemoteFileReader reader = [released, hungFolders](const QString& path) {
        if (std::any_of(hungFolders.begin(), hungFolders.end(), [&](const QString& f) { return path.startsWith(f); }))
            released.wait();
        return readLiveFile(path);
    };

    ComputerPoller poller(std::chrono::milliseconds(200));
    LiveTable live;
    ContactTable contacts;
    double worstLateness = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&poller, &ComputerPoller::finished, &loop, [&](const QList<remote::Result>& results) {
            applyLiveStates(map, results, live, contacts, PollClock::now());
            loop.quit();
        });
        QElapsedTimer clock;
        qint64 lastTick = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            worstLateness = std::max(worstLateness, (now - lastTick) / 1e6 - 1.0);
            lastTick = now;
        });
        clock.start();
        tick.start(1);
        poller.start(liveStateTasks(map, reader));
        loop.exec();
    }
    gate->set_value();
    state.counters["worst_timer_lateness_ms"] = worstLateness;
}
BENCHMARK(CallerThreadDuringAPollWithTenHungComputers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
