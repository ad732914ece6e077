/*
 * Serialises the holder's tree to JSON, encrypts it and replaces the save file, which is touched
 * only after both earlier steps have succeeded.
 */
#include "progress/SavedData/SavedDataWriter.h"

#include "engine/core/Log.h"
#include "engine/crypto/AesCbc.h"
#include "engine/storage/Files.h"
#include "progress/SavedData/SavedDataJson.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace Assets::Scripts::SavedData {

bool SavedDataWriter::Save() {
    const SavedDataConstants& constants = savedDataScriptableObject.Constants();
    const auto cipher = EncryptStringToBytes(
        SavedDataJson::Write(savedDataScriptableObject.RuntimeValue()), constants);
    if (!cipher) {
        return true;
    }
    // A holder that has no file ends here without a warning, since nothing went wrong.
    if (constants.SavedDataPath.empty()) {
        return true;
    }
    std::error_code error;
    if (!engine::Files::WriteAtomically(constants.SavedDataPath, *cipher, error)) {
        engine::Log::Warning("The save file " + constants.SavedDataPath.string() +
                             " could not be written: " + error.message());
        return true;
    }
    return false;
}

std::optional<engine::Bytes> SavedDataWriter::EncryptStringToBytes(
    std::string_view plainText, const SavedDataConstants& constants) {
    if (plainText.empty()) {
        return std::nullopt;
    }
    // The cast views the text's bytes in place, without a copy. Key and IV come from the same
    // constants SavedDataLoader decrypts with; if they change, existing save files no longer load.
    return engine::AesCbc::Encrypt(
        {reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size()},
        constants.KeyBytes(), constants.IvBytes());
}

}  // namespace Assets::Scripts::SavedData
