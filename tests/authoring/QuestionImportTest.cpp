// Questions brought in from GIFT, Aiken and Moodle XML fixtures written to
// the documented syntax: what is taken, and what is skipped at which line and why.

#include "core/authoring/QuestionExport.h"
#include "core/authoring/QuestionImport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cctype>

namespace {

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(LUMORA_AUTHORING_FIXTURES "/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// One line per question: where it stands and what became of it.
std::vector<std::string> described(const ImportResult& result)
{
    std::vector<std::string> lines;
    for (const ImportedQuestion& found : result.found) {
        const AuthoredQuestion& q = found.question;
        QString line = QStringLiteral("%1 [%2] %3 =%4").arg(found.line).arg(q.topic, q.text).arg(q.right);
        for (const QString& answer : q.answers)
            line += QStringLiteral(" | ") + answer;
        if (found.needsAnswers)
            line += QStringLiteral(" (needs answers)");
        for (const QString& note : found.notes)
            line += QStringLiteral(" (%1)").arg(note);
        lines.push_back(line.toStdString());
    }
    for (const SkippedQuestion& skipped : result.skipped)
        lines.push_back(QStringLiteral("%1 skipped: %2").arg(skipped.line).arg(skipped.reason).toStdString());
    return lines;
}

struct ImportCase {
    const char* fixture;
    ImportFormat format;
    std::vector<std::string> expected;
};

class Import : public testing::TestWithParam<ImportCase> { };

TEST_P(Import, TakesSingleChoiceQuestionsAndNamesEveryOtherByLineAndReason)
{
    const QByteArray bytes = fixture(GetParam().fixture);
    EXPECT_EQ(detectImportFormat(bytes), GetParam().format);
    EXPECT_EQ(described(importQuestions(bytes, GetParam().format)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Import,
    testing::Values(
        ImportCase{"questions-ru.gift", ImportFormat::Gift,
            {
                "5 [Видимость] На каком расстоянии должно быть различимо показание входного светофора? =1 | Не менее "
                "1000 м | Не менее 600 м | Не менее 100 м | Не менее 200 м | Не менее 400 м",
                "14 [Светофоры] Какой огонь запрещает проезд? =3 | Зелёный | Жёлтый | Красный | Лунно-белый | Синий",
                "16 [Экранирование] Сопротивление изолирующего стыка = 0,5 Ом & больше: что это значит {кратко}? =1 | "
                "Стык исправен ~ норма | Стык неисправен # замена | Нужна проверка |  |  (needs answers)",
                "23 [Мало ответов] Сколько нитей у двухнитевой лампы? =1 | Две | Одна | Три |  |  (needs answers)",
                "50 [Пропуск] Стрелочный перевод _____ замыкателем. =1 | запирается | открывается | сгорает | мигает | "
                "светится",
                "52 [Многострочный] Вопрос в несколько строк, продолжение на второй строке? =1 | Да | Нет | Не знаю | "
                "Возможно | Никогда",
                "25 skipped: вопрос «верно/неверно», а не выбор ответа",
                "27 skipped: вопрос с кратким ответом, а не выбор ответа",
                "29 skipped: вопрос на соответствие, а не выбор ответа",
                "34 skipped: числовой вопрос, а не выбор ответа",
                "36 skipped: эссе, а не выбор ответа",
                "38 skipped: ответы с весами в процентах: в тесте ответ либо верен, либо нет",
                "44 skipped: верных ответов 2, а в вопросе теста верный ответ один",
                "46 skipped: ответов 6, а в вопросе теста их пять",
                "48 skipped: описание без ответов, а не вопрос",
            }},
        ImportCase{"questions-en.gift", ImportFormat::Gift,
            {
                "2 [Signals] Which aspect means \"stop\"? =3 | Green | Yellow | Red | White | Blue",
                "4 [Escapes] Which sign is \"~\": tilde, \"#\": hash? =1 | ~ and # | = and { | } only | : only | none "
                "\\ "
                "all",
                "6 [Colon: title] What is a track circuit? =1 | A circuit that detects trains | A power line | A "
                "signal "
                "lamp | A relay box | A cable",
                "14 skipped: вопрос «верно/неверно», а не выбор ответа",
            }},
        ImportCase{"questions-ru.txt", ImportFormat::Aiken,
            {
                "1 [] Какой огонь запрещает проезд? =3 | Зелёный | Жёлтый | Красный | Лунно-белый | Синий",
                "9 [] Сколько нитей у двухнитевой лампы? =2 | Одна | Две |  |  |  (needs answers)",
                "32 [] What does a track circuit detect? =1 | Trains | Weather | Time | Speed | Noise",
                "14 skipped: ответов 6, а в вопросе теста их пять",
                "23 skipped: в строке \"ANSWER:\" нет буквы одного из ответов: \"Z\"",
                "28 skipped: нет строки \"ANSWER:\" с буквой верного ответа",
            }},
        ImportCase{"questions.xml", ImportFormat::MoodleXml,
            {
                "6 [Изоляция] Чем измеряют сопротивление изоляции «кабеля»? =1 | Мегаомметром | Амперметром | "
                "Вольтметром | Ваттметром | Частотомером",
                "18 [Рельсовые цепи] What shunts a track circuit? =1 | A wheelset | A rail joint | A sleeper |  |  "
                "(needs "
                "answers)",
                "25 skipped: ответы с весами в процентах: в тесте ответ либо верен, либо нет",
                "33 skipped: вопрос «верно/неверно», а не выбор ответа",
                "39 skipped: вопрос с кратким ответом, а не выбор ответа",
                "44 skipped: вопрос на соответствие, а не выбор ответа",
                "48 skipped: эссе, а не выбор ответа",
            }}),
    [](const testing::TestParamInfo<ImportCase>& info) {
        std::string name = info.param.fixture;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(Import, DamagedXmlIsReportedAtItsLineAfterTheQuestionsBeforeIt)
{
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\"><questiontext><text>Q?"
                           "</text></questiontext><answer fraction=\"100\"><text>A</text></answer>"
                           "<answer fraction=\"0\"><text>B</text></answer></question>\n<question type=\"essay\">\n";
    const ImportResult result = readMoodleXml(xml);
    ASSERT_EQ(result.found.size(), 1);
    ASSERT_EQ(result.skipped.size(), 1);
    EXPECT_EQ(result.skipped[0].line, 5);
    EXPECT_TRUE(result.skipped[0].reason.startsWith(u"файл XML не читается дальше"))
        << result.skipped[0].reason.toStdString();
}

// Every character GIFT gives a meaning, in topics, texts and answers.
TEST(Export, GiftImportedAgainGivesTheSameQuestions)
{
    const QList<AuthoredQuestion> questions{
        {u"Светофоры: огни"_qs, u"Какой огонь {главный} = запрещающий? ~ # \\ :: «≠»"_qs,
            {u"Красный = стоп"_qs, u"Зелёный ~ путь"_qs, u"#1"_qs, u"{2}"_qs, u"a\\b"_qs}, 1, u"vidimost"_qs},
        {QString(), u"Without a topic: which one?"_qs, {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs}, 5, QString()},
        {u"T"_qs, u"T?"_qs, {u"TRUE"_qs, u"F"_qs, u"50%"_qs, u"x -> y"_qs, u"// not a comment"_qs}, 1, QString()},
    };
    const QByteArray gift = exportQuestions(ExportFormat::Gift, u"Тест"_qs, questions, {});
    const ImportResult back = readGift(gift);
    ASSERT_TRUE(back.skipped.isEmpty()) << back.skipped[0].reason.toStdString() << "\n" << gift.toStdString();
    ASSERT_EQ(back.found.size(), questions.size()) << gift.toStdString();
    for (qsizetype q = 0; q < questions.size(); ++q) {
        AuthoredQuestion expected = questions[q];
        expected.picture.clear(); // GIFT names a picture only in a comment
        EXPECT_EQ(back.found[q].question, expected) << q << "\n" << gift.toStdString();
    }
}

TEST(Export, AikenAndMoodleXmlImportedAgainGiveTheTextsAndTheRightAnswer)
{
    const QList<AuthoredQuestion> questions{
        {u"Тема"_qs, u"Что <b>это</b> & то?"_qs, {u"А"_qs, u"Б"_qs, u"В"_qs, u"Г"_qs, u"Д"_qs}, 4, u"ris1"_qs}};
    const auto picture = [](const QString& name) -> std::optional<QByteArray> {
        return name == u"ris1" ? std::optional<QByteArray>("\xff\xd8jpeg bytes") : std::nullopt;
    };
    const QByteArray xml = exportQuestions(ExportFormat::MoodleXml, u"Тест"_qs, questions, picture);
    EXPECT_TRUE(xml.contains("<file name=\"ris1.jpg\" path=\"/\" encoding=\"base64\">"
        + QByteArray("\xff\xd8jpeg bytes").toBase64() + "</file>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("@@PLUGINFILE@@/ris1.jpg")) << xml.toStdString();
    const ImportResult fromXml = readMoodleXml(xml);
    ASSERT_EQ(fromXml.found.size(), 1);
    AuthoredQuestion expected = questions[0];
    expected.picture.clear();
    EXPECT_EQ(fromXml.found[0].question, expected);

    const ImportResult fromAiken = readAiken(exportQuestions(ExportFormat::Aiken, u"Тест"_qs, questions, picture));
    ASSERT_EQ(fromAiken.found.size(), 1);
    expected.topic.clear(); // Aiken has no topic
    EXPECT_EQ(fromAiken.found[0].question, expected);
}

} // namespace
