#pragma once

namespace Assets::Scripts::SavedData {

class SavedDataScriptableObject;

// Base of the controllers: thin views over the shared holder that reach the
// live tree on every call, so one made before the start-up load sees the
// loaded data. No controller writes the file; callers save at their moments.
class ModelController {
public:
    virtual ~ModelController() = default;

protected:
    explicit ModelController(SavedDataScriptableObject& savedDataScriptableObject)
        : savedDataScriptableObject(savedDataScriptableObject) {}

    SavedDataScriptableObject& savedDataScriptableObject;
};

}  // namespace Assets::Scripts::SavedData
