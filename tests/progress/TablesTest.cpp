/*
 * Checks the game's built-in tables and its achievements file against the enums and default saved
 * data they have to agree with, and checks the lookups built on them. Several tests walk an enum
 * as plain integers, so a row that is missing, moved or misnumbered shows up at once. Looking up
 * an id with no entry gives null rather than an error. The last tests cover damaged achievement
 * files and the state of a new session.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "progress/Achievements/AchievementDataSO.h"
#include "progress/Data/GameSessionSO.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/Prizes/PrizeDataModelScriptableObject.h"
#include "progress/Prizes/PrizeIdPrefabFactory.h"
#include "progress/Prizes/PrizeMenuConfig.h"
#include "progress/SavedData/SavedDataModel.h"

namespace {

using namespace Assets::Scripts;
using Data::LevelDataSO;
using GameModes::GameMode;
using Prizes::PrizeDataModelScriptableObject;
using SavedData::LevelId;
using SavedData::PrizeId;
using SavedData::PrizeTypeEnum;
using SceneLoading::SceneId;

TEST(LevelTable, EveryRowFollowsTheRule) {
    const LevelDataSO table;
    ASSERT_EQ(table.LevelData().size(), 65u);
    // Ids 0 to 39 are timer levels 1 to 40, and ids 40 to 64 are move-count levels 1 to 25. Id 44,
    // for example, has number 44 - 39 = 5, scene 44 + 5 = 49 and the name "MoveCountLevel5".
    for (int32_t value = 0; value < 65; ++value) {
        const Data::LevelModel& row = table.LevelData()[static_cast<size_t>(value)];
        const bool timer = value < 40;
        const int32_t number = timer ? value + 1 : value - 39;
        EXPECT_EQ(static_cast<int32_t>(row.Id()), value);
        EXPECT_EQ(row.GameMode(), timer ? GameMode::Timer : GameMode::MoveCount);
        EXPECT_EQ(row.LevelNumber(), number);
        EXPECT_EQ(static_cast<int32_t>(row.SceneId()), value + 5);
        EXPECT_EQ(row.LocalizedNameId(),
                  (timer ? "TimerLevel" : "MoveCountLevel") + std::to_string(number));
        // The scene's name doubles as the level's text id, so renaming one without the other fails
        // here.
        EXPECT_EQ(SceneLoading::ToString(row.SceneId()), row.LocalizedNameId());
    }
    // This is the seam between the two modes: id 39 maps to scene 44 and id 40 to scene 45, with
    // no gap. Id 65 is the first past the end and gives null.
    const Data::LevelModel* last = table.GetLevelModel(LevelId::TimerLevel40);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->SceneId(), SceneId::TimerLevel40);
    EXPECT_EQ(static_cast<int32_t>(SceneId::TimerLevel40), 44);
    EXPECT_EQ(static_cast<int32_t>(table.GetLevelModel(LevelId::MoveCountLevel1)->SceneId()), 45);
    EXPECT_EQ(table.GetLevelModel(static_cast<LevelId>(65)), nullptr);
}

TEST(PrizeTable, UnlocksByLevel) {
    const PrizeDataModelScriptableObject table;
    ASSERT_EQ(table.Data().size(), 17u);
    EXPECT_EQ(table.Get(LevelId::TimerLevel8), nullptr);
    ASSERT_NE(table.Get(LevelId::TimerLevel28), nullptr);
    EXPECT_EQ(table.Get(LevelId::TimerLevel28)->Id, PrizeId::VazadoCharacter);
    // Move-count levels unlock no prize; only the timer range does.
    for (int32_t value = 40; value < 65; ++value) {
        EXPECT_EQ(table.Get(static_cast<LevelId>(value)), nullptr);
    }
    std::vector<int> unlockLevels;
    for (int32_t value = 0; value < 40; ++value) {
        if (table.Get(static_cast<LevelId>(value)) != nullptr) {
            // Adding 1 turns the id into the level number, so id 6 is recorded as level 7. The
            // expected list runs in steps of three from 7 to 40, which makes 12 levels.
            unlockLevels.push_back(value + 1);
        }
    }
    EXPECT_EQ(unlockLevels, (std::vector<int>{7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}));
}

TEST(PrizeTable, RowsMatchTheDefaultSavedData) {
    const PrizeDataModelScriptableObject table;
    const SavedData::SavedDataModel defaults;
    for (const Prizes::PrizeDataModel& row : table.Data()) {
        EXPECT_EQ(row.NameLocalizedId, SavedData::ToString(row.Id));
        // Unlocks is indexed by the numeric prize id, so its order has to follow the PrizeId enum.
        const bool locked = defaults.PrizesModel.Unlocks[static_cast<size_t>(row.Id)].Locked;
        // The two sources must agree both ways: a prize with an unlock level starts locked, and
        // one without starts open. Otherwise a prize could start locked with no level to open it.
        EXPECT_EQ(row.LevelToCompleteToUnlockPrize.has_value(), locked) << row.NameLocalizedId;
    }
    const Prizes::PrizeDataModel* essential = table.Get(PrizeId::EssentialItems);
    ASSERT_NE(essential, nullptr);
    EXPECT_EQ(essential->PrizeType, PrizeTypeEnum::Items);
    EXPECT_EQ(essential->NameLocalizedId, "EssentialItems");
    EXPECT_EQ(essential->LevelToCompleteToUnlockPrize, LevelId::TimerLevel22);
    // Get is overloaded for level ids and prize ids; the cast picks the prize lookup, and 17 has
    // no row there.
    EXPECT_EQ(table.Get(static_cast<PrizeId>(17)), nullptr);
}

TEST(PrizeAssets, LookUpsFindTheFirstMatch) {
    Prizes::PrizeMenuConfig icons;
    // Two entries share one id on purpose. The earlier one wins, so the order of the list decides
    // which icon is shown.
    icons.data = {{PrizeId::ZerovuItems, "first"}, {PrizeId::ZerovuItems, "second"}};
    ASSERT_NE(icons.GetPrizeUIData(PrizeId::ZerovuItems), nullptr);
    EXPECT_EQ(icons.GetPrizeUIData(PrizeId::ZerovuItems)->icon, "first");
    EXPECT_EQ(icons.GetPrizeUIData(PrizeId::VuzizItems), nullptr);

    // Declared before the scene built on it, so it is destroyed after the scene.
    engine::Context context;
    engine::Scene scene(context, "test");
    engine::GameObject& parent = scene.CreateGameObject("parent");
    Prizes::PrizeIdPrefabFactory factory;
    // The prefab is a function that builds its object in the scene and under the parent it is
    // handed, so nothing is created until Get runs it.
    factory.prefabData.push_back(
        {PrizeId::HueShoppingCart,
         engine::Prefab([](engine::Scene& s, engine::GameObject* p) -> engine::GameObject& {
             return s.CreateGameObject("hue cart", p);
         })});
    engine::GameObject* first = factory.Get(PrizeId::HueShoppingCart, scene, &parent);
    engine::GameObject* second = factory.Get(PrizeId::HueShoppingCart, scene, &parent);
    ASSERT_NE(first, nullptr);
    // Two calls give two separate objects, so changing one prize instance does not alter another.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), "hue cart");
    EXPECT_EQ(first->Parent(), &parent);
    EXPECT_EQ(factory.Get(PrizeId::VuzizShoppingCart, scene, &parent), nullptr);
}

TEST(AchievementTable, TheContentFileDescribesEveryAchievement) {
    // This reads the real content file rather than a test copy, so an edit to achievements.json
    // can make this test fail.
    const auto table = Achievements::AchievementDataSO::LoadFromFile(
        std::filesystem::path(PLENKOR_DEFAULT_CONTENT_DIR) / "config" / "achievements.json");
    ASSERT_TRUE(table);
    // Going through the enum rather than the file means an achievement id added without an entry
    // is caught here.
    for (int32_t value = 0; value < SavedData::kAchievementIdCount; ++value) {
        const auto id = static_cast<SavedData::AchievementId>(value);
        const Achievements::AchievementData* entry = table->Get(id);
        ASSERT_NE(entry, nullptr) << SavedData::ToString(id);
        EXPECT_FALSE(entry->DescriptionLocalizedId.empty());
    }
}

TEST(AchievementTable, BadFilesAndEntriesAreReported) {
    progress_tests::TestFolder folder;
    engine::LogCapture log;
    EXPECT_FALSE(Achievements::AchievementDataSO::LoadFromFile(folder / "missing.json"));
    // The value is a number where a list is expected, so the whole file is refused.
    progress_tests::WriteText(folder / "bad.json", "{\"achievements\": 3}");
    EXPECT_FALSE(Achievements::AchievementDataSO::LoadFromFile(folder / "bad.json"));
    // One unknown name, one number in place of a name, and one valid entry. The bad ones are
    // dropped singly, so the load succeeds with a single row.
    progress_tests::WriteText(
        folder / "entries.json",
        R"({"achievements": [{"AchievementId": "Nope", "DescriptionLocalizedId": "x"},
                             {"AchievementId": 3, "DescriptionLocalizedId": "y"},
                             {"AchievementId": "CompleteLevel1ForEachGameMode", "DescriptionLocalizedId": "z"}]})");
    const auto table = Achievements::AchievementDataSO::LoadFromFile(folder / "entries.json");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->data.size(), 1u);
    EXPECT_EQ(table->data[0].DescriptionLocalizedId, "z");
    // The capture has been open since the first load, so this total covers all three files, not
    // just the last.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(GameSession, AFreshSessionHasNothingToCarry) {
    const Data::GameSessionSO session;
    EXPECT_FALSE(session.MainMenuLaunchArgument().has_value());
    EXPECT_FALSE(session.PrizeToShowOff().has_value());
    // The previous scene has no empty state; a new session reports the main menu instead.
    EXPECT_EQ(session.PreviousScene(), SceneId::MainMenu);
    EXPECT_FALSE(session.ShownRateGameMenu());
    EXPECT_FALSE(session.IsAnalyticsSettingsLoaded());
}

}  // namespace
