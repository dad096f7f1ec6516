// Runs lumora-check on the sample course, which must pass clean, and on a
// copy of it with one fault of each kind a course author makes.

#include "core/common/Cp1251.h"
#include "core/common/LineFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CheckRun {
    int exitCode = -1;
    std::string lines; // sorted, one per line
};

CheckRun runCheck(const QString& folder)
{
    QProcess check;
    check.start(QStringLiteral(LUMORA_CHECK_PATH), {folder});
    EXPECT_TRUE(check.waitForFinished(120000));
    QStringList lines = QString::fromUtf8(check.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    return {check.exitCode(), lines.join(u'\n').toStdString()};
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
}

// A copy of the sample course to damage, and the lines the checker should print.
class DamagedCourse {
public:
    DamagedCourse() { copyFolder(QStringLiteral(LUMORA_SAMPLE_DATA), dir_.path()); }

    QString folder() const { return dir_.path(); }
    QString path(const QString& tail) const { return dir_.path() + u'/' + tail; }

    void writeLines(const QString& tail, const QStringList& lines) const
    {
        ASSERT_TRUE(linefile::write(path(tail), lines));
    }
    void writeBytes(const QString& tail, const QByteArray& bytes) const
    {
        ASSERT_TRUE(linefile::writeBytes(path(tail), bytes));
    }
    QStringList readLines(const QString& tail) const { return linefile::read(path(tail)).value_or(QStringList()); }

    void expect(const QString& tail, int line, const QString& message)
    {
        const QString where = line > 0 ? QStringLiteral("%1:%2").arg(path(tail)).arg(line) : path(tail);
        expected_.append(QStringLiteral("%1: error: %2").arg(where, message));
    }
    std::string expected() const
    {
        QStringList sorted = expected_;
        sorted.sort();
        return sorted.join(u'\n').toStdString();
    }

private:
    QTemporaryDir dir_;
    QStringList expected_;
};

TEST(CourseCheck, SampleCoursePassesClean)
{
    const CheckRun run = runCheck(QStringLiteral(LUMORA_SAMPLE_DATA));
    EXPECT_EQ(run.lines, "");
    EXPECT_EQ(run.exitCode, 0);
}

// A two-byte charset named in plain ASCII: the page's text decoded by it is
// garbage, but the line is still that of the name.
TEST(CourseCheck, APageNamingATwoByteCharsetIsReportedAtItsLine)
{
    DamagedCourse course;
    const QString about = QStringLiteral("htm/about/about.htm");
    course.writeLines(about, {u"<html><head>"_qs, u"<meta charset=\"utf-16\">"_qs, u"</head></html>"_qs});
    course.expect(about, 2, u"страница в кодировке utf-16, а страницы курса пишутся в windows-1251"_qs);

    const CheckRun run = runCheck(course.folder());
    EXPECT_EQ(run.lines, course.expected());
    EXPECT_EQ(run.exitCode, 1);
}

TEST(CourseCheck, NamesEveryFaultByFileAndLine)
{
    DamagedCourse course;

    // One fault per question; the expected lines below count from the header line 1.
    const QString bankText = uR"(Вопросы теста
start
name
Светофоры
time
полминуты
vop
Вопрос без пятого ответа
otv1
1Верный
otv2
0
otv3
0Три
otv4
0Четыре
good
7
ris
нет_рисунка
vop
Вопрос без верного ответа
otv1
0А
otv2
0Б
otv3
0В
otv4
0Г
otv5
0Д
ris

temaname
Тема вопроса без текста
ris

end)"_qs;
    course.writeLines(QStringLiteral("jpg/T01_97.jpg"), bankText.split(u'\n'));
    const QString bank = QStringLiteral("jpg/T01_97.jpg");
    course.expect(bank, 5, u"время \"полминуты\" не целое число секунд"_qs);
    course.expect(bank, 7, u"у вопроса нет ответа \"otv5\""_qs);
    course.expect(bank, 11, u"пустой ответ \"otv2\""_qs);
    course.expect(bank, 17, u"номер верного ответа \"good\" не от 1 до 5"_qs);
    course.expect(bank, 19, u"нет рисунка jpg\\нет_рисунка.jpg"_qs);
    course.expect(bank, 21, u"не отмечен верный ответ: ни у одного ответа нет флага \"1\", и нет номера \"good\""_qs);
    course.expect(bank, 37, u"у вопроса нет текста \"vop\": ни он, ни вопросы после него не задаются"_qs);

    // The third test's bank goes missing.
    const QString catalogue = QStringLiteral("jpg/14_15.jpg");
    QStringList catalogueLines = course.readLines(catalogue);
    const qsizetype bankLine = catalogueLines.indexOf(u"T01_98.jpg"_qs);
    ASSERT_GE(bankLine, 0);
    catalogueLines[bankLine] = u"T01_98x.jpg"_qs;
    course.writeLines(catalogue, catalogueLines);
    course.expect(catalogue, static_cast<int>(bankLine) + 1, u"нет файла вопросов jpg\\T01_98x.jpg"_qs);

    const QString contents = QStringLiteral("soderjanie.txt");
    const QString firstPage = u"1.1.Светофор (проверка зависимостей на станции)"_qs;
    course.writeLines(contents,
        {u"Курс"_qs, firstPage, u"Раздел 1. Проверка"_qs, firstPage, u""_qs, u"Нет такой страницы"_qs,
            u"../../пароли"_qs});
    course.expect(contents, 2, u"запись стоит до первого раздела (строки \"Раз...\")"_qs);
    course.expect(contents, 5, u"пустая строка: записи раздела после неё не видны в содержании"_qs);
    course.expect(contents, 6, u"нет страницы htm\\Нет такой страницы.htm"_qs);
    course.expect(contents, 7, u"название \"../../пароли\" выводит из папки htm"_qs);

    const QString page = u"htm/"_qs + firstPage + u".htm"_qs;
    course.writeLines(page,
        {u"<html><head>"_qs, u"<title>Светофор</title>"_qs, u"</head><body>"_qs,
            u"<img src=\"pic/нет.png\"> <a href='2.1.Проверка%20видимости%20сигнальных%20огней.htm#x'>дальше</a>"_qs,
            u"<a href=../../outside.htm>вон</a> <a href=\"http://example.org/\">сайт</a> <a href=\"#top\">вверх</a>"_qs,
            u"</body></html>"_qs});
    course.expect(page, 4, u"ссылка \"pic/нет.png\" ведёт на несуществующий файл"_qs);
    course.expect(page, 5, u"ссылка \"../../outside.htm\" ведёт из папки данных"_qs);

    const QString about = QStringLiteral("htm/about/about.htm");
    course.writeLines(about, {u"<html><head>"_qs, u"<meta charset=\"koi8-r\">"_qs, u"</head></html>"_qs});
    course.expect(about, 2, u"страница в кодировке koi8-r, а страницы курса пишутся в windows-1251"_qs);

    const QString help = QStringLiteral("htm/help.htm");
    course.writeBytes(help, u"<html><body><p>Помощь</p></body></html>\r\n"_qs.toUtf8());
    course.expect(help, 0, u"страница записана в UTF-8, а читается как windows-1251"_qs);

    ASSERT_TRUE(QFile::remove(course.path(QStringLiteral("jpg/skin/main/exit_move.bmp"))));
    course.expect(QStringLiteral("jpg/skin/main/exit_move.bmp"), 0, u"нет рисунка"_qs);
    course.writeBytes(QStringLiteral("wav/pick.wav"), "not a sound");
    course.expect(QStringLiteral("wav/pick.wav"), 0, u"Звук не читается: это не файл WAV"_qs);

    course.writeLines(QStringLiteral("jpg/sv10.jpg"), {u" 7 "_qs});
    course.expect(QStringLiteral("jpg/sv10.jpg"), 1, u"показ ошибок 7 не из допустимых значений"_qs);
    const QString users = QStringLiteral("jpg/2_17.jpg");
    QStringList userLines = course.readLines(users);
    userLines << u"test21"_qs << u" 5 "_qs;
    course.writeLines(users, userLines);
    course.expect(users, static_cast<int>(userLines.size()) - 1, u"ключ оценки не называет ячейку 1..20"_qs);

    const CheckRun run = runCheck(course.folder());
    EXPECT_EQ(run.lines, course.expected());
    EXPECT_EQ(run.exitCode, 1);
}

} // namespace
