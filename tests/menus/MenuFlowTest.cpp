// The player's roads through the menus, clicked through real scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Audio/AudioManager.h"
#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "progress/Data/GameMode.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "tests/menus/MenuRun.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/SelectLevelButton.h"
#include "ui/Menus/SelectLevelMenu.h"
#include "ui/Pages/PageManager.h"

namespace menustest {
namespace {

using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::SavedData::LevelId;
using Assets::Scripts::SavedData::LevelProgress;

// A copy of the shipped content, made of links to it, that lacks one level's map.
void LinkContentWithout(const std::filesystem::path& into, const std::string& missingMap) {
    namespace fs = std::filesystem;
    const fs::path shipped = PLENKOR_DEFAULT_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        // The levels folder is left out of this pass and rebuilt below as a real folder. One link
        // to the whole of it would bring the missing map back in.
        if (entry.path().filename() != "levels") {
            fs::create_symlink(entry.path(), into / entry.path().filename());
        }
    }
    fs::create_directory(into / "levels");
    for (const auto& entry : fs::directory_iterator(shipped / "levels")) {
        // The name is compared as a whole, extension included, so the caller passes
        // "TimerLevel10.tmj"; a name that matches no entry leaves a complete copy. Entries that
        // are folders, such as the replays, are linked in one piece.
        if (entry.path().filename() != missingMap) {
            fs::create_symlink(entry.path(), into / "levels" / entry.path().filename());
        }
    }
}

// Gives null when the current scene has no level list. The result belongs to the scene it was
// found in, so a test that leaves the main menu and comes back has to ask again.
Assets::Scripts::Menus::SelectLevelMenu* LevelList(MenuRun& run) {
    const auto menus = run.Scene().FindComponents<Assets::Scripts::Menus::SelectLevelMenu>();
    return menus.empty() ? nullptr : menus.front();
}

// Searches by level id over the whole list and not by page, so a button can be found although its
// page is not the one shown. Gives null both when there is no list and when the list has no button
// for the level. Empty entries in the list are stepped over.
Assets::Scripts::Menus::SelectLevelButton* LevelButton(MenuRun& run, LevelId level) {
    if (auto* list = LevelList(run)) {
        for (const auto& button : list->Buttons()) {
            if (button && button->LevelId() == level) {
                return button.Get();
            }
        }
    }
    return nullptr;
}

// Does for a level what MenuRun::Click does for a path. The page with the level has to be shown
// first, as the click goes through the event system. The answer is kept before the three frames
// run, and the button is not touched after them, because the click may have started a change of
// scene.
bool ClickLevel(MenuRun& run, LevelId level) {
    auto* button = LevelButton(run, level);
    if (button == nullptr) {
        return false;
    }
    const bool clicked =
        run.Scene().System<engine::EventSystem>().ClickObject(button->GetGameObject());
    run.Frames(3);
    return clicked;
}

// Looks at direct children only; a deeper object of that name does not count.
bool HasChild(const engine::GameObject& object, const std::string& name) {
    for (const engine::GameObject* child : object.Children()) {
        if (child->Name() == name) {
            return true;
        }
    }
    return false;
}

// Main menu -> game modes -> the mode's card -> its levels.
void OpenLevelList(MenuRun& run, const std::string& modeCard) {
    // A failed assertion in here ends this helper and not the test that called it, which goes on
    // with the failure recorded. That is why callers still check the list for null before they use
    // it.
    ASSERT_TRUE(run.Click("Tab Bar/Game Modes Tab"));
    ASSERT_TRUE(run.Click("Select Game Mode/" + modeCard));
    ASSERT_NE(run.Find("Game Mode Info"), nullptr);
    ASSERT_TRUE(run.Click("Game Mode Info/Panel/Levels"));
    // The list builds one piece a frame behind the loading panel.
    run.Frames(150);
    ASSERT_NE(run.Find("Select Level"), nullptr);
    // Find sees active objects only, so null here means that the loading panel no longer covers
    // the list.
    ASSERT_EQ(run.Find("Loading Panel"), nullptr);
}

// Two runs share one data folder, and the first is destroyed at the end of its block before the
// second is made. What the second run knows about the language can therefore only come from what
// the first one stored.
TEST(MenuFlow, FirstStartAsksForTheLanguageAndTheSecondStartRemembersIt) {
    DataFolder data;
    {
        // No locale is stored and the machine reports the default "fi", which the game lacks;
        // together these bring up the language screen, with its texts in English.
        MenuRun run(data.Path());
        run.Start();
        ASSERT_TRUE(run.RunUntilScene("SelectLanguage"));
        EXPECT_EQ(run.TextAt("Select Language/Confirm/Label"), "Confirm");
        ASSERT_TRUE(run.Click("Select Language/Pages/Page 1/fr/Language"));
        // The screen is in French at once, before anything is confirmed.
        EXPECT_EQ(run.TextAt("Select Language/Confirm/Label"), "Valider");
        ASSERT_TRUE(run.Click("Select Language/Confirm"));
        ASSERT_TRUE(run.RunUntilScene("MainMenu"));
        EXPECT_EQ(run.TextAt("Play Menu/Play/Label"), "Jouer");
        EXPECT_EQ(
            Assets::Scripts::SavedData::PlayerPrefsWrapper(run.Runtime().Context().preferences)
                .SelectedLocale(),
            "fr");
    }
    MenuRun second(data.Path());
    second.Start();
    // RunUntilScene alone would not notice a language screen that was passed on the way, so the
    // scene's name is checked frame by frame, for at most 600 frames or ten seconds of game time.
    for (int frame = 0; frame < 600 && second.CurrentSceneName() != "MainMenu"; ++frame) {
        ASSERT_NE(second.CurrentSceneName(), "SelectLanguage");
        second.Frames(1);
    }
    ASSERT_TRUE(second.RunUntilScene("MainMenu"));
    EXPECT_EQ(second.TextAt("Play Menu/Play/Label"), "Jouer");
}

TEST(MenuFlow, FromTheMainMenuThroughTwoLevelsAndBackToTheLevelList) {
    DataFolder data;
    MenuRun::StoreLocale(data.Path(), "en");
    MenuRun run(data.Path());
    run.Start();
    ASSERT_TRUE(run.RunUntilScene("MainMenu"));
    OpenLevelList(run, "Timer");
    auto* list = LevelList(run);
    ASSERT_NE(list, nullptr);
    // Nothing is won yet. Forty levels at three to a page make 13 full pages and a last one with a
    // single level, hence the 14 pages expected below.
    EXPECT_EQ(run.TextAt("Select Level/Progress"), "0 / 40");
    // Three to a page, opening on the page of the next level to play.
    EXPECT_EQ(list->pagesManager->TotalPages(), 14);
    // Page indexes start at zero, while the numbers shown to the player start at one.
    EXPECT_EQ(list->pagesManager->CurrentShownPageIndex(), 0);
    EXPECT_TRUE(LevelButton(run, LevelId::TimerLevel1)->button->IsInteractable());
    EXPECT_FALSE(LevelButton(run, LevelId::TimerLevel2)->button->IsInteractable());
    ASSERT_TRUE(ClickLevel(run, LevelId::TimerLevel1));
    ASSERT_TRUE(run.RunUntilScene("TimerLevel1"));
    ASSERT_TRUE(run.WinWithReplayMoves("TimerLevel1"));
    // The replay helper returns once the level has ended; these two seconds give the win menu time
    // to open before it is clicked.
    run.Frames(120);
    ASSERT_TRUE(run.Click("Win Menu/Next Level"));
    ASSERT_TRUE(run.RunUntilScene("TimerLevel2"));
    run.Frames(600);  // the intro flies over the level first
    ASSERT_TRUE(run.Click("Pause Button"));
    ASSERT_TRUE(run.Click("Quit Menu/Main Menu"));
    ASSERT_TRUE(run.RunUntilScene("MainMenu"));
    run.Frames(150);
    // The pointer from before belongs to the main menu that was left for the level, so the list is
    // looked up anew.
    list = LevelList(run);
    ASSERT_NE(list, nullptr) << "the way back leads to the level list";
    EXPECT_EQ(run.TextAt("Select Level/Title/Text"), "Against the clock");
    EXPECT_EQ(run.TextAt("Select Level/Progress"), "1 / 40");
    // TimerLevel1 shows its stars; the next level is open, the one after still locked.
    auto* first = LevelButton(run, LevelId::TimerLevel1);
    EXPECT_TRUE(HasChild(first->GetGameObject(), "Stars"));
    EXPECT_FALSE(HasChild(first->GetGameObject(), "Lock"));
    EXPECT_TRUE(LevelButton(run, LevelId::TimerLevel2)->button->IsInteractable());
    EXPECT_FALSE(LevelButton(run, LevelId::TimerLevel3)->button->IsInteractable());
}

TEST(MenuFlow, PlayButtonStartsTheNextLevelOfTheModePlayedLast) {
    DataFolder data;
    MenuRun::StoreLocale(data.Path(), "en");
    MenuRun run(data.Path());
    run.Start();
    ASSERT_TRUE(run.RunUntilScene("MainMenu"));
    // The controller changes the run's own saved data, which sets up the progress without playing.
    // With MoveCount selected, its first level won and its second unlocked, Play has to pick
    // MoveCountLevel2 and not a timer level.
    Assets::Scripts::SavedData::GameModesModelController modes(run.Runtime().SavedData());
    modes.SetSelectedGameMode(GameMode::MoveCount);
    modes.SetLevelProgress(GameMode::MoveCount, LevelId::MoveCountLevel1, LevelProgress::TwoStar);
    modes.UnlockLevel(GameMode::MoveCount, LevelId::MoveCountLevel2);
    ASSERT_TRUE(run.Click("Play Menu/Play"));
    ASSERT_TRUE(run.RunUntilScene("MoveCountLevel2"));
}

// The failed load is checked from both sides: the player stays in a menu that still answers, and a
// level whose map exists can be started from it afterwards.
TEST(MenuFlow, ALevelThatCannotBeLoadedGivesTheMenuBack) {
    DataFolder data;
    DataFolder content;
    LinkContentWithout(content.Path(), "TimerLevel10.tmj");
    MenuRun::StoreLocale(data.Path(), "en");
    MenuRun run(data.Path(), content.Path());
    run.Start();
    ASSERT_TRUE(run.RunUntilScene("MainMenu"));
    // This content has no map for the tenth timer level.
    Assets::Scripts::SavedData::GameModesModelController modes(run.Runtime().SavedData());
    // Only the tenth level is opened in addition, so its button takes a click while the list still
    // opens on the first page, where TimerLevel1 is the next to play.
    modes.UnlockLevel(GameMode::Timer, LevelId::TimerLevel10);
    OpenLevelList(run, "Timer");
    // Three clicks lead from page 1 to page 4, which holds levels 10 to 12.
    for (int page = 1; page < 4; ++page) {  // three levels a page
        ASSERT_TRUE(run.Click("Select Level/Next Page"));
    }
    ASSERT_TRUE(ClickLevel(run, LevelId::TimerLevel10));
    // Time for the load to be tried and given up, a little over three seconds.
    run.Frames(200);
    EXPECT_EQ(run.CurrentSceneName(), "MainMenu");
    auto* list = LevelList(run);
    ASSERT_NE(list, nullptr);
    // The list, the tab bar and the master volume are checked apart, since one of them left off
    // would give back a menu that is deaf to clicks or silent.
    EXPECT_TRUE(list->onClickDisableCanvasGroup->IsInteractable());
    EXPECT_TRUE(run.Find("Tab Bar")->GetComponent<engine::CanvasGroup>()->Interactable());
    EXPECT_GT(run.Runtime().Context().audio.MasterVolume(), 0.0f);
    // Still usable: another level loads.
    for (int page = 4; page > 1; --page) {
        // The same three steps backwards, from page 4 to page 1, where TimerLevel1 is.
        ASSERT_TRUE(run.Click("Select Level/Previous Page"));
    }
    ASSERT_TRUE(ClickLevel(run, LevelId::TimerLevel1));
    ASSERT_TRUE(run.RunUntilScene("TimerLevel1"));
}

// The same failure as above, met inside a level: here the win menu has to take clicks again and
// the store's music has to be loaded again.
TEST(MenuFlow, ANextLevelThatCannotBeLoadedGivesTheWinMenuAndTheMusicBack) {
    DataFolder data;
    DataFolder content;
    // This helper adds the ".tmj" itself, so the level's bare name is passed.
    LinkContentWithoutMap(content.Path(), "MoveCountLevel7");
    MenuRun run(data.Path(), content.Path());
    run.Start("MoveCountLevel6");
    // The replay is read from the linked content. Only the map of level 7 is left out there, so
    // level 6 and its replay are still found.
    ASSERT_TRUE(run.WinWithReplayMoves("MoveCountLevel6"));
    run.Frames(120);
    // The win has moved the selected level on to MoveCountLevel7, whose map is missing.
    ASSERT_TRUE(run.Click("Win Menu/Next Level"));
    run.Frames(200);
    EXPECT_EQ(run.CurrentSceneName(), "MoveCountLevel6");
    ASSERT_NE(run.Find("Win Menu"), nullptr);
    const auto groups =
        run.Find("Win Menu")
            ->GetComponentsInChildren<Assets::Scripts::Canvas::OnClickDisableCanvasGroup>();
    // Without this check an empty result would let the loop below pass without testing anything.
    ASSERT_FALSE(groups.empty());
    for (const auto* group : groups) {
        EXPECT_TRUE(group->IsInteractable());
    }
    auto* audio = run.Scene().FindComponents<Assets::Scripts::Audio::AudioManager>().front();
    EXPECT_NE(audio->GetLoadedSound(Assets::Scripts::Audio::SoundId::InStoreMusic), nullptr);
    EXPECT_GT(run.Runtime().Context().audio.MasterVolume(), 0.0f);
    // A replay of the level proves that the win menu works again, beyond the flags checked above.
    ASSERT_TRUE(run.Click("Win Menu/Options/Replay"));
    ASSERT_TRUE(run.RunUntilScene("MoveCountLevel6"));
}

}  // namespace
}  // namespace menustest
