// Simulated students for the classroom network: for every student program
// folder given, a student takes test after test at a chosen pace, writing
// the live test state and the answer log as the program does.

#include "Classroom.h"

#include "core/common/DataFiles.h"
#include "core/testing/RandomDraw.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

// First names and surnames by gender, so that a drawn pair reads as a person.
constexpr std::array kMenFirst = {u"Иван", u"Алексей", u"Сергей", u"Павел", u"Дмитрий", u"Андрей", u"Николай"};
constexpr std::array kMenSurnames
    = {u"Петров", u"Кузнецов", u"Попов", u"Соколов", u"Лебедев", u"Козлов", u"Егоров", u"Васильев"};
constexpr std::array kWomenFirst = {u"Мария", u"Ольга", u"Наталья", u"Татьяна", u"Елена", u"Светлана"};
constexpr std::array kWomenSurnames
    = {u"Сидорова", u"Смирнова", u"Волкова", u"Морозова", u"Новикова", u"Павлова", u"Орлова", u"Зайцева"};

template <typename Names> QString pick(const Names& names, const UniformDraw& draw)
{
    return QString::fromUtf16(names[static_cast<size_t>(draw() * static_cast<float>(names.size()))]);
}

SimulatedStudent::Profile profileFor(const UniformDraw& draw, int test)
{
    SimulatedStudent::Profile profile;
    profile.test = test;
    const bool man = draw() < 0.7f;
    profile.firstName = man ? pick(kMenFirst, draw) : pick(kWomenFirst, draw);
    profile.surname = man ? pick(kMenSurnames, draw) : pick(kWomenSurnames, draw);
    profile.skill = 0.4f + 0.55f * draw();
    profile.restSteps = 2 + static_cast<int>(draw() * 4.0f);
    return profile;
}

// A seeded source: the shuffles' generator folds the same "time" in at
// every draw, so one seed gives one sequence.
UniformDraw seededDraw(int seed)
{
    return ReseedingRandom([seed] { return seed; });
}

int fail(const QString& message)
{
    QTextStream(stderr) << "lumora-classroom: " << message << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Drives simulated students: each FOLDER is a student computer's program folder (holding data/)."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("FOLDER"), QStringLiteral("student program folders"), QStringLiteral("FOLDER..."));
    const QCommandLineOption courseOption(QStringLiteral("course"),
        QStringLiteral("program folder whose data/ holds the catalogue and banks"), QStringLiteral("DIR"),
        QCoreApplication::applicationDirPath());
    const QCommandLineOption paceOption(QStringLiteral("pace"),
        QStringLiteral("mean seconds between two answers of one student"), QStringLiteral("SECONDS"),
        QStringLiteral("4"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("seed of every random choice"),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption durationOption(QStringLiteral("duration"),
        QStringLiteral("stop after this many seconds (0: no limit)"), QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"),
        QStringLiteral("stop after this many steps of all students (0: no limit)"), QStringLiteral("N"),
        QStringLiteral("0"));
    const QCommandLineOption testOption(QStringLiteral("test"),
        QStringLiteral("every student takes the catalogue's test N (1..14; 0: each draws his own)"),
        QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({courseOption, paceOption, seedOption, durationOption, stepsOption, testOption});
    parser.process(application);

    bool paceOk = false, seedOk = false, durationOk = false, stepsOk = false, testOk = false;
    const double pace = parser.value(paceOption).toDouble(&paceOk);
    const int seed = parser.value(seedOption).toInt(&seedOk);
    const double duration = parser.value(durationOption).toDouble(&durationOk);
    const long steps = parser.value(stepsOption).toLong(&stepsOk);
    const int test = parser.value(testOption).toInt(&testOk);
    if (!paceOk || pace < 0 || !seedOk || !durationOk || duration < 0 || !stepsOk || steps < 0)
        return fail(QStringLiteral("--pace, --seed, --duration and --steps take numbers of zero or more"));
    if (!testOk || test < 0 || test > TestCatalogue::kEntries)
        return fail(QStringLiteral("--test takes a test number 1..%1, or 0").arg(TestCatalogue::kEntries));
    const QStringList folders = parser.positionalArguments();
    if (folders.isEmpty())
        return fail(QStringLiteral("name at least one student program folder"));

    const DataRoot course(parser.value(courseOption));
    const auto load = loadCatalogue(course.file(datafiles::catalogue()));
    if (!load || load->value.titles().isEmpty()) {
        const QString why = !load ? load.failure().describe()
            : load->damage        ? load->damage->describe()
                                  : QStringLiteral("no tests");
        return fail(QStringLiteral("no test catalogue in %1: %2").arg(course.folder(), why));
    }
    const TestCatalogue& catalogue = load->value;
    if (test > 0 && (catalogue.title[test].isEmpty() || catalogue.bankFile[test].isEmpty()))
        return fail(QStringLiteral("the catalogue in %1 has no test %2").arg(course.folder()).arg(test));

    const UniformDraw draw = seededDraw(seed);
    Classroom classroom(std::chrono::milliseconds(qRound64(pace * 1000)), seededDraw(seed * 1000));
    for (int i = 0; i < folders.size(); ++i) {
        if (!QDir(DataRoot(folders[i]).folder()).exists())
            return fail(QStringLiteral("%1 has no data folder").arg(folders[i]));
        classroom.add(
            SimulatedStudent(folders[i], profileFor(draw, test), course, catalogue, seededDraw(seed * 1000 + i + 1)));
    }

    const auto deadline = duration > 0 ? Classroom::Clock::now() + std::chrono::milliseconds(qRound64(duration * 1000))
                                       : Classroom::Clock::time_point::max();
    const long taken = classroom.run(steps, deadline);

    QTextStream out(stdout);
    out << taken << " steps\n";
    for (const SimulatedStudent& student : classroom.students())
        out << student.programFolder() << ": " << student.testsFinished() << " tests finished\n";
    return 0;
}
