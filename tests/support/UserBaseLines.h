#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// User base files spelled out line by line, as the tests expect them on disk.
namespace userbaselines {

inline const QString kBase = QStringLiteral("jpg/2_17.jpg");

// A record as the file holds it: 48 lines, marks given per slot ("" when absent).
inline QStringList recordLines(
    const QString& first, const QString& second, const QString& pass, const QString& zak, const QStringList& marks)
{
    QStringList lines{QStringLiteral("first"), first, QStringLiteral("second"), second, QStringLiteral("pass"), pass,
        QStringLiteral("zak"), zak};
    for (int slot = 1; slot <= 20; ++slot)
        lines << QStringLiteral("test%1").arg(slot) << marks.value(slot - 1);
    return lines;
}

inline QStringList fileLines(int count, const QList<QStringList>& records)
{
    QStringList lines{QStringLiteral("predel"), QStringLiteral(" %1 ").arg(count)};
    for (const QStringList& one : records)
        lines += one;
    return lines;
}

inline QStringList repeated(const QString& value, int times = 20)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << value;
    return list;
}

} // namespace userbaselines
