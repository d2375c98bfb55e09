/*
 * Checks the texts the controller shows for a mode, a USB value and a UI language index: the
 * ready, processing, success and failure texts. Each lookup returns an optional string, which is
 * empty for the mode-3 failure and for the tested modes outside 2..9. The success texts of modes 3
 * and 4 are formats with two %@ slots that formatText fills in order. The USB value changes only
 * the ready texts of modes 5 and 6, where it appends the cannot-make-backup text after the mode
 * title. Language indices outside the table give the English texts.
 */
#include "text/status_texts.h"

#include "text/controller_texts.h"
#include "text/format.h"

#include <gtest/gtest.h>

namespace ui_text {
namespace {

TEST(StatusTexts, EnglishReadyTexts) {
  // Modes 2, 3 and 4 ignore the USB value here, and modes 7 and 9 share one ready text.
  EXPECT_EQ(vexa_status_default_usb_in(2, 0, kEnglish), "Ready for MANAGER UPDATE");
  EXPECT_EQ(vexa_status_default_usb_in(3, 0, kEnglish), "Press NEXT to proceed.");
  EXPECT_EQ(vexa_status_default_usb_in(4, 0x8000, kEnglish), "Ready for DEVICE RECOGNITION");
  EXPECT_EQ(vexa_status_default_usb_in(7, 0xCD10, kEnglish), "Ready for DEVICE SETTING");
  EXPECT_EQ(vexa_status_default_usb_in(9, 0, kEnglish), "Ready for DEVICE SETTING");
}

TEST(StatusTexts, UsbStatusChangesOnlyTheReadyTextOfUpdateAndRestore) {
  struct Case {
    int mode;
    int usb;
    const char* expected;
  };
  // Of the values tested, only 0x8000 and 0xCD10 add the backup warning; 0x4D10, 0x7FFF, 0 and -1
  // leave the plain ready text.
  const Case cases[] = {
      {5, 0x4D10, "Ready for FIRMWARE UPDATE"},
      {5, 0x7FFF, "Ready for FIRMWARE UPDATE"},
      {5, 0, "Ready for FIRMWARE UPDATE"},
      {5, -1, "Ready for FIRMWARE UPDATE"},
      {5, 0x8000, "Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
      {5, 0xCD10, "Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
      {6, 0x7FFF, "Ready for FIRMWARE RESTORE"},
      {6, 0x8000, "Ready for FIRMWARE RESTORE. Cannot make backup firmware"},
  };
  for (const Case& c : cases) {
    // The streamed mode and hex USB value tell which case failed, because the loop otherwise gives
    // no hint.
    EXPECT_EQ(vexa_status_default_usb_in(c.mode, c.usb, kEnglish), c.expected)
        << c.mode << " " << std::hex << c.usb;
  }
  // For every mode and language, the processing, success and failure texts must not depend on the
  // USB value, so 0x8000 and 0 must give equal optionals.
  for (int mode = 2; mode <= 9; ++mode) {
    for (int ui = 0; ui < kLanguageCount; ++ui) {
      EXPECT_EQ(vexa_status_processing_usb_in(mode, 0x8000, ui),
                vexa_status_processing_usb_in(mode, 0, ui));
      EXPECT_EQ(vexa_status_success_usb_in(mode, 0x8000, ui),
                vexa_status_success_usb_in(mode, 0, ui));
      EXPECT_EQ(vexa_status_failure_usb_in(mode, 0x8000, ui),
                vexa_status_failure_usb_in(mode, 0, ui));
    }
  }
}

TEST(StatusTexts, EnglishTextsByMode) {
  struct Case {
    int mode;
    const char* processing;
    const char* success;
    // A null entry stands for a mode that has no failure text at all, not for an empty string.
    const char* failure;  // null: none
  };
  const Case cases[] = {
      {2, "On updating manager.", "Manager not updated", "Failed to update manager"},
      {3, "On selecting device.", "%@ selected. %@", nullptr},
      {4, "On recognizing device.", "%@. %@", "Failed to recognize device"},
      {5, "On updating firmware.", "Firmware updated successfully", "Failed to update firmware"},
      {6, "On restoring firmware.", "Firmware restored successfully", "Failed to restore firmware"},
      {7, "On saving device setting.", "Device setting saved successfully",
       "Failed to save device setting"},
      {8, "On saving device setting.", "Device setting saved successfully",
       "Failed to save device setting"},
      {9, "On saving device setting.", "Device setting saved successfully",
       "Failed to save device setting"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vexa_status_processing_usb_in(c.mode, 0, kEnglish), c.processing);
    EXPECT_EQ(vexa_status_success_usb_in(c.mode, 0, kEnglish), c.success);
    if (c.failure) {
      EXPECT_EQ(vexa_status_failure_usb_in(c.mode, 0, kEnglish), c.failure);
    } else {
      // Mode 3 has no failure text, so the lookup must return an empty optional rather than an
      // empty string.
      EXPECT_EQ(vexa_status_failure_usb_in(c.mode, 0, kEnglish), std::nullopt);
    }
  }
}

// Whether a space stands between two characters of the Japanese, Korean or Chinese scripts,
// where none belongs (CJK ideographs, kana, fullwidth punctuation; Hangul words are spaced).
bool spaceBetweenIdeographs(std::string_view text) {
  // In UTF-8 the lead bytes E3 to E9 start the three-byte characters from U+3000 to U+9FFF, which
  // covers CJK punctuation, kana and ideographs. Hangul syllables start with EA or above and so
  // never count.
  const auto wide = [](unsigned char lead) { return lead >= 0xE3 && lead <= 0xE9; };
  // The check starts at index 3 so that the three bytes of a character can stand before the space,
  // and i + 1 < size keeps the byte after it in range.
  for (std::size_t i = 3; i + 1 < text.size(); ++i) {
    if (text[i] != ' ') continue;
    // text[i - 3] is a lead byte only when the character before the space is three bytes long.
    // Continuation bytes (80 to BF) can never match, so in "按 [下一步] 继续。" the space after "]" is
    // not flagged.
    const auto before = static_cast<unsigned char>(text[i - 3]);
    const auto after = static_cast<unsigned char>(text[i + 1]);
    if (wide(before) && wide(after)) return true;
  }
  return false;
}

TEST(StatusTexts, ReadyTextsAreBuiltInTheirOwnLanguage) {
  EXPECT_EQ(vexa_status_default_usb_in(5, 0, kJapanese),
            "ファームウェアのアップデートの準備ができました");
  EXPECT_EQ(vexa_status_default_usb_in(3, 0, kGerman), "Zum Fortfahren WEITER drücken.");
  EXPECT_EQ(vexa_status_default_usb_in(3, 0, kKorean), "계속하려면 다음을 누르십시오.");
  EXPECT_EQ(vexa_status_default_usb_in(3, 0, kChinese), "按 [下一步] 继续。");
  EXPECT_EQ(vexa_status_default_usb_in(3, 0, kJapanese), "[次へ]を押して続行してください。");
  EXPECT_EQ(vexa_status_default_usb_in(3, 0, kCzech), "Pokračujte stisknutím tlačítka DALŠÍ.");
  EXPECT_EQ(vexa_status_default_usb_in(5, 0x8000, kChinese), "固件更新已就绪。无法备份固件");
  for (int ui = 0; ui < kLanguageCount; ++ui) {
    SCOPED_TRACE(ui);
    for (int mode = 2; mode <= 9; ++mode) {
      const auto ready = vexa_status_default_usb_in(mode, 0, ui);
      ASSERT_TRUE(ready);
      EXPECT_EQ(ready->find("%@"), std::string::npos);
      // The mode-3 ready text names the NEXT button word, while every other mode names its own
      // mode title.
      const std::string_view filler =
          mode == 3 ? vexa_string_next_in(ui) : vexa_string_mode_in(mode, ui);
      EXPECT_NE(ready->find(filler), std::string::npos) << *ready;
      // Spaces are allowed next to ASCII, as around the brackets in the Chinese mode-3 text, but
      // not between two wide characters.
      EXPECT_FALSE(spaceBetweenIdeographs(*ready)) << *ready;
      EXPECT_EQ(ready->find(")"), std::string::npos) << *ready;  // no "(s)"-style alternatives
    }
    for (int mode : {5, 6}) {
      // With 0x8000 the warning must contain both the mode title and the backup text, in that
      // order, in every language.
      const auto warning = vexa_status_default_usb_in(mode, 0x8000, ui);
      ASSERT_TRUE(warning);
      const auto title = warning->find(vexa_string_mode_in(mode, ui));
      const auto backup = warning->find(vexa_string_cannot_make_backup_firmware_in(ui));
      EXPECT_NE(title, std::string::npos) << *warning;
      EXPECT_NE(backup, std::string::npos) << *warning;
      EXPECT_LT(title, backup) << *warning;
    }
  }
  // Outside 1..12 the English texts.
  for (int ui : {-1, 13, 1000}) {
    // The fallback also keeps the USB-dependent warning, so 0xCD10 still appends the backup text.
    EXPECT_EQ(vexa_status_default_usb_in(6, 0xCD10, ui),
              "Ready for FIRMWARE RESTORE. Cannot make backup firmware");
    EXPECT_EQ(vexa_status_failure_usb_in(8, 0, ui), "Failed to save device setting");
  }
}

TEST(StatusTexts, ModesOutsideTwoToNineHaveNoText) {
  // Language indices 0, 4 and 13 are tried so that neither a valid index nor the English fallback
  // can give a text for these modes.
  for (int mode : {0, 1, 10, -1, 105}) {
    for (int ui : {0, 4, 13}) {
      EXPECT_EQ(vexa_status_default_usb_in(mode, 0, ui), std::nullopt);
      EXPECT_EQ(vexa_status_default_usb_in(mode, 0x8000, ui), std::nullopt);
      EXPECT_EQ(vexa_status_processing_usb_in(mode, 0, ui), std::nullopt);
      EXPECT_EQ(vexa_status_success_usb_in(mode, 0, ui), std::nullopt);
      EXPECT_EQ(vexa_status_failure_usb_in(mode, 0, ui), std::nullopt);
    }
  }
}

TEST(StatusTexts, SucceededFormatsOfSelectionAndRecognitionTakeTwoTexts) {
  for (int ui = 0; ui < kLanguageCount; ++ui) {
    for (int mode : {3, 4}) {
      const auto format = vexa_status_success_usb_in(mode, 0, ui);
      ASSERT_TRUE(format);
      // Distinct markers show that the first argument lands before the second, whatever word order
      // the language's format uses around its two %@ slots.
      const std::string filled = formatText(*format, {"<A>", "<B>"});
      const auto a = filled.find("<A>");
      const auto b = filled.find("<B>");
      EXPECT_NE(a, std::string::npos) << ui;
      EXPECT_NE(b, std::string::npos) << ui;
      EXPECT_LT(a, b) << ui;
    }
  }
}

}  // namespace
}  // namespace ui_text
