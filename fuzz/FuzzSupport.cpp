#include "FuzzTarget.h"

#include "core/common/SoftAssert.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// A stated invariant that does not hold is a finding: the fuzzer keeps the input.
[[maybe_unused]] const bool softAssertsAbort = [] {
    softassert::setFailureHandler([](const char* condition, const char* file, int line) {
        std::fprintf(stderr, "stated invariant does not hold: %s (%s:%d)\n", condition, file, line);
        std::abort();
    });
    return true;
}();

} // namespace

void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

QString scratchFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

QString writeScratchFile(const QString& name, QByteArrayView content)
{
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file opens");
    require(file.write(content.data(), content.size()) == content.size(), "the scratch file is written");
    return path;
}

QByteArray readScratchFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fuzz
