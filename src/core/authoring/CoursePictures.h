#pragma once

#include <QString>
#include <QStringList>

// The question pictures of a course: JPEG files in its jpg folder, named
// without ".jpg" in a bank's "ris" line. The folder also holds the course's
// text files under ".jpg" names; a picture is told apart by its content.
namespace coursepictures {

// The names of the folder's pictures, sorted.
QStringList names(const QString& dataFolder);

// A name for a picture brought in from `sourceFile` that no file of the
// folder has yet: Latin letters, digits and "_" only (a Cyrillic name
// spelt in Latin letters), so that every classroom computer can open it.
QString freeName(const QString& dataFolder, const QString& sourceFile);

} // namespace coursepictures
