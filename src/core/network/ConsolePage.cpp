#include "core/network/ConsolePage.h"

#include "core/common/NumberForm.h"

#include <algorithm>
#include <limits>

namespace {

int wholeNumber(const QString& text)
{
    constexpr long long kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(numberform::readWhole(text), -kMax, kMax));
}

} // namespace

ConsoleRow consoleRow(int n, LiveValues& values, const LiveContact& contact, PollClock::time_point now)
{
    if (values.max.isEmpty())
        values.max = QStringLiteral("100");
    if (values.curr.isEmpty())
        values.curr = QStringLiteral("1");

    ConsoleRow row;
    row.number = QStringLiteral("№") + QString::number(n);
    row.surname = values.second;
    row.barMaximum = std::max(1, wholeNumber(values.max));
    row.barValue = std::clamp(wholeNumber(values.curr), 1, row.barMaximum);
    row.mark = values.mark == QLatin1String("0") ? QString() : values.mark;
    if (!values.second.isEmpty()) {
        row.right = values.ok + QLatin1Char('/') + values.max;
        row.current = values.curr;
    }
    if (contact.late && contact.lastAnswer) {
        row.late = true;
        row.hint = lateHint(now - *contact.lastAnswer);
    }
    return row;
}

QString lateHint(PollClock::duration sinceLastAnswer)
{
    using namespace std::chrono;
    const long long total = std::max<long long>(0, duration_cast<seconds>(sinceLastAnswer).count());
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long secs = total % 60;
    QString since;
    if (hours > 0)
        since = QStringLiteral("%1 ч %2 мин").arg(hours).arg(minutes);
    else if (minutes > 0)
        since = QStringLiteral("%1 мин %2 с").arg(minutes).arg(secs);
    else
        since = QStringLiteral("%1 с").arg(secs);
    return QStringLiteral("Компьютер не ответил вовремя: показано то, что он сообщил %1 назад.").arg(since);
}

ConsolePaging::ConsolePaging(int computerCount)
    : computerCount_(computerCount)
{
}

int ConsolePaging::lastPage() const
{
    return computerCount_ > 3 * kRowsPerPage ? 4 : 3;
}

int ConsolePaging::rowCount() const
{
    return std::min(kRowsPerPage, NetworkMap::kMaxComputers - firstComputer() + 1);
}

bool ConsolePaging::nextVisible() const
{
    if (page_ == 1)
        return computerCount_ > kRowsPerPage;
    return page_ < lastPage();
}

void ConsolePaging::next()
{
    if (nextVisible())
        ++page_;
}

void ConsolePaging::previous()
{
    if (page_ > 1)
        --page_;
}

QList<ConsoleRow> consolePageRows(
    const ConsolePaging& paging, LiveTable& live, const ContactTable& contacts, PollClock::time_point now)
{
    QList<ConsoleRow> rows;
    for (int k = 0; k < paging.rowCount(); ++k) {
        const int n = paging.firstComputer() + k;
        rows.append(consoleRow(n, live[n], contacts[n], now));
    }
    return rows;
}
