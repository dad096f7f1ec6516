// lumora-course: brings questions from GIFT or Aiken into a course's test,
// exports a test as GIFT, Aiken or Moodle XML, and checks a course as
// lumora-check does. Exit codes as the checker's.

#include "CourseCommands.h"

#include "checks/Checks.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const char* const kUsage = "usage:\n"
                           "  lumora-course import FILE --into DATA --test TITLE\n"
                           "  lumora-course export DATA TITLE --format gift|aiken|xml [-o FILE]\n"
                           "  lumora-course check DATA\n";

// The value after `option` in `arguments`, removing both; "" when absent.
QString takeOption(QStringList& arguments, const QString& option)
{
    const qsizetype at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return {};
    QString value = arguments.at(at + 1);
    arguments.remove(at, 2);
    return value;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString command = arguments.value(0);
    if (!arguments.isEmpty())
        arguments.removeFirst();
    CourseCommands commands{out, err};
    if (command == u"import") {
        const QString into = takeOption(arguments, QStringLiteral("--into"));
        const QString test = takeOption(arguments, QStringLiteral("--test"));
        if (arguments.size() == 1 && !into.isEmpty() && !test.isEmpty())
            return commands.importFile(arguments[0], into, test);
    } else if (command == u"export") {
        const QString format = takeOption(arguments, QStringLiteral("--format"));
        const QString output = takeOption(arguments, QStringLiteral("-o"));
        if (arguments.size() == 2 && !format.isEmpty())
            return commands.exportTest(arguments[0], arguments[1], format, output);
    } else if (command == u"check" && arguments.size() == 1) {
        return checkDataFolder(QStringLiteral("lumora-course"), arguments[0], out, err);
    }
    err << kUsage;
    return 2;
}
