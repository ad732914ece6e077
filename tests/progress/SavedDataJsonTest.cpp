/*
 * Pins down the JSON form of the saved tree and the rules for reading it back. The tests parse the
 * output of Write into an ordered document, compare it or damage it, and pass it to Read. Read
 * starts from the defaults and takes over the values that fit, reporting through an optional
 * counter how many it refused. It returns nothing at all when the text is not a single JSON
 * object.
 */
#include "progress/SavedData/SavedDataJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "SampleTree.h"

namespace {

using namespace Assets::Scripts::SavedData;
using Json = nlohmann::ordered_json;

// Returns the keys in document order. That relies on ordered_json, since the plain nlohmann::json
// sorts its keys and would hide a change of order.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

using Keyset = std::vector<std::string>;

TEST(SavedDataJson, DefaultDocumentHasTheKeysInOrder) {
    const Json document = Json::parse(SavedDataJson::Write(SavedDataModel()));
    EXPECT_EQ(Keys(document), (Keyset{"Version", "AchievementsModel", "GameModesModel",
                                      "PrivacyPolicy", "PrizesModel"}));
    EXPECT_EQ(document["Version"], 1);
    EXPECT_EQ(Keys(document["AchievementsModel"]), (Keyset{"AchievementModels"}));
    const Json& achievements = document["AchievementsModel"]["AchievementModels"];
    ASSERT_EQ(achievements.size(), 9u);
    for (const Json& achievement : achievements) {
        // Progress is the only thing saved for an achievement; its id and target are not in the
        // file.
        EXPECT_EQ(achievement, Json({{"Progress", 0}}));
    }
    const Json& modes = document["GameModesModel"];
    EXPECT_EQ(Keys(modes), (Keyset{"GameModes", "SelectedGameMode", "SelectedLevel"}));
    ASSERT_EQ(modes["GameModes"].size(), 2u);
    EXPECT_EQ(Keys(modes["GameModes"][0]), (Keyset{"Id", "ViewedTheEndScene", "LevelsProgress"}));
    EXPECT_EQ(modes["GameModes"][0]["LevelsProgress"].size(), 40u);
    EXPECT_EQ(modes["GameModes"][1]["Id"], 1);
    EXPECT_EQ(modes["GameModes"][1]["LevelsProgress"].size(), 25u);
    // Ids continue from the timer mode, whose 40 levels use 0 to 39. The first level of the mode
    // starts at 1, ZeroStars, and the next at 0, Locked.
    EXPECT_EQ(modes["GameModes"][1]["LevelsProgress"][0], Json({{"LevelId", 40}, {"Progress", 1}}));
    EXPECT_EQ(modes["GameModes"][1]["LevelsProgress"][1], Json({{"LevelId", 41}, {"Progress", 0}}));
    EXPECT_EQ(Keys(document["PrivacyPolicy"]), (Keyset{"Consent", "Version"}));
    const Json& prizes = document["PrizesModel"];
    EXPECT_EQ(Keys(prizes), (Keyset{"SelectedCharacter", "SelectedItemPack", "SelectedNPCPack",
                                    "SelectedSupermarket", "SelectedShoppingCart", "Unlocks"}));
    EXPECT_EQ(prizes["SelectedShoppingCart"], 13);
    ASSERT_EQ(prizes["Unlocks"].size(), 17u);
    EXPECT_EQ(Keys(prizes["Unlocks"][0]), (Keyset{"Id", "Locked"}));
    // Prizes 7 and 8 have different defaults, so a flag written as a constant would show.
    EXPECT_EQ(prizes["Unlocks"][7], Json({{"Id", 7}, {"Locked", false}}));
    EXPECT_EQ(prizes["Unlocks"][8], Json({{"Id", 8}, {"Locked", true}}));
}

TEST(SavedDataJson, TextIsIndented) {
    const std::string text = SavedDataJson::Write(SavedDataModel());
    EXPECT_NE(text.find("\n    \"Version\": 1,"), std::string::npos);
}

TEST(SavedDataJson, RoundTripsTheDefaultAndASampleTree) {
    for (const SavedDataModel& model : {SavedDataModel(), progress_tests::SampleTree()}) {
        // Starts at -1 so that the 0 expected below proves Read sets the counter even when it
        // refuses nothing.
        int ignored = -1;
        const auto read = SavedDataJson::Read(SavedDataJson::Write(model), &ignored);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, model);
        EXPECT_EQ(ignored, 0);
    }
}

TEST(SavedDataJson, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Json document = Json::parse(SavedDataJson::Write(progress_tests::SampleTree()));
    document.erase("PrivacyPolicy");
    document["Extra"] = {{"Anything", 1}};
    // The element keeps its LevelId and so still matches its place; only the missing field falls
    // back, here to Locked.
    document["GameModesModel"]["GameModes"][0]["LevelsProgress"][3].erase("Progress");
    const auto read = SavedDataJson::Read(document.dump());
    ASSERT_TRUE(read);
    SavedDataModel expected = progress_tests::SampleTree();
    expected.PrivacyPolicy = PrivacyPolicyModel();
    expected.GameModesModel.GameModes[0].LevelsProgress[3].Progress = LevelProgress::Locked;
    EXPECT_EQ(*read, expected);
}

TEST(SavedDataJson, AchievementIdAndTargetAlwaysComeFromTheDefaults) {
    Json document = Json::parse(SavedDataJson::Write(SavedDataModel()));
    Json& achievements = document["AchievementsModel"]["AchievementModels"];
    // The id and target in the file are false on purpose. Progress 12 is above the claimed target
    // of 5 but below the real 40, so it is accepted only if checked against the built-in target.
    achievements[3] = {{"AchievementId", 0}, {"Target", 5}, {"Progress", 12}};
    const auto read = SavedDataJson::Read(document.dump());
    ASSERT_TRUE(read);
    const AchievementModel& model = read->AchievementsModel.AchievementModels[3];
    EXPECT_EQ(model.AchievementId(),
              AchievementId::Achieve1StarForEachLevelPlayingTheTimerGameMode);
    EXPECT_EQ(model.Target(), 40);
    EXPECT_EQ(model.Progress, 12);
}

struct BadValue {
    const char* name;
    std::function<void(Json&)> damage;
};

// Each damage leaves the rest of the document intact; the damaged field keeps
// its default and nothing else changes.
TEST(SavedDataJson, ValuesOutsideTheirRangesKeepTheirDefaults) {
    // Each row spoils exactly one value. Some are valid elsewhere: 4 is a prize, but not a
    // character, and 17 is one past the last prize. 4294967296 is 2 to the power 32 and would
    // become 0, the default level, if cut to 32 bits before the range check; then only the ignored
    // count would reveal it.
    const std::vector<BadValue> cases = {
        {"level progress 5",
         [](Json& d) { d["GameModesModel"]["GameModes"][0]["LevelsProgress"][0]["Progress"] = 5; }},
        {"level progress -1",
         [](Json& d) {
             d["GameModesModel"]["GameModes"][0]["LevelsProgress"][0]["Progress"] = -1;
         }},
        {"level progress text",
         [](Json& d) {
             d["GameModesModel"]["GameModes"][0]["LevelsProgress"][0]["Progress"] = "2";
         }},
        {"level progress float",
         [](Json& d) {
             // Dumped as 2.0, so it is parsed as a float and refused although it is a whole
             // number.
             d["GameModesModel"]["GameModes"][0]["LevelsProgress"][0]["Progress"] = 2.0;
         }},
        {"selected mode 2", [](Json& d) { d["GameModesModel"]["SelectedGameMode"] = 2; }},
        {"selected level 65", [](Json& d) { d["GameModesModel"]["SelectedLevel"] = 65; }},
        {"selected level huge",
         [](Json& d) { d["GameModesModel"]["SelectedLevel"] = 4294967296LL; }},
        {"end scene flag as number",
         [](Json& d) { d["GameModesModel"]["GameModes"][1]["ViewedTheEndScene"] = 1; }},
        {"achievement over target",
         [](Json& d) { d["AchievementsModel"]["AchievementModels"][0]["Progress"] = 3; }},
        {"achievement negative",
         [](Json& d) { d["AchievementsModel"]["AchievementModels"][4]["Progress"] = -2; }},
        {"character is an item pack", [](Json& d) { d["PrizesModel"]["SelectedCharacter"] = 4; }},
        {"cart outside the prizes", [](Json& d) { d["PrizesModel"]["SelectedShoppingCart"] = 17; }},
        {"locked as text", [](Json& d) { d["PrizesModel"]["Unlocks"][2]["Locked"] = "false"; }},
        {"consent as null", [](Json& d) { d["PrivacyPolicy"]["Consent"] = nullptr; }},
        {"version too large", [](Json& d) { d["Version"] = 3000000000LL; }},
        {"record is an array", [](Json& d) { d["PrivacyPolicy"] = Json::array(); }},
        {"list is an object", [](Json& d) { d["PrizesModel"]["Unlocks"] = Json::object(); }},
        {"element is a number",
         [](Json& d) { d["GameModesModel"]["GameModes"][0]["LevelsProgress"][0] = 4; }},
    };
    const Json defaults = Json::parse(SavedDataJson::Write(SavedDataModel()));
    for (const BadValue& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A fresh copy for each row keeps the damages from adding up.
        Json document = defaults;
        bad.damage(document);
        int ignored = 0;
        const auto read = SavedDataJson::Read(document.dump(), &ignored);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, SavedDataModel());
        // A record or list of the wrong type counts once, however many fields it should have held.
        EXPECT_EQ(ignored, 1);
    }
}

TEST(SavedDataJson, ElementsWithAnotherIdThanTheirPlaceKeepTheirDefaults) {
    Json document = Json::parse(SavedDataJson::Write(SavedDataModel()));
    Json& levels = document["GameModesModel"]["GameModes"][0]["LevelsProgress"];
    levels[0] = {{"LevelId", 45}, {"Progress", 4}};  // a move-count level in the timer list
    // The id matches its place, so this element is taken over: Progress 3 is TwoStar. It shows
    // that a mismatch in one element does not spoil its neighbours.
    levels[1] = {{"LevelId", 1}, {"Progress", 3}};
    // The second mode now claims to be the first. The whole element is dropped, so the flag set on
    // the next line reaches neither mode.
    document["GameModesModel"]["GameModes"][1]["Id"] = 0;
    document["GameModesModel"]["GameModes"][1]["ViewedTheEndScene"] = true;
    document["PrizesModel"]["Unlocks"][1] = {{"Id", 0}, {"Locked", false}};
    const auto read = SavedDataJson::Read(document.dump());
    ASSERT_TRUE(read);
    SavedDataModel expected;
    expected.GameModesModel.GameModes[0].LevelsProgress[1].Progress = LevelProgress::TwoStar;
    EXPECT_EQ(*read, expected);
}

TEST(SavedDataJson, ArraysOfOtherLengthsDropExtrasAndKeepMissingDefaults) {
    const SavedDataModel sample = progress_tests::SampleTree();
    Json document = Json::parse(SavedDataJson::Write(sample));
    Json& timer = document["GameModesModel"]["GameModes"][0]["LevelsProgress"];
    // Keeps the first ten timer levels; places 10 to 39 must then read as a new player's, not as
    // the sample's.
    timer.erase(timer.begin() + 10, timer.end());
    Json& achievements = document["AchievementsModel"]["AchievementModels"];
    // A tenth achievement, an eighteenth unlock and a third mode follow. The lists have fixed
    // lengths, and the size checks at the end show that none of them grows.
    achievements.push_back({{"Progress", 1}});
    document["PrizesModel"]["Unlocks"].push_back({{"Id", 17}, {"Locked", false}});
    document["GameModesModel"]["GameModes"].push_back(document["GameModesModel"]["GameModes"][0]);
    const auto read = SavedDataJson::Read(document.dump());
    ASSERT_TRUE(read);
    SavedDataModel expected = sample;
    const SavedDataModel defaults;
    for (size_t index = 10; index < 40; ++index) {
        expected.GameModesModel.GameModes[0].LevelsProgress[index] =
            defaults.GameModesModel.GameModes[0].LevelsProgress[index];
    }
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(read->AchievementsModel.AchievementModels.size(), 9u);
    EXPECT_EQ(read->PrizesModel.Unlocks.size(), 17u);
    EXPECT_EQ(read->GameModesModel.GameModes.size(), 2u);
}

TEST(SavedDataJson, TextThatIsNotAnObjectIsRefused) {
    // Covers valid JSON of other types, an object cut short, and a complete object followed by
    // more text.
    for (const char* text : {"", "not json", "[]", "5", "null", "\"text\"", "{\"Version\": 1",
                             "{\"Version\": 1} trailing"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SavedDataJson::Read(text));
    }
    // An empty object is accepted: every key is absent, and absent keys keep their defaults.
    EXPECT_TRUE(SavedDataJson::Read("{}"));
}

}  // namespace
