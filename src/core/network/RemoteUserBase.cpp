#include "core/network/RemoteUserBase.h"

#include "core/common/DataFiles.h"
#include "core/network/ComputerPoller.h"

#include <QFileInfo>

#include <memory>

RemoteUserBase::RemoteUserBase(std::chrono::milliseconds readTimeout, UserBaseLock lock, QObject* parent)
    : QObject(parent)
    , readTimeout_(readTimeout)
    , lock_(std::move(lock))
{
}

void RemoteUserBase::read(int computer, const QString& folder)
{
    // The worker fills this; it is read only after the worker answered in time.
    auto found = std::make_shared<RemoteUserTables>();
    found->computer = computer;
    found->folder = folder;
    remote::Work work = [found, folder]() -> remote::Reply {
        found->path = computerFile(folder, datafiles::userBase());
        if (found->path.isEmpty() || !QFileInfo::exists(found->path))
            return remote::Outcome::Failed;
        if (QFileInfo(found->path).isDir())
            return remote::Outcome::Unreadable;
        found->tables = loadUserTables(found->path);
        // Nothing read at all: the file went away or could not be opened.
        if (found->tables.base.recordsRead() == 0 && found->tables.readOnly)
            return remote::Outcome::Unreadable;
        return remote::Outcome::Answered;
    };
    start({computer, folder, std::move(work)}, readTimeout_, [this, found](const remote::Result& result) {
        if (result.outcome == remote::Outcome::Answered)
            emit readDone(*found);
        else
            emit readFailed(found->computer);
    });
}

void RemoteUserBase::change(const RemoteUserTables& shown, Change change)
{
    auto status = std::make_shared<Status>();
    const UserBaseFile file(shown.path, lock_);
    remote::Work work = [status, file, change = std::move(change)]() -> remote::Reply {
        *status = change(file);
        return remote::Outcome::Answered;
    };
    // Waiting for the lock comes before the re-read and the replace.
    const auto timeout = lock_.wait + 2 * readTimeout_;
    const QString path = shown.path;
    start({shown.computer, shown.folder, std::move(work)}, timeout, [this, status, path](const remote::Result& result) {
        if (result.outcome == remote::Outcome::Answered) {
            emit changeDone(*status);
            return;
        }
        // A change that is still running may yet land when the computer answers.
        emit changeDone(
            Failure{QStringLiteral("Компьютер не ответил вовремя: изменения, возможно, не записаны."), path});
    });
}

bool RemoteUserBase::busy() const
{
    return job_ && job_->busy();
}

void RemoteUserBase::start(
    remote::Task task, std::chrono::milliseconds timeout, std::function<void(const remote::Result&)> answer)
{
    // The request before, if it still owes an answer, is dropped. Its poller
    // may be the one announcing the answer that led here: it goes later.
    if (job_) {
        disconnect(job_, nullptr, this, nullptr);
        job_->deleteLater();
    }
    job_ = new ComputerPoller(timeout, this);
    connect(job_, &ComputerPoller::finished, this,
        [answer = std::move(answer)](const QList<remote::Result>& results) { answer(results.first()); });
    job_->start({std::move(task)}); // a new poller is never busy
}
