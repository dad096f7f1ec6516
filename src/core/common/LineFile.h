#pragma once

#include "core/common/Result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Data files are windows-1251 text, one value per line, CR LF line ends.
// Reading also accepts lone LF and a last line without an end; writing always
// produces CR LF and replaces the file atomically, so a reader on another
// computer sees either the old or the new file, never a torn one.
namespace linefile {

// The file's lines, or nothing when it cannot be opened; `error` then says why.
std::optional<QStringList> read(const QString& path, QString* error = nullptr);

// The file's raw bytes, for readers that decode only the lines they keep.
std::optional<QByteArray> readBytes(const QString& path, QString* error = nullptr);

// Hands the file's lines to `take` one at a time, still windows-1251 and
// without their line ends, until it returns false: a reader that can stop
// early never holds more than one line of a file, however large.
Status forEachLine(const QString& path, const std::function<bool(QByteArrayView line)>& take);

// The lines of `bytes` (still windows-1251), without their line ends.
QList<QByteArrayView> splitLines(const QByteArray& bytes);

// The lines of `bytes`, decoded.
QStringList decodeLines(const QByteArray& bytes);

QByteArray encode(const QStringList& lines);

// Appends one encoded line and its CR LF.
void appendLine(QByteArray& bytes, QStringView line);

// Writes all lines through a temporary file in the same folder and swaps it in.
// A failure names the file and says why in a few words.
Status write(const QString& path, const QStringList& lines);

// The same for content already encoded (large files built without a list).
Status writeBytes(const QString& path, const QByteArray& bytes);

} // namespace linefile
