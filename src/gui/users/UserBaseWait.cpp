#include "gui/users/UserBaseWait.h"

#include "gui/common/AppContext.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <memory>

namespace {

std::unique_ptr<QLabel> showBusyNotice()
{
    QWidget* over = QApplication::activeWindow();
    auto notice = std::make_unique<QLabel>(userBaseBusyText());
    notice->setObjectName(QStringLiteral("userBaseBusy"));
    notice->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Modal: clicks and keys meant for the program's windows are dropped while it shows.
    notice->setWindowModality(Qt::ApplicationModal);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setMargin(16);
    notice->setStyleSheet(QStringLiteral("QLabel{background:rgb(54,61,69);color:rgb(227,188,4);"
                                         "border:2px solid rgb(192,192,192);font-size:12pt;font-weight:bold;}"));
    notice->setFixedWidth(360);
    notice->adjustSize();
    const QRect area = over ? over->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    notice->move(area.center() - notice->rect().center());
    notice->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return notice;
}

} // namespace

QString userBaseBusyText()
{
    return QStringLiteral("Базу пользователей сейчас записывает другая программа. Подождите…");
}

UserBaseFile userBaseForWindow(AppContext& context, const QString& path, std::chrono::milliseconds wait)
{
    // Shared by the callbacks of one write; a copy of the lock shares it too.
    auto notice = std::make_shared<std::unique_ptr<QLabel>>();
    UserBaseLock lock;
    lock.wait = wait;
    lock.onBusy = [notice] { *notice = showBusyNotice(); };
    lock.onWaitOver = [notice] {
        if (!*notice)
            return;
        notice->reset();
        QApplication::restoreOverrideCursor();
    };
    lock.pause = [&context](std::chrono::milliseconds step) { context.letTimePass(step); };
    return UserBaseFile(path, std::move(lock));
}
