// Checks a course's data folder before students meet it: every problem is
// printed as "file:line: error: message", and the exit code is 1 when there
// is any (2 when the folder cannot be checked at all).

#include "Checks.h"
#include "CourseFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: lumora-check DATA_FOLDER\n";
        return 2;
    }
    if (!QFileInfo(arguments[1]).isDir()) {
        err << "lumora-check: " << arguments[1] << " is not a folder\n";
        return 2;
    }
    CourseFolder course(arguments[1]);
    checkSettings(course);
    checkTests(course);
    checkReading(course);
    checkMedia(course);
    QTextStream out(stdout);
    course.print(out);
    return course.hasProblems() ? 1 : 0;
}
