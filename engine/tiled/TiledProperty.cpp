/*
 * Finds custom properties by name and converts their values to the type asked for. What counts is
 * the type the variant holds, not the property's type string. ValueAs gives null both for a
 * missing property and for another held type, and the TryGet methods turn that into an empty
 * optional. The getters with a fallback build on the TryGet methods, so a conversion changed there
 * reaches both.
 */
#include "engine/tiled/TiledProperty.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

template <class T>
const T* ValueAs(const TiledProperty* property) {
    return property != nullptr ? std::get_if<T>(&property->value) : nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

}  // namespace

const TiledProperty* TiledProperties::Find(const std::string& name) const {
    const auto found = std::find_if(list_.begin(), list_.end(),
                                    [&](const TiledProperty& p) { return p.name == name; });
    return found == list_.end() ? nullptr : &*found;
}

std::optional<std::string> TiledProperties::TryGetString(const std::string& name) const {
    if (const auto* text = ValueAs<std::string>(Find(name))) {
        return *text;
    }
    return std::nullopt;
}

std::optional<int64_t> TiledProperties::TryGetInt(const std::string& name) const {
    const TiledProperty* property = Find(name);
    // Whole numbers are tried first and returned as they are, so large ids never pass through a
    // double and lose digits.
    if (const auto* whole = ValueAs<int64_t>(property)) {
        return *whole;
    }
    if (const auto* real = ValueAs<double>(property)) {
        // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<int64_t>(*real);
    }
    return std::nullopt;
}

std::optional<double> TiledProperties::TryGetFloat(const std::string& name) const {
    const TiledProperty* property = Find(name);
    if (const auto* real = ValueAs<double>(property)) {
        return *real;
    }
    if (const auto* whole = ValueAs<int64_t>(property)) {
        return static_cast<double>(*whole);
    }
    return std::nullopt;
}

// Nothing converts to bool: an int 1 or the string "true" gives an empty result.
std::optional<bool> TiledProperties::TryGetBool(const std::string& name) const {
    if (const auto* flag = ValueAs<bool>(Find(name))) {
        return *flag;
    }
    return std::nullopt;
}

std::string TiledProperties::GetString(const std::string& name, const std::string& fallback) const {
    return TryGetString(name).value_or(fallback);
}

int64_t TiledProperties::GetInt(const std::string& name, int64_t fallback) const {
    return TryGetInt(name).value_or(fallback);
}

double TiledProperties::GetFloat(const std::string& name, double fallback) const {
    return TryGetFloat(name).value_or(fallback);
}

bool TiledProperties::GetBool(const std::string& name, bool fallback) const {
    return TryGetBool(name).value_or(fallback);
}

Color TiledProperties::GetColor(const std::string& name, Color fallback) const {
    const auto text = TryGetString(name);
    if (!text) {
        return fallback;
    }
    // Malformed text gives the fallback too, just like a missing property.
    return ParseColor(*text).value_or(fallback);
}

std::optional<Color> TiledProperties::ParseColor(const std::string& text) {
    // The lengths are '#' plus three or four pairs of digits. Testing them first also means
    // text[0] exists.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // a, r, g, b
    const size_t count = (text.size() - 1) / 2;
    // Six digits start at slot 1, leaving alpha at 1: "#FF8000" gives red 1, green 128/255, blue
    // 0. Eight digits start at slot 0, so "#80FF0000" is red with alpha 128/255.
    const size_t first = count == 4 ? 0 : 1;
    for (size_t i = 0; i < count; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[first + i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[1], channels[2], channels[3], channels[0]};
}

}  // namespace engine
