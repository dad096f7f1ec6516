#pragma once

#include <QList>
#include <QString>
#include <QTextStream>

// The data folder being checked and what the checks found in it. Files are
// named by their tail below the folder ("jpg/T01_97.jpg"), matched without
// regard to letter case as the program matches them.
class CourseFolder {
public:
    explicit CourseFolder(QString folder);

    // The file's path on disk; `tail` is written with "/" or "\".
    QString path(const QString& tail) const;
    bool exists(const QString& tail) const;

    // One problem, `line` 1-based (0 = the file as a whole).
    void report(const QString& tail, int line, const QString& message);

    bool hasProblems() const { return !problems_.isEmpty(); }

    // Every problem as "file:line: error: message", the form editors jump to.
    void print(QTextStream& out) const;

private:
    struct Problem {
        QString tail;
        int line;
        QString message;
    };

    QString folder_;
    QList<Problem> problems_;
};
