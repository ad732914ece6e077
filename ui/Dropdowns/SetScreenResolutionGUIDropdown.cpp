/*
 * Lists the app's resolutions and applies the one picked. Awake fills the list and selects the
 * current size. A pick goes to SetResolution, which locks the tabs and raises the loading screen;
 * a routine then changes the resolution, waits for the next frame and undoes both. An option's
 * index is also its index in resolutions, so the two must keep the same order.
 */
#include "ui/Dropdowns/SetScreenResolutionGUIDropdown.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"

namespace Assets::Scripts::Dropdowns {

namespace {

// OSXPlayer is in the list too, so on that desktop the control also removes itself.
bool HasNoResolutionChoice(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::OSXPlayer ||
           platform == engine::RuntimePlatform::IPhonePlayer ||
           platform == engine::RuntimePlatform::Android ||
           platform == engine::RuntimePlatform::tvOS;
}

}  // namespace

void SetScreenResolutionGUIDropdown::Awake() {
    engine::AppServices& app = GetContext().app;
    if (HasNoResolutionChoice(app.Platform())) {
        GetScene().Destroy(GetGameObject());
        // Leaves resolutions empty, so an index that still reached the routine would fail its
        // range check.
        return;
    }
    resolutions = app.Resolutions();
    std::vector<engine::Dropdown::OptionData> options;
    int current = 0;
    const std::string now = app.CurrentResolution().ToString();
    for (size_t i = 0; i < resolutions.size(); ++i) {
        options.push_back({resolutions[i].ToString(), nullptr});
        // Sizes are matched by their text: with no match the first option stays selected, and of
        // several equal texts the last one wins.
        if (resolutions[i].ToString() == now) {
            current = static_cast<int>(i);
        }
    }
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueWithoutNotify(current);
    dropdown->RefreshShownValue();
}

void SetScreenResolutionGUIDropdown::Initialise(Menus::MainMenuNavigationTabsManager& tabs,
                                                engine::GameObject& loading) {
    mainMenuNavigationTabsManager = &tabs;
    loadingMenu = &loading;
}

void SetScreenResolutionGUIDropdown::OnEnable() {
    changed_ = dropdown->OnValueChanged().Subscribe([this](int index) { SetResolution(index); });
}

void SetScreenResolutionGUIDropdown::OnDisable() {
    changed_.Reset();
    resolutionCoroutine.Stop();
}

void SetScreenResolutionGUIDropdown::SetResolution(int index) {
    // The tabs and the loading screen come from Initialise; without them the resolution is still
    // changed.
    if (Menus::MainMenuNavigationTabsManager* tabs = mainMenuNavigationTabsManager.Get()) {
        tabs->SetInteractable(false);
    }
    if (engine::GameObject* loading = loadingMenu.Get()) {
        loading->SetActive(true);
        loading->SetAsLastSibling();
    }
    // A newer pick replaces a routine still waiting for its frame, so the older one does not
    // unlock the tabs early.
    resolutionCoroutine.Stop();
    resolutionCoroutine = StartRoutine(SetResolutionCoroutine(index));
}

// A window size on the desktop keeps the full-screen choice as it is.
engine::Routine SetScreenResolutionGUIDropdown::SetResolutionCoroutine(int index) {
    // An index out of range changes nothing, but the steps below still run, so the tabs are
    // unlocked again.
    if (index >= 0 && index < static_cast<int>(resolutions.size())) {
        const engine::Resolution& chosen = resolutions[static_cast<size_t>(index)];
        engine::Context& context = GetContext();
        context.app.SetResolution(chosen.width, chosen.height, context.app.FullScreen(),
                                  chosen.refreshRate);
        // The target does not fall below 60: a refresh rate of 144 gives 144, while 50 gives 60.
        context.time.SetTargetFrameRate(chosen.refreshRate > 60 ? chosen.refreshRate : 60);
    }
    co_await engine::NextFrame{};
    if (Menus::MainMenuNavigationTabsManager* tabs = mainMenuNavigationTabsManager.Get()) {
        tabs->SetInteractable(true);
    }
    if (engine::GameObject* loading = loadingMenu.Get()) {
        loading->SetActive(false);
    }
}

}  // namespace Assets::Scripts::Dropdowns
