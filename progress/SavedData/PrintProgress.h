#pragma once

#include <filesystem>
#include <ostream>

namespace Assets::Scripts::SavedData {

// The support command: prints the saved-data tree the game would load from
// dataFolder (a new player's when there is no usable file) as indented JSON,
// and changes nothing on disk. Problems with the file go to the log. Returns
// the process exit code, 0.
int PrintProgress(const std::filesystem::path& dataFolder, std::ostream& out);

}  // namespace Assets::Scripts::SavedData
