/*
 * Keeps a chosen index within a list of options, mirrors it in a caption and builds the open list
 * out of ordinary interface objects. Changes of value go through Set, which clamps, refreshes the
 * caption and raises the event if asked; replacing or clearing the options adjusts the index
 * silently. Show creates a blocker, then the list with its rows, and Hide takes both down. A click
 * on a row hides the list first and then sets the value, so listeners run with the list already
 * closed.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // A shorter list can leave the index past its end: 4 with three options becomes 2. No event is
    // raised for this.
    value_ = Clamp(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        options_.push_back({text, nullptr});
    }
    // The list only grew, so the index needs no clamping. If it was empty, the index is 0 and the
    // first added option becomes the shown one.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText_.Get()) {
        // With no options the index is still 0, which names nothing, so the caption is emptied.
        const bool known = value_ >= 0 && value_ < static_cast<int>(options_.size());
        caption->SetText(known ? options_[static_cast<size_t>(value_)].text : std::string());
    }
}

void Dropdown::SetCaptionText(Ref<Text> text) {
    captionText_ = std::move(text);
    RefreshShownValue();
}

int Dropdown::Clamp(int value) const {
    if (options_.empty()) {
        return 0;
    }
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
    const int clamped = Clamp(value);
    if (clamped == value_) {
        // Choosing the current option again raises no event, but the caption is still brought up
        // to date, as the option's text may differ.
        RefreshShownValue();
        return;
    }
    // Stored before the event, so a listener that asks for Value gets the new one.
    value_ = clamped;
    RefreshShownValue();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) {
        return;
    }
    const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
    Canvas* canvas = own == nullptr ? nullptr : own->GetCanvas();
    if (canvas == nullptr) {
        return;
    }
    Scene& scene = GetScene();
    // The list and the blocker behind it are the canvas's last children, so
    // they draw over (and take pointers before) everything else on it.
    GameObject& root = canvas->RootCanvas().GetGameObject();
    GameObject& blocker = scene.CreateGameObject("Blocker", &root);
    blocker.AddComponent<RectTransform>().StretchToParent();
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    itemClicks_.push_back(blocker.AddComponent<Button>().OnClick().Subscribe([this] { Hide(); }));
    blocker_ = &blocker;

    const Rect area = own->CanvasRectangle();
    GameObject& list = scene.CreateGameObject("Dropdown List", &root);
    auto& listRect = list.AddComponent<RectTransform>();
    listRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // With the pivot at the top left and the position at the control's lower left corner, the list
    // hangs down from the control. Three options at the default row height of 40 make it 120 high.
    listRect.SetPivot({0.0f, 1.0f});
    listRect.SetAnchoredPosition({area.x, area.y});
    listRect.SetSizeDelta({area.width, itemHeight_ * static_cast<float>(options_.size())});
    list.AddComponent<Image>();
    list_ = &list;
    for (size_t i = 0; i < options_.size(); ++i) {
        AddItem(list, static_cast<int>(i));
    }
}

void Dropdown::AddItem(GameObject& list, int index) {
    const OptionData& option = options_[static_cast<size_t>(index)];
    GameObject& item =
        GetScene().CreateGameObject("Item " + std::to_string(index) + ": " + option.text, &list);
    auto& rect = item.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Rows are anchored to the list's top edge and stack downwards: at height 40, row 2 starts at
    // -80.
    rect.SetAnchoredPosition({0.0f, -itemHeight_ * static_cast<float>(index)});
    rect.SetSizeDelta({0.0f, itemHeight_});
    auto& background = item.AddComponent<Image>();
    background.SetSprite(option.image);
    auto& button = item.AddComponent<Button>();
    // The row of the current value rests in the pressed colour, which marks it in the list.
    if (index == value_) {
        button.SetColors({.normalColor = button.Colors().pressedColor});
    }
    itemClicks_.push_back(button.OnClick().Subscribe([this, index] {
        Hide();
        Set(index, true);
    }));
    GameObject& label = GetScene().CreateGameObject("Item Label", &item);
    label.AddComponent<RectTransform>().StretchToParent();
    auto& text = label.AddComponent<Text>();
    text.SetText(option.text);
    if (const Text* caption = captionText_.Get()) {
        text.SetFont(caption->Font());
        text.SetFontSize(caption->FontSize());
        text.SetColor(caption->GetColor());
    } else {
        text.SetColor(Color::Black());
    }
}

void Dropdown::Hide() {
    itemClicks_.clear();
    if (GameObject* list = list_.Get()) {
        GetScene().Destroy(*list);
    }
    if (GameObject* blocker = blocker_.Get()) {
        GetScene().Destroy(*blocker);
    }
    // Emptied at once, so IsExpanded is false as soon as Hide returns.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker hang under the root canvas, not under this object, so they would stay
    // on screen if they were not taken down here.
    Hide();
}

}  // namespace engine
