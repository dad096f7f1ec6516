#include "CourseFolder.h"

#include "core/common/DataPath.h"

#include <QDir>
#include <QFileInfo>

CourseFolder::CourseFolder(QString folder)
    : folder_(std::move(folder))
{
}

QString CourseFolder::path(const QString& tail) const
{
    return datapath::resolve(folder_, tail);
}

bool CourseFolder::exists(const QString& tail) const
{
    return QFileInfo(path(tail)).isFile();
}

void CourseFolder::report(const QString& tail, int line, const QString& message)
{
    problems_.append({tail, line, message});
}

void CourseFolder::print(QTextStream& out) const
{
    for (const Problem& problem : problems_) {
        const QString file = QDir::toNativeSeparators(path(problem.tail));
        if (problem.line > 0)
            out << file << ':' << problem.line << ": error: " << problem.message << '\n';
        else
            out << file << ": error: " << problem.message << '\n';
    }
}
