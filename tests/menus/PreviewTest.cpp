// The live supermarket behind the main menu and the prize menus that show
// their prizes in it, over the real main-menu scene; and the end scene's
// fly-over over the same supermarket.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "actors/Camera_/CameraManager.h"
#include "actors/Camera_/CameraTrack.h"
#include "actors/Camera_/CameraWaypoint.h"
#include "actors/MainMenu/MainMenuPreview.h"
#include "actors/MainMenu/PreviewItemManager.h"
#include "actors/MainMenu/PreviewNPCManager.h"
#include "actors/MainMenu/PreviewTilemapManager.h"
#include "actors/MainMenu/TheEndSceneAnimation.h"
#include "actors/NPC/CharacterNPC.h"
#include "actors/NPC/CharacterNPCManager.h"
#include "actors/NPC/NPC.h"
#include "actors/NPC/PreviewTrolleyManager.h"
#include "app/Audio/AudioManager.h"
#include "app/Audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/backends/sdl/Image.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "level/Items/Hover.h"
#include "level/Items/Item.h"
#include "level/Thieves/Thief.h"
#include "level/Thieves/ThiefConstants.h"
#include "level/Trolley/Trolley.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "scenes/GameRuntime.h"
#include "tests/menus/MenuRun.h"
#include "ui/Menus/PrizesMainMenu.h"

namespace {

namespace S = Assets::Scripts;
namespace SD = Assets::Scripts::SavedData;
using menustest::DataFolder;
using menustest::MenuRun;
using SD::PrizeId;
using SD::PrizeTypeEnum;

const S::Menus::PrizePreview& Preview(MenuRun& run) {
    const auto menus = run.Scene().FindComponents<S::Menus::PrizesMainMenu>(true);
    EXPECT_EQ(menus.size(), 1u);
    return menus.front()->preview;
}

bool Drawn(const S::NPC::NPC& npc) {
    return npc.spriteRenderer && npc.spriteRenderer->Enabled();
}

// The one prize of the type that the preview draws, read from what is drawn
// (not from what the dressers say); none when no prize or several are drawn.
std::optional<PrizeId> Drawn(const S::Menus::PrizePreview& preview, PrizeTypeEnum type) {
    std::vector<PrizeId> drawn;
    for (int32_t value = 0; value < SD::kPrizeIdCount; ++value) {
        const auto id = static_cast<PrizeId>(value);
        bool shown = false;
        switch (type) {
            case PrizeTypeEnum::Character:
                for (auto* figure : preview.previewCharacterNPCManager->Figures(id)) {
                    shown = shown || Drawn(*figure);
                }
                break;
            case PrizeTypeEnum::ShoppingCart: {
                const auto figures = preview.previewCharacterNPCManager->Figures(
                    preview.previewCharacterNPCManager->SelectedCharacter());
                const auto* trolley =
                    figures.empty() ? nullptr : figures.front()->previewTrolleyManager->Find(id);
                shown = trolley != nullptr && trolley->spriteRenderer->Enabled();
                break;
            }
            case PrizeTypeEnum::Items:
                for (auto* item : preview.previewItemManager->Set(id)) {
                    shown = shown || item->GetGameObject().ActiveInHierarchy();
                }
                break;
            case PrizeTypeEnum::NPCs:
                for (auto* npc : preview.previewNPCManager->Set(id)) {
                    shown = shown || Drawn(*npc);
                }
                break;
            case PrizeTypeEnum::Supermarket:
                for (auto* tilemap : preview.previewTilemapManager->Set(id)) {
                    shown = shown || tilemap->GetGameObject().ActiveInHierarchy();
                }
                break;
        }
        if (shown) {
            drawn.push_back(id);
        }
    }
    if (drawn.size() != 1) {
        return std::nullopt;
    }
    return drawn.front();
}

struct TypeCase {
    PrizeTypeEnum type;
    const char* name;
    std::vector<PrizeId> prizes;  // in page order
};

const std::vector<TypeCase>& Types() {
    static const std::vector<TypeCase> types = {
        {PrizeTypeEnum::Character,
         "Character",
         {PrizeId::VuzizCharacter, PrizeId::ZerovuCharacter, PrizeId::VazadoCharacter}},
        {PrizeTypeEnum::Items,
         "Items",
         {PrizeId::VuzizItems, PrizeId::ZerovuItems, PrizeId::VazadoItems,
          PrizeId::EssentialItems}},
        {PrizeTypeEnum::NPCs,
         "NPCs",
         {PrizeId::VuzizNPCs, PrizeId::ZerovuNPCs, PrizeId::VazadoNPCs}},
        {PrizeTypeEnum::Supermarket,
         "Supermarket",
         {PrizeId::VuzizSupermarket, PrizeId::ZerovuSupermarket, PrizeId::VazadoSupermarket}},
        {PrizeTypeEnum::ShoppingCart,
         "ShoppingCart",
         {PrizeId::VuzizShoppingCart, PrizeId::ZerovuShoppingCart, PrizeId::VazadoShoppingCart,
          PrizeId::HueShoppingCart}},
    };
    return types;
}

class MainMenuPreview : public ::testing::Test {
protected:
    void SetUp() override {
        MenuRun::StoreLocale(data_.Path(), "en");
        run_ = std::make_unique<MenuRun>(data_.Path());
    }

    DataFolder data_;
    std::unique_ptr<MenuRun> run_;
};

TEST_F(MainMenuPreview, ShowsThePrizesSavedAsTheChoiceOfEachType) {
    // A first run saves a choice other than the first prize of every type.
    ASSERT_TRUE(run_->StartInMainMenu());
    SD::PrizesModelController prizes(run_->Runtime().SavedData());
    for (const TypeCase& type : Types()) {
        prizes.UnlockPrize(type.prizes.back());
        prizes.SetSelectedPrize(type.type, type.prizes.back());
    }
    SD::SavedDataWriter(run_->Runtime().SavedData()).Save();
    run_.reset();
    run_ = std::make_unique<MenuRun>(data_.Path());
    ASSERT_TRUE(run_->StartInMainMenu());
    const S::Menus::PrizePreview& preview = Preview(*run_);
    ASSERT_TRUE(preview.IsLive()) << "the supermarket stands behind the menu";
    for (const TypeCase& type : Types()) {
        EXPECT_EQ(Drawn(preview, type.type), type.prizes.back()) << type.name;
    }
}

// Each page shows its prize in the preview at once; a tab away puts the saved
// choice back, and nothing new is made while paging.
TEST_F(MainMenuPreview, PagingShowsEveryPrizeAndLeavingRestoresTheSavedChoice) {
    ASSERT_TRUE(run_->StartInMainMenu());
    const S::Menus::PrizePreview& preview = Preview(*run_);
    ASSERT_TRUE(preview.IsLive());
    for (const TypeCase& type : Types()) {
        SCOPED_TRACE(type.name);
        const std::string menu = std::string("Prizes ") + type.name;
        ASSERT_TRUE(run_->Click("Tab Bar/Prizes Tab"));
        ASSERT_TRUE(run_->Click(std::string("Menu Screens/Prizes/") + type.name));
        const size_t objects = run_->Scene().FindComponents<engine::Transform>(true).size();
        for (size_t page = 1; page <= type.prizes.size(); ++page) {
            const PrizeId expected = type.prizes[page % type.prizes.size()];
            ASSERT_TRUE(run_->Click(menu + "/Next Page"));
            EXPECT_EQ(Drawn(preview, type.type), expected) << "page " << page + 1;
        }
        EXPECT_EQ(run_->Scene().FindComponents<engine::Transform>(true).size(), objects);
        ASSERT_TRUE(run_->Click(menu + "/Next Page"));
        ASSERT_TRUE(run_->Click("Tab Bar/Play Tab"));
        EXPECT_EQ(Drawn(preview, type.type), type.prizes.front()) << "the saved choice is back";
    }
}

// Browsing in the middle of the second track: the camera goes to the
// shopper, and leaving goes on along that track from where the camera stood,
// with the track's field of view.
TEST_F(MainMenuPreview, BrowsingPausesTheTourOnTheFigureAndLeavingResumesIt) {
    ASSERT_TRUE(run_->StartInMainMenu());
    const S::Menus::PrizePreview& preview = Preview(*run_);
    auto& tour = *preview.mainMenuPreview;
    auto& camera = *preview.cameraManager;
    ASSERT_TRUE(tour.IsStarted());
    for (int frame = 0; frame < 60 * 30 && tour.CurrentCameraTrackIndex() != 1; ++frame) {
        run_->Frames(1);
    }
    ASSERT_EQ(tour.CurrentCameraTrackIndex(), 1);
    run_->Frames(60);
    ASSERT_TRUE(run_->Click("Tab Bar/Prizes Tab"));
    const engine::Vector2 onTheTrack = camera.GetMainCameraPosition();
    ASSERT_TRUE(run_->Click("Menu Screens/Prizes/Character"));
    EXPECT_TRUE(tour.IsPaused());
    run_->Frames(120);
    const engine::Vector3 figure =
        preview.previewCharacterNPCManager->GetCharacterTransformToFollow()
            ->GetTransform()
            .Position();
    EXPECT_LT(engine::Vector2::Distance(camera.GetMainCameraPosition(), figure.XY()), 1.0f)
        << "the camera is on the shopper";
    EXPECT_EQ(camera.VirtualCamera()->FieldOfView(),
              S::MainMenu::MainMenuPreview::pausePreviewZoom);
    ASSERT_TRUE(run_->Click("Tab Bar/Play Tab"));
    EXPECT_FALSE(tour.IsPaused());
    EXPECT_EQ(tour.CurrentCameraTrackIndex(), 1) << "the tour goes on along the same track";
    EXPECT_LT(engine::Vector2::Distance(camera.GetMainCameraPosition(), onTheTrack), 0.3f)
        << "from where the camera stood";
    EXPECT_EQ(camera.VirtualCamera()->FieldOfView(),
              static_cast<float>(tour.CameraTracks()[1]->Zoom()));
}

// The scenery of the views the camera cuts between is kept (several window-sized
// pictures), and the close-up's pictures at hand, only while the prizes are
// browsed: leaving them by any way frees them.
TEST_F(MainMenuPreview, TheCameraKeepsTheViewsItLeavesOnlyWhileThePrizesAreOpen) {
    struct Step {
        const char* click;
        bool keeps;
        bool closeUpAhead;  // the list of types may cut to the figure's close-up
    };
    const std::vector<std::vector<Step>> paths = {
        {{"Tab Bar/Prizes Tab", true, true},
         {"Menu Screens/Prizes/Character", true, false},
         {"Tab Bar/Prizes Tab", true, true},
         {"Menu Screens/Prizes/Supermarket", true, false},
         {"Tab Bar/Play Tab", false, false}},
        {{"Tab Bar/Prizes Tab", true, true}, {"Tab Bar/Settings Tab", false, false}},
    };
    ASSERT_TRUE(run_->StartInMainMenu());
    const engine::Camera& camera = *Preview(*run_).cameraManager->MainCamera();
    EXPECT_FALSE(camera.RevisitsViews());
    for (const std::vector<Step>& path : paths) {
        for (const Step& step : path) {
            ASSERT_TRUE(run_->Click(step.click)) << step.click;
            run_->Frames(2);
            EXPECT_EQ(camera.RevisitsViews(), step.keeps) << "after " << step.click;
            EXPECT_EQ(!camera.CloseUpsAhead().empty(), step.closeUpAhead) << "after " << step.click;
        }
    }
}

// A prize just won opens its menu as the main menu comes up; the tour's own
// start must not undo the menu's pause.
TEST_F(MainMenuPreview, APrizeShownOffAsTheMenuOpensKeepsTheTourPausedOnIt) {
    auto& session = run_->Runtime().Session();
    session.SetPrizeToShowOff(Assets::Scripts::Data::PrizeUnlockedData{PrizeId::ZerovuCharacter,
                                                                       PrizeTypeEnum::Character});
    session.SetMainMenuLaunchArgument(
        Assets::Scripts::Data::MainMenuLaunchArgumentEnum::ShowPrizeUnlocked);
    run_->Start();
    SD::PrizesModelController prizes(run_->Runtime().SavedData());
    prizes.UnlockPrize(PrizeId::ZerovuCharacter);
    prizes.SetSelectedPrize(PrizeTypeEnum::Character, PrizeId::ZerovuCharacter);
    ASSERT_TRUE(run_->RunUntilScene("MainMenu"));
    ASSERT_NE(run_->Find("Prizes Character"), nullptr);
    const S::Menus::PrizePreview& preview = Preview(*run_);
    EXPECT_TRUE(preview.mainMenuPreview->IsPaused());
    EXPECT_EQ(Drawn(preview, PrizeTypeEnum::Character), PrizeId::ZerovuCharacter);
}

// The main menu asks for a lower frame rate while nobody touches it; the
// level it starts paints at the full rate again.
TEST_F(MainMenuPreview, OnlyTheMainMenuAsksForALowerRateWhileLeftAlone) {
    ASSERT_TRUE(run_->StartInMainMenu());
    const engine::Time& time = run_->Runtime().Context().time;
    EXPECT_EQ(time.IdleFrameRate(), S::MainMenu::MainMenuPreview::kIdleFramesPerSecond);
    EXPECT_LT(time.FrameRateFor(engine::Time::kSecondsBeforeIdle), time.FrameRateFor(0.0));
    ASSERT_TRUE(run_->Click("Play Menu/Play"));
    ASSERT_TRUE(run_->RunUntilScene("TimerLevel1"));
    EXPECT_EQ(time.IdleFrameRate(), 0);
    EXPECT_EQ(time.FrameRateFor(engine::Time::kSecondsBeforeIdle), time.FrameRateFor(0.0));
}

TEST_F(MainMenuPreview, NothingInThePreviewHasAColliderOrASoundSource) {
    ASSERT_TRUE(run_->StartInMainMenu());
    const S::Menus::PrizePreview& preview = Preview(*run_);
    const std::vector<engine::GameObject*> roots = {
        &preview.previewItemManager->GetGameObject(),
        &preview.previewTilemapManager->GetGameObject(),
        &preview.previewCharacterNPCManager->GetGameObject(),
        &preview.previewNPCManager->GetGameObject(),
        &preview.staticPreviewNPCManager->GetGameObject()};
    std::vector<engine::GameObject*> all = roots;
    for (const auto& others : preview.remainingCharacterNPCManagers) {
        all.push_back(&others->GetGameObject());
    }
    for (engine::GameObject* root : run_->Scene().RootObjects()) {
        if (root->Name() == "Preview Spillages" || root->Name() == "Preview Swinging Aisles") {
            all.push_back(root);
        }
    }
    for (engine::GameObject* root : all) {
        EXPECT_TRUE(root->GetComponentsInChildren<engine::Collider2D>(true).empty())
            << root->Name();
        EXPECT_TRUE(root->GetComponentsInChildren<engine::AudioSource>(true).empty())
            << root->Name();
    }
}

// The preview's main shoppers: two placeholders, a figure per character on each.
TEST_F(MainMenuPreview, CharacterFiguresSwitchCharacterAndCartOnlyByWhatIsDrawn) {
    using Figure = S::NPC::CharacterNPC;
    ASSERT_TRUE(run_->StartInMainMenu());
    S::NPC::CharacterNPCManager& shoppers = *Preview(*run_).previewCharacterNPCManager;
    const PrizeId characters[] = {PrizeId::VuzizCharacter, PrizeId::ZerovuCharacter,
                                  PrizeId::VazadoCharacter};
    const auto cartsDrawn = [](const Figure& figure) {
        std::vector<PrizeId> drawn;
        for (const PrizeId cart : {PrizeId::VuzizShoppingCart, PrizeId::ZerovuShoppingCart,
                                   PrizeId::VazadoShoppingCart, PrizeId::HueShoppingCart}) {
            const auto* trolley = figure.previewTrolleyManager->Find(cart);
            if (trolley != nullptr && trolley->spriteRenderer->Enabled()) {
                drawn.push_back(cart);
            }
        }
        return drawn;
    };
    const auto expectDrawn = [&](std::optional<PrizeId> character, std::vector<PrizeId> carts) {
        for (const PrizeId c : characters) {
            const auto figures = shoppers.Figures(c);
            ASSERT_EQ(figures.size(), 2u);
            for (const Figure* figure : figures) {
                EXPECT_EQ(Drawn(*figure), c == character) << SD::ToString(c);
                EXPECT_EQ(cartsDrawn(*figure), c == character ? carts : std::vector<PrizeId>{})
                    << SD::ToString(c);
            }
        }
    };
    expectDrawn(PrizeId::VuzizCharacter, {PrizeId::VuzizShoppingCart});

    shoppers.SetSelectedTrolley(PrizeId::HueShoppingCart, false);
    expectDrawn(PrizeId::VuzizCharacter, {PrizeId::HueShoppingCart});
    shoppers.SetSelectedCharacter(PrizeId::VazadoCharacter, false, false);
    expectDrawn(PrizeId::VazadoCharacter, {PrizeId::HueShoppingCart});

    // Hidden, a switch changes which figures would be drawn but draws none.
    shoppers.ShowSelectedCharacter(false);
    shoppers.SetSelectedCharacter(PrizeId::ZerovuCharacter, false, false);
    shoppers.SetSelectedTrolley(PrizeId::ZerovuShoppingCart, false);
    expectDrawn(std::nullopt, {});
    shoppers.ShowSelectedCharacter(true);
    expectDrawn(PrizeId::ZerovuCharacter, {PrizeId::ZerovuShoppingCart});

    // A hidden figure turning turns every one of its trolleys.
    Figure& hidden = *shoppers.Figures(PrizeId::VuzizCharacter).front();
    hidden.SetWalkingDirection(S::InputDetection::InputDirection::NE);
    for (const PrizeId cart : {PrizeId::VuzizShoppingCart, PrizeId::HueShoppingCart}) {
        EXPECT_EQ(hidden.previewTrolleyManager->Find(cart)->animator->CurrentStateName(), "NE");
    }
}

// A fixed step and no picture: the camera comes back to where each lap starts.
TEST_F(MainMenuPreview, TheTourLoopsWithoutDrift) {
    ASSERT_TRUE(run_->StartInMainMenu());
    auto& tour = *Preview(*run_).mainMenuPreview;
    auto& camera = *Preview(*run_).cameraManager;
    ASSERT_GE(tour.CameraTracks().size(), 2u);
    std::vector<engine::Vector2> lapStarts;
    int last = tour.CurrentCameraTrackIndex();
    for (int frame = 0; frame < 10000; ++frame) {
        run_->Frames(1);
        const int now = tour.CurrentCameraTrackIndex();
        if (now == 0 && last != 0) {
            lapStarts.push_back(camera.GetMainCameraPosition());
        }
        last = now;
    }
    ASSERT_GE(lapStarts.size(), 3u);
    const engine::Vector3 start =
        tour.CameraTracks().front()->Waypoints().front()->GetTransform().Position();
    for (const engine::Vector2& lap : lapStarts) {
        EXPECT_LT(engine::Vector2::Distance(lap, start.XY()), 0.05f);
    }
}

// The supermarket the camera shows looks different on each page (the camera
// itself stands still with the game's time, so the new prize is drawn where
// the old one stood). Game time stands still meanwhile (and the bobbing items too),
// so nothing else moves: the same page drawn twice is the same picture.
TEST_F(MainMenuPreview, EachPageChangesWhatTheSupermarketShows) {
    ASSERT_TRUE(run_->StartInMainMenu());
    engine::sdl::HeadlessRenderer picture(run_->Runtime().Context(), 320, 180,
                                          run_->Runtime().Settings().contentDir);
    engine::Canvas* menus = nullptr;
    for (engine::GameObject* root : run_->Scene().RootObjects()) {
        menus = root->Name() == "Menus" ? root->GetComponent<engine::Canvas>() : menus;
    }
    ASSERT_NE(menus, nullptr);
    // The supermarket alone, without the menus over it (whose texts change too).
    const auto world = [&] {
        menus->SetEnabled(false);
        picture.Render(run_->Scene());
        menus->SetEnabled(true);
        return picture.ReadPixels().Pixels();
    };
    for (const TypeCase& type : Types()) {
        SCOPED_TRACE(type.name);
        const std::string menu = std::string("Prizes ") + type.name;
        ASSERT_TRUE(run_->Click("Tab Bar/Prizes Tab"));
        ASSERT_TRUE(run_->Click(std::string("Menu Screens/Prizes/") + type.name));
        run_->Frames(90);
        run_->Runtime().Context().time.SetTimeScale(0.0f);
        // The items bob in real time; they stand still for the comparison.
        for (auto* hover : run_->Scene().FindComponents<S::Items::Hover>(true)) {
            hover->SetEnabled(false);
        }
        run_->Frames(3);
        world();  // the first picture after the menu opened fills the scenery's cache
        std::vector<decltype(world())> seen = {world()};
        run_->Frames(3);
        ASSERT_EQ(world(), seen.front()) << "a still picture while nothing changes";
        for (size_t page = 1; page < type.prizes.size(); ++page) {
            ASSERT_TRUE(run_->Click(menu + "/Next Page"));
            seen.push_back(world());
            EXPECT_NE(seen[page], seen[page - 1]) << "page " << page + 1;
        }
        ASSERT_TRUE(run_->Click("Tab Bar/Play Tab"));
        run_->Runtime().Context().time.SetTimeScale(1.0f);
    }
}

// Every prize of every type is kept at hand at the zooms it is shown at, so
// that paging never waits for a picture; kept as textures they took more
// memory than the rest of the game together, so those not on screen are
// held packed.
TEST_F(MainMenuPreview, HoldsThePrizesItKeepsAtHandPackedRatherThanAsTextures) {
    ASSERT_TRUE(run_->StartInMainMenu());
    engine::sdl::HeadlessRenderer window(run_->Runtime().Context(), 1280, 720,
                                         run_->Runtime().Settings().contentDir);
    for (int frame = 0; frame < 300; ++frame) {
        run_->Frames(1);
        window.RenderFrame(run_->Scene());
    }
    const engine::sdl::TextureCache::Memory memory = window.Renderer().Textures().MemoryInUse();
    EXPECT_GT(memory.packed, 3 * memory.textures);
    EXPECT_LT(memory.textureBytes, size_t{32} << 20);
    EXPECT_LT(memory.packedBytes, size_t{24} << 20);
}

}  // namespace

namespace {

// The end scene's fly-over, as a player sees it: the song and the show, no
// menu yet; the skip button from a few seconds on; then the menu.
class TheEndFlyOver : public ::testing::Test {
protected:
    void SetUp() override {
        MenuRun::StoreLocale(data_.Path(), "en");
        run_ = std::make_unique<MenuRun>(data_.Path());
        run_->Start("TheEnd");
    }
    void Seconds(float seconds) { run_->Frames(static_cast<int>(seconds * 60.0f)); }
    S::Audio::Sound* Song() {
        auto* audio = run_->Scene().FindComponents<S::Audio::AudioManager>().front();
        return audio->GetLoadedSound(S::Audio::SoundId::TheEndSong);
    }
    S::MainMenu::TheEndSceneAnimation& Show() {
        return *run_->Scene().FindComponents<S::MainMenu::TheEndSceneAnimation>().front();
    }
    bool MenuShown() { return run_->Find("The End Menu/Credits") != nullptr; }
    bool SkipShown() { return run_->Find("Menus/Skip") != nullptr; }

    DataFolder data_;
    std::unique_ptr<MenuRun> run_;
};

TEST_F(TheEndFlyOver, PlaysToItsEndAndThenShowsTheMenu) {
    Seconds(3.0f);
    EXPECT_TRUE(Show().IsAnimating());
    ASSERT_NE(Song(), nullptr);
    EXPECT_TRUE(Song()->AudioSource()->IsPlaying());
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(SkipShown()) << "not skippable in its first seconds";
    Seconds(5.0f);
    EXPECT_TRUE(SkipShown());
    for (int frame = 0; frame < 60 * 30 && !MenuShown(); ++frame) {
        run_->Frames(1);
    }
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(Show().IsAnimating());
    ASSERT_TRUE(run_->Click("The End Menu/Credits"));
    EXPECT_TRUE(run_->RunUntilScene("CreditsAttribution"));
}

// The level's own stealing thief flies over the show: out of sight while
// the bars close, then in the air flapping south-west over the shop, its
// cry loaded but silent.
TEST_F(TheEndFlyOver, TheStealingThiefFlapsOverTheShow) {
    const auto thieves = run_->Scene().FindComponents<S::Thieves::Thief>(true);
    ASSERT_EQ(thieves.size(), 1u);
    const S::Thieves::Thief& thief = *thieves.front();
    const auto shown = [&] {
        for (const engine::SpriteRenderer* renderer :
             thief.GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (renderer->IsActiveAndEnabled() && renderer->GetSprite() != nullptr) {
                return true;
            }
        }
        return false;
    };
    Seconds(1.0f);
    EXPECT_FALSE(shown()) << "before the show";
    Seconds(2.0f);
    ASSERT_TRUE(Show().IsAnimating());
    EXPECT_TRUE(shown());
    ASSERT_TRUE(thief.animator);
    EXPECT_TRUE(thief.animator->IsInState(S::Thieves::ThiefConstants::FlapSWAnimation));
    auto* audio = run_->Scene().FindComponents<S::Audio::AudioManager>().front();
    const S::Audio::Sound* cry = audio->GetLoadedSound(S::Audio::SoundId::Thief);
    ASSERT_NE(cry, nullptr);
    EXPECT_FALSE(cry->AudioSource()->IsPlaying());
}

TEST_F(TheEndFlyOver, SkippingShowsTheMenuAtOnceAndFadesTheSong) {
    Seconds(8.0f);
    ASSERT_FALSE(MenuShown());
    const float volume = Song()->AudioSource()->Volume();
    ASSERT_TRUE(run_->Click("Menus/Skip"));
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(Show().IsAnimating());
    EXPECT_LT(Song()->AudioSource()->Volume(), volume) << "the song fades out";
    Seconds(3.0f);
    EXPECT_NE(Song(), nullptr) << "faded, not unloaded";
    ASSERT_TRUE(run_->Click("The End Menu/Game Modes"));
    EXPECT_TRUE(run_->RunUntilScene("MainMenu"));
}

// The shipped content with one more level: the last move-count level, a copy
// of the first one (and its replay) under the last one's name.
class ContentWithALastLevel {
public:
    explicit ContentWithALastLevel(const std::filesystem::path& root) : root_(root / "content") {
        const std::filesystem::path shipped = PLENKOR_DEFAULT_CONTENT_DIR;
        std::filesystem::create_directories(root_ / "levels" / "replays");
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() != "levels") {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          root_ / entry.path().filename());
            }
        }
        // The copy is written as a file of its own: a link of that name would write
        // it through into the shipped map, should the last level ship.
        const std::string copy = std::string(kLevel) + ".tmj";
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "levels")) {
            if (entry.is_regular_file() && entry.path().filename() != copy) {
                std::filesystem::create_symlink(entry.path(),
                                                root_ / "levels" / entry.path().filename());
            }
        }
        std::ifstream in(shipped / "levels" / "MoveCountLevel1.tmj");
        nlohmann::json map = nlohmann::json::parse(in);
        for (nlohmann::json& property : map["properties"]) {
            if (property["name"] == "levelId") {
                property["value"] = kLevel;
            }
        }
        std::ofstream(root_ / "levels" / (std::string(kLevel) + ".tmj")) << map.dump(1);
        std::filesystem::copy_file(
            shipped / "levels" / "replays" / "MoveCountLevel1.replay.json",
            root_ / "levels" / "replays" / (std::string(kLevel) + ".replay.json"));
    }
    const std::filesystem::path& Path() const { return root_; }

    static constexpr const char* kLevel = "MoveCountLevel25";

private:
    std::filesystem::path root_;
};

// Winning the last level of a mode leads to the end scene, whose fly-over
// ends in its menu, played out or skipped.
TEST(TheEndFromTheLastLevel, TheWinMenuLeadsToTheFlyOverAndItsMenu) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played out");
        DataFolder data;
        const ContentWithALastLevel content(data.Path());
        MenuRun::StoreLocale(data.Path(), "en");
        MenuRun run(data.Path(), content.Path());
        run.Start(ContentWithALastLevel::kLevel);
        // As the level list does when the level is chosen.
        SD::GameModesModelController(run.Runtime().SavedData())
            .SetSelectedGameMode(Assets::Scripts::GameModes::GameMode::MoveCount);
        ASSERT_TRUE(run.WinWithReplayMoves(ContentWithALastLevel::kLevel));
        run.Frames(60 * 3);
        ASSERT_TRUE(run.Click("The End"));
        ASSERT_TRUE(run.RunUntilScene("TheEnd"));
        const auto shows = run.Scene().FindComponents<S::MainMenu::TheEndSceneAnimation>();
        ASSERT_EQ(shows.size(), 1u);
        run.Frames(60 * 2);
        EXPECT_TRUE(shows.front()->IsAnimating()) << "the fly-over plays after the black bars";
        EXPECT_EQ(run.Find("The End Menu/Credits"), nullptr);
        run.Frames(60 * 8);
        if (skip) {
            ASSERT_TRUE(run.Click("Menus/Skip"));
        }
        for (int frame = 0; frame < 60 * 30 && run.Find("The End Menu/Credits") == nullptr;
             ++frame) {
            run.Frames(1);
        }
        EXPECT_NE(run.Find("The End Menu/Credits"), nullptr);
        EXPECT_FALSE(shows.front()->IsAnimating());
        const SD::GameModesModelController modes(run.Runtime().SavedData());
        EXPECT_TRUE(modes.GetViewedTheEndScene(Assets::Scripts::GameModes::GameMode::MoveCount));
    }
}

// Without the preview's map the main menu stands over its still picture, and
// the prize menus show each prize by its picture; the reason is logged.
TEST(MainMenuWithoutItsSupermarket, FallsBackToTheStillPictureAndThePrizePictures) {
    DataFolder data;
    const std::filesystem::path content = data.Path() / "content";
    std::filesystem::create_directories(content);
    for (const auto& entry : std::filesystem::directory_iterator(PLENKOR_DEFAULT_CONTENT_DIR)) {
        if (entry.path().filename() != "preview") {
            std::filesystem::create_directory_symlink(entry.path(),
                                                      content / entry.path().filename());
        }
    }
    MenuRun::StoreLocale(data.Path(), "en");
    engine::LogCapture log;
    MenuRun run(data.Path(), content);
    ASSERT_TRUE(run.StartInMainMenu());
    EXPECT_TRUE(log.Contains("MainMenu : no live preview")) << "the reason is logged";
    EXPECT_NE(run.Find("Menus/Backdrop"), nullptr);
    EXPECT_FALSE(Preview(run).IsLive());
    ASSERT_TRUE(run.Click("Tab Bar/Prizes Tab"));
    ASSERT_TRUE(run.Click("Menu Screens/Prizes/Character"));
    EXPECT_NE(run.Find("Prizes Character/Panel/Picture"), nullptr);
    ASSERT_TRUE(run.Click("Prizes Character/Next Page"));
    ASSERT_TRUE(run.Click("Tab Bar/Play Tab"));
}

}  // namespace
