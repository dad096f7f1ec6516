#include "checks/Checks.h"
#include "checks/CourseFolder.h"

#include <QFileInfo>

void checkCourse(CourseFolder& course)
{
    checkSettings(course);
    checkTests(course);
    checkReading(course);
    checkMedia(course);
}

int checkDataFolder(const QString& program, const QString& folder, QTextStream& out, QTextStream& err)
{
    if (!QFileInfo(folder).isDir()) {
        err << program << ": " << folder << " is not a folder\n";
        return 2;
    }
    CourseFolder course(folder);
    checkCourse(course);
    course.print(out);
    return course.hasProblems() ? 1 : 0;
}

QList<CourseProblem> TestFileChecker::checkTests(
    const QString& dataFolder, const QMap<QString, QByteArray>& replaced) const
{
    CourseFolder course(dataFolder, replaced);
    ::checkTests(course);
    QList<CourseProblem> problems;
    for (const CourseFolder::Problem& problem : course.problems())
        problems.append({problem.tail, problem.line, problem.message});
    return problems;
}
