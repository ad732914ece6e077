#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/Prizes/PrizePrefabConfig.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}

namespace Assets::Scripts::Trolley {

class Trolley;

// Puts the trolley of the shopping-cart prize in use under its placeholder
// when the shopper is activated.
class TrolleyManager : public engine::Component {
public:
    // Set on the shopper template (the config and saved data by its builder).
    engine::Required<engine::GameObject> trolleyPlaceholder{*this, "trolleyPlaceholder"};
    void SetConfig(Prizes::PrizePrefabConfig config) { config_ = std::move(config); }
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    // The created trolley; empty before the creation step.
    class Trolley* Trolley() const {
        return trolley_.Get();
    }

protected:
    void Awake() override;

private:
    Prizes::PrizePrefabConfig config_;
    engine::Ref<class Trolley> trolley_;
};

}  // namespace Assets::Scripts::Trolley
