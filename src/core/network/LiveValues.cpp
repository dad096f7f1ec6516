#include "core/network/LiveValues.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/LineFile.h"

#include <QFile>

#include <utility>

namespace {

// The seven keys of the file and the values they set.
const std::pair<QLatin1String, QString LiveValues::*> kKeys[] = {
    {QLatin1String("first"), &LiveValues::first},
    {QLatin1String("second"), &LiveValues::second},
    {QLatin1String("name"), &LiveValues::testName},
    {QLatin1String("max"), &LiveValues::max},
    {QLatin1String("curr"), &LiveValues::curr},
    {QLatin1String("ok"), &LiveValues::ok},
    {QLatin1String("ocenka"), &LiveValues::mark},
};

QString* valueForKey(LiveValues& values, const QString& key)
{
    for (const auto& [name, member] : kKeys) {
        if (key == name)
            return &(values.*member);
    }
    return nullptr;
}

// A mark counts only as a whole number other than 0.
QString keptMark(const QString& mark)
{
    bool isNumber = false;
    const int value = mark.toInt(&isNumber);
    return isNumber && value != 0 ? QString::number(value) : QString();
}

} // namespace

remote::Reply readRemoteFile(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return remote::Reply(remote::Outcome::Failed);
    if (file.size() > limit)
        return remote::Reply(remote::Outcome::Unreadable);
    // Read in blocks rather than by the size alone: a file being written, or
    // a pipe, may hold more than it said.
    QByteArray content;
    content.reserve(file.size());
    char block[16 * 1024];
    for (;;) {
        const qint64 read = file.read(block, sizeof block);
        if (read < 0 || content.size() + read > limit)
            return remote::Reply(remote::Outcome::Unreadable);
        if (read == 0)
            return remote::Reply(remote::Outcome::Answered, std::move(content));
        content.append(block, read);
    }
}

remote::Reply readLiveFile(const QString& path)
{
    return readRemoteFile(path, kLiveFileLimit);
}

remote::Reply readAnswerLogFile(const QString& path)
{
    return readRemoteFile(path, kAnswerLogLimit);
}

QList<remote::Task> liveStateTasks(const NetworkMap& map, const RemoteFileReader& reader)
{
    return remote::tasksForComputers(map, [&reader](const QString& folder) -> remote::Work {
        return [folder, reader] { return reader(computerFile(folder, datafiles::liveTestState())); };
    });
}

void applyLiveFile(const QByteArray& content, LiveValues& values)
{
    const QList<QByteArrayView> lines = linefile::splitLines(content);
    if (!lines.isEmpty() && cp1251::decode(lines.first()).trimmed() == QLatin1String("clear"))
        return;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (QString* value = valueForKey(values, cp1251::decode(lines[i]).trimmed()))
            *value = cp1251::decode(lines[i + 1]).trimmed();
        values.mark = keptMark(values.mark);
    }
}

void applyLiveStates(const NetworkMap& map, const QList<remote::Result>& results, LiveTable& live,
    ContactTable& contacts, PollClock::time_point now)
{
    for (const remote::Result& result : results) {
        if (!map.isConfigured(result.computer) || map.folder(result.computer) != result.share)
            continue;
        LiveValues& values = live[result.computer];
        LiveContact& contact = contacts[result.computer];
        switch (result.outcome) {
        case remote::Outcome::Answered:
            applyLiveFile(result.content, values);
            contact = {now, false};
            break;
        case remote::Outcome::Unreadable:
            break;
        case remote::Outcome::Failed:
            values.clear();
            contact = {};
            break;
        case remote::Outcome::NoAnswer:
            if (contact.lastAnswer)
                contact.late = true;
            else
                values.clear();
            break;
        }
    }
}

void forgetUnpolledComputers(const NetworkMap& map, LiveTable& live, ContactTable& contacts)
{
    for (int n = 1; n <= NetworkMap::kMaxComputers; ++n) {
        if (!map.isConfigured(n)) {
            live[n].clear();
            contacts[n] = {};
        }
    }
}
