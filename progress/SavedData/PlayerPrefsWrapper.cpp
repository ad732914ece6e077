/*
 * Ties each device setting to its key in the preferences store. The named getters and setters only
 * choose the key, and the typed helpers below them do the store access. Defaults are applied while
 * reading, so asking for a missing setting writes nothing.
 */
#include "progress/SavedData/PlayerPrefsWrapper.h"

#include "engine/prefs/Preferences.h"

namespace Assets::Scripts::SavedData {
namespace {

// Marks a missing key, as a plain float has no empty state; Volume compares with it exactly
// because GetFloat passes this same constant as the fallback.
constexpr float kMissingFloat = -1.0f;
constexpr float kDefaultVolume = 1.0f;

}  // namespace

float PlayerPrefsWrapper::Volume() const {
    const float stored = GetFloat(volume);
    return stored == kMissingFloat ? kDefaultVolume : stored;
}

void PlayerPrefsWrapper::SetVolume(float value) {
    SetFloat(volume, value);
}

bool PlayerPrefsWrapper::IsFPSCounterOn() const {
    return GetBool(isFPSCounterOn);
}
void PlayerPrefsWrapper::SetIsFPSCounterOn(bool value) {
    SetBool(isFPSCounterOn, value);
}

bool PlayerPrefsWrapper::IsHelpMessagesOff() const {
    // The flag is kept in the negative, so a missing key means the messages have not been turned
    // off.
    return GetBool(isHelpMessagesOff);
}
void PlayerPrefsWrapper::SetIsHelpMessagesOff(bool value) {
    SetBool(isHelpMessagesOff, value);
}

std::optional<std::string> PlayerPrefsWrapper::SelectedLocale() const {
    return GetString(selectedLocale);
}
void PlayerPrefsWrapper::SetSelectedLocale(std::string value) {
    SetString(selectedLocale, std::move(value));
}

bool PlayerPrefsWrapper::RatedGame() const {
    return GetBool(ratedGame);
}
void PlayerPrefsWrapper::SetRatedGame(bool value) {
    SetBool(ratedGame, value);
}

bool PlayerPrefsWrapper::HasKey(std::string_view key) const {
    return store_.HasKey(key);
}

bool PlayerPrefsWrapper::GetBool(std::string_view key) const {
    // Only an exact 1 counts: a missing key, a stored 0 and a stored 2 all give false.
    return store_.FindInt(key) == trueBoolValue;
}

void PlayerPrefsWrapper::SetBool(std::string_view key, bool value) {
    store_.SetInt(key, value ? trueBoolValue : falseBoolValue);
}

float PlayerPrefsWrapper::GetFloat(std::string_view key) const {
    return store_.GetFloat(key, kMissingFloat);
}

void PlayerPrefsWrapper::SetFloat(std::string_view key, float value) {
    store_.SetFloat(key, value);
}

std::optional<std::string> PlayerPrefsWrapper::GetString(std::string_view key) const {
    return store_.FindString(key);
}

void PlayerPrefsWrapper::SetString(std::string_view key, std::string value) {
    store_.SetString(key, std::move(value));
}

void PlayerPrefsWrapper::Save() {
    store_.Save();
}

}  // namespace Assets::Scripts::SavedData
