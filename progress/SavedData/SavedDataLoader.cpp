/*
 * Turns the encrypted save file back into the live progress tree of the shared holder.
 * ReadSavedDataFile fetches the bytes, decrypts them, parses the JSON and sorts the result into
 * missing, unreadable or loaded. LoadSavedDataFile acts on that outcome: it sets an unreadable
 * file aside, copies one with ignored values, and replaces the tree only when a model was loaded.
 */
#include "progress/SavedData/SavedDataLoader.h"

#include "engine/core/Log.h"
#include "engine/crypto/AesCbc.h"
#include "engine/storage/Files.h"
#include "progress/SavedData/SavedDataJson.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace Assets::Scripts::SavedData {
namespace {

// The document is a few kilobytes; a file this large is not a save file.
constexpr size_t kMaximumFileBytes = 4u * 1024u * 1024u;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void SavedDataLoader::Load() {
    LoadSavedDataFile();
}

bool SavedDataLoader::LoadSavedDataFile() {
    const SavedDataConstants& constants = savedData.Constants();
    FileRead read = ReadSavedDataFile(constants);
    const std::string path = constants.SavedDataPath.string();
    if (read.outcome == FileRead::Outcome::Missing) {
        return true;
    }
    std::error_code error;
    if (read.outcome == FileRead::Outcome::Unreadable) {
        const auto kept = engine::Files::KeepAside(constants.SavedDataPath, error);
        engine::Log::Warning("The save file " + path + " " + read.reason +
                             "; starting from a new player's progress. " +
                             (kept ? "The file is kept as " + kept->string()
                                   : "It could not be moved aside: " + error.message()));
        return true;
    }
    // The copy is made before the tree is replaced, because a later save writes the defaults over
    // the values that were ignored here.
    if (read.ignoredValues > 0) {
        const auto kept = engine::Files::KeepCopy(constants.SavedDataPath, error);
        engine::Log::Warning("The save file " + path + " holds " +
                             std::to_string(read.ignoredValues) +
                             " unusable values, which keep their defaults. " +
                             (kept ? "A copy is kept as " + kept->string()
                                   : "No copy could be kept: " + error.message()));
    }
    // ReadSavedDataFile reports Loaded only once the model is set, so it can be dereferenced here
    // without a check.
    savedData.SetRuntimeValue(std::move(*read.model));
    return false;
}

SavedDataLoader::FileRead SavedDataLoader::ReadSavedDataFile(const SavedDataConstants& constants) {
    FileRead read;
    if (constants.SavedDataPath.empty()) {
        return read;
    }
    std::error_code error;
    const auto bytes = engine::Files::ReadAll(constants.SavedDataPath, error, kMaximumFileBytes);
    if (!bytes) {
        // A file that does not exist is a new player's normal start, so the outcome stays Missing
        // and nothing is logged or moved.
        if (error != std::errc::no_such_file_or_directory) {
            read.outcome = FileRead::Outcome::Unreadable;
            // The reason continues the warning in LoadSavedDataFile after "The save file <path> ",
            // so each one has to start with a verb.
            read.reason = "could not be read (" + error.message() + ")";
        }
        return read;
    }
    const auto text = DecryptStringFromBytes(*bytes, constants);
    if (!text) {
        read.outcome = FileRead::Outcome::Unreadable;
        read.reason = "could not be decrypted";
        return read;
    }
    read.model = SavedDataJson::Read(*text, &read.ignoredValues);
    if (!read.model) {
        read.outcome = FileRead::Outcome::Unreadable;
        read.reason = "does not hold saved progress";
        return read;
    }
    read.outcome = FileRead::Outcome::Loaded;
    return read;
}

std::optional<std::string> SavedDataLoader::DecryptStringFromBytes(
    std::span<const uint8_t> cipherText, const SavedDataConstants& constants) {
    if (cipherText.empty()) {
        return std::nullopt;
    }
    const auto plain =
        engine::AesCbc::Decrypt(cipherText, constants.KeyBytes(), constants.IvBytes());
    if (!plain) {
        return std::nullopt;
    }
    std::string text(plain->begin(), plain->end());
    // Only a mark at the very start is dropped, so that the JSON text begins with its own first
    // character.
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

}  // namespace Assets::Scripts::SavedData
