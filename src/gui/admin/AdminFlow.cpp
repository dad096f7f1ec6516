#include "gui/admin/AdminFlow.h"

#include "gui/admin/AdministrationWindow.h"
#include "gui/common/SkinnedFrame.h"

AdminFlow::AdminFlow(const AdminContext& context, QObject* parent)
    : QObject(parent)
    , context_(context)
{
}

QWidget* AdminFlow::openAdministration()
{
    if (window_) {
        SkinnedFrame::present(window_);
        return window_;
    }
    window_ = new AdministrationWindow(context_);
    connect(window_, &AdministrationWindow::closed, this, &AdminFlow::mainMenuRequested);
    connect(window_, &AdministrationWindow::settingsRequested, this, &AdminFlow::settingsRequested);
    connect(window_, &AdministrationWindow::consoleRequested, this, &AdminFlow::consoleRequested);
    SkinnedFrame::present(window_);
    window_->warnIfUnwritable();
    return window_;
}

void AdminFlow::hideAdministration()
{
    if (window_)
        window_->hide();
}

void AdminFlow::showAdministration()
{
    if (window_)
        SkinnedFrame::present(window_);
}
