// Fitting texts into fixed frames, and every text of the window's own controls in every language
// measured against its control with the font in use.
#include "app_fixture.h"

#include "app/geometry.h"
#include "app/qt_text.h"
#include "app/text_fitting.h"

#include "device_data/setting_labels.h"
#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/recognition_texts.h"
#include "text/settings_frame_texts.h"
#include "text/status_texts.h"
#include "text/update_texts.h"
#include "text/window_texts.h"

#include <QApplication>
#include <QFontMetrics>

namespace app_test {
namespace {

using app::fitText;
using app::TextFit;

// One line when it fits; else wrapped; else smaller; elided (one line, at the smallest size) only
// when nothing else fits.
TEST(TextFitting, OneLineThenWrappedThenSmallerThenElided) {
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  const int lineHeight = metrics.height();
  const QString word = QStringLiteral("Wordy");
  const int wordWidth = metrics.horizontalAdvance(word + QLatin1Char(' '));
  const QSize twoLines(wordWidth * 3, lineHeight * 2 + 2);
  const struct {
    int words;
    bool oneLine;
    bool smaller;
    bool elided;
  } cases[] = {
      {2, true, false, false},   // fits as it is
      {5, false, false, false},  // two lines
      {7, false, true, false},   // two lines only in a smaller font
      {40, true, true, true},    // too long for any size: elided
  };
  for (const auto& c : cases) {
    QStringList words;
    for (int i = 0; i < c.words; ++i) {
      words << word;
    }
    const QString text = words.join(QLatin1Char(' '));
    const TextFit fit = fitText(text, font, twoLines, Qt::AlignCenter);
    EXPECT_EQ((fit.flags & Qt::TextSingleLine) != 0, c.oneLine) << c.words;
    EXPECT_EQ(fit.font.pointSizeF() < font.pointSizeF(), c.smaller) << c.words;
    EXPECT_EQ(fit.elided, c.elided) << c.words;
    if (!c.elided) {
      EXPECT_EQ(fit.text, text);
      EXPECT_TRUE(app::textFitsFrame(text, fit.font, twoLines, fit.flags)) << c.words;
    } else {
      EXPECT_TRUE(fit.text.endsWith(QChar(0x2026)));
      EXPECT_LE(QFontMetrics(fit.font).horizontalAdvance(fit.text), twoLines.width());
    }
    EXPECT_GE(fit.font.pointSizeF(), font.pointSizeF() * app::kSmallestFontShare);
  }
}

// The messages the update and restore pages and their worker show after their status texts.
constexpr std::string_view (*kPageMessages[])(int) = {
    &ui_text::vexa_string_no_backup_firmware_in,
    &ui_text::vexa_string_checking_firmware_in,
    &ui_text::vexa_string_checking_backup_firmware_in,
    &ui_text::vexa_string_cannot_access_firmware_in,
    &ui_text::vexa_string_cannot_allocate_file_buffer_in,
    &ui_text::vexa_string_cannot_open_firmware_in,
    &ui_text::vexa_string_cannot_load_firmware_in,
    &ui_text::vexa_string_firmware_corrupted_in,
    &ui_text::vexa_string_finished_checking_firmware_in,
    &ui_text::vexa_string_without_backup_firmware_in,
    &ui_text::vexa_string_about_to_make_backup_firmware_in,
    &ui_text::vexa_string_cannot_get_device_in,
    &ui_text::vexa_string_cannot_open_device_in,
    &ui_text::vexa_string_cannot_claim_device_in,
    &ui_text::vexa_string_cannot_get_status_in,
    &ui_text::vexa_string_cannot_clear_status_in,
    &ui_text::vexa_string_cannot_abort_previous_action_in,
    &ui_text::vexa_string_cannot_detach_device_in,
    &ui_text::vexa_string_cannot_identify_device_in,
    &ui_text::vexa_string_cannot_use_device_in,
    &ui_text::vexa_string_aborting_in,
    &ui_text::vexa_string_cannot_update_next_block_in,
    &ui_text::vexa_string_cannot_send_final_block_in,
    &ui_text::vexa_string_cannot_connect_to_the_server_in,
    &ui_text::vexa_string_failed_to_download_latest_firmware_in,
    &ui_text::vexa_string_cannot_create_file_in,
    &ui_text::vexa_string_cannot_get_backup_firmware_in,
    &ui_text::vexa_string_cannot_open_file_in,
    &ui_text::vexa_string_about_to_download_latest_firmware_in,
    &ui_text::vexa_string_about_to_download_backup_firmware_in,
    &ui_text::vexa_string_about_to_restore_in,
    &ui_text::vexa_string_cannot_download_firmware_in,
    &ui_text::vexa_string_cannot_download_backup_firmware_in,
};

class WindowTexts : public ShellTest {
 protected:
  // Every failure names the language, the control and the text.
  static void expectFits(const TextFit& fit, int language, const char* control,
                         const QString& text) {
    EXPECT_FALSE(fit.elided) << "language " << language << ", " << control << ": "
                             << text.toStdString();
  }
  static void expectFits(const app::FittedLabel* label, int language, const char* control) {
    expectFits(label->fit(), language, control, label->text());
  }
};

// Every main-button title, shortcut label, header label, tab-list row, status text and
// recognized-device line of every language fits its control without being elided (wrapping and a
// smaller font are allowed).
TEST_F(WindowTexts, EveryTextOfTheWindowFitsItsControlInEveryLanguage) {
  auto& controller = startController();
  app::MainWindow& window = controller.window();
  for (int language = 0; language < ui_text::kLanguageCount; ++language) {
    controller.setLanguageManager(language);
    controller.setControlsFont();
    controller.setControls();

    for (const auto* button : window.mainButtons()) {
      EXPECT_FALSE(button->text().isEmpty());
      expectFits(button->titleFit(), language, "main button", button->text());
    }

    controller.changeShortcuts();
    for (const auto* label : window.shortcutLabels()) {
      expectFits(label, language, "shortcut label");
    }
    for (const auto* button : window.mainButtons()) {
      expectFits(button->titleFit(), language, "main button shortcut", button->text());
    }
    controller.changeShortcuts();

    // Header labels: both heights; tab titles and the third-label text.
    QStringList headerTexts{app::toQString(ui_text::headerMoreTabsText(language))};
    for (int kind = 1; kind <= 3; ++kind) {
      headerTexts << app::toQString(device_data::getTabText(kind, false, language));
    }
    const QFont headerFont = window.lblDetailTitlePagesFirstForeground->font();
    for (const QString& text : headerTexts) {
      for (int height :
           {app::window_frames::kHeaderSelectedHeight, app::window_frames::kHeaderOtherHeight}) {
        const QSize frame(app::window_frames::kHeaderFirst.width, height);
        expectFits(fitText(text, headerFont, frame, Qt::AlignCenter), language, "header", text);
      }
    }

    // Tab-list rows, with and without the shortcut labels.
    app::FittedButton* row = window.btnListTabs[0];
    for (bool shortcuts : {false, true}) {
      for (int kind = 1; kind <= 3; ++kind) {
        row->setText(app::toQString(device_data::getTabText(kind, shortcuts, language)));
        expectFits(row->titleFit(), language, "tab list", row->text());
      }
    }

    // Status line: the four catalogs of every page, for a unit and one in firmware-management
    // mode, and the recognition results.
    QStringList statuses;
    for (int mode = 2; mode <= 9; ++mode) {
      for (int usb : {0x4D10, 0x8D10}) {
        for (auto catalog :
             {&ui_text::vexa_status_default_usb_in, &ui_text::vexa_status_processing_usb_in,
              &ui_text::vexa_status_success_usb_in, &ui_text::vexa_status_failure_usb_in}) {
          if (const auto text = catalog(mode, usb, language)) {
            statuses << app::toQString(*text);
          }
        }
      }
    }
    for (std::string_view message :
         {ui_text::kDeviceRecognizedKey, ui_text::kFirmwareManagementKey}) {
      for (int usb : {0x4D10, 0x8D10}) {
        const std::string result = ui_text::fillTwoSentences(
            ui_text::vexa_status_success_usb_in(4, usb, language).value_or(""),
            ui_text::vexa_string_for_status(message, language).value_or(""),
            ui_text::vexa_status_default_usb_in(5, usb, language).value_or(""));
        statuses << app::toQString(result)
                 << app::toQString(ui_text::joinSentences(
                        result, ui_text::vexa_string_not_recognized_device_in(language), language));
      }
    }
    // What the update and restore pages and their worker add to their failed and in-progress
    // texts, and the recovery hand-over's text after the ready text.
    for (int mode : {5, 6}) {
      const std::string failed =
          ui_text::vexa_status_failure_usb_in(mode, 0x4D10, language).value_or("");
      const std::string running =
          ui_text::vexa_status_processing_usb_in(mode, 0x4D10, language).value_or("");
      for (auto message : kPageMessages) {
        statuses << app::toQString(ui_text::joinSentences(failed, message(language), language))
                 << app::toQString(ui_text::joinSentences(running, message(language), language));
      }
      statuses << app::toQString(ui_text::joinSentences(
                      failed, ui_text::vexa_string_cannot_detach_device_try_again_in(language),
                      language))
               << app::toQString(ui_text::joinSentences(
                      ui_text::vexa_status_default_usb_in(4, 0x4D10, language).value_or(""),
                      ui_text::vexa_string_continue_the_firmware_update_or_restore_in(mode,
                                                                                      language),
                      language));
    }
    statuses << app::toQString(
        ui_text::vexa_string_press_restore_button_after_selecting_in(language));
    // The settings that a save or a restore could not write, named after the failed text.
    const std::vector<std::string> failedSettings = {
        ui_text::vexa_string_cannot_save_in(ui_text::kItemEdr, language),
        ui_text::vexa_string_cannot_save_in(ui_text::kItemVoxPhone, language),
        ui_text::vexa_string_cannot_save_in(ui_text::kItemAudioChannelTimeout, language),
        ui_text::vexa_string_cannot_save_in(ui_text::kItemSpeedDialFirst, language),
        ui_text::vexa_string_cannot_restore(ui_text::kItemVoxIntercom, language),
        ui_text::vexa_string_cannot_restore(ui_text::kItemAudioChannelTimeout, language),
        ui_text::vexa_string_cannot_restore(ui_text::kItemRadioTransmitGain, language),
        ui_text::stringCannotRestoreSpeedDial(language)};
    for (const std::string& reason : failedSettings) {
      for (int mode : {4, 7}) {
        statuses << app::toQString(ui_text::joinSentences(
            ui_text::vexa_status_failure_usb_in(mode, 0x4D10, language).value_or(""), reason,
            language));
      }
    }
    // A unit that does not answer: the failed recognition (with its mark) and the failed saves.
    for (int mode : {4, 7, 8, 9}) {
      statuses << app::toQString(
          ui_text::joinSentences(
              ui_text::vexa_status_failure_usb_in(mode, 0x4D10, language).value_or(""),
              ui_text::stringDeviceNotAnswering(language), language) +
          (mode == 4 ? "[N]" : ""));
    }
    for (const QString& status : statuses) {
      controller.setStatus(status, false);
      expectFits(window.tfStatus, language, "status line");
    }

    // Recognized-device panel: no unit, and a unit in firmware-management mode.
    for (int usb : {0, 0x8D10}) {
      controller.setRecognized(usb != 0);
      controller.setUsbStatus(usb);
      controller.setInformationDeviceRecognized();
      expectFits(window.lblProduct, language, "product line");
      expectFits(window.lblVersion, language, "version line");
    }
    controller.setRecognized(false);
    controller.setUsbStatus(0);
  }
}

}  // namespace
}  // namespace app_test
