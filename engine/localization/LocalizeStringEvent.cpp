/*
 * Looks up the text for a key, fills in its arguments and pushes the result to a label and to
 * listeners. Enabling, a new key while active and a change of locale each start a look-up; its
 * completion stores the raw pattern, from which later argument changes are formatted. Disabling
 * drops both subscriptions.
 */
#include "engine/localization/LocalizeStringEvent.h"

#include <charconv>

#include "engine/core/Context.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizeStringEvent::SetKey(std::string key) {
    key_ = std::move(key);
    if (IsActiveAndEnabled()) {
        RefreshString();
    }
}

void LocalizeStringEvent::SetArguments(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    // Formats the stored pattern again without a new look-up. Before the first text arrives there
    // is nothing to format, and its completion will use these arguments.
    if (!raw_.empty() || !current_.empty()) {
        Show(raw_);
    }
}

void LocalizeStringEvent::RefreshString() {
    // Dropping the earlier subscription first keeps a late answer for the old key or locale from
    // overwriting the new one.
    completed_.Reset();
    if (key_.empty()) {
        return;
    }
    operation_ = GetContext().localization.GetLocalizedStringAsync(key_);
    completed_ = operation_.OnCompleted([this](const std::string& text) {
        raw_ = text;
        Show(raw_);
    });
}

std::string LocalizeStringEvent::Format(const std::string& pattern,
                                        const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                const std::string index = pattern.substr(i + 1, close - i - 1);
                size_t n = 0;
                const auto [stop, failed] =
                    std::from_chars(index.data(), index.data() + index.size(), n);
                // A number too large for size_t is a placeholder with no argument:
                // it stays as written, like any other one.
                if (failed == std::errc() && stop == index.data() + index.size()) {
                    // Resuming after the closing brace means inserted text is not scanned again:
                    // "{0} of {1}" with the one argument "3" gives "3 of {1}".
                    if (n < arguments.size()) {
                        out += arguments[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

void LocalizeStringEvent::OnEnable() {
    localeChanged_ = GetContext().localization.SelectedLocaleChanged.Subscribe(
        [this](const Locale&) { RefreshString(); });
    RefreshString();
}

void LocalizeStringEvent::OnDisable() {
    localeChanged_.Reset();
    completed_.Reset();
}

void LocalizeStringEvent::Show(const std::string& text) {
    current_ = Format(text, arguments_);
    if (Text* target = target_.Get()) {
        target->SetText(current_);
    }
    onUpdateString_.Invoke(current_);
}

}  // namespace engine
