#pragma once

#include "gui/admin/AdminContext.h"

#include <QObject>
#include <QPointer>

class AdministrationWindow;

// Opens the administration window and answers its requests: the main menu
// back when it closes, the additional settings and the network console,
// which the navigator opens while the window waits hidden.
class AdminFlow : public QObject {
    Q_OBJECT
public:
    AdminFlow(const AdminContext& context, QObject* parent = nullptr);

    // Shows the window, created afresh unless it is already open.
    QWidget* openAdministration();

    // While another subsystem's window stands in for it.
    void hideAdministration();
    void showAdministration();

signals:
    void mainMenuRequested();
    void settingsRequested();
    void consoleRequested();

private:
    AdminContext context_;
    QPointer<AdministrationWindow> window_;
};
