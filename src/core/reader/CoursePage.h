#pragma once

#include "core/common/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

class DataRoot;

// The page titled T is the file htm\<T without surrounding blanks>.htm.
// Titles come from files other computers write (a bookmark in the user base),
// so a title that would lead out of the htm folder has no page.
std::optional<QString> coursePagePath(const DataRoot& data, const QString& title);

// The charset a page names in its first 2 KB, in lower case; "" when it names none.
QString namedCharset(const QByteArray& bytes);

// True for the names of windows-1251, the course pages' own encoding.
bool isCoursePageCharset(const QString& charset);

// Decodes an HTML page of the data folder: the charset it names in its
// first 2 KB, windows-1251 otherwise (the pages were written on Windows and
// most name no charset, where a guess would garble them).
QString decodePage(const QByteArray& bytes);

// Reads a page, or a file a page shows (a picture). The failure is a
// sentence for the reader naming the file: not found, or why it is unreadable.
Result<QByteArray> readPageFile(const QString& path);

// A plain-text page (help written as .txt) as the browser shows it.
Result<QString> readPlainPage(const QString& path);

// Deletes a viewing copy made for a help window once it is closed; a copy
// that is not there is fine.
Status removeViewingCopy(const QString& path);

// A title or file name as a caption or message shows it: a contents line can
// be of any length, and laying out a very long one freezes the window, so
// texts beyond kShownTitleLength characters are cut and end in "…".
constexpr int kShownTitleLength = 200;
QString shownTitle(const QString& title);
