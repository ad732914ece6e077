/*
 * Checks that a theme chosen by prize id reaches the images that display it. SetTheme on the
 * shared holder looks the theme up and raises ThemeUpdated, and the resolvers and the loading
 * screen respond by changing colours or sprites. Components are wired to the holder first and take
 * the current theme when the scene is activated, so each test sets fields before calling Activate.
 * The last test leaves the fixture aside and loads theme tables from JSON files.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/SceneLoading/LoadingScreen.h"
#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/Theme/PrizeSpriteFactory.h"
#include "ui/Theme/UIImageThemeResolver.h"
#include "ui/Theme/UIMenuThemeResolver.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"
#include "ui/Theme/UIThemeFactory.h"

namespace Assets::Scripts::Theme {
namespace {

using SavedData::PrizeId;

// Only the name is filled in, as the tests tell sprites apart by it.
engine::SpritePtr MakeSprite(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

class ThemeTest : public ::testing::Test {
protected:
    // Each entry gives a background colour, then a menu colour: red for Vuziz, green for Zerovu.
    // Only Vuziz has a sprite, and the tests use Zerovu as the theme without a picture.
    ThemeTest()
        : holder(UIThemeFactory(
              {{PrizeId::VuzizSupermarket, {0.1f, 0.2f, 0.3f, 1.0f}, {1, 0, 0, 1}},
               {PrizeId::ZerovuSupermarket, {0.4f, 0.5f, 0.6f, 1.0f}, {0, 1, 0, 1}}})),
          sprites({{PrizeId::VuzizSupermarket, MakeSprite("vuziz")}}) {}

    // The image starts white with the given alpha, so a tint shows in the colour channels while
    // alpha shows whether it was kept. The scene owns the image, and the caller still has to
    // activate the scene.
    engine::Image& MenuImage(bool listen, float alpha) {
        engine::GameObject& object = scene.CreateGameObject("Menu Image");
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor({1, 1, 1, alpha});
        auto& resolver = object.AddComponent<UIMenuThemeResolver>();
        resolver.listenToThemeUpdates = listen;
        resolver.uIThemeDataScriptableObject = &holder;
        return image;
    }

    engine::Context context;
    engine::Scene scene{context, "Themes"};
    UIThemeDataScriptableObject holder;
    PrizeSpriteFactory sprites;
};

TEST_F(ThemeTest, SetThemeStoresAnnouncesEveryTimeAndFallsBackToTheZeroTheme) {
    int raised = 0;
    engine::Subscription listener =
        holder.ThemeUpdated.Subscribe([&raised](const UITheme&) { ++raised; });
    EXPECT_FALSE(holder.IsLoaded());
    holder.SetTheme(PrizeId::ZerovuSupermarket);
    // Setting the same theme again must still raise the event, hence the count of 2.
    holder.SetTheme(PrizeId::ZerovuSupermarket);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(holder.IsLoaded());
    EXPECT_EQ(holder.Theme().MenuColor, (engine::Color{0, 1, 0, 1}));
    // This prize is not in the fixture's table, so the holder falls back to a default UITheme,
    // whose colours are zero in all channels, alpha included.
    holder.SetTheme(PrizeId::HueShoppingCart);
    EXPECT_EQ(holder.Theme(), UITheme{});
    EXPECT_EQ(holder.Theme().BackgroundColor, (engine::Color{0, 0, 0, 0}));
}

TEST_F(ThemeTest, ResolversTintOnceOrFollowAndKeepTheImagesAlpha) {
    holder.SetTheme(PrizeId::VuzizSupermarket);
    engine::Image& once = MenuImage(false, 0.5f);
    engine::Image& following = MenuImage(true, 0.5f);
    scene.Activate();
    // The theme's red has alpha 1, yet the result has 0.5: colour comes from the theme and alpha
    // from the image.
    EXPECT_EQ(once.GetColor(), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(following.GetColor(), (engine::Color{1, 0, 0, 0.5f}));

    // The second theme separates the two modes: the one-time resolver took its tint at activation
    // and is gone, while the listening one turns green.
    holder.SetTheme(PrizeId::ZerovuSupermarket);
    EXPECT_EQ(once.GetColor(), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(following.GetColor(), (engine::Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(once.GetGameObject().GetComponent<UIMenuThemeResolver>(), nullptr);  // removed itself
}

TEST_F(ThemeTest, BeforeAnyThemeImagesKeepTheirAuthoredColour) {
    engine::Image& image = MenuImage(true, 0.7f);
    scene.Activate();
    // No theme has been set yet. Applying the zero theme here would turn the image black, so the
    // resolver has to leave it alone until the first SetTheme.
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 1, 1, 0.7f}));
    holder.SetTheme(PrizeId::VuzizSupermarket);
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 0.7f}));
}

TEST_F(ThemeTest, AnImageResolverSwapsThePictureOnlyWhenTheThemeHasOne) {
    holder.SetTheme(PrizeId::VuzizSupermarket);
    engine::GameObject& object = scene.CreateGameObject("Logo");
    auto& image = object.AddComponent<engine::Image>();
    auto& resolver = object.AddComponent<UIImageThemeResolver>();
    resolver.listenToThemeUpdates = true;
    resolver.uIThemeDataScriptableObject = &holder;
    resolver.uiSpriteThemeFactory = &sprites;
    scene.Activate();
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->name, "vuziz");
    EXPECT_EQ(image.GetColor(), engine::Color::White());  // colour untouched
    // Zerovu has a theme but no entry in the sprite factory, so the old picture stays instead of
    // being cleared.
    holder.SetTheme(PrizeId::ZerovuSupermarket);          // no picture: unchanged
    EXPECT_EQ(image.GetSprite()->name, "vuziz");
}

TEST_F(ThemeTest, TheLoadingScreenFollowsThemesWhileEnabled) {
    holder.SetTheme(PrizeId::VuzizSupermarket);
    engine::GameObject& object = scene.CreateGameObject("Loading Screen");
    auto& screen = object.AddComponent<SceneLoading::LoadingScreen>();
    auto& background = scene.CreateGameObject("Background", &object).AddComponent<engine::Image>();
    auto& icon = scene.CreateGameObject("Icon", &object).AddComponent<engine::Image>();
    // The lists hold pointers to images owned by the scene. They are filled before activation,
    // which is when the current theme is first applied.
    screen.backgroundImages = {&background};
    screen.characterLoadingImages = {&icon};
    screen.prizeSpriteFactory = &sprites;
    screen.uiThemeDataScriptableObject = &holder;
    screen.listenToThemeUpdates = true;
    scene.Activate();
    EXPECT_EQ(background.GetColor(), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(icon.GetSprite()->name, "vuziz");

    // Colour and sprite are resolved separately, so a missing sprite does not hold back the new
    // background colour.
    holder.SetTheme(PrizeId::ZerovuSupermarket);  // no sprite: icon stays, colour follows
    EXPECT_EQ(background.GetColor(), (engine::Color{0.4f, 0.5f, 0.6f, 1.0f}));
    EXPECT_EQ(icon.GetSprite()->name, "vuziz");
    // Once disabled, the screen must ignore the next theme: the background keeps Zerovu's 0.4,
    // 0.5, 0.6 instead of going back to Vuziz's colours.
    screen.SetEnabled(false);
    holder.SetTheme(PrizeId::VuzizSupermarket);
    EXPECT_EQ(background.GetColor(), (engine::Color{0.4f, 0.5f, 0.6f, 1.0f}));
}

TEST(ThemeContent, TheGamesThemeTableReadsAndBrokenOnesAreRefused) {
    std::string error;
    const auto factory = UIThemeFactory::Load(
        std::string(PLENKOR_DEFAULT_CONTENT_DIR) + "/config/uiThemes.json", error);
    // An assertion, because the factory is dereferenced below. The loader's error text is printed
    // if it fails.
    ASSERT_TRUE(factory) << error;
    for (PrizeId id :
         {PrizeId::VuzizSupermarket, PrizeId::ZerovuSupermarket, PrizeId::VazadoSupermarket}) {
        EXPECT_TRUE(factory->Get(id)) << SavedData::ToString(id);
    }
    EXPECT_FALSE(
        UIThemeFactory::Load(std::string(PLENKOR_TEST_DATA_DIR) + "/badTheme.json", error));
    // A refusal must also say what was wrong: the unknown prize name here, and the absent field
    // name for the next file.
    EXPECT_NE(error.find("NotAPrize"), std::string::npos) << error;
    EXPECT_FALSE(
        UIThemeFactory::Load(std::string(PLENKOR_TEST_DATA_DIR) + "/noColour.json", error));
    EXPECT_NE(error.find("MenuColor"), std::string::npos) << error;
    EXPECT_FALSE(UIThemeFactory::Load("missing.json", error));
}

}  // namespace
}  // namespace Assets::Scripts::Theme
