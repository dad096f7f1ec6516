#include "core/common/SoftAssert.h"
#include "support/SoftAsserts.h"

#include <gtest/gtest.h>

namespace {

int firstOf(const std::vector<int>& values)
{
    LUMORA_ASSERT(!values.empty(), return -1);
    return values.front();
}

} // namespace

TEST(SoftAssert, AFailedCheckIsReportedAndTheCallerTakesItsWayOut)
{
    struct Seen {
        std::string condition;
        std::string file;
    };
    std::vector<Seen> seen;
    softassert::setFailureHandler([&seen](const char* condition, const char* file, int) {
        seen.push_back({condition, file});
    });

    EXPECT_EQ(firstOf({7, 8}), 7);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(firstOf({}), -1);
    failTestsOnSoftAsserts();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].condition, "!values.empty()");
    EXPECT_TRUE(seen[0].file.ends_with("SoftAssertTest.cpp")) << seen[0].file;
}
