#include "CourseCommands.h"

#include "checks/Checks.h"
#include "core/authoring/CourseDocument.h"
#include "core/authoring/QuestionExport.h"
#include "core/authoring/QuestionImport.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"

#include <QDir>
#include <QFile>

namespace {

QString where(const QString& file, int line)
{
    return line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
}

// The slot of the test with this title, 0 when there is none.
int slotOf(const CourseDocument& course, const QString& title)
{
    for (int slot : course.testSlots()) {
        if (course.title(slot) == title)
            return slot;
    }
    return 0;
}

void printRefusal(QTextStream& out, const CourseDocument& course, const SaveOutcome& outcome)
{
    const auto file
        = [&course](const QString& tail) { return QDir::toNativeSeparators(datapath::resolve(course.folder(), tail)); };
    for (const CourseUnencodable& place : outcome.unencodable)
        out << file(datafiles::questionBank(course.bankFile(place.slot)))
            << ": error: " << place.describe(course.title(place.slot)) << '\n';
    for (const QString& tail : outcome.changedOnDisk)
        out << file(tail) << ": error: файл изменён другой программой после чтения: ничего не записано\n";
    for (const CourseProblem& problem : outcome.errors)
        out << where(file(problem.file), problem.line) << ": error: " << problem.message << '\n';
    for (const CourseProblem& problem : outcome.warnings)
        out << where(file(problem.file), problem.line) << ": warning: " << problem.message << '\n';
    if (outcome.failure)
        out << outcome.failure->describe() << '\n';
}

std::optional<ExportFormat> exportFormat(const QString& name)
{
    if (name == u"gift")
        return ExportFormat::Gift;
    if (name == u"aiken")
        return ExportFormat::Aiken;
    if (name == u"xml")
        return ExportFormat::MoodleXml;
    return std::nullopt;
}

} // namespace

int CourseCommands::importFile(const QString& file, const QString& dataFolder, const QString& testTitle)
{
    QString error;
    const std::optional<QByteArray> bytes = linefile::readBytes(file, &error);
    if (!bytes) {
        err << "lumora-course: " << error << '\n';
        return 2;
    }
    Result<CourseDocument> course = CourseDocument::open(dataFolder);
    if (!course) {
        err << "lumora-course: " << course.failure().describe() << '\n';
        return 2;
    }
    const ImportResult imported = importQuestions(*bytes, detectImportFormat(*bytes));
    for (const SkippedQuestion& skipped : imported.skipped)
        out << where(file, skipped.line) << ": warning: вопрос не взят: " << skipped.reason << '\n';
    for (const ImportedQuestion& found : imported.found) {
        if (found.needsAnswers)
            out << where(file, found.line) << ": error: ответов меньше пяти: недостающие нужно дописать\n";
        for (const QString& note : found.notes)
            out << where(file, found.line) << ": warning: " << note << '\n';
    }

    int slot = slotOf(*course, testTitle);
    if (slot == 0) {
        const Result<int> added = course->addTest(testTitle);
        if (!added) {
            err << "lumora-course: " << added.failure().message << '\n';
            return 2;
        }
        slot = *added;
    }
    BankDocument* bank = course->bank(slot);
    if (!bank) {
        err << "lumora-course: " << course->bankFailure(slot).value_or(Failure{}).describe() << '\n';
        return 2;
    }
    for (const ImportedQuestion& found : imported.found)
        bank->insertQuestion(bank->count(), found.question);

    const SaveOutcome outcome = course->save(TestFileChecker());
    printRefusal(out, *course, outcome);
    if (!outcome.saved())
        return 1;
    err << "В тест «" << testTitle << "» добавлено вопросов: " << imported.found.size()
        << ", не взято: " << imported.skipped.size() << '\n';
    return imported.skipped.isEmpty() ? 0 : 1;
}

int CourseCommands::exportTest(
    const QString& dataFolder, const QString& testTitle, const QString& formatName, const QString& outputFile)
{
    const std::optional<ExportFormat> format = exportFormat(formatName);
    if (!format) {
        err << "lumora-course: формат должен быть gift, aiken или xml\n";
        return 2;
    }
    Result<CourseDocument> course = CourseDocument::open(dataFolder);
    if (!course) {
        err << "lumora-course: " << course.failure().describe() << '\n';
        return 2;
    }
    const int slot = slotOf(*course, testTitle);
    const BankDocument* bank = slot > 0 ? course->bank(slot) : nullptr;
    if (!bank) {
        err << "lumora-course: "
            << (slot > 0 ? course->bankFailure(slot).value_or(Failure{}).describe()
                         : QStringLiteral("в каталоге нет теста «%1»").arg(testTitle))
            << '\n';
        return 2;
    }
    QList<AuthoredQuestion> questions;
    for (int q = 0; q < bank->count(); ++q)
        questions.append(bank->question(q));
    const auto picture = [&dataFolder](const QString& name) -> std::optional<QByteArray> {
        if (!datapath::staysInside(name))
            return std::nullopt;
        QFile file(datapath::resolve(dataFolder, datafiles::questionPicture(name)));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };
    const QByteArray exported = exportQuestions(*format, testTitle, questions, picture);
    if (outputFile.isEmpty()) {
        out.flush();
        QFile standardOutput;
        if (!standardOutput.open(stdout, QIODevice::WriteOnly) || standardOutput.write(exported) != exported.size())
            return 2;
        return 0;
    }
    if (const Status wrote = linefile::writeBytes(outputFile, exported); !wrote) {
        err << "lumora-course: " << wrote.failure().describe() << '\n';
        return 2;
    }
    return 0;
}
