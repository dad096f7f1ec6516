// The course's tests opened for editing and saved: every byte that was not
// edited stays, a save is refused for what the classroom could not read,
// and what a save writes passes the checker.

#include "checks/Checks.h"
#include "core/authoring/CourseDocument.h"
#include "core/authoring/CoursePictures.h"
#include "core/authoring/MarkSlots.h"
#include "core/common/Cp1251.h"
#include "core/common/LineFile.h"
#include "core/users/UserBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A copy of the sample course to edit.
class SampleCourse {
public:
    SampleCourse()
    {
        const QString from = QStringLiteral(LUMORA_SAMPLE_DATA);
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = dir_.path() + source.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
        }
    }
    QString folder() const { return dir_.path(); }
    QString path(const QString& tail) const { return dir_.path() + u'/' + tail; }
    QByteArray bytes(const QString& tail) const { return linefile::readBytes(path(tail)).value_or(QByteArray()); }

    // Every file below jpg/ by name, with its content.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(path(QStringLiteral("jpg"))).entryList(QDir::Files))
            files.insert(name, bytes(QStringLiteral("jpg/") + name));
        return files;
    }

    CourseDocument open() const
    {
        Result<CourseDocument> course = CourseDocument::open(folder());
        EXPECT_TRUE(course.ok()) << course.failure().describe().toStdString();
        return std::move(*course);
    }

private:
    QTemporaryDir dir_;
};

int slotOf(const CourseDocument& course, const QString& title)
{
    for (int slot : course.testSlots()) {
        if (course.title(slot) == title)
            return slot;
    }
    return 0;
}

TEST(CourseDocument, EveryBankOfTheSampleCourseSavesUnchangedByteForByte)
{
    SampleCourse sample;
    const QMap<QString, QByteArray> before = sample.snapshot();
    CourseDocument course = sample.open();
    ASSERT_EQ(course.testSlots().size(), 14);
    for (int slot : course.testSlots()) {
        SCOPED_TRACE(course.bankFile(slot).toStdString());
        BankDocument* bank = course.bank(slot);
        ASSERT_NE(bank, nullptr);
        ASSERT_GE(bank->count(), 10);
        for (int q = 0; q < bank->count(); ++q)
            bank->setQuestion(q, bank->question(q)); // the editor's form applied without a change
        bank->setTestName(bank->testName());
        EXPECT_EQ(bank->bytes(), before.value(course.bankFile(slot)));
    }
    EXPECT_FALSE(course.modified());
    const SaveOutcome outcome = course.save(TestFileChecker());
    EXPECT_TRUE(outcome.saved());
    EXPECT_TRUE(outcome.written.isEmpty());
    EXPECT_TRUE(outcome.warnings.isEmpty());
    EXPECT_EQ(sample.snapshot(), before);
}

TEST(CourseDocument, ChangingOneAnswerChangesThatLineOfOneBankAndNothingElse)
{
    SampleCourse sample;
    const QMap<QString, QByteArray> before = sample.snapshot();
    CourseDocument course = sample.open();
    const int slot = slotOf(course, u"Светофоры"_qs);
    BankDocument* bank = course.bank(slot);
    AuthoredQuestion question = bank->question(2);
    question.answers[1] = u"Вторая нить включается при перегорании первой"_qs;
    bank->setQuestion(2, question);

    const SaveOutcome outcome = course.save(TestFileChecker());
    ASSERT_TRUE(outcome.saved());
    EXPECT_EQ(outcome.written, QStringList{u"jpg\\T01_97.jpg"_qs});
    QMap<QString, QByteArray> after = sample.snapshot();
    const QList<QByteArrayView> was = linefile::splitLines(before.value(u"T01_97.jpg"_qs));
    const QList<QByteArrayView> is = linefile::splitLines(after.value(u"T01_97.jpg"_qs));
    ASSERT_EQ(was.size(), is.size());
    QStringList changed;
    for (qsizetype i = 0; i < was.size(); ++i) {
        if (was[i] != is[i])
            changed << QStringLiteral("%1: %2 -> %3").arg(i + 1).arg(cp1251::decode(was[i]), cp1251::decode(is[i]));
    }
    EXPECT_EQ(changed,
        QStringList{u"51: 0Вторая нить включается ночью, чтобы огонь светофора был ярче -> "
                    u"0Вторая нить включается при перегорании первой"_qs});
    EXPECT_TRUE(after.value(u"T01_97.jpg"_qs).endsWith("end\r\n"));
    after.remove(u"T01_97.jpg"_qs);
    QMap<QString, QByteArray> others = before;
    others.remove(u"T01_97.jpg"_qs);
    EXPECT_EQ(after, others);
}

// A bank written by hand: a header, a lone LF, a pair of a key the program
// does not know, the name inside the list, no "temaname" in the first
// question and no line end after "end".
const QByteArray kHandWritten
    = "Header\r\nstart\r\nname\nTest\r\nvop\r\nQ1\r\notv1\r\n1a\r\notv2\r\n0b\r\notv3\r\n0c\r\n"
      "otv4\r\n0d\r\notv5\r\n0e\r\nris\r\n\r\nnote\r\nkeep me\r\ntemaname\r\nT2\r\nvop\r\nQ2\r\n"
      "otv1\r\n0a\r\notv2\r\n1b\r\notv3\r\n0c\r\notv4\r\n0d\r\notv5\r\n0e\r\ngood\r\n2\r\nris\r\n"
      "pic\r\nend";
const QByteArray kQ1 = "vop\r\nQ1\r\notv1\r\n1a\r\notv2\r\n0b\r\notv3\r\n0c\r\notv4\r\n0d\r\notv5\r\n0e\r\nris\r\n\r\n";
const QByteArray kQ2 = "note\r\nkeep me\r\ntemaname\r\nT2\r\nvop\r\nQ2\r\notv1\r\n0a\r\notv2\r\n1b\r\notv3\r\n0c\r\n"
                       "otv4\r\n0d\r\notv5\r\n0e\r\ngood\r\n2\r\nris\r\npic\r\n";
const QByteArray kHead = "Header\r\nstart\r\nname\nTest\r\n";

struct EditCase {
    const char* name;
    std::function<void(BankDocument&)> edit;
    QByteArray expected;
};

class BankEdit : public testing::TestWithParam<EditCase> { };

TEST_P(BankEdit, ChangesOnlyTheLinesOfTheEdit)
{
    ASSERT_EQ(kHead + kQ1 + kQ2 + "end", kHandWritten);
    Result<BankDocument> bank = BankDocument::fromBytes(kHandWritten, u"T01_1.jpg"_qs);
    ASSERT_TRUE(bank.ok());
    ASSERT_EQ(bank->count(), 2);
    GetParam().edit(*bank);
    EXPECT_EQ(bank->bytes().toStdString(), GetParam().expected.toStdString());
}

AuthoredQuestion withRight(AuthoredQuestion question, int right)
{
    question.right = right;
    return question;
}

INSTANTIATE_TEST_SUITE_P(HandWritten, BankEdit,
    testing::Values(EditCase{"NothingEdited", [](BankDocument&) {}, kHandWritten},
        EditCase{"MissingTopicIsAddedBeforeTheText",
            [](BankDocument& bank) {
                AuthoredQuestion q = bank.question(0);
                q.topic = u"Тема"_qs;
                bank.setQuestion(0, q);
            },
            kHead + "temaname\r\n" + cp1251::encode(u"Тема"_qs) + "\r\n" + kQ1 + kQ2 + "end"},
        EditCase{"RightAnswerMovesItsFlagsAndGood",
            [](BankDocument& bank) { bank.setQuestion(1, withRight(bank.question(1), 1)); },
            kHead + kQ1
                + QByteArray(kQ2).replace("0a\r\notv2\r\n1b", "1a\r\notv2\r\n0b").replace("good\r\n2", "good\r\n1")
                + "end"},
        EditCase{
            "MovedUpWithItsOwnPairs", [](BankDocument& bank) { bank.moveQuestion(1, 0); }, kHead + kQ2 + kQ1 + "end"},
        EditCase{"MovedDown", [](BankDocument& bank) { bank.moveQuestion(0, 1); }, kHead + kQ2 + kQ1 + "end"},
        EditCase{"Deleted", [](BankDocument& bank) { bank.removeQuestion(0); }, kHead + kQ2 + "end"},
        EditCase{"DuplicatedAfterTheLast", [](BankDocument& bank) { bank.insertQuestion(2, bank.question(0)); },
            kHead + kQ1 + kQ2
                + "temaname\r\n\r\nvop\r\nQ1\r\notv1\r\n1a\r\notv2\r\n0b\r\notv3\r\n0c\r\notv4\r\n0d\r\notv5\r\n0e\r\n"
                  "good\r\n1\r\nris\r\n\r\nend"},
        EditCase{"RenamedWhereTheNameStands", [](BankDocument& bank) { bank.setTestName(u"New"_qs); },
            QByteArray(kHandWritten).replace("name\nTest\r\n", "name\nNew\r\n")}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(CourseDocument, ACharacterTheCodePageLacksIsNamedByItsPlaceAndRefusesTheSave)
{
    SampleCourse sample;
    const QMap<QString, QByteArray> before = sample.snapshot();
    CourseDocument course = sample.open();
    const int slot = slotOf(course, u"Светофоры"_qs);
    AuthoredQuestion question = course.bank(slot)->question(1);
    question.answers[2] = u"Не ≥ 100 м"_qs;
    course.bank(slot)->setQuestion(1, question);

    const SaveOutcome outcome = course.save(TestFileChecker());
    EXPECT_FALSE(outcome.saved());
    ASSERT_EQ(outcome.unencodable.size(), 1);
    EXPECT_EQ(outcome.unencodable[0].describe(course.title(slot)),
        u"Тест «Светофоры», вопрос 2, ответ 3, знак 4: «≥» нет в кодировке windows-1251"_qs);
    EXPECT_EQ(sample.snapshot(), before);
}

TEST(CourseDocument, AFaultTheCheckerFindsRefusesTheSaveAndLeadsToItsQuestion)
{
    SampleCourse sample;
    const QMap<QString, QByteArray> before = sample.snapshot();
    CourseDocument course = sample.open();
    const int slot = slotOf(course, u"Стрелки"_qs);
    AuthoredQuestion question = course.bank(slot)->question(4);
    question.answers[1].clear();
    course.bank(slot)->setQuestion(4, question);

    const SaveOutcome outcome = course.save(TestFileChecker());
    EXPECT_FALSE(outcome.saved());
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_EQ(outcome.errors[0].file, u"jpg\\T01_98.jpg"_qs);
    EXPECT_EQ(outcome.errors[0].message, u"пустой ответ \"otv2\""_qs);
    const CourseDocument::Place place = course.locate(outcome.errors[0]);
    EXPECT_EQ(place.slot, slot);
    EXPECT_EQ(place.question, 4);
    EXPECT_EQ(sample.snapshot(), before);
}

TEST(CourseDocument, AFileChangedOnDiskIsNeverOverwrittenAndCanBeSavedUnderAnotherName)
{
    SampleCourse sample;
    CourseDocument course = sample.open();
    const int slot = slotOf(course, u"ДГА"_qs);
    course.bank(slot)->removeQuestion(0);
    const QByteArray colleagues = sample.bytes(u"jpg/T01_106.jpg"_qs) + "\r\n";
    ASSERT_TRUE(linefile::writeBytes(sample.path(u"jpg/T01_106.jpg"_qs), colleagues));
    EXPECT_EQ(course.changedOnDisk(), QStringList{u"jpg\\T01_106.jpg"_qs});

    SaveOutcome outcome = course.save(TestFileChecker());
    EXPECT_EQ(outcome.changedOnDisk, QStringList{u"jpg\\T01_106.jpg"_qs});
    EXPECT_FALSE(outcome.saved());
    EXPECT_EQ(sample.bytes(u"jpg/T01_106.jpg"_qs), colleagues);

    const QString other = course.freeBankFile();
    EXPECT_EQ(other, u"T01_109.jpg"_qs);
    course.moveBankTo(slot, other);
    outcome = course.save(TestFileChecker());
    ASSERT_TRUE(outcome.saved()) << (outcome.errors.isEmpty() ? "" : outcome.errors[0].message.toStdString());
    EXPECT_EQ(sample.bytes(u"jpg/T01_106.jpg"_qs), colleagues);
    EXPECT_EQ(loadCatalogue(sample.path(u"jpg/14_15.jpg"_qs))->value.bankFile[slot], other);
    EXPECT_EQ(readBankFile(sample.path(u"jpg/T01_109.jpg"_qs))->questions.size(), course.bank(slot)->count());
}

TEST(CourseDocument, ANewTestIsWrittenAsBankAndCatalogueEntryThatTheCheckerPasses)
{
    SampleCourse sample;
    CourseDocument course = sample.open();
    const Result<int> slot = course.addTest(u"Новый тест"_qs);
    ASSERT_TRUE(slot.ok());
    EXPECT_EQ(*slot, 15);
    EXPECT_FALSE(course.addTest(u"Светофоры"_qs).ok());
    BankDocument* bank = course.bank(*slot);
    for (int q = 1; q <= 3; ++q) {
        bank->insertQuestion(bank->count(),
            {u"Тема"_qs, QStringLiteral("Вопрос %1?").arg(q), {u"А"_qs, u"Б"_qs, u"В"_qs, u"Г"_qs, u"Д"_qs}, q,
                q == 2 ? u"vidimost"_qs : QString()});
    }
    ASSERT_TRUE(course.save(TestFileChecker()).saved());
    EXPECT_EQ(course.bankFile(*slot), u"T01_109.jpg"_qs);

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    EXPECT_EQ(checkDataFolder(u"check"_qs, sample.folder(), outStream, errStream), 0) << out.toStdString();

    QuestionBank run;
    ASSERT_TRUE(loadQuestionBank(sample.path(u"jpg/T01_109.jpg"_qs), run, ReseedingRandom([] { return 1; })));
    EXPECT_EQ(run.testName, u"Новый тест"_qs);
    ASSERT_EQ(run.count(), 3);
    EXPECT_EQ(run.questions[1].picture, u"vidimost"_qs);
    EXPECT_EQ(run.questions[1].answers[run.questions[1].rightAnswer - 1], u"Б"_qs);

    ASSERT_TRUE(course.renameTest(*slot, u"Другой тест"_qs));
    ASSERT_TRUE(course.save(TestFileChecker()).saved());
    EXPECT_EQ(loadCatalogue(sample.path(u"jpg/14_15.jpg"_qs))->value.title[*slot], u"Другой тест"_qs);
    EXPECT_EQ(readBankFile(sample.path(u"jpg/T01_109.jpg"_qs))->testName, u"Другой тест"_qs);
    EXPECT_TRUE(course.testsWithoutSlot().isEmpty());

    course.deleteTest(*slot);
    ASSERT_TRUE(course.save(TestFileChecker()).saved());
    EXPECT_TRUE(loadCatalogue(sample.path(u"jpg/14_15.jpg"_qs))->value.title[*slot].isEmpty());
    EXPECT_TRUE(QFile::exists(sample.path(u"jpg/T01_109.jpg"_qs))); // the bank stays: nothing is lost
}

// An editor's undo brings back an earlier state of the course after a save:
// it must see its own save as the disk's state, not as another writer's.
TEST(CourseDocument, AnEarlierStateTakesTheDiskAsTheLatestSaveLeftIt)
{
    SampleCourse sample;
    const QByteArray original = sample.bytes(u"jpg/T01_97.jpg"_qs);
    CourseDocument course = sample.open();
    const CourseDocument beforeEdit = course;
    const int slot = slotOf(course, u"Светофоры"_qs);
    AuthoredQuestion question = course.bank(slot)->question(0);
    question.text += u" (изменён)"_qs;
    course.bank(slot)->setQuestion(0, question);
    ASSERT_TRUE(course.save(TestFileChecker()).saved());

    CourseDocument undone = beforeEdit;
    undone.takeDiskStateOf(course);
    EXPECT_TRUE(undone.modified());
    EXPECT_TRUE(undone.changedOnDisk().isEmpty());
    const SaveOutcome outcome = undone.save(TestFileChecker());
    ASSERT_TRUE(outcome.saved());
    EXPECT_EQ(sample.bytes(u"jpg/T01_97.jpg"_qs), original);
}

TEST(CoursePictures, AreTheJpegFilesOfTheFolderAndANewOneGetsAFreeLatinName)
{
    SampleCourse sample;
    const QStringList pictures = coursepictures::names(sample.folder());
    EXPECT_TRUE(pictures.contains(u"vidimost"_qs));
    EXPECT_FALSE(pictures.contains(u"T01_97"_qs)); // a bank under a ".jpg" name is no picture
    EXPECT_FALSE(pictures.contains(u"14_15"_qs));
    EXPECT_EQ(coursepictures::freeName(sample.folder(), u"/home/t/Схема стрелки (1).PNG"_qs), u"skhema_strelki_1"_qs);
    EXPECT_EQ(coursepictures::freeName(sample.folder(), u"C:/pics/Vidimost.bmp"_qs), u"vidimost_2"_qs);
    EXPECT_EQ(coursepictures::freeName(sample.folder(), u"«».png"_qs), u"ris"_qs);
}

TEST(MarkSlots, SayWhatBecomesOfMarksAndWhichTestsGetNoSlot)
{
    UserRecord ivan{u"Иван"_qs, u"Петров"_qs, u"1"_qs, {}, {}};
    ivan.marks[15] = Mark::fromNumber(5);
    UserRecord maria = ivan;
    maria.marks[15] = Mark::fromText(u"4"_qs);
    UserRecord none = ivan;
    none.marks[15] = Mark::fromText(u"0"_qs);
    UserBase users;
    users.setRecords({ivan, maria, none, UserRecord{}});
    EXPECT_EQ(markslots::studentsWithMark(users, 15), 2);
    EXPECT_EQ(markslots::onRename(users, 15, u"Старый"_qs, u"Новый"_qs),
        u"Оценки 2 учащихся за тест «Старый» хранятся в ячейке 15 и останутся в ней: они будут считаться оценками "
        u"теста «Новый», а новые оценки заменят их. Доска достижений эту ячейку не показывает."_qs);
    EXPECT_EQ(markslots::onDelete(users, 15, u"Старый"_qs),
        u"Оценки 2 учащихся за тест «Старый» останутся в базе пользователей в ячейке 15. Тест, который займёт эту "
        u"ячейку, получит их как свои, пока учащиеся не пройдут его."_qs);
    EXPECT_TRUE(markslots::onRename(users, 2, u"Светофоры"_qs, u"Огни"_qs).endsWith(u"под названием «Светофоры»."_qs));

    TestCatalogue catalogue;
    markslots::BankNames names;
    catalogue.title[1] = names[1] = u"А"_qs;
    catalogue.title[2] = u"Б"_qs;
    names[2] = u"Б с опечаткой"_qs;
    catalogue.title[3] = names[3] = u"А"_qs;
    const QList<markslots::Slotless> slotless = markslots::testsWithoutSlot(catalogue, names);
    ASSERT_EQ(slotless.size(), 2);
    EXPECT_EQ(slotless[0].slot, 2);
    EXPECT_EQ(slotless[1].slot, 3);
}

} // namespace
