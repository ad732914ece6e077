/*
 * Loads the string table, the locales and their fonts in steps, then answers requests for texts,
 * fonts and the table itself. A request starts initialisation if nobody has, and is queued with
 * the current frame number. Update runs at most one step per frame and, once the steps are over,
 * completes the requests of earlier frames. InitializeNow runs the remaining steps in one go, but
 * queued requests still wait for Update. A failed table read also ends initialisation, and the
 * waiting requests then complete as failed.
 */
#include "engine/localization/LocalizationService.h"

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Divisor for the progress that RunInitStep reports; it has to match the number of steps there.
constexpr float kInitSteps = 3.0f;

// Accepts an object with name and file, or a plain string that serves as both: "a.ttf" gives name
// and file "a.ttf". Other kinds, null included, give a default FontAsset. A name or file that is
// not a string throws, which ReadLocaleConfig catches.
FontAsset ReadFont(const nlohmann::json& value) {
    FontAsset font;
    if (value.is_object()) {
        font.name = value.value("name", std::string());
        font.file = value.value("file", std::string());
    } else if (value.is_string()) {
        font.file = value.get<std::string>();
        font.name = font.file;
    }
    return font;
}

struct LocaleConfig {
    struct Entry {
        std::string code;
        std::string name;
        FontAsset font;
    };
    std::string defaultLocale;
    FontAsset defaultFont;
    std::vector<Entry> locales;
};

// A missing file is no fault (locales keep their codes); a broken one is logged.
LocaleConfig ReadLocaleConfig(const std::string& path) {
    LocaleConfig config;
    std::error_code missing;
    // The overload with an error code does not throw; a path that cannot be examined is treated
    // like a missing file.
    if (!std::filesystem::exists(path, missing)) {
        return config;
    }
    std::string error;
    const std::optional<std::string> text = Files::ReadText(path, FileLimits::kTableBytes, error);
    const nlohmann::json json =
        text ? ParseDepthLimited(*text, error) : nlohmann::json(nlohmann::json::value_t::discarded);
    // ParseDepthLimited clears the error on success, so an empty error here means that the text
    // was valid JSON but not an object.
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Localization: " + (text ? path + ": " : std::string()) +
                   (error.empty() ? "not a JSON object" : error) + "; locales keep their codes");
        return config;
    }
    // value() allows an absent member but throws on one of the wrong kind, and at() throws when an
    // entry has no code. One such fault discards the whole configuration, including the entries
    // already read.
    try {
        config.defaultLocale = json.value("defaultLocale", std::string());
        config.defaultFont = ReadFont(json.value("defaultFont", nlohmann::json()));
        for (const nlohmann::json& entry : json.value("locales", nlohmann::json::array())) {
            config.locales.push_back({entry.at("code").get<std::string>(),
                                      entry.value("name", std::string()),
                                      ReadFont(entry.value("font", nlohmann::json()))});
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Localization: " + path + " has a value of the wrong kind: " + error.what());
        return {};
    }
    return config;
}

// The art's font table: {"fonts": [{"id", "regular", ...}], "locales": {code: id,
// "default": id}}. Gives the font of a locale code: the exact code, then its
// language, then the default; an empty font when the file has none.
class FontTable {
public:
    explicit FontTable(const std::string& path) {
        std::error_code missing;
        if (!std::filesystem::exists(path, missing)) {
            return;
        }
        std::string error;
        const std::optional<std::string> text =
            Files::ReadText(path, FileLimits::kTableBytes, error);
        json_ = text ? ParseDepthLimited(*text, error)
                     : nlohmann::json(nlohmann::json::value_t::discarded);
        if (json_.is_discarded() || !json_.is_object()) {
            Log::Error("Localization: " + (text ? path + ": " : std::string()) +
                       (error.empty() ? "not a JSON object" : error) +
                       "; fonts are not per locale");
            // Leaves an empty object in place of the broken document, so later lookups simply find
            // nothing.
            json_ = nlohmann::json::object();
        }
    }

    // For "pt-BR" the keys tried are "pt-BR", "pt" and "default". A key also falls through to the
    // next one when its id leads to no usable entry in the font list.
    FontAsset For(const std::string& code) const {
        const std::string language = code.substr(0, code.find('-'));
        for (const std::string& key : {code, language, std::string("default")}) {
            if (FontAsset font = Font(FontIdOf(key)); !font.Empty()) {
                return font;
            }
        }
        return {};
    }

private:
    std::string FontIdOf(const std::string& key) const {
        const auto locales = json_.find("locales");
        if (locales == json_.end() || !locales->is_object()) {
            return {};
        }
        const auto found = locales->find(key);
        // An id that is not a string is treated as absent.
        return found != locales->end() && found->is_string() ? found->get<std::string>() : "";
    }

    FontAsset Font(const std::string& id) const {
        const auto fonts = json_.find("fonts");
        if (id.empty() || fonts == json_.end() || !fonts->is_array()) {
            return {};
        }
        for (const nlohmann::json& font : *fonts) {
            // An entry without a string under "regular" is passed over, so a later entry with the
            // same id can still match.
            if (font.is_object() && font.value("id", std::string()) == id &&
                font.contains("regular") && font["regular"].is_string()) {
                return {id, font["regular"].get<std::string>()};
            }
        }
        return {};
    }

    nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace

// A request waiting for its frame: it completes once initialisation is over
// and a frame after the one that asked has ended.
struct LocalizationService::Pending {
    // Frame count at the time of the request; CompletePending compares it with the current one.
    int64_t frame = 0;
    // Owns a share of the operation's state, so the request completes even if the requester has
    // dropped its handle. The argument is false when initialisation failed.
    std::function<void(bool initialised)> complete;
};

LocalizationService::LocalizationService(const Time& time)
    : time_(time), contentFolder_(PLENKOR_DEFAULT_CONTENT_DIR) {}

// Defaulted here, where Pending is a complete type that can be deleted. Requests still queued are
// dropped without completing, so their handles never become done.
LocalizationService::~LocalizationService() = default;

// Selectors are asked in the order they were added. One added after the selection step has run
// comes too late to influence the choice.
void LocalizationService::AddStartupSelector(std::unique_ptr<LocaleSelector> selector) {
    selectors_.push_back(std::move(selector));
}

// The first call creates the shared state and sets the first step, without reading anything yet.
// Later calls return a handle on the same state, so a failed initialisation is not started again.
LocalizationService::InitOperation LocalizationService::InitializationOperation() {
    if (!init_) {
        init_ = std::make_shared<LocalizationOperationState<bool>>();
        step_ = InitStep::ReadTable;
    }
    return InitOperation(init_);
}

bool LocalizationService::IsInitialized() const {
    // A failed initialisation ends in Done too, so the flag is needed to tell the two apart.
    return step_ == InitStep::Done && !failed_;
}

// The pointer refers to an element of locales_, which ReadLocales clears and refills, so it should
// not be kept across that step. An unknown code gives null without a warning.
const Locale* LocalizationService::GetLocale(const std::string& code) const {
    for (const Locale& locale : locales_) {
        if (locale.code == code) {
            return &locale;
        }
    }
    return nullptr;
}

const Locale* LocalizationService::SelectedLocale() const {
    // A negative index means that no locale is selected.
    return selected_ < 0 ? nullptr : &locales_[static_cast<size_t>(selected_)];
}

bool LocalizationService::SetSelectedLocale(const std::string& code) {
    for (size_t i = 0; i < locales_.size(); ++i) {
        if (locales_[i].code != code) {
            continue;
        }
        // Choosing the current locale again returns true but raises no event. The index is changed
        // before the event, so handlers that ask for texts or fonts already get those of the new
        // locale.
        if (selected_ != static_cast<int>(i)) {
            selected_ = static_cast<int>(i);
            SelectedLocaleChanged.Invoke(locales_[i]);
        }
        return true;
    }
    Log::Warning("Localization: there is no locale \"" + code + "\"");
    return false;
}

LocalizationService::StringOperation LocalizationService::GetLocalizedStringAsync(
    const std::string& key) {
    return GetLocalizedStringAsync(kStringsTable, key);
}

// The text is looked up on completion, not now, so it is in the locale selected at that later
// time. A failed request carries an empty string.
LocalizationService::StringOperation LocalizationService::GetLocalizedStringAsync(
    const std::string& table, const std::string& key) {
    // Without this, a request made before anyone started initialisation would wait forever, as
    // Update completes nothing until the steps are done.
    InitializationOperation();
    auto state = std::make_shared<LocalizationOperationState<std::string>>();
    auto pending = std::make_unique<Pending>();
    pending->frame = time_.FrameCount();
    pending->complete = [this, state, table, key](bool initialised) {
        if (!initialised || table != kStringsTable) {
            // After a failed initialisation no warning is added, because ReadTable has already
            // logged the cause.
            if (initialised) {
                Log::Warning("Localization: there is no string table \"" + table + "\"");
            }
            state->Complete({}, OperationStatus::Failed);
            return;
        }
        bool found = false;
        std::string text = Lookup(key, found);
        state->Complete(std::move(text),
                        found ? OperationStatus::Succeeded : OperationStatus::Failed);
    };
    pending_.push_back(std::move(pending));
    return StringOperation(state);
}

// Reports success through found, because an entry may exist with an empty text. Before the table
// is loaded every key counts as not found; with no locale selected, the table is asked with an
// empty code.
std::string LocalizationService::Lookup(const std::string& key, bool& found) const {
    const Locale* locale = SelectedLocale();
    const std::string* text =
        table_ ? table_->Find(key, locale == nullptr ? std::string() : locale->code) : nullptr;
    found = text != nullptr;
    if (!found) {
        Log::Warning("Localization: no entry \"" + key + "\" in the table " + kStringsTable);
        return {};
    }
    return *text;
}

// Answers at once from what is loaded and does not start initialisation. A missing entry and an
// empty text look the same to the caller; the asynchronous request tells them apart by its status.
std::string LocalizationService::GetLocalizedString(const std::string& key) const {
    bool found = false;
    return Lookup(key, found);
}

LocalizationService::FontOperation LocalizationService::GetLocalizedFontAsync() {
    InitializationOperation();
    auto state = std::make_shared<LocalizationOperationState<FontAsset>>();
    auto pending = std::make_unique<Pending>();
    pending->frame = time_.FrameCount();
    pending->complete = [this, state](bool initialised) {
        const Locale* locale = SelectedLocale();
        // Fails only without initialisation or a selected locale. A locale that has no font of its
        // own still succeeds, with the default font, which may itself be empty.
        if (!initialised || locale == nullptr) {
            state->Complete({}, OperationStatus::Failed);
            return;
        }
        state->Complete(FontFor(locale->code), OperationStatus::Succeeded);
    };
    pending_.push_back(std::move(pending));
    return FontOperation(state);
}

FontAsset LocalizationService::FontFor(const std::string& localeCode) const {
    for (size_t i = 0; i < locales_.size(); ++i) {
        // fonts_ runs parallel to locales_, so the index of the locale is also that of its font.
        // An unknown code or an empty font leads to the default font.
        if (locales_[i].code == localeCode && i < fonts_.size() && !fonts_[i].Empty()) {
            return fonts_[i];
        }
    }
    return defaultFont_;
}

LocalizationService::TableOperation LocalizationService::GetTableAsync(const std::string& table) {
    InitializationOperation();
    auto state = std::make_shared<LocalizationOperationState<std::shared_ptr<const StringTable>>>();
    auto pending = std::make_unique<Pending>();
    pending->frame = time_.FrameCount();
    pending->complete = [this, state, table](bool initialised) {
        if (!initialised || table != kStringsTable) {
            state->Complete(nullptr, OperationStatus::Failed);
            return;
        }
        // Hands out shared ownership, so a requester can keep the table beyond the life of the
        // service.
        state->Complete(table_, OperationStatus::Succeeded);
    };
    pending_.push_back(std::move(pending));
    return TableOperation(state);
}

void LocalizationService::Update() {
    // A second call in the same frame runs no further step. For a request made in frame 10 before
    // that frame's Update, the steps run in frames 10, 11 and 12, and the request completes in
    // frame 12, right after the last step.
    if (step_ != InitStep::NotStarted && step_ != InitStep::Done &&
        lastStepFrame_ != time_.FrameCount()) {
        lastStepFrame_ = time_.FrameCount();
        RunInitStep();
    }
    if (step_ == InitStep::Done) {
        CompletePending();
    }
}

// Continues from whichever step was reached and returns the earlier outcome if all are done.
// Listeners of the initialisation operation are called from inside this function.
bool LocalizationService::InitializeNow() {
    InitializationOperation();
    while (step_ != InitStep::Done) {
        RunInitStep();
    }
    return !failed_;
}

void LocalizationService::RunInitStep() {
    switch (step_) {
        case InitStep::ReadTable:
            if (!ReadTable()) {
                // The flag and the step are set before Complete, which calls the listeners: one
                // that asks IsInitialized then gets the final answer.
                failed_ = true;
                step_ = InitStep::Done;
                init_->Complete(false, OperationStatus::Failed);
                return;
            }
            step_ = InitStep::ReadLocales;
            break;
        case InitStep::ReadLocales:
            ReadLocales();
            step_ = InitStep::Select;
            break;
        case InitStep::Select:
            // The startup selection raises SelectedLocaleChanged while the step is still Select,
            // so handlers of that event see IsInitialized as false.
            SelectStartupLocale();
            step_ = InitStep::Done;
            init_->Complete(true, OperationStatus::Succeeded);
            return;
        case InitStep::NotStarted:
        case InitStep::Done:
            return;
    }
    // Reached only between steps, since the final branches return earlier. The fraction comes from
    // the numeric value of the step, so the order of the InitStep values matters.
    init_->SetProgress(static_cast<float>(static_cast<int>(step_) - 1) / kInitSteps);
}

bool LocalizationService::ReadTable() {
    const std::string path = contentFolder_ + "/strings/" + kStringsTable + ".csv";
    std::string error;
    auto table = StringTable::Load(path, error);
    if (!table) {
        Log::Error("Localization: the string table could not be read: " + error);
        return false;
    }
    // The name has to be set now, as the table is const once it is shared.
    table->SetName(kStringsTable);
    table_ = std::make_shared<const StringTable>(std::move(*table));
    return true;
}

// Needs the table that ReadTable loaded. A font given in locales.json wins over the one from
// fonts.json, and FontFor adds the default font as the last resort.
void LocalizationService::ReadLocales() {
    // Every column of the table is a locale; locales.json gives names and fonts.
    const std::string path = contentFolder_ + "/config/locales.json";
    const LocaleConfig config = ReadLocaleConfig(path);
    const FontTable fontTable(contentFolder_ + "/fonts.json");
    defaultLocale_ = config.defaultLocale;
    defaultFont_ = config.defaultFont;
    locales_.clear();
    fonts_.clear();
    for (const std::string& code : table_->LocaleCodes()) {
        // The code stands in as the display name until an entry supplies one.
        Locale locale{code, code};
        FontAsset font = fontTable.For(code);
        for (const LocaleConfig::Entry& entry : config.locales) {
            if (entry.code == code) {
                locale.name = entry.name.empty() ? code : entry.name;
                font = entry.font.Empty() ? font : entry.font;
                // If a code is listed twice, the first entry counts.
                break;
            }
        }
        // Both lists grow together, which keeps the shared index used by FontFor valid.
        locales_.push_back(std::move(locale));
        fonts_.push_back(std::move(font));
    }
    // Such entries are only reported; they do not become selectable locales.
    for (const LocaleConfig::Entry& entry : config.locales) {
        if (!table_->HasLocale(entry.code)) {
            Log::Warning("Localization: locale \"" + entry.code + "\" of " + path +
                         " has no column in the string table");
        }
    }
}

// Takes the first selector's answer, then the configured default, then the first column of the
// table. With no columns at all nothing is selected, yet initialisation still succeeds.
void LocalizationService::SelectStartupLocale() {
    std::optional<Locale> chosen;
    for (const auto& selector : selectors_) {
        chosen = selector->GetStartupLocale(locales_);
        if (chosen) {
            break;
        }
    }
    if (!chosen && !defaultLocale_.empty()) {
        chosen = LocaleSelector::Find(locales_, defaultLocale_);
    }
    if (!chosen && !locales_.empty()) {
        chosen = locales_.front();
    }
    if (chosen) {
        SetSelectedLocale(chosen->code);
    }
}

void LocalizationService::CompletePending() {
    const int64_t now = time_.FrameCount();
    std::vector<std::unique_ptr<Pending>> due;
    for (auto& pending : pending_) {
        // Strictly earlier, so a request never completes in the frame that made it: of requests
        // from frames 4, 5 and 5, only the first is due in frame 5.
        if (pending->frame < now) {
            due.push_back(std::move(pending));
        }
    }
    // Moving a request out leaves a null pointer behind, which is removed here. This is done
    // before any handler runs, because a handler's new request appends to pending_ and could
    // invalidate a loop over it.
    std::erase(pending_, nullptr);
    // Handlers may ask for more; those wait for a later frame.
    for (auto& pending : due) {
        // Runs after a failed initialisation too, so that waiting requesters are told of the
        // failure.
        pending->complete(!failed_);
    }
}

}  // namespace engine
