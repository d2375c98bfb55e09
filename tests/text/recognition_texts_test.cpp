// Texts of the recognition page and the status texts its worker and timer put together.
#include "text/recognition_texts.h"

#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/status_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_text {
namespace {

// True when part occurs anywhere in text. An empty part always counts as found, because find of an
// empty view returns position 0.
bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// What a status put together from two sentences must never show.
void expectWellJoined(const std::string& text, std::string_view first, std::string_view second,
                      int language) {
  // The trace carries the language index and the whole joined text, so any failing expectation
  // below shows which translation produced it.
  SCOPED_TRACE("language " + std::to_string(language) + ": " + text);
  // Each listed sequence is a doubled stop (ASCII or ideographic, touching or split by a space), a
  // space before a full-width comma, colon or stop, or the "(null)" marker a missing argument
  // could leave. Any of them means the join added a stop or space that the texts already had.
  for (std::string_view doubled :
       {"..", ".。", "。.", "。。", ". .", " 。", " ，", " ：", "(null)"}) {
    EXPECT_FALSE(contains(text, doubled)) << doubled;
  }
  // A leading stop or space would mean the joiner put its separator in front of an empty first
  // sentence.
  EXPECT_FALSE(text.starts_with(".") || text.starts_with("。") || text.starts_with(" "));
  // Both halves are there (the first without the stop the pattern gives).
  std::string_view head = first;
  // The ideographic full stop "。" takes three bytes in UTF-8, so removing 3 drops exactly that
  // mark. The next line drops a single ASCII '.' instead; for example "Ready." becomes "Ready"
  // before the containment check.
  if (head.ends_with("。")) head.remove_suffix(3);
  if (head.ends_with(".")) head.remove_suffix(1);
  EXPECT_TRUE(contains(text, head));
  EXPECT_TRUE(contains(text, second));
}

TEST(RecognitionStatusTexts, EveryStatusFormatJoinsItsTextsCleanlyInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    // Both status values go through the same checks, so the success and ready texts of each
    // variant are joined in every language.
    for (int usbStatus : {0x3310, 0xCD10}) {
      // The worker's success text: the recognized message and the next page's ready text.
      const std::string pattern = *vexa_status_success_usb_in(4, usbStatus, language);
      const std::string next = *vexa_status_default_usb_in(5, usbStatus, language);
      // Both link status keys are joined, so each message the worker can report meets the pattern
      // once.
      for (std::string_view key : {kDeviceRecognizedKey, kFirmwareManagementKey}) {
        const std::string_view message = *vexa_string_for_status(key, language);
        expectWellJoined(fillTwoSentences(pattern, message, next), message, next, language);
      }
    }
    // The timer's failure text after each text the worker may leave.
    const std::string failure = *vexa_status_failure_usb_in(4, 0, language);
    // The first two entries take the worker's error texts with a bracketed code, built through
    // formatText's "%@" and "%d" placeholders. The third entry is the bare success message with no
    // code.
    const std::vector<std::string> workerTexts = {
        formatText("%@ [%d]", {vexa_string_cannot_open_usb_in(language), -1}),
        formatText("%@ [%d]", {vexa_string_check_sd_card_in(language), 1000}),
        std::string(*vexa_string_for_status(kDeviceRecognizedKey, language)),
    };
    for (const std::string& worker : workerTexts) {
      // The language goes to joinSentences so that the separator fits the script. The Chinese case
      // in the next test shows "。" with no space.
      expectWellJoined(joinSentences(failure, worker, language), failure, worker, language);
    }
    // The recovery note.
    const std::string ready = *vexa_status_default_usb_in(4, 0x4D10, language);
    const std::string resume = vexa_string_continue_the_firmware_update_or_restore_in(5, language);
    expectWellJoined(joinSentences(ready, resume, language), ready, resume, language);
  }
}

// When one side is empty, the result is the other side alone, with no separator. Language 9 joins
// two Chinese sentences with "。". The last case shows that fillTwoSentences keeps the message's
// own stop and drops the pattern's: "Apparaat is herkend." placed in "%@. %@" gives a single ". ".
TEST(RecognitionStatusTexts, AnEmptySentenceLeavesOnlyTheOther) {
  EXPECT_EQ(joinSentences("", "Cannot open USB [-1]", 0), "Cannot open USB [-1]");
  EXPECT_EQ(joinSentences("Failed", "", 9), "Failed");
  EXPECT_EQ(joinSentences("设备识别失败", "无法打开 USB [-1]", 9),
            "设备识别失败。无法打开 USB [-1]");
  EXPECT_EQ(fillTwoSentences("%@. %@", "Apparaat is herkend.", "Gereed"),
            "Apparaat is herkend. Gereed");
}

TEST(RecognitionPageTexts, InstructionNamesTheComputerAndTheNextButtonInEveryLanguage) {
  EXPECT_EQ(stringInstruction(0),
            "1. Power off your product and connect it to your computer using the supplied USB\n"
            "     cable.\n\n2. Press the [NEXT >] button.");
  // The Japanese step number is written "2。" and goes straight into the bracketed button label.
  EXPECT_TRUE(stringInstructionPressNextButtonAt(2, kJapanese).starts_with("2。["));
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    const std::string instruction = stringInstruction(language);
    EXPECT_FALSE(contains(instruction, "Mac"));
    // The button label is assembled from the same NEXT word the button uses in that language,
    // followed by " >]".
    EXPECT_TRUE(contains(instruction, std::string(vexa_string_next_in(language)) + " >]"));
    EXPECT_FALSE(contains(stringOrvaProduct(language), "Mac"));
    // Every language except English must have its own first step.
    if (language != kEnglish) {
      EXPECT_NE(stringInstructionFirstStep(language), stringInstructionFirstStep(0));
    }
  }
  // Out-of-range indices 13 and -1 fall back to the English instruction.
  EXPECT_EQ(stringInstruction(13), stringInstruction(0));
  EXPECT_EQ(stringInstruction(-1), stringInstruction(0));
}

TEST(RecognitionPageTexts, StatusMessagesOfTheDeviceLink) {
  EXPECT_EQ(vexa_string_for_status(kDeviceRecognizedKey, kKorean), "장치 인식 성공");
  EXPECT_EQ(vexa_string_for_status(kFirmwareManagementKey, kGerman),
            vexa_string_firmware_management_mode_in(kGerman));
  // Lookup is by key only. A string that is not one of the keys gives an empty result, even when
  // it reads like a status sentence.
  EXPECT_FALSE(vexa_string_for_status("Device not available", 0));
  EXPECT_FALSE(vexa_string_for_status("Device recognized successfully.", 0));
}

TEST(RecognitionPageTexts, TablesWithFewerLanguagesAnswerInEnglish) {
  // Czech, Polish and the out-of-range indices all get the English restart message; Finnish has
  // its own, as checked below.
  for (int language : {int{kCzech}, int{kPolish}, 13, -1}) {
    EXPECT_EQ(stringMessageRestartingManager(language), stringMessageRestartingManager(0));
  }
  for (int language : {kFinnish, kCzech, kPolish}) {
    EXPECT_EQ(stringOEMProduct(language), stringOEMProduct(0));
  }
  EXPECT_NE(stringMessageRestartingManager(kFinnish), stringMessageRestartingManager(0));
  EXPECT_TRUE(contains(stringOEMProduct(kKorean), "꺼두십시오"));
  // The model name enters the Japanese pattern through its single "%@".
  EXPECT_EQ(formatText(stringMessageDeviceOtherThan(kJapanese), {"WEXUL"}),
            "WEXUL以外のデバイスが認識されました。適切なデバイスを選んでください。");
}

TEST(RecognitionPageTexts, CannotRestoreNamesTheSettingInTheSameLanguage) {
  // The setting title comes from its key in the requested language. Polish and Czech keep the
  // English frame "Cannot restore" around their own title, while German and Japanese translate the
  // whole sentence.
  EXPECT_EQ(vexa_string_cannot_restore(0x0298, kPolish), "Cannot restore Interkom VOX");
  EXPECT_EQ(vexa_string_cannot_restore(0x0298, kCzech), "Cannot restore HLASOVÝ interkom");
  EXPECT_EQ(vexa_string_cannot_restore(0x028E, kGerman),
            "Geräteeinstellungs-Zurücksetzung nicht möglich");
  EXPECT_EQ(vexa_string_cannot_restore(0x02AC, kJapanese), "無線送信ゲインを復旧できません");
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_TRUE(contains(vexa_string_cannot_restore(0x00EF, language), "EDR")) << language;
  }
  // An unknown key gives an empty title, which leaves only the frame and its trailing space.
  EXPECT_EQ(vexa_string_cannot_restore(0x1234, 0), "Cannot restore ");
}

TEST(RecognitionPageTexts, TheProductGuideNamesTheModelsTheCardsAndTheNextStep) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    const std::string guide = stringOrvaProduct(language);
    for (std::string_view part : {"WEXUL", "KADDUM-FM", "MALVORAN", "128GB", "64GB", "32GB",
                                  "camera_firmware_upgrade.html"}) {
      EXPECT_TRUE(contains(guide, part)) << part;
    }
    // The guide must close with the step-3 press-next text plus a newline, so the numbered step
    // reads the same as elsewhere on the page.
    EXPECT_TRUE(guide.ends_with(stringInstructionPressNextButtonAt(3, language) + "\n"));
    EXPECT_FALSE(contains(guide, "%@"));
    if (language != kEnglish) {
      EXPECT_NE(guide, stringOrvaProduct(0));
    }
  }
}

}  // namespace
}  // namespace ui_text
