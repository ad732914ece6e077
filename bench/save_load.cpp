// Save (serialise, encrypt, atomic replace with flushes) and load (read,
// decrypt, parse, overlay) of a tree with every level, prize and achievement
// filled in. Budget: under 2 ms each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "progress/SavedData/SavedDataJson.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace {

using namespace Assets::Scripts::SavedData;

// A default-constructed model must already hold its entries for achievements, modes, levels and
// prizes: the loops below only change what they find and add nothing.
SavedDataModel FullTree() {
    SavedDataModel model;
    for (AchievementModel& achievement : model.AchievementsModel.AchievementModels) {
        achievement.Progress = achievement.Target();
    }
    for (GameModeModel& mode : model.GameModesModel.GameModes) {
        mode.ViewedTheEndScene = true;
        for (LevelProgressModel& level : mode.LevelsProgress) {
            level.Progress = LevelProgress::ThreeStar;
        }
    }
    model.GameModesModel.SelectedGameMode = GameMode::MoveCount;
    model.GameModesModel.SelectedLevel = LevelId::MoveCountLevel25;
    model.PrivacyPolicy = {true, 3};
    for (PrizeUnlockModel& unlock : model.PrizesModel.Unlocks) {
        unlock.Locked = false;
    }
    model.PrizesModel.SelectedShoppingCart = PrizeId::HueShoppingCart;
    return model;
}

class DataFolder {
public:
    // mkdtemp needs a writable buffer ending in six X's and overwrites them in place, hence the
    // non-const string and pattern.data().
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plenkor-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Each benchmark declares its folder first, so it is destroyed last, after the holder and
    // writer that were set up on its path.
    ~DataFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_Save(benchmark::State& state) {
    DataFolder folder;
    SavedDataScriptableObject holder(SavedDataConstants::ForDataFolder(folder.Path()));
    holder.SetRuntimeValue(FullTree());
    SavedDataWriter writer(holder);
    for (auto _ : state) {
        // A truthy result means failure. SkipWithError does not leave the loop by itself, so the
        // break is needed.
        if (writer.Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    DataFolder folder;
    SavedDataScriptableObject holder(SavedDataConstants::ForDataFolder(folder.Path()));
    holder.SetRuntimeValue(FullTree());
    SavedDataWriter writer(holder);
    // Writes the file that every iteration below reads back. It runs before the loop, so its cost
    // is not counted.
    writer.Save();
    // The loader works on the same holder that supplied the file, so each load goes over a holder
    // already filled with the same tree.
    SavedDataLoader loader(holder, writer);
    for (auto _ : state) {
        if (loader.LoadSavedDataFile()) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(holder.RuntimeValue());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// The parts of a save without the disk, to see where the time goes.
void BM_SerialiseAndEncrypt(benchmark::State& state) {
    const SavedDataModel tree = FullTree();
    // Default constants are enough here, with no data folder, because these two steps work purely
    // in memory.
    const SavedDataConstants constants;
    for (auto _ : state) {
        // Write is called inside the loop, so both steps are timed; only building the tree is left
        // out.
        benchmark::DoNotOptimize(
            SavedDataWriter::EncryptStringToBytes(SavedDataJson::Write(tree), constants));
    }
}
BENCHMARK(BM_SerialiseAndEncrypt)->Unit(benchmark::kMicrosecond);

void BM_DecryptAndParse(benchmark::State& state) {
    const SavedDataConstants constants;
    // Encrypted once, so each iteration decrypts and parses the same bytes.
    const auto cipher =
        SavedDataWriter::EncryptStringToBytes(SavedDataJson::Write(FullTree()), constants);
    for (auto _ : state) {
        const auto text = SavedDataLoader::DecryptStringFromBytes(*cipher, constants);
        benchmark::DoNotOptimize(SavedDataJson::Read(*text));
    }
}
BENCHMARK(BM_DecryptAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace
