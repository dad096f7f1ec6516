#include "core/testing/StaleLiveFiles.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

TEST(StaleLiveFiles, BothFilesGoAndAFileThatStaysIsReported)
{
    TempDataFolder data;
    const DataRoot root(data.programFolder());
    EXPECT_TRUE(removeStaleLiveFiles(root).isEmpty()); // nothing there: nothing to say

    data.writeLines("curr_test.ini", {"name", "Иван"});
    data.writeLines("temp1.ini", {"max", " 3 "});
    EXPECT_TRUE(removeStaleLiveFiles(root).isEmpty());
    EXPECT_FALSE(data.exists("curr_test.ini"));
    EXPECT_FALSE(data.exists("temp1.ini"));

    data.writeLines("temp1.ini", {"max", " 3 "});
    {
        ReadOnlyFolder readOnly(data, "");
        const QList<Failure> failures = removeStaleLiveFiles(root);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].file.endsWith("temp1.ini"));
    }
    EXPECT_TRUE(data.exists("temp1.ini"));
}
