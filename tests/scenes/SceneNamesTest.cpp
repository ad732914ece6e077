/*
 * Checks that scene names and scene indices convert into each other, at the edges of each group
 * and for each row of the level table. A failed lookup is told by its value: an empty name or the
 * index -1.
 */
#include <gtest/gtest.h>

#include "progress/Data/LevelDataSO.h"
#include "scenes/SceneNames.h"

namespace {

struct NamedScene {
    int index;
    const char* name;
};

class SceneNames : public testing::TestWithParam<NamedScene> {};

TEST_P(SceneNames, NameAndPositionMatchBothWays) {
    EXPECT_EQ(scenes::SceneNameOf(GetParam().index), GetParam().name);
    EXPECT_EQ(scenes::SceneIndexOf(GetParam().name), GetParam().index);
}

// The rows stand at the group borders: 40 timer levels fill 5 to 44 and 25 move-count levels 45 to
// 69, so a scene added or lost in between shifts a later row.
INSTANTIATE_TEST_SUITE_P(
    Edges, SceneNames,
    testing::Values(NamedScene{0, "InitialScene"}, NamedScene{4, "SelectLanguage"},
                    NamedScene{5, "TimerLevel1"}, NamedScene{44, "TimerLevel40"},
                    NamedScene{45, "MoveCountLevel1"}, NamedScene{69, "MoveCountLevel25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneNames, OutsideTheListThereIsNoName) {
    EXPECT_EQ(scenes::SceneNameOf(-1), "");
    EXPECT_EQ(scenes::SceneNameOf(scenes::kSceneCount), "");
    EXPECT_EQ(scenes::SceneIndexOf("TimerLevel41"), -1);
    EXPECT_EQ(scenes::SceneIndexOf(""), -1);
}

// Every level's scene is found under the level's own name and table row.
TEST(SceneNames, EveryLevelSceneIsNamedAfterItsLevel) {
    const Assets::Scripts::Data::LevelDataSO table;
    for (const auto& row : table.LevelData()) {
        const int index = static_cast<int>(row.SceneId());
        EXPECT_EQ(scenes::SceneNameOf(index), Assets::Scripts::SavedData::ToString(row.Id()));
        EXPECT_TRUE(scenes::IsLevelScene(index));
    }
}

}  // namespace
