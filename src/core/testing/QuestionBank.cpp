#include "core/testing/QuestionBank.h"

#include "core/common/Cp1251.h"
#include "core/common/LineFile.h"
#include "core/common/NumberForm.h"

#include <algorithm>
#include <optional>

#include <QFileInfo>

namespace {

const QChar kRightFlag = QLatin1Char('1');

Failure refuse(QuestionBank& bank, const QString& problem)
{
    bank = QuestionBank{};
    return Failure{problem, {}};
}

int wholeNumber(const QString& value)
{
    return static_cast<int>(std::clamp<long long>(numberform::readWhole(value), -32768, 32767));
}

// Takes a bank file line by line and keeps only what a run can use, so that
// a file of any size costs at most the questions a test can hold. Reading
// ends at "end", and as soon as the outcome is decided: more questions than
// a test can hold, or a list that ended before its first question.
class BankReader {
public:
    // A run's reading, or an editor's, which keeps every question.
    enum class Purpose { Run, Layout };

    explicit BankReader(Purpose purpose = Purpose::Run)
        : purpose_(purpose)
    {
    }

    void take(QByteArrayView line);

    // True once no further line can change the outcome: reading may stop.
    bool decided() const { return decided_; }

    // The file as read, or why a run cannot use it.
    Result<BankFile> file(const QString& path) const;

    Status finish(const QString& fileName, QuestionBank& bank, const UniformDraw& draw) const;

private:
    enum class Expect { Start, Key, Value };

    void store(QByteArrayView value);
    // Why the pairs cannot be told apart, if they cannot.
    std::optional<Failure> unpaired(const QString& path) const;
    BankFile bankValues() const; // the file's values that are not questions'
    BankFile layout() const;

    Purpose purpose_;
    Expect expect_ = Expect::Start;
    int lineNumber_ = 0;
    QByteArray key_;
    int keyLine_ = 0;
    QString testName_;
    int nameLine_ = 0;
    int startSeconds_ = 0;
    QString timeText_;
    int timeLine_ = 0;
    std::vector<FileQuestion> questions_{1}; // those read so far and the one being read
    bool listEnded_ = false;
    int listEndLine_ = 0;
    int startLine_ = 0;
    int endLine_ = 0;
    bool tooMany_ = false;
    bool decided_ = false;
};

void BankReader::take(QByteArrayView line)
{
    ++lineNumber_;
    switch (expect_) {
    case Expect::Start:
        if (line == "start") {
            expect_ = Expect::Key;
            startLine_ = lineNumber_;
        }
        break;
    case Expect::Key:
        if (line == "end") {
            endLine_ = lineNumber_;
            decided_ = true;
            break;
        }
        key_ = line.toByteArray();
        keyLine_ = lineNumber_;
        expect_ = Expect::Value;
        break;
    case Expect::Value:
        expect_ = Expect::Key;
        store(line);
        break;
    }
}

void BankReader::store(QByteArrayView value)
{
    if (key_ == "name") {
        testName_ = cp1251::decode(value);
        nameLine_ = keyLine_;
        return;
    }
    if (key_ == "time") {
        timeText_ = cp1251::decode(value);
        timeLine_ = keyLine_;
        startSeconds_ = wholeNumber(timeText_);
        return;
    }
    if (listEnded_)
        return; // questions after the end of the list are never asked
    FileQuestion& question = questions_.back();
    if (question.firstLine == 0)
        question.firstLine = keyLine_;
    question.lastLine = keyLine_ + 1;
    if (key_ == "temaname") {
        question.topic = cp1251::decode(value);
        question.topicLine = keyLine_;
    } else if (key_ == "vop") {
        question.text = cp1251::decode(value);
        question.line = keyLine_;
    } else if (key_.size() == 4 && key_.startsWith("otv") && key_[3] >= '1' && key_[3] <= '5') {
        question.answers[key_[3] - '1'] = cp1251::decode(value);
        question.answerLines[key_[3] - '1'] = keyLine_;
    } else if (key_ == "good") {
        question.good = wholeNumber(cp1251::decode(value));
        question.goodLine = keyLine_;
    } else if (key_ == "ris") {
        question.picture = cp1251::decode(value);
        question.pictureLine = keyLine_;
        if (purpose_ == Purpose::Layout) {
            questions_.emplace_back();
            return;
        }
        // The list ends at the first question without a text.
        if (question.text.isEmpty()) {
            listEnded_ = true;
            listEndLine_ = keyLine_;
            // An empty list stays empty whatever follows; a list with
            // questions still needs the name and time that may come later.
            decided_ = questions_.size() == 1;
            return;
        }
        if (questions_.size() > static_cast<std::size_t>(QuestionBank::kMaxQuestions)) {
            tooMany_ = true;
            decided_ = true;
            return;
        }
        questions_.emplace_back();
    }
}

Result<BankFile> BankReader::file(const QString& path) const
{
    if (const std::optional<Failure> broken = unpaired(path))
        return *broken;
    if (purpose_ == Purpose::Layout)
        return layout();
    const QString fileName = QFileInfo(path).fileName();
    std::size_t count = 0;
    while (count < questions_.size() && !questions_[count].text.isEmpty())
        ++count;
    if (count == 0)
        return Failure{QStringLiteral("В файле вопросов «%1» нет ни одного вопроса.").arg(fileName), path};
    if (tooMany_ || count > static_cast<std::size_t>(QuestionBank::kMaxQuestions)) {
        return Failure{QStringLiteral("В файле вопросов «%1» больше %2 вопросов, а тест может содержать не более %2.")
                           .arg(fileName)
                           .arg(QuestionBank::kMaxQuestions),
            path, questions_.back().line};
    }
    BankFile read = bankValues();
    read.questions.assign(questions_.begin(), questions_.begin() + static_cast<std::ptrdiff_t>(count));
    read.listEndLine = listEndLine_;
    return read;
}

std::optional<Failure> BankReader::unpaired(const QString& path) const
{
    const QString fileName = QFileInfo(path).fileName();
    if (expect_ == Expect::Start)
        return Failure{QStringLiteral("В файле вопросов «%1» нет строки «start».").arg(fileName), path};
    if (expect_ == Expect::Value) {
        return Failure{
            QStringLiteral("Файл вопросов «%1» оборван: у ключа в строке %2 нет значения.").arg(fileName).arg(keyLine_),
            path, keyLine_};
    }
    return std::nullopt;
}

BankFile BankReader::bankValues() const
{
    BankFile read;
    read.testName = testName_;
    read.nameLine = nameLine_;
    read.startSeconds = startSeconds_;
    read.timeText = timeText_;
    read.timeLine = timeLine_;
    read.startLine = startLine_;
    read.endLine = endLine_;
    return read;
}

BankFile BankReader::layout() const
{
    BankFile read = bankValues();
    read.questions = questions_;
    const FileQuestion& last = read.questions.back();
    if (last.pictureLine == 0 && last.line == 0)
        read.questions.pop_back(); // pairs after the last question that make no question of their own
    return read;
}

Status BankReader::finish(const QString& fileName, QuestionBank& bank, const UniformDraw& draw) const
{
    const Result<BankFile> read = file(fileName);
    if (!read)
        return refuse(bank, read.failure().message);

    bank = QuestionBank{};
    bank.testName = read->testName;
    bank.startSeconds = read->startSeconds;
    for (std::size_t q = 0; q < read->questions.size(); ++q) {
        const FileQuestion& file = read->questions[q];
        Question question = shuffleAnswers(file.answers, file.good, draw);
        if (question.rightAnswer == 0) {
            return refuse(bank,
                QStringLiteral("В файле вопросов «%1» у вопроса %2 (строка %3) не отмечен верный ответ.")
                    .arg(fileName)
                    .arg(q + 1)
                    .arg(file.line));
        }
        question.topic = file.topic;
        question.text = file.text;
        question.picture = file.picture;
        bank.questions.push_back(std::move(question));
    }
    bank.order = drawQuestionOrder(bank.count(), draw);
    return {};
}

// Feeds the file to `reader` until its outcome is decided.
Status readLines(const QString& path, BankReader& reader)
{
    return linefile::forEachLine(path, [&reader](QByteArrayView line) {
        reader.take(line);
        return !reader.decided();
    });
}

} // namespace

Question shuffleAnswers(const std::array<QString, 5>& fileAnswers, int good, const UniformDraw& draw)
{
    std::array<int, 5> placed{}; // new place -> file answer, 1-based
    std::array<bool, 6> taken{};
    for (int place = 0; place < 5; ++place) {
        int x = 0;
        do {
            x = static_cast<int>(static_cast<double>(draw()) * 5) + 1;
        } while (x < 1 || x > 5 || taken[x]);
        taken[x] = true;
        placed[place] = x;
    }

    Question shown;
    for (int place = 0; place < 5; ++place) {
        const QString& answer = fileAnswers[placed[place] - 1];
        if (answer.startsWith(kRightFlag))
            shown.rightAnswer = place + 1; // several flags: the last shown wins
        shown.answers[place] = answer.mid(1);
    }
    if (shown.rightAnswer == 0) {
        // No flag: the file's "good" names an answer in file order; follow it
        // to where the shuffle put it.
        for (int place = 0; place < 5; ++place) {
            if (placed[place] == good)
                shown.rightAnswer = place + 1;
        }
    }
    return shown;
}

std::vector<int> drawQuestionOrder(int count, const UniformDraw& draw)
{
    const int last = count - 1;
    std::vector<int> order;
    std::vector<bool> taken(count, false);
    for (int position = 0; position < count; ++position) {
        // Int(L * r) in single precision: 0..L-1, so the last question of the
        // file is never asked first.
        int x = static_cast<int>(static_cast<float>(last) * draw());
        x = qBound(0, x, last);
        while (taken[x])
            x = x == last ? 0 : x + 1;
        taken[x] = true;
        order.push_back(x);
    }
    return order;
}

Status parseQuestionBank(const QStringList& lines, const QString& fileName, QuestionBank& bank, const UniformDraw& draw)
{
    BankReader reader;
    for (const QString& line : lines) {
        reader.take(cp1251::encode(line));
        if (reader.decided())
            break;
    }
    return reader.finish(fileName, bank, draw);
}

Result<BankFile> readBankFile(const QString& path)
{
    BankReader reader;
    if (const Status opened = readLines(path, reader); !opened)
        return opened.failure();
    return reader.file(path);
}

namespace {

Result<BankFile> readBytes(const QByteArray& bytes, const QString& path, BankReader reader)
{
    for (QByteArrayView line : linefile::splitLines(bytes)) {
        reader.take(line);
        if (reader.decided())
            break;
    }
    return reader.file(path);
}

} // namespace

Result<BankFile> readBankBytes(const QByteArray& bytes, const QString& path)
{
    return readBytes(bytes, path, BankReader());
}

Result<BankFile> readBankLayout(const QByteArray& bytes, const QString& path)
{
    return readBytes(bytes, path, BankReader(BankReader::Purpose::Layout));
}

Status loadQuestionBank(const QString& path, QuestionBank& bank, const UniformDraw& draw)
{
    const QString fileName = QFileInfo(path).fileName();
    BankReader reader;
    if (!readLines(path, reader))
        return refuse(bank, QStringLiteral("Не удалось открыть файл вопросов теста «%1».").arg(fileName));
    return reader.finish(fileName, bank, draw);
}
