/*
 * Builds a small playable level in code and runs it without a display, so that tests can swipe,
 * step frames and look at the result. The constructor makes the scene and its root object, Build
 * fills it, and Start hands it to the frame loop, after which only frames move things on. The
 * build steps pass results to each other through the raw pointers of LevelWorld, while the scene
 * owns the objects behind them. Input travels from a queued swipe through the detectors and the
 * shared inputEvent to the character manager. Shopper and trolley are described as prefabs and are
 * created from these later.
 */
#include "tests/level_world/LevelWorld.h"

#include "level/GameModes/GameModeManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/Items/Item.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "level/Trolley/Trolley.h"
#include "level/Trolley/TrolleyManager.h"

namespace levelworld {

using namespace Assets::Scripts;

namespace {

// The build must define PLENKOR_TEST_DATA_DIR as the folder that holds audio/.
const std::string kAudioDir = std::string(PLENKOR_TEST_DATA_DIR) + "/audio/";

// Makes one state for each name, with a clip that carries nothing but that name. This is enough
// for code that switches states by name and for tests that read the current one.
engine::AnimatorControllerPtr ControllerWith(const std::vector<std::string>& states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const std::string& state : states) {
        engine::AnimationClip clip;
        clip.name = state;
        controller->AddState(clip);
    }
    return controller;
}

// Screen y grows upwards here, so both northern directions have a positive y. A value outside the
// four directions gives a zero offset, which is no swipe at all.
engine::Vector2 ScreenOffset(InputDirection direction) {
    switch (direction) {
        case InputDirection::NE:
            return {200.0f, 200.0f};
        case InputDirection::SE:
            return {200.0f, -200.0f};
        case InputDirection::SW:
            return {-200.0f, -200.0f};
        case InputDirection::NW:
            return {-200.0f, 200.0f};
    }
    return {};
}

}  // namespace

// One step in x moves (+0.5, +0.25) and one step in y moves (-0.5, +0.25); the last 0.25 lifts the
// point from the bottom corner of the diamond to its middle. Cell {4, 2} gives x = 2 * 0.5 = 1 and
// y = 6 * 0.25 + 0.25 = 1.75.
engine::Vector3 StandingPoint(Cell cell) {
    return {static_cast<float>(cell.x - cell.y) * 0.5f,
            static_cast<float>(cell.x + cell.y) * 0.25f + 0.25f, 0.0f};
}

// Members are initialised in the order of their declaration: context has to come before loop, and
// loop before driver, because each is built on the one before it.
LevelWorld::LevelWorld(LevelWorldOptions levelOptions)
    : options(std::move(levelOptions)), loop(context), driver(loop, 1.0f / 60.0f) {
    // The callback holds this, so the world must stay at the same address for as long as the loop
    // runs.
    loop.SetInputStep([this] { context.input.Step(); });
    auto owned = std::make_unique<engine::Scene>(context, "LevelWorld");
    // The raw pointer stays valid when ownership moves on, first to pending_ and then in Start to
    // the loop, because the scene object itself is not moved.
    scene = owned.get();
    pending_ = std::move(owned);
    root_ = &scene->CreateGameObject("Level");
    pathTile = std::make_shared<engine::TileBase>("Path", "", nullptr);
}

// The order matters, as each step copies pointers set by earlier ones. Tilemaps write into
// cameraManager, items need audioManager, tills need both item objects, and the shopper needs the
// item, tilemap and camera managers. A step run too early would pass on or dereference a null
// pointer.
void LevelWorld::Build() {
    BuildAudio();
    BuildCamera();
    BuildTilemaps();
    BuildItems();
    BuildTills();
    BuildShopper();
    BuildInput();
}

void LevelWorld::Start() {
    // pending_ is empty after the first call, so a second Start only runs one more frame.
    if (pending_) {
        loop.SetScene(std::move(pending_));
    }
    driver.RunFrames(1);
}

void LevelWorld::Frames(int count) {
    driver.RunFrames(count);
}

bool LevelWorld::RunUntilStill(int maxFrames) {
    // One frame runs before the first check, so the answer does not rest on the state the shopper
    // was in at the time of the call.
    driver.RunFrames(1);
    return driver.RunUntil([this] { return !Shopper().IsMoving(); }, maxFrames);
}

// Only queues the gesture; nothing happens until frames are run. A swipe NE goes from (640, 360)
// to (840, 560).
void LevelWorld::Swipe(InputDirection direction) {
    const engine::Vector2 from{640.0f, 360.0f};
    context.input.QueueSwipe(from, from + ScreenOffset(direction), 3);
}

// Needs only the scene and root_ from the constructor, so it works before Build as well as after
// it. The radius of 0.1 keeps the circle well inside its own cell, whose middle is 0.25 away from
// the top and bottom corners.
engine::GameObject& LevelWorld::AddTaggedCollider(const std::string& tag, Cell cell) {
    engine::GameObject& object = scene->CreateGameObject("Tagged " + tag, root_);
    object.SetTag(tag);
    object.GetTransform().SetPosition(StandingPoint(cell));
    object.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
    return object;
}

// Valid only after Build, and once the manager has created its character; neither pointer is
// checked.
Character::Character& LevelWorld::Shopper() const {
    return *characterManager->Character();
}

// Adds up the three files so that the result does not depend on which crash clip was played. A
// crashClips above 3 would load files that are not counted here.
int LevelWorld::CrashCount() const {
    return PlayCount("Crash1.wav") + PlayCount("Crash2.wav") + PlayCount("Crash3.wav");
}

void LevelWorld::BuildAudio() {
    engine::GameObject& object = scene->CreateGameObject("Audio", root_);
    audioManager = &object.AddComponent<Audio::AudioManager>();
    std::string error;
    auto table =
        Audio::SoundDataFactory::FromTable(context.audio, kAudioDir + "sounds.json", error);
    // If the table cannot be loaded, the manager is left without a sound factory and the build
    // goes on.
    if (table) {
        audioManager->SetSoundFactory(std::move(*table));
    }
}

void LevelWorld::BuildCamera() {
    engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera", root_);
    mainCamera = &cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<engine::CameraBrain>();
    engine::GameObject& virtualObject = scene->CreateGameObject("Virtual Camera", root_);
    virtualCamera = &virtualObject.AddComponent<engine::VirtualCamera>();
    virtualCamera->SetDamping({0.5f, 0.5f, 0.5f});
    engine::GameObject& managerObject = scene->CreateGameObject("Cameras", root_);
    cameraManager = &managerObject.AddComponent<Camera_::LevelCameraManager>();
    cameraManager->mainCamera = mainCamera;
    cameraManager->virtualCamera = virtualCamera;
    // The prefab captures nothing and gets its scene when it is instantiated, so it can be used at
    // any time after the build.
    cameraManager->SetSecondaryCameraPrefab(
        engine::Prefab([](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& camera = s.CreateGameObject("Secondary Camera", parent);
            camera.AddComponent<engine::Camera>();
            return camera;
        }));
}

void LevelWorld::BuildTilemaps() {
    engine::GameObject& grid = scene->CreateGameObject("Grid", root_);
    tilemapManager = &grid.AddComponent<Tilemaps::TilemapManager>();
    engine::GameObject& walkableObject = scene->CreateGameObject("Walkable", &grid);
    walkable = &walkableObject.AddComponent<engine::Tilemap>();
    // Fills cells {0, 0} to {width - 1, height - 1} with one shared tile. Cells beyond these have
    // no tile, and that is what makes the edge of the path.
    for (int x = 0; x < options.width; ++x) {
        for (int y = 0; y < options.height; ++y) {
            walkable->SetTile({x, y}, pathTile);
        }
    }
    tilemapManager->yellowBrickRoadTilemap = walkable;
    tilemapManager->cameraManager = cameraManager;
    tilemapManager->uIThemeDataScriptableObject = uiTheme;
    cameraManager->uIThemeDataScriptableObject = uiTheme;
    // The theme has to be in the list before SetTheme can select it by its id.
    uiTheme.uIThemeFactory.themes.push_back(
        {SavedData::PrizeId::VuzizSupermarket, engine::Color::Black(), engine::Color::White()});
    uiTheme.SetTheme(SavedData::PrizeId::VuzizSupermarket);
}

void LevelWorld::BuildItems() {
    engine::GameObject& managerObject = scene->CreateGameObject("Items", root_);
    itemManager = &managerObject.AddComponent<Items::ItemManager>();
    itemManager->audioManager = audioManager;
    itemManager->savedDataScriptableObject = savedData;
    Items::ItemFactory factory;
    // Each kind gets its own prefab. The lambda copies kind, because it runs long after this loop
    // variable is gone.
    for (auto kind : {Items::ItemId::A, Items::ItemId::B, Items::ItemId::C}) {
        const engine::Prefab prefab(
            [kind](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
                engine::GameObject& item = s.CreateGameObject("Item", parent);
                item.SetTag(Items::Item::ITEM_TAG);
                item.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
                // Each item gets a new sprite named after the number of its kind, which lets a
                // test tell the kinds apart.
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = "Item " + std::to_string(static_cast<int>(kind));
                item.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
                auto& animator = item.AddComponent<engine::Animator>();
                item.AddComponent<Items::Item>().animator = &animator;
                return item;
            });
        factory.items.push_back({SavedData::PrizeId::VuzizItems, kind, prefab});
    }
    itemManager->SetItemFactory(std::move(factory));
    for (size_t i = 0; i < options.items.size(); ++i) {
        engine::GameObject& placeholder =
            scene->CreateGameObject("Placeholder " + std::to_string(i), &managerObject);
        placeholder.GetTransform().SetPosition(StandingPoint(options.items[i]));
        // Kinds repeat after three items: the fourth placeholder (i = 3) gets value 0 again, like
        // the first.
        placeholder.AddComponent<Items::SpawnItemPlaceholder>(static_cast<Items::ItemId>(i % 3));
    }

    engine::GameObject& list = scene->CreateGameObject("Shopping List", root_);
    list.AddComponent<engine::RectTransform>();
    itemsManagerUI = &list.AddComponent<Items::ItemsManagerUI>();
    // The number of slots is fixed by the UI class and does not follow the number of items in the
    // options. Slots stand 100 units apart, so slot 2 is at x = 200.
    for (int i = 0; i < Items::ItemsManagerUI::totalItemImageHolders; ++i) {
        engine::GameObject& slotObject =
            scene->CreateGameObject("Slot " + std::to_string(i), &list);
        auto& rect = slotObject.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({100.0f * static_cast<float>(i), 0.0f});
        auto& slot = slotObject.AddComponent<Items::ItemImageHolder>();
        engine::GameObject& icon = scene->CreateGameObject("Icon", &slotObject);
        icon.AddComponent<engine::RectTransform>();
        slot.itemIcon = &icon.AddComponent<engine::Image>();
        engine::GameObject& tick = scene->CreateGameObject("Tick", &slotObject);
        slot.itemCollectedIcon = &tick;
        // The UI has a fixed array of slots, and the same pointers go into the world's own list
        // for tests to read.
        itemsManagerUI->slots[static_cast<size_t>(i)] = &slot;
        slots.push_back(&slot);
    }
    itemManager->itemsManagerUI = itemsManagerUI;
}

void LevelWorld::BuildTills() {
    engine::GameObject& managerObject = scene->CreateGameObject("Tills", root_);
    tillsManager = &managerObject.AddComponent<Checkouts::TillsManager>();
    engine::GameObject& machineObject = scene->CreateGameObject("Game State", root_);
    gameStateMachine = &machineObject.AddComponent<GameState::GameStateMachine>();
    // The win state is the only one registered. It counts its entries, so a test can tell that the
    // level was won and how often.
    winState = &machineObject.AddComponent<RecordingState>(GameState::GameStateEnum::Win);
    winState->gameModeManager = machineObject.AddComponent<GameModes::GameModeManager>();
    gameStateMachine->states.emplace_back(winState);
    for (size_t i = 0; i < options.tills.size(); ++i) {
        engine::GameObject& object =
            scene->CreateGameObject("Till " + std::to_string(i), &managerObject);
        object.GetTransform().SetPosition(StandingPoint(options.tills[i]));
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(ControllerWith({"Close", "Open"}));
        auto& till = object.AddComponent<Checkouts::Till>();
        till.animator = &animator;
        till.audioManager = audioManager;
        till.tillManager = tillsManager;
        tills.push_back(&till);
    }
    // Without tills in the options this stays null; front() on an empty vector would be undefined.
    tillsManager->till1 = tills.empty() ? nullptr : tills.front();
    tillsManager->audioManager = audioManager;
    tillsManager->itemManager = itemManager;
    tillsManager->gameStateMachine = gameStateMachine;
    itemsManagerUI->tillsManager = tillsManager;
}

engine::Prefab LevelWorld::TrolleyPrefab() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // File numbers start at 1: with crashClips = 3 this loads Crash1.wav to Crash3.wav, and with 0
    // the trolley gets an empty list. The clips are loaded once and shared by every trolley made
    // from the prefab.
    for (int i = 1; i <= options.crashClips; ++i) {
        clips.push_back(context.audio.LoadClip(kAudioDir + "Crash" + std::to_string(i) + ".wav"));
    }
    return engine::Prefab(
        [clips](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& object = s.CreateGameObject("Trolley", parent);
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            auto& animator = object.AddComponent<engine::Animator>();
            animator.SetController(ControllerWith({"NE", "SE", "SW", "NW"}));
            auto& source = object.AddComponent<engine::AudioSource>();
            auto& trolley = object.AddComponent<Trolley::Trolley>();
            trolley.animator = &animator;
            trolley.audioSource = &source;
            trolley.spriteRenderer = &renderer;
            trolley.SetCrashingAudioClips(clips);
            return object;
        });
}

engine::Prefab LevelWorld::ShopperPrefab() {
    Prizes::PrizePrefabConfig trolleys;
    trolleys.prefabs.push_back({SavedData::PrizeId::VuzizShoppingCart, TrolleyPrefab()});
    auto personSound = context.audio.LoadClip(kAudioDir + "PersonBump.wav");
    // The lambda keeps a pointer and reads savedData when the shopper is created, so changes a
    // test makes before then still reach the trolley manager. The world must outlive the prefab.
    SavedData::SavedDataScriptableObject* saved = &savedData;
    return engine::Prefab([trolleys, personSound, saved](
                              engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& shopper = s.CreateGameObject("Shopper", parent);
        shopper.SetTag(Character::Character::CHARACTER_TAG);
        auto& collider = shopper.AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(0.1f);
        // Keeps the shopper's own collider out of the physics probes, which would otherwise find
        // it as an obstacle.
        collider.SetLayer(engine::Physics2D::kIgnoreProbesLayer);
        auto& animator = shopper.AddComponent<engine::Animator>();
        // The S_ states are shown while standing and the W_ states while walking, one for each
        // direction.
        animator.SetController(
            ControllerWith({"S_SW", "S_NE", "S_SE", "S_NW", "W_NE", "W_SE", "W_SW", "W_NW"}));
        auto& person = shopper.AddComponent<engine::AudioSource>();
        person.SetClip(personSound);
        engine::GameObject& placeholder = s.CreateGameObject("Trolley Place", &shopper);
        auto& trolleyManager = shopper.AddComponent<Trolley::TrolleyManager>();
        trolleyManager.trolleyPlaceholder = &placeholder;
        trolleyManager.SetConfig(trolleys);
        trolleyManager.savedDataScriptableObject = *saved;
        auto& character = shopper.AddComponent<Character::Character>();
        character.animator = &animator;
        character.audioSource = &person;
        character.trolleyManager = &trolleyManager;
        return shopper;
    });
}

void LevelWorld::BuildShopper() {
    engine::GameObject& managerObject = scene->CreateGameObject("Characters", root_);
    // The start cell is set on the manager's object, since the shopper does not exist yet at this
    // point.
    managerObject.GetTransform().SetPosition(StandingPoint(options.start));
    characterManager = &managerObject.AddComponent<Character::CharacterManager>();
    Prizes::PrizePrefabConfig characters;
    characters.prefabs.push_back({SavedData::PrizeId::VuzizCharacter, ShopperPrefab()});
    characterManager->SetCharacterPrefabsConfig(std::move(characters));
    characterManager->savedDataScriptableObject = savedData;
    characterManager->itemManager = itemManager;
    characterManager->tilemapManager = tilemapManager;
    // BuildInput gives the same event to both detectors, which is what connects a swipe to the
    // shopper.
    characterManager->onInputDetected = inputEvent;
    characterManager->SetStartDirectionToFace(InputDirection::SW);
    cameraManager->characterManager = characterManager;
}

void LevelWorld::BuildInput() {
    engine::GameObject& object = scene->CreateGameObject("Input", root_);
    auto& swipe = object.AddComponent<InputDetection::SwipeInputDetector>(
        static_cast<float>(context.input.ScreenHeight()));
    swipe.onInputDetected = inputEvent;
    auto& keyboard = object.AddComponent<InputDetection::KeyboardInputDetector>();
    keyboard.onInputDetected = inputEvent;
    inputManager = &object.AddComponent<InputDetection::InputDetectorManager>();
    inputManager->swipeInputDetector = &swipe;
    inputManager->keyboardInputDetector = &keyboard;
    // Both detectors exist either way; the option only sets the manager's switch.
    inputManager->SetUseKeyboard(options.useKeyboard);
}

}  // namespace levelworld
