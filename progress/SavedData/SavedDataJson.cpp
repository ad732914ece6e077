/*
 * Converts the saved-data tree to JSON text and back. Writing goes through one ToJson overload per
 * branch of the tree. Reading starts from a new player's default tree and lays the document over
 * it, so a missing, misplaced or unusable value costs only itself or its element and leaves the
 * default standing. One Overlay travels through all the Read functions and counts what was
 * refused. List entries are matched by position, so the order of the default lists is part of the
 * file format.
 */
#include "progress/SavedData/SavedDataJson.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/DepthLimitedJson.h"
#include "progress/Prizes/PrizeDataModelScriptableObject.h"

namespace Assets::Scripts::SavedData {
namespace {

using Json = nlohmann::ordered_json;

// An achievement is written without an id, so its place in the list is all that ties it to its
// default when read.
Json ToJson(const AchievementsModel& model) {
    Json list = Json::array();
    for (const AchievementModel& achievement : model.AchievementModels) {
        list.push_back(Json{{"Progress", achievement.Progress}});
    }
    return Json{{"AchievementModels", std::move(list)}};
}

Json ToJson(const GameModeModel& model) {
    Json levels = Json::array();
    for (const LevelProgressModel& level : model.LevelsProgress) {
        // Enums are stored as numbers: enumerators can be renamed freely, but changing their
        // values changes the meaning of existing saves.
        levels.push_back(Json{{"LevelId", static_cast<int32_t>(level.LevelId)},
                              {"Progress", static_cast<int32_t>(level.Progress)}});
    }
    return Json{{"Id", static_cast<int32_t>(model.Id)},
                {"ViewedTheEndScene", model.ViewedTheEndScene},
                {"LevelsProgress", std::move(levels)}};
}

Json ToJson(const GameModesModel& model) {
    Json modes = Json::array();
    for (const GameModeModel& mode : model.GameModes) {
        modes.push_back(ToJson(mode));
    }
    return Json{{"GameModes", std::move(modes)},
                {"SelectedGameMode", static_cast<int32_t>(model.SelectedGameMode)},
                {"SelectedLevel", static_cast<int32_t>(model.SelectedLevel)}};
}

// The prizes in use and the locks are stored side by side; nothing here checks that a selected
// prize is unlocked.
Json ToJson(const PrizesModel& model) {
    Json unlocks = Json::array();
    for (const PrizeUnlockModel& unlock : model.Unlocks) {
        unlocks.push_back(Json{{"Id", static_cast<int32_t>(unlock.Id)}, {"Locked", unlock.Locked}});
    }
    return Json{{"SelectedCharacter", static_cast<int32_t>(model.SelectedCharacter)},
                {"SelectedItemPack", static_cast<int32_t>(model.SelectedItemPack)},
                {"SelectedNPCPack", static_cast<int32_t>(model.SelectedNPCPack)},
                {"SelectedSupermarket", static_cast<int32_t>(model.SelectedSupermarket)},
                {"SelectedShoppingCart", static_cast<int32_t>(model.SelectedShoppingCart)},
                {"Unlocks", std::move(unlocks)}};
}

// Takes from a document only what fits the default tree, and counts the rest.
class Overlay {
public:
    // One running total for the whole document, because all sections are read through the same
    // object.
    int Ignored() const { return ignored_; }

    // The member object under key, when present and an object.
    const Json* Object(const Json& parent, const char* key) {
        const Json* value = Find(parent, key);
        // A missing key gives null without being counted, while a value of the wrong kind gives
        // null and counts once, however much it contains.
        if (value != nullptr && !value->is_object()) {
            ++ignored_;
            return nullptr;
        }
        return value;
    }

    const Json* Array(const Json& parent, const char* key) {
        const Json* value = Find(parent, key);
        if (value != nullptr && !value->is_array()) {
            ++ignored_;
            return nullptr;
        }
        return value;
    }

    void Bool(const Json& parent, const char* key, bool& field) {
        if (const Json* value = Find(parent, key)) {
            // Only true and false are taken; the numbers 0 and 1 are refused and counted.
            if (value->is_boolean()) {
                field = value->get<bool>();
            } else {
                ++ignored_;
            }
        }
    }

    // An integer in [minimum, maximum]; others keep the field as it is.
    void Int(const Json& parent, const char* key, int32_t& field,
             int32_t minimum = std::numeric_limits<int32_t>::min(),
             int32_t maximum = std::numeric_limits<int32_t>::max()) {
        if (const Json* value = Find(parent, key)) {
            // The range is checked before the assignment, and a number outside it is dropped
            // instead of being moved to the nearest limit: with a range of 0 to 10, a 12 leaves
            // the field unchanged.
            if (auto number = AsInt32(*value); number && *number >= minimum && *number <= maximum) {
                field = *number;
            } else {
                ++ignored_;
            }
        }
    }

    // Leaves the choice of valid values to accept, which lets a caller demand more than a number
    // within the enum, as ReadPrizes does with prize types.
    template <class Enum, class Accept>
    void Enumeration(const Json& parent, const char* key, Enum& field, Accept accept) {
        if (const Json* value = Find(parent, key)) {
            if (auto number = AsInt32(*value); number && accept(static_cast<Enum>(*number))) {
                field = static_cast<Enum>(*number);
            } else {
                ++ignored_;
            }
        }
    }

    // True unless the element names another id than the default at its place.
    template <class Enum>
    bool SameId(const Json& element, const char* key, Enum expected) {
        const Json* value = Find(element, key);
        // An element without an id is trusted to be in its right place, and its position alone
        // decides.
        if (value == nullptr) {
            return true;
        }
        const auto number = AsInt32(*value);
        if (number && static_cast<Enum>(*number) == expected) {
            return true;
        }
        // Counts the whole element as one ignored value, since the caller then skips everything in
        // it.
        ++ignored_;
        return false;
    }

    // Calls apply(element, target) for the elements that have a default to
    // land on; extra elements and elements that are not objects are ignored.
    template <class T, class Apply>
    void Elements(const Json* array, std::vector<T>& targets, Apply apply) {
        if (array == nullptr) {
            return;
        }
        // The defaults fix the length of the list. With 40 defaults, 45 elements apply the first
        // 40 and count 5 as ignored, while 10 elements leave the last 30 defaults untouched and
        // count nothing.
        const size_t count = std::min(array->size(), targets.size());
        ignored_ += static_cast<int>(array->size() - count);
        for (size_t index = 0; index < count; ++index) {
            const Json& element = (*array)[index];
            if (element.is_object()) {
                apply(element, targets[index]);
            } else {
                ++ignored_;
            }
        }
    }

private:
    // The pointer leads into the parsed document, so it is usable only while that document lives.
    static const Json* Find(const Json& parent, const char* key) {
        const auto found = parent.find(key);
        return found == parent.end() ? nullptr : &*found;
    }

    static std::optional<int32_t> AsInt32(const Json& value) {
        // Has to be tested first: the library's is_number_integer is also true for unsigned
        // values, and reading a very large one as int64_t would turn it negative. So 3000000000 is
        // compared as unsigned, exceeds 2147483647 and gives nullopt.
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                return static_cast<int32_t>(number);
            }
        } else if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max()) {
                return static_cast<int32_t>(number);
            }
        }
        // Fractional numbers, texts and other kinds end here too; even 2.0 is refused, because it
        // is parsed as a floating-point value.
        return std::nullopt;
    }

    int ignored_ = 0;
};

bool IsValidGameMode(GameMode mode) {
    return mode == GameMode::Timer || mode == GameMode::MoveCount;
}

void ReadAchievements(Overlay& overlay, const Json& json, AchievementsModel& model) {
    overlay.Elements(overlay.Array(json, "AchievementModels"), model.AchievementModels,
                     [&](const Json& element, AchievementModel& achievement) {
                         // The upper limit comes from the default entry at this position and not
                         // from the file, so saved progress cannot exceed the achievement's own
                         // target.
                         overlay.Int(element, "Progress", achievement.Progress, 0,
                                     achievement.Target());
                     });
}

void ReadGameModes(Overlay& overlay, const Json& json, GameModesModel& model) {
    overlay.Elements(overlay.Array(json, "GameModes"), model.GameModes,
                     [&](const Json& element, GameModeModel& mode) {
                         // A mode with another id is skipped together with all its levels, so they
                         // cannot land on the wrong mode.
                         if (!overlay.SameId(element, "Id", mode.Id)) {
                             return;
                         }
                         overlay.Bool(element, "ViewedTheEndScene", mode.ViewedTheEndScene);
                         overlay.Elements(
                             overlay.Array(element, "LevelsProgress"), mode.LevelsProgress,
                             [&](const Json& levelJson, LevelProgressModel& level) {
                                 // Level ids are unique across both modes, so this check also
                                 // refuses a level that belongs to the other mode.
                                 if (overlay.SameId(levelJson, "LevelId", level.LevelId)) {
                                     overlay.Enumeration(
                                         levelJson, "Progress", level.Progress,
                                         [](LevelProgress progress) { return IsValid(progress); });
                                 }
                             });
                     });
    overlay.Enumeration(json, "SelectedGameMode", model.SelectedGameMode, IsValidGameMode);
    // The lambda picks the LevelId overload; the bare name IsValid is overloaded, so the template
    // could not deduce its type.
    overlay.Enumeration(json, "SelectedLevel", model.SelectedLevel,
                        [](LevelId level) { return IsValid(level); });
}

void ReadPrivacyPolicy(Overlay& overlay, const Json& json, PrivacyPolicyModel& model) {
    overlay.Bool(json, "Consent", model.Consent);
    // Takes the full int32_t range: an unknown version does no harm here, as the consent check
    // compares it with the latest one.
    overlay.Int(json, "Version", model.Version);
}

void ReadPrizes(Overlay& overlay, const Json& json, PrizesModel& model) {
    // A prize in use must be of the type it is used for: the scenes look up
    // the templates of that type by it.
    const Prizes::PrizeDataModelScriptableObject table;
    // Builds one check per prize type. The type is captured by value because it is a parameter
    // that ends with the outer call, while the table is captured by reference and outlives the
    // checks, which are used only inside this function.
    const auto ofType = [&table](PrizeTypeEnum type) {
        return [&table, type](PrizeId id) {
            const Prizes::PrizeDataModel* prize = table.Get(id);
            // The null test comes first so that a number with no entry in the table is refused
            // like a prize of the wrong type.
            return prize != nullptr && prize->PrizeType == type;
        };
    };
    overlay.Enumeration(json, "SelectedCharacter", model.SelectedCharacter,
                        ofType(PrizeTypeEnum::Character));
    overlay.Enumeration(json, "SelectedItemPack", model.SelectedItemPack,
                        ofType(PrizeTypeEnum::Items));
    overlay.Enumeration(json, "SelectedNPCPack", model.SelectedNPCPack,
                        ofType(PrizeTypeEnum::NPCs));
    overlay.Enumeration(json, "SelectedSupermarket", model.SelectedSupermarket,
                        ofType(PrizeTypeEnum::Supermarket));
    overlay.Enumeration(json, "SelectedShoppingCart", model.SelectedShoppingCart,
                        ofType(PrizeTypeEnum::ShoppingCart));
    overlay.Elements(overlay.Array(json, "Unlocks"), model.Unlocks,
                     [&](const Json& element, PrizeUnlockModel& unlock) {
                         // The id is compared only, never assigned, so the list keeps one entry
                         // per prize whatever the file says.
                         if (overlay.SameId(element, "Id", unlock.Id)) {
                             overlay.Bool(element, "Locked", unlock.Locked);
                         }
                     });
}

}  // namespace

std::string SavedDataJson::Write(const SavedDataModel& model) {
    // The ordered JSON type keeps the keys in the order given here, so equal trees give identical
    // text. A key renamed here must be renamed in the Read functions too, or its old value is
    // silently replaced by the default.
    const Json document{{"Version", model.Version},
                        {"AchievementsModel", ToJson(model.AchievementsModel)},
                        {"GameModesModel", ToJson(model.GameModesModel)},
                        {"PrivacyPolicy", Json{{"Consent", model.PrivacyPolicy.Consent},
                                               {"Version", model.PrivacyPolicy.Version}}},
                        {"PrizesModel", ToJson(model.PrizesModel)}};
    return document.dump(4);
}

std::optional<SavedDataModel> SavedDataJson::Read(std::string_view text, int* ignoredValues) {
    std::string parseError;
    const Json document = engine::ParseDepthLimited<Json>(text, parseError);
    // The only case that rejects the text as a whole; ignoredValues is then left unwritten, so
    // callers should look at it only after a result.
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    // Holds the complete default tree, which also supplies the list lengths, ids and achievement
    // targets the document is checked against.
    SavedDataModel model;
    Overlay overlay;
    overlay.Int(document, "Version", model.Version);
    // Each section stands alone: if one is missing or not an object, its defaults stay and the
    // sections after it are still read.
    if (const Json* achievements = overlay.Object(document, "AchievementsModel")) {
        ReadAchievements(overlay, *achievements, model.AchievementsModel);
    }
    if (const Json* modes = overlay.Object(document, "GameModesModel")) {
        ReadGameModes(overlay, *modes, model.GameModesModel);
    }
    if (const Json* privacy = overlay.Object(document, "PrivacyPolicy")) {
        ReadPrivacyPolicy(overlay, *privacy, model.PrivacyPolicy);
    }
    if (const Json* prizes = overlay.Object(document, "PrizesModel")) {
        ReadPrizes(overlay, *prizes, model.PrizesModel);
    }
    // The count is optional; a caller that does not need it passes null.
    if (ignoredValues != nullptr) {
        *ignoredValues = overlay.Ignored();
    }
    return model;
}

}  // namespace Assets::Scripts::SavedData
