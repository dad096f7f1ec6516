#include "checks/Checks.h"
#include "checks/CourseFolder.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"
#include "core/testing/QuestionBank.h"
#include "core/testing/TestCatalogue.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool isFlaggedRight(const QString& answer)
{
    return answer.startsWith(QLatin1Char('1'));
}

void checkAnswers(CourseFolder& course, const QString& bank, const FileQuestion& question)
{
    int flagged = 0;
    int flaggedAnswer = 0;
    for (int i = 0; i < 5; ++i) {
        const int line = question.answerLines[i];
        const QString& answer = question.answers[i];
        if (line == 0) {
            course.report(bank, question.line, QStringLiteral("у вопроса нет ответа \"otv%1\"").arg(i + 1));
            continue;
        }
        if (answer.mid(1).trimmed().isEmpty())
            course.report(bank, line, QStringLiteral("пустой ответ \"otv%1\"").arg(i + 1));
        if (isFlaggedRight(answer)) {
            ++flagged;
            flaggedAnswer = i + 1;
        }
    }
    const bool goodInRange = question.good >= 1 && question.good <= 5;
    if (question.goodLine > 0 && !goodInRange)
        course.report(bank, question.goodLine, QStringLiteral("номер верного ответа \"good\" не от 1 до 5"));
    if (flagged == 0 && !goodInRange) {
        course.report(bank, question.line,
            QStringLiteral("не отмечен верный ответ: ни у одного ответа нет флага \"1\", и нет номера \"good\""));
    } else if (flagged > 1) {
        course.report(bank, question.line,
            QStringLiteral("флаг верного ответа \"1\" стоит у %1 ответов, засчитан будет только один").arg(flagged));
    } else if (flagged == 1 && question.goodLine > 0 && goodInRange && question.good != flaggedAnswer) {
        course.report(bank, question.goodLine,
            QStringLiteral("\"good\" называет ответ %1, а флаг \"1\" стоит у ответа %2")
                .arg(question.good)
                .arg(flaggedAnswer));
    }
}

void checkPicture(CourseFolder& course, const QString& bank, const FileQuestion& question)
{
    if (question.picture.isEmpty())
        return;
    if (!datapath::staysInside(question.picture)) {
        course.report(bank, question.pictureLine,
            QStringLiteral("имя рисунка \"%1\" выводит из папки jpg").arg(question.picture));
        return;
    }
    const QString tail = datafiles::questionPicture(question.picture);
    if (!course.exists(tail))
        course.report(bank, question.pictureLine, QStringLiteral("нет рисунка %1").arg(tail));
    else if (!isReadablePicture(course.path(tail)))
        course.report(bank, question.pictureLine, QStringLiteral("рисунок %1 не читается как картинка").arg(tail));
}

bool isWholeNumber(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d+\\s*$"));
    return whole.match(text).hasMatch();
}

Result<BankFile> readBank(const CourseFolder& course, const QString& bank)
{
    if (const std::optional<QByteArray> bytes = course.replacement(bank))
        return readBankBytes(*bytes, course.path(bank));
    return readBankFile(course.path(bank));
}

Result<Salvaged<TestCatalogue>> readCatalogue(const CourseFolder& course, const QString& catalogue)
{
    if (const std::optional<QByteArray> bytes = course.replacement(catalogue))
        return parseCatalogue(linefile::decodeLines(*bytes), course.path(catalogue));
    return loadCatalogue(course.path(catalogue));
}

void checkBank(CourseFolder& course, const QString& bank, const QString& catalogueTitle)
{
    const Result<BankFile> read = readBank(course, bank);
    if (!read) {
        course.report(bank, read.failure().line, read.failure().message);
        return;
    }
    if (read->testName != catalogueTitle) {
        course.report(bank, read->nameLine,
            QStringLiteral("имя теста \"%1\" не совпадает с названием в каталоге \"%2\": оценка не сохранится")
                .arg(read->testName, catalogueTitle));
    }
    if (read->timeLine > 0 && !isWholeNumber(read->timeText))
        course.report(bank, read->timeLine, QStringLiteral("время \"%1\" не целое число секунд").arg(read->timeText));
    for (const FileQuestion& question : read->questions) {
        if (question.text.trimmed().isEmpty())
            course.report(bank, question.line, QStringLiteral("пустой текст вопроса"));
        checkAnswers(course, bank, question);
        checkPicture(course, bank, question);
    }
    if (read->listEndLine > 0) {
        course.report(bank, read->listEndLine,
            QStringLiteral("у вопроса нет текста \"vop\": ни он, ни вопросы после него не задаются"));
    }
}

} // namespace

void checkTests(CourseFolder& course)
{
    const QString catalogueFile = datafiles::catalogue();
    const auto load = readCatalogue(course, catalogueFile);
    if (!load) {
        course.report(catalogueFile, 0, QStringLiteral("нет каталога тестов: %1").arg(load.failure().message));
        return;
    }
    const TestCatalogue& catalogue = load->value;
    if (load->damage)
        course.report(catalogueFile, load->damage->line, load->damage->message);

    QSet<QString> checkedBanks;
    for (int k = 1; k <= TestCatalogue::kEntries; ++k) {
        const int titleLine = catalogue.startLine + 3 * k - 1;
        const QString& title = catalogue.title[k];
        const QString& bankFile = catalogue.bankFile[k];
        if (k <= knowntests::kCount) {
            const KnownTest& known = knowntests::at(k);
            if (title != QString::fromUtf16(known.title)) {
                course.report(catalogueFile, titleLine,
                    QStringLiteral("тест %1 должен называться \"%2\": по этому названию его находят описание и "
                                   "доска достижений")
                        .arg(k)
                        .arg(QString::fromUtf16(known.title)));
            }
        }
        if (title.isEmpty())
            continue;
        if (bankFile.isEmpty()) {
            course.report(catalogueFile, titleLine + 1, QStringLiteral("у теста \"%1\" нет файла вопросов").arg(title));
            continue;
        }
        if (!datapath::staysInside(bankFile)) {
            course.report(catalogueFile, titleLine + 1,
                QStringLiteral("файл вопросов \"%1\" выводит из папки jpg").arg(bankFile));
            continue;
        }
        const QString bank = datafiles::questionBank(bankFile);
        if (!course.exists(bank)) {
            course.report(catalogueFile, titleLine + 1, QStringLiteral("нет файла вопросов %1").arg(bank));
            continue;
        }
        if (!checkedBanks.contains(bank.toLower())) {
            checkedBanks.insert(bank.toLower());
            checkBank(course, bank, title);
        }
    }
}
