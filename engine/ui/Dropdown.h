#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A choice among options. The caption text shows the chosen option; a click
// opens a list below the drop-down (one button per option, built on the
// fly, over a full-canvas blocker that closes it on a click elsewhere), and
// a click on an option chooses it and closes the list.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    const std::vector<OptionData>& Options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return value_; }
    void SetValue(int value);  // clamped to the options; raises OnValueChanged on a change
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    Event<int>& OnValueChanged() { return onValueChanged_; }

    const Ref<Text>& CaptionText() const { return captionText_; }
    void SetCaptionText(Ref<Text> text);
    // Height of one option row of the list, canvas units.
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's object (children are the option rows), or null.
    GameObject* ListObject() const { return list_.Get(); }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    int Clamp(int value) const;
    void Set(int value, bool notify);
    void AddItem(GameObject& list, int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    float itemHeight_ = 40.0f;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Subscription> itemClicks_;
    Event<int> onValueChanged_;
};

}  // namespace engine
