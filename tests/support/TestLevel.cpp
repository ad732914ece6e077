/*
 * Hosts one level, made from a test's map, inside a complete game runtime with a temporary folder
 * of its own. The constructor prepares the folder, starts the runtime and puts the map in the
 * scene catalog, but builds no level. Start loads the scene, and the accessors that look inside
 * the level throw until a scene is current. After that, time advances only through the headless
 * driver, so a test alternates between giving input, running frames and reading state. The
 * destructor takes down the runtime and then the folder.
 */
#include "tests/support/TestLevel.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Level/LevelIntro.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "scenes/LevelSceneBuilder.h"

namespace levelsupport {
namespace {

namespace fs = std::filesystem;
namespace SD = Assets::Scripts::SavedData;

// Writes the real file and counts how often it was asked to.
class CountingWriter : public SD::ISaveDataWriter {
public:
    // The counter is shared with the TestLevel, so the total carries on across writers and can be
    // read after one is gone.
    CountingWriter(SD::SavedDataScriptableObject& holder, std::shared_ptr<int> saves)
        : writer_(holder), saves_(std::move(saves)) {}
    bool Save() override {
        // Counted before writing, so a save that fails is counted too.
        ++*saves_;
        return writer_.Save();
    }

private:
    SD::SavedDataWriter writer_;
    std::shared_ptr<int> saves_;
};

// The process id keeps test programs running side by side apart, and the serial does the same for
// levels within one program. Process ids get reused, so a folder left under the same name is
// cleared first.
fs::path FreshFolder() {
    static std::atomic<int> serial{0};
    const fs::path folder =
        fs::temp_directory_path() /
        ("plenkor_test_level_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    return folder;
}

// True for a replaced file and for each folder above it. The added slash keeps whole names apart:
// with "maps/a.json" replaced, "maps" matches but "map" does not.
bool Replaces(const fs::path& relative, const std::map<std::string, std::string>& replaced) {
    const std::string prefix = relative.generic_string() + "/";
    for (const auto& [path, text] : replaced) {
        if (path == relative.generic_string() || path.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// Links every entry of the shipped content into `to`, except the replaced
// files (written out) and the folders holding them (made and linked inside).
void MirrorContent(const fs::path& from, const fs::path& to, const fs::path& relative,
                   const std::map<std::string, std::string>& replaced) {
    // Folders on the way to a replaced file are made for real, since writing through a linked
    // folder would change the shipped content. Folders without replacements are linked whole. Only
    // shipped entries are visited, so a replacement takes effect only under the path of an
    // existing file.
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path inside = relative / entry.path().filename();
        const fs::path target = to / entry.path().filename();
        if (!Replaces(inside, replaced)) {
            fs::create_symlink(entry.path(), target);
        } else if (entry.is_directory()) {
            MirrorContent(entry.path(), target, inside, replaced);
        } else {
            std::ofstream(target) << replaced.at(inside.generic_string());
        }
    }
}

fs::path ContentFor(const fs::path& folder, const RunOptions& options) {
    const fs::path shipped = PLENKOR_DEFAULT_CONTENT_DIR;
    if (options.replacedContent.empty()) {
        return shipped;
    }
    MirrorContent(shipped, folder / "content", {}, options.replacedContent);
    return folder / "content";
}

scenes::RuntimeSettings SettingsFor(const fs::path& folder, const RunOptions& options) {
    scenes::RuntimeSettings settings;
    settings.contentDir = ContentFor(folder, options);
    settings.dataDir = folder / "data";
    settings.keyboardInput = options.keyboardInput;
    return settings;
}

// Screen offsets here have y pointing up, so the northern directions add to y.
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

// Members are initialised in the order of their declaration, and that order matters: the settings
// need the folder, and the driver needs the runtime's loop.
TestLevel::TestLevel(const LevelMapMaker& map, RunOptions options)
    : folder_(FreshFolder()),
      saves_(std::make_shared<int>(0)),
      runtime_(std::make_unique<scenes::GameRuntime>(SettingsFor(folder_, options))),
      driver_(runtime_->Loop(), 1.0f / 60.0f),
      sceneName_(map.LevelId()) {
    auto* savedData = &runtime_->SavedData();
    // Set before StartUp, so that a writer requested during start-up is counted as well.
    runtime_->SetSaveWriterFactory([savedData, saves = saves_] {
        return std::make_unique<CountingWriter>(*savedData, saves);
    });
    runtime_->StartUp();
    SD::PlayerPrefsWrapper(runtime_->Context().preferences)
        .SetIsHelpMessagesOff(options.helpMessagesOff);
    RegisterLevel(map);
}

TestLevel::~TestLevel() {
    // The runtime goes first, so it never outlives the folder it works in. The error code overload
    // keeps a failed removal from throwing out of the destructor.
    runtime_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// The level takes the place of the shipped scene of its name, so that the
// run's own scene loading builds it.
void TestLevel::RegisterLevel(const LevelMapMaker& map) {
    std::optional<scenes::LevelMap> level = map.Read();
    if (!level) {
        throw std::runtime_error("the test level's map was refused");
    }
    engine::SceneCatalog& catalog = runtime_->Context().scenes.Catalog();
    const int index = catalog.IndexOf(sceneName_);
    // The map's id must be a name the catalog already lists, because the level takes over that
    // scene's index.
    if (index < 0) {
        throw std::runtime_error("no scene called " + sceneName_);
    }
    // The catalog's factory shares ownership of the map, so the map outlives this call and a
    // reload of the scene builds from the same one.
    auto shared = std::make_shared<const scenes::LevelMap>(std::move(*level));
    scenes::GameRuntime* runtime = runtime_.get();
    catalog.Add(index, sceneName_, [runtime, shared] {
        return std::make_unique<scenes::LevelSceneBuilder>(*runtime, *shared);
    });
}

// The empty scene takes the index the name already has in the catalog.
void TestLevel::ListEmptyScene(const std::string& name) {
    engine::SceneCatalog& catalog = runtime_->Context().scenes.Catalog();
    catalog.AddFunction(catalog.IndexOf(name), name, [](engine::Scene&) {});
}

void TestLevel::Start() {
    if (!runtime_->LoadSceneNow(sceneName_)) {
        throw std::runtime_error("the test level could not be built");
    }
    Frames(1);
}

// A state already reached returns at once, without running a frame.
bool TestLevel::RunUntilState(GameStateEnum state, int maxFrames) {
    if (State() == state) {
        return true;
    }
    return RunUntil([&] { return State() == state; }, maxFrames);
}

// At 60 frames a second, 1200 frames allow the intro 20 seconds of game time.
bool TestLevel::RunIntro() {
    return RunUntilState(GameStateEnum::ReadyToStartLevel, 1200);
}

void TestLevel::SkipIntro() {
    Get<Assets::Scripts::Level::LevelIntro>().Stop();
    Frames(1);
}

// One frame runs before the first look, since a shopper who has not set off yet would pass for one
// who has stopped.
bool TestLevel::RunUntilStill(int maxFrames) {
    Frames(1);
    return RunUntil([this] { return !Shopper().IsMoving(); }, maxFrames);
}

// Raises the runtime's input event directly, so no detector or screen position is involved;
// TouchSwipe goes through the input queue instead.
void TestLevel::Swipe(InputDirection direction) {
    runtime_->OnInputDetected().Invoke(direction);
}

// The frame after the swipe lets the shopper set off before stillness is tested, and comes on top
// of maxFrames. A swipe that leads nowhere ends the wait as well, so check the position to tell
// whether a step was made.
bool TestLevel::Move(InputDirection direction, int maxFrames) {
    Swipe(direction);
    Frames(1);
    return RunUntil([this] { return !Shopper().IsMoving(); }, maxFrames);
}

// The swipe starts at the middle of a 1280 by 720 screen; NE ends at (840, 560). It is only queued
// here, so the caller has to run frames afterwards.
void TestLevel::TouchSwipe(InputDirection direction) {
    const engine::Vector2 from{640.0f, 360.0f};
    Context().input.QueueSwipe(from, from + ScreenOffset(direction), 3);
}

engine::GameObject& TestLevel::AddTaggedCollider(const std::string& tag, Cell cell) {
    engine::GameObject& object = Scene().CreateGameObject("Tagged " + tag);
    object.SetTag(tag);
    object.GetTransform().SetPosition(StandingPoint(cell));
    object.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
    return object;
}

// Asks the loop on each call, so after a change of scene the lookups built on this search the new
// scene.
engine::Scene& TestLevel::Scene() const {
    engine::Scene* scene = runtime_->Loop().CurrentScene();
    if (scene == nullptr) {
        throw std::logic_error("the test level has not been started");
    }
    return *scene;
}

// Gives an empty name when no scene is current, where Scene would throw.
std::string TestLevel::CurrentSceneName() const {
    const engine::Scene* scene = runtime_->Loop().CurrentScene();
    return scene != nullptr ? scene->Name() : std::string();
}

engine::GameObject& TestLevel::Object(const std::string& name) const {
    engine::GameObject* object = Scene().FindByName(name);
    if (object == nullptr) {
        throw std::logic_error("the level has no object called " + name);
    }
    return *object;
}

Assets::Scripts::Character::Character& TestLevel::Shopper() const {
    return *Get<Assets::Scripts::Character::CharacterManager>().Character();
}

Assets::Scripts::GameState::GameStateMachine& TestLevel::Machine() const {
    return Get<Assets::Scripts::GameState::GameStateMachine>();
}

GameStateEnum TestLevel::State() const {
    return Machine().GetGameState();
}

GameStateEnum TestLevel::PreviousState() const {
    return Machine().PreviousState();
}

float TestLevel::TimeScale() {
    return Context().time.TimeScale();
}

int TestLevel::PlayCount(const std::string& fileEnd) {
    return Context().audio.SilentModel()->PlayCount(fileEnd);
}

int TestLevel::CrashCount() {
    return PlayCount("Crash1.wav") + PlayCount("Crash2.wav") + PlayCount("Crash3.wav");
}

}  // namespace levelsupport
