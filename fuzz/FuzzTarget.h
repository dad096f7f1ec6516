#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

// One fuzz target per reader of a file that a person or another computer
// writes. Built with LUMORA_FUZZING each target is a libFuzzer program of
// its own; otherwise all of them are linked into one replay program that
// runs saved inputs through the same entry points.
namespace fuzz {

using Entry = void (*)(QByteArrayView input);

// Replay build: makes the target known by its name.
bool registerTarget(const char* name, Entry entry);

// Aborts, so the fuzzer keeps the input, when a property of a writer fails.
void require(bool holds, const char* property);

// A folder of this process's own, emptied at exit.
QString scratchFolder();

// Writes `content` to `name` in the scratch folder and returns its path.
QString writeScratchFile(const QString& name, QByteArrayView content);

QByteArray readScratchFile(const QString& path);

} // namespace fuzz

#ifdef LUMORA_FUZZING
#define LUMORA_FUZZ_TARGET(name)                                                                                       \
    static void fuzzTarget(QByteArrayView input);                                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                                  \
    {                                                                                                                  \
        fuzzTarget(QByteArrayView(data, static_cast<qsizetype>(size)));                                                \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void fuzzTarget(QByteArrayView input)
#else
#define LUMORA_FUZZ_TARGET(name)                                                                                       \
    static void fuzzTarget_##name(QByteArrayView input);                                                               \
    [[maybe_unused]] static const bool registered_##name = fuzz::registerTarget(#name, fuzzTarget_##name);             \
    static void fuzzTarget_##name(QByteArrayView input)
#endif
