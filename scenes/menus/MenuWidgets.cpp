/*
 * Turns named layouts into finished menu widgets by way of one UiKit that works from the runtime's
 * menu content. The clickable builders and the drop-down start from a themed image, put their
 * component on that same object and make the image its target graphic. Clicks then go through Bind
 * and localised words through Label, which itself builds on Plain. The returned references are to
 * components living on scene objects, so callers go on configuring them after the call.
 */
#include "scenes/menus/MenuWidgets.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "ui/Buttons/ButtonClickBinding.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Theme/UIMenuThemeResolver.h"

namespace scenes {

// The runtime and the scene are kept as references, so both must outlive this object.
MenuWidgets::MenuWidgets(GameRuntime& runtime, engine::Scene& scene)
    : runtime_(runtime),
      scene_(scene),
      kit_(std::make_unique<UiKit>(runtime.Content(), runtime.Content().Menus(), scene)) {}

MenuWidgets::~MenuWidgets() = default;

engine::GameObject& MenuWidgets::Canvas(const std::string& name, int sortOrder) {
    return kit_->Canvas(name, sortOrder);
}

engine::GameObject& MenuWidgets::Fill(const std::string& name, engine::GameObject& parent) {
    return kit_->Element(name, parent, "Fill");
}

engine::Image& MenuWidgets::Image(const std::string& name, engine::GameObject& parent,
                                  const std::string& layout, int index) {
    return kit_->ImageElement(name, parent, layout, index);
}

engine::Image& MenuWidgets::Themed(const std::string& name, engine::GameObject& parent,
                                   const std::string& layout, int index) {
    engine::Image& image = Image(name, parent, layout, index);
    Theme(image);
    return image;
}

// Themed calls this already, so call it directly only for a picture made with Image. Each call
// adds another resolver to the object.
void MenuWidgets::Theme(engine::Image& image) {
    auto& resolver =
        image.GetGameObject().AddComponent<Assets::Scripts::Theme::UIMenuThemeResolver>();
    resolver.listenToThemeUpdates = true;
    resolver.uIThemeDataScriptableObject = &runtime_.UITheme();
}

// The text starts empty and gets its words from the key, through a localisation component on the
// same object. Use Plain for words that must not be translated.
engine::Text& MenuWidgets::Label(const std::string& name, engine::GameObject& parent,
                                 const std::string& layout, const std::string& key, float size,
                                 Align alignment, int index) {
    engine::Text& text = Plain(name, parent, layout, "", size, alignment, index);
    auto& localized = text.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTarget(&text);
    localized.SetKey(key);
    return text;
}

engine::Text& MenuWidgets::Plain(const std::string& name, engine::GameObject& parent,
                                 const std::string& layout, const std::string& text, float size,
                                 Align alignment, int index) {
    engine::Text& label = kit_->TextElement(name, parent, layout, text, size, alignment, index);
    // Label and the drop-down's caption come through here as well, so they wrap too.
    label.SetWrap(true);
    return label;
}

engine::Button& MenuWidgets::Button(const std::string& name, engine::GameObject& parent,
                                    const std::string& layout, const std::string& key,
                                    std::function<void()> onClick, int index) {
    engine::Image& image = Themed(name, parent, layout, index);
    engine::Button& button = kit_->ButtonOn(image.GetGameObject());
    button.SetTargetGraphic(&image);
    return Labelled(button, key, std::move(onClick));
}

engine::Button& MenuWidgets::LockingButton(const std::string& name, engine::GameObject& parent,
                                           const std::string& layout, const std::string& key,
                                           std::function<void()> onClick, int index) {
    engine::Image& image = Themed(name, parent, layout, index);
    // The component is itself a kind of engine::Button, so labelling and binding work as for an
    // ordinary button and callers get the same return type.
    auto& button =
        image.GetGameObject().AddComponent<Assets::Scripts::Buttons::OnClickDisableButton>();
    button.SetTargetGraphic(&image);
    return Labelled(button, key, std::move(onClick));
}

engine::Button& MenuWidgets::Labelled(engine::Button& button, const std::string& key,
                                      std::function<void()> onClick) {
    // An empty key leaves the button without a label child, which lets a caller put a text of its
    // own on it.
    if (!key.empty()) {
        Label("Label", button.GetGameObject(), "ButtonLabel", key, Config().fontSize);
    }
    Bind(button, std::move(onClick));
    return button;
}

engine::Button& MenuWidgets::IconButton(const std::string& name, engine::GameObject& parent,
                                        const std::string& layout, const std::string& icon,
                                        const std::string& iconLayout,
                                        std::function<void()> onClick, int index) {
    engine::Image& image = Themed(name, parent, layout, index);
    // The icon is a child with a layout of its own, so it is placed apart from the button's
    // background and does not take the theme's tint.
    kit_->ImageElement("Icon", image.GetGameObject(), iconLayout).SetSprite(kit_->Sprite(icon));
    engine::Button& button = kit_->ButtonOn(image.GetGameObject());
    button.SetTargetGraphic(&image);
    Bind(button, std::move(onClick));
    return button;
}

engine::Dropdown& MenuWidgets::Dropdown(const std::string& name, engine::GameObject& parent,
                                        const std::string& layout) {
    engine::Image& image = Themed(name, parent, layout);
    auto& dropdown = image.GetGameObject().AddComponent<engine::Dropdown>();
    dropdown.SetTargetGraphic(&image);
    dropdown.SetCaptionText(
        &Plain("Caption", image.GetGameObject(), "ButtonLabel", "", Config().smallFontSize));
    // Row height follows the normal font size although the caption uses the small one: a font size
    // of 20 gives rows 36 high.
    dropdown.SetItemHeight(Config().fontSize * 1.8f);
    return dropdown;
}

engine::Slider& MenuWidgets::Slider(const std::string& name, engine::GameObject& parent,
                                    const std::string& layout) {
    // All three parts use Image rather than Themed, so a slider keeps its own colours when the
    // theme changes.
    engine::Image& track = Image(name, parent, layout);
    engine::Image& fill = Image("Fill", track.GetGameObject(), "SliderFill");
    engine::Image& handle = Image("Handle", track.GetGameObject(), "SliderHandle");
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    // The handle, not the track, is the target graphic, while the component itself sits on the
    // track. No value or listener is set here; that is left to the caller.
    slider.SetTargetGraphic(&handle);
    slider.SetFillRect(fill.GetGameObject().GetComponent<engine::RectTransform>());
    slider.SetHandleRect(handle.GetGameObject().GetComponent<engine::RectTransform>());
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    return slider;
}

void MenuWidgets::Bind(engine::Button& button, std::function<void()> onClick) {
    // An empty function gets no binding, since calling an empty std::function would throw. Buttons
    // made with {} can therefore be handed to another component to be wired there.
    if (!onClick) {
        return;
    }
    // Bindings add up: a second call on the same button adds a second component beside the first
    // instead of replacing it.
    auto& binding =
        button.GetGameObject().AddComponent<Assets::Scripts::Buttons::ButtonClickBinding>();
    binding.button = &button;
    binding.onClick = std::move(onClick);
}

}  // namespace scenes
