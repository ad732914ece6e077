/*
 * Formats a progress count as text, printing both numbers as given without reducing the fraction.
 */
#include "progress/Data/UtilityFunctions.h"

namespace Assets::Scripts::Data {

std::string UtilityFunctions::GetProgressFractionString(int numerator, int denominator) {
    return std::to_string(numerator) + " / " + std::to_string(denominator);
}

}  // namespace Assets::Scripts::Data
