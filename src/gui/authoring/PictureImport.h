#pragma once

#include "core/common/Result.h"

#include <QString>

// Brings a PNG, JPEG or BMP file into a course as a question picture: read,
// turned upright, laid on white where it is transparent and written as a
// JPEG under a new safe name in the course's jpg folder (see
// coursepictures::freeName). Returns the name a bank's "ris" line gives it.
Result<QString> bringPictureIn(const QString& dataFolder, const QString& sourceFile);
