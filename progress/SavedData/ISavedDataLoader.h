/*
 * Abstract loading step; Load returns nothing, so no outcome reaches its caller.
 */
#pragma once

namespace Assets::Scripts::SavedData {

class ISavedDataLoader {
public:
    virtual ~ISavedDataLoader() = default;
    virtual void Load() = 0;
};

}  // namespace Assets::Scripts::SavedData
