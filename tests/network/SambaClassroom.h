#pragma once

#include "core/common/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

// Student computers on real shares for one test, through shares.sh: Samba
// servers on loopback addresses below `folder`, read through one smbnetfs
// mount. Only sets the classroom up and breaks computers; reading is the
// caller's. Whatever was started is ended when the object goes.
class SambaClassroom {
public:
    SambaClassroom(QString script, QString folder);
    ~SambaClassroom();
    SambaClassroom(const SambaClassroom&) = delete;
    SambaClassroom& operator=(const SambaClassroom&) = delete;

    Status start(int computers);
    Status stop();

    // Computer n's program folder as the teacher's map records it (through the mount).
    QString mountedFolder(int n) const;
    // The same folder on the student computer's own disk, where its program writes.
    QString ownFolder(int n) const;

    Status hang(int n);      // its server stopped: reads block
    Status switchOff(int n); // its server ended: reads fail

    // What of ours is still running or mounted; empty once stop() ended it all.
    QStringList leftovers() const;

private:
    Result<QString> run(const QStringList& arguments) const;
    QString mountPoint() const;

    QString script_;
    QString folder_;
    QList<qint64> processGroups_;
    bool started_ = false;
};
