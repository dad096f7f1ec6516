#pragma once

#include "core/network/LiveValues.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// One computer listed in the results report, as the last poll read it.
struct ReportEntry {
    int number = 0; // row number, from 1
    QString first;
    QString second; // surname
    QString mark;
    QString ok;
    QString max;
    QString testName;

    // The line of the report's fixed columns, for a monospaced font.
    QString line() const;
};

// The class figures, counted in single precision like the classroom's
// spreadsheets of old. With no marks there is nothing to divide by: the
// figures are then absent rather than "NaN".
struct ClassFigures {
    int marks = 0;
    float markSum = 0;
    float absoluteCount = 0; // marks above 2
    float qualityCount = 0;  // marks above 3

    void count(float mark);
    std::optional<float> average() const;
    std::optional<float> qualityRate() const;  // percent
    std::optional<float> absoluteRate() const; // percent
};

// The three figures in the report's form, "" where there is nothing to show.
struct FigureValues {
    QString average;
    QString quality;
    QString absolute;
};
FigureValues figureValues(const ClassFigures& figures, const QLocale& locale);

// A snapshot of the class's results: built once from the last poll and
// unchanged by the polls that follow.
struct ResultsReport {
    QList<ReportEntry> entries;
    ClassFigures figures;

    QStringList lines() const;

    // "Средний балл: ...", "Качественная успеваемость: ... %",
    // "Абсолютная успеваемость: ... %", the values in `locale`'s form.
    QStringList figureTexts(const QLocale& locale) const;
};

// Every computer 1..`computerCount` whose last poll carries a mark, in
// computer order.
ResultsReport buildResultsReport(const LiveTable& live, int computerCount);

// The report's name column: "surname first", the surname alone when that is
// too long, and a surname too long on its own cut with a ".", padded to 24.
QString reportName(const QString& second, const QString& first);

// A whole number with grouped thousands, halves away from zero, nothing for 0.
QString wholeFigure(float value, const QLocale& locale);

// One to three decimals, halves away from zero, `locale`'s decimal separator.
QString rateFigure(float value, const QLocale& locale);

// "Результаты теста проведенного " and the date in the short format.
QString resultsDateLine(QDate date, const QLocale& locale);

// What a printout shows: the date line, an empty line, the report lines, an
// empty line and the three figures. No column header.
QStringList printoutLines(const ResultsReport& report, QDate date, const QLocale& locale);
