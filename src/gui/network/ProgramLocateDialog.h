#pragma once

#include "gui/network/NetworkContext.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

// Finds the program file on one student computer through the system's
// file-open dialog; stays open until the right file is picked or it is closed.
class ProgramLocateDialog : public QDialog {
    Q_OBJECT
public:
    ProgramLocateDialog(const NetworkContext& context, int computer);

    // The last path the file dialog gave, "" when none was picked yet.
    const QString& chosenPath() const { return chosenPath_; }

private:
    void choose();

    NetworkContext context_;
    QLineEdit* pathBox_;
    QLabel* errorLabel_;
    QString chosenPath_;
};

// Runs the locate dialog for `computer` and returns the folder of the program
// file picked there: nothing when the dialog was closed without the right file.
std::optional<QString> locateProgramFolder(const NetworkContext& context, int computer);
