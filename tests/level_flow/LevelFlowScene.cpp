/*
 * Builds a complete level in memory, with world, modes, menus, phone and state machine, and drives
 * it frame by frame for tests. The constructor only assembles: each build step leaves pointers in
 * members that later steps wire into their own components, so the order of the steps matters. The
 * scene waits in `pending_` until `Start` hands it to the loop. After that a test advances frames,
 * moves the shopper or presses buttons, and reads the outcome through the small query methods. The
 * member pointers refer to objects owned by the scene and are good only while that scene exists.
 */
#include "tests/level_flow/LevelFlowScene.h"

#include "engine/animation/Animator.h"

#include <unistd.h>
#include <atomic>

#include "actors/Camera_/CameraWaypoint.h"
#include "actors/Camera_/LevelCameraManager.h"
#include "actors/Camera_/LevelIntroCameraTrack.h"
#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/grid/Tilemap.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/Checkouts/Till.h"
#include "level/Checkouts/TillsManager.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameModes/MoveCountData.h"
#include "level/GameModes/MoveCountGameMode.h"
#include "level/GameModes/TimerData.h"
#include "level/GameModes/TimerGameMode.h"
#include "level/GameState/GameStateMachine.h"
#include "level/GameState/LevelIntroGameState.h"
#include "level/GameState/LevelSceneData.h"
#include "level/GameState/LoseGameState.h"
#include "level/GameState/PausedGameState.h"
#include "level/GameState/PlayingGameState.h"
#include "level/GameState/RandomPickerGameState.h"
#include "level/GameState/ReadyToStartLevelState.h"
#include "level/GameState/WinGameState.h"
#include "level/Items/Item.h"
#include "level/Items/ItemManager.h"
#include "level/Items/ItemsManagerUI.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "level/Level/CinematicBlackBars.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/LevelIntro.h"
#include "level/Level/LevelTitle.h"
#include "level/Level/QuitLevelButton.h"
#include "level/Phone/Phone.h"
#include "level/Phone/PhoneMessagesController.h"
#include "level/ScoreObserver/MoveCountScoreObserver.h"
#include "level/ScoreObserver/ScoreObserverManager.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "level/ScoreObserver/TimerScoreObserver.h"
#include "level/Tilemaps/TilemapManager.h"
#include "level/Timer/CountdownTimer.h"
#include "level/Trolley/TrolleyManager.h"
#include "progress/LevelCompleteTasks/LevelCompleteTasksManager.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "progress/SavedData/SavedDataConstants.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/InGameMenusManager.h"
#include "ui/Menus/LoseMenu.h"
#include "ui/Menus/QuitInGameMenu.h"
#include "ui/Menus/WinMenu.h"

namespace levelflow {

using namespace Assets::Scripts;

namespace {

// Set by the build. The localization content and the sound files are both read from below this
// folder.
const std::string kDataDir = PLENKOR_TEST_DATA_DIR;

// Gives each fixture its own folder. The process id separates test programs running side by side,
// and the serial separates fixtures within one program: the first gets a name ending in `_0`, the
// next `_1`. Removing the folder first matters because the system can reuse a process id.
SavedData::SavedDataConstants ConstantsInATemporaryFolder() {
    static std::atomic<int> serial{0};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("plenkor_level_flow_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SavedData::SavedDataConstants constants;
    constants.SavedDataPath = folder / SavedData::SavedDataConstants::kFileName;
    return constants;
}

// Writes the real file and counts how often it was asked to.
class CountingWriter : public SavedData::ISaveDataWriter {
public:
    // Both references must outlive the writer: the fixture passes its own `savedData` and its own
    // `saves` counter.
    CountingWriter(SavedData::SavedDataScriptableObject& holder, int& saves)
        : writer_(holder), saves_(saves) {}
    bool Save() override {
        // Counts the request, whether or not the write then succeeds.
        ++saves_;
        return writer_.Save();
    }

private:
    SavedData::SavedDataWriter writer_;
    int& saves_;
};

// Creates a named child under `parent` with one component and returns that component. The scene
// owns it, so callers may keep its address as long as the scene lives.
template <class T>
T& Add(engine::Scene& scene, const char* name, engine::GameObject& parent) {
    return scene.CreateGameObject(name, &parent).AddComponent<T>();
}

}  // namespace

// Projects a grid cell to the point where something stands on it, on a diamond grid. Cell (0, 0)
// gives (0, 0.25), and cell (2, 1) gives x = (2 - 1) * 0.5 = 0.5 and y = (2 + 1) * 0.25 + 0.25 =
// 1. Items, till and shopper are all placed through it, so things in the same cell share the same
// point.
engine::Vector3 StandingPoint(Cell cell) {
    return {static_cast<float>(cell.x - cell.y) * 0.5f,
            static_cast<float>(cell.x + cell.y) * 0.25f + 0.25f, 0.0f};
}

LevelFlowScene::LevelFlowScene(LevelOptions levelOptions)
    : options(std::move(levelOptions)),
      loop(context),
      driver(loop, 1.0f / 60.0f),
      savedData(ConstantsInATemporaryFolder()),
      achievedStar_(std::make_shared<engine::Sprite>()),
      notAchievedStar_(std::make_shared<engine::Sprite>()) {
    // Remembered for the destructor, which removes the whole folder and not just the file.
    folder_ = savedData.Constants().SavedDataPath.parent_path();
    context.localization.SetContentFolder(kDataDir);
    context.localization.InitializeNow();
    context.scenes.Attach(loop);
    // Written before the scene is built, so that components find the chosen setting from their
    // start.
    SavedData::PlayerPrefsWrapper(context.preferences)
        .SetIsHelpMessagesOff(options.helpMessagesOff);

    // `pending_` owns the scene until `Start`; the raw pointer `scene` stays usable once ownership
    // has moved to the loop.
    pending_ = std::make_unique<engine::Scene>(context, "Level");
    scene = pending_.get();
    engine::GameObject& states = scene->CreateGameObject("states");
    // The machine is created first because the till, clock, counter, intro and menus need its
    // address. Its states come last, since they refer to nearly everything else.
    pendingMachine_ = &states.AddComponent<GameState::GameStateMachine>();
    machine = pendingMachine_;
    engine::GameObject& root = scene->CreateGameObject("level");
    // Audio comes first because the world takes `audioManager`. The world precedes the modes,
    // whose move counter needs `characterManager`. The menus need the level data and tasks made
    // with the modes, and the states look up the phone controller by name.
    BuildAudio(root);
    BuildWorld(root);
    BuildModes(root);
    BuildHud(root);
    BuildIntro(root);
    BuildMenus(root);
    BuildPhone(root);
    BuildStates(states);
}

// Takes the scene out of the loop while the saved data, session and context used by its components
// still exist. Resetting `pending_` covers a fixture whose `Start` was never called. The
// `error_code` overload reports a failed removal without throwing, as an exception must not leave
// a destructor.
LevelFlowScene::~LevelFlowScene() {
    loop.SetScene(nullptr);
    pending_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void LevelFlowScene::BuildAudio(engine::GameObject& root) {
    Audio::SoundDataFactory sounds;
    const std::pair<Audio::SoundId, const char*> files[] = {
        {Audio::SoundId::LevelIntro, "level_intro"},
        {Audio::SoundId::InStoreMusic, "in_store_music"},
        {Audio::SoundId::LevelFailed, "level_failed"},
        {Audio::SoundId::LevelComplete, "level_complete"},
        {Audio::SoundId::TillBelp, "till_belp"},
        {Audio::SoundId::TillUnavailable, "till_unavailable"},
        {Audio::SoundId::NotAllItemsCollected, "not_all_items"},
        {Audio::SoundId::TextMessage, "text_message"},
    };
    for (const auto& [id, file] : files) {
        Audio::SoundData data;
        data.Id = id;
        // The table holds bare names; `till_belp` becomes `/audio/till_belp.wav` below the data
        // folder.
        data.AudioClip = context.audio.LoadClip(kDataDir + "/audio/" + file + ".wav");
        // Of these sounds only the store music repeats; the others end by themselves.
        data.Loop = id == Audio::SoundId::InStoreMusic;
        sounds.sounds.push_back(data);
    }
    audioManager = &Add<Audio::AudioManager>(*scene, "audio", root);
    audioManager->SetSoundFactory(std::move(sounds));
}

// Builds the part of the level the shopper moves through. The camera manager comes last, as it
// needs the character manager, and is then handed back to the tilemaps made at the start.
void LevelFlowScene::BuildWorld(engine::GameObject& root) {
    engine::GameObject& world = scene->CreateGameObject("world", &root);

    auto& tilemaps = Add<Tilemaps::TilemapManager>(*scene, "tilemaps", world);
    auto& walkable = Add<engine::Tilemap>(*scene, "walkable", tilemaps.GetGameObject());
    // One tile object serves the whole path. What counts is whether a cell has a tile: cells
    // outside `options.path` get none.
    auto pathTile = std::make_shared<engine::TileBase>();
    for (const Cell& cell : options.path) {
        walkable.SetTile({cell.x, cell.y, 0}, pathTile);
    }
    tilemaps.yellowBrickRoadTilemap = &walkable;

    itemManager = &Add<Items::ItemManager>(*scene, "items", world);
    itemManager->audioManager = audioManager;
    itemManager->savedDataScriptableObject = savedData;
    Items::ItemFactory factory;
    // The three kinds belong to the same pack and build identical objects; only the id differs.
    for (Items::ItemId kind : {Items::ItemId::A, Items::ItemId::B, Items::ItemId::C}) {
        Items::ItemData data;
        data.ItemPackId = SavedData::PrizeId::VuzizItems;
        data.ItemId = kind;
        // The function runs for each object made from the prefab. Its parameter `scene` hides the
        // member of that name, so the object goes into the scene passed in.
        data.Prefab = engine::Prefab(
            [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
                engine::GameObject& item = scene.CreateGameObject("item", parent);
                // Uses the shopper's own constant, so the tag set here and the tag known to
                // `Character` cannot drift apart.
                item.SetTag(Character::Character::ITEM_TAG);
                item.AddComponent<Items::Item>();
                // Standing points of different cells are at least 0.5 apart, while two circles of
                // radius 0.1 touch only within 0.2. The shopper therefore touches an item only
                // when it is close to that item's own point, not from a neighbouring cell.
                item.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
                return item;
            });
        factory.items.push_back(std::move(data));
    }
    itemManager->SetItemFactory(std::move(factory));
    // One placeholder for each requested cell, kept under the item manager. It fixes the place
    // only; the kind of item is not chosen here.
    for (const Cell& cell : options.items) {
        engine::GameObject& placeholder =
            scene->CreateGameObject("placeholder", &itemManager->GetGameObject());
        placeholder.GetTransform().SetPosition(StandingPoint(cell));
        placeholder.AddComponent<Items::SpawnItemPlaceholder>();
    }

    // The level has a single till, entered as `till1`. Till and manager refer to each other, so
    // both are created before either is wired.
    auto& tills = Add<Checkouts::TillsManager>(*scene, "tills", world);
    auto& till = Add<Checkouts::Till>(*scene, "till", tills.GetGameObject());
    till.GetTransform().SetPosition(StandingPoint(options.till));
    till.GetGameObject().AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
    till.audioManager = audioManager;
    till.tillManager = &tills;
    till.animator = till.GetGameObject().AddComponent<engine::Animator>();
    tills.till1 = &till;
    tills.audioManager = audioManager;
    tills.itemManager = itemManager;
    tills.gameStateMachine = pendingMachine_;
    auto& list = Add<Items::ItemsManagerUI>(*scene, "shopping list", world);
    list.tillsManager = &tills;
    itemManager->itemsManagerUI = &list;

    characterManager = &Add<Character::CharacterManager>(*scene, "characters", world);
    Prizes::PrizePrefabConfig characters;
    Prizes::PrizePrefabData shopperTemplate;
    shopperTemplate.prizeID = SavedData::PrizeId::VuzizCharacter;
    const engine::Vector3 start = StandingPoint(options.start);
    // Captures `start` by value, because the function can run long after the local variables of
    // this method are gone.
    shopperTemplate.prefab = engine::Prefab(
        [start](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& shopper = scene.CreateGameObject("shopper", parent);
            shopper.SetTag(Character::Character::CHARACTER_TAG);
            shopper.GetTransform().SetPosition(start);
            auto& collider = shopper.AddComponent<engine::CircleCollider2D>();
            collider.SetRadius(0.1f);
            // Puts the shopper's own collider on the layer that probes ignore, so a probe made
            // from where it stands does not report the shopper itself.
            collider.SetLayer(engine::Physics2D::kIgnoreProbesLayer);
            auto& character = shopper.AddComponent<Character::Character>();
            character.animator = shopper.AddComponent<engine::Animator>();
            // This shopper pushes no trolley: its manager never wakes.
            engine::GameObject& trolley = scene.CreateGameObject("no trolley", &shopper);
            // Switched off before the component is added; in the reverse order the manager could
            // wake first.
            trolley.SetActive(false);
            character.trolleyManager = trolley.AddComponent<Trolley::TrolleyManager>();
            return shopper;
        });
    characters.prefabs.push_back(std::move(shopperTemplate));
    characterManager->SetCharacterPrefabsConfig(std::move(characters));
    characterManager->savedDataScriptableObject = savedData;
    characterManager->itemManager = itemManager;
    characterManager->tilemapManager = &tilemaps;
    // Input comes from the fixture's own event, so a test can steer the shopper without a device.
    characterManager->onInputDetected = inputEvent;

    engine::GameObject& cameras = scene->CreateGameObject("cameras", &world);
    auto& mainCamera = Add<engine::Camera>(*scene, "main camera", cameras);
    auto& virtualCamera = Add<engine::VirtualCamera>(*scene, "virtual camera", cameras);
    cameraManager = &cameras.AddComponent<Camera_::LevelCameraManager>();
    cameraManager->mainCamera = &mainCamera;
    cameraManager->virtualCamera = &virtualCamera;
    cameraManager->characterManager = characterManager;
    tilemaps.cameraManager = cameraManager;
}

// Builds both game modes whatever the test asks for; `options.mode`, stored in the level data,
// says which one is played. The clock and the move counter share one star bar.
void LevelFlowScene::BuildModes(engine::GameObject& root) {
    engine::GameObject& hud = scene->CreateGameObject("hud", &root);

    engine::GameObject& barObject = scene->CreateGameObject("star bar", &hud);
    // The bar, the clock and the counter are each switched off before their component is added, so
    // that none of them wakes with its references still unset.
    barObject.SetActive(false);
    starBar = &barObject.AddComponent<ScoreObserver::StarRatingProgressBar>();
    starBar->progressBar = &Add<engine::Image>(*scene, "fill", barObject);
    // Walks over the addresses of the three star slots, filling each and recording the image in
    // `stars_` in the same order. `LitStars` depends on that order.
    for (auto* star : {&starBar->star1, &starBar->star2, &starBar->star3}) {
        engine::Image& image = Add<engine::Image>(*scene, "star", barObject);
        // Each star begins lit, so an untouched bar reads as `111`.
        image.SetSprite(achievedStar_);
        *star = &image;
        stars_.push_back(&image);
    }
    starBar->starAchievedIcon = achievedStar_;
    starBar->starNotAchievedIcon = notAchievedStar_;

    engine::GameObject& clockObject = scene->CreateGameObject("clock", &hud);
    clockObject.SetActive(false);
    clock = &clockObject.AddComponent<Timer::CountdownTimer>();
    clock->timerText = &clockObject.AddComponent<engine::Text>();
    clock->gameStateMachine = pendingMachine_;
    clock->progressBar = starBar;

    engine::GameObject& counterObject = scene->CreateGameObject("move counter", &hud);
    counterObject.SetActive(false);
    moveCounter = &counterObject.AddComponent<ScoreObserver::MoveCountScoreObserver>();
    moveCounter->moveCountText = &counterObject.AddComponent<engine::Text>();
    moveCounter->progressBar = starBar;
    moveCounter->characterManager = characterManager;
    moveCounter->gameStateMachine = pendingMachine_;

    engine::GameObject& level = scene->CreateGameObject("level settings", &root);
    auto& modes = level.AddComponent<GameModes::GameModeManager>();
    auto& observers = level.AddComponent<ScoreObserver::ScoreObserverManager>();

    engine::GameObject& timerObject = scene->CreateGameObject("timer mode", &level);
    auto& timerData = timerObject.AddComponent<GameModes::TimerData>();
    // Splits a total into minutes and seconds: 90 becomes {1, 30}, and 45 becomes {0, 45}.
    timerData.threeStarTime = {options.threeStarSeconds / 60, options.threeStarSeconds % 60};
    timerData.DifferenceBetweenRatingsInSeconds = options.secondsBetweenRatings;
    auto& timerMode = timerObject.AddComponent<GameModes::TimerGameMode>();
    timerMode.timerData = &timerData;
    timerMode.timer = clock;
    timerMode.starRatingProgressBar = starBar;

    engine::GameObject& movesObject = scene->CreateGameObject("move-count mode", &level);
    auto& moveData = movesObject.AddComponent<GameModes::MoveCountData>();
    // The move-count mode takes a separate limit for each rating, unlike the timer mode, which
    // takes one time and a gap between ratings.
    moveData.ThreeStarCount = options.threeStarMoves;
    moveData.TwoStarCount = options.twoStarMoves;
    moveData.OneStarCount = options.oneStarMoves;
    auto& moveMode = movesObject.AddComponent<GameModes::MoveCountGameMode>();
    moveMode.moveCountData = &moveData;
    moveMode.moveCount = moveCounter;
    moveMode.starRatingProgressBar = starBar;
    modes.gameModes = {&timerMode, &moveMode};

    auto& timerObserver = Add<ScoreObserver::TimerScoreObserver>(*scene, "timer score", level);
    timerObserver.progressBar = starBar;
    // The move counter is itself the observer of its mode, while the timer mode gets a separate
    // observer object. Both modes must be represented here for their scores to be found.
    observers.scoreObservers = {&timerObserver, moveCounter};

    // Ties the level, the mode and both managers together. `BuildMenus` and `BuildStates` fetch
    // the mode manager from here, so they cannot run before this method.
    levelSceneData = &level.AddComponent<GameState::LevelSceneData>();
    levelSceneData->levelId = options.level;
    levelSceneData->gameMode = options.mode;
    levelSceneData->isDebugMode = options.debug;
    levelSceneData->gameModeManager = &modes;
    levelSceneData->scoreObserverManager = &observers;

    tasks = &Add<LevelCompleteTasks::LevelCompleteTasksManager>(*scene, "level complete", root);
    tasks->scoreObserverManager = &observers;
    tasks->levelSceneData = levelSceneData;
    tasks->gameSessionData = &session;
    tasks->savedData = &savedData;
    tasks->prizeDataModelScriptableObject = &prizeTable;
    // Completing the level writes the real file in the fixture's folder, and `saves` tells a test
    // how often that was requested.
    tasks->SetSavedDataWriter(std::make_unique<CountingWriter>(savedData, saves));
}

void LevelFlowScene::BuildHud(engine::GameObject& root) {
    engine::GameObject& hud = scene->CreateGameObject("controls", &root);
    controls = &hud.AddComponent<Level::GameControlsUI>();
    // Of the two hints only this one is kept in a member, because `HintShown` reads it.
    hint = &scene->CreateGameObject("swipe hint", &hud);
    controls->uiSwipeAnimation = hint;
    controls->uiKeyboardControls = &scene->CreateGameObject("key hint", &hud);
    controls->characterManager = characterManager;

    // Placed under the level root and not under the controls, so hiding the controls object does
    // not hide the pause button with it.
    pauseButton = &Add<engine::Button>(*scene, "pause", root);
    quitButton = &pauseButton->GetGameObject().AddComponent<Level::QuitLevelButton>();
    quitButton->button = pauseButton;
    quitButton->gameStateMachine = pendingMachine_;
}

void LevelFlowScene::BuildIntro(engine::GameObject& root) {
    engine::GameObject& introObject = scene->CreateGameObject("intro", &root);
    intro = &introObject.AddComponent<Level::LevelIntro>();
    intro->audioManager = audioManager;
    intro->levelCameraManager = cameraManager;
    intro->gameStateMachine = pendingMachine_;
    // The bars and the title are children of the intro object, so switching that object off would
    // hide them too.
    intro->cinematicBlackBars = &Add<Level::CinematicBlackBars>(*scene, "bars", introObject);

    title = &scene->CreateGameObject("title", &introObject);
    titleText = &Add<engine::Text>(*scene, "title line", *title);
    auto& line = titleText->GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    // The key is looked up in the content loaded from the test data folder; the resulting text
    // goes to `titleText`.
    line.SetKey("LevelTitle");
    line.SetTarget(titleText);
    auto& levelTitle = title->AddComponent<Level::LevelTitle>();
    levelTitle.selectedLevelInfoLocalizedStringEvent = &line;
    levelTitle.levelDataSO = &levelTable;
    levelTitle.levelSceneData = levelSceneData;
    intro->levelTitleGUI = title;

    // Lays the tracks out along x, one for each delay, each 2 long with a gap of 1: the first runs
    // from 0 to 2, the second from 3 to 5, the third from 6 to 8. An empty list of delays gives an
    // intro without tracks.
    float x = 0.0f;
    for (float delay : options.trackDelays) {
        auto& track = Add<Camera_::LevelIntroCameraTrack>(*scene, "track", introObject);
        track.SetDelayAfterCameraTrack(delay);
        track.SetZoom(15);
        // Two units long at the intro's speed of one unit a second.
        auto& from = Add<Camera_::CameraWaypoint>(*scene, "from", track.GetGameObject());
        from.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        auto& to = Add<Camera_::CameraWaypoint>(*scene, "to", track.GetGameObject());
        to.GetTransform().SetLocalPosition({x + 2.0f, 0.0f, 0.0f});
        x += 3.0f;
    }
}

void LevelFlowScene::BuildMenus(engine::GameObject& root) {
    engine::GameObject& menuRoot = scene->CreateGameObject("menus", &root);
    menus = &menuRoot.AddComponent<Menus::InGameMenusManager>();
    background = &scene->CreateGameObject("background", &menuRoot);
    menus->background = background;
    menus->audioManager = audioManager;
    menus->gameSessionData = &session;
    menus->sceneLoader = &menuRoot.AddComponent<SceneLoading::SceneLoader>();
    // Read from the level data, so the menus and the states work with the same mode manager.
    auto* modes = levelSceneData->gameModeManager.Get();

    quitMenu = &Add<Menus::QuitInGameMenu>(*scene, "quit menu", menuRoot);
    quitMenu->gameStateMachine = pendingMachine_;
    quitMenu->inGameMenusManager = menus;
    quitMenu->gameModeManager = modes;
    oneStarText = &Add<engine::Text>(*scene, "one star", quitMenu->GetGameObject());
    quitMenu->oneStarRatingText = oneStarText;

    winMenu = &Add<Menus::WinMenu>(*scene, "win menu", menuRoot);
    // Hides the member `options` for the rest of this method: below, the name means the win menu's
    // object and not the level's settings.
    engine::GameObject& options = winMenu->GetGameObject();
    // Sits on the same object as the click guard added next, and is created first so that it is
    // already there. The member lets a test look at the group.
    winOptions = &options.AddComponent<engine::CanvasGroup>();
    winMenu->optionButtons = &options.AddComponent<Canvas::OnClickDisableCanvasGroup>();
    nextLevelButton = &Add<Buttons::OnClickDisableButton>(*scene, "next level", options);
    winMenu->playNextLevelButton = nextLevelButton;
    prizeButton = &Add<Buttons::OnClickDisableButton>(*scene, "prize", options);
    winMenu->prizeUnlockedButton = prizeButton;
    theEndButton = &Add<Buttons::OnClickDisableButton>(*scene, "the end", options);
    winMenu->theEndSceneButton = theEndButton;
    // The menu gets the same tasks object as the win state, so the result of the pass run by the
    // one can reach the other.
    winMenu->levelCompleteTasksManager = tasks;
    winMenu->inGameMenusManager = menus;
    winMenu->levelDataSO = &levelTable;
    winMenu->savedDataScriptableObject = &savedData;
    winMenu->gameModeManager = modes;
    winTitle = &Add<engine::Text>(*scene, "win title", options);
    winMenu->titleText = winTitle;
    winMenu->infoText = &Add<engine::Text>(*scene, "win info", options);

    loseMenu = &Add<Menus::LoseMenu>(*scene, "lose menu", menuRoot);
    loseMenu->itemManager = itemManager;
    loseMenu->levelSceneData = levelSceneData;
    loseMenu->gameModeManager = modes;
    loseTitle = &Add<engine::Text>(*scene, "lose title", loseMenu->GetGameObject());
    loseInfo = &Add<engine::Text>(*scene, "lose info", loseMenu->GetGameObject());
    loseMenu->titleText = loseTitle;
    loseMenu->infoText = loseInfo;

    // A new menu has to be entered here as well as in `MenuShown`.
    menus->cachedMenus = {winMenu, loseMenu, quitMenu};
}

void LevelFlowScene::BuildPhone(engine::GameObject& root) {
    engine::GameObject& phoneObject = scene->CreateGameObject("phone", &root);
    // Off before the component is added, so the phone does not wake during building. The message
    // controller below gets an object of its own, outside the phone, and so stays active.
    phoneObject.SetActive(false);
    phone = &phoneObject.AddComponent<Phone::Phone>();
    phone->audioManager = audioManager;
    phoneText = &Add<engine::Text>(*scene, "message", phoneObject);
    phone->message = phoneText;
    // `BuildStates` finds this object by its name; change the name in both places or in neither.
    auto& controller = Add<Phone::PhoneMessagesController>(*scene, "phone messages", root);
    controller.phone = phone;
    controller.itemManager = itemManager;
}

// Adds one component for each game state to the object that already carries the machine, then
// registers them. It runs last because it copies member pointers that the other steps have set.
void LevelFlowScene::BuildStates(engine::GameObject& states) {
    auto* modes = levelSceneData->gameModeManager.Get();
    // The result of the search is dereferenced at once, so `BuildPhone` must have run before.
    auto* phoneMessages =
        scene->FindByName("phone messages")->GetComponent<Phone::PhoneMessagesController>();

    auto& introState = states.AddComponent<GameState::LevelIntroGameState>();
    introState.characterManager = characterManager;
    introState.gameControlsUI = controls;
    introState.gameStateMachine = machine;
    introState.levelCameraManager = cameraManager;
    introState.levelIntro = intro;
    introState.levelSceneData = levelSceneData;
    introState.quitButton = quitButton;

    auto& ready = states.AddComponent<GameState::ReadyToStartLevelState>();
    ready.audioManager = audioManager;
    ready.characterManager = characterManager;
    ready.gameControlsUI = controls;
    ready.gameStateMachine = machine;
    ready.quitButton = quitButton;

    auto& playing = states.AddComponent<GameState::PlayingGameState>();
    playing.audioManager = audioManager;
    playing.characterManager = characterManager;
    playing.levelCameraManager = cameraManager;
    playing.phoneMessagesController = phoneMessages;
    playing.quitButton = quitButton;

    auto& paused = states.AddComponent<GameState::PausedGameState>();
    paused.audioManager = audioManager;
    paused.gameControlsUI = controls;
    paused.inGameMenusManager = menus;
    paused.characterManager = characterManager;

    auto& picker = states.AddComponent<GameState::RandomPickerGameState>();
    picker.gameControlsUI = controls;
    picker.characterManager = characterManager;
    picker.phoneMessagesController = phoneMessages;

    auto& win = states.AddComponent<GameState::WinGameState>();
    win.audioManager = audioManager;
    win.characterManager = characterManager;
    win.gameControlsUI = controls;
    // The state needs the tasks to run the completion pass, which records the win and saves it.
    win.levelCompleteTasksManager = tasks;
    win.inGameMenusManager = menus;
    win.levelSceneData = levelSceneData;
    win.phoneMessagesController = phoneMessages;
    win.quitButton = quitButton;

    auto& lose = states.AddComponent<GameState::LoseGameState>();
    lose.audioManager = audioManager;
    lose.characterManager = characterManager;
    lose.gameControlsUI = controls;
    lose.levelSceneData = levelSceneData;
    lose.inGameMenusManager = menus;
    lose.phoneMessagesController = phoneMessages;
    lose.quitButton = quitButton;

    // Common wiring for the seven states. A state left out of this list would get no mode manager
    // and would be unknown to the machine.
    for (GameState::BaseState* state : std::initializer_list<GameState::BaseState*>{
             &introState, &ready, &playing, &paused, &picker, &win, &lose}) {
        state->gameModeManager = modes;
        machine->states.emplace_back(state);
    }
}

// Hands the scene to the loop and runs one frame, so the components have started before a test
// looks at them. `pending_` is empty afterwards, so this works once for each fixture, and any
// extra wiring by a test belongs before it.
void LevelFlowScene::Start() {
    loop.SetScene(std::move(pending_));
    driver.RunFrames(1);
}

// A frame lasts a sixtieth of a second, so 90 frames advance the level by 1.5 seconds.
void LevelFlowScene::Frames(int count) {
    driver.RunFrames(count);
}

// Registers an empty scene under the id's number, giving a scene change somewhere to go. It has to
// be registered before the game asks for that scene; a test then checks the name.
void LevelFlowScene::AddLoadableScene(SceneLoading::SceneId id, const std::string& name) {
    context.scenes.Catalog().AddFunction(static_cast<int>(id), name, [](engine::Scene&) {});
}

// Asks the loop and not the member `scene`, because after a scene change the level is no longer
// the current one. Gives an empty string when the loop has no scene.
std::string LevelFlowScene::CurrentSceneName() const {
    return loop.CurrentScene() != nullptr ? loop.CurrentScene()->Name() : std::string();
}

// Looks at the state before running anything, so no frame passes if it is already reached.
// `maxFrames` keeps a state that never comes from hanging the test.
bool LevelFlowScene::RunUntilState(GameStateEnum state, int maxFrames) {
    if (State() == state) {
        return true;
    }
    return driver.RunUntil([&] { return State() == state; }, maxFrames);
}

bool LevelFlowScene::RunIntro() {
    // 1200 frames are 20 seconds. Each track takes 2 seconds plus its delay, so three tracks
    // without delays need about 6; a test with long delays must stay within the limit.
    return RunUntilState(GameStateEnum::ReadyToStartLevel, 1200);
}

// Swipes and waits until the shopper stands still. True means it is at rest, not that it changed
// cells: a swipe against a blocked cell also ends with a shopper that is not moving.
bool LevelFlowScene::Move(InputDirection direction, int maxFrames) {
    Swipe(direction);
    // Gives the swipe a frame to set the shopper in motion. Without it the wait could see a
    // shopper not yet moving and end too early.
    Frames(1);
    return driver.RunUntil([&] { return !Shopper().IsMoving(); }, maxFrames);
}

// Dereferences the manager's character, so it may be used only once the shopper has been spawned,
// which takes a started scene.
Character::Character& LevelFlowScene::Shopper() const {
    return *characterManager->Character();
}

GameStateEnum LevelFlowScene::State() const {
    return machine->GetGameState();
}

GameStateEnum LevelFlowScene::PreviousState() const {
    return machine->PreviousState();
}

// Reads the label and not the timer's inner value, so tests check what the player would see.
std::string LevelFlowScene::ClockText() const {
    return clock->timerText->GetText();
}

std::string LevelFlowScene::MovesText() const {
    return moveCounter->moveCountText->GetText();
}

// One digit for each star in bar order. A star counts as lit unless it carries the not-achieved
// sprite, so a bar that has lost its third star reads `110`.
std::string LevelFlowScene::LitStars() const {
    std::string lit;
    for (const engine::Image* star : stars_) {
        lit += star->GetSprite() == notAchievedStar_ ? '0' : '1';
    }
    return lit;
}

// Reads the menu's own active flag, which does not take its parents into account. The final return
// serves an id outside the three cases.
bool LevelFlowScene::MenuShown(Menus::InGameMenuId id) const {
    switch (id) {
        case Menus::InGameMenuId::Win:
            return winMenu->GetGameObject().ActiveSelf();
        case Menus::InGameMenuId::Lose:
            return loseMenu->GetGameObject().ActiveSelf();
        case Menus::InGameMenuId::Quit:
            return quitMenu->GetGameObject().ActiveSelf();
    }
    return false;
}

bool LevelFlowScene::BackgroundShown() const {
    return background->ActiveSelf();
}

bool LevelFlowScene::HintShown() const {
    return hint->ActiveSelf();
}

bool LevelFlowScene::PauseButtonInteractable() const {
    return pauseButton->IsInteractable();
}

bool LevelFlowScene::InputEnabled() const {
    return Shopper().IsUserInputEnabled();
}

bool LevelFlowScene::TitleShown() const {
    return title->ActiveSelf();
}

std::string LevelFlowScene::Text(const engine::Text* label) const {
    return label->GetText();
}

// Goes through the button, so the link from the button to the quit component and the machine is
// tested as well.
void LevelFlowScene::PressPause() {
    pauseButton->Press();
}

// Calls the menu directly, because the fixture builds no continue button for the quit menu.
void LevelFlowScene::PressContinue() {
    quitMenu->ContinueGame();
}

}  // namespace levelflow
