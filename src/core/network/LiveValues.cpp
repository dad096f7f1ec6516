#include "core/network/LiveValues.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/LineFile.h"

#include <QFile>

namespace {

QString* valueForKey(LiveValues& values, const QString& key)
{
    if (key == QLatin1String("first"))
        return &values.first;
    if (key == QLatin1String("second"))
        return &values.second;
    if (key == QLatin1String("name"))
        return &values.testName;
    if (key == QLatin1String("max"))
        return &values.max;
    if (key == QLatin1String("curr"))
        return &values.curr;
    if (key == QLatin1String("ok"))
        return &values.ok;
    if (key == QLatin1String("ocenka"))
        return &values.mark;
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

std::optional<QByteArray> readRemoteFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QList<remote::Task> liveStateTasks(const NetworkMap& map, const RemoteFileReader& reader)
{
    QList<remote::Task> tasks;
    for (int n = 1; n <= map.computerCount; ++n) {
        if (!map.isConfigured(n))
            continue;
        const QString folder = map.folder(n);
        tasks.append({n, folder, [folder, reader] { return reader(computerFile(folder, datafiles::liveTestState())); }});
    }
    return tasks;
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

void applyLiveStates(const NetworkMap& map, const QList<remote::Result>& results, LiveTable& live)
{
    for (const remote::Result& result : results) {
        if (!map.isConfigured(result.computer))
            continue;
        LiveValues& values = live[result.computer];
        if (result.outcome == remote::Outcome::Answered)
            applyLiveFile(result.content, values);
        else
            values.clear();
    }
}

void forgetUnpolledComputers(const NetworkMap& map, LiveTable& live)
{
    for (int n = 1; n <= NetworkMap::kMaxComputers; ++n) {
        if (!map.isConfigured(n))
            live[n].clear();
    }
}
