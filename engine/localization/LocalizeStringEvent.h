#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/localization/LocalizationService.h"

namespace engine {

class Text;

// Shows one localised string on a text label and keeps it current: it asks
// for the string when enabled, again when the locale changes or the entry or
// arguments change, and writes it (with "{0}", "{1}"... replaced by the
// arguments) into the target text and raises OnUpdateString.
class LocalizeStringEvent : public Component {
public:
    const std::string& Key() const { return key_; }
    void SetKey(std::string key);
    const std::vector<std::string>& Arguments() const { return arguments_; }
    void SetArguments(std::vector<std::string> arguments);
    const Ref<Text>& Target() const { return target_; }
    void SetTarget(Ref<Text> target) { target_ = std::move(target); }
    Event<const std::string&>& OnUpdateString() { return onUpdateString_; }
    // The text last written (empty until the first look-up completes).
    const std::string& CurrentText() const { return current_; }

    void RefreshString();
    static std::string Format(const std::string& pattern,
                              const std::vector<std::string>& arguments);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::string& text);

    std::string key_;
    std::vector<std::string> arguments_;
    std::string raw_;
    std::string current_;
    Ref<Text> target_;
    Event<const std::string&> onUpdateString_;
    LocalizationService::StringOperation operation_;
    Subscription completed_;
    Subscription localeChanged_;
};

}  // namespace engine
