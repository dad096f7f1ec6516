#pragma once

#include <QString>

// Why a file could not be read or written, in a few Russian words that fit
// after a colon in a message. Told from the file's state on disk: the
// platform's own error texts are English and would reach the user as such.
namespace filereason {

QString unreadable(const QString& path);
QString unwritable(const QString& path);

} // namespace filereason
