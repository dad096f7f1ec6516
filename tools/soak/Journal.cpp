#include "Journal.h"

#include <QFile>

#include <time.h>
#include <unistd.h>

#include <map>

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void JournalWriter::begin(int change, const QStringList& what)
{
    put(QStringList{QStringLiteral("begin"), QString::number(change), QString::number(monotonicNanoseconds())} + what);
}

void JournalWriter::done(int change)
{
    put({QStringLiteral("done"), QString::number(change), QString::number(monotonicNanoseconds())});
}

void JournalWriter::failed(int change, const QString& why)
{
    put({QStringLiteral("failed"), QString::number(change), QString::number(monotonicNanoseconds()), why});
}

void JournalWriter::unsure(int change, const QString& why)
{
    put({QStringLiteral("unsure"), QString::number(change), QString::number(monotonicNanoseconds()), why});
}

// One write(2) per line, unbuffered: once it returns, a kill cannot take the line back.
void JournalWriter::put(const QStringList& fields)
{
    QString line = fields.join(QLatin1Char('\t'));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toUtf8() + '\n';
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t now = ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (now <= 0)
            _exit(3); // the checker could no longer learn what was done
        written += now;
    }
}

QList<JournalEntry> readJournal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<JournalEntry> entries;
    std::map<int, qsizetype> byChange;
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeLast(); // empty, or a line the kill cut short
    for (const QByteArray& raw : lines) {
        const QStringList fields = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        if (fields.size() < 3)
            continue;
        const QString& event = fields[0];
        const int change = fields[1].toInt();
        const qint64 at = fields[2].toLongLong();
        if (event == QLatin1String("begin")) {
            byChange[change] = entries.size();
            entries.append({change, at, 0, fields.mid(3), JournalEntry::Outcome::InFlight, {}});
            continue;
        }
        const auto found = byChange.find(change);
        if (found == byChange.end())
            continue;
        JournalEntry& entry = entries[found->second];
        entry.ended = at;
        entry.why = fields.value(3);
        if (event == QLatin1String("done"))
            entry.outcome = JournalEntry::Outcome::Done;
        else if (event == QLatin1String("failed"))
            entry.outcome = JournalEntry::Outcome::Failed;
        else if (event == QLatin1String("unsure"))
            entry.outcome = JournalEntry::Outcome::Unsure;
    }
    return entries;
}
