/*
 * Tests a typed key-value store that holds its values in memory and puts them on disk at Save, and
 * the PlayerPrefsWrapper that lays fixed keys and defaults over it. The file tests write through
 * one store and read through a second one opened on the same file, so what they see must have come
 * from disk. The wrapper tests never open their store and so need no file.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TestFolder.h"
#include "engine/core/Log.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace {

using Assets::Scripts::SavedData::PlayerPrefsWrapper;
using progress_tests::TestFolder;

class PreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / engine::Preferences::kFileName; }

    // Opens a separate store each time, so it knows only what has been flushed and nothing of
    // unsaved changes in another store.
    engine::Preferences Reopened() const {
        engine::Preferences store;
        store.Open(File());
        return store;
    }

    TestFolder folder;
    engine::LogCapture log;
};

TEST_F(PreferencesTest, TypedValuesSurviveAFlushAndReopen) {
    engine::Preferences store;
    store.Open(File());
    store.SetInt("int", -7);
    store.SetFloat("float", 0.1f);
    // A whole number must still be written as a float. Stored as a bare 1, it would come back as
    // an int, which the FindInt check below rules out.
    store.SetFloat("whole float", 1.0f);
    store.SetString("text", "fran\u00E7ais");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Save());

    const engine::Preferences reopened = Reopened();
    EXPECT_EQ(reopened.FindInt("int"), -7);
    // Exact equality is intended: 0.1f has no exact binary form, so the file must carry enough
    // digits to restore the same float.
    EXPECT_EQ(reopened.FindFloat("float"), 0.1f);
    EXPECT_EQ(reopened.FindFloat("whole float"), 1.0f);
    EXPECT_EQ(reopened.FindInt("whole float"), std::nullopt);
    EXPECT_EQ(reopened.FindString("text"), "fran\u00E7ais");
    EXPECT_EQ(reopened.FindString("empty"), "");
    EXPECT_TRUE(reopened.HasKey("empty"));
}

TEST_F(PreferencesTest, ValuesAreVisibleAtOnceButReachTheDiskOnlyOnSave) {
    engine::Preferences store;
    store.Open(File());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(Reopened().HasKey("a"));
    store.Save();
    // Deletion is buffered like a write: the key is gone from this store at once but stays in the
    // file until the next Save.
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(Reopened().HasKey("a"));
    store.Save();
    EXPECT_FALSE(Reopened().HasKey("a"));
}

TEST_F(PreferencesTest, AnotherTypeReadsAsTheDefault) {
    engine::Preferences store;
    store.SetString("key", "1");
    EXPECT_EQ(store.GetInt("key", 5), 5);
    EXPECT_EQ(store.GetFloat("key", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_FALSE(store.Save());  // no file: nothing to flush to
}

TEST_F(PreferencesTest, ADamagedStoreReadsAsEmptyAndIsKeptAside) {
    for (const std::string contents : {"{\"volume\": 0.5", "[1, 2]", "\x01\x02\x03", ""}) {
        SCOPED_TRACE(contents);
        // Clears what the round before left behind, or the count of one file below would be wrong.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        progress_tests::WriteText(File(), contents);
        engine::Preferences store;
        store.Open(File());
        EXPECT_FALSE(store.HasKey("volume"));
        const auto names = folder.Names();
        ASSERT_EQ(names.size(), 1u);
        // The damaged bytes must survive unaltered. The file is found by listing the folder, so
        // the test does not depend on the name it was given.
        EXPECT_EQ(progress_tests::ReadText(folder / names[0]), contents);
        store.SetFloat("volume", 0.25f);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Reopened().FindFloat("volume"), 0.25f);
    }
}

TEST_F(PreferencesTest, UnusableValuesAreDroppedOneByOne) {
    // The text is a valid object, so only single entries are dropped: null and a list have no
    // matching type, 9999999999 exceeds the int limit of 2147483647, and 1e300 exceeds the largest
    // float, about 3.4e38.
    progress_tests::WriteText(
        File(),
        R"({"ok": 3, "null": null, "list": [1], "huge": 9999999999, "tiny": 1e300, "s": "x"})");
    const engine::Preferences store = Reopened();
    EXPECT_EQ(store.FindInt("ok"), 3);
    EXPECT_EQ(store.FindString("s"), "x");
    for (const char* key : {"null", "list", "huge", "tiny"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(folder.Names().size(), 1u);
}

TEST_F(PreferencesTest, NonFiniteFloatsAreNotWritten) {
    engine::Preferences store;
    store.Open(File());
    // JSON has no notation for NaN. The entry is left out, and Save must still succeed and keep
    // the other values.
    store.SetFloat("nan", std::nanf(""));
    store.SetFloat("fine", 2.0f);
    EXPECT_TRUE(store.Save());
    const engine::Preferences reopened = Reopened();
    EXPECT_FALSE(reopened.HasKey("nan"));
    EXPECT_EQ(reopened.FindFloat("fine"), 2.0f);
}

TEST(PlayerPrefsWrapper, AFreshInstallHasTheDefaults) {
    engine::Preferences store;
    const PlayerPrefsWrapper prefs(store);
    EXPECT_EQ(prefs.Volume(), 1.0f);
    EXPECT_FALSE(prefs.IsFPSCounterOn());
    EXPECT_FALSE(prefs.IsHelpMessagesOff());
    EXPECT_FALSE(prefs.RatedGame());
    EXPECT_EQ(prefs.SelectedLocale(), std::nullopt);
    EXPECT_EQ(prefs.GetFloat("missing"), -1.0f);
}

TEST(PlayerPrefsWrapper, StoredValuesAndTheirEncoding) {
    engine::Preferences store;
    PlayerPrefsWrapper prefs(store);
    prefs.SetVolume(0.3f);
    prefs.SetIsFPSCounterOn(true);
    prefs.SetRatedGame(false);
    prefs.SetSelectedLocale("fr");
    // Read from the store itself to fix the keys and encoding, flags being the ints 0 and 1.
    // Changing either would lose the settings players already have.
    EXPECT_EQ(store.FindFloat("volume"), 0.3f);
    EXPECT_EQ(store.FindInt("IsFPSCounterOn"), 1);
    EXPECT_EQ(store.FindInt("RatedGame"), 0);
    EXPECT_EQ(store.FindString("SelectedLocale"), "fr");
    EXPECT_TRUE(prefs.IsFPSCounterOn());
    EXPECT_EQ(prefs.SelectedLocale(), "fr");

    struct Case {
        const char* name;
        void (*store)(engine::Preferences&);
        bool reads;
    };
    // Only the int 1 reads as true; there is no conversion from other numbers or types. Each row
    // overwrites the same key, including the type left by the row before.
    const Case cases[] = {
        {"2", [](engine::Preferences& s) { s.SetInt("IsHelpMessagesOff", 2); }, false},
        {"1", [](engine::Preferences& s) { s.SetInt("IsHelpMessagesOff", 1); }, true},
        {"float 1", [](engine::Preferences& s) { s.SetFloat("IsHelpMessagesOff", 1.0f); }, false},
        {"text 1", [](engine::Preferences& s) { s.SetString("IsHelpMessagesOff", "1"); }, false},
    };
    for (const Case& c : cases) {
        c.store(store);
        EXPECT_EQ(prefs.IsHelpMessagesOff(), c.reads) << c.name;
    }
    // Minus one is also what GetFloat gives for a missing key, so it reads as the default volume.
    // Zero is a real setting and must not be mistaken for unset.
    prefs.SetVolume(-1.0f);
    EXPECT_EQ(prefs.Volume(), 1.0f);
    prefs.SetVolume(0.0f);
    EXPECT_EQ(prefs.Volume(), 0.0f);
}

}  // namespace
