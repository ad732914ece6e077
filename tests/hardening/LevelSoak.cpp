/*
 * Plays a level with random input for many frames and checks after each one that the game's rules
 * still hold. Run repeats three steps: Act presses keys or buttons or restarts the level, Frame
 * advances the session by one step, and Check compares the scene with the rules and with values
 * remembered from the frame before. A broken rule is recorded as text and ends the run. The seed
 * drives both the player's choices and the game runtime. The runtime lives as long as the soak,
 * while the session is replaced at each restart.
 */
#include "LevelSoak.h"

#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/Character/Character.h"
#include "level/GameState/BaseState.h"
#include "level/GameState/GameStateMachine.h"
#include "level/InputDetection/KeyboardInputDetector.h"
#include "level/Items/Item.h"
#include "level/Items/ItemManager.h"
#include "level/Timer/CountdownTimer.h"

namespace hardening {
namespace {

using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::InputDetection::KeyboardInputDetector;

constexpr float kStep = 1.0f / 60.0f;
// Tolerance in world units for comparing positions that went through float arithmetic.
constexpr float kNear = 1e-3f;

bool IsFrozen(GameStateEnum state) {
    return state != GameStateEnum::Playing;
}

// Projects the point onto the line and clamps t to 0..1, so beyond an end the distance is to that
// end. The variable length holds the squared length; when a equals b it is 0, and t is set to 0 to
// avoid dividing by it. For p (1, 1), a (0, 0) and b (2, 0), t is 2 / 4 = 0.5 and the result 1.
// The z values are ignored.
float DistanceToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float length = abx * abx + aby * aby;
    const float t = length == 0.0f
                        ? 0.0f
                        : std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / length, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * abx), p.y - (a.y + t * aby));
}

}  // namespace

LevelSoak::LevelSoak(std::string scene, uint32_t seed, std::filesystem::path dataDir)
    : scene_(std::move(scene)), random_(seed) {
    scenes::RuntimeSettings settings;
    settings.contentDir = PLENKOR_DEFAULT_CONTENT_DIR;
    settings.dataDir = std::move(dataDir);
    settings.seed = seed;
    runtime_ = std::make_unique<scenes::GameRuntime>(settings);
    // The runtime has to be started before Restart creates a session on it.
    runtime_->StartUp();
    Restart();
}

LevelSoak::~LevelSoak() {
    // The session was built on the runtime, so it has to go first.
    session_.reset();
    runtime_.reset();
}

// What the level's own Replay button leads to: the same scene, built afresh.
void LevelSoak::Restart() {
    // The old session is destroyed before the new one is built; assigning alone would have both
    // alive on one runtime for a moment.
    session_.reset();
    session_ = std::make_unique<scenes::HeadlessSession>(*runtime_, scene_, kStep);
    if (!session_->Loaded()) {
        Fail("the scene could not be built");
        return;
    }
    // The tilemap belongs to the scene just built, so the pointer must be fetched again after each
    // restart.
    engine::GameObject* walkable = runtime_->Loop().CurrentScene()->FindByName("Walkable");
    walkable_ = walkable != nullptr ? walkable->GetComponent<engine::Tilemap>() : nullptr;
    heldKey_ = -1;
    ++restarts_;
    lastMoves_ = 0;
    lastClock_ = 0.0;
    // Starting as frozen with a clock of 0 means that a level which opens in a frozen state must
    // also show 0 at its first check.
    lastFrozen_ = true;
}

void LevelSoak::Run(int64_t frames) {
    // The fault list is tested before each frame, so a run stops after the frame that broke a
    // rule, and further calls do nothing.
    for (int64_t i = 0; i < frames && faults_.empty(); ++i) {
        Act();
        Frame();
        Check();
    }
}

// One roll a frame; most frames nothing happens, as with a player.
void LevelSoak::Act() {
    engine::Input& input = runtime_->Context().input;
    // A key pressed in one call is released at the start of the next, so it is held for exactly
    // one frame.
    if (heldKey_ >= 0) {
        input.ReleaseKey(KeyboardInputDetector::KeyFor(static_cast<InputDirection>(heldKey_)));
        heldKey_ = -1;
    }
    const int roll = std::uniform_int_distribution<int>(0, 999)(random_);
    // Out of 1000 rolls, 40 press a direction key, 6 tap pause, 10 continue and 6 skip. A restart
    // has 1 chance in 1000 during play, and 18 (rolls 62 to 79) once the level has ended. The
    // ranges build on each other, so the order of the branches matters.
    if (roll < 40) {
        heldKey_ = std::uniform_int_distribution<int>(0, 3)(random_);
        input.PressKey(KeyboardInputDetector::KeyFor(static_cast<InputDirection>(heldKey_)));
    } else if (roll < 46) {
        Tap("Pause Button");
    } else if (roll < 56) {
        Tap("Continue");
    } else if (roll < 62) {
        Tap("Skip Button");
    } else if (roll < 63 || (session_->Watcher().Ended() && roll < 80)) {
        Restart();
    }
}

// Only what a player could press: a button that is shown and interactable.
void LevelSoak::Tap(const char* buttonObject) {
    engine::GameObject* object = runtime_->Loop().CurrentScene()->FindByName(buttonObject);
    auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr && object->ActiveInHierarchy() && button->IsInteractable()) {
        button->Press();
    }
}

void LevelSoak::Frame() {
    session_->RunFrames(1);
    ++framesRun_;
}

void LevelSoak::Check() {
    // After a failed Restart in Act the same turn still arrives here. The fault is already
    // recorded, and there is no scene to look into.
    if (!session_->Loaded()) {
        return;
    }
    CheckShopper();
    CheckItems();
    CheckStateAndClock();
}

// On the path: at a walkable cell's standing point, or on the way between the
// standing points of two walkable cells one diagonal step apart.
void LevelSoak::CheckShopper() {
    const auto* shopper = session_->Watcher().Shopper();
    if (shopper == nullptr || walkable_ == nullptr ||
        !shopper->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    const engine::Vector3 at = shopper->GetTransform().Position();
    const engine::Vector3Int cell = walkable_->WorldToCell(at);
    std::vector<engine::Vector3> points;
    // The shopper may be between two cells, so the cell under it and its eight neighbours are
    // searched for walkable standing points.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const engine::Vector3Int near{cell.x + dx, cell.y + dy, cell.z};
            if (walkable_->HasTile(near)) {
                points.push_back(Assets::Scripts::Character::Character::StandingPointOfCell(
                    *walkable_, walkable_->GetCellCenterWorld(near)));
            }
        }
    }
    for (const engine::Vector3& a : points) {
        for (const engine::Vector3& b : points) {
            // Neighbours along a grid axis differ by 0.5 in x and 0.25 in y. Halfway between (0,
            // 0) and (0.5, 0.25) the shopper is at (0.25, 0.125), at distance 0 from that segment.
            // Pairing a point with itself covers standing still.
            const bool oneStep = std::abs(std::abs(a.x - b.x) - 0.5f) < kNear &&
                                 std::abs(std::abs(a.y - b.y) - 0.25f) < kNear;
            if ((&a == &b || oneStep) && DistanceToSegment(at, a, b) < kNear) {
                return;
            }
        }
    }
    Fail("the shopper stands off the path at (" + std::to_string(at.x) + ", " +
         std::to_string(at.y) + ")");
}

// A collected item has left the floor; a stolen one is on neither until it reappears.
void LevelSoak::CheckItems() {
    const auto items =
        runtime_->Loop().CurrentScene()->FindComponents<Assets::Scripts::Items::ItemManager>(true);
    if (items.empty()) {
        return;
    }
    int onFloor = 0;
    for (const auto* item : items.front()->ItemsSpawned()) {
        onFloor += item != nullptr && item->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    const int collected = items.front()->TotalItemsCollected();
    // The sum may be smaller than the total but not larger: of 5 items, 3 collected, 1 on the
    // floor and 1 stolen give 4, which is fine.
    if (collected < 0 || onFloor + collected > items.front()->TotalItems()) {
        Fail(std::to_string(collected) + " items collected and " + std::to_string(onFloor) +
             " on the floor of " + std::to_string(items.front()->TotalItems()));
    }
}

void LevelSoak::CheckStateAndClock() {
    scenes::LevelWatcher& watcher = session_->Watcher();
    const auto state = watcher.State();
    const auto machines = runtime_->Loop()
                              .CurrentScene()
                              ->FindComponents<Assets::Scripts::GameState::GameStateMachine>(true);
    // Returns at once, because the code below dereferences the state and the first machine.
    if (!state || machines.size() != 1) {
        Fail("not exactly one game state machine");
        return;
    }
    int current = 0;
    for (const auto& candidate : machines.front()->states) {
        current += candidate && candidate->Id() == *state ? 1 : 0;
    }
    // The state's id must match exactly one component of the machine; the intro is exempt.
    if (current != 1 && *state != GameStateEnum::LevelIntro) {
        Fail("not exactly one state component is current");
    }
    // Sets one bit for each state by its enum value, gathering over all restarts which states the
    // run reached.
    statesSeen_ |= 1u << static_cast<uint32_t>(*state);
    const float scale = runtime_->Context().time.TimeScale();
    // Narrower than IsFrozen: only these states must have a time scale of 0, while IsFrozen covers
    // everything except Playing and serves the clock check.
    const bool stopped = *state == GameStateEnum::Paused || *state == GameStateEnum::RandomPicker ||
                         *state == GameStateEnum::Win || *state == GameStateEnum::Lose;
    if (stopped && scale != 0.0f) {
        Fail("time runs in a frozen state");
    }
    const int moves = watcher.Result().moves;
    if (moves < lastMoves_) {
        Fail("the move counter went down");
    }
    lastMoves_ = moves;
    const auto timers =
        runtime_->Loop().CurrentScene()->FindComponents<Assets::Scripts::Timer::CountdownTimer>(
            true);
    const double clock = timers.empty() ? 0.0 : timers.front()->TimeTakenInSeconds();
    const bool frozen = IsFrozen(*state);
    // Both this frame and the last must be frozen, since the clock may still move in the frame
    // that changes state. Going from Playing at 3.00 to Paused at 3.02 passes; after that it has
    // to stay at exactly 3.02.
    if (frozen && lastFrozen_ && clock != lastClock_) {
        Fail("the clock ran while the level was not being played");
    }
    if (clock < lastClock_) {
        Fail("the clock went back");
    }
    lastClock_ = clock;
    lastFrozen_ = frozen;
}

void LevelSoak::Fail(const std::string& rule) {
    // Only records the fault, so one check can report several for the same frame. The index is
    // that of the current session, whereas framesRun_ keeps counting across restarts.
    faults_.push_back(scene_ + " frame " + std::to_string(session_ ? session_->FrameIndex() : 0) +
                      ": " + rule);
}

}  // namespace hardening
