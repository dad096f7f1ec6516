// Runs the Linux build of Tarlin against a configuration folder of its own
// and reads its registry store back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string freshStore = "REGEDIT4\r\n"
                               "\r\n"
                               "[HKEY_CLASSES_ROOT\\ZorFile]\r\n"
                               "\"EditFlags\"=hex:00,00,01,00\r\n"
                               "\r\n"
                               "[HKEY_CLASSES_ROOT\\ZorFile\\Shell\\open]\r\n"
                               "\"EditFlags\"=hex:01,00,00,00\r\n";

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Outcome {
    int exitCode = -1;
    std::string standardError;
};

class TarlinStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tarlin-test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::create_directories(workingFolder());
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path workingFolder() const { return folder_ / "work"; }
    fs::path configFolder() const { return folder_ / "config"; }
    fs::path homeFolder() const { return folder_ / "home"; }
    fs::path storePath() const { return configFolder() / "Tarlin" / "registry.reg"; }

    // Tarlin in the working folder, with the given configuration variables in
    // place of the test's own (unset when empty).
    Outcome runTarlin(const std::string& configHome, const std::string& home) const
    {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text(*variable);
            if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("HOME="))
                variables.emplace_back(text);
        }
        if (!configHome.empty())
            variables.push_back("XDG_CONFIG_HOME=" + configHome);
        if (!home.empty())
            variables.push_back("HOME=" + home);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);

        const fs::path errorFile = folder_ / "stderr";
        const pid_t child = ::fork();
        if (child == 0) {
            const int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (error < 0 || ::dup2(error, STDERR_FILENO) < 0 || ::chdir(workingFolder().c_str()) != 0)
                ::_exit(126);
            char* arguments[] = {const_cast<char*>(TARLIN_PATH), nullptr};
            ::execve(TARLIN_PATH, arguments, environment.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(errorFile)};
    }
    Outcome runTarlin() const { return runTarlin(configFolder().string(), homeFolder().string()); }

    fs::path folder_;
};

void expectSilentSuccess(const Outcome& run)
{
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardError, "");
}

void expectOneLineFailure(const Outcome& run)
{
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.starts_with("Tarlin: ")) << run.standardError;
    EXPECT_EQ(run.standardError.find('\n'), run.standardError.size() - 1) << run.standardError;
}

TEST_F(TarlinStore, writesTheTwoValuesIntoANewStoreAndNothingMoreOnASecondRun)
{
    expectSilentSuccess(runTarlin());
    EXPECT_EQ(readFile(storePath()), freshStore);

    expectSilentSuccess(runTarlin());
    EXPECT_EQ(readFile(storePath()), freshStore);
    EXPECT_EQ(std::distance(fs::directory_iterator(storePath().parent_path()), fs::directory_iterator()), 1)
        << "a temporary file was left beside the store";
}

TEST_F(TarlinStore, writesNoScriptFileAndLeavesAnExistingOneAlone)
{
    const fs::path script = workingFolder() / "1.reg";
    writeFile(script, "someone else's script\r\n");

    expectSilentSuccess(runTarlin());

    EXPECT_EQ(readFile(script), "someone else's script\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(workingFolder()), fs::directory_iterator()), 1);
}

TEST_F(TarlinStore, findsTheConfigurationFolder)
{
    const struct {
        const char* name;
        std::string configHome;
        fs::path store;
    } cases[] = {
        {"XDG_CONFIG_HOME", configFolder().string(), storePath()},
        {"HOME when XDG_CONFIG_HOME is unset", "", homeFolder() / ".config/Tarlin/registry.reg"},
        {"HOME when XDG_CONFIG_HOME is relative", "config", homeFolder() / ".config/Tarlin/registry.reg"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(configFolder());
        fs::remove_all(homeFolder());
        expectSilentSuccess(runTarlin(test.configHome, homeFolder().string()));
        EXPECT_EQ(readFile(test.store), freshStore);
    }
}

TEST_F(TarlinStore, mergesIntoAStoreKeyByKeyAndKeepsEverythingElse)
{
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"other keys and values survive, a stale value is replaced",
            "REGEDIT4\r\n\r\n"
            "; written by hand\r\n"
            "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Name\"=\"value\"\r\n\r\n"
            "[HKEY_CLASSES_ROOT\\ZorFile]\r\n@=\"Zor document\"\r\n\"EditFlags\"=dword:00000007\r\n"
            "\"Icon\"=hex:01,02,03,\\\r\n  04,05\r\n\"Say \\\"hi\\\"\"=\"x\"\r\n",
            "REGEDIT4\r\n\r\n"
            "; written by hand\r\n"
            "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Name\"=\"value\"\r\n\r\n"
            "[HKEY_CLASSES_ROOT\\ZorFile]\r\n@=\"Zor document\"\r\n\"EditFlags\"=hex:00,00,01,00\r\n"
            "\"Icon\"=hex:01,02,03,\\\r\n  04,05\r\n\"Say \\\"hi\\\"\"=\"x\"\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\ZorFile\\Shell\\open]\r\n\"EditFlags\"=hex:01,00,00,00\r\n"},
        {"keys and names match without regard to case; a long value loses its continuation lines",
            "REGEDIT4\r\n\r\n[hkey_classes_root\\zorfile\\shell\\OPEN]\r\n\"editflags\"=hex:09,\\\r\n  09,09,09\r\n"
            "\"Command\"=\"x\"\r\n\r\n[HKEY_CLASSES_ROOT\\ZorFile]\r\n\"Other\"=\"y\"\r\n\r\n\r\n[HKEY_CLASSES_"
            "ROOT\\Last]\r\n",
            "REGEDIT4\r\n\r\n[hkey_classes_root\\zorfile\\shell\\OPEN]\r\n\"EditFlags\"=hex:01,00,00,00\r\n"
            "\"Command\"=\"x\"\r\n\r\n[HKEY_CLASSES_ROOT\\ZorFile]\r\n\"Other\"=\"y\"\r\n\"EditFlags\"=hex:00,00,01,"
            "00\r\n"
            "\r\n\r\n[HKEY_CLASSES_ROOT\\Last]\r\n"},
        {"lines it cannot read are kept as they were",
            "REGEDIT4\n[HKEY_CLASSES_ROOT\\ZorFile\nEdit\"Flags=\n\"unterminated\r\n[]\r\n\"Bin\"=hex:00",
            "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\ZorFile\r\nEdit\"Flags=\r\n\"unterminated\r\n[]\r\n\"Bin\"=hex:00\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\ZorFile]\r\n\"EditFlags\"=hex:00,00,01,00\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\ZorFile\\Shell\\open]\r\n\"EditFlags\"=hex:01,00,00,00\r\n"},
        {"an empty file is a new store", "", freshStore},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        writeFile(storePath(), test.before);

        expectSilentSuccess(runTarlin());
        EXPECT_EQ(readFile(storePath()), test.after);

        expectSilentSuccess(runTarlin());
        EXPECT_EQ(readFile(storePath()), test.after);
    }
}

TEST_F(TarlinStore, refusesAFileThatIsNotAStoreAndLeavesItAlone)
{
    const std::string cases[] = {
        "[HKEY_CLASSES_ROOT\\ZorFile]\r\n\"EditFlags\"=hex:00,00,01,00\r\n",
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\ZorFile]\r\n",
        std::string("\x7f"
                    "ELF\0\0\xff\xfe\r\n\r",
            10),
    };
    for (const std::string& before : cases) {
        SCOPED_TRACE(before);
        writeFile(storePath(), before);

        expectOneLineFailure(runTarlin());
        EXPECT_EQ(readFile(storePath()), before);
    }
}

// A value continued on a line its section does not have: whatever Tarlin
// added after it would be read as part of that value.
TEST_F(TarlinStore, refusesAStoreWhoseValueRunsPastItsSectionAndLeavesItAlone)
{
    const struct {
        const char* name;
        std::string before;
        const char* line;
    } cases[] = {
        {"a line holding only a backslash", "REGEDIT4\n[HKEY_CLASSES_ROOT\\ZorFile]\n\\", ":3 "},
        {"the last value of the section, then another section",
            "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\ZorFile]\r\n\"Other\"=hex:01,\\\r\n\r\n"
            "[HKEY_CLASSES_ROOT\\ZorFile\\Shell\\open]\r\n\"EditFlags\"=hex:01,00,00,00\r\n",
            ":4 "},
        {"straight into the next section's key line",
            "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\ZorFile]\r\n\"Other\"=hex:01,\\\r\n[HKEY_CLASSES_ROOT\\Other]\r\n", ":3 "},
        {"the last line of the file, in another key's section",
            "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\Other]\r\n\"Bin\"=hex:00,\\  \r\n\r\n", ":3 "},
        {"before the first section", "REGEDIT4\r\n\\\r\n[HKEY_CLASSES_ROOT\\ZorFile]\r\n", ":2 "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        writeFile(storePath(), test.before);

        const Outcome run = runTarlin();
        expectOneLineFailure(run);
        EXPECT_NE(run.standardError.find(test.line), std::string::npos) << run.standardError;
        EXPECT_EQ(readFile(storePath()), test.before);
    }
}

TEST_F(TarlinStore, reportsAStoreItCannotWrite)
{
    writeFile(configFolder(), "a file where the folder should be");

    expectOneLineFailure(runTarlin());
    expectOneLineFailure(runTarlin("", ""));
}

} // namespace
