/*
 * Loads the achievement table from a JSON file and looks entries up by id. An unreadable file or a
 * wrong outer shape gives no table at all, while a bad entry is only skipped with a warning. The
 * table can therefore lack some ids, and callers of Get must expect null.
 */
#include "progress/Achievements/AchievementDataSO.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace Assets::Scripts::Achievements {
namespace {

using Json = nlohmann::ordered_json;
using SavedData::AchievementId;

// Tries every value from 0 up to kAchievementIdCount, so the ids must stay consecutive from zero
// to be found. The name must match exactly, including case.
std::optional<AchievementId> IdByName(const std::string& name) {
    for (int32_t value = 0; value < SavedData::kAchievementIdCount; ++value) {
        const auto id = static_cast<AchievementId>(value);
        if (name == SavedData::ToString(id)) {
            return id;
        }
    }
    return std::nullopt;
}

// A non-object entry, a missing member and a non-string value all give an empty string, where
// reading a number as a string would throw.
std::string StringMember(const Json& entry, const char* key) {
    if (!entry.is_object()) {
        return {};
    }
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// With duplicate ids the first entry wins. The pointer leads into data, so adding entries can
// invalidate it.
const AchievementData* AchievementDataSO::Get(AchievementId achievementId) const {
    const auto found =
        std::find_if(data.begin(), data.end(), [achievementId](const AchievementData& entry) {
            return entry.AchievementId == achievementId;
        });
    return found == data.end() ? nullptr : &*found;
}

std::optional<AchievementDataSO> AchievementDataSO::LoadFromFile(
    const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = engine::Files::ReadAll(file, error);
    if (!bytes) {
        engine::Log::Error("Achievement table " + file.string() +
                           " could not be read: " + error.message());
        return std::nullopt;
    }
    std::string parseError;
    const Json document = engine::ParseDepthLimited<Json>(*bytes, parseError);
    // The order matters: the const index operator needs an object that holds the key, which the
    // first two tests establish.
    if (!document.is_object() || !document.contains("achievements") ||
        !document["achievements"].is_array()) {
        engine::Log::Error("Achievement table " + file.string() +
                           " is not an object with an \"achievements\" array");
        return std::nullopt;
    }
    AchievementDataSO table;
    for (const Json& entry : document["achievements"]) {
        const std::string name = StringMember(entry, "AchievementId");
        const std::string key = StringMember(entry, "DescriptionLocalizedId");
        const auto id = IdByName(name);
        // An unknown id name or an empty description key drops just this entry; the rest still
        // load.
        if (!id || key.empty()) {
            engine::Log::Warning("Achievement table " + file.string() + ": skipping entry " +
                                 entry.dump());
            continue;
        }
        table.data.push_back({*id, key});
    }
    return table;
}

}  // namespace Assets::Scripts::Achievements
