/*
 * Exercises three button widgets by building a small scene per test, wiring the widget's public
 * fields by hand and then calling it directly. The two toggles hold a bool and show it, one by
 * swapping a sprite, the other by swapping a word, so the tests compare the shown sprite or text
 * after a change. The fields are assigned before the first frames run, and the values change only
 * after them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/engine/TestScene.h"
#include "ui/Buttons/HoldDownButton.h"
#include "ui/Buttons/ToggleIconButton.h"
#include "ui/Buttons/ToggleLabelButton.h"

using Assets::Scripts::Buttons::HoldDownButton;
using Assets::Scripts::Buttons::ToggleIconButton;
using Assets::Scripts::Buttons::ToggleLabelButton;

TEST(ToggleIconButton, ShowsASetValueWithoutAClickAndFlipsOnEachClick) {
    enginetest::TestWorld world;
    engine::GameObject& object = world.scene->CreateGameObject("toggle");
    auto& button = object.AddComponent<engine::Button>();
    auto& toggle = object.AddComponent<ToggleIconButton>();
    toggle.icon = &object.AddComponent<engine::Image>();
    // Two separate allocations, so comparing pointers tells the sprites apart.
    toggle.trueSprite = std::make_shared<engine::Sprite>();
    toggle.falseSprite = std::make_shared<engine::Sprite>();
    world.Frames(1);
    toggle.SetValue(true);
    EXPECT_EQ(toggle.icon->GetSprite(), toggle.trueSprite);
    button.Press();
    EXPECT_FALSE(toggle.Value());
    EXPECT_EQ(toggle.icon->GetSprite(), toggle.falseSprite);
    // The value is false here, so one flip gives true; a click handler subscribed a second time on
    // re-enabling would flip twice and end at false again.
    object.SetActive(false);
    object.SetActive(true);
    button.Press();
    EXPECT_TRUE(toggle.Value()) << "still one flip per click after re-enabling";
}

TEST(ToggleLabelButton, ShowsTheLocalisedWordOnceItHasArrived) {
    enginetest::TestWorld world;
    world.context.localization.SetContentFolder(PLENKOR_TEST_DATA_DIR);
    ASSERT_TRUE(world.context.localization.InitializeNow());
    world.context.scenes.Attach(world.loop);
    engine::GameObject& object = world.scene->CreateGameObject("toggle");
    object.AddComponent<engine::Button>();
    auto& toggle = object.AddComponent<ToggleLabelButton>();
    toggle.textLabel = &object.AddComponent<engine::Text>();
    toggle.trueLocalizedStringId = "ON";
    toggle.falseLocalizedStringId = "OFF";
    world.Frames(2);
    toggle.SetValue(true);
    EXPECT_EQ(toggle.textLabel->GetText(), "ON");
    toggle.Toggle();
    EXPECT_EQ(toggle.textLabel->GetText(), "OFF");
    // A full round trip: the first word must still be available after the second has been shown.
    toggle.Toggle();
    EXPECT_EQ(toggle.textLabel->GetText(), "ON");
}

TEST(HoldDownButton, ReportsPressAndRelease) {
    enginetest::TestWorld world;
    auto& button = world.scene->CreateGameObject("hold").AddComponent<HoldDownButton>();
    int downs = 0;
    int ups = 0;
    // The subscriptions are declared after the counters they write to, so they are destroyed
    // first.
    engine::Subscription down = button.OnDown.Subscribe([&] { ++downs; });
    engine::Subscription up = button.OnUp.Subscribe([&] { ++ups; });
    world.Frames(1);
    const engine::PointerEventData event{};
    button.OnPointerDown(event);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(downs, 1);
    button.OnPointerUp(event);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(button.IsPressed());
}
