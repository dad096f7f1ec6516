#include "checks/Checks.h"
#include "checks/CourseFolder.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"
#include "core/reader/ContentsFile.h"
#include "core/reader/CoursePage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

namespace {

QString withSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

int lineAt(const QString& text, qsizetype offset)
{
    return static_cast<int>(QStringView(text).first(offset).count(QLatin1Char('\n'))) + 1;
}

// Pages that name no charset are read as windows-1251; one saved as UTF-8
// would then show as garbage.
bool looksLikeUtf8(const QByteArray& bytes)
{
    const bool plainAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (plainAscii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

void checkCharset(CourseFolder& course, const QString& page, const QByteArray& bytes)
{
    const QString charset = namedCharset(bytes);
    if (!charset.isEmpty() && !isCoursePageCharset(charset)) {
        // Found where the name was found, in the bytes: the text decoded by a
        // two-byte charset no longer holds it.
        const QString named = QString::fromLatin1(bytes);
        course.report(page, lineAt(named, named.indexOf(QStringLiteral("charset"), 0, Qt::CaseInsensitive)),
            QStringLiteral("страница в кодировке %1, а страницы курса пишутся в windows-1251").arg(charset));
    } else if (charset.isEmpty() && looksLikeUtf8(bytes)) {
        course.report(page, 0, QStringLiteral("страница записана в UTF-8, а читается как windows-1251"));
    }
}

// A link target below the data folder, or nothing when it is not a file of
// the course (another site, a mail address, an anchor on the same page).
std::optional<QString> localTarget(const QString& link)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (link.isEmpty() || link.startsWith(QLatin1Char('#')) || scheme.match(link).hasMatch())
        return std::nullopt;
    QString target = link.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
    target = QUrl::fromPercentEncoding(target.toUtf8());
    if (target.isEmpty())
        return std::nullopt;
    return target;
}

void checkLinks(CourseFolder& course, const QString& page, const QString& text)
{
    static const QRegularExpression attribute(
        QStringLiteral("\\b(href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QString folder = withSlashes(page).section(QLatin1Char('/'), 0, -2);
    for (auto match = attribute.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString link = found.captured(2) + found.captured(3) + found.captured(4);
        const auto target = localTarget(link.trimmed());
        if (!target)
            continue;
        const int line = lineAt(text, found.capturedStart());
        const QString tail = QDir::cleanPath(folder + QLatin1Char('/') + withSlashes(*target));
        if (target->startsWith(QLatin1Char('/')) || target->startsWith(QLatin1Char('\\')) || tail.startsWith(u"..")) {
            course.report(page, line, QStringLiteral("ссылка \"%1\" ведёт из папки данных").arg(link));
        } else if (!QFileInfo::exists(course.path(tail))) {
            course.report(page, line, QStringLiteral("ссылка \"%1\" ведёт на несуществующий файл").arg(link));
        }
    }
}

void checkPage(CourseFolder& course, const QString& page)
{
    QFile file(course.path(page));
    if (!file.open(QIODevice::ReadOnly)) {
        course.report(page, 0, QStringLiteral("страница не читается: %1").arg(file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    const QString text = decodePage(bytes);
    checkCharset(course, page, bytes);
    checkLinks(course, page, text);
}

// Reports the contents lines the window cannot show and returns, for every
// line that names a page, the page's tail and the line.
QList<std::pair<QString, int>> checkContents(CourseFolder& course)
{
    const QString contentsFile = datafiles::contents();
    QString error;
    const auto lines = linefile::read(course.path(contentsFile), &error);
    if (!lines) {
        course.report(contentsFile, 0, QStringLiteral("нет содержания: %1").arg(error));
        return {};
    }
    ContentsFile contents;
    contents.setLines(*lines);
    const QSet<int> unplaced(contents.unplacedLines().begin(), contents.unplacedLines().end());

    QList<std::pair<QString, int>> pages;
    bool sectionSeen = false;
    for (int index = 1; index < lines->size(); ++index) {
        const QString& line = lines->at(index);
        const int fileLine = index + 1;
        if (unplaced.contains(fileLine)) {
            course.report(contentsFile, fileLine,
                sectionSeen ? QStringLiteral("строке нет места в содержании: не больше %1 разделов по %2 записей")
                                  .arg(ContentsFile::kSections)
                                  .arg(ContentsFile::kEntries)
                            : QStringLiteral("запись стоит до первого раздела (строки \"Раз...\")"));
        }
        if (isSectionLine(line)) {
            sectionSeen = true;
            continue;
        }
        const QString title = line.trimmed();
        if (title.isEmpty()) {
            course.report(contentsFile, fileLine,
                QStringLiteral("пустая строка: записи раздела после неё не видны в содержании"));
            continue;
        }
        if (!datapath::staysInside(title)) {
            course.report(contentsFile, fileLine, QStringLiteral("название \"%1\" выводит из папки htm").arg(title));
            continue;
        }
        pages.append({datafiles::coursePage(title), fileLine});
    }
    return pages;
}

} // namespace

void checkReading(CourseFolder& course)
{
    QSet<QString> checked;
    for (const auto& [page, line] : checkContents(course)) {
        if (!course.exists(page)) {
            course.report(datafiles::contents(), line, QStringLiteral("нет страницы %1").arg(page));
        } else if (!checked.contains(page.toLower())) {
            checked.insert(page.toLower());
            checkPage(course, page);
        }
    }
    for (const QString& document :
        {datafiles::programHelp(), datafiles::networkHelp(), datafiles::aboutProgram(), datafiles::aboutMakers()}) {
        if (!course.exists(document))
            course.report(document, 0, QStringLiteral("нет страницы"));
        else
            checkPage(course, document);
    }
}
