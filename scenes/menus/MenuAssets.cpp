/*
 * Fills the pictures, star prefabs and achievement table that the menus read. Fill walks over all
 * prize ids and asks PictureOf for each picture, then takes the mode icons and stars from the two
 * shared sprite tables, and at last loads the achievements. It has to run before any menu prefab
 * that reads these assets.
 */
#include "scenes/menus/MenuAssets.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"

namespace scenes {

namespace S = Assets::Scripts;

namespace {

// The index is the numeric value of the star rating, 0 to 3. A further rating needs an entry here
// and a higher bound in the loop of Fill.
constexpr const char* kStarPictures[] = {"Menus_Stars0", "Hud_StarsOne", "Hud_StarsTwo",
                                         "Hud_StarsThree"};

// A prize is pictured by its own art: the shopper or the cart facing the
// player, the first item of a pack, the pack's shopper; a supermarket look by
// a picture of its aisle.
engine::SpritePtr PictureOf(GameRuntime& runtime, S::SavedData::PrizeId prize) {
    GameContent& content = runtime.Content();
    const std::string name = S::SavedData::ToString(prize);
    const S::Prizes::PrizeDataModel* data = runtime.PrizeData().Get(prize);
    std::string set = name;
    std::string sprite = name;
    // An id without an entry in the prize table is treated as a supermarket look. For a prize
    // named P, a character uses sprite P_S_SE of set P, a cart P_SE of set P, an item pack P_A of
    // set P_A, and an NPC pack P_Shopper_S_SE of set P_Shopper.
    switch (data != nullptr ? data->PrizeType : S::SavedData::PrizeTypeEnum::Supermarket) {
        case S::SavedData::PrizeTypeEnum::Character:
            sprite = name + "_S_SE";
            break;
        case S::SavedData::PrizeTypeEnum::ShoppingCart:
            sprite = name + "_SE";
            break;
        case S::SavedData::PrizeTypeEnum::Items:
            set = sprite = name + "_A";
            break;
        case S::SavedData::PrizeTypeEnum::NPCs:
            set = name + "_Shopper";
            sprite = set + "_S_SE";
            break;
        case S::SavedData::PrizeTypeEnum::Supermarket:
            return content.SpriteTableAt(content.Menus().sprites).FindSprite("Menus_Prize" + name);
    }
    // A prize whose own sprite set cannot be read costs only its picture: the error is logged and
    // null is returned, so the remaining assets are still filled.
    try {
        return content.SpriteTableAt("sprites/" + set + "/" + set + ".sprites.json")
            .FindSprite(sprite);
    } catch (const ContentError& error) {
        engine::Log::Warning(error.what());
        return nullptr;
    }
}

}  // namespace

void MenuAssets::Fill(GameRuntime& runtime) {
    GameContent& content = runtime.Content();
    // Both references are used until the end of the function, while PictureOf opens further tables
    // in between, so they must stay valid when other tables are loaded.
    const engine::SpriteTable& menus = content.SpriteTableAt(content.Menus().sprites);
    const engine::SpriteTable& hud = content.SpriteTableAt(content.Hud().sprites);
    for (int32_t id = 0; id < S::SavedData::kPrizeIdCount; ++id) {
        const auto prize = static_cast<S::SavedData::PrizeId>(id);
        // Appends, as the star loop does, so a second Fill on the same object would add every
        // entry twice. An entry is added even when its picture is null.
        prizePictures.prefabData.push_back({prize, PictureOf(runtime, prize)});
    }
    gameModeIcons.assets = {{S::GameModes::GameMode::Timer, hud.FindSprite("Hud_ClockIcon")},
                            {S::GameModes::GameMode::MoveCount, hud.FindSprite("Hud_MovesIcon")}};
    for (int rating = 0; rating < 4; ++rating) {
        const auto value = static_cast<S::ScoreObserver::StarRatingEnum>(rating);
        const std::string picture = kStarPictures[rating];
        engine::SpritePtr sprite = menus.FindSprite(picture);
        // The stars are spread over two tables, so the HUD table is tried when the menu table
        // lacks the name.
        if (!sprite) {
            sprite = hud.FindSprite(picture);
        }
        // Placed later where the level button's placeholder stands.
        engine::Prefab prefab([value, sprite](engine::Scene& scene,
                                              engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateGameObject("Stars", parent);
            object.AddComponent<engine::RectTransform>();
            object.AddComponent<engine::Image>().SetSprite(sprite);
            object.AddComponent<S::Menus::StarRatingIcon>().starRating = value;
            return object;
        });
        starRatingIcons.assets.push_back({value, std::move(prefab)});
    }
    // If no table is returned, achievements keeps its constructed state and the scene is still
    // built.
    if (auto table = S::Achievements::AchievementDataSO::LoadFromFile(content.Dir() / "config" /
                                                                      "achievements.json")) {
        achievements = std::move(*table);
    }
}

}  // namespace scenes
