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

#include "pages/settings/all_settings_rows.h"
#include "pages/settings/basic_page_layout.h"
#include "pages/settings/settings_stand_in.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <set>
#include <sstream>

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
    EXPECT_GE(fit.font.pointSizeF(), app::smallestFontPointSize());
  }
}

// The smallest size a text takes is the body font less 2 points, whatever the control's own font:
// a large title may shrink that far, a control whose own font is smaller still does not shrink.
TEST(TextFitting, NeverBelowTheBodyFontLessTwoPoints) {
  const double floor = QApplication::font().pointSizeF() - 2;
  EXPECT_EQ(app::smallestFontPointSize(), floor);
  const QString text = QStringLiteral("A title of several words");
  const struct {
    double own;      // the control's font
    double fitsAt;   // the frame holds the text on one line at this size
    double drawnAt;  // the size it is drawn at (at most half a point above: sizes share pixels)
    bool elided;
  } cases[] = {
      {floor + 7, floor + 1, floor + 1, false},  // far below its own size, above the floor
      {floor + 2, floor - 1, floor, true},       // the floor is reached first
      {floor - 1, floor - 2, floor - 1, true},   // already below the floor: not shrunk at all
  };
  for (const auto& c : cases) {
    QFont font = QApplication::font();
    font.setPointSizeF(c.fitsAt);
    const QSize frame(QFontMetrics(font).horizontalAdvance(text) + 1, QFontMetrics(font).height());
    font.setPointSizeF(c.own);
    const TextFit fit = fitText(text, font, frame, Qt::AlignLeft);
    EXPECT_EQ(fit.elided, c.elided) << c.own;
    EXPECT_GE(fit.font.pointSizeF(), c.drawnAt) << c.own;
    EXPECT_LE(fit.font.pointSizeF(), c.drawnAt + 0.5) << c.own;
  }
}

// The messages the update and restore pages and their worker show after their status texts.
constexpr std::string_view (*kPageMessages[])(int) = {
    &ui_text::vexa_string_no_backup_firmware_in,
    &ui_text::vexa_string_backup_firmware_damaged_in,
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
    &ui_text::vexa_string_download_cancelled_in,
};

// What is wrong with a fitted text: elided, or drawn below the smallest readable size. Empty when
// it stands whole at a readable size.
std::string fitProblem(const TextFit& fit, const QString& text) {
  if (fit.elided) return "elided: " + text.toStdString();
  const double size =
      fit.font.pointSizeF() > 0 ? fit.font.pointSizeF() : QFontInfo(fit.font).pointSizeF();
  if (size < app::smallestFontPointSize() - 1e-6) return "below the floor: " + text.toStdString();
  return {};
}

class WindowTexts : public ShellTest {
 protected:
  // Every failure names the language, the control and the text.
  static void expectFits(const TextFit& fit, int language, const char* control,
                         const QString& text) {
    EXPECT_EQ(fitProblem(fit, text), "") << "language " << language << ", " << control;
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

// Whether a control shows its whole text, and what is wrong when it does not: cut, elided, or
// drawn below the smallest readable size. Empty when the text stands whole.
std::string cutText(const QWidget& widget) {
  const auto judge = fitProblem;
  const auto wider = [&](const QString& text, int room) -> std::string {
    const int needed = widget.fontMetrics().horizontalAdvance(text);
    return needed > room ? "cut (" + std::to_string(needed) + " > " + std::to_string(room) +
                               "): " + text.toStdString()
                         : std::string();
  };
  if (const auto* label = qobject_cast<const app::FittedLabel*>(&widget)) {
    return judge(label->fit(), label->text());
  }
  if (const auto* button = qobject_cast<const app::FittedButton*>(&widget)) {
    return judge(button->titleFit(), button->text());
  }
  if (const auto* radio = qobject_cast<const app::FittedRadioButton*>(&widget)) {
    return judge(radio->titleFit(), radio->text());
  }
  if (const auto* combo = qobject_cast<const app::FittedComboBox*>(&widget)) {
    for (int item = 0; item < combo->count(); ++item) {
      if (std::string cut = judge(combo->itemFit(item), combo->itemText(item)); !cut.empty()) {
        return cut;
      }
    }
    return {};
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty()) return {};
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
      return label->heightForWidth(room.width()) > room.height()
                 ? "cut (wrapped): " + label->text().toStdString()
                 : std::string();
    }
    return wider(label->text(), room.width());
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    for (int item = 0; item < combo->count(); ++item) {
      if (std::string cut = wider(combo->itemText(item), room); !cut.empty()) return cut;
    }
    return {};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    if (button->text().isEmpty()) return {};
    if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
      QStyleOptionButton option;
      option.initFrom(push);
      option.rect = push->rect();
      return wider(
          button->text(),
          push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width());
    }
    return button->sizeHint().width() > button->width()
               ? "cut (" + std::to_string(button->sizeHint().width()) + " > " +
                     std::to_string(button->width()) + "): " + button->text().toStdString()
               : std::string();
  }
  return {};
}

// Every text shown inside `root` that does not stand whole, with its language and place.
std::vector<std::string> cutTexts(const QWidget& root, int language, const std::string& where) {
  std::vector<std::string> cut;
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    // Sheets and boxes of the root are windows of their own, walked on their own.
    if (!widget->isVisibleTo(&root) || widget->window() != root.window()) continue;
    if (std::string what = cutText(*widget); !what.empty()) {
      cut.push_back("language " + std::to_string(language) + ", " + where + ": " + what);
    }
  }
  return cut;
}

// Texts drawn over each other: two shown controls with a text whose frames overlap (a control
// and what it holds do not count).
std::vector<std::string> overlappingTexts(const QWidget& root, int language,
                                          const std::string& where) {
  const auto textOf = [](const QWidget* widget) -> QString {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
  };
  std::vector<const QWidget*> texts;
  for (const QWidget* widget : root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (widget->isVisibleTo(&root) && widget->window() == root.window() &&
        (!textOf(widget).isEmpty() || qobject_cast<const QComboBox*>(widget) != nullptr ||
         widget->findChild<QAbstractButton*>() != nullptr)) {
      texts.push_back(widget);
    }
  }
  std::vector<std::string> overlaps;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i]->geometry().intersects(texts[j]->geometry())) {
        const auto name = [&](const QWidget* widget) {
          const QString text = textOf(widget);
          return (text.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : text)
              .toStdString();
        };
        overlaps.push_back("language " + std::to_string(language) + ", " + where +
                           ": overlapping: " + name(texts[i]) + " / " + name(texts[j]));
      }
    }
  }
  return overlaps;
}

// The basic settings page of every listed model and the all-settings sheet of every model that
// has one, in every language: every row title, on/off and gain cell, pop-up item, the note and
// every other text stands whole in its control, at a readable size.
TEST_F(WindowTexts, EveryTextOfTheBasicPageAndTheSheetFitsInEveryLanguage) {
  auto& controller = startController();
  controller.window().show();
  app::DeviceSettingsViewController& page = *controller.deviceSettingsViewController();
  // Every model the page or the sheet knows, at the firmware versions where their rows change.
  std::vector<std::pair<int, std::pair<int, int>>> units;
  std::set<std::pair<int, int>> sheetLists;  // (model, list) seen
  std::set<std::pair<app::basic_page::RowSet, int>> pageLayouts;
  const std::pair<int, int> versions[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 4}, {1, 5},
                                          {2, 0}, {2, 1}, {2, 2}, {2, 5}, {3, 0}, {3, 1},
                                          {3, 2}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {9, 9}};
  for (int model = 0x2000; model < 0x7000; ++model) {
    if (app::basic_page::groupOf(model) == app::basic_page::Group::kUnlisted) continue;
    for (const auto& [major, minor] : versions) {
      device_data::ORVABluetoothDeviceData record;
      record.setDeviceRecognized(model);
      record.setDeviceVersionMajor(major);
      record.setDeviceVersionMinor(minor);
      settings::SheetInputs inputs;
      inputs.model = model;
      inputs.reference = record;
      const int list = settings::rowListNumber(inputs);
      const auto placement = app::basic_page::placementFor(model, record);
      const bool newList = list != 0 && sheetLists.insert({model, list}).second;
      const bool newLayout = pageLayouts
                                 .insert({app::basic_page::rowsShown(model, record),
                                          placement ? placement->variant : -1})
                                 .second;
      if (newList || newLayout) units.push_back({model, {major, minor}});
    }
  }
  std::vector<std::string> cut;
  for (const auto& [model, version] : units) {
    showSettingsPage(7, model, version.first, version.second);
    const bool sheet = !page.btnAllSettings()->isHidden();
    if (sheet) page.moveToAllSettins();
    for (int language = 0; language < ui_text::kLanguageCount; ++language) {
      controller.setLanguageManager(language);
      controller.setControlsFont();
      page.setControls();
      page.callTableviewReloadDataForOutsideClass();
      QCoreApplication::processEvents();
      std::stringstream where;
      where << "model 0x" << std::hex << model << std::dec << " " << version.first << "."
            << version.second;
      for (const std::string& text : cutTexts(*page.view(), language, where.str() + " page")) {
        cut.push_back(text);
      }
      for (const std::string& text :
           overlappingTexts(*page.view(), language, where.str() + " page")) {
        cut.push_back(text);
      }
      if (sheet) {
        for (const std::string& text :
             cutTexts(*page.sheetDeviceAllSettings(), language, where.str() + " sheet")) {
          cut.push_back(text);
        }
      }
    }
    if (sheet) page.endSheetDeviceAllSettings();
  }
  std::sort(cut.begin(), cut.end());
  cut.erase(std::unique(cut.begin(), cut.end()), cut.end());
  std::string listed;
  for (const std::string& text : cut) listed += text + "\n";
  EXPECT_TRUE(cut.empty()) << cut.size() << " texts do not stand whole:\n" << listed;
}

// The FM radio page in every language, with its labels and with the key hints in their place.
TEST_F(WindowTexts, EveryTextOfTheFmPageFitsInEveryLanguage) {
  auto& controller = startController();
  controller.window().show();
  app::DeviceSettingsSecondViewController& page = *controller.deviceSettingsSecondViewController();
  std::vector<std::string> cut;
  for (int model : {0x3310, 0x3128, 0x6030}) {
    showSettingsPage(8, model, 2, 1, [](device_data::ORVABluetoothDeviceData& r) {
      r.setFmRadioPresetsAt(0, 10790);
    });
    for (int language = 0; language < ui_text::kLanguageCount; ++language) {
      controller.setLanguageManager(language);
      controller.setControlsFont();
      for (bool hints : {false, true}) {
        controller.setShowShortcuts(hints);
        page.setControls();
        QCoreApplication::processEvents();
        std::stringstream where;
        where << "FM page of 0x" << std::hex << model << (hints ? " with key hints" : "");
        for (const std::string& text : cutTexts(*page.view(), language, where.str())) {
          cut.push_back(text);
        }
      }
    }
  }
  std::string listed;
  for (const std::string& text : cut) listed += text + "\n";
  EXPECT_TRUE(cut.empty()) << cut.size() << " texts do not stand whole:\n" << listed;
}

}  // namespace
}  // namespace app_test
