// Checks over every message of every catalog in every language.
#include "text/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace ui_text {
namespace {

// The placeholders of a text, in order ("%@", "%d", "%1d", ...); "%%" is no placeholder.
std::vector<std::string> placeholders(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[j])) ||
            std::string_view("-+ #.l").find(text[j]) != std::string_view::npos)) {
      ++j;
    }
    if (j < text.size()) found.emplace_back(text.substr(i, j + 1 - i));
    i = j;
  }
  return found;
}

bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80           ? 1
                          : (c >> 5) == 0x6  ? 2
                          : (c >> 4) == 0xE  ? 3
                          : (c >> 3) == 0x1E ? 4
                                             : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += n;
  }
  return true;
}

TEST(Catalogs, EveryMessageInEveryLanguage) {
  const auto messages = allCatalogMessages();
  ASSERT_FALSE(messages.empty());
  for (const CatalogMessage& message : messages) {
    ASSERT_NE(message.texts, nullptr) << message.name;
    const Texts& texts = *message.texts;
    const std::string_view english = texts[kEnglish];
    const auto englishPlaceholders = placeholders(english);
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string_view text = texts[static_cast<std::size_t>(language)];
      SCOPED_TRACE(std::string(message.name) + " in language " + std::to_string(language));
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(validUtf8(text));
      EXPECT_EQ(placeholders(text), englishPlaceholders);
      if (language == kEnglish) continue;
      if (message.sameAsEnglish & languageBit(language)) {
        EXPECT_EQ(text, english);
      } else {
        EXPECT_NE(text, english) << "English left where a translation is owed";
      }
    }
  }
}

TEST(Catalogs, MessageNamesAreUnique) {
  std::vector<std::string_view> names;
  for (const CatalogMessage& message : allCatalogMessages()) names.push_back(message.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(Catalogs, LookupFallsBackToEnglishOutsideOneToTwelve) {
  const Texts texts = {"en", "fr", "de", "it", "ja", "ko", "es",
                       "nl", "ru", "zh", "fi", "cs", "pl"};
  for (int language = 1; language < kLanguageCount; ++language) {
    EXPECT_EQ(pick(texts, language), texts[static_cast<std::size_t>(language)]);
  }
  for (int language : {0, -1, 13, 14, 1000, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(pick(texts, language), "en") << language;
  }
}

// Each language names firmware, device, update and restore with one term wherever the English
// text does. A term is given by the stems its inflected and capitalised forms share.
struct Term {
  const char* english;  // lower-case stem searched in the English text, letter case ignored
  std::vector<std::vector<std::string>> stems;  // per language 1..12
};

bool containsAny(std::string_view text, const std::vector<std::string>& stems) {
  return std::any_of(stems.begin(), stems.end(),
                     [&](const std::string& stem) { return text.find(stem) != std::string::npos; });
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

TEST(Catalogs, TermsAreConsistentWithinEachLanguage) {
  const Term terms[] = {
      {"firmware",
       {{"icrologiciel", "ICROLOGICIEL"},
        {"Firmware", "FIRMWARE"},
        {"irmware", "IRMWARE"},
        {"ファームウェア"},
        {"펌웨어"},
        {"irmware", "IRMWARE"},
        {"irmware", "IRMWARE"},
        {"рошивк", "РОШИВК"},
        {"固件"},
        {"aiteohjelmisto", "AITEOHJELMISTO"},
        {"irmwar", "IRMWAR"},
        {"programowani", "PROGRAMOWANI"}}},
      {"device",
       {{"ppareil", "PPAREIL"},
        {"erät", "ERÄT"},
        {"ispositiv", "ISPOSITIV"},
        {"デバイス"},
        {"장치"},
        {"ispositiv", "ISPOSITIV"},
        {"pparaat", "PPARAAT"},
        {"стройств", "СТРОЙСТВ"},
        {"设备"},
        {"ait", "AIT"},
        {"ařízen", "AŘÍZEN"},
        {"rządz", "RZĄDZ"}}},
      {"update",
       {{"à jour", "À JOUR"},
        {"Update", "UPDATE", "ktualisier"},
        {"ggiorn", "GGIORN"},
        {"アップデート", "更新"},  // the update button reads 更新
        {"업데이트"},
        {"ctuali", "CTUALI", "ACTUAL."},  // the update button is abbreviated
        {"ijwerk", "IJWERK", "ijgewerkt", "UPDATE", "Werk "},
        {"бнов", "БНОВ"},
        {"更新"},
        {"äivit", "ÄIVIT"},
        {"ktualiz", "KTUALIZ"},
        {"ktualiz", "KTUALIZ"}}},
      {"restor",
       {{"estaur", "ESTAUR"},
        {"urück", "URÜCK"},
        {"ipristin", "IPRISTIN"},
        {"復旧"},
        {"복구"},
        {"estaur", "ESTAUR"},
        {"erstel", "ERSTEL"},
        {"осстанов", "ОССТАНОВ"},
        {"还原"},
        {"alaut", "ALAUT"},
        {"bnov", "BNOV"},
        {"rzywr", "RZYWR"}}},
  };
  for (const Term& term : terms) {
    int checked = 0;
    for (const CatalogMessage& message : allCatalogMessages()) {
      const Texts& texts = *message.texts;
      if (lower(texts[kEnglish]).find(term.english) == std::string::npos) continue;
      ++checked;
      for (int language = 1; language < kLanguageCount; ++language) {
        EXPECT_TRUE(containsAny(texts[static_cast<std::size_t>(language)],
                                term.stems[static_cast<std::size_t>(language - 1)]))
            << message.name << " in language " << language << " lacks the term for " << term.english
            << ": " << texts[static_cast<std::size_t>(language)];
      }
    }
    EXPECT_GT(checked, 3) << term.english;
  }
}

}  // namespace
}  // namespace ui_text
