#pragma once

#include <memory>

#include "app/InitialSceneLoadingTasks/BaseTask.h"
#include "engine/core/Required.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

// Dresses the interface in the colours of the selected supermarket, once per
// run (later changes go through the prize menu).
class LoadUIThemeTask : public BaseTask {
public:
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    engine::Required<Theme::UIThemeDataScriptableObject> uIThemeDataScriptableObject{
        *this, "uIThemeDataScriptableObject"};

    void Initialise() override;
    void Run() override;

private:
    std::unique_ptr<SavedData::PrizesModelController> prizesModelController;
};

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
