/*
 * Turns members of a parsed JSON object into checked C++ values, or throws through Fail. The
 * required getters go through Member, which insists that the key is there; the getters with a
 * fallback ask Optional first and then hand a present value to the same checks. A fallback
 * therefore covers an absent or null member, but not one of the wrong kind. The reader holds only
 * the file name for its messages, so one reader can serve every object of that file.
 */
#pragma once

// Include only from .cpp files: it brings in the whole JSON library.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Reads typed members of one file's JSON and throws Error naming the file and
// the place in it for every fault, so a designer can find a mistake at once.
template <class Error>
class CheckedJsonReader {
public:
    using json = nlohmann::json;

    explicit CheckedJsonReader(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }

    // Error must be constructible from a string. With file "a.json" and place "fonts[0]" the text
    // starts "a.json: fonts[0]: "; an empty place is left out. Being noreturn, it lets the getters
    // use their value right after the check.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw Error(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // The reference points into the given object, so that object must outlive it. A JSON null
    // counts as present here and is turned down later by the type check of the calling getter.
    const json& Member(const json& object, const char* key, const std::string& where) const {
        if (!object.is_object()) {
            Fail(where, "expected a JSON object");
        }
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail(where, std::string("missing \"") + key + "\"");
        }
        return *found;
    }

    // The member, or null when it is absent or JSON null.
    const json* Optional(const json& object, const char* key) const {
        // A parent that is not an object counts as having no members, so the getters with a
        // fallback return it here instead of failing.
        if (!object.is_object()) {
            return nullptr;
        }
        const auto found = object.find(key);
        return found == object.end() || found->is_null() ? nullptr : &*found;
    }
    bool Has(const json& object, const char* key) const { return Optional(object, key) != nullptr; }

    double Number(const json& object, const char* key, const std::string& where) const {
        const json& value = Member(object, key, where);
        if (!value.is_number()) {
            Fail(where, std::string("\"") + key + "\" must be a number");
        }
        // Integers are converted too; beyond 2^53 a double can no longer hold each of them
        // exactly.
        return value.template get<double>();
    }
    double Number(const json& object, const char* key, const std::string& where,
                  double fallback) const {
        return Has(object, key) ? Number(object, key, where) : fallback;
    }

    // A number that must fit a float: a larger one would make the conversion undefined.
    float Float(const json& object, const char* key, const std::string& where) const {
        const double value = Number(object, key, where);
        // Written as a negated <= so that NaN, for which every comparison is false, is refused as
        // well. 1e39 fails here, while a value that merely has too many digits is rounded by the
        // cast.
        if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
            Fail(where, std::string("\"") + key + "\" is beyond the range of a float");
        }
        return static_cast<float>(value);
    }
    float Float(const json& object, const char* key, const std::string& where,
                float fallback) const {
        return Has(object, key) ? Float(object, key, where) : fallback;
    }

    int32_t Int(const json& object, const char* key, const std::string& where) const {
        const double value = Number(object, key, where);
        // The check is made on the double because casting an out-of-range value would be
        // undefined. A fraction within range is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            Fail(where, std::string("\"") + key + "\" is out of range");
        }
        return static_cast<int32_t>(value);
    }
    int32_t Int(const json& object, const char* key, const std::string& where,
                int32_t fallback) const {
        return Has(object, key) ? Int(object, key, where) : fallback;
    }

    std::string String(const json& object, const char* key, const std::string& where) const {
        const json& value = Member(object, key, where);
        if (!value.is_string()) {
            Fail(where, std::string("\"") + key + "\" must be a string");
        }
        return value.template get<std::string>();
    }
    std::string String(const json& object, const char* key, const std::string& where,
                       const std::string& fallback) const {
        return Has(object, key) ? String(object, key, where) : fallback;
    }

    bool Bool(const json& object, const char* key, const std::string& where, bool fallback) const {
        const json* value = Optional(object, key);
        if (value == nullptr) {
            return fallback;
        }
        // Only the JSON literals pass: 0, 1 and "true" in quotes are faults.
        if (!value->is_boolean()) {
            Fail(where, std::string("\"") + key + "\" must be true or false");
        }
        return value->template get<bool>();
    }

    // Checks the container only; an empty array passes, and the elements are left for the caller
    // to check. The reference lives as long as the object.
    const json& Array(const json& object, const char* key, const std::string& where) const {
        const json& value = Member(object, key, where);
        if (!value.is_array()) {
            Fail(where, std::string("\"") + key + "\" must be an array");
        }
        return value;
    }

private:
    std::string file_;
};

}  // namespace engine
