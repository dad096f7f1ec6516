#include "core/network/RemoteUserBaseSource.h"

#include <utility>

RemoteUserBaseSource::RemoteUserBaseSource(QObject* parent)
    : QObject(parent)
{
    useTimeouts(remote::kDefaultTimeout, {});
}

void RemoteUserBaseSource::useTimeouts(std::chrono::milliseconds read, UserBaseLock lock)
{
    delete remote_; // a request under way is dropped with it
    remote_ = new RemoteUserBase(read, std::move(lock), this);
    connect(remote_, &RemoteUserBase::readDone, this, [this](const RemoteUserTables& tables) {
        if (tables.computer != computer_ || !readDone_)
            return;
        read_ = tables;
        std::exchange(readDone_, {})(tables.tables);
    });
    connect(remote_, &RemoteUserBase::readFailed, this, [this](int computer) {
        if (computer != computer_ || !readDone_)
            return;
        std::exchange(readDone_, {})(std::nullopt);
    });
    connect(remote_, &RemoteUserBase::changeDone, this, [this](const Status& status) {
        if (changeDone_)
            std::exchange(changeDone_, {})(status);
    });
}

void RemoteUserBaseSource::choose(int computer, const QString& folder)
{
    computer_ = computer;
    folder_ = folder;
}

void RemoteUserBaseSource::read(ReadDone done)
{
    // Until this read answers, nothing may be written to the base read before.
    read_.reset();
    changeDone_ = {};
    readDone_ = std::move(done);
    if (computer_ > 0)
        remote_->read(computer_, folder_);
}

void RemoteUserBaseSource::change(Change change, ChangeDone done)
{
    readDone_ = {};
    changeDone_ = std::move(done);
    if (read_)
        remote_->change(*read_, std::move(change));
}

bool RemoteUserBaseSource::busy() const
{
    return remote_->busy();
}
