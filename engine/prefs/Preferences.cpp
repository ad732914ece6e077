/*
 * Holds typed settings in memory and stores them as one JSON object. Open loads the file, getters
 * and setters work on values_ alone, and Save writes everything back. dirty_ is set only by a real
 * change, which lets Save skip a needless write. A value keeps the type it was stored with, and
 * asking for another type is the same as asking for a missing key.
 */
#include "engine/prefs/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A preferences file is a few hundred bytes; anything this large is not ours.
constexpr size_t kMaximumFileBytes = 1024u * 1024u;

// Accepts strings, integers that fit int32_t and numbers that fit a float; booleans, null, arrays
// and objects give nullopt. An integer out of range is refused rather than turned into a float, so
// 3000000000 is dropped.
std::optional<Preferences::Value> ValueFromJson(const Json& json) {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_number_integer()) {
        // Unsigned values are read as such, because one above the int64_t range would wrap to a
        // negative number and could pass the check below.
        if (json.is_number_unsigned()) {
            const auto value = json.get<uint64_t>();
            if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                return static_cast<int32_t>(value);
            }
            return std::nullopt;
        }
        const auto value = json.get<int64_t>();
        if (value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(value);
        }
        return std::nullopt;
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // Checked before narrowing: 1e39 is a finite double but too large for a float.
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(value);
        }
    }
    return std::nullopt;
}

}  // namespace

// Replaces whatever was held before, including changes not yet saved.
void Preferences::Open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    dirty_ = false;
    if (!Read()) {
        values_.clear();
        std::error_code error;
        // Done before a later Save can write to the same path and replace the content that could
        // not be read.
        const auto kept = Files::KeepAside(file_, error);
        Log::Warning("Preferences file " + file_.string() + " could not be read; starting empty" +
                     (kept ? " and keeping it as " + kept->string()
                           : " (and it could not be moved aside: " + error.message() + ")"));
    }
}

bool Preferences::Read() {
    std::error_code error;
    const auto bytes = Files::ReadAll(file_, error, kMaximumFileBytes);
    if (!bytes) {
        // A file that does not exist yet is a normal start with no values. Any other read error
        // counts as a failure and sends Open down the keep-aside path.
        return error == std::errc::no_such_file_or_directory;
    }
    std::string parseError;
    const Json document = ParseDepthLimited<Json>(*bytes, parseError);
    if (document.is_discarded() || !document.is_object()) {
        return false;
    }
    for (const auto& [key, json] : document.items()) {
        // One bad value costs only its own key. dirty_ stays false, so the file keeps that entry
        // until a later change makes Save rewrite it.
        if (auto value = ValueFromJson(json)) {
            values_.insert_or_assign(key, std::move(*value));
        } else {
            Log::Warning("Preferences: ignoring the unusable value of \"" + key + "\"");
        }
    }
    return true;
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// Removing a key that is not there changes nothing and causes no write.
void Preferences::DeleteKey(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
        dirty_ = true;
    }
}

void Preferences::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

// The pointer leads into values_ and must not be kept across a change to the map.
const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// No conversion between types: after SetInt of 3, GetFloat with a default of 1 returns 1.
std::optional<int32_t> Preferences::FindInt(std::string_view key) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<int32_t>(*value)
               ? std::optional<int32_t>(std::get<int32_t>(*value))
               : std::nullopt;
}

std::optional<float> Preferences::FindFloat(std::string_view key) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<float>(*value)
               ? std::optional<float>(std::get<float>(*value))
               : std::nullopt;
}

std::optional<std::string> Preferences::FindString(std::string_view key) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<std::string>(*value)
               ? std::optional<std::string>(std::get<std::string>(*value))
               : std::nullopt;
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    return FindInt(key).value_or(defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return FindFloat(key).value_or(defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string defaultValue) const {
    auto found = FindString(key);
    return found ? std::move(*found) : std::move(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

// Setting an equal value leaves dirty_ alone. The comparison includes the type, so replacing the
// integer 1 with the float 1 is a change. A NaN never equals itself and marks the preferences
// dirty each time.
void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool Preferences::Save() {
    // Without a path there is nowhere to write, and that is reported as failure even when nothing
    // has changed.
    if (file_.empty()) {
        return false;
    }
    if (!dirty_) {
        return true;
    }
    Json document = Json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* number = std::get_if<float>(&value)) {
            // JSON has no NaN or infinity; the library would write null, which ValueFromJson
            // refuses on loading. The value stays in memory and only the file goes without it.
            if (!std::isfinite(*number)) {
                Log::Warning("Preferences: not saving the non-finite value of \"" + key + "\"");
                continue;
            }
            // Widening is exact, so the same float comes back. A whole number is written with a
            // decimal point, 3.0 and not 3, and is therefore read as a float again.
            document[key] = static_cast<double>(*number);
        } else if (const auto* integer = std::get_if<int32_t>(&value)) {
            document[key] = *integer;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // Keys and texts the game stores are UTF-8; replace anything else rather
    // than fail the whole flush over one bad byte.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::error_code error;
    if (!Files::WriteAtomically(file_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                                error)) {
        Log::Warning("Preferences could not be saved to " + file_.string() + ": " +
                     error.message());
        return false;
    }
    // Cleared only after a successful write, so after a failure the next Save tries again.
    dirty_ = false;
    return true;
}

}  // namespace engine
