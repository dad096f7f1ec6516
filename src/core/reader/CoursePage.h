#pragma once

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

// A title or file name as a caption or message shows it: a contents line can
// be of any length, and laying out a very long one freezes the window, so
// texts beyond kShownTitleLength characters are cut and end in "…".
constexpr int kShownTitleLength = 200;
QString shownTitle(const QString& title);
