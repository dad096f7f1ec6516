#include "core/network/NetworkMap.h"
#include "core/network/NetworkState.h"
#include "support/Classroom.h"
#include "support/TempDataFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

NetworkMap mapWithOldFolders()
{
    NetworkMap map;
    map.computerCount = 7;
    for (int n = 1; n <= NetworkMap::kMaxComputers; ++n)
        map.folders[n] = QStringLiteral("old%1").arg(n);
    return map;
}

} // namespace

TEST(NetworkMap, WritesOneNumberAndOneFolderLinePerComputer)
{
    TempDataFolder data;
    NetworkMap map = mapWithOldFolders();
    map.computerCount = 3;
    map.folders[1] = "\\\\PC1\\Lumora\\";
    map.folders[2] = "";
    map.folders[3] = "Z:\\Lumora\\";
    ASSERT_TRUE(writeNetworkMap(data.path("net.ini"), map).ok());
    EXPECT_EQ(data.readBytes("net.ini"),
        QByteArray("number\r\n 3 \r\n 1 \r\n\\\\PC1\\Lumora\\\r\n 2 \r\n\r\n 3 \r\nZ:\\Lumora\\\r\n"));

    NetworkMap readBack;
    ASSERT_EQ(*readNetworkMap(data.path("net.ini"), readBack), MapFileState::Read);
    EXPECT_EQ(readBack.computerCount, 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(readBack.folders[n], map.folders[n]) << n;

    map.computerCount = 0; // what a walk over "0.5" computers writes
    ASSERT_TRUE(writeNetworkMap(data.path("net.ini"), map).ok());
    EXPECT_EQ(data.readLines("net.ini"), (QStringList{"number", " 0 "}));
}

TEST(NetworkMap, ReadsOnlyWhatTheFileLists)
{
    const struct {
        const char* name;
        QStringList lines;
        MapFileState state;
        int count;
        QList<std::pair<int, QString>> changed; // every other folder keeps its old value
    } cases[] = {
        {"three computers, the second skipped",
            {"number", " 3 ", " 1 ", "\\\\PC1\\L\\", " 2 ", "", " 3 ", "\\\\PC3\\L\\"}, MapFileState::Read, 3,
            {{1, "\\\\PC1\\L\\"}, {2, ""}, {3, "\\\\PC3\\L\\"}}},
        {"clear marker", {"  clear ", " 3 ", " 1 ", "x"}, MapFileState::Clear, 7, {}},
        {"numbers outside 1..50", {"number", " 2 ", " 0 ", "a", " 51 ", "b", "-1", "c", " 2 ", "d"}, MapFileState::Read,
            2, {{2, "d"}}},
        {"number trimmed, folder kept as written", {"number", "4", "  4  ", "  F 4 \t"}, MapFileState::Read, 4,
            {{4, "  F 4 \t"}}},
        {"first line not checked, last odd line ignored", {"anything", " 1 ", " 1 ", "A", " 2 "}, MapFileState::Read, 1,
            {{1, "A"}}},
        {"count above 50", {"number", " 75 "}, MapFileState::Read, 50, {}},
        {"negative count", {"number", "-3 "}, MapFileState::Read, 0, {}},
        {"unreadable count", {"number", "много"}, MapFileState::Read, 0, {}},
        {"no count line", {"number"}, MapFileState::Read, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataFolder data;
        data.writeLines("net.ini", c.lines);
        NetworkMap map = mapWithOldFolders();
        NetworkMap expected = mapWithOldFolders();
        expected.computerCount = c.count;
        for (const auto& [n, folder] : c.changed)
            expected.folders[n] = folder;

        const Result<MapFileState> read = readNetworkMap(data.path("net.ini"), map);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(*read, c.state);
        EXPECT_EQ(map.computerCount, expected.computerCount);
        EXPECT_EQ(map.folders, expected.folders);
        EXPECT_EQ(hasNetworkMap(data.path("net.ini")), c.state == MapFileState::Read);
    }

    TempDataFolder empty;
    NetworkMap map = mapWithOldFolders();
    EXPECT_EQ(*readNetworkMap(empty.path("net.ini"), map), MapFileState::Missing);
    EXPECT_EQ(map.computerCount, 7);
    EXPECT_FALSE(hasNetworkMap(empty.path("net.ini")));
}

TEST(NetworkMap, ReadingForgetsTheLiveValuesOfComputersNoLongerPolled)
{
    TempDataFolder data;
    data.writeLines("net.ini", {"number", " 3 ", " 1 ", "A", " 2 ", "", " 3 ", "C"});
    NetworkState state;
    for (int n : {1, 2, 3, 4})
        state.live[n].mark = "5";
    ASSERT_TRUE(loadNetworkMap(data.path("net.ini"), state).ok());
    EXPECT_EQ(state.live[1].mark, "5");
    EXPECT_EQ(state.live[2].mark, ""); // skipped now
    EXPECT_EQ(state.live[3].mark, "5");
    EXPECT_EQ(state.live[4].mark, ""); // beyond the count

    // A "clear" file changes nothing in memory, live values included.
    data.writeLines("net.ini", {"clear"});
    state.live[4].mark = "3";
    ASSERT_TRUE(loadNetworkMap(data.path("net.ini"), state).ok());
    EXPECT_EQ(state.map.computerCount, 3);
    EXPECT_EQ(state.live[4].mark, "3");
}

TEST(NetworkMap, ComputerFilesMatchNamesRegardlessOfCase)
{
    Classroom room;
    room.install(1);
    QDir().rename(room.folder(1) + "data", room.folder(1) + "DATA");
    ASSERT_TRUE(linefile::write(room.folder(1) + "DATA/Curr_Test.INI", {"first"}));
    EXPECT_EQ(QDir::fromNativeSeparators(computerFile(room.folder(1), "curr_test.ini")),
        room.folder(1) + "DATA/Curr_Test.INI");
    EXPECT_EQ(computerFile("", "curr_test.ini"), ""); // a skipped computer has no files
}

TEST(NetworkMap, ProgramFolderOnlyForTheWholeProgramFileName)
{
    const struct {
        const char* path;
        const char* folder; // nullptr: refused
    } cases[] = {
        {"\\\\PC1\\Share\\Lumora.exe", "\\\\PC1\\Share\\"},
        {"/mnt/class/pc1/Lumora.exe", "/mnt/class/pc1/"},
        {"Lumora.exe", ""},
        {"/mnt/class/pc1/OldLumora.exe", nullptr},
        {"/mnt/class/pc1/lumora.exe", nullptr},
        {"/mnt/class/pc1/Lumora.exe.bak", nullptr},
        {"", nullptr},
        // A Linux student computer's program file.
        {"/mnt/class/pc2/Lumora", "/mnt/class/pc2/"},
        {"\\\\PC2\\Share\\Lumora", "\\\\PC2\\Share\\"},
        {"/mnt/class/pc2/lumora", nullptr},
        {"/mnt/class/pc2/Lumora.sh", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> folder = programFolderOf(QString::fromUtf8(c.path));
        ASSERT_EQ(folder.has_value(), c.folder != nullptr) << c.path;
        if (c.folder) {
            EXPECT_EQ(*folder, QString::fromUtf8(c.folder)) << c.path;
        }
    }
}
