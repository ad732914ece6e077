#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/crypto/AesCbc.h"

namespace Assets::Scripts::SavedData {

// Where the save file lives and the key and IV it is encrypted with. The key
// and IV are configuration: the defaults below, replaced by the settings file
// "plenkor_settings.json" in the data folder ({"JsonEncryptionKey": "...",
// "IV": "..."}), replaced in turn by the environment variables
// PLENKOR_SAVE_KEY and PLENKOR_SAVE_IV.
struct SavedDataConstants {
    static constexpr const char* kFileName = "plenkor_release.json";
    static constexpr const char* kSettingsFileName = "plenkor_settings.json";
    static constexpr const char* kKeyVariable = "PLENKOR_SAVE_KEY";
    static constexpr const char* kIvVariable = "PLENKOR_SAVE_IV";
    // 32 characters, one of them outside ASCII (it is stored as '?').
    static constexpr const char* kDefaultJsonEncryptionKey =
        "Qz7#kW2m!Rt9vX&nB4\u00A3hJ6pL8sD%yF0]";
    static constexpr const char* kDefaultIV = "3908172645018273";

    // Empty: the store has no file (nothing is read or written).
    std::filesystem::path SavedDataPath;
    // UTF-8 text.
    std::string JsonEncryptionKey = kDefaultJsonEncryptionKey;
    std::string IV = kDefaultIV;

    // The save file in dataFolder with the configured key and IV. A key that
    // does not give 32 bytes or an IV that does not give 16 is a configuration
    // fault: it is logged and the default is used.
    static SavedDataConstants ForDataFolder(const std::filesystem::path& dataFolder);

    // One byte per character of the UTF-8 text; a character outside 7-bit
    // ASCII (or a byte that is not valid UTF-8) becomes '?'.
    static engine::Bytes ToAsciiBytes(std::string_view text);

    // The key and IV bytes; the defaults' when the texts are of the wrong length.
    engine::AesCbc::Key KeyBytes() const;
    engine::AesCbc::Iv IvBytes() const;
};

}  // namespace Assets::Scripts::SavedData
