#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/SavedData/SavedDataModel.h"

namespace Assets::Scripts::SavedData {

// The JSON text of the saved-data tree: one object per record with its fields
// as keys in declaration order, lists as arrays, enumerations as integers.
// Achievements carry only "Progress" (id and target come from the defaults).
class SavedDataJson {
public:
    // Indented text, UTF-8.
    static std::string Write(const SavedDataModel& model);

    // Overlays the document onto a default tree: absent keys keep their
    // defaults, unknown keys are ignored, arrays overlay element by element.
    // A value of the wrong type or outside its enumeration or range keeps
    // its default too, as does an array element whose id is not the one at
    // that position; extra elements are dropped, missing ones keep defaults.
    // std::nullopt when the text is not JSON or its root is not an object.
    // ignoredValues, when given, receives the number of values not taken.
    static std::optional<SavedDataModel> Read(std::string_view text, int* ignoredValues = nullptr);
};

}  // namespace Assets::Scripts::SavedData
