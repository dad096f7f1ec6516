// The program quits while a read of a student computer's user base hangs,
// and the read comes back while the program is ending: after `main` has
// returned, with the program's statics and Qt's already destroyed. The hung
// share is a pipe that the test holds open, so the read blocks until it
// writes; it writes from the destructor of a static made before anything
// else, which runs after every other static is gone, and waits for the read's
// thread to finish. A read that then meets destroyed state is a use after
// free under the sanitizers, or a warning from Qt (fatal in the test), or a
// thread that never finishes; the program passes when it ends with status 0.

#include "core/network/NetworkMap.h"
#include "core/network/ComputerPoller.h"
#include "core/network/LiveValues.h"
#include "core/network/QuestionAnalysis.h"
#include "core/network/RemoteUserBase.h"
#include "core/users/UserBase.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

int threadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// The hung share: a pipe in a folder of the test's own that only this object
// writes. Nothing here uses Qt or the program's code, which may be gone when
// it releases the read.
class HungPipe {
public:
    ~HungPipe()
    {
        if (writer_ < 0)
            return;
        // The read blocks in the pipe: give it a whole base and the end of the file.
        [[maybe_unused]] const ssize_t written = ::write(writer_, content_.data(), content_.size());
        ::close(writer_);
        // Let its thread finish what it does with it before the process ends.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (threadCount() > 1 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(10ms);
        if (threadCount() > 1) {
            std::fputs("the read that came back never finished\n", stderr);
            std::_Exit(1);
        }
    }

    // Makes the pipe at `path` that will give `content` when released.
    void make(const std::filesystem::path& path, QByteArray content)
    {
        content_ = content.toStdString();
        if (::mkfifo(path.c_str(), 0600) != 0)
            std::abort();
        // Held open for reading and writing, so that the reader's open returns
        // and its read blocks: the pipe holds no data and always has a writer.
        writer_ = ::open(path.c_str(), O_RDWR);
        if (writer_ < 0)
            std::abort();
    }

private:
    std::string content_;
    int writer_ = -1;
};

QByteArray baseWithMarks()
{
    UserBase base;
    UserRecord student;
    student.first = QStringLiteral("Иван");
    student.second = QStringLiteral("Петров");
    student.marks[1] = Mark::fromNumber(5);
    base.setRecords({student, UserRecord()});
    return base.fileBytes();
}

// Starts the program's read of computer 1 (`folder`), whose file `pipeTail`
// hangs; `quit` is called once the read has not answered in time.
struct HungRead {
    std::string pipeTail;
    QByteArray content; // what the pipe gives when released
    std::function<void(const QString& folder, const std::function<void()>& quit)> start;
};

HungRead hungRead(const QString& which)
{
    if (which == QLatin1String("user-base")) {
        // The remote administration's read of a user base: it parses the
        // whole base when it comes back.
        return {"jpg/2_17.jpg", baseWithMarks(), [](const QString& folder, const std::function<void()>& quit) {
                    auto* remote = new RemoteUserBase(200ms, {}, qApp);
                    QObject::connect(remote, &RemoteUserBase::readFailed, qApp, quit);
                    remote->read(1, folder);
                }};
    }
    if (which == QLatin1String("answer-log")) {
        // The question analysis's and the watch's read of an answer log, on a
        // share whose read fails when it comes back (the network's time-out):
        // the program then looks whether the computer's folder is there.
        return {"temp1.ini", "", [](const QString& folder, const std::function<void()>& quit) {
                    NetworkMap map;
                    map.computerCount = 1;
                    map.folders[1] = folder;
                    auto* poller = new ComputerPoller(200ms, qApp);
                    QObject::connect(poller, &ComputerPoller::finished, qApp, quit);
                    poller->start(questionanalysis::answerLogReads(map, [](const QString& path) {
                        readAnswerLogFile(path);
                        return remote::Reply(remote::Outcome::Failed);
                    }));
                }};
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    static HungPipe pipe; // made first: destroyed after every other static

    QCoreApplication app(argc, argv);
    const HungRead read = hungRead(app.arguments().value(1));
    if (!read.start) {
        std::fputs("usage: quit_with_hung_share user-base|answer-log\n", stderr);
        return 2;
    }
    std::string folderTemplate = (std::filesystem::temp_directory_path() / "lumora-quit.XXXXXX").string();
    if (!::mkdtemp(folderTemplate.data()))
        return 2;
    const std::filesystem::path folder = folderTemplate;
    const std::filesystem::path computer = folder / "pc1";
    std::filesystem::create_directories(computer / "data" / "jpg");
    pipe.make(computer / "data" / read.pipeTail, read.content);

    read.start(QString::fromStdString(computer.string() + '/'), [&] {
        // The read did not answer in time: its share hangs. The program quits.
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(30s, &app, [] { QCoreApplication::exit(3); });
    // Ends as the program's own main does.
    const int exitCode = app.exec();
    std::filesystem::remove_all(folder); // the pipe stays open
    remote::endAtOnceWhileThreadsRun(exitCode);
    return exitCode;
}
