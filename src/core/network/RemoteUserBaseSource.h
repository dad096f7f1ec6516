#pragma once

#include "core/admin/UserBaseSource.h"
#include "core/network/RemoteUserBase.h"

#include <QObject>

#include <optional>

// A student computer's user base as the administration lists read and
// change it: the computer chosen last, read off the caller's thread.
class RemoteUserBaseSource : public QObject, public UserBaseSource {
    Q_OBJECT
public:
    explicit RemoteUserBaseSource(QObject* parent = nullptr);

    // How long a read may take, and how long a change waits for the lock.
    // A request under way is dropped.
    void useTimeouts(std::chrono::milliseconds read, UserBaseLock lock);

    // The computer the next reads go to; 0 for none (a read then never answers).
    void choose(int computer, const QString& folder);

    void read(ReadDone done) override;
    void change(Change change, ChangeDone done) override;

    // From a request until its answer.
    bool busy() const;

private:
    RemoteUserBase* remote_ = nullptr;
    int computer_ = 0;
    QString folder_;
    std::optional<RemoteUserTables> read_; // what changes are written to
    ReadDone readDone_;
    ChangeDone changeDone_;
};
