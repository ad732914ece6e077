/*
 * Holds a set of tilemaps per supermarket theme and passes a theme change on to the aisles, the
 * puddles and the camera background. Awake files the authored tilemaps under VuzizSupermarket and
 * builds inactive re-tiled copies for other themes through CopyInTheme. Start then applies the
 * selected prize through SetPreferedTheme, which also serves later changes. currentTheme names the
 * active set and must begin as the theme of the authored tilemaps, because Awake also takes it as
 * the source of the swaps.
 */
#include "actors/MainMenu/PreviewTilemapManager.h"

#include "actors/Camera_/CameraManager.h"
#include "actors/MainMenu/PreviewSpillagesManager.h"
#include "actors/MainMenu/PreviewSwingingAislesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::MainMenu {

using SavedData::PrizeId;

void PreviewTilemapManager::Awake() {
    const Tilemaps::ThemeTileData* authored = themesConfig.Get(currentTheme);
    for (const Tilemaps::ThemeTileData& theme : themesConfig.Themes) {
        if (tilemapDictionary.count(theme.Id) != 0) {
            continue;
        }
        auto& list = tilemapDictionary[theme.Id];
        if (theme.Id == PrizeId::VuzizSupermarket) {
            list = tilemapsWithThemes;
            continue;
        }
        // Without tile data for the authored theme there is nothing to swap from, so the other
        // themes keep an empty list and show no tilemaps.
        if (authored == nullptr) {
            continue;
        }
        for (const engine::Ref<engine::Tilemap>& source : tilemapsWithThemes) {
            if (source) {
                engine::Tilemap& copy = CopyInTheme(*source, *authored, theme);
                copy.GetGameObject().SetActive(false);
                list.emplace_back(&copy);
            }
        }
    }
}

void PreviewTilemapManager::Start() {
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    SetPreferedTheme(prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Supermarket));
}

engine::Tilemap& PreviewTilemapManager::CopyInTheme(const engine::Tilemap& source,
                                                    const Tilemaps::ThemeTileData& from,
                                                    const Tilemaps::ThemeTileData& to) {
    const engine::GameObject& original = source.GetGameObject();
    engine::GameObject& object = GetScene().CreateGameObject(
        original.Name() + " " + SavedData::ToString(to.Id), &GetGameObject());
    object.GetTransform().SetPosition(original.GetTransform().Position());
    auto& tilemap = object.AddComponent<engine::Tilemap>();
    tilemap.SetGrid(source.Grid());
    for (const auto& [cell, tile] : source.Tiles()) {
        tilemap.SetTile(cell, tile);
    }
    for (size_t slot = 0; slot < Tilemaps::ThemeTileData::kSlotCount; ++slot) {
        // A slot is swapped only when both themes fill it. If slot 0 is filled in both but slot 1
        // only in the source theme, slot 0 changes look and slot 1 keeps the authored tile in the
        // copy.
        if (from.Tiles[slot] && to.Tiles[slot]) {
            tilemap.SwapTile(from.Tiles[slot].get(), to.Tiles[slot]);
        }
    }
    if (const auto* renderer = original.GetComponent<engine::TilemapRenderer>()) {
        auto& drawn = object.AddComponent<engine::TilemapRenderer>();
        drawn.SetSortingLayer(renderer->SortingLayer());
        drawn.SetSortingOrder(renderer->SortingOrder());
        drawn.SetColor(renderer->GetColor());
    }
    return tilemap;
}

std::vector<engine::Tilemap*> PreviewTilemapManager::Set(PrizeId prizeId) const {
    std::vector<engine::Tilemap*> set;
    const auto found = tilemapDictionary.find(prizeId);
    if (found != tilemapDictionary.end()) {
        for (const auto& tilemap : found->second) {
            if (tilemap) {
                set.push_back(tilemap.Get());
            }
        }
    }
    return set;
}

void PreviewTilemapManager::SetPreferedTheme(PrizeId newTheme) {
    // The first call runs even for the default theme. For another theme it is what switches off
    // the authored tilemaps, which Awake leaves as they are.
    if (!shown_ || newTheme != currentTheme) {
        for (engine::Tilemap* tilemap : Set(currentTheme)) {
            tilemap->GetGameObject().SetActive(false);
        }
        for (engine::Tilemap* tilemap : Set(newTheme)) {
            tilemap->GetGameObject().SetActive(true);
        }
        currentTheme = newTheme;
        shown_ = true;
    }
    // Outside the check, so these are told of the theme on each call; the aisles and puddles do
    // their own test for a repeat.
    previewSwingingAislesManager->ShowThemeSwingingAisles(newTheme);
    previewSpillagesManager->ShowThemeSpillages(newTheme);
    cameraManager->SetMainCameraBackgroundColour(newTheme);
}

}  // namespace Assets::Scripts::MainMenu
