#include "ui/FPS/FPSCounterManager.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/Data/SceneId.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "ui/FPS/FPSCounter.h"

namespace Assets::Scripts::FPS {

void FPSCounterManager::Awake() {
    const bool on = SavedData::PlayerPrefsWrapper(GetContext().preferences).IsFPSCounterOn();
    // The scene that is waking is not the active one yet: known by its name.
    const bool mainMenu =
        GetScene().Name() == SceneLoading::ToString(SceneLoading::SceneId::MainMenu);
    if (mainMenu) {
        SetIsFPSCounterOn(on);
    } else if (on) {
        SetIsFPSCounterOn(true);
        GetScene().Destroy(*this);
    } else {
        GetScene().Destroy(GetGameObject());
    }
}

void FPSCounterManager::SetIsFPSCounterOn(bool value) {
    fpsCounter->GetGameObject().SetActive(value);
}

}  // namespace Assets::Scripts::FPS
