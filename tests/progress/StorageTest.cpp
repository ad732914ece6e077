/*
 * Exercises the storage code against real files and real environment variables: how the data and
 * content folders are chosen, how whole files are read and replaced, and where the saved-data key
 * and IV come from. Rules with a ranking are tested as tables of cases run through one loop, with
 * SCOPED_TRACE naming the row that fails. Disk work happens in a TestFolder and variables are
 * changed through ScopedEnvironment, so both are put back when their scope ends. Within a case the
 * order matters: files and variables must be in place before the call that reads them.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/ContentFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "progress/SavedData/SavedDataConstants.h"

namespace {

using Assets::Scripts::SavedData::SavedDataConstants;
using progress_tests::ScopedEnvironment;
using progress_tests::TestFolder;

// A nullopt leaves the option out or unsets the variable, while an empty string passes it with
// nothing in it. The table needs both, since they are different inputs that must lead to the same
// fallback.
struct FolderCase {
    const char* name;
    std::optional<std::string> commandLine, dataDir, xdg, home;
    std::string expected;
};

TEST(DataFolder, ResolvesInOrderOfPrecedence) {
    // The rows drop the strongest input one at a time. The command line and the variable are used
    // exactly as given, but XDG is a shared parent, so "/xdg" becomes "/xdg/plenkor". A relative
    // "rel" is passed over and HOME "/home/p" gives "/home/p/.local/share/plenkor".
    const std::vector<FolderCase> cases = {
        {"command line first", "/cli", "/env", "/xdg", "/home/p", "/cli"},
        {"then the variable", std::nullopt, "/env", "/xdg", "/home/p", "/env"},
        {"then XDG", std::nullopt, std::nullopt, "/xdg", "/home/p", "/xdg/plenkor"},
        {"relative XDG ignored", std::nullopt, std::nullopt, "rel", "/home/p",
         "/home/p/.local/share/plenkor"},
        {"empty values ignored", "", "", "", "/home/p", "/home/p/.local/share/plenkor"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All three variables are set or unset for each row, so values from the machine running
        // the tests cannot change the outcome. The guards need names: an unnamed one would be
        // destroyed, and its variable restored, before Resolve runs.
        ScopedEnvironment dataDir(engine::DataFolder::kEnvironmentVariable, c.dataDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        // An empty string becomes a present but empty path here, so it is Resolve that must treat
        // it as not given.
        const auto commandLine =
            c.commandLine ? std::optional<std::filesystem::path>(*c.commandLine) : std::nullopt;
        EXPECT_EQ(engine::DataFolder::Resolve(commandLine), c.expected);
    }
}

TEST(DataFolder, ResolvingCreatesNothing) {
    TestFolder folder;
    ScopedEnvironment dataDir(engine::DataFolder::kEnvironmentVariable, std::nullopt);
    ScopedEnvironment xdg("XDG_DATA_HOME", (folder / "xdg").string());
    EXPECT_EQ(engine::DataFolder::Resolve(), folder / "xdg" / "plenkor");
    // Had Resolve created the path it returned, "xdg" would be listed here.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(ContentFolder, PrefersTheCommandLineThenTheTreeBesideTheExecutable) {
    namespace fs = std::filesystem;
    TestFolder folder;
    // An installed tree with its content, and a bare one without.
    fs::create_directories(folder / "usr/bin");
    fs::create_directories(folder / "usr/share/plenkor");
    // Both trees have a share/plenkor folder; only this one holds the marker file. That difference
    // is what makes the installed tree match and the bare one fall through.
    progress_tests::WriteText(folder / "usr/share/plenkor" / engine::ContentFolder::kMarkerFile,
                              "{}");
    fs::create_directories(folder / "bare/bin");
    fs::create_directories(folder / "bare/share/plenkor");
    const fs::path build = "/build/content";
    struct Case {
        const char* name;
        std::optional<fs::path> commandLine;
        fs::path executable;
        fs::path expected;
    };
    // The content folder is found relative to the executable: usr/bin/plenkor leads to
    // usr/share/plenkor. Without a marker there, or with an empty executable path, the build
    // folder passed as the last argument is the answer.
    const std::vector<Case> cases = {
        {"command line first", "/cli", folder / "usr/bin/plenkor", "/cli"},
        {"installed tree", std::nullopt, folder / "usr/bin/plenkor", folder / "usr/share/plenkor"},
        {"a folder without content", std::nullopt, folder / "bare/bin/plenkor", build},
        {"executable unknown", std::nullopt, "", build},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::ContentFolder::Resolve(c.commandLine, c.executable, build), c.expected);
    }
    // The running executable here is the test program itself, so the exact path is not fixed; it
    // only has to name an existing file.
    EXPECT_TRUE(fs::is_regular_file(engine::ContentFolder::RunningExecutable()));
}

TEST(Files, ReadAllReportsMissingAndOversizedFiles) {
    TestFolder folder;
    std::error_code error;
    EXPECT_FALSE(engine::Files::ReadAll(folder / "missing", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    progress_tests::WriteText(folder / "big", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes are refused with a limit of 99 and accepted with a limit
    // of 100.
    EXPECT_FALSE(engine::Files::ReadAll(folder / "big", error, 99));
    EXPECT_EQ(error, std::errc::file_too_large);
    const auto bytes = engine::Files::ReadAll(folder / "big", error, 100);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 100u);
    // A folder cannot be read as a file. Only the empty result is checked, so the error code for
    // this case is left open.
    EXPECT_FALSE(engine::Files::ReadAll(folder.Path(), error));
}

TEST(Files, AWriterDestroyedBeforeItsCommitLeavesNoTrace) {
    TestFolder folder;
    // The old content must be there first, so the test can tell an untouched target from one that
    // was replaced.
    progress_tests::WriteText(folder / "file", "old");
    {
        engine::AtomicFileWriter writer(folder / "file");
        std::error_code error;
        const engine::Bytes bytes{'n', 'e', 'w'};
        ASSERT_TRUE(writer.Write(bytes, error));
        EXPECT_TRUE(std::filesystem::exists(writer.TemporaryFile()));
        // A rename works only within one file system, so a temporary file beside its target can be
        // moved over it in one step.
        EXPECT_EQ(writer.TemporaryFile().parent_path(), folder.Path());
    }
    // The writer has gone out of scope without a commit, so its temporary file must be gone and
    // the target must still hold the old text.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"file"});
    EXPECT_EQ(progress_tests::ReadText(folder / "file"), "old");
    std::error_code error;
    const engine::Bytes bytes{'n', 'e', 'w'};
    // The same bytes through the complete operation do replace the target, again with no second
    // file left behind.
    ASSERT_TRUE(engine::Files::WriteAtomically(folder / "file", bytes, error));
    EXPECT_EQ(progress_tests::ReadText(folder / "file"), "new");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"file"});
}

TEST(SavedDataConstants, KeyCharactersOutsideAsciiBecomeQuestionMarks) {
    const auto ascii = [](const std::string& text) {
        const engine::Bytes bytes = SavedDataConstants::ToAsciiBytes(text);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(ascii(SavedDataConstants::kDefaultJsonEncryptionKey),
              "Qz7#kW2m!Rt9vX&nB4?hJ6pL8sD%yF0]");
    // Replacement counts characters, not bytes: the three non-ASCII characters take two, three and
    // four bytes in UTF-8, yet each gives a single question mark.
    EXPECT_EQ(ascii("a\u00E9b\u20ACc\U0001F600d"), "a?b?c?d");
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
    // 0xFF cannot occur in UTF-8, and 0xC3 opens a two-byte sequence that the end of the text cuts
    // off; each becomes one question mark.
    EXPECT_EQ(ascii("a\xFF"
                    "b\xC3"),
              "a?b?");  // bytes that are not UTF-8
    EXPECT_EQ(ascii("3908172645018273"), "3908172645018273");
}

// A nullopt means no settings file is written or the variable is unset. The expected values are
// what remains after ranking and length checks.
struct SettingsCase {
    const char* name;
    std::optional<std::string> settingsFile, keyVariable, ivVariable;
    std::string expectedKey, expectedIv;
    bool logsError;
};

TEST(SavedDataConstants, KeyAndIvComeFromSettingsThenTheEnvironment) {
    // Test keys have 32 characters and IVs 16. The failing rows break that with a key of 5 and an
    // IV of 17, and get the default back along with a logged error.
    const std::string key1 = "11111111111111111111111111111111";
    const std::string key2 = "22222222222222222222222222222222";
    const std::string defaultKey = SavedDataConstants::kDefaultJsonEncryptionKey;
    const std::vector<SettingsCase> cases = {
        {"defaults", std::nullopt, std::nullopt, std::nullopt, defaultKey, "3908172645018273",
         false},
        {"settings file", "{\"JsonEncryptionKey\": \"" + key1 + "\", \"IV\": \"1234567890123456\"}",
         std::nullopt, std::nullopt, key1, "1234567890123456", false},
        {"environment wins", "{\"JsonEncryptionKey\": \"" + key1 + "\"}", key2, "6543210987654321",
         key2, "6543210987654321", false},
        {"short key falls back", std::nullopt, "short", std::nullopt, defaultKey,
         "3908172645018273", true},
        {"long IV falls back", "{\"IV\": \"12345678901234567\"}", std::nullopt, std::nullopt,
         defaultKey, "3908172645018273", true},
        {"damaged settings ignored", "{\"IV\": ", std::nullopt, std::nullopt, defaultKey,
         "3908172645018273", true},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row keeps one row's settings file from being read by the next.
        TestFolder folder;
        if (c.settingsFile) {
            progress_tests::WriteText(folder / SavedDataConstants::kSettingsFileName,
                                      *c.settingsFile);
        }
        ScopedEnvironment key(SavedDataConstants::kKeyVariable, c.keyVariable);
        ScopedEnvironment iv(SavedDataConstants::kIvVariable, c.ivVariable);
        // The capture has to exist before ForDataFolder runs, or the errors logged there would not
        // be counted.
        engine::LogCapture log;
        const SavedDataConstants constants = SavedDataConstants::ForDataFolder(folder.Path());
        EXPECT_EQ(constants.SavedDataPath, folder / "plenkor_release.json");
        EXPECT_EQ(constants.JsonEncryptionKey, c.expectedKey);
        EXPECT_EQ(constants.IV, c.expectedIv);
        // Only whether something was logged matters, so one fault may produce several error lines.
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logsError);
    }
}

}  // namespace
