#include "support/SoftAsserts.h"

#include "core/common/SoftAssert.h"

#include <gtest/gtest.h>

void failTestsOnSoftAsserts()
{
    softassert::setFailureHandler([](const char* condition, const char* file, int line) {
        ADD_FAILURE_AT(file, line) << "stated invariant does not hold: " << condition;
    });
}

namespace {

[[maybe_unused]] const bool installed = (failTestsOnSoftAsserts(), true);

} // namespace
