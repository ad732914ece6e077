/*
 * Turns the JSON files of the content folder into plain structures and loads the heavier assets
 * when they are asked for. The constructor runs the readers of level, character, trolley, item and
 * HUD settings, and a fault they find leaves as a ContentError that names the file. Values pass
 * through two helpers: Field falls back to a default when a key is absent, while Required treats
 * that as a fault. Menus, links, pictures, sprite tables, tiles and sounds come later through
 * accessors that fill a cache and return a reference into it. Those caches live as long as the
 * GameContent, so it must outlive whoever holds such a reference.
 */
#include "scenes/GameContent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/render/SpriteTableLoader.h"
#include "engine/storage/Files.h"
#include "engine/tiled/TiledError.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledTileFactory.h"
#include "progress/SavedData/EnumFromName.h"

namespace scenes {
namespace {

using nlohmann::json;

// The fixed settings files sit in this folder. The looks file and the sound table are instead
// named by level.json, with paths that start at the content folder itself.
constexpr const char* kConfigFolder = "config";

// Both ways to fail end in the same exception type. The read error is passed on as it stands,
// while the parse error gets the file name put in front.
json ReadJson(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text =
        engine::Files::ReadText(file, engine::FileLimits::kTableBytes, error);
    if (!text) {
        throw ContentError(error);
    }
    json document = engine::ParseDepthLimited(*text, error);
    // The parser reports bad input through a discarded value and the error text, not an exception,
    // so this test has to come before the document is used.
    if (document.is_discarded()) {
        throw ContentError(file.string() + ": " + error);
    }
    return document;
}

// A float that a number in the file can become without overflowing.
bool FitsFloat(const json& value) {
    // The comparison is made in double, before any narrowing. 1e39 is a valid double but lies
    // above the largest float, about 3.4e38, so it is refused here; converting it would be
    // undefined.
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Only float and lists of float need this extra test, because a conversion to float does not
// report overflow. Other types pass here and are judged by get<T>() in Field.
template <class T>
bool FitsType(const json& value) {
    if constexpr (std::is_same_v<T, float>) {
        return FitsFloat(value);
    } else if constexpr (std::is_same_v<T, std::vector<float>>) {
        // An empty list passes, since all_of is true when there is nothing to test. Callers that
        // need a certain length check it themselves.
        return value.is_array() && std::all_of(value.begin(), value.end(), FitsFloat);
    } else {
        return true;
    }
}

// Reads a field with a type check; the message names the file and the field.
template <class T>
T Field(const json& object, const char* key, const T& fallback, const std::filesystem::path& file) {
    // A value that is not an object counts as one without the key, so the fallback applies there
    // too. A key that is present with a null is not absent: for a float or a string it ends in the
    // type error below.
    if (!object.is_object() || !object.contains(key)) {
        return fallback;
    }
    const std::string fault = file.string() + ": \"" + key + "\" has the wrong type";
    // This must run before get<T>(), which would narrow a number that is too large without
    // complaint.
    if (!FitsType<T>(object.at(key))) {
        throw ContentError(fault + " or lies beyond the range of a float");
    }
    // The library throws its own exception on a mismatch, such as a number where a string is
    // wanted. It is translated here so that callers deal with ContentError and the message holds
    // file and key.
    try {
        return object.at(key).get<T>();
    } catch (const json::exception&) {
        throw ContentError(fault);
    }
}

// Tests for presence first and then hands over to Field for the type and range checks. The T{}
// passed along is just a filler: the key is known to exist, so Field does not reach its fallback.
// An empty string or list still counts as present.
template <class T>
T Required(const json& object, const char* key, const std::filesystem::path& file) {
    if (!object.is_object() || !object.contains(key)) {
        throw ContentError(file.string() + ": \"" + key + "\" is missing");
    }
    return Field<T>(object, key, T{}, file);
}

// Names become ids once, while loading, so later code compares enum values and a misspelt name
// stops the load instead of leaving a template that matches nothing.
PrizeId PrizeFromName(const std::string& name, const std::filesystem::path& file) {
    if (const auto id = Assets::Scripts::SavedData::EnumFromName<PrizeId>(
            name, Assets::Scripts::SavedData::kPrizeIdCount)) {
        return *id;
    }
    throw ContentError(file.string() + ": no prize is called \"" + name + "\"");
}

// All four channels must be given, alpha included. The scale runs from 0 to 1, so a colour written
// for 0 to 255, such as [255, 128, 0, 1], is refused at its first channel.
engine::Color ColorFrom(const json& rgba, const std::filesystem::path& file) {
    const auto channel = [](const json& value) {
        return value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= 1.0;
    };
    // The tests run left to right: the value is known to be a list of four before its channels are
    // examined, and the indexing below relies on that.
    if (!rgba.is_array() || rgba.size() != 4 || !std::all_of(rgba.begin(), rgba.end(), channel)) {
        throw ContentError(file.string() + ": a colour must be [r, g, b, a], each from 0 to 1");
    }
    return {rgba[0].get<float>(), rgba[1].get<float>(), rgba[2].get<float>(), rgba[3].get<float>()};
}

// The result refers into the document passed in, so the caller must keep that document in a named
// variable while it loops. An empty list is accepted; a missing one is a fault.
const json& Templates(const json& document, const std::filesystem::path& file) {
    if (!document.contains("templates") || !document["templates"].is_array()) {
        throw ContentError(file.string() + ": \"templates\" must be a list");
    }
    return document["templates"];
}

// The sound and the templates are mandatory, while the volume keeps the structure's default of 1.
// A template may leave out its sprite, which then stays empty.
HazardConfig HazardFrom(const json& document, const char* key, const std::filesystem::path& file) {
    // This local copy owns the data that the loop over Templates walks through.
    const json hazard = Required<json>(document, key, file);
    HazardConfig config;
    config.sound = Required<std::string>(hazard, "sound", file);
    config.volume = Field<float>(hazard, "volume", config.volume, file);
    for (const json& entry : Templates(hazard, file)) {
        // The braces fill ThemedTemplateConfig by position. The last two members are both strings,
        // so swapping them would compile and mix up table and sprite.
        config.templates.push_back(
            {PrizeFromName(Required<std::string>(entry, "theme", file), file),
             Required<std::string>(entry, "sprites", file),
             Field<std::string>(entry, "sprite", "", file)});
    }
    return config;
}

}  // namespace

// The readers do not use each other's results, so their order only decides which fault is reported
// first. An exception from one of them leaves the constructor, so no half-filled object reaches a
// caller.
GameContent::GameContent(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {
    ReadLevelSettings();
    ReadCharacters();
    ReadTrolleys();
    ReadItems();
    ReadHud();
}

GameContent::~GameContent() = default;

// The camera and thief sections may be absent, but the till, sounds, looks and hazards may not.
// Missing sections are replaced by an empty object, so a level.json without "till" is reported as
// lacking "sprites".
void GameContent::ReadLevelSettings() {
    const auto file = dir_ / kConfigFolder / "level.json";
    const json document = ReadJson(file);
    const json camera = Field<json>(document, "camera", json::object(), file);
    // The member is passed as its own fallback, so the initial value from the class declaration
    // stays in force when the key is absent. The other readers use the same pattern.
    fieldOfView_ = Field<float>(camera, "fieldOfView", fieldOfView_, file);
    cameraDistance_ = Field<float>(camera, "cameraDistance", cameraDistance_, file);
    const auto damping = Field<std::vector<float>>(camera, "damping", {1, 1, 1}, file);
    // Field vouches for the element type but not for the length, and the next lines index three
    // elements.
    if (damping.size() != 3) {
        throw ContentError(file.string() + ": \"damping\" must be [x, y, z]");
    }
    damping_ = {damping[0], damping[1], damping[2]};
    const json till = Field<json>(document, "till", json::object(), file);
    tillSprites_ = Required<std::string>(till, "sprites", file);
    tillRadius_ = Field<float>(till, "colliderRadius", tillRadius_, file);
    const json thief = Field<json>(document, "thief", json::object(), file);
    // Only levels with a thief need its pictures.
    thiefSprites_ = Field<std::string>(thief, "sprites", "", file);
    // Just the path is kept. The table needs an audio system to load its clips, so that waits for
    // SoundTable.
    soundsFile_ = Required<std::string>(document, "sounds", file);
    // This has to be set before ReadLooks, which checks that the listed looks include it.
    authoredLook_ = PrizeFromName(Required<std::string>(document, "authoredLook", file), file);
    ReadLooks(Required<std::string>(document, "looks", file));
    ReadHazards(document, file);
}

// The templates of the level hazards: spillages, swinging aisles and the NPC packs.
void GameContent::ReadHazards(const nlohmann::json& document, const std::filesystem::path& file) {
    // Each of the three hazard sections is mandatory, even if its list of templates is empty.
    spillages_ = HazardFrom(document, "spillages", file);
    swingingAisles_ = HazardFrom(document, "swingingAisles", file);
    const json npcs = Required<json>(document, "npcs", file);
    for (const json& entry : Templates(npcs, file)) {
        // Three strings follow one another here, so their order must match the members of
        // NPCPackConfig; the compiler would not notice a swap.
        npcPacks_.push_back({PrizeFromName(Required<std::string>(entry, "pack", file), file),
                             Required<std::string>(entry, "shopper", file),
                             Required<std::string>(entry, "shopAssistant", file),
                             Required<std::string>(entry, "securityGuard", file)});
    }
}

// Fills looks_ from the file that level.json names, given relative to the content folder.
void GameContent::ReadLooks(const std::string& looksFile) {
    const auto file = dir_ / looksFile;
    const json document = ReadJson(file);
    // Looping over a JSON object would walk its values without complaint, so the list form is
    // checked explicitly.
    if (!document.is_array()) {
        throw ContentError(file.string() + ": must be a list of looks");
    }
    for (const json& entry : document) {
        LookConfig look;
        look.prize = PrizeFromName(Required<std::string>(entry, "id", file), file);
        // The file names each tileset relative to itself. Putting its own folder in front makes
        // the stored path start at the content folder: with looks file "a/looks.json", the tileset
        // "b.json" is kept as "a/b.json". TilesOfTileset relies on this when it joins the path to
        // dir_.
        look.tileset = (std::filesystem::path(looksFile).parent_path() /
                        Required<std::string>(entry, "tileset", file))
                           .generic_string();
        look.background = ColorFrom(Required<json>(entry, "backgroundColor", file), file);
        look.menu = ColorFrom(Required<json>(entry, "menuColor", file), file);
        looks_.push_back(std::move(look));
    }
    // This can be judged only after the loop, when the list is complete.
    if (FindLook(authoredLook_) == nullptr) {
        throw ContentError(file.string() + ": the look the levels are drawn in is not listed");
    }
}

// The radius and the sound are optional, but the templates must be there, each with a known prize
// and a sprite table. The table is kept as a path and is not opened here.
void GameContent::ReadCharacters() {
    const auto file = dir_ / kConfigFolder / "characters.json";
    const json document = ReadJson(file);
    shopperRadius_ = Field<float>(document, "colliderRadius", shopperRadius_, file);
    personSound_ = Field<std::string>(document, "personSound", "", file);
    for (const json& entry : Templates(document, file)) {
        characters_.push_back({PrizeFromName(Required<std::string>(entry, "prize", file), file),
                               Required<std::string>(entry, "sprites", file)});
    }
}

// Crash sounds may be left out, which gives an empty list, so users of CrashSounds() must allow
// for that.
void GameContent::ReadTrolleys() {
    const auto file = dir_ / kConfigFolder / "trolleys.json";
    const json document = ReadJson(file);
    crashSounds_ = Field<std::vector<std::string>>(document, "crashSounds", {}, file);
    crashVolume_ = Field<float>(document, "crashVolume", crashVolume_, file);
    for (const json& entry : Templates(document, file)) {
        trolleys_.push_back({PrizeFromName(Required<std::string>(entry, "prize", file), file),
                             Required<std::string>(entry, "sprites", file)});
    }
}

// Each template joins a pack and a kind to its pictures. The shadow may be left out and is then
// empty.
void GameContent::ReadItems() {
    const auto file = dir_ / kConfigFolder / "items.json";
    const json document = ReadJson(file);
    itemRadius_ = Field<float>(document, "colliderRadius", itemRadius_, file);
    const json hover = Field<json>(document, "hover", json::object(), file);
    hoverSpeed_ = Field<float>(hover, "verticalSpeed", hoverSpeed_, file);
    hoverAmplitude_ = Field<float>(hover, "amplitude", hoverAmplitude_, file);
    for (const json& entry : Templates(document, file)) {
        ItemTemplateConfig item;
        item.pack = PrizeFromName(Required<std::string>(entry, "pack", file), file);
        const auto kind = Required<std::string>(entry, "kind", file);
        // The whole string is compared, so "" and "AB" are refused as well. The cast below depends
        // on this, as it looks at the first character alone.
        if (kind != "A" && kind != "B" && kind != "C") {
            throw ContentError(file.string() + ": an item's \"kind\" must be A, B or C");
        }
        // 'A' gives 0, 'B' gives 1 and 'C' gives 2, so ItemId must number its kinds in that order
        // from 0.
        item.kind = static_cast<Assets::Scripts::Items::ItemId>(kind[0] - 'A');
        item.sprites = Required<std::string>(entry, "sprites", file);
        item.sprite = Required<std::string>(entry, "sprite", file);
        item.shadow = Field<std::string>(entry, "shadow", "", file);
        items_.push_back(std::move(item));
    }
}

// A name that is not in the file shows up here, when the element is asked for, not while loading.
// The returned reference stays valid while the HudConfig keeps the entry.
const RectLayout& HudConfig::Layout(const std::string& name) const {
    const auto found = layout.find(name);
    if (found == layout.end()) {
        throw ContentError("config/hud.json: no layout entry \"" + name + "\"");
    }
    return found->second;
}

namespace {

// The fallback is passed on as a list of two, so an absent key also satisfies the length test
// below.
engine::Vector2 PairFrom(const json& object, const char* key, engine::Vector2 fallback,
                         const std::filesystem::path& file) {
    const auto values = Field<std::vector<float>>(object, key, {fallback.x, fallback.y}, file);
    if (values.size() != 2) {
        throw ContentError(file.string() + ": \"" + key + "\" must be [x, y]");
    }
    return {values[0], values[1]};
}

// Whatever an entry leaves out keeps the defaults of RectLayout: an empty entry {} gives an anchor
// and pivot of 0.5, 0.5 and a size of 100 by 100.
RectLayout RectLayoutFrom(const json& entry, const std::filesystem::path& file) {
    RectLayout rect;
    rect.anchor = PairFrom(entry, "anchor", rect.anchor, file);
    rect.pivot = PairFrom(entry, "pivot", rect.pivot, file);
    rect.position = PairFrom(entry, "position", rect.position, file);
    rect.size = PairFrom(entry, "size", rect.size, file);
    rect.sprite = Field<std::string>(entry, "sprite", "", file);
    rect.spacing = Field<float>(entry, "spacing", 0.0f, file);
    rect.stretchX = Field<bool>(entry, "stretchX", false, file);
    rect.stretchY = Field<bool>(entry, "stretchY", false, file);
    return rect;
}

}  // namespace

// The display's layout is read during construction, through the same reader that Menus() uses
// later for the menu scenes.
void GameContent::ReadHud() {
    ReadLayoutFile("hud.json", hud_);
}

// The settings are held behind a pointer that is not replaced once set, so the returned reference
// stays good for the life of this object.
const HudConfig& GameContent::Menus() {
    if (!menus_) {
        menus_ = std::make_unique<HudConfig>();
        ReadLayoutFile("menus.json", *menus_);
    }
    return *menus_;
}

// The pictures come out of the menus' sprite table, so a first call may also read menus.json and
// that table. Each is found by its name, the prefix followed by the text of the prize id.
const Assets::Scripts::Theme::PrizeSpriteFactory& GameContent::LoadingPictures() {
    if (!loadingPictures_) {
        loadingPictures_ = std::make_unique<Assets::Scripts::Theme::PrizeSpriteFactory>();
        const engine::SpriteTable& menus = SpriteTableAt(Menus().sprites);
        // The loop relies on the ids running without gaps from 0 to kPrizeIdCount - 1.
        for (int32_t id = 0; id < Assets::Scripts::SavedData::kPrizeIdCount; ++id) {
            const auto prize = static_cast<Assets::Scripts::SavedData::PrizeId>(id);
            // A prize without a picture is left out of the factory and is not treated as a fault.
            if (auto picture = menus.FindSprite(std::string("Menus_Loading") +
                                                Assets::Scripts::SavedData::ToString(prize))) {
                loadingPictures_->prefabData.push_back({prize, picture});
            }
        }
    }
    return *loadingPictures_;
}

// Each address is mandatory, so a menu does not have to deal with a link that is absent from the
// file.
const Assets::Scripts::Menus::OutsideLinks& GameContent::Links() {
    if (!links_) {
        const auto file = dir_ / kConfigFolder / "links.json";
        const json document = ReadJson(file);
        links_ = std::make_unique<Assets::Scripts::Menus::OutsideLinks>();
        links_->privacyPolicy = Required<std::string>(document, "privacyPolicy", file);
        links_->appStore = Required<std::string>(document, "appStore", file);
        links_->googlePlay = Required<std::string>(document, "googlePlay", file);
        links_->facebook = Required<std::string>(document, "facebook", file);
        links_->instagram = Required<std::string>(document, "instagram", file);
        links_->twitter = Required<std::string>(document, "twitter", file);
    }
    return *links_;
}

// Works on a caller's HudConfig and uses the values already in it as fallbacks, so an absent
// setting keeps its default. The sprite table and the layout have no default and must be present.
void GameContent::ReadLayoutFile(const std::string& name, HudConfig& config) const {
    const auto file = dir_ / kConfigFolder / name;
    const json document = ReadJson(file);
    config.referenceResolution =
        PairFrom(document, "referenceResolution", config.referenceResolution, file);
    config.sprites = Required<std::string>(document, "sprites", file);
    config.fontSize = Field<float>(document, "fontSize", config.fontSize, file);
    config.smallFontSize = Field<float>(document, "smallFontSize", config.smallFontSize, file);
    config.titleFontSize = Field<float>(document, "titleFontSize", config.titleFontSize, file);
    // ColorFrom takes no fallback, so absence is tested here. A colour that is present but
    // malformed is still a fault instead of quietly giving the default.
    if (document.contains("textColor")) {
        config.textColor = ColorFrom(document["textColor"], file);
    }
    if (document.contains("lightTextColor")) {
        config.lightTextColor = ColorFrom(document["lightTextColor"], file);
    }
    if (document.contains("focusColor")) {
        config.focusColor = ColorFrom(document["focusColor"], file);
    }
    config.shakeAmplitude = Field<float>(document, "shakeAmplitude", config.shakeAmplitude, file);
    config.shakeSeconds = Field<float>(document, "shakeSeconds", config.shakeSeconds, file);
    const json layout = Required<json>(document, "layout", file);
    // Entries are stored under the names the file gives them, without comparing these to the names
    // the interface will ask for.
    for (const auto& [entryName, entry] : layout.items()) {
        config.layout.emplace(entryName, RectLayoutFrom(entry, file));
    }
}

// The first entry wins if a prize is listed twice. The pointer leads into looks_, which is filled
// during construction and not changed by later calls. Null means the prize has no look.
const LookConfig* GameContent::FindLook(PrizeId prize) const {
    for (const LookConfig& look : looks_) {
        if (look.prize == prize) {
            return &look;
        }
    }
    return nullptr;
}

// The path text is the key, so callers share a table when they spell its path the same way. The
// tables are held by pointer, so references handed out earlier survive new entries.
const engine::SpriteTable& GameContent::SpriteTableAt(const std::string& path) {
    auto found = spriteTables_.find(path);
    if (found == spriteTables_.end()) {
        try {
            // The table is loaded before it is inserted. A failed load therefore leaves no entry
            // behind, and the next call tries again.
            auto table =
                std::make_unique<engine::SpriteTable>(engine::SpriteTableLoader::Load(dir_, path));
            found = spriteTables_.emplace(path, std::move(table)).first;
        } catch (const engine::SpriteTableError& error) {
            throw ContentError(error.what());
        }
    }
    return *found->second;
}

// A relative path is taken from the content folder, not from the working directory, so a caller
// with the latter must make it absolute first.
const LookTiles& GameContent::TilesOfTileset(const std::filesystem::path& tilesetFile) {
    // Absolute paths throughout: a map names its tileset relative to where the
    // map was opened, a look relative to the content folder, and either folder
    // may itself be relative ("--content content").
    const std::filesystem::path file =
        std::filesystem::absolute(tilesetFile.is_absolute() ? tilesetFile : dir_ / tilesetFile)
            .lexically_normal();
    // The normalised path is the key, so "tilesets/x/../a.json" and "tilesets/a.json" share one
    // entry, and a map and a look that name the same file get the same tiles. The clean-up works
    // on the text alone and does not follow symbolic links.
    const std::string key = file.generic_string();
    auto found = tilesets_.find(key);
    if (found == tilesets_.end()) {
        try {
            found =
                tilesets_.emplace(key, MakeLookTiles(engine::TiledLoader::LoadTileset(file))).first;
        } catch (const engine::TiledError& error) {
            throw ContentError(error.what());
        }
    }
    return *found->second;
}

// An external tileset goes by its file and may be shared. An embedded one is built from the object
// passed in, which must then be fully loaded.
const LookTiles& GameContent::TilesOfMapTileset(const engine::TiledTileset& tileset,
                                                const std::string& mapFile) {
    // The source path is resolved against the working directory here. Passed on as the relative
    // path "content/tilesets/a.json", it would get the content folder put in front a second time.
    if (!tileset.sourcePath.empty()) {
        return TilesOfTileset(std::filesystem::absolute(tileset.sourcePath));
    }
    // A tileset embedded in the map belongs to that map alone.
    const std::string key = mapFile + "#" + tileset.name;
    // The key joins map and tileset name, such as "m.json#floor", so embedded tilesets of the same
    // name in two maps stay apart.
    auto found = tilesets_.find(key);
    if (found == tilesets_.end()) {
        try {
            found = tilesets_.emplace(key, MakeLookTiles(tileset)).first;
        } catch (const engine::TiledError& error) {
            throw ContentError(mapFile + ": tileset \"" + tileset.name + "\": " + error.what());
        }
    }
    return *found->second;
}

// Both maps share the same tile objects: byLocalId holds every tile the factory made, and bySlot a
// second way in for those that name a slot.
std::unique_ptr<LookTiles> GameContent::MakeLookTiles(const engine::TiledTileset& tileset) const {
    auto tiles = std::make_unique<LookTiles>();
    tiles->byLocalId = engine::TiledTileFactory::MakeTiles(
        tileset, std::filesystem::absolute(dir_).lexically_normal());
    for (const auto& [id, tile] : tiles->byLocalId) {
        if (!tile->Slot().empty()) {
            // emplace keeps the first tile met for a slot, and an unordered map promises no order,
            // so a slot name should belong to one tile of the tileset.
            tiles->bySlot.emplace(tile->Slot(), tile);
        }
    }
    return tiles;
}

// Goes from the prize to its LookConfig and from there to the tileset path, so repeated calls end
// in the cache of TilesOfTileset.
const LookTiles& GameContent::TilesOf(PrizeId look) {
    const LookConfig* config = FindLook(look);
    if (config == nullptr) {
        throw ContentError(std::string("no look ") + Assets::Scripts::SavedData::ToString(look));
    }
    return TilesOfTileset(config->tileset);
}

// Nothing is cached in this class: the caller holds the shared pointer, and whatever LoadClip
// returns is passed on unchanged.
std::shared_ptr<engine::AudioClip> GameContent::Clip(engine::AudioSystem& audio,
                                                     const std::string& path) {
    return audio.LoadClip((dir_ / path).string());
}

// The first successful call ties the table to its audio system. Later calls return the same table
// and do not look at their argument, so one GameContent should serve one audio system.
const Assets::Scripts::Audio::SoundDataFactory& GameContent::SoundTable(
    engine::AudioSystem& audio) {
    if (!soundTable_) {
        std::string error;
        auto table = Assets::Scripts::Audio::SoundDataFactory::FromTable(
            audio, (dir_ / soundsFile_).string(), error);
        if (!table) {
            throw ContentError(error);
        }
        // Set only once the table has loaded, so a call that throws above leaves the cache empty
        // and the next one starts afresh.
        soundTable_ = std::make_unique<Assets::Scripts::Audio::SoundDataFactory>(std::move(*table));
    }
    return *soundTable_;
}

}  // namespace scenes
