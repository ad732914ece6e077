#include "tools/level-check/LevelChecker.h"

#include <filesystem>

#include "progress/SavedData/LevelId.h"
#include "scenes/level/kinds/ItemsKind.h"
#include "tools/level-check/LevelSolver.h"

namespace levelcheck {

using Assets::Scripts::GameModes::GameMode;

std::string LevelReport::Line() const {
    if (!solution) {
        return {};
    }
    std::string moves;
    for (const auto direction : *solution) {
        if (!moves.empty()) {
            moves += ',';
        }
        moves += Assets::Scripts::InputDetection::ToString(direction);
    }
    return level + ": fewest=" + std::to_string(solution->size()) + " solution=" + moves;
}

LevelReport LevelChecker::Check(const scenes::LevelMap& level) {
    LevelReport report;
    report.level = Assets::Scripts::SavedData::ToString(level.levelId);
    const std::string name = report.level + ": ";
    const size_t items = level.Objects<scenes::LevelItemPlacement>().size();
    if (items > kMaxListItems) {
        report.faults.push_back(name + "holds " + std::to_string(items) +
                                " items; the shopping list shows at most " +
                                std::to_string(kMaxListItems));
    }
    report.solution = LevelSolver(level).FewestMoves();
    if (!report.solution) {
        report.faults.push_back(name +
                                "cannot be won: no swipes reach the open till with every item");
        return report;
    }
    const auto fewest = static_cast<int32_t>(report.solution->size());
    if (level.gameMode == GameMode::MoveCount && level.threeStarCount < fewest) {
        report.faults.push_back(name + "threeStarCount " + std::to_string(level.threeStarCount) +
                                " is below the fewest moves that win, " + std::to_string(fewest));
    }
    return report;
}

LevelReport LevelChecker::CheckFile(const std::string& path) {
    const std::string scene = std::filesystem::path(path).stem().string();
    const scenes::LevelMapResult read = scenes::LevelMapReader::Read(path, scene);
    if (!read.level) {
        LevelReport report;
        report.level = scene;
        report.faults.push_back(read.error);
        return report;
    }
    return Check(*read.level);
}

}  // namespace levelcheck
