// Plays effects through a real sound server and checks in its recording that
// each was heard whole. The test runs its own PulseAudio server in a private
// runtime folder; the server's sink writes what it plays, in real time, into a
// pipe that the test records.

#include "platform/SoundEffects.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <numeric>

namespace {

constexpr int kRate = 22050;
constexpr int kExitMs = 960;
// Loading, starting the stream and the output's buffer on a loaded machine:
// an exit may wait this much longer than its sound, never more.
constexpr int kLongestExitDelayMs = 3000;

qint64 bytesOf(qint64 milliseconds)
{
    return milliseconds * kRate / 1000 * 2;
}

// A 16-bit mono WAV of one steady tone, so that every millisecond of it is loud.
QByteArray toneWav(int milliseconds, double frequency)
{
    const int count = kRate * milliseconds / 1000;
    QByteArray samples(count * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const double value = 0.6 * std::sin(2 * std::numbers::pi * frequency * i / kRate);
        qToLittleEndian<qint16>(static_cast<qint16>(value * 32767), samples.data() + 2 * i);
    }
    QByteArray wav(44, '\0');
    char* header = wav.data();
    memcpy(header, "RIFF", 4);
    qToLittleEndian<quint32>(36 + samples.size(), header + 4);
    memcpy(header + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, header + 16);
    qToLittleEndian<quint16>(1, header + 20); // PCM
    qToLittleEndian<quint16>(1, header + 22); // mono
    qToLittleEndian<quint32>(kRate, header + 24);
    qToLittleEndian<quint32>(kRate * 2, header + 28);
    qToLittleEndian<quint16>(2, header + 32);
    qToLittleEndian<quint16>(16, header + 34);
    memcpy(header + 36, "data", 4);
    qToLittleEndian<quint32>(samples.size(), header + 40);
    return wav + samples;
}

// Lengths in milliseconds of the loud stretches of a 16-bit mono recording;
// silences shorter than `bridgeMs` are counted as part of the sound.
QList<int> audibleStretches(const QByteArray& raw, int bridgeMs = 8)
{
    constexpr int kWindow = kRate / 1000;
    constexpr int kLoud = 3000;
    QList<int> stretches;
    int loudMs = 0;
    int quietMs = 0;
    const qsizetype windows = raw.size() / 2 / kWindow;
    for (qsizetype w = 0; w < windows; ++w) {
        int peak = 0;
        for (int i = 0; i < kWindow; ++i)
            peak = qMax(peak, std::abs(int(qFromLittleEndian<qint16>(raw.constData() + 2 * (w * kWindow + i)))));
        if (peak >= kLoud) {
            loudMs += quietMs + 1;
            quietMs = 0;
        } else if (loudMs > 0 && ++quietMs > bridgeMs) {
            stretches.append(loudMs);
            loudMs = quietMs = 0;
        }
    }
    if (loudMs > 0)
        stretches.append(loudMs);
    return stretches;
}

// What a busy classroom computer does to a program now and then: it gets no
// processor for longer than the sound output's buffer lasts. The process is
// stopped for `stalledMs` after every `runMs` it runs, while the object lives.
class Stalls : public QObject {
public:
    Stalls(qint64 pid, int runMs, int stalledMs)
        : pid_(pid)
        , runMs_(runMs)
        , stalledMs_(stalledMs)
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &Stalls::toggle);
        timer_.start(runMs_);
    }
    ~Stalls() override { ::kill(static_cast<pid_t>(pid_), SIGCONT); }

private:
    void toggle()
    {
        stopped_ = !stopped_;
        ::kill(static_cast<pid_t>(pid_), stopped_ ? SIGSTOP : SIGCONT);
        timer_.start(stopped_ ? stalledMs_ : runMs_);
    }

    qint64 pid_;
    int runMs_;
    int stalledMs_;
    bool stopped_ = false;
    QTimer timer_;
};

// Run with this option and a folder of sounds, the test is a program that
// plays the exit sound first of all, as the main menu does, prints how long
// it waited and ends.
constexpr char kPlayExitOption[] = "--play-exit";

int playExitAndEnd(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    bool soundOn = true;
    SoundEffects sounds(QString::fromLocal8Bit(argv[2]), soundOn);
    QElapsedTimer clock;
    clock.start();
    sounds.play(Effect::Exit);
    printf("%lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty())
            QSKIP("pulseaudio is not installed; this test needs it to play and record real sound");
        QVERIFY(dir_.isValid());
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(dir_.filePath(QStringLiteral("server.pa")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("load-module module-pipe-sink sink_name=recorder file=%1 format=s16le rate=%2 "
                                    "channels=1 use_system_clock_for_timing=yes\n"
                                    "set-default-sink recorder\n"
                                    "load-module module-native-protocol-unix auth-anonymous=1 socket=%3\n")
                         .arg(pipePath(), QString::number(kRate), socketPath())
                         .toUtf8());
        config.close();

        // Everything the server keeps goes into the test's own folder. As root
        // it warns that it is meant for a user session, and runs all the same.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
            {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            environment.insert(QString::fromLatin1(name), dir_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(pulseaudio,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=false"),
                QStringLiteral("--high-priority=no"), QStringLiteral("--realtime=no"),
                QStringLiteral("--log-level=error"), QStringLiteral("-F"), config.fileName()});
        QVERIFY2(server_.waitForStarted(), qPrintable(server_.errorString()));
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(socketPath()) && QFile::exists(pipePath()); }, 20000),
            "the sound server did not come up");

        // The sink writes silence while nothing plays, so the recording is one
        // continuous timeline from here on.
        recorder_.setStandardOutputFile(recordingPath());
        recorder_.start(QStringLiteral("cat"), {pipePath()});
        QVERIFY2(recorder_.waitForStarted(), qPrintable(recorder_.errorString()));

        // The program connects to this server only, and leaves no cookie in
        // the real home folder.
        qputenv("PULSE_SERVER", ("unix:" + socketPath()).toUtf8());
        qputenv("PULSE_COOKIE", dir_.filePath(QStringLiteral("cookie")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
        qputenv("TMPDIR", dir_.path().toUtf8());

        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("wav")));
        writeWav(Effect::Click, toneWav(35, 1500));
        writeWav(Effect::Key, toneWav(18, 2200));
        writeWav(Effect::Exit, toneWav(kExitMs, 440));
    }

    void cleanupTestCase()
    {
        for (QProcess* process : {&recorder_, &server_}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

    void clicksAndKeysAreHeardWhole()
    {
        bool soundOn = true;
        SoundEffects sounds(dir_.filePath(QStringLiteral("wav")), soundOn);
        // The first play of a file waits for it to load, and on a busy machine
        // the next press can come first and rightly cut it off: load them now.
        for (Effect effect : {Effect::Click, Effect::Key}) {
            sounds.play(effect);
            QTest::qWait(300);
        }
        QTest::qWait(300);
        const qint64 start = recordedBytes();
        const QList<Effect> presses{Effect::Click, Effect::Key, Effect::Click, Effect::Key, Effect::Click, Effect::Key};
        for (Effect effect : presses) {
            sounds.play(effect);
            QTest::qWait(100); // a quick typist: each press comes while the last is still in the output's buffer
        }
        QTest::qWait(500);
        const QList<int> heard = audibleStretches(recordingSince(start));
        qInfo() << "heard (ms):" << heard;
        QCOMPARE(heard.size(), presses.size());
        for (int i = 0; i < presses.size(); ++i) {
            const int length = presses[i] == Effect::Click ? 35 : 18;
            QVERIFY2(heard[i] >= length - 2,
                qPrintable(QStringLiteral("press %1: %2 of %3 ms").arg(i).arg(heard[i]).arg(length)));
        }
    }

    // The exit as the very first sound of a program on a busy machine: the
    // sound module, the sound server's connection and the file all load at
    // the exit itself, and the program gets no processor now and then for
    // longer than the output's buffer lasts. Each exit is a program of its own
    // (this test run as one), which ends as soon as the sound returns.
    void anExitOnABusyMachineIsHeardWhole_data()
    {
        QTest::addColumn<int>("runMs");
        QTest::addColumn<int>("stalledMs");
        for (const auto& [run, stalled] : {std::pair{90, 200}, {150, 250}, {230, 180}, {60, 400}})
            QTest::addRow("runs %d ms, stalls %d ms", run, stalled) << run << stalled;
        // One long stall at different moments of the sound: while the file is
        // read, while the output holds its end, while it plays the silence.
        for (int run : {400, 850, 1300})
            QTest::addRow("runs %d ms, stalls %d ms", run, 700) << run << 700;
    }

    void anExitOnABusyMachineIsHeardWhole()
    {
        QFETCH(int, runMs);
        QFETCH(int, stalledMs);
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const qint64 start = recordedBytes();
        QElapsedTimer clock;
        clock.start();
        program.start(QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(kPlayExitOption), dir_.filePath(QStringLiteral("wav"))});
        QVERIFY(program.waitForStarted());
        {
            Stalls stalls(program.processId(), runMs, stalledMs);
            QVERIFY(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
        }
        const qint64 ran = clock.elapsed();
        QCOMPARE(program.exitCode(), 0);
        const qint64 waited = program.readAllStandardOutput().trimmed().toLongLong();
        QVERIFY(QTest::qWaitFor([&] { return recordedBytes() - start >= bytesOf(ran + 300); }, 10000));
        const QList<int> heard = audibleStretches(recordingSince(start));
        const int total = std::accumulate(heard.begin(), heard.end(), 0);
        const QString what = QStringLiteral("waited %1 ms (the program ran %2 ms), heard %3 of %4 ms in %5 pieces")
                                 .arg(waited)
                                 .arg(ran)
                                 .arg(total)
                                 .arg(kExitMs)
                                 .arg(heard.size());
        qInfo().noquote() << what;
        QVERIFY2(total >= kExitMs - 2, qPrintable(what));
        // Heard once: the sound is not played again.
        QVERIFY2(total <= kExitMs + 10, qPrintable(what));
    }

    // The program ends right after the exit sound returns: here the service
    // goes away at that moment, which closes its stream as ending would. Each
    // exit is a new service, as each is the end of another run of the program.
    void everyExitIsHeardWholeBeforeItReturns()
    {
        constexpr int kExits = 5;
        for (int exit = 1; exit <= kExits; ++exit) {
            bool soundOn = true;
            auto sounds = std::make_unique<SoundEffects>(dir_.filePath(QStringLiteral("wav")), soundOn);
            const qint64 start = recordedBytes();
            QElapsedTimer clock;
            clock.start();
            sounds->play(Effect::Exit);
            const qint64 waited = clock.elapsed();
            sounds.reset();
            // The sink writes in real time: wait until it has written past the end.
            QVERIFY(QTest::qWaitFor([&] { return recordedBytes() - start >= bytesOf(waited + 300); }, 10000));
            const QList<int> heard = audibleStretches(recordingSince(start));
            // A stall of the loaded machine may split it; what counts is that
            // nothing of it is lost.
            const int total = std::accumulate(heard.begin(), heard.end(), 0);
            const QString what = QStringLiteral("exit %1: waited %2 ms, heard %3 of %4 ms")
                                     .arg(exit)
                                     .arg(waited)
                                     .arg(total)
                                     .arg(kExitMs);
            qInfo().noquote() << what;
            QVERIFY2(waited >= kExitMs, qPrintable(what));
            QVERIFY2(waited <= kExitMs + kLongestExitDelayMs, qPrintable(what));
            QVERIFY2(total >= kExitMs - 2, qPrintable(what));
        }
    }

private:
    QString socketPath() const { return dir_.filePath(QStringLiteral("native")); }
    QString pipePath() const { return dir_.filePath(QStringLiteral("sink.pipe")); }
    QString recordingPath() const { return dir_.filePath(QStringLiteral("recording.raw")); }

    void writeWav(Effect effect, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(QStringLiteral("wav/") + SoundEffects::fileName(effect)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    qint64 recordedBytes() const { return QFileInfo(recordingPath()).size(); }

    QByteArray recordingSince(qint64 bytes) const
    {
        QFile file(recordingPath());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(bytes & ~qint64(1)))
            return {};
        return file.readAll();
    }

    QTemporaryDir dir_;
    QProcess server_;
    QProcess recorder_;
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kPlayExitOption) == 0)
        return playExitAndEnd(argc, argv);
    QCoreApplication application(argc, argv);
    SoundServerTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_soundserver.moc"
