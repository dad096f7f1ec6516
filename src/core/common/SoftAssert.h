#pragma once

#include <QtGlobal>

#include <functional>

// A stated invariant of the code. When it does not hold, the program logs
// the condition with its file and line and the caller takes the safe way out
// given as `action` (return, continue, a fallback value): a classroom keeps
// working past a fault that a test would have caught. Tests make every such
// failure fail the test (`softassert::setFailureHandler`).
//
//     LUMORA_ASSERT(index >= 0 && index < count, return);
#define LUMORA_ASSERT(condition, action)                                                                               \
    if (Q_LIKELY(condition)) {                                                                                         \
    } else {                                                                                                           \
        ::softassert::failed(#condition, __FILE__, __LINE__);                                                          \
        action;                                                                                                        \
    }                                                                                                                  \
    do {                                                                                                               \
    } while (false)

namespace softassert {

// What a failed check does besides logging; tests fail there.
using FailureHandler = std::function<void(const char* condition, const char* file, int line)>;
void setFailureHandler(FailureHandler handler);

void failed(const char* condition, const char* file, int line);

} // namespace softassert
