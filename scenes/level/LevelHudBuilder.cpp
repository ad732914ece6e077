/*
 * Builds the level's heads-up display as a tree of elements under one canvas and records the
 * working components in the shared parts. Each step creates pictures and texts through the UI kit,
 * adds the component that drives them and links the two. The actors and the flow's core objects
 * must exist first, since the list, the pause button, the title and the skip button use them.
 * Links that need objects from later steps, such as the star bar for the clock, are left to the
 * flow builder. Several elements start inactive and are shown later by the running level.
 */
#include "scenes/level/LevelHudBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/Character/CharacterManager.h"
#include "level/Checkouts/TillsManager.h"
#include "level/Items/ItemImageHolder.h"
#include "level/Items/ItemManager.h"
#include "level/Items/ItemsManagerUI.h"
#include "level/Level/CinematicBlackBars.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/LevelIntro.h"
#include "level/Level/LevelTitle.h"
#include "level/Level/PauseOnFocusLoss.h"
#include "level/Level/QuitLevelButton.h"
#include "level/Phone/Phone.h"
#include "level/Phone/PhoneMessagesController.h"
#include "level/ScoreObserver/MoveCountScoreObserver.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "level/ScoreObserver/TimerScoreObserver.h"
#include "level/Timer/CountdownTimer.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/PlayAlongOnState.h"
#include "scenes/level/ShowOnState.h"
#include "scenes/level/StateAnimator.h"
#include "scenes/level/UiKit.h"
#include "ui/Buttons/ButtonClickBinding.h"

namespace scenes {
namespace {

using Align = engine::Text::Alignment;
constexpr int kHudSortOrder = 10;
// The hint's drawn animation in the heads-up display's sprite table.
constexpr const char* kSwipeHintAnimation = "Swipe";

}  // namespace

LevelHudBuilder::LevelHudBuilder(GameRuntime& runtime, const LevelMap& map, engine::Scene& scene,
                                 LevelParts& parts)
    : runtime_(runtime),
      map_(map),
      scene_(scene),
      parts_(parts),
      ui_(std::make_unique<UiKit>(runtime.Content(), scene)) {}

// Defined here because the header only declares UiKit, and the unique pointer needs the full type
// to delete it.
LevelHudBuilder::~LevelHudBuilder() = default;

void LevelHudBuilder::Build() {
    // The canvas comes first: the later steps dereference it as the parent of their elements. The
    // black bars must also be built before the skip button, which is placed on one of them.
    hud_ = &ui_->Canvas("HUD", kHudSortOrder);
    parts_.canvas = hud_;
    BuildBlackBars();
    BuildClock();
    BuildMoveCounter();
    BuildStarBar();
    BuildShoppingList();
    BuildPauseButton();
    BuildControlsHint();
    BuildTitle();
    BuildSkipButton();
    BuildPhone();
}

void LevelHudBuilder::BuildClock() {
    engine::Image& panel = ui_->ImageElement("Clock", *hud_, "Clock");
    engine::GameObject& clock = panel.GetGameObject();
    ui_->ImageElement("Icon", clock, "ClockIcon");
    engine::Text& text = ui_->TextElement("Time", clock, "ClockText", "0:00.0 / 0:00",
                                          ui_->Config().fontSize, Align::MiddleLeft);
    // The countdown and its score observer sit on the clock's own object, so showing or hiding the
    // clock covers the panel, the text and both components.
    parts_.countdownTimer = &clock.AddComponent<S::Timer::CountdownTimer>();
    parts_.countdownTimer->timerText = &text;
    parts_.timerObserver = &clock.AddComponent<S::ScoreObserver::TimerScoreObserver>();
    // Hidden only after the components are added and stored, so the flow builder can still link
    // them through the parts.
    clock.SetActive(false);
}

void LevelHudBuilder::BuildMoveCounter() {
    engine::Image& panel = ui_->ImageElement("Move Counter", *hud_, "Moves");
    engine::GameObject& counter = panel.GetGameObject();
    ui_->ImageElement("Icon", counter, "MovesIcon");
    engine::Text& text = ui_->TextElement("Moves", counter, "MovesText", "0 / 0",
                                          ui_->Config().fontSize, Align::MiddleLeft);
    // The observer is the counter's only driver: it gets the text here, and its star bar,
    // character manager and state machine from the flow builder.
    parts_.moveCounter = &counter.AddComponent<S::ScoreObserver::MoveCountScoreObserver>();
    parts_.moveCounter->moveCountText = &text;
    counter.SetActive(false);
}

void LevelHudBuilder::BuildStarBar() {
    engine::Image& frame = ui_->ImageElement("Star Bar", *hud_, "StarBar");
    engine::GameObject& bar = frame.GetGameObject();
    engine::Image& fill = ui_->ImageElement("Fill", bar, "StarFill");
    // The fill picture is revealed from one side by a fraction from 0 to 1, and it starts empty.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    // The frame flashes gold or red when the level ends.
    StateAnimator(bar,
                  {S::ScoreObserver::StarRatingProgressBar::levelCompleteAnimation,
                   S::ScoreObserver::StarRatingProgressBar::levelFailedAnimation},
                  ui_->Animations());
    // Added after the animator for the two end-of-level states, on the same object.
    auto& stars = bar.AddComponent<S::ScoreObserver::StarRatingProgressBar>();
    stars.progressBar = &fill;
    stars.star1 = &ui_->ImageElement("Star 1", bar, "Star1");
    stars.star2 = &ui_->ImageElement("Star 2", bar, "Star2");
    stars.star3 = &ui_->ImageElement("Star 3", bar, "Star3");
    // The three stars share these two sprites, one for a star that is reached and one for a star
    // that is not.
    stars.starAchievedIcon = ui_->Sprite("Hud_StarFull");
    stars.starNotAchievedIcon = ui_->Sprite("Hud_StarEmpty");
    parts_.starBar = &stars;
    bar.SetActive(false);
}

void LevelHudBuilder::BuildShoppingList() {
    engine::Image& panel = ui_->ImageElement("Shopping List", *hud_, "ShoppingList");
    engine::GameObject& list = panel.GetGameObject();
    parts_.itemsManagerUI = &list.AddComponent<S::Items::ItemsManagerUI>();
    // The slot count comes from the list component, which also holds the array filled below. Names
    // count from one while the index counts from zero: i = 0 makes "Slot 1" and is stored in
    // slots[0].
    for (int i = 0; i < S::Items::ItemsManagerUI::totalItemImageHolders; ++i) {
        engine::Image& slotImage =
            ui_->ImageElement("Slot " + std::to_string(i + 1), list, "ListSlot", i);
        engine::GameObject& slotObject = slotImage.GetGameObject();
        auto& slot = slotObject.AddComponent<S::Items::ItemImageHolder>();
        engine::Image& icon = ui_->ImageElement("Item", slotObject, "ListIcon");
        // Item pictures differ in shape, so the icon keeps its proportions instead of stretching
        // to the slot's frame.
        icon.SetPreserveAspect(true);
        slot.itemIcon = &icon;
        // The tick is linked as a game object, not as an image, so that it can be switched on and
        // off whole.
        slot.itemCollectedIcon = &ui_->ImageElement("Tick", slotObject, "ListTick").GetGameObject();
        slot.SetErrorShake(ui_->Config().shakeAmplitude, ui_->Config().shakeSeconds);
        // The slot flashes while it shakes.
        slot.animator = &StateAnimator(slotObject, {S::Items::ItemImageHolder::errorAnimation},
                                       ui_->Animations());
        parts_.itemsManagerUI->slots[static_cast<size_t>(i)] = &slot;
    }
    // The list needs the tills manager, and the item manager needs the list. The item manager is
    // dereferenced, so it must have been built with the actors.
    parts_.itemsManagerUI->tillsManager = parts_.tillsManager;
    parts_.itemManager->itemsManagerUI = parts_.itemsManagerUI;
}

void LevelHudBuilder::BuildPauseButton() {
    engine::Image& image = ui_->ImageElement("Pause Button", *hud_, "PauseButton");
    // Picture, button and quit component share one object; the picture is the graphic the button
    // acts on.
    engine::Button& button = ui_->ButtonOn(image.GetGameObject());
    button.SetTargetGraphic(&image);
    parts_.quitButton = &image.GetGameObject().AddComponent<S::Level::QuitLevelButton>();
    parts_.quitButton->button = &button;
    // Copied from the parts, so BuildCore must have created the state machine before this step.
    parts_.quitButton->gameStateMachine = parts_.gameStateMachine;
    // Losing focus goes through the same quit component as a click, so there is one path into the
    // pause.
    image.GetGameObject().AddComponent<S::Level::PauseOnFocusLoss>().quitButton = parts_.quitButton;
}

// Builds a swipe hint and a keyboard hint side by side under one parent. The controls component
// gets both objects and a setting that tells it which input is in use.
void LevelHudBuilder::BuildControlsHint() {
    engine::GameObject& hint = ui_->Element("Controls Hint", *hud_, "ControlsHint");
    engine::Image& swipe = ui_->ImageElement("Swipe Hint", hint, "SwipeHint");
    // The finger swipes over and over while the hint shows.
    StateAnimator(swipe.GetGameObject(), {kSwipeHintAnimation}, ui_->Animations(),
                  kSwipeHintAnimation);
    engine::Text& swipeText = ui_->TextElement("Text", swipe.GetGameObject(), "SwipeHintText", "",
                                               ui_->Config().smallFontSize, Align::MiddleCenter);
    // This text lies straight on the picture without a plate, so it gets the light colour; the
    // keyboard text below keeps the kit's default.
    swipeText.SetColor(ui_->Config().lightTextColor);
    // The text is created empty and is filled from the localization table by its key, so the
    // wording isn't fixed here.
    auto& localized = swipeText.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTarget(&swipeText);
    localized.SetKey("SwipeHint");
    engine::Image& keys = ui_->ImageElement("Keys Hint", hint, "KeysHint");
    // On a plate: the line is wider than the picture and crosses the scenery.
    engine::Image& plate = ui_->ImageElement("Plate", keys.GetGameObject(), "KeysHintPlate");
    engine::Text& keysText = ui_->TextElement("Text", plate.GetGameObject(), "KeysHintText", "",
                                              ui_->Config().smallFontSize, Align::MiddleCenter);
    auto& keysLocalized = keysText.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    keysLocalized.SetTarget(&keysText);
    keysLocalized.SetKey("KeysHint");
    parts_.gameControlsUI = &hint.AddComponent<S::Level::GameControlsUI>();
    parts_.gameControlsUI->uiSwipeAnimation = &swipe.GetGameObject();
    parts_.gameControlsUI->uiKeyboardControls = &keys.GetGameObject();
    // Taken from the runtime's settings once, while the display is built.
    parts_.gameControlsUI->useKeyboardControls = runtime_.Settings().keyboardInput;
    parts_.gameControlsUI->characterManager = parts_.characterManager;
}

// The bars close over the screen while the level loads ("Close"), open to a
// letterbox for the intro ("Cinematic") and slide away at its end ("Open"):
// the drawn frames of the top bar, and the same frames upside down below.
void LevelHudBuilder::BuildBlackBars() {
    engine::GameObject& bars = ui_->Element("Black Bars", *hud_, "MenuBackground");
    engine::Image& top = ui_->ImageElement("Top", bars, "BlackBarTop");
    engine::Image& bottom = ui_->ImageElement("Bottom", bars, "BlackBarBottom");
    // One list of both bars, shared by the behaviours and the end callback below, so they are
    // shown and hidden together.
    const std::vector<engine::Ref<engine::GameObject>> pieces = {&top.GetGameObject(),
                                                                 &bottom.GetGameObject()};
    using Bars = S::Level::CinematicBlackBars;
    const std::vector<std::string> states = {Bars::closeAnimation, Bars::cinematicAnimation,
                                             Bars::openAnimation};
    engine::Animator& animator = StateAnimator(bars, states, ui_->Animations());
    // The animator sits on the parent object, which has no picture of its own, so it is pointed at
    // the top bar's image.
    animator.SetImage(&top);
    // The lower bar has its own animator with the same state names but other pictures.
    engine::Animator& below =
        StateAnimator(bottom.GetGameObject(), states, BottomBarAnimations(states).get());
    // The upper animator leads. On entering a state it shows both bars and has the lower animator
    // play along, so other code needs to drive only one of them.
    for (const std::string& state : states) {
        animator.AddStateBehaviour(state, std::make_shared<ShowOnState>(pieces, true));
        animator.AddStateBehaviour(state, std::make_shared<PlayAlongOnState>(&below));
    }
    // Gone once they have slid away, so nothing of them lies over the level.
    animator.AddStateEndCallback(Bars::openAnimation, [pieces] {
        // The callback holds its own copy of the handles, because the local list is gone when the
        // animation ends. Each handle is tested before use.
        for (const auto& piece : pieces) {
            if (piece) {
                piece->SetActive(false);
            }
        }
    });
    parts_.blackBars = &bars.AddComponent<Bars>();
    // Both bars start hidden; entering one of the three states shows them.
    top.GetGameObject().SetActive(false);
    bottom.GetGameObject().SetActive(false);
}

// The bottom bar plays the top bar's states with its own pictures: each
// "Hud_CinematicBarNNN" frame becomes "Hud_CinematicBarBottomNNN".
std::shared_ptr<engine::AnimatorController> LevelHudBuilder::BottomBarAnimations(
    const std::vector<std::string>& states) const {
    auto controller = std::make_shared<engine::AnimatorController>();
    const std::string top = "Hud_CinematicBar";
    for (const std::string& state : states) {
        const engine::AnimationClip* drawn = ui_->Animations()->FindState(state);
        // A state with no drawn clip is left out of the new controller instead of being added
        // empty.
        if (drawn == nullptr) {
            continue;
        }
        // Works on a copy, because the found clip belongs to the controller that the top bar plays
        // from.
        engine::AnimationClip clip = *drawn;
        for (engine::SpritePtr& frame : clip.frames) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The prefix has 16 characters: "Hud_CinematicBar012" leaves "012" and becomes
            // "Hud_CinematicBarBottom012". Empty frames and frames with other names stay as they
            // are.
            if (frame && frame->name.rfind(top, 0) == 0) {
                frame = ui_->Sprite("Hud_CinematicBarBottom" + frame->name.substr(top.size()));
            }
        }
        controller->AddState(std::move(clip));
    }
    return controller;
}

// The ribbon's text is filled through localization. The title component gets that localized text
// together with the level data and the scene data, which hold what it needs to name the level.
void LevelHudBuilder::BuildTitle() {
    engine::Image& ribbon = ui_->ImageElement("Level Title", *hud_, "LevelTitle");
    engine::GameObject& title = ribbon.GetGameObject();
    engine::Text& text = ui_->TextElement("Title", title, "LevelTitleText", "",
                                          ui_->Config().fontSize, Align::MiddleCenter);
    auto& localized = text.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTarget(&text);
    localized.SetKey("LevelTitle");
    auto& levelTitle = title.AddComponent<S::Level::LevelTitle>();
    levelTitle.selectedLevelInfoLocalizedStringEvent = &localized;
    levelTitle.levelDataSO = &runtime_.LevelData();
    // Copied as a pointer, so BuildCore must have made the scene data before this step.
    levelTitle.levelSceneData = parts_.levelSceneData;
    // The part is the ribbon's game object, not the title component, so the intro can handle the
    // title as a whole.
    parts_.levelTitle = &title;
}

// Skipping belongs to the intro: the button sits on the bottom bar and leaves with it.
void LevelHudBuilder::BuildSkipButton() {
    // The bars are created top first and bottom second, so index 1 is the bottom one. Adding
    // another child before it in BuildBlackBars would put the button on the wrong element.
    engine::GameObject& bottomBar = *parts_.blackBars->GetGameObject().Children()[1];
    engine::Image& image = ui_->ImageElement("Skip Button", bottomBar, "SkipButton");
    engine::Text& text = ui_->TextElement("Text", image.GetGameObject(), "SkipText", "",
                                          ui_->Config().smallFontSize, Align::MiddleCenter);
    auto& localized = text.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTarget(&text);
    localized.SetKey("SkipIntro");
    engine::Button& button = ui_->ButtonOn(image.GetGameObject());
    button.SetTargetGraphic(&image);
    auto& binding = image.GetGameObject().AddComponent<S::Buttons::ButtonClickBinding>();
    binding.button = &button;
    // The click handler captures the intro's pointer and not this builder, so it doesn't depend on
    // the builder still existing when the player clicks. BuildCore must have set the pointer by
    // now.
    S::Level::LevelIntro* intro = parts_.levelIntro;
    binding.onClick = [intro] { intro->Stop(); };
}

// Builds the phone with its message bubble for every level, but creates the controller that sends
// messages only when the map asks for a phone.
void LevelHudBuilder::BuildPhone() {
    engine::Image& image = ui_->ImageElement("Phone", *hud_, "Phone");
    engine::GameObject& phoneObject = image.GetGameObject();
    engine::Image& bubble = ui_->ImageElement("Bubble", phoneObject, "PhoneBubble");
    engine::Text& text = ui_->TextElement("Message", bubble.GetGameObject(), "PhoneText", "",
                                          ui_->Config().smallFontSize, Align::MiddleCenter);
    // Messages vary in length, so the text may run over several lines inside the bubble.
    text.SetWrap(true);
    using Phone = S::Phone::Phone;
    // The phone buzzes and lights up with a message, and dims as it fades.
    engine::Animator& animator = StateAnimator(
        phoneObject, {Phone::hideAnimation, Phone::newMessageAnimation, Phone::fadeOutMessage},
        ui_->Animations());
    // The states switch only the bubble: a new message shows it, while hiding and fading out
    // remove it. The phone's own picture is left to the animation.
    const std::vector<engine::Ref<engine::GameObject>> bubbleOnly = {&bubble.GetGameObject()};
    animator.AddStateBehaviour(Phone::newMessageAnimation,
                               std::make_shared<ShowOnState>(bubbleOnly, true));
    animator.AddStateBehaviour(Phone::hideAnimation,
                               std::make_shared<ShowOnState>(bubbleOnly, false));
    animator.AddStateBehaviour(Phone::fadeOutMessage,
                               std::make_shared<ShowOnState>(bubbleOnly, false));
    auto& phone = phoneObject.AddComponent<Phone>();
    phone.animator = &animator;
    phone.message = &text;
    phone.audioManager = parts_.audioManager;
    parts_.phone = &phone;
    // The bubble is switched off separately from the phone, so showing the phone alone doesn't
    // bring up an empty bubble.
    bubble.GetGameObject().SetActive(false);
    phoneObject.SetActive(false);
    // Without a phone on the map the hidden phone stays in the parts, but the messages part is not
    // set, and the game states receive it that way.
    if (!map_.phone) {
        return;
    }
    engine::GameObject& messages = scene_.CreateGameObject("Phone Messages");
    parts_.phoneMessages = &messages.AddComponent<S::Phone::PhoneMessagesController>();
    parts_.phoneMessages->phone = &phone;
    // The controller is linked to the item manager as well as to the phone, so the actors must
    // have been built first.
    parts_.phoneMessages->itemManager = parts_.itemManager;
}

}  // namespace scenes
