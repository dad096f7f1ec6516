#pragma once

#include <QString>
#include <QTextStream>

// The commands of lumora-course. Each prints its faults in the form
// compilers use ("file:line: error: ...") and returns the checker's exit
// codes: 0 done, 1 faults (questions skipped, a save refused), 2 nothing
// could be done (an unreadable file, no data folder, no such test).
struct CourseCommands {
    QTextStream& out;
    QTextStream& err;

    int importFile(const QString& file, const QString& dataFolder, const QString& testTitle);
    int exportTest(
        const QString& dataFolder, const QString& testTitle, const QString& format, const QString& outputFile);
};
