#pragma once

#include "core/common/Result.h"
#include "core/network/ResultsReport.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

// The results report as a spreadsheet reads it (a CsvTable): a header row,
// one row per listed computer, an empty row, then the figures with their
// numbers in `locale`'s form.
namespace resultscsv {

QByteArray encode(const ResultsReport& report, const QLocale& locale);

Status write(const QString& path, const ResultsReport& report, const QLocale& locale);

} // namespace resultscsv
