#include "core/common/LineFile.h"
#include "core/network/LiveValues.h"
#include "core/network/RemoteBatch.h"
#include "core/testing/AnswerLog.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

// One console poll of a full classroom of 45 student computers, every one in
// the middle of a test, as plain local folders: the cost of the poll itself
// (a thread per computer, the reads, applying the results) without a network.
static void PollFortyFiveLocalComputers(benchmark::State& state)
{
    QTemporaryDir dir;
    NetworkMap map;
    map.computerCount = 45;
    for (int n = 1; n <= map.computerCount; ++n) {
        map.folders[n] = dir.filePath(QStringLiteral("pc%1/").arg(n));
        QDir().mkpath(map.folders[n] + QStringLiteral("data"));
        const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Иванов %1").arg(n),
                                QStringLiteral("Рельсовые цепи"), 20, n % 20, 0};
        writeLiveTestState(map.folders[n] + QStringLiteral("data/curr_test.ini"), header, n % 20 + 1);
    }
    LiveTable live;
    for (auto _ : state) {
        applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map)), live);
        benchmark::DoNotOptimize(live[45].curr);
    }
    state.counters["computers_read"] =
        static_cast<double>(std::count_if(live.begin(), live.end(), [](const LiveValues& v) { return !v.second.isEmpty(); }));
}
BENCHMARK(PollFortyFiveLocalComputers)->Unit(benchmark::kMillisecond)->UseRealTime();
