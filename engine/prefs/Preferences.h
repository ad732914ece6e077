#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The device's key-value preferences: integer, float and text values under
// text keys. Values set are visible at once; they reach the disk only when
// Save() flushes them (atomically: a crash leaves the old or the new file).
// A store that is not opened on a file lives in memory only (tests, tools).
class Preferences {
public:
    using Value = std::variant<int32_t, float, std::string>;

    static constexpr const char* kFileName = "preferences.json";

    Preferences() = default;

    // Binds the store to a file and reads it, replacing what the store held.
    // A missing file is an empty store; a file that cannot be read or parsed
    // also reads as empty, and is moved aside (with a warning) so that the
    // next Save() does not destroy it.
    void Open(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A missing key, or one holding another type, gives defaultValue.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;
    // The same, with "missing or another type" as std::nullopt.
    std::optional<int32_t> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    // Writes the store to its file when anything changed since the last
    // flush. True when the file holds the store afterwards; false when the
    // store has no file or the write failed (the values stay in memory and
    // the next Save() tries again). Floats that are not finite are not written.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }

private:
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Read();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
