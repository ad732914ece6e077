// The tab bar's drawn animations: the selected tab's highlight grows onto the
// chosen tab, a pressed tab sinks and comes back up, and a menu that clears
// the selection takes the highlight away.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "tests/menus/MenuRun.h"

namespace menustest {
namespace {

class TabBar : public ::testing::Test {
protected:
    void SetUp() override {
        MenuRun::StoreLocale(data_.Path(), "en");
        run_ = std::make_unique<MenuRun>(data_.Path());
        ASSERT_TRUE(run_->StartInMainMenu());
    }
    engine::Animator* AnimatorAt(const std::string& path) {
        engine::GameObject* object = run_->Find(path);
        return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
    }
    std::string PictureAt(const std::string& path) {
        engine::GameObject* object = run_->Find(path);
        const auto* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
        return image != nullptr && image->GetSprite() ? image->GetSprite()->name : std::string();
    }

    DataFolder data_;
    std::unique_ptr<MenuRun> run_;
};

constexpr const char* kHighlight = "Tab Bar/Tab Highlight";

TEST_F(TabBar, ChoosingATabGrowsTheHighlightOntoItAndEndsOnItsPicture) {
    struct Case {
        const char* tab;
        const char* state;
        const char* picture;
    };
    // Round the bar and back to the first tab, so each move starts elsewhere.
    const Case cases[] = {
        {"Prizes Tab", "Select Tab 3", "Menus_TabHighlight2_3"},
        {"Game Modes Tab", "Select Tab 2", "Menus_TabHighlight1_3"},
        {"Settings Tab", "Select Tab 5", "Menus_TabHighlight4_3"},
        {"Achievements Tab", "Select Tab 4", "Menus_TabHighlight3_3"},
        {"Play Tab", "Select Tab 1", "Menus_TabHighlight0_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(run_->Click(std::string("Tab Bar/") + c.tab));
        engine::Animator* animator = AnimatorAt(kHighlight);
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->CurrentStateName(), c.state);
        // Three frames in, it is still growing.
        EXPECT_NE(PictureAt(kHighlight), c.picture);
        run_->Frames(30);
        EXPECT_EQ(PictureAt(kHighlight), c.picture);
    }
}

TEST_F(TabBar, APressedTabSinksAndComesBackUp) {
    const std::string tab = "Tab Bar/Settings Tab";
    ASSERT_TRUE(run_->Click(tab));
    engine::Animator* animator = AnimatorAt(tab);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Tab Press");
    EXPECT_NE(PictureAt(tab), "Menus_TabButton");
    run_->Frames(30);
    EXPECT_EQ(PictureAt(tab), "Menus_TabButton");
    // The other tabs were not pressed and stand still.
    EXPECT_EQ(AnimatorAt("Tab Bar/Prizes Tab")->CurrentStateName(), "");
}

TEST_F(TabBar, AMenuThatClearsTheSelectionTakesTheHighlightAway) {
    ASSERT_TRUE(run_->Click("Tab Bar/Game Modes Tab"));
    ASSERT_TRUE(run_->Click("Select Game Mode/Timer"));
    ASSERT_NE(run_->Find("Game Mode Info"), nullptr);
    run_->Frames(30);
    EXPECT_EQ(AnimatorAt(kHighlight)->CurrentStateName(), "No Tab");
    EXPECT_EQ(PictureAt(kHighlight), "Menus_TabHighlightNone");
}

}  // namespace
}  // namespace menustest
