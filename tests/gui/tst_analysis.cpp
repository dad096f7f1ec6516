// The question analysis from the console, over student computers that are
// plain folders of the test's own: its bars, the computers left out, the live
// update at each poll and the spreadsheet export.

#include "support/Classroom.h"
#include "support/GuiTestKit.h"

#include "core/common/DataFiles.h"
#include "core/testing/AnswerLog.h"
#include "gui/network/NetworkConsoleWindow.h"
#include "gui/network/NetworkFlow.h"
#include "gui/network/QuestionAnalysisWindow.h"
#include "gui/network/WrongAnswerChart.h"
#include "platform/FileDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int kPollWaitMs = 30000; // reads of local folders answer at once; bounds a failure
constexpr std::chrono::milliseconds kGenerousTimeout = 60s;

const QString kTest = QStringLiteral("Светофоры");
const QString kSignal = QStringLiteral("Какой огонь запрещает движение?");
const QString kPoint = QStringLiteral("Чем переводят стрелку?");
const QString kCircuit = QStringLiteral("Что питает рельсовую цепь?");
const QString kRight = QStringLiteral("верно");

// Computer n's answer log of a three-question run of `test`: each question
// with the answer chosen. The answers are shown in an order of the
// computer's own, so the same text sits at different positions.
void writeLog(const Classroom& room, int n, const QString& test, const QList<std::pair<QString, QString>>& answered)
{
    room.install(n);
    const QStringList texts{kRight, "неверно А", "неверно Б", "неверно В", "неверно Г"};
    AnswerLog log;
    for (int i = 0; i < answered.size(); ++i) {
        AnswerEntry& entry = log.entry(i + 1);
        entry.tema = QStringLiteral("Сигналы");
        entry.vop = answered[i].first;
        for (int k = 0; k < 5; ++k)
            entry.otv[k] = texts[(k + n) % 5];
        const auto position = [&entry](const QString& answer) {
            return QString::number(std::find(entry.otv.begin(), entry.otv.end(), answer) - entry.otv.begin() + 1);
        };
        entry.otvUser = position(answered[i].second);
        entry.otvVer = position(kRight);
    }
    const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Ученик %1").arg(n), test, 3, 0, 0};
    QVERIFY(writeAnswerLog(room.path(n, datafiles::answerLog()), header, log));
}

QString text(QObject* window, const QString& name)
{
    return child<QLabel>(window, name)->text();
}

// The chart's rows as "text | figures | wrong answer chosen most".
QStringList chartRows(QWidget* window)
{
    QStringList rows;
    for (int k = 0; auto* question = window->findChild<QLabel*>(QStringLiteral("metVOP(%1)").arg(k)); ++k)
        rows.append(QStringList{question->text(), text(window, QStringLiteral("metFIG(%1)").arg(k)),
            text(window, QStringLiteral("metOTV(%1)").arg(k))}
                        .join(QStringLiteral(" | ")));
    return rows;
}

double barShare(QWidget* window, int row)
{
    return child<ShareBar>(window, QStringLiteral("picBAR(%1)").arg(row))->share();
}

// A teacher's console over six computers: 1 to 3 on the class's test, 4 on
// another, 5 switched off (no program folder), 6 on without answers yet.
struct Scene {
    Scene()
    {
        writeLog(room, 1, kTest, {{kSignal, "неверно А"}, {kPoint, kRight}, {kCircuit, kRight}});
        writeLog(room, 2, kTest, {{kPoint, "неверно Б"}, {kSignal, "неверно А"}, {kCircuit, kRight}});
        writeLog(room, 3, kTest, {{kCircuit, kRight}, {kSignal, kRight}});
        writeLog(room, 4, QStringLiteral("Стрелки"), {{kSignal, "неверно А"}});
        room.install(6);
        QVERIFY(writeNetworkMap(kit.network().mapFile(), room.map(6)).ok());
        flow.openConsole();
        flow.console()->stopRefresh(); // only the analysis polls here
    }

    QuestionAnalysisWindow* openAnalysis()
    {
        clickOn(child<QPushButton>(flow.console(), QStringLiteral("btnVOPstat")));
        return shownWindow<QuestionAnalysisWindow>(QStringLiteral("frmVOPnet"));
    }

    GuiTestKit kit;
    Classroom room;
    NetworkFlow flow{kit.network()};
};

void poll(QuestionAnalysisWindow* window)
{
    window->refreshTick();
    QVERIFY(window->reading());
    QTRY_VERIFY_WITH_TIMEOUT(!window->reading(), kPollWaitMs);
}

} // namespace

class QuestionAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup() { platform::setFileChooser({}); }

    void worstQuestionsFirstAndFollowsTheClass()
    {
        Scene scene;
        NetworkConsoleWindow* console = scene.flow.console();
        auto* button = child<QPushButton>(console, QStringLiteral("btnVOPstat"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        QCOMPARE(console->findChild<QStatusBar*>(QStringLiteral("sbStatusBar"))->currentMessage(),
            QStringLiteral("Посмотреть, на какие вопросы теста класс чаще отвечает неверно."));

        QuestionAnalysisWindow* window = scene.openAnalysis();
        QVERIFY(window);
        QVERIFY(!console->isVisible());
        QCOMPARE(scene.kit.sounds->played(), QList<Effect>{Effect::Open});
        QCOMPARE(window->windowTitle(), QStringLiteral("Анализ вопросов"));
        window->useRemoteReads(readAnswerLogFile, kGenerousTimeout);

        poll(window);
        QCOMPARE(text(window, QStringLiteral("metTEST")), QStringLiteral("Тест: Светофоры"));
        QCOMPARE(chartRows(window),
            QStringList({"1. " + kSignal + " | Неверно 2 из 3 (67 %) | Частый неверный ответ (2 из 2): «неверно А»",
                "2. " + kPoint + " | Неверно 1 из 2 (50 %) | Частый неверный ответ (1 из 1): «неверно Б»",
                "3. " + kCircuit + " | Неверно 0 из 3 (0 %) | "}));
        QCOMPARE(barShare(window, 0), 2.0 / 3);
        QCOMPARE(barShare(window, 2), 0.0);
        QCOMPARE(text(window, QStringLiteral("metLEFT")),
            QStringLiteral(
                "Учтено компьютеров: 3, не учтено: 3 (нет связи: №5; другой тест: №4; ещё нет ответов: №6)."));

        // Computer 6 answers meanwhile: the next poll shows it, the point
        // question now first.
        writeLog(scene.room, 6, kTest, {{kPoint, "неверно Б"}, {kSignal, kRight}});
        poll(window);
        QCOMPARE(chartRows(window).first(),
            "1. " + kPoint + " | Неверно 2 из 3 (67 %) | Частый неверный ответ (2 из 2): «неверно Б»");
        QCOMPARE(chartRows(window).size(), 3);
        QCOMPARE(text(window, QStringLiteral("metLEFT")),
            QStringLiteral("Учтено компьютеров: 4, не учтено: 2 (нет связи: №5; другой тест: №4)."));

        // Nobody sees a hidden window: its tick reads nothing.
        window->hide();
        window->refreshTick();
        QVERIFY(!window->reading());
        window->show();

        clickOn(child<QPushButton>(window, QStringLiteral("btnEXIT")));
        QCOMPARE(scene.kit.sounds->played().last(), Effect::Close);
        QVERIFY(!shownWindow<QuestionAnalysisWindow>(QStringLiteral("frmVOPnet")));
        QVERIFY(console->isVisible());
    }

    void savedTableReadsBack()
    {
        Scene scene;
        QuestionAnalysisWindow* window = scene.openAnalysis();
        window->useRemoteReads(readAnswerLogFile, kGenerousTimeout);
        poll(window);

        QString suggested;
        platform::setFileChooser([&suggested](const QString& offered) {
            suggested = offered;
            return QString(); // cancelled
        });
        clickOn(child<QPushButton>(window, QStringLiteral("btnCSV")));
        QVERIFY(suggested.endsWith(QStringLiteral(".csv")));

        const QString csv = scene.kit.data.programFolder() + QStringLiteral("/Анализ.csv");
        platform::setFileChooser([csv](const QString&) { return csv; });
        clickOn(child<QPushButton>(window, QStringLiteral("btnCSV")));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n")),
            QStringList({"№;Вопрос;Задан;Ответили неверно;Неверно, %;Чаще всего выбран неверный ответ;Выбран, раз",
                "1;" + kSignal + ";3;2;66,7;неверно А;2", "2;" + kPoint + ";2;1;50,0;неверно Б;1",
                "3;" + kCircuit + ";3;0;0,0;;0", "", "Тест;Светофоры",
                "\"Учтено компьютеров: 3, не учтено: 3 (нет связи: №5; другой тест: №4; ещё нет ответов: №6).\"", ""}));
    }

    void hungComputerNeitherFreezesTheWindowNorGetsASecondRead()
    {
        Scene scene;
        QuestionAnalysisWindow* window = scene.openAnalysis();
        auto hung = std::make_shared<QSemaphore>();
        auto hungReads = std::make_shared<std::atomic<int>>(0);
        auto hungReadReturned = std::make_shared<std::atomic<bool>>(false);
        const QString hungFolder = scene.room.folder(2);
        const RemoteFileReader reader = [hung, hungReads, hungReadReturned, hungFolder](const QString& path) {
            if (!path.startsWith(hungFolder))
                return readAnswerLogFile(path);
            ++*hungReads;
            hung->acquire();
            remote::Reply reply = readAnswerLogFile(path);
            *hungReadReturned = true;
            return reply;
        };

        // The poll that meets the hang leaves the window's thread free.
        window->useRemoteReads(reader, 300ms);
        window->refreshTick();
        QVERIFY(window->reading());
        bool windowThreadRan = false;
        QTimer::singleShot(1, window, [&] { windowThreadRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(windowThreadRan, kPollWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->reading(), kPollWaitMs);

        // From then on the hung computer is left out without a second read,
        // and the others answer as soon as they are read.
        window->useRemoteReads(reader, kGenerousTimeout);
        poll(window);
        QCOMPARE(text(window, QStringLiteral("metLEFT")),
            QStringLiteral(
                "Учтено компьютеров: 2, не учтено: 4 (нет связи: №2, №5; другой тест: №4; ещё нет ответов: №6)."));
        QCOMPARE(chartRows(window).first(),
            "1. " + kSignal + " | Неверно 1 из 2 (50 %) | Частый неверный ответ (1 из 1): «неверно А»");
        QCOMPARE(hungReads->load(), 1);
        hung->release();
        QTRY_VERIFY_WITH_TIMEOUT(*hungReadReturned, kPollWaitMs); // the released read is done before its folder goes
    }
};

QTEST_MAIN(QuestionAnalysisTest)

#include "tst_analysis.moc"
