/*
 * Exercises the encrypted save file from end to end: a holder's tree is written as JSON, encrypted
 * and stored, then read back by a new holder on the same folder. Save and LoadSavedDataFile return
 * true when nothing was saved or loaded, so EXPECT_FALSE on them means success. A file that cannot
 * be used is moved aside and the defaults stay, while a file with a few bad values is copied and
 * the rest of it loaded. Further tests cover interrupted saves, folders that cannot be written,
 * and files made by another process or tool.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "SampleTree.h"
#include "TestFolder.h"
#include "engine/core/Log.h"
#include "engine/crypto/AesCbc.h"
#include "engine/storage/AtomicFileWriter.h"
#include "progress/SavedData/SavedDataJson.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace {

using namespace Assets::Scripts::SavedData;
using progress_tests::ReadBytes;
using progress_tests::TestFolder;
using progress_tests::WriteBytes;

// The text must not be empty: EncryptStringToBytes returns nothing for it, and the result is
// dereferenced without a check.
engine::Bytes Encrypt(const std::string& text, const SavedDataConstants& constants = {}) {
    return *SavedDataWriter::EncryptStringToBytes(text, constants);
}

class SavedDataStoreTest : public ::testing::Test {
protected:
    SavedDataConstants Constants() const {
        return SavedDataConstants::ForDataFolder(folder.Path());
    }
    std::filesystem::path SaveFile() const { return folder / SavedDataConstants::kFileName; }

    // A new run of the app: a fresh holder, loaded once as the start-up task does.
    SavedDataModel LoadInNewRun(bool* nothingLoaded = nullptr) {
        SavedDataScriptableObject holder(Constants());
        SavedDataWriter writer(holder);
        SavedDataLoader loader(holder, writer);
        const bool result = loader.LoadSavedDataFile();
        if (nothingLoaded != nullptr) {
            *nothingLoaded = result;
        }
        // Returned as a copy because the holder ends with this call; nothing but the files passes
        // from one run to the next.
        return holder.RuntimeValue();
    }

    void SaveInNewRun(const SavedDataModel& model) {
        SavedDataScriptableObject holder(Constants());
        holder.SetRuntimeValue(model);
        // A failed ASSERT returns from this helper only, and the calling test goes on. False from
        // Save means the file was written.
        ASSERT_FALSE(SavedDataWriter(holder).Save());
    }

    std::vector<std::filesystem::path> KeptFiles() const {
        std::vector<std::filesystem::path> kept;
        for (const std::string& name : folder.Names()) {
            // Recognises set-aside files by the marker in their name, since the full name varies.
            if (name.find(".unreadable-") != std::string::npos) {
                kept.push_back(folder / name);
            }
        }
        return kept;
    }

    TestFolder folder;
    engine::LogCapture log;
};

TEST_F(SavedDataStoreTest, ASavedTreeIsRestoredByAnotherRun) {
    SaveInNewRun(progress_tests::SampleTree());
    // Starts at the opposite of the expected value, so the check below proves that the loader's
    // result was passed on.
    bool nothingLoaded = true;
    EXPECT_EQ(LoadInNewRun(&nothingLoaded), progress_tests::SampleTree());
    EXPECT_FALSE(nothingLoaded);
    // After a good save and load there is neither a temporary file nor a kept copy.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{SavedDataConstants::kFileName});
}

TEST_F(SavedDataStoreTest, ATreeSavedByAnotherProcessIsRestored) {
    // The child changes only its own copy of memory, so the file is the only way the tree can
    // reach the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SavedDataScriptableObject holder(Constants());
        holder.SetRuntimeValue(progress_tests::SampleTree());
        // Leaves with _exit so that the child runs no destructors or exit handlers of the test
        // program it was forked from. Save's true, meaning failure, becomes exit code 1.
        _exit(SavedDataWriter(holder).Save() ? 1 : 0);
    }
    int status = 0;
    // Waiting comes first, so the load below cannot run before the child has finished writing.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(LoadInNewRun(), progress_tests::SampleTree());
}

TEST_F(SavedDataStoreTest, TheFileIsTheBarePaddedCiphertext) {
    SaveInNewRun(progress_tests::SampleTree());
    const engine::Bytes file = ReadBytes(SaveFile());
    const std::string text = SavedDataJson::Write(progress_tests::SampleTree());
    ASSERT_EQ(file.size() % 16, 0u);
    // Padding adds 1 to 16 bytes, and a full block when the text already fits: 100 bytes become
    // 112, and so do 96. The upper limit leaves no room for a header or a stored IV.
    EXPECT_GE(file.size(), text.size() + 1);
    EXPECT_LE(file.size(), text.size() + 16);
    const auto plain = engine::AesCbc::Decrypt(file, SavedDataConstants().KeyBytes(),
                                               SavedDataConstants().IvBytes());
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), text);
}

TEST_F(SavedDataStoreTest, EmptyTextAndEmptyBytesGiveNothing) {
    // Both directions return an empty optional instead of an empty result, so callers have to
    // check before using it.
    EXPECT_FALSE(SavedDataWriter::EncryptStringToBytes("", SavedDataConstants()));
    EXPECT_FALSE(SavedDataLoader::DecryptStringFromBytes({}, SavedDataConstants()));
}

TEST_F(SavedDataStoreTest, ALeadingByteOrderMarkIsDropped) {
    const std::string text = SavedDataJson::Write(progress_tests::SampleTree());
    // The mark is inside the encrypted text, so it can be recognised only after decryption and
    // must be gone before the JSON is compared.
    WriteBytes(SaveFile(), Encrypt("\xEF\xBB\xBF" + text));
    EXPECT_EQ(LoadInNewRun(), progress_tests::SampleTree());
}

TEST_F(SavedDataStoreTest, AHolderWithoutAFileReadsAndWritesNothing) {
    // Built without a data folder, so it has no file. Save and load both report that nothing was
    // done, and the tree in memory must not be reset to the defaults.
    SavedDataScriptableObject holder;
    holder.SetRuntimeValue(progress_tests::SampleTree());
    SavedDataWriter writer(holder);
    EXPECT_TRUE(writer.Save());
    EXPECT_TRUE(SavedDataLoader(holder, writer).LoadSavedDataFile());
    EXPECT_EQ(holder.RuntimeValue(), progress_tests::SampleTree());
}

// A way to spoil a save: contents receives the good ciphertext and returns the bytes to put in its
// place, which some rows build from scratch.
struct Fault {
    const char* name;
    std::function<engine::Bytes(const engine::Bytes& good)> contents;
};

// A file that exists but cannot be used: the run starts from a new player's
// tree, the file is kept aside byte for byte, and the next save works.
TEST_F(SavedDataStoreTest, UnusableFilesLeaveTheDefaultsAndAreKeptAside) {
    const engine::Bytes good = Encrypt(SavedDataJson::Write(progress_tests::SampleTree()));
    const auto truncated = [](size_t length) {
        // Captures the length by value because the returned function runs long after the outer
        // call and its parameter are gone.
        return [length](const engine::Bytes& bytes) {
            return engine::Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length));
        };
    };
    SavedDataConstants otherKey;
    otherKey.JsonEncryptionKey = "abcdefghijklmnopqrstuvwxyz012345";
    // The rows fail at different stages. Lengths such as 1, 15 and 17 are not whole 16-byte blocks
    // and cannot be decrypted. Whole blocks with the end missing get further, and the last rows
    // decrypt properly but hold text that is not a JSON object. The half length is rounded down to
    // whole blocks: 112 bytes give 112 / 32 * 16 = 48.
    const std::vector<Fault> faults = {
        {"empty", [](const engine::Bytes&) { return engine::Bytes(); }},
        {"one byte", [](const engine::Bytes&) { return engine::Bytes{0x42}; }},
        {"truncated to 15", truncated(15)},
        {"truncated to 16", truncated(16)},
        {"truncated to 17", truncated(17)},
        {"truncated to half", truncated(good.size() / 32 * 16)},
        {"last block missing", truncated(good.size() - 16)},
        {"last byte missing", truncated(good.size() - 1)},
        {"random bytes",
         [](const engine::Bytes& bytes) {
             // The fixed seed gives the same noise on every run. Its length is that of the good
             // file, so the noise has to be refused for its contents and not for its size.
             std::mt19937 random(7);
             engine::Bytes noise(bytes.size());
             for (uint8_t& byte : noise) {
                 byte = static_cast<uint8_t>(random());
             }
             return noise;
         }},
        {"wrong key",
         [&otherKey](const engine::Bytes&) {
             return Encrypt(SavedDataJson::Write(progress_tests::SampleTree()), otherKey);
         }},
        {"cipher of text that is not JSON",
         [](const engine::Bytes&) { return Encrypt("Progress: all levels, three stars"); }},
        {"cipher of JSON that is not an object",
         [](const engine::Bytes&) { return Encrypt("[1, 2]"); }},
        {"cipher of truncated JSON",
         [](const engine::Bytes&) {
             // Cut before encryption, so the padding is valid and the fault shows only when the
             // JSON is parsed.
             const std::string text = SavedDataJson::Write(progress_tests::SampleTree());
             return Encrypt(text.substr(0, text.size() / 2));
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Folder and log are emptied for each row, because the counts of kept files and warnings
        // below are per row.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        log.Clear();
        const engine::Bytes contents = fault.contents(good);
        WriteBytes(SaveFile(), contents);

        bool nothingLoaded = false;
        EXPECT_EQ(LoadInNewRun(&nothingLoaded), SavedDataModel());
        EXPECT_TRUE(nothingLoaded);
        // The save is moved, not copied: its old name must be free again.
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        const auto kept = KeptFiles();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), contents);
        // Exactly one warning, and it names the kept file so that a player's data can be found
        // again.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(kept[0].string()));

        // The next save must work as usual and leave the kept bytes alone.
        SaveInNewRun(progress_tests::SampleTree());
        EXPECT_EQ(LoadInNewRun(), progress_tests::SampleTree());
        EXPECT_EQ(ReadBytes(KeptFiles().at(0)), contents);
    }
}

TEST_F(SavedDataStoreTest, AReadableFileWithBadValuesLoadsTheRestAndKeepsACopy) {
    nlohmann::ordered_json document =
        nlohmann::ordered_json::parse(SavedDataJson::Write(progress_tests::SampleTree()));
    // Level ids end at 64 and no prize has the id -1, so two values are refused. That is the
    // number expected in the log.
    document["GameModesModel"]["SelectedLevel"] = 99;
    document["PrizesModel"]["SelectedCharacter"] = -1;
    const engine::Bytes contents = Encrypt(document.dump());
    WriteBytes(SaveFile(), contents);

    bool nothingLoaded = true;
    const SavedDataModel loaded = LoadInNewRun(&nothingLoaded);
    EXPECT_FALSE(nothingLoaded);
    SavedDataModel expected = progress_tests::SampleTree();
    // Only the two refused fields fall back to a new player's values; everything else is still the
    // sample's.
    expected.GameModesModel.SelectedLevel = LevelId::TimerLevel1;
    expected.PrizesModel.SelectedCharacter = PrizeId::VuzizCharacter;
    EXPECT_EQ(loaded, expected);
    // The save stays in place since most of it was usable. The copy matters because the next save
    // would overwrite the refused values with the defaults now in memory.
    EXPECT_EQ(ReadBytes(SaveFile()), contents);
    ASSERT_EQ(KeptFiles().size(), 1u);
    EXPECT_EQ(ReadBytes(KeptFiles()[0]), contents);
    EXPECT_TRUE(log.Contains("2 unusable values"));
}

TEST_F(SavedDataStoreTest, KeptFilesNeverReplaceEachOther) {
    for (uint8_t round = 0; round < 3; ++round) {
        // Five bytes are not a whole block, so each round's file is unusable. Filling it with the
        // round number makes the three files differ.
        WriteBytes(SaveFile(), engine::Bytes(5, round));
        LoadInNewRun();
    }
    const auto kept = KeptFiles();
    ASSERT_EQ(kept.size(), 3u);
    std::set<std::string> contents;
    for (const auto& file : kept) {
        contents.insert(progress_tests::ReadText(file));
    }
    // A set drops duplicates, so three entries mean that each round's bytes survived under a name
    // of their own.
    EXPECT_EQ(contents.size(), 3u);
}

TEST_F(SavedDataStoreTest, AFolderThatCannotBeWrittenLosesNothing) {
    // A data folder path that runs through a regular file cannot be created,
    // whoever runs the test (permission bits do not stop root).
    progress_tests::WriteText(folder / "blocker", "not a folder");
    SavedDataScriptableObject holder(
        SavedDataConstants::ForDataFolder(folder / "blocker" / "data"));
    holder.SetRuntimeValue(progress_tests::SampleTree());
    SavedDataWriter writer(holder);
    EXPECT_TRUE(writer.Save());
    EXPECT_TRUE(log.Contains("could not be written"));
    EXPECT_EQ(holder.RuntimeValue(), progress_tests::SampleTree());
    // The failed load must leave the tree in memory as it was; falling back to the defaults here
    // would lose the unsaved progress.
    EXPECT_TRUE(SavedDataLoader(holder, writer).LoadSavedDataFile());
    EXPECT_EQ(holder.RuntimeValue(), progress_tests::SampleTree());
    EXPECT_EQ(progress_tests::ReadText(folder / "blocker"), "not a folder");
}

TEST_F(SavedDataStoreTest, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    SaveInNewRun(SavedDataModel());
    const engine::Bytes old = ReadBytes(SaveFile());
    // Without write permission on the folder no temporary file can be created and nothing can be
    // renamed, so the old save cannot be replaced.
    std::filesystem::permissions(
        folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    SavedDataScriptableObject holder(Constants());
    holder.SetRuntimeValue(progress_tests::SampleTree());
    EXPECT_TRUE(SavedDataWriter(holder).Save());
    // Gives the permission back before the checks, so that the folder can be cleared afterwards
    // whatever their outcome.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(SaveFile()), old);
}

TEST_F(SavedDataStoreTest, TheDataFolderIsCreatedByTheFirstSave) {
    // Neither level of the path exists yet, so Save has to create both.
    SavedDataScriptableObject holder(SavedDataConstants::ForDataFolder(folder / "a" / "b"));
    EXPECT_FALSE(SavedDataWriter(holder).Save());
    EXPECT_TRUE(std::filesystem::exists(folder / "a" / "b" / SavedDataConstants::kFileName));
}

// A crash between writing the temporary file and the rename: simulated by a
// child process that dies there.
TEST_F(SavedDataStoreTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFile) {
    SaveInNewRun(progress_tests::SampleTree());
    const engine::Bytes old = ReadBytes(SaveFile());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::AtomicFileWriter writer(SaveFile());
        std::error_code error;
        const engine::Bytes replacement = Encrypt(SavedDataJson::Write(SavedDataModel()));
        // Only Write is called, never the step that puts the new file in place. Since _exit runs
        // no destructors, the writer cannot tidy up either, and its temporary file stays behind as
        // after a crash.
        _exit(writer.Write(replacement, error) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(SaveFile()), old);
    EXPECT_EQ(folder.Names().size(), 2u);  // the stray temporary file
    EXPECT_EQ(LoadInNewRun(), progress_tests::SampleTree());
    // The stray temporary file is not taken for a damaged save, so loading sets nothing aside.
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(SavedDataStoreTest, AnOtherNonAsciiKeyCharacterReadsTheSameFiles) {
    SaveInNewRun(progress_tests::SampleTree());
    std::string key = SavedDataConstants::kDefaultJsonEncryptionKey;
    const std::string pound = "\u00A3";
    // The replaced character takes two bytes in UTF-8 and the new one three, so the whole two-byte
    // sequence has to be replaced.
    key.replace(key.find(pound), pound.size(), "\u20AC");
    progress_tests::WriteText(folder / SavedDataConstants::kSettingsFileName,
                              nlohmann::json{{"JsonEncryptionKey", key}}.dump());
    // Both characters must give the same single key byte. If the key were built from their UTF-8
    // bytes, its length and contents would change and the saved file could not be read.
    EXPECT_EQ(Constants().KeyBytes(), SavedDataConstants().KeyBytes());
    EXPECT_EQ(LoadInNewRun(), progress_tests::SampleTree());
}

// The file format is plain AES-256-CBC: a file made by the openssl command
// line from a hand-written document loads.
TEST_F(SavedDataStoreTest, AFileMadeByTheOpensslToolLoads) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no openssl command";
    }
    const auto hex = [](const auto& bytes) {
        std::string text;
        // Two hex digits and the terminating zero that snprintf adds.
        char digits[3];
        for (uint8_t byte : bytes) {
            std::snprintf(digits, sizeof digits, "%02x", byte);
            text += digits;
        }
        return text;
    };
    const SavedDataConstants defaults;
    // Pins the 32 key bytes themselves, 64 hex digits. The other tests encrypt and decrypt with
    // the same code and would still pass if the key changed, though existing saves would become
    // unreadable.
    EXPECT_EQ(hex(defaults.KeyBytes()),
              "517a37236b57326d215274397658266e42343f684a36704c387344257946305d");
    // With -K and -iv openssl takes the raw key and IV, so it derives nothing from a password and
    // puts no salt in front. The output is bare ciphertext, as Save writes it.
    const std::string command = "openssl enc -aes-256-cbc -K " + hex(defaults.KeyBytes()) +
                                " -iv " + hex(defaults.IvBytes()) + " -in '" +
                                std::string(PLENKOR_TEST_DATA_DIR) +
                                "/hand_written_progress.json' -out '" + SaveFile().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const SavedDataModel loaded = LoadInNewRun();
    const GameModeModel& timer = loaded.GameModesModel.GameModes[0];
    EXPECT_EQ(timer.LevelsProgress[0].Progress, LevelProgress::ThreeStar);
    EXPECT_EQ(timer.LevelsProgress[1].Progress, LevelProgress::TwoStar);
    EXPECT_EQ(timer.LevelsProgress[2].Progress, LevelProgress::ZeroStars);
    EXPECT_EQ(timer.LevelsProgress[3].Progress, LevelProgress::Locked);
    EXPECT_TRUE(timer.ViewedTheEndScene);
    EXPECT_EQ(loaded.GameModesModel.SelectedLevel, LevelId::TimerLevel3);
    EXPECT_EQ(loaded.AchievementsModel.AchievementModels[0].Progress, 1);
    EXPECT_EQ(loaded.AchievementsModel.AchievementModels[3].Progress, 2);
    EXPECT_TRUE(loaded.PrivacyPolicy.Consent);
    EXPECT_EQ(loaded.PrivacyPolicy.Version, 3);
    EXPECT_EQ(loaded.PrizesModel.SelectedSupermarket, PrizeId::ZerovuSupermarket);
    EXPECT_FALSE(loaded.PrizesModel.Unlocks[11].Locked);
    // A refused value would have left a copy here, so the hand-written document was accepted in
    // full.
    EXPECT_TRUE(KeptFiles().empty());
}

}  // namespace
