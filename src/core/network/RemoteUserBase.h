#pragma once

#include "core/admin/UserTables.h"
#include "core/common/Result.h"
#include "core/network/RemoteBatch.h"
#include "core/users/UserBaseUpdate.h"

#include <QObject>

#include <chrono>
#include <functional>

class ComputerPoller;

// A student computer's user base as the teacher reads and changes it over
// the network. Its share may hang for the network's own time-out, so every
// access runs off the caller's thread, bounded in time, and answers on the
// caller's thread through the signals.
struct RemoteUserTables {
    int computer = 0;
    QString folder; // the computer's program folder: its share
    QString path;   // the file read: every change made from these tables goes there
    UserTables tables;
};

class RemoteUserBase : public QObject {
    Q_OBJECT

public:
    // `readTimeout` bounds a read; a change may first wait for the lock.
    explicit RemoteUserBase(std::chrono::milliseconds readTimeout = remote::kDefaultTimeout, UserBaseLock lock = {},
        QObject* parent = nullptr);

    // Reads the user base of `computer`, whose program lives in `folder`.
    // Whatever was under way before is dropped: only the latest request answers.
    void read(int computer, const QString& folder);

    // Applies `change` to the file `shown` was read from. The change itself
    // takes the lock, reads the file again and replaces it.
    using Change = std::function<Status(const UserBaseFile&)>;
    void change(const RemoteUserTables& shown, Change change);

    // From a request until its answer.
    bool busy() const;

signals:
    void readDone(const RemoteUserTables& tables);
    // No such file, the computer cannot be reached, or it did not answer in time.
    void readFailed(int computer);
    void changeDone(const Status& status);

private:
    void start(remote::Task task, std::chrono::milliseconds timeout, std::function<void(const remote::Result&)> answer);

    std::chrono::milliseconds readTimeout_;
    UserBaseLock lock_;
    ComputerPoller* job_ = nullptr;
};
