#pragma once

#include <optional>
#include <span>
#include <string>

#include "progress/SavedData/ISavedDataLoader.h"
#include "progress/SavedData/SavedDataConstants.h"
#include "progress/SavedData/SavedDataModel.h"

namespace Assets::Scripts::SavedData {

class ISaveDataWriter;
class SavedDataScriptableObject;

// Reads the save file into the holder. A file that exists but cannot be read,
// decrypted or parsed leaves the tree as it was and is moved aside (to
// "plenkor_release.json.unreadable-<time>") with a warning, so that the next
// save point cannot destroy the player's progress. A readable file some of
// whose values were unusable is loaded (those values keep their defaults) and
// a copy of it is kept under the same kind of name.
class SavedDataLoader : public ISavedDataLoader {
public:
    struct FileRead {
        enum class Outcome { Missing, Loaded, Unreadable };
        Outcome outcome = Outcome::Missing;
        std::optional<SavedDataModel> model;  // when Loaded
        int ignoredValues = 0;                // when Loaded
        std::string reason;                   // when Unreadable
    };

    // savedDataWriter is held for its owners; loading never saves.
    SavedDataLoader(SavedDataScriptableObject& savedData, ISaveDataWriter& savedDataWriter)
        : savedData(savedData), savedDataWriter(savedDataWriter) {}

    void Load() override;
    // False when a file was loaded, true when nothing was.
    bool LoadSavedDataFile();

    // std::nullopt for no bytes or a cipher that fails (wrong padding after a
    // damaged or foreign file). A leading byte-order mark is dropped.
    static std::optional<std::string> DecryptStringFromBytes(std::span<const uint8_t> cipherText,
                                                             const SavedDataConstants& constants);

    // Reads and decodes the file without changing anything on disk.
    static FileRead ReadSavedDataFile(const SavedDataConstants& constants);

private:
    SavedDataScriptableObject& savedData;
    [[maybe_unused]] ISaveDataWriter& savedDataWriter;
};

}  // namespace Assets::Scripts::SavedData
