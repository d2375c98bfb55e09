// The basic settings page's fixed controls in the running window: which rows a model shows and
// where, the values they show, the information boxes, Default and the unsaved-changes rule.
#include "pages/settings/basic_settings_rules.h"
#include "pages/settings_fixture.h"

#include "app/geometry.h"
#include "app/message_box.h"
#include "device_data/setting_words.h"
#include "text/controller_texts.h"
#include "text/settings_texts.h"

#include <edition.h>

#include <QDir>

#include <sstream>

namespace app_test {
namespace {

using app::basic_page::FixedRow;
namespace row = app::basic_page;

class BasicSettingsPage : public SettingsPageTest {
 protected:
  app::ZADIDivezidizAzerideAppController& onBasicPage(
      int model, int major, int minor, const std::function<void(Record&)>& adjust = {}) {
    // Builds the record recognized for `model` at firmware `major`.`minor` and lets the test
    // change it before the page sees it. It then opens the settings page in mode 7, passing
    // `model` for both of `onSettingsPage`'s model arguments. The controller is returned so a test
    // can change the language or shortcut display afterwards.
    Record record = recognizedRecord(model, major, minor);
    // With the default empty `adjust`, the page gets the recognized record unchanged.
    if (adjust) adjust(record);
    return onSettingsPage(7, model, model, record);
  }

  // A row counts as shown when its label is visible; the control's own visibility is not
  // consulted.
  bool shown(FixedRow fixedRow) { return !basicPage().fixedRow(fixedRow).label->isHidden(); }

  // Walks every `FixedRow` index in ascending order, so the result is in enum order. The
  // parameterized expectations must be listed in that order, because `EXPECT_EQ` compares the
  // whole vector.
  std::vector<FixedRow> rowsShown() {
    std::vector<FixedRow> rows;
    for (int i = 0; i < row::kFixedRowCount; ++i) {
      if (shown(static_cast<FixedRow>(i))) rows.push_back(static_cast<FixedRow>(i));
    }
    return rows;
  }

  // Converts a rectangle measured from the page's bottom-left corner into a widget frame, using
  // the page height. This lets the expectations be written in those coordinates.
  static QRect frame(int x, int y, int width, int height) {
    return app::frameFromBottomLeft(app::kPageSize.height(), {x, y, width, height});
  }
};

// One case of which rows a unit shows: the model, the firmware it is recognized at, and the rows
// expected, in `FixedRow` order.
struct Visible {
  int model;
  int major;
  int minor;
  std::vector<FixedRow> rows;
};

class RowsByModel : public BasicSettingsPage, public testing::WithParamInterface<Visible> {};

TEST_P(RowsByModel, ShowTheirGroupsRowsOnly) {
  const Visible& c = GetParam();
  // The page is reopened for each parameter, so no row visibility carries over from an earlier
  // case.
  onBasicPage(c.model, c.major, c.minor);
  // The comparison is exact: a row shown but not expected fails as surely as a missing one.
  EXPECT_EQ(rowsShown(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    BasicSettingsPage, RowsByModel,
    testing::Values(
        Visible{0x4D10, 3, 2, {row::kIntercomVox, row::kHandsfreeVox, row::kEdr, row::kEdrNote}},
        Visible{0x4D10,
                4,
                1,
                {row::kIntercomVox, row::kHandsfreeVox, row::kEdr, row::kEdrNote, row::kPlc,
                 row::kBitpoolRate, row::kMicrophoneBoost}},
        Visible{0x4D10,
                4,
                2,
                {row::kIntercomVox, row::kHandsfreeVox, row::kEdr, row::kBitpoolRate,
                 row::kMicrophoneBoost}},
        Visible{0x4D10,
                5,
                0,
                {row::kIntercomVox, row::kHandsfreeVox, row::kEdr, row::kBitpoolRate,
                 row::kMicrophoneBoost, row::kSidetone}},
        Visible{
            0x2020,
            1,
            0,
            {row::kIntercomVox, row::kHandsfreeVox, row::kEdr, row::kBitpoolRate, row::kSidetone}},
        Visible{0x2020,
                1,
                1,
                {row::kIntercomVox, row::kHandsfreeVox, row::kEdr, row::kBitpoolRate,
                 row::kSidetone, row::kAdvancedNoiseControl}},
        Visible{0x5210, 1, 0, {row::kRadioTransmitGain, row::kAudioChannelTimeout}},
        Visible{0x6430, 1, 0, {row::kHandsfreeVox}},
        Visible{0x3110, 1, 0, {}},  // its settings are on the all-settings sheet
        Visible{0x7E7E, 1, 0,
                [] {  // unlisted: every row
                  // Builds the full list for the unlisted model, from 0 up to `kFixedRowCount`, so
                  // adding a row to the enum needs no change here.
                  std::vector<FixedRow> all;
                  for (int i = 0; i < row::kFixedRowCount; ++i) all.push_back(FixedRow(i));
                  return all;
                }()}),
    [](const auto& info) {
      // Gives each case a readable test name. For example, `{0x4D10, 4, 1}` becomes
      // `Model4D10At4_1`.
      const Visible& c = info.param;
      std::ostringstream name;
      // `std::dec` is restored after the model so that major and minor print in decimal.
      name << "Model" << std::hex << std::uppercase << c.model << std::dec << "At" << c.major << "_"
           << c.minor;
      return name.str();
    });

TEST_F(BasicSettingsPage, RowsTakeTheirFramesByGroupAndFirmware) {
  // The same row moves with model and firmware. For example, the EDR note's frame starts at y 140
  // on 0x4D10 4.1 but at y 165 on 0x4D05 1.1. Each `onBasicPage` call reopens the page, so each
  // check sees only that unit's layout.
  onBasicPage(0x4D10, 4, 1);
  EXPECT_EQ(basicPage().lblNoteEDR()->geometry(), frame(50, 140, 424, 34));
  EXPECT_EQ(basicPage().fixedRow(row::kPlc).label->geometry(), frame(50, 115, 207, 17));
  EXPECT_EQ(basicPage().fixedRow(row::kMicrophoneBoost).control->geometry(),
            frame(289, 64, 182, 18));
  onBasicPage(0x4D05, 1, 1);
  EXPECT_EQ(basicPage().lblNoteEDR()->geometry(), frame(50, 165, 424, 34));
  EXPECT_EQ(basicPage().fixedRow(row::kPlc).control->geometry(), frame(289, 138, 182, 18));
  onBasicPage(0x2120, 1, 0);
  EXPECT_EQ(basicPage().fixedRow(row::kHandsfreeVox).label->geometry(), frame(50, 201, 207, 17));
  onBasicPage(0x2010, 1, 0);
  EXPECT_EQ(basicPage().fixedRow(row::kEdr).control->geometry(), frame(289, 198, 182, 18));
  onBasicPage(0x4310, 1, 0);
  EXPECT_EQ(basicPage().fixedRow(row::kMotionSensorSensitivity).control->geometry(),
            frame(289, 171, 182, 23));
  onBasicPage(0x5522, 1, 0);
  // On 0x5522 the all-settings button takes a row frame and is visible, while the apply note label
  // is hidden.
  EXPECT_EQ(basicPage().btnAllSettings()->geometry(), frame(50, 151, 207, 17));
  EXPECT_FALSE(basicPage().btnAllSettings()->isHidden());
  EXPECT_TRUE(basicPage().lblNoteApply()->isHidden());
  onBasicPage(0x3110, 3, 1);
  // On 0x3110 3.1 the same button gets a different, wider frame.
  EXPECT_EQ(basicPage().btnAllSettings()->geometry(), frame(137, 76, 250, 19));
}

TEST_F(BasicSettingsPage, TheNoteButtonByLanguageAndGroup) {
  struct Case {
    int model;
    int language;
    bool button;
  };
  // The note button depends on both model and language: 0x2010 shows it in language 7 but not in
  // 0. 0x6430 shows it in neither language tried. 0x4D10 shows it in language 1.
  for (const Case& c : {Case{0x2010, 7, true}, Case{0x2010, 0, false}, Case{0x6430, 7, false},
                        Case{0x6430, 1, false}, Case{0x4D10, 1, true}}) {
    auto& controller = onBasicPage(c.model, 1, 0);
    // The language is changed after the page is built, so `setControls` must run again for the
    // button to follow it.
    controller.setLanguageManager(c.language);
    basicPage().setControls();
    // Shown and enabled are expected to agree, while the label stays visible in every case. The
    // hex model in the message identifies the failing case.
    EXPECT_EQ(!basicPage().btnNoteApply()->isHidden(), c.button) << std::hex << c.model;
    EXPECT_EQ(basicPage().btnNoteApply()->isEnabled(), c.button);
    EXPECT_FALSE(basicPage().lblNoteApply()->isHidden());
  }
}

// How the stored values select cells and items (the stored EDR, noise control, gain control and
// audio boost values are disable flags); a value outside a pop-up's items selects none.
TEST_F(BasicSettingsPage, ControlsShowTheStoredValues) {
  struct Case {
    int model;
    FixedRow fixedRow;
    // A plain function pointer is used, and the lambdas in the table convert to it because none of
    // them captures anything.
    void (*store)(Record&);
    int shown;
  };
  // `shown` is the selected radio column or pop-up index, with -1 meaning nothing is selected.
  // Worked values from the table: radio transmit gain 14 and 20 both select item 1, while 17
  // selects item 2. Audio multitasking sensitivity 10 selects item 0 and 0 selects item 10, so
  // those items run in reverse.
  const Case cases[] = {
      {0x4D10, row::kEdr, [](Record& r) { r.setEdr(1); }, 1},
      {0x4D10, row::kEdr, [](Record& r) { r.setEdr(0); }, 0},
      {0x4D10, row::kIntercomVox, [](Record& r) { r.setIntercomVOX(1); }, 0},
      {0x4120, row::kAdvancedNoiseControl, [](Record& r) { r.setAdvancedNoiseControl(1); }, 1},
      {0x4120, row::kAutoGainControl, [](Record& r) { r.setAutoGainControl(1); }, 1},
      {0x3030, row::kAudioBoost, [](Record& r) { r.setAudioBoost(1); }, 1},
      {0x5210, row::kRadioTransmitGain, [](Record& r) { r.setRadioTransmitGain(14); }, 1},
      {0x5210, row::kRadioTransmitGain, [](Record& r) { r.setRadioTransmitGain(20); }, 1},
      {0x5210, row::kRadioTransmitGain, [](Record& r) { r.setRadioTransmitGain(17); }, 2},
      {0x4310, row::kMotionSensorSensitivity,
       [](Record& r) { device_data::setBasicSettingTOVASKMotionSensorSensitivity(r, 3); }, 2},
      {0x4310, row::kMotionSensorSensitivity,
       [](Record& r) { device_data::setBasicSettingTOVASKMotionSensorSensitivity(r, 0); }, -1},
      {0x4310, row::kAudioMultitaskingSensitivity,
       [](Record& r) { device_data::setBasicSettingTOVASKAudioMultitaskingSensitivity(r, 10); }, 0},
      {0x4310, row::kAudioMultitaskingSensitivity,
       [](Record& r) { device_data::setBasicSettingTOVASKAudioMultitaskingSensitivity(r, 0); }, 10},
      {0x4310, row::kAudioMultitaskingSensitivity,
       [](Record& r) { device_data::setBasicSettingTOVASKAudioMultitaskingSensitivity(r, 12); },
       -1},
  };
  for (const Case& c : cases) {
    onBasicPage(c.model, 1, 0, c.store);
    const auto& widgets = basicPage().fixedRow(c.fixedRow);
    const int selected =
        widgets.radio != nullptr ? widgets.radio->selectedColumn() : widgets.popUp->currentIndex();
    EXPECT_EQ(selected, c.shown) << std::hex << c.model << std::dec << " row " << c.fixedRow;
  }
  // A user's choice is stored; selecting from code stores nothing.
  auto& controller = onBasicPage(0x4310, 1, 0);
  QComboBox* motion = basicPage().fixedRow(row::kMotionSensorSensitivity).popUp;
  (void)controller;
  // `setCurrentIndex` from code does not emit `activated`, so nothing is recorded as changed.
  motion->setCurrentIndex(1);
  EXPECT_FALSE(basicPage().isSettingsChanged());
  // Emitting `activated(2)` stands for a user's pick. Index 2 stores 3, the same mapping the
  // earlier case showed in reverse (stored 3 selected index 2).
  emit motion->activated(2);
  EXPECT_EQ(device_data::getBasicSettingTOVASKMotionSensorSensitivity(basicPage().dataCurrent()),
            3);
}

TEST_F(BasicSettingsPage, InformationBoxesWithTheirSizesAndTheSupportMail) {
  struct Case {
    int model;
    FixedRow fixedRow;
    int language;
    int size;
    ui_text::HelpText text;
  };
  const Case cases[] = {
      {0x4D10, row::kPlc, 0, 4, ui_text::HelpText::stringInformationPLC},
      {0x4D10, row::kBitpoolRate, 0, 2, ui_text::HelpText::stringInformationBitpoolRate},
      {0x4D10, row::kMicrophoneBoost, 0, 3, ui_text::HelpText::stringInformationMicrophoneBoost},
      {0x4D10, row::kMicrophoneBoost, 4, 4, ui_text::HelpText::stringInformationMicrophoneBoost},
      {0x4120, row::kAutoGainControl, 0, 4, ui_text::HelpText::stringInformationAutoGainControl},
      {0x7E7E, row::kAudioMultitasking, 0, 6,
       ui_text::HelpText::stringInformationAudioMultitasking},
  };
  for (const Case& c : cases) {
    // Every case opens its unit at firmware 4.1.
    auto& controller = onBasicPage(c.model, 4, 1);
    controller.setLanguageManager(c.language);
    basicPage().fixedRow(c.fixedRow).information->click();
    // Status 2 is the plain information box. Only the first 12 characters of the help text in that
    // language are compared.
    EXPECT_EQ(controller.messageBoxStatus(), 2);
    EXPECT_TRUE(controller.messageBoxText().startsWith(
        QString::fromUtf8(ui_text::helpText(c.text, c.language)).left(12)));
    // The size can depend on language: microphone boost gives size 3 in language 0 and size 4 in
    // language 4.
    EXPECT_EQ(shownBoxSize(), c.size) << c.fixedRow;
    // The box is closed so the next case's click opens a fresh one.
    controller.messageBoxOK();
  }

  auto& controller = onBasicPage(0x4D10, 4, 1);
  basicPage().fixedRow(row::kEdr).information->click();
  // The EDR box is a different kind, status 9, and carries the support address.
  EXPECT_EQ(controller.messageBoxStatus(), 9);
  EXPECT_TRUE(controller.messageBoxText().contains(QString::fromUtf8(edition::kSupportAddress)));
  EXPECT_EQ(shownBoxSize(), 3);
  controller.messageBoxCancel();  // "SEND Email"
  // Its Cancel answer opens exactly one URL, and that URL uses the `mailto` scheme.
  ASSERT_EQ(log_.openedUrls.size(), 1u);
  EXPECT_EQ(log_.openedUrls[0].scheme(), QStringLiteral("mailto"));

  // A model the product-name table does not know fills in nothing.
  onBasicPage(0x7E7E, 1, 0);
  basicPage().fixedRow(row::kRadioTransmitGain).information->click();
  // The unknown model's name is empty, which leaves two spaces in "from  to" rather than any
  // placeholder text.
  EXPECT_FALSE(controller_->messageBoxText().contains(QStringLiteral("(null)")));
  EXPECT_TRUE(
      controller_->messageBoxText().contains(QStringLiteral("audio out from  to connected")));
}

// The page's Default keeps the words the unit owns and forces what the model asks for.
TEST_F(BasicSettingsPage, DefaultKeepsAndForcesByModel) {
  auto& controller = onBasicPage(0x4D16, 2, 0, [](Record& r) {
    // Word 0 starts with phone VOX and EDR off; word 1 holds a value that Default must not touch.
    r.setBasicSetting20At(0, 0x0004);  // phone VOX off, EDR off
    r.setBasicSetting20At(1, 0x0ABC);
  });
  (void)controller;
  // After Default, word 1 keeps 0x0ABC. Word 0 becomes 0x0021, with phone VOX 1, EDR 0, high
  // quality A2DP 1 and sidetone 0.
  basicPage().btnDefault()->click();
  const Record& edited = basicPage().dataCurrent();
  EXPECT_EQ(edited.basicSettingTOVASK(1), 0x0ABC);
  EXPECT_EQ(device_data::GetBasicSettingWEMBLORVOXPhone(edited), 1);
  EXPECT_EQ(device_data::GetBasicSettingEDR(edited), 0);
  EXPECT_EQ(device_data::GetBasicSettingWEMBLORHighQulityA2DP(edited), 1);
  EXPECT_EQ(device_data::GetBasicSettingWEMBLORSidetone(edited), 0);
  EXPECT_EQ(edited.basicSettingTOVASK(0), 0x0021);
  // The factory copy itself stays as it was made.
  EXPECT_NE(basicPage().dataDefault().basicSettingTOVASK(1), 0x0ABC);

  for (int minor : {0, 1}) {
    // At 3.0, Default keeps word 3 as it was. At 3.1 it clears bits 11-13: 0x1AB5 & 0x3800 is
    // 0x1800, and removing that leaves 0x02B5.
    onBasicPage(0x3110, 3, minor, [](Record& r) {
      r.setBasicSetting20At(3, 0x1AB5);  // equalizer 3 in bits 11-13
    });
    basicPage().btnDefault()->click();
    EXPECT_EQ(basicPage().dataCurrent().basicSettingTOVASK(3), minor == 0 ? 0x1AB5 : 0x02B5);
  }
}

// Save is enabled exactly while a value the model's save writes differs from the unit.
TEST_F(BasicSettingsPage, UnsavedChangesAreWhatTheSaveWrites) {
  struct Case {
    int model;
    int major;
    int minor;
    void (*change)(Record&);
    bool changed;
  };
  const Case cases[] = {
      {0x4D10, 3, 2, [](Record& r) { r.setHandsfreeVOX(!r.handsfreeVOX()); }, true},
      {0x4D10, 3, 2, [](Record& r) { r.setMicrophoneBoost(!r.microphoneBoost()); }, false},
      {0x4D10, 4, 0, [](Record& r) { r.setHandsfreeVOX(!r.handsfreeVOX()); }, true},
      {0x5210, 1, 0, [](Record& r) { r.setAudioChannelTimeout(30); }, true},
      {0x5210, 1, 0, [](Record& r) { r.setEdr(!r.edr()); }, false},
      {0x3110, 1, 0, [](Record& r) { r.setBasicSetting20At(9, 1); }, true},
      {0x5510, 1, 0, [](Record& r) { r.setBasicSettingHALMUNCamera(1, 7); }, true},
      {0x5510, 1, 0, [](Record& r) { r.setBasicSettingHALMUNCamera(3, 7); }, false},
      {0x5510, 2, 0, [](Record& r) { r.setBasicSettingHALMUNCamera(3, 7); }, true},
      {0x5576, 1, 0, [](Record& r) { r.setAutoStartRecording(!r.autoStartRecording()); }, true},
      {0x5623, 1, 1, [](Record& r) { r.setBasicSettingDOVRINVOXSensitivity(0, 5); }, true},
      {0x5623, 1, 0, [](Record& r) { r.setBasicSettingDOVRINVOXSensitivity(0, 5); }, false},
      {0x7E7E, 1, 0, [](Record& r) { r.setEdr(!r.edr()); }, false},
  };
  for (const Case& c : cases) {
    // The rule is called directly, with no page. `edited` starts as a copy of `reference`, so the
    // case's change is the only difference.
    const Record reference = recognizedRecord(c.model, c.major, c.minor);
    Record edited = reference;
    c.change(edited);
    // From the table: microphone boost at 3.2 is not counted but hands-free VOX is. EDR on 0x5210
    // is not counted. Camera entry 3 on 0x5510 counts only from firmware 2. VOX sensitivity on
    // 0x5623 counts at 1.1 but not at 1.0. The unlisted 0x7E7E ignores EDR.
    EXPECT_EQ(settings::basicSettingsChanged(c.model, edited, reference), c.changed)
        << std::hex << c.model << std::dec << " " << c.major;
  }
}

// With the key hints on, buttons, labels and cells show them; a label whose information button is
// hidden keeps its text.
TEST_F(BasicSettingsPage, ShortcutHintsReplaceTheTexts) {
  auto& controller = onBasicPage(0x4D10, 4, 1);
  controller.setShowShortcuts(true);
  // `reflectShortcuts` must follow `setShowShortcuts` for the texts to change.
  controller.reflectShortcuts();
  EXPECT_EQ(basicPage().btnSave()->text(), QStringLiteral("[O][C]-S"));
  EXPECT_EQ(basicPage().btnDefault()->text(), QStringLiteral("[C]-D"));
  EXPECT_EQ(basicPage().fixedRow(row::kPlc).label->text(), QStringLiteral("[O][C]-P"));
  // Radio cells get hints of their own, separate from their row's label.
  EXPECT_EQ(basicPage().fixedRow(row::kPlc).radio->cell(1)->text(), QStringLiteral("[S][O]-P"));
  EXPECT_EQ(basicPage().fixedRow(row::kIntercomVox).label->text(), QStringLiteral("VOX Intercom"));
  controller.setShowShortcuts(false);
  controller.reflectShortcuts();
  // Turning the hints off puts the plain texts back.
  EXPECT_EQ(basicPage().btnSave()->text(), QStringLiteral("SAVE"));

  // The EDR row is hidden on this model, so its label keeps its full text, while the shown radio
  // transmit gain row takes a hint.
  auto& other = onBasicPage(0x5210, 1, 0);  // no EDR row
  other.setShowShortcuts(true);
  other.reflectShortcuts();
  EXPECT_EQ(basicPage().fixedRow(row::kEdr).label->text(),
            QStringLiteral("EDR (Enhanced Data Rate)"));
  EXPECT_EQ(basicPage().fixedRow(row::kRadioTransmitGain).label->text(),
            QStringLiteral("[O][C]-R"));
}

// The timeout field only stands in the way while its row is shown; a pop-up without a selection
// stores nothing.
TEST_F(BasicSettingsPage, HiddenTimeoutFieldAndEmptySelectionsChangeNothing) {
  // A simulated unit is attached because this save really runs.
  csrUnit(0x4D10, 3, 2);
  auto& controller = onBasicPage(0x4D10, 3, 2);
  basicPage().tfACT()->setText(QStringLiteral("not a number"));
  // 0x4D10 at 3.2 shows no audio channel timeout row, so the invalid text passes `checkACT`.
  EXPECT_TRUE(basicPage().checkACT());
  basicPage().fixedRow(row::kHandsfreeVox).radio->cell(0)->click();
  basicPage().save();
  EXPECT_TRUE(controller.onProcessing());
  // Status 2 would be the range error box. The save starts instead.
  EXPECT_NE(controller.messageBoxStatus(), 2);
  EXPECT_TRUE(finishSave(basicPage()));
  // A clean save returns 0 and hands over to recognition, which must be finished before the next
  // page opens.
  EXPECT_EQ(basicPage().rcThreadSave(), 0);
  EXPECT_TRUE(finishRecognition());

  onBasicPage(0x4310, 1, 1);
  const Record before = basicPage().dataCurrent();
  // Index -1 is what an empty pop-up reports.
  basicPage().changeSetting(settings::SettingAction::kMotionSensorSensitivity, -1);
  basicPage().changeSetting(settings::SettingAction::kAudioMultitaskingSensitivity, -1);
  EXPECT_FALSE(settings::basicSettingsChanged(0x4310, basicPage().dataCurrent(), before));
}

TEST_F(BasicSettingsPage, TheNoteButtonShowsTheWholeNote) {
  auto& controller = onBasicPage(0x2010, 1, 0);
  controller.setLanguageManager(1);
  basicPage().setControls();
  basicPage().btnNoteApply()->click();
  // The text is the mode name for 7 in bracketed form, a newline, then the whole apply note in
  // language 1, with box size 1.
  EXPECT_EQ(controller.messageBoxStatus(), 2);
  EXPECT_EQ(controller.messageBoxText(),
            QStringLiteral("[") + QString::fromUtf8(ui_text::vexa_string_mode_in(7, 1)) +
                QStringLiteral("]\n") +
                QString::fromUtf8(ui_text::helpText(ui_text::HelpText::stringNoteApply, 1)));
  EXPECT_EQ(shownBoxSize(), 1);
}

// For checking by eye (ODM_SCREENSHOT_DIR names the folder): a model with on/off rows and the note
// and one with the radio transmit gain, in the languages with the longest cells and in CJK.
TEST_F(BasicSettingsPage, Screenshots) {
  const QString folder = qEnvironmentVariable("ODM_SCREENSHOT_DIR");
  // Without the variable the test is skipped, so normal runs produce no files.
  if (folder.isEmpty()) GTEST_SKIP() << "ODM_SCREENSHOT_DIR not set";
  // `mkpath` also creates any missing parent folders.
  QDir().mkpath(folder);
  for (int model : {0x4D10, 0x5210}) {
    for (const auto& [language, tag] :
         {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "de"}, std::pair{4, "ja"},
          std::pair{7, "nl"}, std::pair{8, "ru"}, std::pair{9, "zh"}, std::pair{10, "fi"},
          std::pair{12, "pl"}}) {
      // The page is reopened at 4.1 for each language. Fonts and controller controls are reset
      // before the page's controls, so texts and sizes follow the language.
      auto& controller = onBasicPage(model, 4, 1);
      controller.setLanguageManager(language);
      controller.setControlsFont();
      controller.setControls();
      basicPage().setControls();
      controller.window().show();
      // Showing the window and processing events lets layout happen before `grab`.
      QCoreApplication::processEvents();
      ASSERT_TRUE(controller.window().grab().save(
          folder + QStringLiteral("/basic-%1-%2.png").arg(model, 0, 16).arg(QLatin1String(tag))));
    }
  }
}

}  // namespace
}  // namespace app_test
