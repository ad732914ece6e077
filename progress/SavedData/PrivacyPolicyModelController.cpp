/*
 * Keeps the player's answer together with the policy version it was given for, so raising
 * latestVersion voids older answers: consent stored with version 2 reads as false while
 * latestVersion is 3.
 */
#include "progress/SavedData/PrivacyPolicyModelController.h"

#include "progress/SavedData/SavedDataScriptableObject.h"

namespace Assets::Scripts::SavedData {

bool PrivacyPolicyModelController::IsConsentGivenForPrivacyPolicyLatestVersion() const {
    const PrivacyPolicyModel& model = savedDataScriptableObject.RuntimeValue().PrivacyPolicy;
    return model.Version == latestVersion && model.Consent;
}

void PrivacyPolicyModelController::SetIsConsentGivenForPrivacyPolicyLatestVersion(bool value) {
    PrivacyPolicyModel& model = savedDataScriptableObject.RuntimeValue().PrivacyPolicy;
    // Both fields are set together; a new version alone would carry an old consent over to a
    // policy the player has not answered.
    model.Version = latestVersion;
    model.Consent = value;
}

}  // namespace Assets::Scripts::SavedData
