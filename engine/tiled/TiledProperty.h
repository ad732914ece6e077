#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// One custom property as the map editor writes it: {name, type, value}.
// Types: "string", "int", "float", "bool", "color" ("#AARRGGBB" or "#RRGGBB"),
// "file" (a path, as written), "object" (an object id), "class" (members in
// `members`, value empty). A property without a type is a string.
struct TiledProperty {
    using Value = std::variant<std::string, int64_t, double, bool>;

    std::string name;
    std::string type = "string";
    std::string propertyType;  // the custom type's name, for "class" and custom enums
    Value value;
    std::vector<TiledProperty> members;
};

// The properties of a map, layer, object, tileset or tile, with typed
// look-ups. Look-ups take the first property of that name; a missing
// property, or one of another type, gives the fallback (ints and floats
// convert to each other).
class TiledProperties {
public:
    TiledProperties() = default;
    explicit TiledProperties(std::vector<TiledProperty> list) : list_(std::move(list)) {}

    const std::vector<TiledProperty>& List() const { return list_; }
    bool Empty() const { return list_.empty(); }
    const TiledProperty* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }

    std::string GetString(const std::string& name, const std::string& fallback = "") const;
    int64_t GetInt(const std::string& name, int64_t fallback = 0) const;
    double GetFloat(const std::string& name, double fallback = 0.0) const;
    bool GetBool(const std::string& name, bool fallback = false) const;
    // A "color" property as our Color (the editor writes alpha first).
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    // The same, but empty when missing or of another type.
    std::optional<std::string> TryGetString(const std::string& name) const;
    std::optional<int64_t> TryGetInt(const std::string& name) const;
    std::optional<double> TryGetFloat(const std::string& name) const;
    std::optional<bool> TryGetBool(const std::string& name) const;

    // Parses "#AARRGGBB" / "#RRGGBB"; empty when malformed.
    static std::optional<Color> ParseColor(const std::string& text);

private:
    std::vector<TiledProperty> list_;
};

}  // namespace engine
