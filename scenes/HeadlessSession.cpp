#include "scenes/HeadlessSession.h"

#include "engine/core/FrameStats.h"
#include "level/InputDetection/KeyboardInputDetector.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "level/Character/Character.h"
#include "scenes/GameRuntime.h"
#include "scenes/ReplayInputFeeder.h"
#include "scenes/ReplayRecorder.h"

namespace scenes {
namespace {

using Assets::Scripts::InputDetection::InputDirection;

}  // namespace

HeadlessSession::HeadlessSession(GameRuntime& runtime, const std::string& scene, float fixedStep)
    : runtime_(runtime), scene_(scene), step_(fixedStep) {
    if (runtime_.LoadSceneNow(scene)) {
        WatchCurrentScene();
    }
}

// A run that starts in a menu goes on into levels: the watcher follows the
// scene that is current, and never outlives the one it watches.
void HeadlessSession::WatchCurrentScene() {
    engine::Scene* current = runtime_.Loop().CurrentScene();
    if (current == nullptr) {
        watcher_.reset();
        watched_ = nullptr;
        return;
    }
    if (current != watched_) {
        leftLevel_ = lastLevel_.has_value() && !lastLevel_->Ended();
        watcher_ = std::make_unique<LevelWatcher>(*current);
        watched_ = current;
    }
}

bool HeadlessSession::WatchingLevel() const {
    return watcher_ != nullptr && watcher_->State().has_value();
}

LevelResult HeadlessSession::Result() const {
    if (WatchingLevel()) {
        return watcher_->Result();
    }
    return lastLevel_.value_or(LevelResult{});
}

HeadlessSession::~HeadlessSession() = default;

void HeadlessSession::PlayReplay(const Replay& replay) {
    feeder_ = std::make_unique<ReplayInputFeeder>(replay, runtime_.Context());
    replayFrames_ = std::max(replay.frames, replay.LastInputFrame() + 2);
}

void HeadlessSession::PlayMoves(std::vector<InputDirection> moves) {
    moves_ = std::move(moves);
    notBefore_.assign(moves_.size(), 0.0);
    nextMove_ = 0;
}

void HeadlessSession::PlaySwipes(const std::vector<TimedSwipe>& swipes) {
    moves_.clear();
    notBefore_.clear();
    for (const TimedSwipe& swipe : swipes) {
        moves_.push_back(swipe.direction);
        notBefore_.push_back(swipe.seconds);
    }
    nextMove_ = 0;
}

// Whether the shopper stood ready is read before the frame: the frame's input
// step may set it walking before this hears of the direction.
void HeadlessSession::NoteSwipesTaken() {
    taken_.clear();
    takenSubscription_ = runtime_.OnInputDetected().Subscribe([this](InputDirection direction) {
        if (readyBeforeInput_) {
            taken_.push_back({static_cast<double>(frame_) * step_, direction});
            readyBeforeInput_ = false;
        }
    });
}

void HeadlessSession::Record(uint32_t seed) {
    recorder_ = std::make_unique<ReplayRecorder>(runtime_.Context().input, scene_, step_, seed);
}

// A scripted swipe is a key held for one frame, pressed once the shopper
// stands ready; the keyboard detector turns it into the direction.
void HeadlessSession::PressMoveIfReady() {
    engine::Input& input = runtime_.Context().input;
    if (keyHeld_) {
        input.ReleaseKey(
            Assets::Scripts::InputDetection::KeyboardInputDetector::KeyFor(moves_[nextMove_ - 1]));
        keyHeld_ = false;
        return;
    }
    const double now = static_cast<double>(frame_) * step_;
    if (nextMove_ < moves_.size() && watcher_->ShopperReady() &&
        now + step_ / 2.0 >= notBefore_[nextMove_]) {
        input.PressKey(
            Assets::Scripts::InputDetection::KeyboardInputDetector::KeyFor(moves_[nextMove_]));
        keyHeld_ = true;
        ++nextMove_;
    }
}

void HeadlessSession::Frame() {
    const engine::FrameStats::Measure measure(stats_);
    if (feeder_) {
        feeder_->BeforeFrame(frame_);
    }
    if (!moves_.empty()) {
        PressMoveIfReady();
    }
    if (recorder_) {
        recorder_->BeginFrame();
    }
    readyBeforeInput_ = watcher_ != nullptr && watcher_->ShopperReady();
    runtime_.Loop().Frame(step_);
    WatchCurrentScene();
    if (watcher_) {
        watcher_->AfterFrame();
    }
    if (WatchingLevel()) {
        // Kept for after the level's scene is gone.
        lastLevel_ = watcher_->Result();
        leftLevel_ = false;
    }
    ++frame_;
}

void HeadlessSession::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && Loaded(); ++i) {
        Frame();
    }
}

bool HeadlessSession::RunUntilEnded(int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames && Loaded(); ++i) {
        if (watcher_->Ended()) {
            return true;
        }
        Frame();
    }
    return Loaded() && watcher_->Ended();
}

bool HeadlessSession::RunToEnd(int64_t extraFrames) {
    if (!Loaded()) {
        return false;
    }
    // A replay may go on after a level ends (its win menu, the next scene).
    while (Loaded() && frame_ < replayFrames_) {
        Frame();
    }
    while (Loaded() && !watcher_->Ended() && (nextMove_ < moves_.size() || keyHeld_)) {
        Frame();
        // Scripted swipes that can never be taken (the level froze) must not hang the run.
        if (frame_ > replayFrames_ + extraFrames * 4) {
            break;
        }
    }
    if (!WatchingLevel()) {
        return Loaded() && (leftLevel_ || Result().Ended());
    }
    return RunUntilEnded(extraFrames);
}

bool HeadlessSession::RunScriptedMoves(int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames && Loaded() && !watcher_->Ended(); ++i) {
        const auto* shopper = watcher_->Shopper();
        const bool walking = shopper != nullptr && shopper->IsMoving();
        if (nextMove_ >= moves_.size() && !keyHeld_ && !walking) {
            return true;
        }
        Frame();
    }
    return Loaded() && nextMove_ >= moves_.size();
}

const Replay& HeadlessSession::Recording() {
    recorder_->Stop();
    return recorder_->Recording();
}

}  // namespace scenes
