#pragma once

#include "core/common/Result.h"

#include <QByteArray>
#include <QStringList>

// A table as a spreadsheet reads it: UTF-8 with a byte-order mark (so
// Cyrillic texts survive), ';' between fields, CR LF after every row. Texts
// come from the student computers' files: one a spreadsheet would take for
// a formula is kept as text.
class CsvTable {
public:
    void addRow(const QStringList& fields);
    void addEmptyRow();

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_{"\xEF\xBB\xBF"};
};

// Writes a table's bytes to `path`; a failure starts with `failureText`.
Status writeCsvFile(const QString& path, const QByteArray& bytes, const QString& failureText);
