// Checks over every message of every catalog in every language.
#include "text/catalog.h"
#include "text/precaution_texts.h"

#include "letters.h"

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
  // Scans each '%' once; for a found placeholder i jumps to its conversion character, which the
  // loop's ++i then steps past.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // "%%" is skipped as a pair, so "100%%" holds no placeholder.
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    // Digits, the flags "-+ #", '.' and 'l' are consumed; the next character is the conversion, so
    // "%1d", "%.2f" and "%ld" are each one placeholder.
    std::size_t j = i + 1;
    while (j < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[j])) ||
            std::string_view("-+ #.l").find(text[j]) != std::string_view::npos)) {
      ++j;
    }
    // A '%' with nothing after it adds nothing.
    if (j < text.size()) found.emplace_back(text.substr(i, j + 1 - i));
    i = j;
  }
  return found;
}

bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so "é" (C3 A9) is two bytes; a
    // stray continuation byte or a lead from 0xF8 up gives 0.
    const std::size_t n = c < 0x80           ? 1
                          : (c >> 5) == 0x6  ? 2
                          : (c >> 4) == 0xE  ? 3
                          : (c >> 3) == 0x1E ? 4
                                             : 0;
    // A sequence cut short by the end of the text also fails.
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      // Each following byte must have the form 10xxxxxx.
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += n;
  }
  return true;
}

TEST(Catalogs, EveryMessageInEveryLanguage) {
  const auto messages = allCatalogMessages();
  // An empty list would let every loop below pass without checking anything.
  ASSERT_FALSE(messages.empty());
  for (const CatalogMessage& message : messages) {
    // ASSERT stops the whole test at the first message with no texts.
    ASSERT_NE(message.texts, nullptr) << message.name;
    const Texts& texts = *message.texts;
    const std::string_view english = texts[kEnglish];
    // The English placeholders are the reference: every language, English included, must list the
    // same ones in the same order, so a translation can neither drop nor reorder them.
    const auto englishPlaceholders = placeholders(english);
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string_view text = texts[static_cast<std::size_t>(language)];
      SCOPED_TRACE(std::string(message.name) + " in language " + std::to_string(language));
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(validUtf8(text));
      EXPECT_EQ(placeholders(text), englishPlaceholders);
      if (language == kEnglish) continue;
      // Languages marked in sameAsEnglish must match English exactly; every other language must
      // differ from it.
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
  // After sorting, equal names sit side by side, so adjacent_find reaches the end only when every
  // name is unique.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// The kinds of opening quotation mark a text uses: « », „ “ (or „ ”), “ ” and 「 」.
std::u32string openingQuotes(std::string_view text) {
  std::u32string kinds;
  // lowOpen marks an unclosed „, so the next “ counts as its closing mark rather than a new
  // opening; ” clears the open marks.
  bool lowOpen = false;
  bool highOpen = false;
  const auto note = [&](char32_t kind) {
    if (kinds.find(kind) == std::u32string::npos) kinds.push_back(kind);
  };
  for (char32_t c : test::decodeUtf8(text)) {
    if (c == U'«' || c == U'「') {
      note(c);
    } else if (c == U'„') {
      note(c);
      lowOpen = true;
    } else if (c == U'“' && lowOpen) {
      lowOpen = false;
    } else if (c == U'“') {
      note(c);
      highOpen = true;
    } else if (c == U'”') {
      lowOpen = highOpen = false;
    }
  }
  return kinds;
}

// A language quotes in one way throughout its catalog and the precaution texts.
TEST(Catalogs, EachLanguageQuotesOneWay) {
  for (int language = 0; language < kLanguageCount; ++language) {
    std::u32string kinds;
    std::string where;
    // where lists the name of the text where each new kind was first seen, for the failure
    // message.
    const auto take = [&](std::string_view name, std::string_view text) {
      for (char32_t kind : openingQuotes(text)) {
        if (kinds.find(kind) != std::u32string::npos) continue;
        kinds.push_back(kind);
        where += std::string(name) + " ";
      }
    };
    for (const CatalogMessage& message : allCatalogMessages()) {
      take(message.name, (*message.texts)[static_cast<std::size_t>(language)]);
    }
    for (int text = 0; text < kPrecautionTextCount; ++text) {
      take("precaution text " + std::to_string(text),
           precautionText(static_cast<PrecautionText>(text), language));
    }
    // Zero kinds passes too: a language that quotes nowhere.
    EXPECT_LE(kinds.size(), 1U) << "language " << language << " quotes in " << kinds.size()
                                << " ways, first in: " << where;
  }
  // Trace: « is noted, „ is noted and opens, the “ after b closes it, “ before c is noted, „
  // before d is already known, and 「 is noted; closing » and 」 are never counted.
  EXPECT_EQ(openingQuotes("«a» „b“ “c” „d” 「e」"), U"«„“「");
}

TEST(Catalogs, LookupFallsBackToEnglishOutsideOneToTwelve) {
  const Texts texts = {"en", "fr", "de", "it", "ja", "ko", "es",
                       "nl", "ru", "zh", "fi", "cs", "pl"};
  // Languages 1 to 12 each pick their own text.
  for (int language = 1; language < kLanguageCount; ++language) {
    EXPECT_EQ(pick(texts, language), texts[static_cast<std::size_t>(language)]);
  }
  // -2147483647 - 1 spells the lowest int, since the literal 2147483648 does not fit in an int.
  for (int language : {0, -1, 13, 14, 1000, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(pick(texts, language), "en") << language;
  }
}

// The words of a text, in lower case: runs of letters (any character outside ASCII counts as a
// letter); spaces, digits, punctuation and hyphens separate words.
std::vector<std::u32string> words(std::string_view text) {
  std::vector<std::u32string> found;
  std::u32string word;
  for (char32_t c : test::decodeUtf8(text)) {
    // Only values below 0x80 reach isalpha, keeping it within its domain; "Kamera-Firmware-Update"
    // gives kamera, firmware, update, and "L'APPAREIL" gives l, appareil.
    if (c >= 0x80 || std::isalpha(static_cast<int>(c))) {
      word.push_back(test::lowerLetter(c));
    } else if (!word.empty()) {
      found.push_back(std::move(word));
      word.clear();
    }
  }
  // The last word has no separator after it and is kept here.
  if (!word.empty()) found.push_back(std::move(word));
  return found;
}

std::u32string lowerWord(std::string_view word) {
  const auto all = words(word);
  // "?" when the text holds zero or several words, so it never equals a real single word.
  return all.size() == 1 ? all.front() : U"?";
}

// Whether the text holds one of the forms: each form is one or more whole words (in any letter
// case), in order. Forms of Japanese, Korean and Chinese, which write words without spaces, are
// found anywhere in the text.
bool holdsTerm(std::string_view text, int language, const std::vector<std::string>& forms) {
  // These forms are compared as raw bytes anywhere in the text, with no change of case.
  if (language == kJapanese || language == kKorean || language == kChinese) {
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
      return text.find(form) != std::string_view::npos;
    });
  }
  const auto textWords = words(text);
  return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
    // The form is split and lowered like the text, so a two-word form must appear as two
    // consecutive words and "laite" never matches inside "laiteohjelmisto".
    const auto formWords = words(form);
    return std::search(textWords.begin(), textWords.end(), formWords.begin(), formWords.end()) !=
           textWords.end();
  });
}

std::string lower(std::string_view s) {
  std::string out(s);
  // Lowers ASCII letters only; other bytes pass unchanged, which suffices for the English texts
  // searched.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Each language names firmware, device, update and restore with one term wherever the English
// text does: the forms listed are the inflections (and compounds) of that one term, as whole
// words, so that a second term for the same thing, or a word that merely contains the term's
// letters, does not pass.
struct Term {
  // Matched as a substring, not a whole word: "restor" catches restore, restored and restoring,
  // and "setting" catches settings.
  const char* english;                          // searched in the English text, letter case ignored
  // forms[0] is language 1, so language n reads forms[n - 1].
  std::vector<std::vector<std::string>> forms;  // per language 1..12
  // Guards the search itself: a term found in too few English texts fails the test.
  int messages = 4;                             // at least this many messages use the term
};

TEST(Catalogs, TermsAreConsistentWithinEachLanguage) {
  const Term terms[] = {
      {"firmware",
       {{"micrologiciel"},
        {"Firmware"},
        {"firmware"},
        {"ファームウェア"},
        {"펌웨어"},
        {"firmware"},
        {"firmware", "firmwareversie", "firmwarebeheermodus", "firmwareherstel", "camerafirmware"},
        {"прошивка", "прошивки", "прошивку", "прошивкой", "прошивке"},
        {"固件"},
        {"laiteohjelmisto", "laiteohjelmiston", "laiteohjelmistoa", "laiteohjelmistoversiota",
         "laiteohjelmistoon"},
        {"firmware", "firmwaru"},
        {"oprogramowanie układowe", "oprogramowania układowego", "oprogramowaniem układowym"}}},
      {"device",
       {{"appareil", "appareils"},
        {"Gerät", "Geräteeinstellung", "Geräteeinstellungen", "Geräteerkennung", "Gerätemanager"},
        {"dispositivo", "dispositivi"},
        {"デバイス"},
        {"장치"},
        {"dispositivo", "dispositivos"},
        {"apparaat", "apparaatherkenning", "apparaatinstelling", "apparaatbeheer"},
        {"устройство", "устройства", "устройством", "устройств"},
        {"设备"},
        {"laite", "laitetta", "laitteen", "laiteasetukset", "laiteasetuksia", "laiteasetusten"},
        {"zařízení", "zařízením"},
        {"urządzenie", "urządzenia", "urządzeń"}}},
      {"update",
       {{"à jour"},
        // One noun (Update); the verb is aktualisieren.
        {"Update", "aktualisiert", "aktualisieren"},
        // The update button reads AGGIORNA, 更新, ACTUAL., AKTUALIZUJ.
        {"aggiornamento", "aggiornato", "aggiornare", "aggiorna"},
        {"アップデート", "更新"},
        {"업데이트"},
        {"actualización", "actualizado", "actualizar", "actualice", "actual"},
        // "werk ... bij" is the separable verb.
        {"Update", "bijwerken", "bijgewerkt", "werk"},
        {"обновление", "обновления", "обновить", "обновите", "обновлена", "обновлён"},
        {"更新"},
        {"päivitys", "päivitystä", "päivitetty", "päivitä", "päivittää", "päivitettävä"},
        {"aktualizace", "aktualizaci", "aktualizován", "aktualizujte", "aktualizovat"},
        {"aktualizacja", "aktualizację", "aktualizacji", "zaktualizować", "zaktualizuj",
         "aktualizuj", "zaktualizowany", "zaktualizowane"}}},
      {"restor",
       // The restore button reads RESTAURER, RIPRISTINA, PALAUTA, OBNOVIT, PRZYWRÓĆ.
       {{"restauration", "restauré", "restaurer"},
        {"Zurücksetzung", "zurücksetzen", "zurückgesetzt", "Zurücks"},
        {"ripristino", "ripristinato", "ripristina"},
        {"復旧"},
        {"복구"},
        {"restauración", "restaurado", "restaurando", "restaurar"},
        {"herstellen", "hersteld", "herstel", "firmwareherstel"},
        {"восстановление", "восстановить", "восстановлена", "восстановлению"},
        {"还原"},
        {"palautus", "palautusta", "palautetaan", "palautettu", "palauta"},
        {"obnovení", "obnoven", "obnovit"},
        {"przywracanie", "przywracania", "przywrócić", "przywrócone", "przywróć"}}},
      {"computer",
       {{"ordinateur"},
        {"Computer"},
        {"computer"},
        {"コンピューター"},
        {"컴퓨터"},
        {"ordenador"},
        {"computer"},
        {"компьютер", "компьютера", "компьютеру", "компьютере"},
        {"电脑"},
        {"tietokone", "tietokoneen", "tietokoneelle", "tietokoneellesi", "tietokoneeseen"},
        {"počítač", "počítače", "počítači", "počítačem"},
        {"komputer", "komputera", "komputerze", "komputerem"}},
       1},
      {"setting",
       {{"paramètre", "paramètres", "param"},
        {"Einstellung", "Einstellungen", "Geräteeinstellung", "Geräteeinstellungen"},
        {"impostazione", "impostazioni", "impost"},
        {"設定"},
        {"설정"},
        {"configuración", "ajustes", "config"},
        {"instelling", "instellingen", "apparaatinstelling"},
        {"настройки", "настройка", "настроек", "настройку"},
        {"设置"},
        {"asetukset", "asetus", "asetusta", "asetuksia", "laiteasetukset", "laiteasetuksia",
         "laiteasetusten"},
        {"nastavení"},
        {"ustawienia", "ustawień", "ustawienie"}}},
  };
  for (const Term& term : terms) {
    int checked = 0;
    for (const CatalogMessage& message : allCatalogMessages()) {
      const Texts& texts = *message.texts;
      // Messages whose English lacks the term are not checked in any language.
      if (lower(texts[kEnglish]).find(term.english) == std::string::npos) continue;
      ++checked;
      for (int language = 1; language < kLanguageCount; ++language) {
        const std::string_view text = texts[static_cast<std::size_t>(language)];
        EXPECT_TRUE(holdsTerm(text, language, term.forms[static_cast<std::size_t>(language - 1)]))
            << message.name << " in language " << language << " lacks the term for " << term.english
            << ": " << text;
      }
    }
    // Fails if fewer English texts than expected hold the term, so a misspelt term cannot pass
    // unchecked.
    EXPECT_GE(checked, term.messages) << term.english;
  }
}

// The matching itself: whole words in any letter case, never a part of a longer word.
TEST(Catalogs, TermsMatchWholeWordsOnly) {
  EXPECT_TRUE(
      holdsTerm("AKTUALIZACJA OPROGRAMOWANIA UKŁADOWEGO", kPolish, {"oprogramowania układowego"}));
  EXPECT_FALSE(holdsTerm("oprogramowania sprzętowego", kPolish, {"oprogramowania układowego"}));
  // The Finnish form is a prefix of a longer word, which is no match.
  EXPECT_FALSE(holdsTerm("laiteohjelmisto", kFinnish, {"laite"}));
  EXPECT_TRUE(holdsTerm("Kamera-Firmware-Update", kGerman, {"Update"}));
  // Aktualisierung and aktualisieren are different words, so the noun does not count as the verb.
  EXPECT_FALSE(holdsTerm("Aktualisierung des Managers", kGerman, {"aktualisieren"}));
  EXPECT_TRUE(holdsTerm("RECONNAISSANCE DE L'APPAREIL", kFrench, {"appareil"}));
  EXPECT_TRUE(holdsTerm("ОБНОВЛЕНИЕ ПРОШИВКИ", kRussian, {"прошивки"}));
  EXPECT_TRUE(holdsTerm("ROZPOZNÁNÍ ZAŘÍZENÍ", kCzech, {"zařízení"}));
  // Checks the lowering of accented Latin letters the word matching depends on.
  EXPECT_EQ(lowerWord("ŽĚŠČŘĎŤŇŮŁĄĘŚĆŃŹŻÄÖÜ"), U"žěščřďťňůłąęśćńźżäöü");
}

}  // namespace
}  // namespace ui_text
