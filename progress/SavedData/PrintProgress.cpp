/*
 * Works out the paths and key for a data folder, has the loader read the save file, and prints the
 * resulting tree as JSON. The three read outcomes differ in what is logged and in which tree is
 * printed, but each of them ends in output and exit code 0.
 */
#include "progress/SavedData/PrintProgress.h"

#include "engine/core/Log.h"
#include "progress/SavedData/SavedDataJson.h"
#include "progress/SavedData/SavedDataLoader.h"

namespace Assets::Scripts::SavedData {

int PrintProgress(const std::filesystem::path& dataFolder, std::ostream& out) {
    const SavedDataConstants constants = SavedDataConstants::ForDataFolder(dataFolder);
    SavedDataLoader::FileRead read = SavedDataLoader::ReadSavedDataFile(constants);
    const std::string path = constants.SavedDataPath.string();
    // Starts as a new player's tree and is replaced only on Loaded, so the other two outcomes
    // print the defaults.
    SavedDataModel model;
    switch (read.outcome) {
        case SavedDataLoader::FileRead::Outcome::Missing:
            engine::Log::Info("No save file at " + path + "; a new player's progress follows");
            break;
        case SavedDataLoader::FileRead::Outcome::Unreadable:
            engine::Log::Warning("The save file " + path + " " + read.reason +
                                 "; a new player's progress follows");
            break;
        case SavedDataLoader::FileRead::Outcome::Loaded:
            if (read.ignoredValues > 0) {
                engine::Log::Warning("The save file " + path + " holds " +
                                     std::to_string(read.ignoredValues) +
                                     " unusable values; their defaults are shown");
            }
            // Relies on the loader to fill the optional model whenever it reports Loaded.
            model = std::move(*read.model);
            break;
    }
    out << SavedDataJson::Write(model) << '\n';
    out.flush();
    return 0;
}

}  // namespace Assets::Scripts::SavedData
