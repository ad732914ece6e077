/*
 * Works out the save path, key and IV for a data folder. ForDataFolder starts from the defaults,
 * lets the settings file and then the environment replace them, and checks the lengths last, so
 * only the final texts are judged. Lengths are measured on the bytes from ToAsciiBytes, the same
 * conversion KeyBytes and IvBytes use, so a text that passes the check is the one used for the
 * cipher.
 */
#include "progress/SavedData/SavedDataConstants.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace Assets::Scripts::SavedData {
namespace {

using Json = nlohmann::ordered_json;

// Length of the UTF-8 sequence a lead byte starts, or 0 for a byte that
// cannot start one.
size_t SequenceLength(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could start only overlong forms, so
    // all of these end at 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    // Leads from 0xF5 up would go past U+10FFFF, the last Unicode code point.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Converts the text and accepts it only at exactly N bytes; a shorter or longer one is neither
// padded nor cut.
template <size_t N>
std::optional<std::array<uint8_t, N>> Exactly(std::string_view text) {
    const engine::Bytes bytes = SavedDataConstants::ToAsciiBytes(text);
    if (bytes.size() != N) {
        return std::nullopt;
    }
    std::array<uint8_t, N> result{};
    std::copy(bytes.begin(), bytes.end(), result.begin());
    return result;
}

std::optional<std::string> TextSetting(const Json& settings, const char* key) {
    const auto found = settings.find(key);
    if (found == settings.end()) {
        return std::nullopt;
    }
    if (!found->is_string()) {
        engine::Log::Error(std::string("Save settings: \"") + key + "\" is not a text; ignored");
        return std::nullopt;
    }
    return found->get<std::string>();
}

void ReadSettingsFile(const std::filesystem::path& file, SavedDataConstants& constants) {
    std::error_code error;
    const auto bytes = engine::Files::ReadAll(file, error, 64u * 1024u);
    if (!bytes) {
        // The settings file is optional, so its absence passes silently while other read errors
        // are logged.
        if (error != std::errc::no_such_file_or_directory) {
            engine::Log::Error("Save settings " + file.string() +
                               " could not be read: " + error.message());
        }
        return;
    }
    std::string parseError;
    const Json settings = engine::ParseDepthLimited<Json>(*bytes, parseError);
    // Text that fails to parse ends here as well, since a discarded value is not an object.
    if (!settings.is_object()) {
        engine::Log::Error("Save settings " + file.string() + " are not a JSON object; ignored");
        return;
    }
    // Each setting is replaced separately, so a file that holds only an IV leaves the key as it
    // was. Lengths are left to ForDataFolder.
    if (auto key = TextSetting(settings, "JsonEncryptionKey")) {
        constants.JsonEncryptionKey = *key;
    }
    if (auto iv = TextSetting(settings, "IV")) {
        constants.IV = *iv;
    }
}

}  // namespace

engine::Bytes SavedDataConstants::ToAsciiBytes(std::string_view text) {
    engine::Bytes bytes;
    bytes.reserve(text.size());
    size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<uint8_t>(text[index]);
        const size_t length = SequenceLength(lead);
        // The length test comes first, so the loop never reads past the end of the text; the loop
        // then requires each following byte to have the form 10xxxxxx.
        bool whole = length != 0 && index + length <= text.size();
        for (size_t next = 1; whole && next < length; ++next) {
            whole = (static_cast<uint8_t>(text[index + next]) & 0xC0) == 0x80;
        }
        if (!whole) {
            bytes.push_back('?');
            // Skips just the one bad byte, so what follows is still read: the bytes C2 41 give
            // "?A".
            ++index;
            continue;
        }
        // A longer sequence shrinks to a single '?', so the two bytes C3 A9 count as one character
        // towards the key length.
        bytes.push_back(length == 1 ? lead : static_cast<uint8_t>('?'));
        index += length;
    }
    return bytes;
}

SavedDataConstants SavedDataConstants::ForDataFolder(const std::filesystem::path& dataFolder) {
    SavedDataConstants constants;
    constants.SavedDataPath = dataFolder / kFileName;
    ReadSettingsFile(dataFolder / kSettingsFileName, constants);
    // Runs after the settings file so that the environment wins; a variable set to an empty text
    // counts as not set.
    if (const char* key = std::getenv(kKeyVariable); key != nullptr && *key != '\0') {
        constants.JsonEncryptionKey = key;
    }
    if (const char* iv = std::getenv(kIvVariable); iv != nullptr && *iv != '\0') {
        constants.IV = iv;
    }
    // Key and IV fall back separately, so a bad key does not discard a good IV.
    if (!Exactly<32>(constants.JsonEncryptionKey)) {
        engine::Log::Error("The configured save key is not 32 characters; using the default key");
        constants.JsonEncryptionKey = kDefaultJsonEncryptionKey;
    }
    if (!Exactly<16>(constants.IV)) {
        engine::Log::Error("The configured save IV is not 16 characters; using the default IV");
        constants.IV = kDefaultIV;
    }
    return constants;
}

engine::AesCbc::Key SavedDataConstants::KeyBytes() const {
    // Checked again because the fields are public and may have been changed since ForDataFolder.
    if (auto key = Exactly<32>(JsonEncryptionKey)) {
        return *key;
    }
    // Dereferenced without a check, so the default has to convert to exactly 32 bytes; the IV
    // default below is bound to 16 in the same way.
    return *Exactly<32>(kDefaultJsonEncryptionKey);
}

engine::AesCbc::Iv SavedDataConstants::IvBytes() const {
    if (auto iv = Exactly<16>(IV)) {
        return *iv;
    }
    return *Exactly<16>(kDefaultIV);
}

}  // namespace Assets::Scripts::SavedData
