/*
 * Checks the UI text catalogs against exact expected wording. Each catalog is a function of an
 * integer UI-language index, and sometimes also a mode or key, that returns the text to show. The
 * tests pin three kinds of rule: the exact text in named languages, the English fallback for
 * indices outside a catalog's range, and agreement between catalogs that show the same words in
 * two places. Those shared words include the OEM button and its product heading, the menu and
 * controller language items, and the save prompt and the mode-7 page title. The tests share no
 * state beyond the constant kOutsideIndices.
 */
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/menu_texts.h"
#include "text/precaution_texts.h"
#include "text/recognition_texts.h"

#include <edition.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ui_text {
namespace {

// UI-language indices that must all yield English: 0 is English itself and 13 is the first index
// above the twelve the test name covers. The last entry is INT_MIN written as -2147483647 - 1,
// because the literal 2147483648 does not fit in int and its negation would not have type int.
constexpr int kOutsideIndices[] = {0, -1, 13, 1000, -2147483647 - 1};

// Each entry of the language-name table is both the stored key and its English display name, so
// the English UI must show the key unchanged. The list here follows the table's order and must
// hold at least kLanguageNameCount entries for the loop.
TEST(LanguageNames, EnglishNamesAreTheKeys) {
  const char* names[] = {"English",    "French", "German",    "Italian", "Japanese", "Korean",
                         "Spanish",    "Dutch",  "Russian",   "Chinese", "Finnish",  "Czech",
                         "Polish",     "Danish", "Norwegian", "Swedish", "Turkish",  "Hungarian",
                         "Portuguese", "Hebrew", "Greek"};
  for (int i = 0; i < kLanguageNameCount; ++i) {
    EXPECT_EQ(vexa_language_manager(i), names[i]);
    EXPECT_EQ(vexa_string_language_in(i, kEnglish), names[i]);
  }
  // kNameDanish addresses the same table by a named constant; the loop above ties "Danish" to
  // position 13, so the constant must point there.
  EXPECT_EQ(vexa_string_language_in(kNameDanish, kEnglish), "Danish");
}

// The first argument chooses the language being named and the second the UI language the name is
// written in, so French named in German reads "Französisch".
TEST(LanguageNames, NamedInEachUiLanguage) {
  EXPECT_EQ(vexa_string_language_in(kFrench, kGerman), "Französisch");
  EXPECT_EQ(vexa_string_language_in(kGerman, kFrench), "Allemand");
  EXPECT_EQ(vexa_string_language_in(kJapanese, kJapanese), "日本語");
  EXPECT_EQ(vexa_string_language_in(kNameGreek, kPolish), "Grecki");
  // Within one UI language the 21 names are distinct.
  for (int ui = 0; ui < kLanguageCount; ++ui) {
    // A set collapses equal names, so a size below 21 means two languages share a display name in
    // UI language ui; streaming ui on failure identifies which.
    std::set<std::string_view> names;
    for (int i = 0; i < kLanguageNameCount; ++i) names.insert(vexa_string_language_in(i, ui));
    EXPECT_EQ(names.size(), 21u) << ui;
  }
}

// Every name index outside 1..20, including 0 itself, must give the same text as index 0. This
// holds also for the out-of-range UI indices -1 and kLanguageCount.
TEST(LanguageNames, IndexOutsideOneToTwentyNamesEnglish) {
  for (int ui = -1; ui <= kLanguageCount; ++ui) {
    for (int index : {0, 21, -1, 1000}) {
      EXPECT_EQ(vexa_string_language_in(index, ui), vexa_string_language_in(0, ui));
    }
  }
}

// Matching ignores letter case but nothing else, so a trailing space fails. The boolean chooses
// the no-match result: 0 (English) when true and -1 when false, while an absent name gives 0
// whatever the flag. The closing loop requires every English name to find its own index, e.g.
// "Greek" back to 20.
TEST(LanguageNames, SearchIgnoresCaseAndFallsBack) {
  EXPECT_EQ(vexa_language_manager_index_with_default("french", false), 1);
  EXPECT_EQ(vexa_language_manager_index_with_default("FRENCH", false), 1);
  EXPECT_EQ(vexa_language_manager_index_with_default("fReNcH", true), 1);
  EXPECT_EQ(vexa_language_manager_index_with_default("Greek", false), 20);
  EXPECT_EQ(vexa_language_manager_index_with_default("english", false), 0);
  EXPECT_EQ(vexa_language_manager_index_with_default("Klingon", true), 0);
  EXPECT_EQ(vexa_language_manager_index_with_default("Klingon", false), -1);
  EXPECT_EQ(vexa_language_manager_index_with_default("", false), -1);
  EXPECT_EQ(vexa_language_manager_index_with_default("French ", false), -1);
  EXPECT_EQ(vexa_language_manager_index_with_default(std::nullopt, false), 0);
  for (int i = 0; i < kLanguageNameCount; ++i) {
    EXPECT_EQ(vexa_language_manager_index_with_default(vexa_language_manager(i), false), i);
  }
}

// Turns a stored English name into its display name in a UI language, matching without case as
// "danish" shows. An absent name is taken as English, UI index 13 falls back to English words, and
// a name not in the table, even an empty one, comes back unchanged.
TEST(LanguageNames, FromEnglishName) {
  EXPECT_EQ(vexa_language_manager_from_language_in("German", kEnglish), "German");
  EXPECT_EQ(vexa_language_manager_from_language_in("German", kFrench), "Allemand");
  EXPECT_EQ(vexa_language_manager_from_language_in("danish", kGerman), "Dänisch");
  EXPECT_EQ(vexa_language_manager_from_language_in(std::nullopt, kGerman), "Englisch");
  EXPECT_EQ(vexa_language_manager_from_language_in("greek", 13), "Greek");
  EXPECT_EQ(vexa_language_manager_from_language_in("Klingon", kFrench), "Klingon");
  EXPECT_EQ(vexa_language_manager_from_language_in("", kFrench), "");
}

// Every catalog must answer in English for each index in kOutsideIndices; the Quit item is
// compared against the edition title joined at run time, not a fixed string.
TEST(ControllerTexts, EnglishFallbackForEveryIndexOutsideOneToTwelve) {
  for (int ui : kOutsideIndices) {
    EXPECT_EQ(vexa_string_ok_in(ui), "OK");
    EXPECT_EQ(vexa_string_next_in(ui), "NEXT");
    EXPECT_EQ(vexa_string_plus_button_in(ui), "[+] Button");
    EXPECT_EQ(vexa_string_date_format_in(ui), "MM/dd/yyyy HH:mm:ss");
    EXPECT_EQ(vexa_string_recognized_device_not_selected_in(ui),
              "Recognized device is not connected or is not the same as the connected "
              "device.\nSelect appropriate device.");
    EXPECT_EQ(vexa_string_language_manager_in(ui), "Manager Software Language");
    EXPECT_EQ(stringMenuItemQuit(ui), std::string("Quit ") + edition::kTitle);
  }
}

// Every constant catalog with its exact English text; each answers in its own words elsewhere.
TEST(ControllerTexts, EachCatalogAnswersWithItsOwnMessage) {
  // A catalog here is a plain function from UI-language index to string_view, so every entry below
  // is called the same way.
  struct Case {
    std::string_view (*catalog)(int);
    const char* english;
  };
  const Case cases[] = {
      {vexa_string_sendemail_in, "SEND Email"},
      {vexa_string_cancel_in, "CANCEL"},
      {vexa_string_yes_in, "YES"},
      {vexa_string_no_in, "NO"},
      {vexa_string_back_in, "BACK"},
      {vexa_string_next_in, "NEXT"},
      {vexa_string_new_device_in, "NEW DEVICE"},
      {vexa_string_jog_dial_in, "Jog Dial"},
      {vexa_string_phone_button_in, "Phone Button"},
      {vexa_string_center_button_in, "Center Button"},
      {vexa_string_plus_button_in, "[+] Button"},
      {vexa_string_minus_button_in, "[-] Button"},
      {vexa_string_left_button_in, "[L] Button"},
      {vexa_string_right_button_in, "[R] Button"},
      {vexa_string_ptt_button_in, "PTT Button"},
      {vexa_string_pairing_button_in, "Pairing Button"},
      {vexa_string_orva_product_in, "Orva Standard Products"},
      {vexa_string_oem_product_in, "Orva OEM Products"},
      {vexa_string_cannot_open_usb_in, "Cannot open USB"},
      {vexa_string_firmware_management_mode_in, "Firmware management mode"},
      {vexa_string_not_recognized_device_in, "Not the recognized device"},
      {stringDeviceNotAnswering, "The device does not respond. Reconnect it and try again"},
      {vexa_string_cannot_make_backup_firmware_in, "Cannot make backup firmware"},
      {vexa_string_try_again_in, "Try again"},
      {vexa_string_camera_update_fail_in, "Camera firmware update failed"},
      {vexa_string_enable_in, "Enable"},
      {vexa_string_disable_in, "Disable"},
      {vexa_string_enabled_in, "Enabled"},
      {vexa_string_disabled_in, "Disabled"},
      {vexa_string_seconds_in, "seconds"},
      {vexa_string_version_in, "Version"},
      {vexa_string_firmware_in, "firmware"},
      {vexa_cannot_update_zoraviraz,
       "Firmware version is not supported by the TOVASK EVO. Update to the latest version of "
       "TOVASK EVO firmware."},
      {vexa_string_check_sd_card_in, "Check your SD Card"},
      {vexa_string_language_manager_in, "Manager Software Language"},
  };
  // Collects the Russian answers; if two catalogs shared one Russian text the set would hold fewer
  // entries than there are cases, and the final count check fails.
  std::set<std::string_view> russian;
  for (const Case& c : cases) {
    EXPECT_EQ(c.catalog(kEnglish), c.english);
    // Index 13 must fall back to exactly the same English text as kEnglish.
    EXPECT_EQ(c.catalog(13), c.english);
    // Russian must differ from English, which catches a catalog whose Russian slot still holds the
    // English words; streaming c.english names the failing catalog.
    EXPECT_NE(c.catalog(kRussian), c.english) << c.english;
    russian.insert(c.catalog(kRussian));
  }
  EXPECT_EQ(russian.size(), std::size(cases));
}

// The control names stand alone: Russian names them in the nominative, French and Spanish without
// an article. The flashing instructions put each control in the form their sentence takes
// (flashing_texts_test.cpp).
TEST(ControllerTexts, ControlNamesStandAlone) {
  // Each row gives one control's expected name in French, Spanish and Russian as the control
  // appears on its own, not inside a sentence.
  const struct {
    std::string_view (*catalog)(int);
    const char* french;
    const char* spanish;
    const char* russian;
  } cases[] = {
      {vexa_string_jog_dial_in, "Molette", "Dial giratorio", "Поворотный регулятор"},
      {vexa_string_phone_button_in, "Bouton Téléphone", "Botón de teléfono", "Кнопка телефона"},
      {vexa_string_center_button_in, "Bouton central", "Botón central", "Центральная кнопка"},
      {vexa_string_plus_button_in, "Bouton [+]", "Botón [+]", "Кнопка [+]"},
      {vexa_string_minus_button_in, "Bouton [-]", "Botón [-]", "Кнопка [-]"},
      {vexa_string_left_button_in, "Bouton [L]", "Botón [L]", "Кнопка [L]"},
      {vexa_string_right_button_in, "Bouton [R]", "Botón [R]", "Кнопка [R]"},
      {vexa_string_ptt_button_in, "Bouton PTT", "Botón PTT", "Кнопка PTT"},
      {vexa_string_pairing_button_in, "Bouton d'appairage", "Botón de emparejamiento",
       "Кнопка сопряжения"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.catalog(kFrench), c.french);
    EXPECT_EQ(c.catalog(kSpanish), c.spanish);
    EXPECT_EQ(c.catalog(kRussian), c.russian);
  }
}

// The OEM button is named in the heading of the OEM product text it opens, in the same words, in
// every language that has that text of its own (Finnish, Czech and Polish show the English one).
TEST(ControllerTexts, OemButtonMatchesTheHeadingOfItsText) {
  // Runs from index 0 through kChinese only. The OEM product text must start with '[' and its
  // bracketed heading must equal the OEM button text: a guide "[Name] ..." has find(']') == 5, so
  // substr(1, 4) gives "Name".
  for (int ui = 0; ui <= kChinese; ++ui) {
    const std::string_view guide = stringOEMProduct(ui);
    ASSERT_TRUE(guide.starts_with('[')) << ui;
    EXPECT_EQ(vexa_string_oem_product_in(ui), guide.substr(1, guide.find(']') - 1)) << ui;
  }
}

// The firmware word is filled into the file-creation message after "the previous ... file", which
// takes it in the genitive in Czech and Polish.
TEST(ControllerTexts, FirmwareWordFitsTheFileCreationSentence) {
  // formatText puts each argument in place of a %@, so the firmware word must already be in the
  // form that position needs: "firmwaru" in Czech and "oprogramowania układowego" in Polish.
  EXPECT_EQ(formatText("stáhněte si předchozí soubor %@ z webu", {vexa_string_firmware_in(kCzech)}),
            "stáhněte si předchozí soubor firmwaru z webu");
  EXPECT_EQ(formatText("pobierz poprzedni plik %@", {vexa_string_firmware_in(kPolish)}),
            "pobierz poprzedni plik oprogramowania układowego");
}

// Covers -1 and kLanguageCount as well, so out-of-range indices must also give "OK"; only kKorean
// differs.
TEST(ControllerTexts, OkIsOkExceptInKorean) {
  for (int ui = -1; ui <= kLanguageCount; ++ui) {
    EXPECT_EQ(vexa_string_ok_in(ui), ui == kKorean ? "확인" : "OK") << ui;
  }
}

// Entry i is the expected pattern of UI language i, so the thirteen entries must follow the
// language index order.
TEST(ControllerTexts, DatePatternsByLanguage) {
  const char* patterns[] = {"MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss",
                            "dd/MM/yyyy HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy.MM.dd HH:mm:ss",
                            "dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss",
                            "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss",
                            "dd/MM/yyyy HH:mm:ss"};
  for (int ui = 0; ui < kLanguageCount; ++ui) {
    EXPECT_EQ(vexa_string_date_format_in(ui), patterns[ui]) << ui;
  }
}

// Modes 2 to 6 have titles of their own, while 8 and 9 reuse mode 7's title in every UI language.
// Modes outside 2..9 give the English "MODE NOT AVAILABLE" whatever the language, even for
// out-of-range UI indices.
TEST(ControllerTexts, PageTitlesByMode) {
  EXPECT_EQ(vexa_string_mode_in(2, kEnglish), "MANAGER UPDATE");
  EXPECT_EQ(vexa_string_mode_in(3, kEnglish), "WELCOME");
  EXPECT_EQ(vexa_string_mode_in(4, kEnglish), "DEVICE RECOGNITION");
  EXPECT_EQ(vexa_string_mode_in(5, kEnglish), "FIRMWARE UPDATE");
  EXPECT_EQ(vexa_string_mode_in(6, kEnglish), "FIRMWARE RESTORE");
  for (int ui = -1; ui <= kLanguageCount; ++ui) {
    EXPECT_EQ(vexa_string_mode_in(8, ui), vexa_string_mode_in(7, ui));
    EXPECT_EQ(vexa_string_mode_in(9, ui), vexa_string_mode_in(7, ui));
    for (int mode : {0, 1, 10, -1, 102}) {
      EXPECT_EQ(vexa_string_mode_in(mode, ui), "MODE NOT AVAILABLE");
    }
  }
}

// Only mode 5 reads as update; every other mode, including 0, 4 and negative values, reads as
// restore.
TEST(ControllerTexts, ContinueTheFirmwareUpdateOrRestore) {
  EXPECT_EQ(vexa_string_continue_the_firmware_update_or_restore_in(5, kEnglish),
            "continue the firmware update");
  for (int mode : {6, 0, 4, -5}) {
    EXPECT_EQ(vexa_string_continue_the_firmware_update_or_restore_in(mode, kEnglish),
              "continue the firmware restore");
  }
}

// The German update text joins its words with a hyphen and the restore text with a space after an
// abbreviation, so each German word must bring its own separator.
TEST(ControllerTexts, GermanWordsCarryTheirOwnSeparator) {
  EXPECT_EQ(vexa_string_continue_the_firmware_update_or_restore_in(5, kGerman),
            "Firmware-Update fortsetzen");
  EXPECT_EQ(vexa_string_continue_the_firmware_update_or_restore_in(6, kGerman),
            "Firmware Zurücks. fortsetzen");
  // Every other language fills its own words, update and restore differing.
  for (int ui = 0; ui < kLanguageCount; ++ui) {
    // For every UI language the update and restore texts must differ, and the restore text must
    // contain no '%', so no placeholder is left unfilled.
    EXPECT_NE(vexa_string_continue_the_firmware_update_or_restore_in(5, ui),
              vexa_string_continue_the_firmware_update_or_restore_in(6, ui));
    EXPECT_EQ(vexa_string_continue_the_firmware_update_or_restore_in(6, ui).find('%'),
              std::string::npos);
  }
}

// The title ignores both arguments: every key, including -1, and every UI index, including 13,
// yields edition::kTitle.
TEST(ControllerTexts, TitleIsTheEditionsForEveryKeyAndLanguage) {
  for (int key : {0, 0x4D10, 0x6490, -1}) {
    for (int ui : {0, 2, 12, 13}) EXPECT_EQ(vexa_title_in(key, ui), edition::kTitle);
  }
}

// The About, Hide and Quit items put the edition title after the English verb, and the shortcut
// item takes a boolean that chooses Show when false and Hide when true.
TEST(MenuTexts, EnglishForms) {
  const std::string title = edition::kTitle;
  EXPECT_EQ(stringMenuHelp(kEnglish), "Help");
  EXPECT_EQ(stringMenuItemAbout(kEnglish), "About " + title);
  EXPECT_EQ(stringMenuItemHideThis(kEnglish), "Hide " + title);
  EXPECT_EQ(stringMenuItemQuit(kEnglish), "Quit " + title);
  EXPECT_EQ(stringMenuItemManagerLanguage(kEnglish), "Manager Software Language");
  EXPECT_EQ(stringMenuItemKeyboradShortcuts(kEnglish, false), "Show Keyboard Shortcut");
  EXPECT_EQ(stringMenuItemKeyboradShortcuts(kEnglish, true), "Hide Keyboard Shortcut");
  EXPECT_EQ(stringPromptSave(kEnglish), "Would you like to save DEVICE SETTING changes?");
}

// German puts the title before the verb, so each language chooses where the title goes; indices 13
// and -1 fall back to the English order.
TEST(MenuTexts, FillerPlaceDiffersBetweenLanguages) {
  const std::string title = edition::kTitle;
  EXPECT_EQ(stringMenuItemQuit(kGerman), title + " beenden");
  EXPECT_EQ(stringMenuItemKeyboradShortcuts(kGerman, false), "Tastenkürzel einblenden");
  EXPECT_EQ(stringMenuItemKeyboradShortcuts(kGerman, true), "Tastenkürzel ausblenden");
  EXPECT_EQ(stringMenuItemQuit(13), "Quit " + title);
  EXPECT_EQ(stringMenuItemQuit(-1), "Quit " + title);
}

// Each word is matched as a substring, so a stem such as "ausblend" covers every text that
// contains it; the three hiding texts of one language must all use it.
TEST(MenuTexts, OneWordForHidingWithinALanguage) {
  const struct {
    int language;
    const char* hide;
  } cases[] = {{kFrench, "Masquer"},  {kGerman, "ausblend"}, {kItalian, "Nascondi"},
               {kJapanese, "非表示"}, {kKorean, "가리기"},   {kSpanish, "Ocultar"},
               {kRussian, "Скрыть"},  {kChinese, "隐藏"},    {kFinnish, "Piilota"},
               {kCzech, "Skrýt"},     {kPolish, "Ukryj"}};
  for (const auto& c : cases) {
    for (const std::string& text :
         {stringMenuItemHideThis(c.language), stringMenuItemHideOthers(c.language),
          stringMenuItemKeyboradShortcuts(c.language, true)}) {
      EXPECT_NE(text.find(c.hide), std::string::npos) << text;
    }
  }
}

// The save prompt names the page title as it stands, so the sentence must not decline it, nor
// put a preposition or article before it that the title does not take: it quotes the title.
TEST(MenuTexts, SavePromptKeepsTheTitleGrammatical) {
  // Polish sets no quotation marks but puts the noun "sekcji" before the title, which keeps its
  // nominative form; the other languages use their own quotation marks.
  EXPECT_EQ(stringPromptSave(kPolish), "Czy zapisać zmiany w sekcji USTAWIENIA URZĄDZENIA?");
  EXPECT_EQ(stringPromptSave(kRussian), "Сохранить изменения в разделе «НАСТРОЙКИ УСТРОЙСТВА»?");
  EXPECT_EQ(stringPromptSave(kFrench),
            "Voulez-vous enregistrer les modifications apportées à « PARAMÈTRES DE L'APPAREIL » ?");
  EXPECT_EQ(stringPromptSave(kGerman),
            "Möchten Sie die Änderungen unter „GERÄTEEINSTELLUNG“ speichern?");
  EXPECT_EQ(stringPromptSave(kItalian), "Salvare le modifiche in “IMPOSTAZIONI DEL DISPOSITIVO”?");
  EXPECT_EQ(stringPromptSave(kSpanish),
            "¿Desea guardar los cambios de «CONFIGURACIÓN DEL DISPOSITIVO»?");
}

// The menu item that shows the precaution page calls the page what the page calls itself (its
// check box and the explanation that sends the user there).
TEST(MenuTexts, PrecautionMenuItemUsesThePagesWord) {
  // Terms are stems or fragments because find compares exactly. "aarschuwing" matches both
  // "Waarschuwing" and "waarschuwing", and "предупреждени" matches any case ending.
  const struct {
    int language;
    const char* term;
  } cases[] = {
      {kFrench, "mise en garde"}, {kGerman, "Vorsichtshinweis"}, {kItalian, "avverten"},
      {kJapanese, "注意事項"},    {kKorean, "주의 사항"},        {kSpanish, "advertencia"},
      {kDutch, "aarschuwing"},    {kRussian, "предупреждени"},   {kChinese, "注意事项"},
      {kFinnish, "varoitu"},
  };
  for (const auto& c : cases) {
    // Adds the term to every failure inside this iteration, so a failing language is identified.
    SCOPED_TRACE(c.term);
    EXPECT_NE(stringMenuItemShowPrecaution(c.language).find(c.term), std::string::npos);
    // The check-box text and the explanation that sends the user to the page must both contain the
    // same term as the menu item.
    for (auto text : {PrecautionText::stringShowPrecaution,
                      PrecautionText::stringAboutDeviceConversionPrecaution}) {
      EXPECT_NE(precautionText(text, c.language).find(c.term), std::string::npos);
    }
  }
}

// The explanation names the activation in the quotation marks of its language.
TEST(MenuTexts, PrecautionExplanationQuotesInItsLanguagesMarks) {
  const struct {
    int language;
    const char* quoted;
  } cases[] = {
      {kFrench, "« activation »"},
      {kGerman, "„Aktivierung“"},
      {kItalian, "“Attivazione”"},
      {kKorean, "‘활성화’"},
      {kSpanish, "«Activación»"},
      {kRussian, "«Активация»"},
      {kJapanese, "「アクティベーション」"},
      {kChinese, "“激活”"},
  };
  // A match needs the opening mark, the word and the closing mark together, so a text with the
  // right word in other marks fails.
  for (const auto& c : cases) {
    EXPECT_NE(precautionText(PrecautionText::stringAboutDeviceConversionPrecaution, c.language)
                  .find(c.quoted),
              std::string::npos)
        << c.quoted;
  }
}

// Applies to every UI language index below kLanguageCount.
TEST(MenuTexts, FilledInTheSameLanguageForEveryLanguage) {
  const std::string title = edition::kTitle;
  for (int ui = 0; ui < kLanguageCount; ++ui) {
    SCOPED_TRACE(ui);
    for (const std::string& text :
         {stringMenuItemAbout(ui), stringMenuItemHideThis(ui), stringMenuItemQuit(ui)}) {
      // Each item filled with the title must contain it and keep no unreplaced %@ placeholder.
      EXPECT_NE(text.find(title), std::string::npos) << text;
      EXPECT_EQ(text.find("%@"), std::string::npos) << text;
    }
    // The save prompt must contain the mode-7 page title of the same language, tying the menu
    // catalog to the controller catalog.
    EXPECT_NE(stringPromptSave(ui).find(vexa_string_mode_in(7, ui)), std::string::npos);
    // The Show and Hide forms of the shortcut item must differ, and the Show form must keep no %@.
    EXPECT_NE(stringMenuItemKeyboradShortcuts(ui, false),
              stringMenuItemKeyboradShortcuts(ui, true));
    EXPECT_EQ(stringMenuItemKeyboradShortcuts(ui, false).find("%@"), std::string::npos);
    // The menu's language item and the controller's language text must be identical.
    EXPECT_EQ(stringMenuItemManagerLanguage(ui), vexa_string_language_manager_in(ui));
    for (const std::string& text :
         {stringMenuHelp(ui), stringMenuItemHideOthers(ui), stringMenuItemShowAll(ui),
          stringMenuItemOnlineHelp(ui), stringMenuItemDiagnosticLog(ui),
          stringMenuItemShowPrecaution(ui)}) {
      // Only non-emptiness is checked for these items, not their wording.
      EXPECT_FALSE(text.empty());
    }
  }
}

}  // namespace
}  // namespace ui_text
