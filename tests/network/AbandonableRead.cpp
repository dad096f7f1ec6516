#include "AbandonableRead.h"

#include "core/common/DataPath.h"
#include "core/common/LineFile.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Owned jointly by the caller and the reading thread, so that whichever
// finishes last frees it.
struct AbandonableRead::Shared {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<QStringList> lines;
};

AbandonableRead::AbandonableRead(const QString& folder, const QString& tail)
    : shared_(std::make_shared<Shared>())
{
    std::thread([shared = shared_, folder, tail] {
        std::optional<QStringList> lines = linefile::read(datapath::resolve(folder, tail));
        const std::lock_guard lock(shared->mutex);
        shared->lines = std::move(lines);
        shared->done = true;
        shared->finished.notify_all();
    }).detach();
}

AbandonableRead::Outcome AbandonableRead::waitFor(std::chrono::milliseconds timeout, QStringList* lines)
{
    std::unique_lock lock(shared_->mutex);
    if (!shared_->finished.wait_for(lock, timeout, [this] { return shared_->done; }))
        return Outcome::TimedOut;
    if (!shared_->lines)
        return Outcome::Failed;
    if (lines)
        *lines = *shared_->lines;
    return Outcome::Read;
}
