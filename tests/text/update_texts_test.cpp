// Texts of the update and restore pages: the given texts, the composites in every language and the
// mapping of the firmware loader's messages.
#include "text/update_texts.h"

#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/settings_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_text {
namespace {

TEST(UpdateTexts, GivenButtonWordsAndFormats) {
  const char* update[] = {"UPDATE",   "MISE À JOUR", "UPDATE",    "AGGIORNA", "更新",
                          "업데이트", "ACTUAL.",     "BIJWERKEN", "ОБНОВИТЬ", "更新",
                          "PÄIVITÄ",  "AKTUALIZACE", "AKTUALIZUJ"};
  const char* notFor[] = {"Firmware not for %@",
                          "Le micrologiciel n'est pas destiné au %@",
                          "Keine %@ Firmware",
                          "Firmware non per %@",
                          "ファームウェアが%@に対応していません",
                          "%@용 펌웨어 아님",
                          "Firmware no de %@",
                          "Firmware niet voor %@",
                          "Прошивка не подходит к %@",
                          "固件不适用于 %@",
                          "Ei laiteohjelmistoa laitteelle %@",
                          "Firmware není určen pro %@",
                          "Oprogramowanie układowe dla %@"};
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    // The two tables are indexed by language index, so their entries must follow the language
    // order.
    EXPECT_EQ(vexa_string_update_in(language), update[language]);
    // The format of each language puts the product name where that language needs it.
    std::string expected = notFor[language];
    expected.replace(expected.find("%@"), 2, "WEXUL");
    EXPECT_EQ(vexa_string_firmware_not_for_in(0x4D10, language), expected);
  }
  // Some languages keep a text identical to another language's wording, and the table must still
  // return it.
  EXPECT_EQ(stringDownload(kItalian), "Download...");
  // This text stays a format, so its %@ is left for the caller to fill.
  EXPECT_EQ(vexa_string_press_x_button_in(kPolish), "3. Naciśnij przycisk [%@].");
}

// Filled-in texts in every language: the filler is there, in brackets where the format has them,
// and no placeholder is left.
TEST(UpdateTexts, CompositesAreFilledInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    const std::string pressUpdate = vexa_string_press_update_button_in(language);
    const std::string pressRestore = vexa_string_press_restore_button_in(language);
    const std::string afterSelecting =
        vexa_string_press_restore_button_after_selecting_in(language);
    const std::string notIdle = vexa_string_cannot_detach_device_not_idle_in(language);
    const std::string tryAgain = vexa_string_cannot_detach_device_try_again_in(language);
    // Each composite must come out already filled, with no %@ left behind.
    for (const std::string& text : {pressUpdate, pressRestore, afterSelecting, notIdle, tryAgain}) {
      EXPECT_EQ(text.find("%@"), std::string::npos) << text;
    }
    EXPECT_NE(pressUpdate.find("[" + std::string(vexa_string_update_in(language)) + "]"),
              std::string::npos);
    EXPECT_NE(pressRestore.find("[" + std::string(vexa_string_restore_in(language)) + "]"),
              std::string::npos);
    // The after-selecting text embeds the whole press-restore text, so the two must stay in sync.
    EXPECT_NE(afterSelecting.find(pressRestore), std::string::npos);
    // The not-idle text must begin with the cannot-detach text at offset 0; only the suffix
    // differs.
    EXPECT_EQ(notIdle.find(vexa_string_cannot_detach_device_in(language)), 0u);
    // Japanese and Chinese end each sentence with "。" and go on without a space.
    const bool ideographic = language == kJapanese || language == kChinese;
    const std::string stop = ideographic ? "。" : ".";
    // The try-again text is built exactly from its two parts, each closed by the language's stop,
    // with a single space between them only outside Japanese and Chinese.
    EXPECT_EQ(tryAgain, std::string(vexa_string_cannot_detach_device_in(language)) + stop +
                            (ideographic ? "" : " ") +
                            std::string(vexa_string_try_again_in(language)) + stop);
  }
  EXPECT_EQ(vexa_string_press_update_button_in(kEnglish), "Press the [UPDATE] button");
  EXPECT_EQ(vexa_string_press_update_button_in(kGerman), "[UPDATE] Taste drücken.");
  EXPECT_EQ(vexa_string_press_restore_button_after_selecting_in(kEnglish),
            "Press the [RESTORE] button after selecting voice prompt language");
  EXPECT_EQ(vexa_string_cannot_detach_device_not_idle_in(kEnglish),
            "Cannot detach device(not idle)");
  // Japanese puts the press-restore text last.
  const std::string japanese = vexa_string_press_restore_button_after_selecting_in(kJapanese);
  const std::string press = vexa_string_press_restore_button_in(kJapanese);
  EXPECT_EQ(japanese.substr(japanese.size() - press.size()), press);
}

TEST(UpdateTexts, LoaderMessagesMapOntoTheCatalog) {
  struct Case {
    const char* loader;
    // Each catalog lookup takes a language index and returns that language's text.
    std::string_view (*catalog)(int);
  };
  const Case cases[] = {
      {"Cannot access firmware", vexa_string_cannot_access_firmware_in},
      {"Cannot allocate file buffer", vexa_string_cannot_allocate_file_buffer_in},
      {"Cannot open firmware", vexa_string_cannot_open_firmware_in},
      {"Cannot load firmware", vexa_string_cannot_load_firmware_in},
      {"Firmware corrupted", vexa_string_firmware_corrupted_in},
      {"Finished checking firmware", vexa_string_finished_checking_firmware_in},
  };
  for (const Case& c : cases) {
    for (int language : {kEnglish, kFrench, kJapanese, kPolish}) {
      // An exact loader message becomes the catalog text of the chosen language; the model 0x3310
      // plays no part in these messages.
      EXPECT_EQ(vexa_string_message_for_in(c.loader, 0x3310, language), c.catalog(language))
          << c.loader << " in " << language;
    }
  }
  // The product the loader named is replaced by the given model's display name.
  EXPECT_EQ(vexa_string_message_for_in("Firmware not for SOMETHING ELSE", 0x4D10, kFrench),
            "Le micrologiciel n'est pas destiné au WEXUL");
  // Even a bare "Firmware not for" with no name after it maps to the formatted text.
  EXPECT_EQ(vexa_string_message_for_in("Firmware not for", 0x3310, kEnglish),
            "Firmware not for BEL-VORSK 4");
}

// Messages outside the table keep the loader's own words instead of leaving half a status.
TEST(UpdateTexts, UnmappedLoaderMessagesKeepTheLoadersText) {
  // Matching is exact: a trailing period, a change of case, a trailing space, an empty string or a
  // cut-off prefix each return the input unchanged.
  for (const char* message :
       {"Firmware corrupted.", "firmware corrupted", "Cannot open firmware ", "", "Firmware not"}) {
    EXPECT_EQ(vexa_string_message_for_in(message, 0x3310, kGerman), message);
  }
  // With model 0x7777 the not-for message stays as the loader wrote it, unlike with 0x3310 or
  // 0x4D10.
  EXPECT_EQ(vexa_string_message_for_in("Firmware not for X", 0x7777, kGerman),
            "Firmware not for X");
}

TEST(UpdateTexts, IndicesOutsideOneToTwelveGiveEnglish) {
  // Index 0 is included, so the first table slot also gives the English texts.
  for (int language : {0, 13, -1}) {
    EXPECT_EQ(vexa_string_no_backup_firmware_in(language), "NO backup firmware");
    EXPECT_EQ(vexa_string_press_restore_button_in(language), "Press the [RESTORE] button");
    EXPECT_EQ(vexa_string_message_for_in("Firmware corrupted", 0, language), "Firmware corrupted");
    EXPECT_EQ(vexa_string_firmware_not_for_in(0x4D10, language), "Firmware not for WEXUL");
    // Localized titles use the same English fallback as the status strings.
    EXPECT_EQ(localizedTitle(LocalizedTitle::kVoicePrompt, language), "Voice Prompt");
  }
}

}  // namespace
}  // namespace ui_text
