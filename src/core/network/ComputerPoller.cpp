#include "core/network/ComputerPoller.h"

ComputerPoller::ComputerPoller(std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , timeout_(timeout)
    , link_(std::make_shared<Link>())
{
    link_->poller = this;
}

ComputerPoller::~ComputerPoller()
{
    const std::lock_guard lock(link_->mutex);
    link_->poller = nullptr;
}

bool ComputerPoller::start(QList<remote::Task> tasks)
{
    if (busy_)
        return false;
    busy_ = true;
    remote::runBatch(std::move(tasks), timeout_, [link = link_](QList<remote::Result> results) {
        // Posted under the lock: the poller cannot be destroyed meanwhile, and
        // once it is, Qt discards the posted call with it.
        const std::lock_guard lock(link->mutex);
        if (ComputerPoller* poller = link->poller) {
            QMetaObject::invokeMethod(
                poller, [poller, results = std::move(results)] { poller->deliver(results); }, Qt::QueuedConnection);
        }
    });
    return true;
}

void ComputerPoller::deliver(const QList<remote::Result>& results)
{
    busy_ = false;
    emit finished(results);
}
