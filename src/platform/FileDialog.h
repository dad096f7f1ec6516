#pragma once

#include <QString>

#include <functional>

class QWidget;

// The system's file-open dialog, behind a seam tests answer instead of a user.
namespace platform {

// Full path of the file picked, "" when the dialog was cancelled.
QString chooseFileToOpen(QWidget* parent, const QString& initialFolder);

// Replaces the dialog until reset with an empty function.
using FileChooser = std::function<QString(const QString& initialFolder)>;
void setFileChooser(FileChooser chooser);

} // namespace platform
