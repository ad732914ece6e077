#pragma once

#include <string>

namespace Assets::Scripts::Data {

class UtilityFunctions {
public:
    // "<done> / <total>", for example "12 / 50".
    static std::string GetProgressFractionString(int numerator, int denominator);
};

}  // namespace Assets::Scripts::Data
