/*
 * Reads designers' colour tables from JSON, all or nothing: the first bad entry or colour ends the
 * parse with a message and no list. Read fetches the text under a size limit and hands it to
 * Parse, which checks the outer shape, then each entry, and passes its values to ReadColor.
 * Failure travels upwards as an empty optional, and Read puts the path before Parse's message.
 */
#include "engine/ui/ColorTableFile.h"

#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

bool IsHexColor(const std::string& text) {
    // Counts include the '#': 7 is six digits, 9 adds two for alpha. A short form such as "#fff"
    // has 4 and is refused.
    if (text.size() != 7 && text.size() != 9) {
        return false;
    }
    return text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

std::optional<Color> ReadColor(const nlohmann::json& value) {
    if (value.is_string() && IsHexColor(value.get<std::string>())) {
        return Color::FromHex(value.get<std::string>().c_str());
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number() || value[i].get<double>() < 0.0 ||
                value[i].get<double>() > 1.0) {
                return std::nullopt;
            }
            channels[i] = value[i].get<float>();
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ColorTableFile::Entry>> ColorTableFile::Parse(const std::string& text,
                                                                        std::string& error) {
    const nlohmann::json json = ParseDepthLimited(text, error);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    // The order matters: looking up a missing key in a const JSON object is undefined, so contains
    // comes before the lookup.
    if (!json.is_object() || !json.contains("entries") || !json["entries"].is_array()) {
        error = "no \"entries\" list";
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (const nlohmann::json& item : json["entries"]) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) {
            error = "an entry lacks a text \"id\"";
            return std::nullopt;
        }
        Entry entry{item["id"].get<std::string>(), {}};
        for (const auto& [name, value] : item.items()) {
            if (name == "id") {
                continue;
            }
            const auto color = ReadColor(value);
            if (!color) {
                error = "\"" + name + "\" of \"" + entry.id +
                        "\" is not a colour (#rrggbb, #rrggbbaa or [r, g, b, a])";
                return std::nullopt;
            }
            entry.colors[name] = *color;
        }
        // Ids are not compared, so two entries with one id both stay in the list.
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::vector<ColorTableFile::Entry>> ColorTableFile::Read(const std::string& path,
                                                                       std::string& error) {
    const std::optional<std::string> text = Files::ReadText(path, FileLimits::kTableBytes, error);
    if (!text) {
        return std::nullopt;
    }
    // A message of its own, so that the path can go before it.
    std::string why;
    auto entries = Parse(*text, why);
    if (!entries) {
        error = path + ": " + why;
    }
    return entries;
}

}  // namespace engine
