/*
 * Plays the end-scene fly-over by stepping through timed cues that steer the camera, framed by a
 * song and black bars. Play starts Animate, which waits for each cue and then calls the matching
 * view or pan method. The show closes through EndShow, reached from Animate at a Complete cue or
 * after the last one, or from Skip by way of AnimationComplete. animator_ holds the cue routine
 * and panOverCoroutine the current camera pan.
 */
#include "actors/MainMenu/TheEndSceneAnimation.h"

#include "actors/Camera_/CameraManager.h"
#include "actors/Camera_/CameraTrack.h"
#include "actors/MainMenu/PreviewNPCManager.h"
#include "actors/NPC/CharacterNPCManager.h"
#include "actors/NPC/NPCType.h"
#include "app/Audio/AudioManager.h"
#include "engine/core/Log.h"
#include "level/Level/CinematicBlackBars.h"
#include "level/Thieves/Thief.h"

namespace Assets::Scripts::MainMenu {

namespace {

constexpr float kFadeOutSeconds = 2.0f;

}  // namespace

void TheEndSceneAnimation::Awake() {
    audioManager->LoadSound(Audio::SoundId::TheEndSong);
    // Out of sight until the show starts.
    if (Thieves::Thief* flyer = thief.Get()) {
        flyer->Initialise(*audioManager);
    }
}

void TheEndSceneAnimation::OnDisable() {
    // The pan is started on the camera manager rather than on this component, so it is stopped
    // here through its handle.
    StopPanOverCoroutine();
}

void TheEndSceneAnimation::Prepare() {
    cinematicBlackBars->Close();
}

void TheEndSceneAnimation::Play() {
    if (Thieves::Thief* flyer = thief.Get()) {
        flyer->Hover();
        flyer->FlapSouthWest();
    }
    audioManager->Play(Audio::SoundId::TheEndSong);
    animator_.Stop();
    animator_ = StartRoutine(Animate());
    cinematicBlackBars->CinematicMode();
}

void TheEndSceneAnimation::Skip() {
    audioManager->FadeOut(Audio::SoundId::TheEndSong, false, kFadeOutSeconds);
    StopPanOverCoroutine();
    AnimationComplete();
}

void TheEndSceneAnimation::AnimationComplete() {
    EndShow();
    animator_.Stop();
}

// The camera stays where the show left it; the bars open on the menu.
void TheEndSceneAnimation::EndShow() {
    Complete.Invoke();
    cinematicBlackBars->Close();
    cameraManager->TurnOnVirtualCamera(false);
    cinematicBlackBars->Open();
}

void TheEndSceneAnimation::ViewCharacter() {
    cameraManager->Follow(characterNPCManager->GetCharacterTransformToFollow());
}

void TheEndSceneAnimation::ViewNPC(int32_t nPCType) {
    cameraManager->Follow(npcManager->GetNPCTransformToFollow(static_cast<NPC::NPCType>(nPCType)));
}

void TheEndSceneAnimation::PanOverSection(int32_t id) {
    StopPanOverCoroutine();
    // Sections count from 1, so id 1 uses track 0. An id of 0 wraps to a huge index here, but the
    // id < 1 test rejects it before the vector is read.
    const auto index = static_cast<size_t>(id - 1);
    if (id < 1 || index >= cameraTracks.size() || !cameraTracks[index]) {
        engine::Log::Error("TheEndSceneAnimation : no section " + std::to_string(id));
        return;
    }
    panOverCoroutine = cameraManager->StartRoutine(
        cameraManager->MoveMainCameraAlongCameraTrack(cameraTracks[index].Get(), 1, std::nullopt));
}

void TheEndSceneAnimation::StopPanOverCoroutine() {
    panOverCoroutine.Stop();
}

// The authored moments in order; the show ends at the last one if no
// Complete moment comes first.
engine::Routine TheEndSceneAnimation::Animate() {
    float clock = 0.0f;
    // The loop holds its place in the vector across waits, so animation must not be resized while
    // the show runs.
    for (const TheEndCue cue : animation) {
        // Cue times count from the start of the show, so only the difference is waited: cues at 2
        // and 5 wait 2 and then 3 seconds. A cue at or before clock runs at once, without moving
        // clock back.
        if (cue.at > clock) {
            co_await engine::WaitForSeconds{cue.at - clock};
            clock = cue.at;
        }
        switch (cue.kind) {
            case TheEndCue::Kind::ViewCharacter:
                StopPanOverCoroutine();
                ViewCharacter();
                break;
            case TheEndCue::Kind::ViewNPC:
                StopPanOverCoroutine();
                ViewNPC(cue.value);
                break;
            case TheEndCue::Kind::PanOverSection:
                PanOverSection(cue.value);
                break;
            case TheEndCue::Kind::Complete:
                EndShow();
                co_return;
        }
    }
    EndShow();
}

}  // namespace Assets::Scripts::MainMenu
