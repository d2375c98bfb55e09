// Texts of the precaution page and its explanation sheet. Some texts exist in fewer languages than
// the others: languages without their own text show the English one.
#pragma once

#include <string_view>

namespace ui_text {

enum class PrecautionText : int {
  stringPrecaution,
  stringMakeSafe,
  stringEnterPassword,
  stringConfirmPassword,
  stringNote,
  stringShowPrecaution,
  stringMore,
  stringErrorMessageEmptyPassword,
  stringErrorMessageConfirmPassword,
  stringAboutDeviceConversionPrecaution,
  stringAboutDeviceConversionNote,
};
inline constexpr int kPrecautionTextCount = 11;

// The text in UI language `language` (English outside 1..12 and where the language has none).
std::string_view precautionText(PrecautionText text, int language);
// Whether `language` has a text of its own (English always has).
bool hasOwnPrecautionText(PrecautionText text, int language);

}  // namespace ui_text
