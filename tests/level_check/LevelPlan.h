#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LevelMapMaker.h"

namespace levelcheck::testing {

// A small level drawn as a plan and read through the game's map reader: a row
// of the plan is a map row, a column a map column, so sliding right in a plan
// is SE, left NW, down SW, up NE.
//   #  outside (not walkable)     .  floor
//   S  the shopper's cell         A B C  an item of that kind
//   T  the first till             t  another till
//   @  the shopper's cell with an item A under its feet
//   ~  a spillage          n  a person standing still
//   a  a swinging aisle swinging above, b below (timing from the plan)
struct Plan {
    std::string levelId = "MoveCountLevel1";
    std::string gameMode = "MoveCount";
    std::vector<std::string> rows;
    int threeStarCount = 30;
    int threeStarSeconds = 30;
    float aisleInitialDelay = 0.0f;
    float aisleSwingDelay = 4.0f;
};

inline std::optional<scenes::LevelMap> ReadPlan(const Plan& plan) {
    using Assets::Scripts::Items::ItemId;
    levelsupport::LevelMapMaker maker(plan.levelId);
    maker.Mode(plan.gameMode)
        .MoveCounts(plan.threeStarCount, plan.threeStarCount + 1, plan.threeStarCount + 2)
        .ThreeStarTime(0, plan.threeStarSeconds, 10);
    std::vector<levelsupport::Cell> walkable;
    for (size_t row = 0; row < plan.rows.size(); ++row) {
        for (size_t column = 0; column < plan.rows[row].size(); ++column) {
            const char c = plan.rows[row][column];
            // The maker's grid cells run the other way round from map tiles.
            const levelsupport::Cell cell{15 - static_cast<int>(row),
                                          15 - static_cast<int>(column)};
            if (c == '#') {
                continue;
            }
            walkable.push_back(cell);
            if (c == 'S' || c == '@') {
                maker.Shopper(cell);
            }
            if (c == 'A' || c == 'B' || c == 'C' || c == '@') {
                maker.Item(cell, static_cast<ItemId>((c == '@' ? 'A' : c) - 'A'));
            }
            if (c == 'T' || c == 't') {
                maker.Till(cell, c == 'T');
            }
            if (c == '~') {
                maker.Spillage(cell);
            }
            if (c == 'n') {
                maker.StandingNPC(cell);
            }
            if (c == 'a' || c == 'b') {
                maker.SwingingAisle(cell, c == 'a' ? "SwingAbove" : "SwingBelow",
                                    plan.aisleInitialDelay, plan.aisleSwingDelay);
            }
        }
    }
    return maker.Walkable(walkable).Read();
}

}  // namespace levelcheck::testing
