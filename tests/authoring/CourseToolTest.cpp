// lumora-course as an author scripts it, on a copy of the sample course.

#include "core/authoring/QuestionImport.h"
#include "core/common/LineFile.h"
#include "core/testing/QuestionBank.h"
#include "core/testing/TestCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
};

ToolRun course(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(LUMORA_COURSE_PATH), arguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput())};
}

class CourseTool : public testing::Test {
protected:
    void SetUp() override
    {
        const QString from = QStringLiteral(LUMORA_SAMPLE_DATA);
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = data() + source.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            ASSERT_TRUE(QFile::copy(source, target));
        }
    }
    QString data() const { return dir_.path() + u"/data"_qs; }
    QString fixture(const char* name) const
    {
        return QStringLiteral(LUMORA_AUTHORING_FIXTURES "/") + QString::fromUtf8(name);
    }

    QTemporaryDir dir_;
};

TEST_F(CourseTool, ImportsIntoANewTestThatTheCheckerPassesAndExportsItBack)
{
    const ToolRun imported = course(
        {u"import"_qs, fixture("questions-en.gift"), u"--into"_qs, data(), u"--test"_qs, u"Signals in English"_qs});
    EXPECT_EQ(imported.exitCode, 1); // one question was not taken
    EXPECT_EQ(imported.out,
        fixture("questions-en.gift") + u":14: warning: вопрос не взят: вопрос «верно/неверно», а не выбор ответа\n"_qs);
    const Salvaged<TestCatalogue> catalogue = *loadCatalogue(data() + u"/jpg/14_15.jpg"_qs);
    EXPECT_EQ(catalogue.value.title[15], u"Signals in English"_qs);
    const Result<BankFile> bank = readBankFile(data() + u"/jpg/"_qs + catalogue.value.bankFile[15]);
    ASSERT_TRUE(bank.ok());
    EXPECT_EQ(bank->questions.size(), 3);

    const ToolRun checked = course({u"check"_qs, data()});
    EXPECT_EQ(checked.out, QString());
    EXPECT_EQ(checked.exitCode, 0);

    const QString exported = dir_.path() + u"/out.gift"_qs;
    EXPECT_EQ(course({u"export"_qs, data(), u"Signals in English"_qs, u"--format"_qs, u"gift"_qs, u"-o"_qs, exported})
                  .exitCode,
        0);
    const ImportResult again = readGift(linefile::readBytes(exported).value_or(QByteArray()));
    const ImportResult first = readGift(linefile::readBytes(fixture("questions-en.gift")).value_or(QByteArray()));
    ASSERT_EQ(again.found.size(), first.found.size());
    for (qsizetype q = 0; q < first.found.size(); ++q)
        EXPECT_EQ(again.found[q].question, first.found[q].question);

    const ToolRun xml = course({u"export"_qs, data(), u"Светофоры"_qs, u"--format"_qs, u"xml"_qs});
    EXPECT_EQ(xml.exitCode, 0);
    EXPECT_TRUE(xml.out.contains(u"<file name=\"vidimost.jpg\" path=\"/\" encoding=\"base64\">"_qs));
}

TEST_F(CourseTool, QuestionsWithMissingAnswersRefuseTheImportAndWriteNothing)
{
    const QByteArray catalogue = linefile::readBytes(data() + u"/jpg/14_15.jpg"_qs).value_or(QByteArray());
    const ToolRun imported
        = course({u"import"_qs, fixture("questions-ru.txt"), u"--into"_qs, data(), u"--test"_qs, u"Светофоры"_qs});
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_TRUE(imported.out.contains(fixture("questions-ru.txt") + u":9: error: ответов меньше пяти"_qs))
        << imported.out.toStdString();
    EXPECT_TRUE(imported.out.contains(u"error: пустой ответ \"otv3\""_qs)) << imported.out.toStdString();
    EXPECT_EQ(linefile::readBytes(data() + u"/jpg/14_15.jpg"_qs), catalogue);
    EXPECT_EQ(readBankFile(data() + u"/jpg/T01_97.jpg"_qs)->questions.size(), 12);
}

TEST_F(CourseTool, CannotWorkWithoutItsArgumentsOrFolder)
{
    EXPECT_EQ(course({}).exitCode, 2);
    EXPECT_EQ(course({u"check"_qs, dir_.path() + u"/none"_qs}).exitCode, 2);
    EXPECT_EQ(course({u"export"_qs, data(), u"Нет такого"_qs, u"--format"_qs, u"gift"_qs}).exitCode, 2);
    EXPECT_EQ(course({u"export"_qs, data(), u"Светофоры"_qs, u"--format"_qs, u"doc"_qs}).exitCode, 2);
}

} // namespace
