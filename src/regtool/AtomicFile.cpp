#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string systemError()
{
    return std::strerror(errno);
}

// A new file gets what a plain create would give it; a replaced one keeps its mode.
mode_t modeFor(const std::filesystem::path& path)
{
    struct stat existing { };
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

WriteStatus replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return {"cannot create the folder " + path.parent_path().string() + ": " + error.message()};

    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return {"cannot write " + path.string() + ": " + systemError()};
    const bool written = ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const std::string writeError = systemError();
    if (::close(fd) != 0 || !written) {
        const std::string reason = written ? systemError() : writeError;
        ::unlink(temporary.c_str());
        return {"cannot write " + path.string() + ": " + reason};
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = systemError();
        ::unlink(temporary.c_str());
        return {"cannot replace " + path.string() + ": " + reason};
    }
    return {};
}
