#pragma once

#include "core/common/Result.h"

#include <QString>
#include <QStringList>

// Printing plain text lines on the computer's default printer.
namespace platform {

struct TextPrintout {
    QString title; // the job's name in the printer queue
    QStringList lines;
    QString fontFamily;
    int pointSize = 10;
};

// Prints the lines from the top left of the printable area, page after page,
// in portrait on single-sided A4. Fails, printing nothing, when no printer is
// installed.
Status printText(const TextPrintout& printout);

// Sends every printout to a PDF file at `path` instead of a printer, until
// reset with an empty path. Tests read their printouts back from it.
void redirectPrintsToPdf(const QString& path);

} // namespace platform
