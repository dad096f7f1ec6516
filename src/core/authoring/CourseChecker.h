#pragma once

#include <QList>
#include <QMap>
#include <QString>

// A fault the course checker finds, by file (its tail below the data
// folder, "jpg\T01_97.jpg") and 1-based line (0 = the file as a whole).
struct CourseProblem {
    QString file;
    int line = 0;
    QString message;
};

// The checker's rules for a course's tests, as `lumora-check` applies them.
// The core only states what it needs; the checks library provides it, so
// that a save is checked by the very rules the checker runs.
class CourseChecker {
public:
    virtual ~CourseChecker() = default;

    // The problems of the catalogue and every bank it names, with the files
    // of `replaced` (tail -> content) read as that content instead of the disk's.
    virtual QList<CourseProblem> checkTests(
        const QString& dataFolder, const QMap<QString, QByteArray>& replaced) const = 0;
};
