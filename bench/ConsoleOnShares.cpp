// The teacher's console over a classroom on real shares: 45 student computers
// served by Samba servers on loopback addresses and read through an smbnetfs
// mount, simulated students answering all the while. Measures how late a 1 ms
// timer on the console's thread gets during polls, how long a poll of every
// computer takes with all reachable and with some hung, and the peak memory
// of this program (the teacher's side). Needs root; see the README.
//
// usage: console_shares_bench [COMPUTERS [HUNG [POLLS]]]   (default 45 10 10)

#include "SambaClassroom.h"

#include "core/common/DataFiles.h"
#include "core/shell/AppState.h"
#include "core/testing/AnswerLog.h"
#include "gui/common/AppContext.h"
#include "gui/network/NetworkConsoleWindow.h"
#include "platform/SoundEffects.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Students answering as fast as a real class could: every student moves on
// one question about every two seconds, written with the program's own writer.
class AnsweringStudents {
public:
    AnsweringStudents(const SambaClassroom& classroom, int computers)
    {
        for (int n = 1; n <= computers; ++n)
            folders_.append(classroom.ownFolder(n));
        thread_ = std::thread([this] { run(); });
    }
    ~AnsweringStudents()
    {
        stop_ = true;
        thread_.join();
    }

    // Writes that failed: the console then read files that did not move on.
    int failedWrites() const { return failedWrites_; }

private:
    void run()
    {
        using namespace std::chrono_literals;
        const auto step = 2000ms / std::max<qsizetype>(1, folders_.size());
        for (long round = 0; !stop_; ++round) {
            for (qsizetype i = 0; i < folders_.size() && !stop_; ++i) {
                const int question = static_cast<int>((round + i) % 20) + 1;
                const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Ученик %1").arg(i + 1),
                    QStringLiteral("Рельсовые цепи"), 20, question / 2, question == 20 ? 4 : 0};
                QDir().mkpath(folders_[i] + QStringLiteral("data"));
                if (!writeLiveTestState(DataRoot(folders_[i]).file(datafiles::liveTestState()), header, question))
                    ++failedWrites_;
                std::this_thread::sleep_for(step);
            }
        }
    }

    QStringList folders_;
    std::atomic<bool> stop_{false};
    std::atomic<int> failedWrites_{0};
    std::thread thread_;
};

// The lateness of a 1 ms timer on the calling thread, while it runs.
class LatenessProbe : public QObject {
public:
    LatenessProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 gap = clock_.nsecsElapsed();
            clock_.restart();
            maxLateNs_ = std::max(maxLateNs_, gap - 1'000'000);
        });
    }
    void start()
    {
        maxLateNs_ = 0;
        clock_.start();
        timer_.start();
    }
    double stopMs()
    {
        timer_.stop();
        return maxLateNs_ / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 maxLateNs_ = 0;
};

struct PollFigures {
    double maxPollMs = 0;
    double meanPollMs = 0;
    double maxLateMs = 0;
    double maxTickMs = 0; // the tick's own work on the window's thread
};

// Runs `polls` polls of the console one after another, the event loop turning
// meanwhile as it does in the program.
PollFigures measurePolls(NetworkConsoleWindow& console, int polls)
{
    LatenessProbe probe;
    PollFigures figures;
    probe.start();
    double total = 0;
    for (int i = 0; i < polls; ++i) {
        QElapsedTimer clock;
        clock.start();
        console.refreshTick();
        figures.maxTickMs = std::max(figures.maxTickMs, clock.nsecsElapsed() / 1e6);
        while (console.polling())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double ms = clock.nsecsElapsed() / 1e6;
        figures.maxPollMs = std::max(figures.maxPollMs, ms);
        total += ms;
    }
    figures.maxLateMs = probe.stopMs();
    figures.meanPollMs = total / std::max(1, polls);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int computers = argc > 1 ? std::clamp(atoi(argv[1]), 1, 49) : 45;
    const int hungCount = argc > 2 ? std::clamp(atoi(argv[2]), 0, computers) : 10;
    const int polls = argc > 3 ? std::max(1, atoi(argv[3])) : 10;
    if (geteuid() != 0) {
        std::fprintf(stderr, "console_shares_bench: run as root (Samba servers on port 445, a FUSE mount)\n");
        return 2;
    }

    QTemporaryDir temp;
    SambaClassroom classroom(QStringLiteral(LUMORA_SHARES_SCRIPT), temp.path());
    QElapsedTimer clock;
    clock.start();
    if (const Status started = classroom.start(computers); !started) {
        std::fprintf(stderr, "%s\n", qPrintable(started.failure().describe()));
        return 1;
    }
    std::printf("%d computers on shares set up in %.1f s\n", computers, clock.elapsed() / 1000.0);

    AppState state;
    state.common.programFolder = temp.filePath(QStringLiteral("teacher"));
    state.common.soundOn = false;
    QDir().mkpath(state.common.programFolder + QStringLiteral("/data"));
    state.network.map.computerCount = computers;
    for (int n = 1; n <= computers; ++n)
        state.network.map.folders[n] = classroom.mountedFolder(n);
    SoundEffects sounds(QString(), state.common.soundOn);
    sounds.setAudioAvailable(false);
    AppContext app(state.common, sounds);
    const NetworkContext context{app, state.user, state.testing, state.network};
    if (const Status written = writeNetworkMap(context.mapFile(), state.network.map); !written) {
        std::fprintf(stderr, "%s\n", qPrintable(written.failure().describe()));
        return 1;
    }

    int exitCode = 0;
    {
        AnsweringStudents students(classroom, computers);
        NetworkConsoleWindow console(context);
        console.open();
        console.stopRefresh(); // the polls below are driven one after another

        // What the loaded machine alone does to the timer, no poll running.
        LatenessProbe idle;
        idle.start();
        QElapsedTimer idleClock;
        idleClock.start();
        while (idleClock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        std::printf("no poll: timer lateness max %.2f ms\n", idle.stopMs());

        const PollFigures reachable = measurePolls(console, polls);
        std::printf("all %d reachable: poll max %.1f ms, mean %.1f ms; tick max %.2f ms; timer lateness max %.2f ms\n",
            computers, reachable.maxPollMs, reachable.meanPollMs, reachable.maxTickMs, reachable.maxLateMs);

        for (int n = computers - hungCount + 1; n <= computers; ++n) {
            if (!classroom.hang(n))
                exitCode = 1;
        }
        const PollFigures hung = measurePolls(console, polls);
        std::printf("%d hung: poll max %.1f ms, mean %.1f ms; tick max %.2f ms; timer lateness max %.2f ms\n",
            hungCount, hung.maxPollMs, hung.meanPollMs, hung.maxTickMs, hung.maxLateMs);
        console.close();
        if (students.failedWrites() > 0) {
            std::fprintf(stderr, "%d of the students' writes failed\n", students.failedWrites());
            exitCode = 1;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the teacher's side: %.1f MB\n", usage.ru_maxrss / 1024.0);

    clock.restart();
    if (const Status stopped = classroom.stop(); !stopped) {
        std::fprintf(stderr, "%s\n", qPrintable(stopped.failure().describe()));
        exitCode = 1;
    }
    std::printf("torn down in %.1f s\n", clock.elapsed() / 1000.0);
    return exitCode;
}
