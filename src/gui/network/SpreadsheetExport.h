#pragma once

#include <QString>

class QWidget;

// Asks where to save a table for a spreadsheet, offering `title` with
// today's date in the documents folder; "" when the teacher cancelled.
QString chooseSpreadsheetFile(QWidget* parent, const QString& title);
