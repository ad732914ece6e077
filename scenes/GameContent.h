#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Audio/SoundDataFactory.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/grid/TileBase.h"
#include "engine/render/SpriteTable.h"
#include "level/Items/ItemId.h"
#include "progress/SavedData/PrizeId.h"
#include "ui/Menus/OutsideLinks.h"
#include "ui/Theme/PrizeSpriteFactory.h"

namespace engine {
class AudioSystem;
struct TiledTileset;
class AudioClip;
}  // namespace engine

namespace scenes {

// A configuration file that is missing or wrong; the message names the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Assets::Scripts::SavedData::PrizeId;

struct CharacterTemplateConfig {
    PrizeId prize{};
    std::string sprites;
};

struct TrolleyTemplateConfig {
    PrizeId prize{};
    std::string sprites;
};

struct ItemTemplateConfig {
    PrizeId pack{};
    Assets::Scripts::Items::ItemId kind{};
    std::string sprites;
    std::string sprite;
    std::string shadow;
};

// The look of a level hazard in one supermarket theme: its sprite table and,
// where the table holds every theme, the sprite of this one.
struct ThemedTemplateConfig {
    PrizeId theme{};
    std::string sprites;
    std::string sprite;
};

// A hazard's templates and the clip its own sound source plays.
struct HazardConfig {
    std::vector<ThemedTemplateConfig> templates;
    std::string sound;
    float volume = 1.0f;
};

// The sprite tables of one NPC pack's three people.
struct NPCPackConfig {
    PrizeId pack{};
    std::string shopper;
    std::string shopAssistant;
    std::string securityGuard;
};

// Where one element of the heads-up display or the menus goes (see hud.json).
struct RectLayout {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
    std::string sprite;
    float spacing = 0.0f;  // offset of the next element of a row
    bool stretchX = false;
    bool stretchY = false;
};

struct HudConfig {
    engine::Vector2 referenceResolution{1280.0f, 720.0f};
    std::string sprites;
    float fontSize = 28.0f;
    float smallFontSize = 22.0f;
    float titleFontSize = 40.0f;
    engine::Color textColor = engine::Color::Black();
    engine::Color lightTextColor = engine::Color::White();
    // The tint of a menu button under the keyboard's focus (or the mouse).
    engine::Color focusColor{1.0f, 0.86f, 0.45f, 1.0f};
    float shakeAmplitude = 8.0f;
    float shakeSeconds = 0.4f;
    std::map<std::string, RectLayout> layout;

    // The entry of that name; a missing one is a content fault.
    const RectLayout& Layout(const std::string& name) const;
};

// One supermarket look: its tileset and its interface colours.
struct LookConfig {
    PrizeId prize{};
    std::string tileset;  // relative to content/tilesets
    engine::Color background;
    engine::Color menu;
};

// The tiles of one look, by slot and by local id of its tileset.
struct LookTiles {
    std::unordered_map<std::string, std::shared_ptr<const engine::TileBase>> bySlot;
    std::unordered_map<int32_t, std::shared_ptr<const engine::TileBase>> byLocalId;
};

// The configuration assets of the game (content/config and the tables the art
// tools write), read once per run. Heavy pieces (sprite tables, tiles, sound
// clips) are read on first use and kept, so building a level reads only its map.
class GameContent {
public:
    explicit GameContent(std::filesystem::path contentDir);
    ~GameContent();
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }

    float ShopperColliderRadius() const { return shopperRadius_; }
    const std::string& PersonSound() const { return personSound_; }
    const std::vector<CharacterTemplateConfig>& Characters() const { return characters_; }
    const std::vector<TrolleyTemplateConfig>& Trolleys() const { return trolleys_; }
    const std::vector<std::string>& CrashSounds() const { return crashSounds_; }
    float CrashVolume() const { return crashVolume_; }
    const std::vector<ItemTemplateConfig>& Items() const { return items_; }
    float ItemColliderRadius() const { return itemRadius_; }
    float ItemHoverSpeed() const { return hoverSpeed_; }
    float ItemHoverAmplitude() const { return hoverAmplitude_; }
    const std::string& TillSprites() const { return tillSprites_; }
    float TillColliderRadius() const { return tillRadius_; }
    // The sprite table of the stealing and the fly-by thieves.
    const std::string& ThiefSprites() const { return thiefSprites_; }
    float FieldOfView() const { return fieldOfView_; }
    engine::Vector3 Damping() const { return damping_; }
    float CameraDistance() const { return cameraDistance_; }
    const HazardConfig& Spillages() const { return spillages_; }
    const HazardConfig& SwingingAisles() const { return swingingAisles_; }
    const std::vector<NPCPackConfig>& NPCPacks() const { return npcPacks_; }
    const std::vector<LookConfig>& Looks() const { return looks_; }
    PrizeId AuthoredLook() const { return authoredLook_; }
    const LookConfig* FindLook(PrizeId prize) const;
    const HudConfig& Hud() const { return hud_; }
    // The menu scenes' layout (config/menus.json), read on first use.
    const HudConfig& Menus();
    // The game's outside addresses (config/links.json), read on first use.
    const Assets::Scripts::Menus::OutsideLinks& Links();
    // Each supermarket look's loading picture, shown by every loading screen
    // (read on first use).
    const Assets::Scripts::Theme::PrizeSpriteFactory& LoadingPictures();

    // A sprite table by its path relative to the content folder (read once).
    const engine::SpriteTable& SpriteTableAt(const std::string& path);
    // The tiles of a look (read once); throws ContentError for an unknown look.
    const LookTiles& TilesOf(PrizeId look);
    // The tiles of a tileset file (absolute or relative to the content
    // folder), keyed by local id; shared with the look that uses the file.
    const LookTiles& TilesOfTileset(const std::filesystem::path& tilesetFile);
    // The tiles of a tileset a map uses: its file, or the map itself when the
    // tileset is embedded there (the messages then name the map).
    const LookTiles& TilesOfMapTileset(const engine::TiledTileset& tileset,
                                       const std::string& mapFile);
    // The sound table with its clips loaded through the audio system (once).
    const Assets::Scripts::Audio::SoundDataFactory& SoundTable(engine::AudioSystem& audio);
    std::shared_ptr<engine::AudioClip> Clip(engine::AudioSystem& audio, const std::string& path);

private:
    std::unique_ptr<LookTiles> MakeLookTiles(const engine::TiledTileset& tileset) const;
    void ReadLevelSettings();
    void ReadCharacters();
    void ReadTrolleys();
    void ReadItems();
    void ReadLooks(const std::string& looksFile);
    void ReadHazards(const nlohmann::json& document, const std::filesystem::path& file);
    void ReadHud();
    void ReadLayoutFile(const std::string& name, HudConfig& config) const;

    std::filesystem::path dir_;
    float shopperRadius_ = 0.12f;
    std::string personSound_;
    std::vector<CharacterTemplateConfig> characters_;
    std::vector<TrolleyTemplateConfig> trolleys_;
    std::vector<std::string> crashSounds_;
    float crashVolume_ = 1.0f;
    std::vector<ItemTemplateConfig> items_;
    float itemRadius_ = 0.15f;
    float hoverSpeed_ = 4.0f;
    float hoverAmplitude_ = 0.04f;
    std::string tillSprites_;
    float tillRadius_ = 0.15f;
    std::string thiefSprites_;
    float fieldOfView_ = 25.0f;
    engine::Vector3 damping_{1.0f, 1.0f, 1.0f};
    float cameraDistance_ = 10.0f;
    HazardConfig spillages_;
    HazardConfig swingingAisles_;
    std::vector<NPCPackConfig> npcPacks_;
    std::vector<LookConfig> looks_;
    PrizeId authoredLook_ = PrizeId::VuzizSupermarket;
    HudConfig hud_;
    std::unique_ptr<HudConfig> menus_;
    std::unique_ptr<Assets::Scripts::Menus::OutsideLinks> links_;
    std::unique_ptr<Assets::Scripts::Theme::PrizeSpriteFactory> loadingPictures_;
    std::string soundsFile_;
    std::map<std::string, std::unique_ptr<engine::SpriteTable>> spriteTables_;
    std::map<std::string, std::unique_ptr<LookTiles>> tilesets_;
    std::unique_ptr<Assets::Scripts::Audio::SoundDataFactory> soundTable_;
};

}  // namespace scenes
