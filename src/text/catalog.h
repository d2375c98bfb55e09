// Text catalogs: every text of the interface in the 13 UI languages.
//
// A catalog takes a UI language index and returns one message in that language. Index 0 and
// every index outside 1..12 give English. Catalogs read nothing but their arguments and constant
// text, so any thread may call them. Constant entries come back as std::string_view into static
// storage (borrowed, valid for the whole run); entries completed inside the catalog come back as
// std::string.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ui_text {

// UI language index (the controller's languageManager).
enum Language : int {
  kEnglish = 0,
  kFrench = 1,
  kGerman = 2,
  kItalian = 3,
  kJapanese = 4,
  kKorean = 5,
  kSpanish = 6,
  kDutch = 7,
  kRussian = 8,
  kChinese = 9,
  kFinnish = 10,
  kCzech = 11,
  kPolish = 12,
};
inline constexpr int kLanguageCount = 13;

// One message in the 13 UI languages, indexed by Language.
using Texts = std::array<std::string_view, kLanguageCount>;

// The index that a catalog actually reads: the given one for 1..12, English otherwise.
constexpr int effectiveLanguage(int language) {
  return language >= 1 && language < kLanguageCount ? language : kEnglish;
}

// The text of one message in the given UI language, English for any index outside 1..12.
constexpr std::string_view pick(const Texts& texts, int language) {
  return texts[static_cast<std::size_t>(effectiveLanguage(language))];
}

// Bit of a language in CatalogMessage::sameAsEnglish.
constexpr std::uint16_t languageBit(int language) {
  return static_cast<std::uint16_t>(1u << static_cast<unsigned>(language));
}
inline constexpr std::uint16_t kEveryLanguage = 0x1FFF;

// One message of a catalog, for checks over every catalog and language: its name, its 13 texts,
// and the languages in which the English text is also the right text (as "OK", or a date
// pattern that the language shares with English).
struct CatalogMessage {
  std::string_view name;
  const Texts* texts;
  std::uint16_t sameAsEnglish = 0;
};

// Every constant message of the catalogs, grouped by domain.
std::span<const CatalogMessage> allCatalogMessages();

}  // namespace ui_text
