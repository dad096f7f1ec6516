#include "core/network/UserWatch.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"
#include "core/common/NumberForm.h"

#include <QFileInfo>

#include <algorithm>

namespace userwatch {

QList<remote::Task> answerLogChecks(const NetworkMap& map)
{
    return remote::tasksForComputers(map, [](const QString& folder) -> remote::Work {
        return [folder]() -> std::optional<QByteArray> {
            if (QFileInfo::exists(computerFile(folder, datafiles::answerLog())))
                return QByteArray();
            return std::nullopt;
        };
    });
}

QStringList pickerEntries(const QList<remote::Result>& checks, const LiveTable& live)
{
    QStringList entries;
    for (const remote::Result& check : checks) {
        if (check.outcome != remote::Outcome::Answered || check.computer < 1 || check.computer >= int(live.size()))
            continue;
        const LiveValues& values = live[check.computer];
        entries << QStringLiteral("№%1 %2 %3").arg(check.computer).arg(values.second, values.first);
    }
    return entries;
}

std::optional<int> computerOfEntry(const QString& entry)
{
    const qsizetype sign = entry.indexOf(QStringLiteral("№"));
    if (sign < 0)
        return std::nullopt;
    const long long n = numberform::readWhole(entry.mid(sign + 1, 2));
    if (n < 1 || n > NetworkMap::kMaxComputers)
        return std::nullopt;
    return static_cast<int>(n);
}

remote::Task answerLogRead(const NetworkMap& map, int computer, const RemoteFileReader& reader)
{
    const QString folder = map.folder(computer);
    return {computer, folder, [folder, reader] { return reader(computerFile(folder, datafiles::answerLog())); }};
}

LogRead loadWatchedLog(const remote::Result& read, AnswerLog& log)
{
    if (read.outcome != remote::Outcome::Answered)
        return LogRead::Unreadable;
    for (AnswerEntry& entry : log.entries)
        entry.vop.clear();
    const QList<QByteArrayView> raw = linefile::splitLines(read.content);
    if (!raw.isEmpty() && cp1251::decode(raw.first()).trimmed() == QLatin1String("clear"))
        return LogRead::NoTest;
    QStringList lines;
    lines.reserve(raw.size());
    for (QByteArrayView line : raw)
        lines.append(cp1251::decode(line));
    readAnswerLogLines(lines, log);
    return LogRead::Read;
}

QString logReadText(LogRead read)
{
    switch (read) {
    case LogRead::Read:
        return chosenAnswerText();
    case LogRead::NoTest:
        return noInformationText();
    case LogRead::Unreadable:
        break;
    }
    return unreadableLogText();
}

int answeredCount(const AnswerLog& log)
{
    const int max = log.entryCount();
    for (int i = 1; i <= max; ++i) {
        if (log.entry(i).vop.isEmpty())
            return i - 1;
    }
    return max;
}

WatchedQuestion watchedQuestion(const AnswerLog& log, bool noInformation, int computer, int shown)
{
    WatchedQuestion view;
    if (noInformation) {
        view.placeholder = true;
        view.frameCaption = QStringLiteral("Вопрос № ");
        view.question = QStringLiteral("Вопрос");
        for (int k = 0; k < 5; ++k)
            view.answers[k] = QStringLiteral("Ответ %1").arg(k + 1);
        return view;
    }

    const int answered = answeredCount(log);
    const int s = std::clamp(shown, 1, std::max(1, answered));
    const AnswerEntry& entry = log.entry(s);
    view.shown = s;
    view.previousVisible = s > 1;
    view.nextVisible = s < answered;
    view.frameCaption = QStringLiteral("Вопрос № %1").arg(s);
    view.topic = QStringLiteral("Тема: ") + entry.tema;
    view.following = QStringLiteral("Слежение за №%1 %2 %3").arg(computer).arg(log.second, log.first);
    view.question = entry.vop;
    view.answers = entry.otv;
    const int chosen = entry.otvUser.toInt();
    view.chosenAnswer = chosen >= 1 && chosen <= 5 ? chosen : 0;
    view.picture = entry.ris;
    view.pictureVisible = !entry.ris.isEmpty() && datapath::staysInside(entry.ris);
    view.rightAnswers = QStringLiteral("Правильных: %1").arg(log.ok);
    view.mark = log.ocenka != 0 ? QStringLiteral("Оценка:%1").arg(log.ocenka) : QStringLiteral("Оценка:");
    return view;
}

} // namespace userwatch
