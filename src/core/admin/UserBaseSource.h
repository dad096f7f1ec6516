#pragma once

#include "core/admin/UserTables.h"
#include "core/common/Result.h"
#include "core/users/UserBaseUpdate.h"

#include <functional>
#include <optional>

// Where the administration lists are read from and where their changes are
// written: this computer's user base, or a student computer's over the
// network. An answer may come at once or later on the caller's thread; a
// request made before the previous one answered drops the previous answer.
class UserBaseSource {
public:
    virtual ~UserBaseSource() = default;

    // `done` gets the tables, or nothing when the base could not be read at all.
    using ReadDone = std::function<void(std::optional<UserTables>)>;
    virtual void read(ReadDone done) = 0;

    // Applies `change` to the file the last answered read came from; the
    // change itself takes the lock and reads the file again.
    using Change = std::function<Status(const UserBaseFile&)>;
    using ChangeDone = std::function<void(const Status&)>;
    virtual void change(Change change, ChangeDone done) = 0;
};

// This computer's user base: read and changed at once, on the caller's thread.
class LocalUserBaseSource : public UserBaseSource {
public:
    // `fileForChange` gives the file with the lock a change waits for.
    using FileForChange = std::function<UserBaseFile(const QString& path)>;
    LocalUserBaseSource(QString path, FileForChange fileForChange);

    void read(ReadDone done) override;
    void change(Change change, ChangeDone done) override;

private:
    QString path_;
    FileForChange fileForChange_;
};
