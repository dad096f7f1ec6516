#pragma once

#include "core/network/RemoteUserBase.h"

#include <QEventLoop>

#include <optional>

// The remote user base driven the way the teacher's window drives it (off
// its thread, answered on it), waited for in a local event loop by programs
// that have nothing else to do meanwhile.
namespace remotecalls {

// The tables of `folder`'s user base; none when it could not be read.
inline std::optional<RemoteUserTables> readTables(RemoteUserBase& remote, int computer, const QString& folder)
{
    std::optional<RemoteUserTables> shown;
    QEventLoop loop;
    QObject::connect(&remote, &RemoteUserBase::readDone, &loop, [&](const RemoteUserTables& tables) {
        shown = tables;
        loop.quit();
    });
    QObject::connect(&remote, &RemoteUserBase::readFailed, &loop, &QEventLoop::quit);
    remote.read(computer, folder);
    loop.exec();
    return shown;
}

inline Status change(RemoteUserBase& remote, const RemoteUserTables& shown, RemoteUserBase::Change change)
{
    Status status;
    QEventLoop loop;
    QObject::connect(&remote, &RemoteUserBase::changeDone, &loop, [&](const Status& changed) {
        status = changed;
        loop.quit();
    });
    remote.change(shown, std::move(change));
    loop.exec();
    return status;
}

} // namespace remotecalls
