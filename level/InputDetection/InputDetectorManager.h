#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Assets::Scripts::InputDetection {

class KeyboardInputDetector;
class SwipeInputDetector;

// Asks the level's detectors to look for input once per frame. The swipe
// detector is always used; the keyboard detector only where the scene keeps
// it (desktop runs), otherwise it is destroyed when the level is created.
class InputDetectorManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<KeyboardInputDetector> keyboardInputDetector;
    engine::Required<SwipeInputDetector> swipeInputDetector{*this, "swipeInputDetector"};
    void SetUseKeyboard(bool value) { useKeyboard_ = value; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool useKeyboard_ = false;
};

}  // namespace Assets::Scripts::InputDetection
