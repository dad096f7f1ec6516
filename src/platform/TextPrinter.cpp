#include "platform/TextPrinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace platform {

namespace {

QString& pdfTarget()
{
    static QString path;
    return path;
}

std::unique_ptr<QPrinter> targetPrinter()
{
    if (!pdfTarget().isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfTarget());
        return printer;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace

Status printText(const TextPrintout& printout)
{
    const std::unique_ptr<QPrinter> printer = targetPrinter();
    if (!printer)
        return Failure{QStringLiteral("Принтер не установлен. Установите принтер и повторите печать."), {}, 0};
    printer->setDocName(printout.title);
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDuplex(QPrinter::DuplexNone);
    printer->setPageSize(QPageSize(QPageSize::A4));

    QPainter painter;
    if (!painter.begin(printer.get()))
        return Failure{QStringLiteral("Не удалось начать печать на принтере %1.").arg(printer->printerName()), {}, 0};
    QFont font(printout.fontFamily, printout.pointSize);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(font);
    const QFontMetrics metrics(font, printer.get());
    const int pageHeight = painter.viewport().height();
    int baseline = metrics.ascent();
    for (const QString& line : printout.lines) {
        if (baseline + metrics.descent() > pageHeight) {
            printer->newPage();
            baseline = metrics.ascent();
        }
        painter.drawText(0, baseline, line);
        baseline += metrics.lineSpacing();
    }
    if (!painter.end())
        return Failure{QStringLiteral("Печать на принтере %1 не удалась.").arg(printer->printerName()), {}, 0};
    return {};
}

void redirectPrintsToPdf(const QString& path)
{
    pdfTarget() = path;
}

} // namespace platform
