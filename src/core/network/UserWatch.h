#pragma once

#include "core/network/LiveValues.h"
#include "core/network/NetworkMap.h"
#include "core/network/RemoteBatch.h"
#include "core/testing/AnswerLog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Picking a computer to watch and following its user's answer log.
namespace userwatch {

inline QString noInformationText()
{
    return QStringLiteral("Информация о текущем или прошедшем тесте отсутствует. Очевидно на выбранном компьютере "
                          "тестирование не проводилось.");
}
inline QString chosenAnswerText()
{
    return QStringLiteral("Цветом выделен, выбранный пользователем ответ.");
}
inline QString unreadableLogText()
{
    return QStringLiteral("Файл ответов выбранного компьютера сейчас не читается. Показано то, что было прочитано "
                          "раньше.");
}

// One task per configured computer: does its answer log exist?
QList<remote::Task> answerLogChecks(const NetworkMap& map);

// The picker's entries, "№" + n + " " + surname + " " + first name with the
// names of the last poll, for the computers whose check answered.
QStringList pickerEntries(const QList<remote::Result>& checks, const LiveTable& live);

// The computer of a picker entry: the number in the two characters after "№";
// nothing when they hold no computer number.
std::optional<int> computerOfEntry(const QString& entry);

// One task: read the watched computer's answer log.
remote::Task answerLogRead(const NetworkMap& map, int computer, const RemoteFileReader& reader = readAnswerLogFile);

enum class LogRead {
    Read,       // `log` holds the file's test
    NoTest,     // the file says "clear": no test to show
    Unreadable, // missing, not reached or unreadable: `log` keeps the last read whole
};

// Loads a read of the answer log into `log`, every question text emptied
// first so that a shorter log shows no question of the last one.
LogRead loadWatchedLog(const remote::Result& read, AnswerLog& log);

// The information line after a read.
QString logReadText(LogRead read);

// Questions answered so far: one less than the first entry without text,
// all of them when none is empty; 0 when none was answered yet.
int answeredCount(const AnswerLog& log);

// What the watch window shows for logged question `shown`.
struct WatchedQuestion {
    bool placeholder = false; // the log said "clear": no test to show
    int shown = 1;            // the question shown, kept inside 1..answered
    QString frameCaption;     // "Вопрос № 4"
    QString topic;            // "Тема: ..."
    QString following;        // "Слежение за №3 Иванов Пётр"
    QString question;
    std::array<QString, 5> answers;
    int chosenAnswer = 0; // 1..5, 0 when the log names none
    bool previousVisible = false;
    bool nextVisible = false;
    bool pictureVisible = false; // a picture name that stays inside the picture folder
    QString picture;
    QString rightAnswers; // "Правильных: 3"
    QString mark;         // "Оценка:4", or the bare "Оценка:" while no mark is given
};

WatchedQuestion watchedQuestion(const AnswerLog& log, bool noInformation, int computer, int shown);

} // namespace userwatch
