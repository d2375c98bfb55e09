// The language sheet: rows and languages, re-texting while a row is picked, and what OK and Cancel
// change.
#include "app_fixture.h"

#include "app/language_sheet.h"
#include "app/text_fitting.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include "text/controller_texts.h"

#include <QApplication>
#include <QLabel>

#include <vector>

namespace app_test {
namespace {

using Controller = app::ZADIDivezidizAzerideAppController;

// The catalog text is UTF-8 in a string_view that need not end in a null, so its length is passed
// explicitly.
QString text(std::string_view catalogText) {
  return QString::fromUtf8(catalogText.data(), static_cast<qsizetype>(catalogText.size()));
}

// Checks that the sheet's row order and the language numbers map to each other both ways, and what
// happens outside the range.
TEST(LanguageSheetRows, RowsAndLanguagesMapBothWays) {
  // languages[row] is the language shown in that row: row 2 holds language 6 and language 6 maps
  // back to row 2; row 8 holds language 5, which is Korean.
  const int languages[] = {0, 1, 6, 3, 2, 7, 8, 9, 5, 4, 10, 11, 12};
  for (int row = 0; row < 13; ++row) {
    EXPECT_EQ(Controller::languageManagerFromButtonCellIndex(row), languages[row]) << row;
    EXPECT_EQ(Controller::buttonCellIndexFromLanguageManager(languages[row]), row) << row;
  }
  // Anything outside 0 to 12 maps to 0 both ways, so row 13 gives language 0 and language 100
  // gives row 0.
  for (int outside : {-1, 13, 100}) {
    EXPECT_EQ(Controller::languageManagerFromButtonCellIndex(outside), 0);
    EXPECT_EQ(Controller::buttonCellIndexFromLanguageManager(outside), 0);
  }
}

// Adds to ShellTest a way to reach the sheet already open over a Korean window.
class LanguageSheetTest : public ShellTest {
 protected:
  // A started controller in Korean with the sheet open.
  Controller& openInKorean() {
    auto& controller = startController();
    // The language is set and the controls re-texted before opening, because opening preselects
    // the row from the window's language.
    controller.setLanguageManager(ui_text::kKorean);
    controller.setControls();
    controller.openLanguageManager();
    return controller;
  }
};

TEST_F(LanguageSheetTest, PickingARowRetextsOnlyTheSheet) {
  auto& controller = openInKorean();
  app::LanguageSheet& sheet = controller.sheetLanguageManager();
  EXPECT_TRUE(sheet.isVisible());
  // Row 8 is Korean in the mapping checked above.
  EXPECT_EQ(sheet.selectedRow(), 8);
  EXPECT_EQ(sheet.btnLanguageManagerOK->text(), text(ui_text::vexa_string_ok_in(ui_text::kKorean)));
  EXPECT_EQ(sheet.btnApplyToLanguageFirmware->text(), QStringLiteral("음성안내 언어에 적용"));

  // Clicking a label picks row 4 and re-texts the whole sheet in German, including the window
  // title and the names of the other languages.
  sheet.labelButtons[4]->click();  // German
  EXPECT_EQ(sheet.selectedRow(), 4);
  EXPECT_EQ(sheet.btnApplyToLanguageFirmware->text(),
            QStringLiteral("Auf Firmware-Sprache anwenden"));
  EXPECT_EQ(sheet.boxLanguageManager->title(), QStringLiteral("Sprache der Manager-Software"));
  EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Sprache der Manager-Software"));
  EXPECT_EQ(sheet.btnLanguageManagerCancel->text(), QStringLiteral("ABBRECHEN"));
  EXPECT_EQ(sheet.labelButtons[0]->text(), QStringLiteral(" Englisch"));
  EXPECT_EQ(sheet.labelButtons[4]->text(), QStringLiteral(" Deutsch"));
  EXPECT_EQ(sheet.labelButtons[8]->text(), QStringLiteral(" Koreanisch"));
  // The window stays Korean until OK.
  EXPECT_EQ(controller.languageManager(), ui_text::kKorean);
  // The window's button keeps its Korean text of mode 3 while the sheet shows German.
  EXPECT_EQ(controller.window().btnDeviceSelection->text(),
            text(ui_text::vexa_string_mode_in(3, ui_text::kKorean)));

  // Row 10 holds language 10.
  sheet.buttonCells[10]->click();  // a radio cell re-texts as well: Finnish
  EXPECT_EQ(sheet.btnApplyToLanguageFirmware->text(),
            QStringLiteral("Aseta laiteohjelmiston kieli"));

  // Cancel hides the sheet and drops the picked row, leaving the window's language as it was.
  controller.languageManagerCancel();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(controller.languageManager(), ui_text::kKorean);
  // Opening again starts from the window's language.
  controller.openLanguageManager();
  // Reopening selects row 8 again rather than the Finnish row picked before Cancel.
  EXPECT_EQ(sheet.selectedRow(), 8);
}

// Japanese, Korean and Chinese are drawn in their own script's font where one is installed, in the
// sheet while their row is picked and in the window once chosen; other languages in the usual one.
TEST_F(LanguageSheetTest, SheetAndWindowTakeTheFontOfTheLanguagesScript) {
  // The usual font is the application's default; languages without a script font of their own must
  // get it back exactly.
  const QFont usual = QApplication::font();
  // families().value(0) gives the first family name, or an empty string when there is none.
  const QString japanese = app::languageFont(usual, ui_text::kJapanese).families().value(0);
  const QString korean = app::languageFont(usual, ui_text::kKorean).families().value(0);
  // When both languages resolve to the same family, no distinct script fonts are installed and the
  // font checks would prove nothing.
  if (japanese == korean) {
    GTEST_SKIP() << "no font of the Japanese and Korean scripts installed";
  }
  auto& controller = openInKorean();
  app::LanguageSheet& sheet = controller.sheetLanguageManager();
  // A sheet opened over a Korean window starts in the Korean font.
  EXPECT_EQ(sheet.font().families().value(0), korean);
  // Row 9 is Japanese.
  sheet.labelButtons[9]->click();
  EXPECT_EQ(sheet.font().families().value(0), japanese);
  // The row labels take the picked language's font along with the sheet.
  EXPECT_EQ(sheet.labelButtons[0]->font().families().value(0), japanese);
  sheet.labelButtons[0]->click();
  // Row 0 restores the whole usual font, compared as a QFont and not only by family.
  EXPECT_EQ(sheet.font(), usual);

  sheet.labelButtons[9]->click();
  // Once OK applies Japanese, the window and its controls take the Japanese font.
  controller.languageManagerOK();
  EXPECT_EQ(controller.window().font().families().value(0), japanese);
  EXPECT_EQ(controller.window().btnDeviceSelection->font().families().value(0), japanese);
  EXPECT_EQ(controller.window().tfStatus->font().families().value(0), japanese);
  controller.openLanguageManager();
  // Row 4 is German, which brings the window back to the usual font.
  sheet.labelButtons[4]->click();
  controller.languageManagerOK();
  EXPECT_EQ(controller.window().font(), usual);
}

// Picking a language re-texts the sheet but moves nothing: the sheet, its rows, the check box and
// the buttons keep their places, so the next click lands where the user aimed.
TEST_F(LanguageSheetTest, PickingALanguageMovesNothing) {
  auto& controller = startController();
  // The window is shown so the sheet is laid out and its geometry is real.
  controller.window().show();
  controller.openLanguageManager();
  app::LanguageSheet& sheet = controller.sheetLanguageManager();
  // The lambda handles pending events first, so any relayout from re-texting is applied before
  // reading; it gathers the sheet, its three buttons, then each row's cell and label, 4 + 2 *
  // kRowCount frames.
  const auto geometries = [&sheet] {
    QCoreApplication::processEvents();
    std::vector<QRect> frames{sheet.geometry(), sheet.btnLanguageManagerOK->geometry(),
                              sheet.btnLanguageManagerCancel->geometry(),
                              sheet.btnApplyToLanguageFirmware->geometry()};
    for (int row = 0; row < app::LanguageSheet::kRowCount; ++row) {
      frames.push_back(sheet.buttonCells[static_cast<std::size_t>(row)]->geometry());
      frames.push_back(sheet.labelButtons[static_cast<std::size_t>(row)]->geometry());
    }
    return frames;
  };
  const std::vector<QRect> opened = geometries();
  // Every row is picked in order, starting from the frames taken when the sheet was opened.
  for (int row = 0; row < app::LanguageSheet::kRowCount; ++row) {
    sheet.labelButtons[static_cast<std::size_t>(row)]->click();
    ASSERT_EQ(sheet.selectedRow(), row);
    // Any control that grew, shrank or moved after re-texting makes the frames differ.
    EXPECT_EQ(geometries(), opened) << "after picking row " << row;
    // Every text of the sheet stands whole in its control.
    EXPECT_GE(sheet.btnLanguageManagerOK->width(), sheet.btnLanguageManagerOK->sizeHint().width())
        << row;
    // A button narrower than its size hint would cut its text.
    EXPECT_GE(sheet.btnLanguageManagerCancel->width(),
              sheet.btnLanguageManagerCancel->sizeHint().width())
        << row;
    EXPECT_GE(sheet.btnApplyToLanguageFirmware->width(),
              sheet.btnApplyToLanguageFirmware->sizeHint().width())
        << row;
    // A label whose title had to be shortened to fit reports elided.
    for (const app::FittedButton* label : sheet.labelButtons) {
      EXPECT_FALSE(label->titleFit().elided) << row;
    }
  }
  controller.languageManagerCancel();
  // Opening it again in another language keeps the same places too.
  controller.setLanguageManager(ui_text::kJapanese);
  // The sheet opened from a Japanese window must take the same frames as when opened before.
  controller.openLanguageManager();
  EXPECT_EQ(geometries(), opened);
}

// OK without a new row or a changed check box keeps the language and the flag and re-texts
// nothing.
TEST_F(LanguageSheetTest, OkWithoutChangeTouchesNothing) {
  auto& controller = openInKorean();
  // The flag's state before OK, to compare with after.
  const bool apply = controller.applyToLanguageFirmware();
  // Marker texts show whether OK re-texted the window; they must still be there afterwards.
  controller.window().tfStatus->setText(QStringLiteral("left as it was"));
  controller.window().btnDeviceSelection->setText(QStringLiteral("left as it was"));
  controller.languageManagerOK();
  EXPECT_FALSE(controller.sheetLanguageManager().isVisible());
  EXPECT_EQ(controller.languageManager(), ui_text::kKorean);
  EXPECT_EQ(controller.applyToLanguageFirmware(), apply);
  EXPECT_EQ(controller.window().tfStatus->text(), QStringLiteral("left as it was"));
  EXPECT_EQ(controller.window().btnDeviceSelection->text(), QStringLiteral("left as it was"));
}

// Toggling only the check box stores the flipped flag and still refreshes the window's texts,
// while the language stays Korean.
TEST_F(LanguageSheetTest, OkWithTheCheckBoxOnlyStoresItAndRefreshes) {
  auto& controller = openInKorean();
  const bool apply = controller.applyToLanguageFirmware();
  controller.sheetLanguageManager().btnApplyToLanguageFirmware->click();
  // The stale marker must be replaced by the Korean mode-3 text after OK.
  controller.window().btnDeviceSelection->setText(QStringLiteral("stale"));
  controller.languageManagerOK();
  EXPECT_EQ(controller.applyToLanguageFirmware(), !apply);
  EXPECT_EQ(controller.languageManager(), ui_text::kKorean);
  EXPECT_EQ(controller.window().btnDeviceSelection->text(),
            text(ui_text::vexa_string_mode_in(3, ui_text::kKorean)));
}

TEST_F(LanguageSheetTest, OkAppliesTheLanguageToWindowStatusAndThePageShown) {
  struct Case {
    int mode;
    int row;
    int language;
  };
  // Each case pairs a page with a row and that row's language: mode 5 with row 4 (German), mode 6
  // with row 12, mode 7 with row 10, and mode 3 with row 9.
  for (const Case& c : {Case{5, 4, ui_text::kGerman}, Case{6, 12, ui_text::kPolish},
                        Case{7, 10, ui_text::kFinnish}, Case{3, 9, ui_text::kJapanese}}) {
    SCOPED_TRACE(c.mode);
    // SetUp runs again so each case starts from the fixture's initial state with a new controller.
    SetUp();
    auto& controller = startController();
    // A recognized device target is set before entering the page, and the ASSERT confirms the mode
    // was really reached.
    controller.setDeviceTarget(0x4D10);
    controller.setRecognized(true);
    controller.setDetailViewController(c.mode);
    ASSERT_EQ(controller.mode(), c.mode);
    controller.openLanguageManager();
    // changeLanguageManager picks the row as a click on it would.
    controller.changeLanguageManager(c.row);
    controller.languageManagerOK();
    EXPECT_EQ(controller.languageManager(), c.language);
    EXPECT_EQ(controller.strLanguageManager(), text(ui_text::vexa_language_manager(c.language)));
    EXPECT_EQ(controller.window().btnFirmwareUpdate->text(),
              text(ui_text::vexa_string_mode_in(5, c.language)));
    // The status line is re-texted to the controller's status string, which must not be empty.
    EXPECT_EQ(controller.window().tfStatus->text(), controller.getStrStatus());
    EXPECT_FALSE(controller.window().tfStatus->text().isEmpty());
    // Modes 5, 6 and 7 show a page with a back button whose text must follow the new language;
    // mode 3 has none to check.
    const QPushButton* back = c.mode == 5   ? controller.updateViewController()->btnBack()
                              : c.mode == 6 ? controller.restoreViewController()->btnBack()
                              : c.mode == 7 ? controller.deviceSettingsViewController()->btnBack()
                                            : nullptr;
    if (back != nullptr) {
      EXPECT_EQ(back->text(), text(ui_text::vexa_string_back_in(c.language)));
    }
  }
}

// While processing, the language button must not open the sheet even when it is enabled.
TEST_F(LanguageSheetTest, RefusedWhileBusy) {
  auto& controller = startController();
  controller.setOnProcessing(true);
  // The button is enabled by hand so the click reaches the controller and the refusal can only
  // come from the busy state.
  controller.window().btnLanguageManager->setEnabled(true);
  controller.window().btnLanguageManager->click();
  EXPECT_FALSE(controller.sheetLanguageManager().isVisible());
  controller.setOnProcessing(false);
  controller.window().btnLanguageManager->click();
  EXPECT_TRUE(controller.sheetLanguageManager().isVisible());
  controller.languageManagerCancel();
  // The menu item opens the same sheet once the window is no longer busy.
  controller.window().menuItemManagerLanguage->trigger();
  EXPECT_TRUE(controller.sheetLanguageManager().isVisible());
}

}  // namespace
}  // namespace app_test
