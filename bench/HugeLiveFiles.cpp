// The teacher's memory when the student computers' files are far larger than
// live files ever are: polls a classroom of local folders the way the console
// and the question analysis read them, first with ordinary files, then with
// the longest files still read, then with single lines of 10 MB, then with
// ordinary files again. Prints the resident memory after each phase and its
// peak within it. Figures need a build without sanitizers.
//
// usage: huge_live_files_bench [COMPUTERS [MEGABYTES [POLLS]]]   (default 45 10 20)

#include "core/common/DataFiles.h"
#include "core/network/LiveValues.h"
#include "core/network/QuestionAnalysis.h"
#include "core/network/RemoteBatch.h"
#include "core/testing/AnswerLog.h"
#include "platform/Memory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// "VmRSS" (now) or "VmHWM" (peak) of this process, in MB.
double memoryMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

QString fileOf(const NetworkMap& map, int n, const QString& name)
{
    return map.folders[n] + QStringLiteral("data/") + name;
}

bool writeOrdinaryFiles(const NetworkMap& map)
{
    for (int n = 1; n <= map.computerCount; ++n) {
        const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Иванов %1").arg(n),
            QStringLiteral("Рельсовые цепи"), 20, n % 20, 0};
        AnswerLog log;
        log.entry(1).vop = QStringLiteral("Вопрос?");
        if (!writeLiveTestState(fileOf(map, n, datafiles::liveTestState()), header, n % 20 + 1)
            || !writeAnswerLog(fileOf(map, n, datafiles::answerLog()), header, log))
            return false;
    }
    return true;
}

// Single lines of the given sizes, no line end: no reader can stop at a line.
bool writeLongFiles(const NetworkMap& map, qint64 liveBytes, qint64 logBytes)
{
    for (int n = 1; n <= map.computerCount; ++n) {
        for (const auto& [name, size] :
            {std::pair(datafiles::liveTestState(), liveBytes), std::pair(datafiles::answerLog(), logBytes)}) {
            QFile file(fileOf(map, n, name));
            if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
                return false;
        }
    }
    return true;
}

// Console polls and question analyses, as many of each.
void poll(const NetworkMap& map, int polls)
{
    LiveTable live;
    ContactTable contacts;
    for (int i = 0; i < polls; ++i) {
        applyLiveStates(map, remote::runBatchAndWait(liveStateTasks(map)), live, contacts, PollClock::now());
        questionanalysis::analyse(remote::runBatchAndWait(questionanalysis::answerLogReads(map)));
    }
}

} // namespace

// Starts the peak anew, so that it counts the next phase alone.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

int main(int argc, char** argv)
{
    platform::returnLargeBlocksAtOnce(); // as the program does
    const int computers = argc > 1 ? std::clamp(atoi(argv[1]), 1, NetworkMap::kMaxComputers) : 45;
    const int megabytes = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    const int polls = argc > 3 ? std::max(1, atoi(argv[3])) : 20;

    QTemporaryDir dir;
    NetworkMap map;
    map.computerCount = computers;
    for (int n = 1; n <= computers; ++n) {
        map.folders[n] = dir.filePath(QStringLiteral("pc%1/").arg(n));
        QDir().mkpath(map.folders[n] + QStringLiteral("data"));
    }
    const qint64 huge = qint64(megabytes) * 1024 * 1024;
    const struct {
        const char* name;
        std::function<bool()> write;
    } phases[] = {
        {"ordinary files", [&] { return writeOrdinaryFiles(map); }},
        {"files of the largest size still read", [&] { return writeLongFiles(map, kLiveFileLimit, kAnswerLogLimit); }},
        {"huge files", [&] { return writeLongFiles(map, huge, huge); }},
        {"ordinary files again", [&] { return writeOrdinaryFiles(map); }},
    };
    std::printf("%d computers, huge files of %d MB, %d polls and analyses a phase\n", computers, megabytes, polls);
    for (const auto& phase : phases) {
        if (!phase.write()) {
            std::fprintf(stderr, "huge_live_files_bench: cannot write the files\n");
            return 1;
        }
        resetPeak();
        poll(map, polls);
        std::printf("%-38s resident %5.1f MB, peak %5.1f MB\n", phase.name, memoryMb("VmRSS"), memoryMb("VmHWM"));
    }
    return 0;
}
