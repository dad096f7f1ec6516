#pragma once

#include "core/network/RemoteBatch.h"

#include <QObject>

#include <memory>
#include <mutex>

// Runs one batch of remote tasks at a time for a window and hands the results
// back on the window's thread, all at once, through `finished`. Destroying the
// poller never waits for tasks that hang; their answers are then dropped.
class ComputerPoller : public QObject {
    Q_OBJECT

public:
    explicit ComputerPoller(std::chrono::milliseconds timeout = remote::kDefaultTimeout, QObject* parent = nullptr);
    ~ComputerPoller() override;

    // Starts the batch; false (and nothing started) while the previous one
    // has not delivered its results yet.
    bool start(QList<remote::Task> tasks);

    // From `start` until `finished` has been emitted.
    bool busy() const { return busy_; }

signals:
    void finished(const QList<remote::Result>& results);

private:
    void deliver(const QList<remote::Result>& results);

    // The background side reaches the poller only through this, under its
    // lock; the destructor cuts it before the object goes.
    struct Link {
        std::mutex mutex;
        ComputerPoller* poller = nullptr;
    };

    std::chrono::milliseconds timeout_;
    std::shared_ptr<Link> link_;
    bool busy_ = false;
};
