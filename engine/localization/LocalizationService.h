#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/localization/Locale.h"
#include "engine/localization/LocaleSelector.h"
#include "engine/localization/LocalizationOperation.h"
#include "engine/localization/StringTable.h"
#include "engine/ui/FontAsset.h"

namespace engine {

class Time;

// The run-long localisation service in the Context: locales, the selected
// locale, the string table "Strings" and one font asset per locale.
// Content (relative to the content folder):
//   strings/Strings.csv   header "key,en,fr,...", one row per key
//   config/locales.json   {"defaultLocale": "en", "defaultFont": {...},
//                          "locales": [{"code": "en", "name": "English"}]}
//   fonts.json            the font table: {"fonts": [{"id", "regular"}],
//                          "locales": {"<code>": "<font id>", "default": "<id>"}}
// Locales are the table's columns in order, named by locales.json (a column
// not listed there is named by its code). A locale's font is the one its
// locales.json entry names ("font": {"name", "file"}), else the font table's
// (exact code, then language, then default), else defaultFont. Initialisation runs over several
// frames; look-ups complete on a frame after the one that asked, through
// Update(), which the scene manager's after-frame step calls.
class LocalizationService {
public:
    static constexpr const char* kStringsTable = "Strings";

    using StringOperation = LocalizationOperation<std::string>;
    using FontOperation = LocalizationOperation<FontAsset>;
    using TableOperation = LocalizationOperation<std::shared_ptr<const StringTable>>;
    using InitOperation = LocalizationOperation<bool>;

    explicit LocalizationService(const Time& time);
    ~LocalizationService();
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    // Where content is read from; set before initialisation.
    void SetContentFolder(std::string folder) { contentFolder_ = std::move(folder); }
    const std::string& ContentFolder() const { return contentFolder_; }

    // Start-up selectors, asked in order; when none answers, the default
    // locale of locales.json (else the first locale) is taken.
    void AddStartupSelector(std::unique_ptr<LocaleSelector> selector);
    void ClearStartupSelectors() { selectors_.clear(); }

    // Begins initialisation on first call; later calls return the same operation.
    InitOperation InitializationOperation();
    bool IsInitialized() const;

    const std::vector<Locale>& AvailableLocales() const { return locales_; }
    const Locale* GetLocale(const std::string& code) const;
    // Null until initialisation has chosen one.
    const Locale* SelectedLocale() const;
    // Selects a locale (by code); raises SelectedLocaleChanged when it changes.
    // Unknown codes are logged and ignored.
    bool SetSelectedLocale(const std::string& code);
    Event<const Locale&> SelectedLocaleChanged;

    // The text of a key in "Strings" for the selected locale, on a later
    // frame. An unknown key completes as failed with an empty text (logged).
    StringOperation GetLocalizedStringAsync(const std::string& key);
    StringOperation GetLocalizedStringAsync(const std::string& table, const std::string& key);
    // At once, for code that runs after initialisation (empty when unknown).
    std::string GetLocalizedString(const std::string& key) const;
    // The font asset of the selected locale, on a later frame.
    FontOperation GetLocalizedFontAsync();
    FontAsset FontFor(const std::string& localeCode) const;
    // The whole table (all locales) on a later frame.
    TableOperation GetTableAsync(const std::string& table);
    std::shared_ptr<const StringTable> Table() const { return table_; }

    // Completes what is due: one initialisation step per frame, then every
    // request made on an earlier frame.
    void Update();
    // Loads synchronously (tools, tests that do not run frames).
    bool InitializeNow();

private:
    struct Pending;
    enum class InitStep : int32_t {
        NotStarted = 0,
        ReadTable = 1,
        ReadLocales = 2,
        Select = 3,
        Done = 4
    };

    void RunInitStep();
    bool ReadTable();
    void ReadLocales();
    void SelectStartupLocale();
    void CompletePending();
    std::string Lookup(const std::string& key, bool& found) const;

    const Time& time_;
    std::string contentFolder_;
    std::vector<std::unique_ptr<LocaleSelector>> selectors_;
    std::shared_ptr<LocalizationOperationState<bool>> init_;
    InitStep step_ = InitStep::NotStarted;
    int64_t lastStepFrame_ = -1;
    bool failed_ = false;
    std::shared_ptr<const StringTable> table_;
    std::vector<Locale> locales_;
    std::vector<FontAsset> fonts_;  // per locale, same order
    FontAsset defaultFont_;
    std::string defaultLocale_;
    int selected_ = -1;
    std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
