#pragma once

namespace Assets::Scripts::Localization {

struct LocalizationConstants {
    // The game's one string table; every text look-up names it.
    static constexpr const char* StringsTableName = "Strings";
};

}  // namespace Assets::Scripts::Localization
