#pragma once

#include "core/common/Result.h"
#include "core/network/ResultsReport.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

// The saved results: report blocks, oldest first, in one text file that
// only ever grows. A missing file is an empty history.
namespace resultshistory {

// One saved report: the date line, the column header, the report lines and
// the figures, each group followed by an empty line, then a rule of 60 "="
// and two empty lines.
QStringList block(const ResultsReport& report, QDate date, const QLocale& locale);

// Appends `block` to the history at `path`. The file is replaced whole, so a
// crash leaves the old or the new history, never a part of either. A history
// that exists but cannot be read is left alone.
Status append(const QString& path, const QStringList& block);

// Replaces the viewing copy at `copyPath` with the history, or with an empty
// file when there is no history yet: an older copy is never shown.
Status writeViewingCopy(const QString& path, const QString& copyPath);

} // namespace resultshistory
