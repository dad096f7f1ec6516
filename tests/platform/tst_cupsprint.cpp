// Printing as a classroom computer does: through the default printer of a
// real CUPS scheduler. The test starts its own scheduler on a socket in its
// temporary folder, with a PDF queue as the default printer, and reads the
// spooled job back. The queue is kept stopped so that jobs stay in the
// test's spool folder instead of going on to the PDF writer's own folder.

#include "core/network/ResultsReport.h"
#include "platform/TextPrinter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <unistd.h>

namespace {

const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kQueue = QStringLiteral("Classroom");

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString socketPath()
{
    return folder().filePath(QStringLiteral("cups.sock"));
}

// Runs a command line tool against the test's scheduler; its output,
// nothing when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')), process.readAll().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAll());
}

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT

private:
    QProcess scheduler;

    QString path(const QString& name) const { return folder().filePath(name); }

    void writeConfiguration()
    {
        for (const char* sub : {"etc", "spool/tmp", "cache", "run", "log"})
            QVERIFY(QDir().mkpath(path(QString::fromLatin1(sub))));
        writeFile(path(QStringLiteral("etc/cupsd.conf")),
            QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nPreserveJobFiles Yes\n"
                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                .arg(socketPath()));
        writeFile(path(QStringLiteral("etc/cups-files.conf")),
            QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                           "StateDir %1/run\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                           "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                           "SystemGroup root\n")
                .arg(folder().path()));
    }

    bool schedulerAnswers() const
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        lpstat.waitForFinished(10000);
        return lpstat.readAll().startsWith("scheduler is running");
    }

    // The attributes the scheduler keeps for job 1, one "name (type) = value" a line.
    QString jobAttributes()
    {
        writeFile(path(QStringLiteral("job.test")),
            QStringLiteral("{\n OPERATION Get-Job-Attributes\n GROUP operation-attributes-tag\n"
                           " ATTR charset attributes-charset utf-8\n"
                           " ATTR naturalLanguage attributes-natural-language en\n"
                           " ATTR uri printer-uri $uri\n ATTR integer job-id 1\n"
                           " ATTR name requesting-user-name root\n ATTR keyword requested-attributes all\n}\n"));
        const QString host = QString::fromLatin1(QUrl::toPercentEncoding(socketPath()));
        return run(QStringLiteral("ipptool"),
            {QStringLiteral("-tv"), QStringLiteral("ipp://%1/printers/%2").arg(host, kQueue),
                path(QStringLiteral("job.test"))})
            .value_or(QString());
    }

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the scheduler needs root");
        for (const QString& needed : {QStringLiteral("/usr/sbin/cupsd"), kPpd, QStringLiteral("/usr/bin/ipptool")}) {
            if (!QFile::exists(needed))
                QSKIP(qPrintable(needed + QStringLiteral(" is not installed (scripts/setup.sh installs it)")));
        }
        QVERIFY(folder().isValid());
        QFile::setPermissions(folder().path(), QFile::permissions(folder().path()) | QFile::ExeGroup | QFile::ExeOther);
        writeConfiguration();
        scheduler.setProcessChannelMode(QProcess::ForwardedChannels);
        scheduler.start(QStringLiteral("/usr/sbin/cupsd"),
            {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                path(QStringLiteral("etc/cups-files.conf"))});
        QVERIFY(scheduler.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(schedulerAnswers(), 30000);

        QVERIFY(run(QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), kQueue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                kPpd, QStringLiteral("-E")}));
        QVERIFY(run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue}));
        QVERIFY(run(QStringLiteral("cupsdisable"), {kQueue}));
    }

    void cleanupTestCase()
    {
        if (scheduler.state() == QProcess::NotRunning)
            return;
        scheduler.terminate();
        if (!scheduler.waitForFinished(30000))
            scheduler.kill();
    }

    void reportGoesToTheDefaultPrinter()
    {
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);

        LiveTable live;
        live[1] = {"Иван", "Петров", "Светофоры", "10", "10", "9", "5"};
        live[2] = {"Мария", "Сидорова", "Стрелки", "10", "10", "5", "3"};
        const ResultsReport report = buildResultsReport(live, 2);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QStringList lines = printoutLines(report, QDate(2026, 12, 12), russian);
        QVERIFY(platform::printText({QStringLiteral("Результаты теста"), lines, QStringLiteral("Courier"), 10}).ok());

        const QString spooled = path(QStringLiteral("spool/d00001-001"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(spooled), 30000);
        QStringList printed
            = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), spooled, QStringLiteral("-")})
                  .value_or(QString())
                  .split(QLatin1Char('\n'));
        for (QString& line : printed)
            line = line.simplified();
        printed.removeAll(QString());
        QCOMPARE(printed,
            QStringList({QStringLiteral("Результаты теста проведенного 12.12.2026"),
                report.entries[0].line().simplified(), report.entries[1].line().simplified(),
                QStringLiteral("Средний балл: 4"), QStringLiteral("Качественная успеваемость: 50,0 %"),
                QStringLiteral("Абсолютная успеваемость: 100,0 %")}));

        const QString attributes = jobAttributes();
        for (const char* expected : {"job-name (nameWithoutLanguage) = Результаты теста", "media (keyword) = A4",
                 "sides (keyword) = one-sided"})
            QVERIFY2(attributes.contains(QString::fromUtf8(expected)), qPrintable(attributes));
    }
};

int main(int argc, char** argv)
{
    // Before anything asks for printers: this test's scheduler is the only one.
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    QGuiApplication app(argc, argv);
    CupsPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cupsprint.moc"
