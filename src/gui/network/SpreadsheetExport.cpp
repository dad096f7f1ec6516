#include "gui/network/SpreadsheetExport.h"

#include "platform/FileDialog.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>

QString chooseSpreadsheetFile(QWidget* parent, const QString& title)
{
    const QString suggested
        = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
              .filePath(QStringLiteral("%1 %2.csv").arg(title, QDate::currentDate().toString(Qt::ISODate)));
    return platform::chooseFileToSave(parent, suggested, QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"));
}
