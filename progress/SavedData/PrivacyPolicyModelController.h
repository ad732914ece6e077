#pragma once

#include <cstdint>

#include "progress/SavedData/ModelController.h"

namespace Assets::Scripts::SavedData {

// The player's consent to the privacy policy, which counts only for the
// latest version.
class PrivacyPolicyModelController : public ModelController {
public:
    static constexpr int32_t latestVersion = 3;

    explicit PrivacyPolicyModelController(SavedDataScriptableObject& savedDataScriptableObject)
        : ModelController(savedDataScriptableObject) {}

    // True only for consent given to latestVersion.
    bool IsConsentGivenForPrivacyPolicyLatestVersion() const;
    // Records value as the answer for latestVersion.
    void SetIsConsentGivenForPrivacyPolicyLatestVersion(bool value);
};

}  // namespace Assets::Scripts::SavedData
