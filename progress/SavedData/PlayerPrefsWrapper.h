#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}  // namespace engine

namespace Assets::Scripts::SavedData {

// The device settings that are not progress, over the run's preferences store
// (engine::Context::preferences): the key names, value types and defaults,
// and booleans stored as the integers 1 and 0. Setters write at once and do
// not flush; Save() flushes. Cheap to make wherever a setting is needed.
class PlayerPrefsWrapper {
public:
    static constexpr const char* volume = "volume";
    static constexpr const char* isFPSCounterOn = "IsFPSCounterOn";
    static constexpr const char* isHelpMessagesOff = "IsHelpMessagesOff";
    static constexpr const char* selectedLocale = "SelectedLocale";
    static constexpr const char* ratedGame = "RatedGame";
    static constexpr int trueBoolValue = 1;
    static constexpr int falseBoolValue = 0;

    explicit PlayerPrefsWrapper(engine::Preferences& store) : store_(store) {}

    // 1.0 when missing (or when the stored value is exactly -1).
    float Volume() const;
    void SetVolume(float value);
    bool IsFPSCounterOn() const;
    void SetIsFPSCounterOn(bool value);
    bool IsHelpMessagesOff() const;
    void SetIsHelpMessagesOff(bool value);
    std::optional<std::string> SelectedLocale() const;
    void SetSelectedLocale(std::string value);
    bool RatedGame() const;
    void SetRatedGame(bool value);

    bool HasKey(std::string_view key) const;
    // True only when the key exists and holds the integer 1.
    bool GetBool(std::string_view key) const;
    void SetBool(std::string_view key, bool value);
    // -1 when the key is missing.
    float GetFloat(std::string_view key) const;
    void SetFloat(std::string_view key, float value);
    // std::nullopt when the key is missing.
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    // Flushes the store to disk.
    void Save();

private:
    engine::Preferences& store_;
};

}  // namespace Assets::Scripts::SavedData
