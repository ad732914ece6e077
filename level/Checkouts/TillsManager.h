#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::GameState {
class GameStateMachine;
}
namespace Assets::Scripts::Items {
class ItemManager;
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
    void SetTill1(Till* till);
    void SetAudioManager(Audio::AudioManager* audioManager);
    void SetItemManager(Items::ItemManager* itemManager);
    void SetGameStateMachine(GameState::GameStateMachine* gameStateMachine);

    Till* Till1() const { return till1_.Get(); }

    // Called by an open till when something enters its trigger.
    void OnPlayerAtTill();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<Till> till1_;
    engine::Ref<Audio::AudioManager> audioManager_;
    engine::Ref<Items::ItemManager> itemManager_;
    engine::Ref<GameState::GameStateMachine> gameStateMachine_;
};

}  // namespace Assets::Scripts::Checkouts
