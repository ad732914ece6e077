// Records the first session of a new player as a replay of the whole game:
//   session-recorder [--content DIR] OUT.replay.json
// From an empty data folder: the language choice (French), the main menu,
// the game modes, the timer mode's info, its level list, TimerLevel1 won with
// the moves of its committed replay, the win menu's next level, TimerLevel2
// left from its pause menu, back to the level list. Every click is a pointer
// moved to the middle of the control and pressed there, every swipe a key, so
// the replay holds nothing but what a player's mouse and keyboard send.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"
#include "scenes/Replay.h"
#include "ui/Menus/SelectLevelButton.h"
#include "ui/Menus/SelectLevelMenu.h"

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::SavedData::LevelId;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMostFramesPerWait = 60 * 60;

class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives one headless run the way a player with a mouse and a keyboard does.
class Player {
public:
    Player(scenes::GameRuntime& runtime, scenes::HeadlessSession& session)
        : runtime_(runtime), session_(session) {}

    void Frames(int count) { session_.RunFrames(count); }

    // Waits for the scene, then a second more (its loading screen gone).
    void UntilScene(const std::string& name) {
        for (int i = 0; i < kMostFramesPerWait && SceneName() != name; ++i) {
            Frames(1);
        }
        if (SceneName() != name) {
            throw StepFailed("the scene " + name + " never came (still in " + SceneName() + ")");
        }
        Frames(60);
    }

    void Click(const std::string& path) {
        engine::GameObject* object = Scene().FindActiveByPath(path);
        if (object == nullptr) {
            throw StepFailed("nothing to click at " + path + " in " + SceneName());
        }
        ClickAt(*object, path);
    }

    void ClickLevel(LevelId level) {
        for (auto* menu : Scene().FindComponents<Assets::Scripts::Menus::SelectLevelMenu>()) {
            for (const auto& button : menu->Buttons()) {
                if (button && button->LevelId() == level) {
                    ClickAt(button->GetGameObject(), "a level button");
                    return;
                }
            }
        }
        throw StepFailed("the level list shows no button for that level");
    }

    void Swipes(std::vector<InputDirection> moves) {
        session_.PlayMoves(std::move(moves));
        if (!session_.RunScriptedMoves(kMostFramesPerWait) ||
            !session_.RunUntilEnded(kMostFramesPerWait)) {
            throw StepFailed("the swipes did not end the level");
        }
    }

private:
    engine::Scene& Scene() { return *runtime_.Loop().CurrentScene(); }
    std::string SceneName() {
        const engine::Scene* scene = runtime_.Loop().CurrentScene();
        return scene != nullptr ? scene->Name() : std::string();
    }

    // Move there, press on the next frame, release on the one after.
    void ClickAt(const engine::GameObject& object, const std::string& what) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect == nullptr) {
            throw StepFailed(what + " is not on the interface");
        }
        const engine::Context& context = runtime_.Context();
        const engine::Vector2 screen{static_cast<float>(context.app.ScreenWidth()),
                                     static_cast<float>(context.app.ScreenHeight())};
        engine::Input& input = runtime_.Context().input;
        input.MoveMouse(rect->ScreenRect(screen).Center());
        Frames(1);
        input.PressMouseButton(0);
        Frames(1);
        input.ReleaseMouseButton(0);
        Frames(4);
    }

    scenes::GameRuntime& runtime_;
    scenes::HeadlessSession& session_;
};

std::vector<InputDirection> CommittedMoves(const fs::path& content, const std::string& level) {
    const auto read = scenes::ReadReplayFile(
        (content / "levels" / "replays" / (level + ".replay.json")).string());
    if (!read.replay) {
        throw StepFailed(read.error);
    }
    std::vector<InputDirection> moves;
    for (const scenes::ReplayInput& input : read.replay->inputs) {
        if (input.direction) {
            moves.push_back(static_cast<InputDirection>(*input.direction));
        }
    }
    return moves;
}

void PlayFirstSession(Player& player, const fs::path& content) {
    player.UntilScene("SelectLanguage");
    player.Click("Select Language/Pages/Page 1/fr/Language");
    player.Click("Select Language/Confirm");
    player.UntilScene("MainMenu");
    player.Click("Tab Bar/Game Modes Tab");
    player.Click("Select Game Mode/Timer");
    player.Click("Game Mode Info/Panel/Levels");
    player.Frames(150);  // the list builds one piece a frame
    player.ClickLevel(LevelId::TimerLevel1);
    player.UntilScene("TimerLevel1");
    player.Swipes(CommittedMoves(content, "TimerLevel1"));
    player.Frames(120);
    player.Click("Win Menu/Next Level");
    player.UntilScene("TimerLevel2");
    player.Frames(600);  // the intro flies over the level first
    player.Click("Pause Button");
    player.Click("Quit Menu/Main Menu");
    player.UntilScene("MainMenu");
    player.Frames(150);
}

int Usage() {
    std::cerr << "usage: session-recorder [--content DIR] OUT.replay.json\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = PLENKOR_DEFAULT_CONTENT_DIR;
    std::optional<std::string> out;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (!out && argument.rfind("--", 0) != 0) {
            out = argument;
        } else {
            return Usage();
        }
    }
    if (!out) {
        return Usage();
    }
    const fs::path data = fs::temp_directory_path() / "plenkor-session-recorder";
    fs::remove_all(data);
    fs::create_directories(data);
    int code = 0;
    {
        scenes::RuntimeSettings settings;
        settings.contentDir = content;
        settings.dataDir = data;
        scenes::GameRuntime runtime(settings);
        runtime.StartServices();
        scenes::HeadlessSession session(runtime, "InitialScene", kStep);
        session.Record(settings.seed);
        Player player(runtime, session);
        try {
            PlayFirstSession(player, content);
            std::string error;
            if (!scenes::WriteReplayFile(*out, session.Recording(), error)) {
                std::cerr << "session-recorder: " << error << "\n";
                code = 1;
            }
        } catch (const StepFailed& failed) {
            std::cerr << "session-recorder: " << failed.what() << "\n";
            code = 1;
        }
    }
    fs::remove_all(data);
    return code;
}
