#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTextStream>

#include <optional>

// The data folder being checked and what the checks found in it. Files are
// named by their tail below the folder ("jpg/T01_97.jpg"), matched without
// regard to letter case as the program matches them.
class CourseFolder {
public:
    // `replaced` (tail -> content) stands for files about to be written:
    // the checks read that content instead of the disk's.
    explicit CourseFolder(QString folder, const QMap<QString, QByteArray>& replaced = {});

    // The file's path on disk; `tail` is written with "/" or "\".
    QString path(const QString& tail) const;
    bool exists(const QString& tail) const;
    std::optional<QByteArray> replacement(const QString& tail) const;

    // One problem, `line` 1-based (0 = the file as a whole).
    void report(const QString& tail, int line, const QString& message);

    bool hasProblems() const { return !problems_.isEmpty(); }

    // Every problem as "file:line: error: message", the form editors jump to.
    void print(QTextStream& out) const;

    struct Problem {
        QString tail;
        int line;
        QString message;
    };
    const QList<Problem>& problems() const { return problems_; }

private:
    QString folder_;
    QMap<QString, QByteArray> replaced_; // by the tail's path on disk
    QList<Problem> problems_;
};
