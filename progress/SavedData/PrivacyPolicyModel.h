#pragma once

#include <cstdint>

namespace Assets::Scripts::SavedData {

struct PrivacyPolicyModel {
    bool Consent = false;
    // The privacy-policy version that Consent refers to.
    int32_t Version = 0;

    bool operator==(const PrivacyPolicyModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
