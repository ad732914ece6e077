#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::GameState {
class GameStateMachine;
}
namespace Assets::Scripts::Items {
class ItemManager;
}
namespace Assets::Scripts::RandomPickers {
class TillRandomPicker;
}

namespace Assets::Scripts::Checkouts {

class Till;

// Opens the first till when the level starts and decides what an arrival at
// an open till means: a win with every item collected, a warning otherwise.
class TillsManager : public engine::Component {
public:
    // Raised when the shopper reaches an open till with items missing.
    engine::Event<> PlayerAtTillWithoutAllItemsCollectedEvent;

    // Set in the scene.
    engine::Ref<Till> till1;
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Items::ItemManager> itemManager{*this, "itemManager"};
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    // Empty in levels where the first till stays the open one.
    engine::Ref<RandomPickers::TillRandomPicker> tillRandomPicker;

    Till* Till1() const { return till1.Get(); }

    // Called by an open till when something enters its trigger.
    void OnPlayerAtTill();

protected:
    void Awake() override;
    void Start() override;

private:
    void ActivateTillChangedMode();
};

}  // namespace Assets::Scripts::Checkouts
