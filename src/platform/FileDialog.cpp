#include "platform/FileDialog.h"

#include <QFileDialog>

namespace platform {

namespace {

FileChooser& chooser()
{
    static FileChooser replaced;
    return replaced;
}

} // namespace

QString chooseFileToOpen(QWidget* parent, const QString& initialFolder, const QString& filter)
{
    if (chooser())
        return chooser()(initialFolder);
    return QFileDialog::getOpenFileName(parent, QString(), initialFolder, filter);
}

QString chooseFolder(QWidget* parent, const QString& initialFolder)
{
    if (chooser())
        return chooser()(initialFolder);
    return QFileDialog::getExistingDirectory(parent, QString(), initialFolder);
}

QString chooseFileToSave(QWidget* parent, const QString& suggestedPath, const QString& filter)
{
    if (chooser())
        return chooser()(suggestedPath);
    return QFileDialog::getSaveFileName(parent, QString(), suggestedPath, filter);
}

void setFileChooser(FileChooser replacement)
{
    chooser() = std::move(replacement);
}

} // namespace platform
