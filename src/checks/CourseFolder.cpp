#include "checks/CourseFolder.h"

#include "core/common/DataPath.h"

#include <QDir>
#include <QFileInfo>

CourseFolder::CourseFolder(QString folder, const QMap<QString, QByteArray>& replaced)
    : folder_(std::move(folder))
{
    for (auto file = replaced.cbegin(); file != replaced.cend(); ++file)
        replaced_.insert(path(file.key()), file.value());
}

QString CourseFolder::path(const QString& tail) const
{
    return datapath::resolve(folder_, tail);
}

bool CourseFolder::exists(const QString& tail) const
{
    return replaced_.contains(path(tail)) || QFileInfo(path(tail)).isFile();
}

std::optional<QByteArray> CourseFolder::replacement(const QString& tail) const
{
    const auto found = replaced_.constFind(path(tail));
    if (found == replaced_.cend())
        return std::nullopt;
    return *found;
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
