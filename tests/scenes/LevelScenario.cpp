/*
 * Runs one level without a window for a test and offers the actions of a player: keys, swipes,
 * button presses, mouse and touch. The constructor starts a runtime on a data folder of its own
 * and opens the scene in a session. Most actions write to the runtime's Input and then run frames
 * so that the game reacts, while state and shopper are read back through the session's watcher.
 * The destructor takes everything down in reverse and deletes the folder.
 */
#include "tests/scenes/LevelScenario.h"
#include "level/InputDetection/KeyboardInputDetector.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/Character/Character.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace scenestest {
namespace {

// Counts the saves of the level while writing them as usual.
class CountingWriter : public Assets::Scripts::SavedData::ISaveDataWriter {
public:
    CountingWriter(Assets::Scripts::SavedData::SavedDataScriptableObject& savedData,
                   std::shared_ptr<int> count)
        : writer_(savedData), count_(std::move(count)) {}
    bool Save() override {
        // Counts before writing, so a save that fails is counted too.
        ++*count_;
        return writer_.Save();
    }

private:
    Assets::Scripts::SavedData::SavedDataWriter writer_;
    // Shared with the scenario, which can still read the count when the writer is gone.
    std::shared_ptr<int> count_;
};

// The process id keeps test programs running side by side apart, and the counter does the same for
// scenarios within one program. Clearing the folder first removes leftovers of an earlier process
// that had the same id.
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("plenkor_scenario_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

LevelScenario::LevelScenario(const std::string& scene, const std::filesystem::path& contentDir)
    : dataDir_(FreshDataDir()), saves_(std::make_shared<int>(0)) {
    scenes::RuntimeSettings settings;
    settings.contentDir = contentDir;
    settings.dataDir = dataDir_;
    runtime_ = std::make_unique<scenes::GameRuntime>(settings);
    auto* savedData = &runtime_->SavedData();
    auto saves = saves_;
    // Set before StartUp and before the session opens the scene, so writers made from then on are
    // counting ones. The function holds its own share of the counter and a plain pointer to data
    // owned by the runtime.
    runtime_->SetSaveWriterFactory(
        [savedData, saves] { return std::make_unique<CountingWriter>(*savedData, saves); });
    runtime_->StartUp();
    session_ = std::make_unique<scenes::HeadlessSession>(*runtime_, scene, kStep);
}

LevelScenario::~LevelScenario() {
    // The session was built on the runtime, so it goes first, and the folder goes once neither is
    // left. The error code version of remove_all keeps a failed delete from throwing out of the
    // destructor.
    session_.reset();
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

engine::Scene& LevelScenario::Scene() {
    return *runtime_->Loop().CurrentScene();
}

Assets::Scripts::GameState::GameStateEnum LevelScenario::State() const {
    // Lose also stands for "no state known", so a test that expects Lose cannot tell the two apart
    // by this value.
    return session_->Watcher().State().value_or(Assets::Scripts::GameState::GameStateEnum::Lose);
}

bool LevelScenario::WaitUntilReady() {
    // Gives up after 1800 frames, so a level that never gets ready fails the test instead of
    // hanging it.
    for (int i = 0; i < 30 * 60; ++i) {
        if (session_->Watcher().ShopperReady()) {
            return true;
        }
        Frames(1);
    }
    return false;
}

bool LevelScenario::WaitUntilPlaying() {
    for (int i = 0; i < 30 * 60 && State() != Assets::Scripts::GameState::GameStateEnum::Playing;
         ++i) {
        Frames(1);
    }
    // The loop also ends when its frames run out, so the state decides the answer.
    return State() == Assets::Scripts::GameState::GameStateEnum::Playing;
}

void LevelScenario::Swipe(InputDirection direction) {
    engine::Input& input = runtime_->Context().input;
    input.PressKey(Assets::Scripts::InputDetection::KeyboardInputDetector::KeyFor(direction));
    Frames(1);
    input.ReleaseKey(Assets::Scripts::InputDetection::KeyboardInputDetector::KeyFor(direction));
    Frames(1);
    auto* shopper = session_->Watcher().Shopper();
    // Waits for the slide to end, for 600 frames at most, so that the next swipe meets a standing
    // shopper. Without a shopper it returns at once.
    for (int i = 0; i < 10 * 60 && shopper != nullptr && shopper->IsMoving(); ++i) {
        Frames(1);
    }
}

void LevelScenario::Swipes(const std::vector<InputDirection>& directions) {
    for (const InputDirection direction : directions) {
        Swipe(direction);
    }
}

engine::GameObject* LevelScenario::Find(const std::string& name) const {
    return runtime_->Loop().CurrentScene()->FindByName(name);
}

// Presses the button directly, without a pointer and without running a frame. A failed ASSERT
// leaves only this function, and the calling test goes on.
void LevelScenario::Tap(const std::string& buttonObject) {
    engine::GameObject* object = Find(buttonObject);
    ASSERT_NE(object, nullptr) << buttonObject;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << buttonObject;
    button->Press();
}

void LevelScenario::PressOnScreen(const std::string& object, Hand hand) {
    engine::GameObject* found = Find(object);
    ASSERT_NE(found, nullptr) << object;
    const auto* rect = found->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << object;
    const engine::AppServices& app = runtime_->Context().app;
    const engine::Vector2 screen{static_cast<float>(app.ScreenWidth()),
                                 static_cast<float>(app.ScreenHeight())};
    // Aims at the middle of the element for the current screen size. The press then travels
    // through Input, unlike in Tap, so it depends on where the element really lies.
    const engine::Vector2 point = rect->ScreenRect(screen).Center();
    engine::Input& input = runtime_->Context().input;
    if (hand == Hand::Mouse) {
        input.MoveMouse(point);
        input.PressMouseButton(0);
        Frames(1);
        input.ReleaseMouseButton(0);
    } else {
        input.BeginTouch(0, point);
        Frames(1);
        input.EndTouch(0, point);
    }
    Frames(1);
}

void LevelScenario::PressKey(engine::KeyCode key) {
    engine::Input& input = runtime_->Context().input;
    input.PressKey(key);
    Frames(1);
    input.ReleaseKey(key);
    Frames(1);
}

int LevelScenario::PlayCount(const std::string& fileFragment) const {
    const auto* silent = runtime_->Context().audio.SilentModel();
    // Gives -1 when there is no silent audio model, which keeps "cannot tell" apart from "played 0
    // times".
    return silent != nullptr ? silent->PlayCount(fileFragment) : -1;
}

}  // namespace scenestest
