// Checks a course's data folder before students meet it: every problem is
// printed as "file:line: error: message", and the exit code is 1 when there
// is any (2 when the folder cannot be checked at all).

#include "checks/Checks.h"

#include <QCoreApplication>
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
    QTextStream out(stdout);
    return checkDataFolder(QStringLiteral("lumora-check"), arguments[1], out, err);
}
