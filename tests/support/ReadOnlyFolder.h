#pragma once

#include "support/TempDataFolder.h"

#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// Makes one folder of a test's data folder read-only while it lives. Root
// writes through permission bits, so a test running as root meanwhile works
// under the unprivileged "nobody" file-system identity (this thread only);
// the folders on the way stay readable, so only writing fails.
class ReadOnlyFolder {
public:
    // `tail` below data, as TempDataFolder takes it: "jpg".
    ReadOnlyFolder(const TempDataFolder& data, const QString& tail)
        : programFolder_(data.programFolder())
        , folder_(data.path(tail))
        , asRoot_(::geteuid() == 0)
    {
        QFile::setPermissions(programFolder_, kReadable | QFile::WriteOwner);
        QFile::setPermissions(folder_, kReadable);
        if (asRoot_)
            ::setfsuid(kNobody);
    }

    ~ReadOnlyFolder()
    {
        if (asRoot_)
            ::setfsuid(0);
        QFile::setPermissions(folder_, kReadable | QFile::WriteOwner);
        QFile::setPermissions(programFolder_, kOwnerOnly);
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    static constexpr QFile::Permissions kReadable{
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther};
    static constexpr QFile::Permissions kOwnerOnly{QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner};

    QString programFolder_;
    QString folder_;
    bool asRoot_;
};
