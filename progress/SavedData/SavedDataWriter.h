#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/Bytes.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/SavedDataConstants.h"

namespace Assets::Scripts::SavedData {

class SavedDataScriptableObject;

// Writes the whole tree to the save file: indented JSON, AES-256-CBC, then an
// atomic replace (temporary file, flush, rename, flush the folder), so an
// interrupted save leaves the previous file whole. Cheap to make: create one
// over the shared holder when you need to save.
class SavedDataWriter : public ISaveDataWriter {
public:
    explicit SavedDataWriter(SavedDataScriptableObject& savedDataScriptableObject)
        : savedDataScriptableObject(savedDataScriptableObject) {}

    // False when the file was written; true when it was not (no file
    // configured, the folder cannot be written...): the tree in memory stays
    // as it is and the next save point tries again. Callers need not act on it.
    bool Save() override;

    // std::nullopt for an empty text or when the cipher fails.
    static std::optional<engine::Bytes> EncryptStringToBytes(std::string_view plainText,
                                                             const SavedDataConstants& constants);

private:
    SavedDataScriptableObject& savedDataScriptableObject;
};

}  // namespace Assets::Scripts::SavedData
