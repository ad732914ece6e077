// Every save the menus make goes through the run's writer, so a save that
// fails reaches the run's exit code instead of a warning that scrolled past.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "progress/Data/SceneId.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/PrizesModelController.h"
#include "tests/menus/MenuRun.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Menus/SelectLevelButton.h"
#include "ui/Menus/SelectLevelMenu.h"

namespace menustest {
namespace {

namespace SD = Assets::Scripts::SavedData;

// A disk that refuses every write.
class RefusingWriter : public SD::ISaveDataWriter {
public:
    // The count is kept by reference in the test, so it goes on over however many writers the run
    // asks for.
    explicit RefusingWriter(int& attempts) : attempts_(attempts) {}
    // The answer is true when the save failed, so this writer reports a failure each time it is
    // asked.
    bool Save() override {
        ++attempts_;
        return true;  // not written
    }

private:
    int& attempts_;
};

// Each case gets a fresh run whose saves are refused, does one thing in the menus that has to
// save, and then asks the run whether its last save failed. A menu that wrote past the run's
// writer would leave the attempts at zero.
TEST(MenuSaves, ASaveThatFailsInAMenuIsTheRunsFailedSave) {
    const struct {
        const char* what;
        std::function<void(MenuRun&)> clicks;
    } cases[] = {
        {"choosing a prize",
         [](MenuRun& run) {
             // The prize has to be unlocked first, or its Select button would not take the click.
             SD::PrizesModelController(run.Runtime().SavedData())
                 .UnlockPrize(SD::PrizeId::ZerovuCharacter);
             ASSERT_TRUE(run.Click("Tab Bar/Prizes Tab"));
             ASSERT_TRUE(run.Click("Menu Screens/Prizes/Character"));
             ASSERT_TRUE(run.Click("Prizes Character/Next Page"));
             ASSERT_TRUE(run.Click("Prizes Character/Panel/Select"));
         }},
        {"playing from a mode's info",
         [](MenuRun& run) {
             ASSERT_TRUE(run.Click("Tab Bar/Game Modes Tab"));
             ASSERT_TRUE(run.Click("Select Game Mode/Timer"));
             ASSERT_TRUE(run.Click("Game Mode Info/Panel/Play"));
         }},
        {"playing from the level list",
         [](MenuRun& run) {
             ASSERT_TRUE(run.Click("Tab Bar/Game Modes Tab"));
             ASSERT_TRUE(run.Click("Select Game Mode/Timer"));
             ASSERT_TRUE(run.Click("Game Mode Info/Panel/Levels"));
             // The level list is built over many frames, and its buttons are needed below.
             run.Frames(150);
             const auto list =
                 run.Scene().FindComponents<Assets::Scripts::Menus::SelectLevelMenu>();
             ASSERT_FALSE(list.empty());
             const auto& first = list.front()->Buttons().front();
             ASSERT_TRUE(first && first->button->IsInteractable());
             ASSERT_TRUE(
                 run.Scene().System<engine::EventSystem>().ClickObject(first->GetGameObject()));
             run.Frames(3);
         }},
        {"reaching the end of a mode",
         [](MenuRun& run) {
             // Loads the end scene directly instead of winning a whole mode; the scene saves by
             // itself that the end was seen, without a click.
             ASSERT_TRUE(run.Runtime().Context().scenes.LoadScene(
                 static_cast<int>(Assets::Scripts::SceneLoading::SceneId::TheEnd)));
             run.Frames(2);
         }},
    };
    for (const auto& action : cases) {
        SCOPED_TRACE(action.what);
        DataFolder data;
        MenuRun::StoreLocale(data.Path(), "en");
        MenuRun run(data.Path());
        int attempts = 0;
        // Set before the start, so that the menus are opened with the refusing writer already in
        // place.
        run.Runtime().SetSaveWriterFactory(
            [&attempts] { return std::make_unique<RefusingWriter>(attempts); });
        ASSERT_TRUE(run.StartInMainMenu());
        // Shows that no save has failed on the way to the main menu, so the failure found below
        // comes from the action.
        ASSERT_FALSE(run.Runtime().LastSaveFailed());
        // A failed assertion inside the action only leaves the action; the checks after it still
        // run.
        action.clicks(run);
        EXPECT_GT(attempts, 0) << "the save went through the run's writer";
        EXPECT_TRUE(run.Runtime().LastSaveFailed());
    }
}

}  // namespace
}  // namespace menustest
