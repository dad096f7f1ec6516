#pragma once

#include <QString>

#include <functional>

class QWidget;

// The system's file dialogs, behind a seam tests answer instead of a user.
namespace platform {

// Full path of the file picked, "" when the dialog was cancelled; `filter`
// the file types listed, "" for every file.
QString chooseFileToOpen(QWidget* parent, const QString& initialFolder, const QString& filter = {});

// Full path of the folder picked, "" when the dialog was cancelled.
QString chooseFolder(QWidget* parent, const QString& initialFolder);

// Full path to save to, "" when the dialog was cancelled. `suggestedPath`
// names the folder and file offered; `filter` the file types listed.
QString chooseFileToSave(QWidget* parent, const QString& suggestedPath, const QString& filter);

// Replaces the dialogs until reset with an empty function; it is given the
// initial folder, or the suggested path of a save.
using FileChooser = std::function<QString(const QString& initialPath)>;
void setFileChooser(FileChooser chooser);

} // namespace platform
