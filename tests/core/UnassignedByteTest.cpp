// Byte 0x98 has no character in windows-1251. Whatever rewrites a data file
// must give it back unchanged, also in the values of other users it only
// carried along.

#include "core/network/NetworkMap.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"
#include "support/UserBaseLines.h"
#include "support/UserBaseWriters.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace userbaselines;

namespace {

// The lines written windows-1251, each '#' then turned into the byte 0x98.
QByteArray withUnassignedBytes(const QStringList& lines)
{
    TempDataFolder scratch;
    scratch.writeLines("x", lines);
    return scratch.readBytes("x").replace('#', '\x98');
}

// Сидор\x98ва, whose names, password and bookmark hold the byte, beside the
// administrator, a student the writers change and the spare. Marks are in
// number form, so that a rewrite leaves his record as it was.
QByteArray baseBytes()
{
    return withUnassignedBytes(fileLines(4,
        {recordLines("admin", "admin", "ad#min", "", repeated(" 0 ")),
            recordLines("Пет#р", "Сидор#ва", "p#1", "1.1.Св#тофор", repeated(" 5 ")),
            recordLines("Олег", "Лисицын", "p2", "", repeated(" 4 ")), recordLines("", "", "", "", repeated(" 0 "))}));
}

} // namespace

TEST(UnassignedByte, SurvivesEveryRewriteOfTheUserBase)
{
    const QByteArray sidorova
        = withUnassignedBytes(recordLines("Пет#р", "Сидор#ва", "p#1", "1.1.Св#тофор", repeated(" 5 ")));
    const QByteArray administrator = withUnassignedBytes(recordLines("admin", "admin", "ad#min", "", repeated(" 0 ")));
    for (const UserBaseWriter& writer : everyUserBaseWriter({3, "Лисицын", "Олег", "p2"})) {
        TempDataFolder data;
        data.writeBytes(kBase, baseBytes());
        ASSERT_TRUE(writer.write(data.path(kBase)).ok()) << writer.name;
        const QByteArray after = data.readBytes(kBase);
        EXPECT_TRUE(after.contains(administrator)) << writer.name;
        EXPECT_FALSE(after.contains('?')) << writer.name;
        if (std::string_view(writer.name) != "clear") { // which keeps the administrator alone
            EXPECT_TRUE(after.contains(sidorova)) << writer.name;
        }
    }
}

TEST(UnassignedByte, SurvivesSavingTheNetworkSetup)
{
    TempDataFolder data;
    const QByteArray before = withUnassignedBytes({"number", " 2 ", " 1 ", "\\\\PC1\\Lum#ra\\", " 2 ", "\\\\PC2\\L\\"});
    data.writeBytes("net.ini", before);
    NetworkMap map;
    ASSERT_EQ(*readNetworkMap(data.path("net.ini"), map), MapFileState::Read);
    map.folders[2] = "\\\\PC2\\Lumora\\"; // the setup changes one computer
    ASSERT_TRUE(writeNetworkMap(data.path("net.ini"), map).ok());
    EXPECT_EQ(data.readBytes("net.ini"), QByteArray(before).replace("\\\\PC2\\L\\", "\\\\PC2\\Lumora\\"));
}
