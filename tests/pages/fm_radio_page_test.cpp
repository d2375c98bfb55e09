// The FM radio page in the offscreen window: its controls filled from the recognized unit, the
// user's edits (region, checkboxes, steppers, the preset sheet, RDS AF) and saves to simulated
// units.
#include "pages/settings_fixture.h"

#include "pages/settings/device_settings_second_view_controller.h"

#include "app/text_fitting.h"

#include "device_data/fm_block.h"
#include "device_data/fm_region.h"
#include "sim/unit_words.h"
#include "text/controller_texts.h"
#include "text/settings_frame_texts.h"
#include "text/settings_texts.h"
#include "text/status_texts.h"

#include <QDir>
#include <QTest>

namespace app_test {
namespace {

using ui_text::LocalizedTitle;

// Every simulated HID unit answers version 2.1. This matches the firmware that onFmPage records,
// so the worker takes it as the recognized unit. AnotherUnitDropsTheEditsAndWarns changes it to
// 2.2 to make the version check fail.
constexpr std::array<std::uint8_t, 4> kUnitVersion{2, 1, 0, 0};
// The simulated CSR unit is read under these two keys.
// RefusedCsrWriteNamesTheFmSettingAndKeepsTheEdits stores the model under the first and {21, 0}
// under the second so that the unit passes the checks before key 0x029F is written.
constexpr std::uint16_t kPsKeyProductId = 0x02A3;
constexpr std::uint16_t kPsKeyVersion = 0x02A4;

// The FM block a unit answers: no current frequency or preset, `presets` (10 kHz units), RDS AF
// off, `region`.
struct FmState {
  // Region index. The tests use 0 to 5; changeFMRadioRegion takes a value such as 6 as region 0.
  int region = 0;
  // Presets are in 10 kHz units, so 8750 is 87.5 MHz and shows as "87.5". Slots past the end of
  // the vector are stored as 0, which means empty.
  std::vector<int> presets;
  // RDS AF: 0 is off and nonzero is on. The page selects radio column 0 when it is on and column 1
  // when it is off.
  int rds = 0;
};

// The tests use rig_ and controller_ from SettingsPageTest: the simulated units and the
// application controller whose window holds the page.
class FmRadioPage : public SettingsPageTest {
 protected:
  // Dereferences without a check; every test calls it after onFmPage or onSettingsPage has opened
  // the page.
  app::DeviceSettingsSecondViewController& page() {
    return *controller_->deviceSettingsSecondViewController();
  }

  // The FM page for a unit of `model` recognized at firmware 2.1 with `fm`.
  app::ZADIDivezidizAzerideAppController& onFmPage(int model, const FmState& fm = {}) {
    Record record = recognizedRecord(model, 2, 1);
    // The same marker that block() puts in the words the units hold, so the recorded block and the
    // unit's block agree.
    record.setFmRadioMagicCode(0x66E9);
    record.setFmRadioRegion(fm.region);
    // Fills all kFmPresetCount slots, even on six-preset models; slots past the end of fm.presets
    // become 0.
    for (int i = 0; i < device_data::kFmPresetCount; ++i) {
      record.setFmRadioPresetsAt(
          i, i < static_cast<int>(fm.presets.size()) ? fm.presets[static_cast<std::size_t>(i)] : 0);
    }
    record.setFmRadioRDS(fm.rds);
    // Mode 8 is this page: it is the mode recognition reports as its caller and the mode the
    // controller returns to afterwards.
    return onSettingsPage(8, model, model, record);
  }

  sim::HidUnit& hidUnit(int model) {
    // The unit answers under the model as its product id and starts at version 2.1. The reference
    // lets a test preload keys or change the version.
    sim::HidUnit& unit = rig_.addHidUnit(static_cast<std::uint16_t>(model));
    unit.setVersion(kUnitVersion);
    return unit;
  }

  // Reads the page's edited record rather than the saved reference, so it shows edits that have
  // not been saved.
  int preset(int index) { return page().dataCurrent().fmRadioPresetsAt(index); }

  // The user selects region `region` in the pop-up.
  void chooseRegion(int region) {
    // setCurrentIndex alone counts as a change from code, which the page ignores (see
    // RegionChangeEmptiesWhatTheNewRegionRefuses). Emitting activated is what runs the user's
    // region handling.
    page().popUpFMRadioRegion()->setCurrentIndex(region);
    emit page().popUpFMRadioRegion()->activated(region);
  }

  // The user opens the sheet of preset `index`, types `text` and presses OK.
  void enter(int index, const QString& text) {
    page().btnFMRadioPreset(index)->click();
    // Stops the calling test if the preset's button did not open the sheet, for example when the
    // preset is unchecked and its button disabled.
    ASSERT_TRUE(page().sheetFMRadioPresetEdit()->isVisible());
    page().tfFMRadioPresetEdit()->setText(text);
    page().btnFMRadioPresetEditOK()->click();
  }

  // Saves and waits for the result, watching that the main thread leaves the units alone. What
  // `unit` received is taken when the worker has published its code: after a success the timer
  // hands over to recognition, which reads the unit again.
  std::vector<HidCommandSent> saveAndWait(const sim::HidUnit* unit = nullptr) {
    // From here on, any device call made from the test thread is recorded in forbiddenCalls and
    // checked at the end, so only the worker may touch the units.
    rig_.forbidDeviceCalls(std::this_thread::get_id());
    page().btnSave()->click();
    // While the worker runs, the controller is busy and the RDS control is disabled.
    EXPECT_TRUE(controller_->onProcessing());
    EXPECT_FALSE(page().radioFMRadioRDS()->isEnabled());
    QElapsedTimer elapsed;
    elapsed.start();
    // rcThreadSave stays negative until the worker publishes its code. The bound makes a stuck
    // worker fail the test instead of hanging it.
    while (page().rcThreadSave() < 0 && elapsed.elapsed() < kRecognitionBoundMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The commands are taken before finishSave, because after a success recognition sends its own
    // reads to the same unit.
    std::vector<HidCommandSent> sent =
        unit != nullptr ? hidCommands(*unit) : std::vector<HidCommandSent>{};
    // The worker must have closed every handle it opened by the time its code is published.
    EXPECT_EQ(rig_.hid.openHandleCount(), 0u);
    EXPECT_TRUE(finishSave(page()));
    // An empty id lifts the restriction so the recognition that follows may use the units.
    rig_.forbidDeviceCalls({});
    EXPECT_TRUE(rig_.forbiddenCalls().empty());
    return sent;
  }

  app::DeviceRecognitionViewController& recognitionPage() {
    return *controller_->deviceRecognitionViewController();
  }
};

// The words of a full block with marker 0x66E9 and no current frequency or preset.
std::vector<std::uint16_t> block(const std::vector<std::uint16_t>& presets, std::uint16_t rds,
                                 std::uint16_t region) {
  // The two zeros are the current frequency and the current preset; presets left out of the vector
  // are not given here but filled by sim::fmBlockWords.
  return sim::fmBlockWords(0x66E9, 0, 0, presets, rds, region);
}

TEST_F(FmRadioPage, SaveWritesOneKeyReportAndHandsOverToRecognition) {
  sim::HidUnit& unit = hidUnit(0x3340);
  // The unit accepts a block for key 0x44 only at the full block length.
  unit.setKey(0x44, block({}, 0, 0)).setKeyLength(0x44, device_data::kFmBlockWords);
  auto& controller = onFmPage(0x3340);
  // A freshly opened page has no edits. Preset 3 is unchecked, so its button is disabled.
  EXPECT_FALSE(page().btnSave()->isEnabled());
  EXPECT_FALSE(page().btnFMRadioPreset(2)->isEnabled());

  page().cbFMRadioPreset(2)->click();
  EXPECT_EQ(preset(2), 7600);  // nothing to copy: the region's lowest channel
  page().btnFMRadioPreset(2)->click();
  // The sheet numbers presets from 1, so index 2 shows as "3".
  EXPECT_EQ(page().lblFMRadioPresetEditNumber()->text(), QStringLiteral("3"));
  // The stored value is shown in MHz with one decimal and preselected, so typing replaces it: 7600
  // shows as "76.0".
  EXPECT_EQ(page().tfFMRadioPresetEdit()->selectedText(), QStringLiteral("76.0"));
  EXPECT_EQ(page().indexSelectedForFMRadioEdit(), 2);
  page().tfFMRadioPresetEdit()->setText(QStringLiteral("101.3"));
  page().btnFMRadioPresetEditOK()->click();
  EXPECT_FALSE(page().sheetFMRadioPresetEdit()->isVisible());
  EXPECT_EQ(page().btnFMRadioPreset(2)->text(), QStringLiteral("101.3"));
  // Column 0 turns RDS AF on, which is a second change besides the preset.
  page().radioFMRadioRDS()->cell(0)->click();
  ASSERT_TRUE(page().btnSave()->isEnabled());

  const std::vector<HidCommandSent> sent = saveAndWait(&unit);
  EXPECT_EQ(page().rcThreadSave(), 0);
  // Presets 1 and 2 empty, preset 3 at 10130 (101.3 MHz), RDS on, region 0.
  const std::vector<std::uint16_t> written = block({0, 0, 10130}, 1, 0);
  // For this model the save is a single write to key 0x44, with no version read before it, unlike
  // 0x3310 further down.
  EXPECT_EQ(sent, (std::vector<HidCommandSent>{{0x04, 0x44, written}}));
  EXPECT_EQ(unit.key(0x44), written);
  // Recognition reads the unit again and comes back to this page with what the unit now holds.
  EXPECT_EQ(controller.mode(), 4);
  // Recognition remembers page 8 as the page to return to.
  EXPECT_EQ(recognitionPage().callerMode(), 8);
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 1);
  ASSERT_TRUE(finishRecognition());
  EXPECT_EQ(controller.mode(), 8);
  EXPECT_EQ(page().btnFMRadioPreset(2)->text(), QStringLiteral("101.3"));
  EXPECT_EQ(page().radioFMRadioRDS()->selectedColumn(), 0);
  // After the return the page's reference is what was read from the unit again, so nothing differs
  // from it.
  EXPECT_FALSE(page().isSettingsChanged());
}

TEST_F(FmRadioPage, AnotherUnitDropsTheEditsAndWarns) {
  sim::HidUnit& unit = hidUnit(0x3310);
  // The unit now answers 2.2 while the record says 2.1.
  unit.setVersion({2, 2, 0, 0});
  auto& controller = onFmPage(0x3310, {4, {8750}});
  page().radioFMRadioRDS()->cell(0)->click();
  saveAndWait();
  // Code 4 comes with the status "Not the recognized device".
  EXPECT_EQ(page().rcThreadSave(), 4);
  // Only the version read reached the unit; no write followed.
  EXPECT_EQ(unit.commandsReceived(), (std::vector<std::uint8_t>{0x01}));
  EXPECT_EQ(statusText(),
            QStringLiteral("Failed to save device setting. Not the recognized device"));
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_EQ(controller.messageBoxStatus(), 3);
  EXPECT_EQ(controller.messageBoxText(),
            QString::fromUtf8(ui_text::vexa_string_recognized_device_not_selected_in(0)));
  // The edits are dropped: RDS AF is back to off (column 1) and nothing differs.
  EXPECT_FALSE(page().isSettingsChanged());
  EXPECT_EQ(page().radioFMRadioRDS()->selectedColumn(), 1);
  // A failed save does not hand over to recognition.
  EXPECT_EQ(recognitionPage().recognitionsStarted(), 0);
}

TEST_F(FmRadioPage, RecognizedUnitTakesTheBlockAfterItsVersionRead) {
  sim::HidUnit& unit = hidUnit(0x3310);
  onFmPage(0x3310, {4, {8750}});
  page().radioFMRadioRDS()->cell(0)->click();
  const std::vector<HidCommandSent> sent = saveAndWait(&unit);
  EXPECT_EQ(page().rcThreadSave(), 0);
  // Model 0x3310 reads the version first, then writes key 0x15 with preset 87.5, RDS on and region
  // 4.
  EXPECT_EQ(sent, (std::vector<HidCommandSent>{{0x01, 0, {}}, {0x04, 0x15, block({8750}, 1, 4)}}));
  EXPECT_EQ(recognitionPage().callerMode(), 8);
  EXPECT_TRUE(finishRecognition());
}

TEST_F(FmRadioPage, RefusedCsrWriteNamesTheFmSettingAndKeepsTheEdits) {
  sim::CsrDevice& unit = rig_.addCsrUnit(0x4D15);
  unit.unit.store[kPsKeyProductId] = {0x4D15};
  unit.unit.store[kPsKeyVersion] = {21, 0};
  // The unit refuses any write to the FM key, so the write is attempted and fails.
  unit.unit.refusedKeys.insert(0x029F);
  auto& controller = onFmPage(0x4D15, {4, {8750, 9000}});
  // Unchecking preset 2 empties it, so the block written below keeps only 8750.
  page().cbFMRadioPreset(1)->click();  // preset 2 emptied
  saveAndWait();
  // Code 3 comes with the status naming the FM setting.
  EXPECT_EQ(page().rcThreadSave(), 3);
  EXPECT_EQ(psWrites(unit.unit), (std::vector<KeyWords>{{0x029F, block({8750}, 0, 4)}}));
  EXPECT_EQ(rig_.bus.openHandles(), 0);
  EXPECT_EQ(statusText(),
            QStringLiteral("Failed to save device setting. Cannot save FM Radio Setting"));
  EXPECT_TRUE(controller.statusWithWarning());
  // This save sets message-box status 0, unlike the 3 set when the unit is not the recognized one.
  EXPECT_EQ(controller.messageBoxStatus(), 0);
  // The edits survive the failure, and Save stays enabled so the user can try again.
  EXPECT_EQ(preset(1), 0);
  EXPECT_TRUE(page().btnSave()->isEnabled());
  // Every language names the setting by its own title, in the form the sentence takes.
  for (int language = 0; language < 13; ++language) {
    controller.setLanguageManager(language);
    controller.updateStatusInManagerLanguage();
    // titleInSentence gives the form of the title that the cannot-save sentence needs in that
    // language.
    const std::string title(ui_text::titleInSentence(
        LocalizedTitle::kFmRadioSetting, ui_text::TitleSentence::kCannotSave, language));
    EXPECT_TRUE(statusText().contains(QString::fromStdString(title))) << language;
  }

  // With the refusal gone, the same edits are written again and the save succeeds.
  unit.unit.refusedKeys.clear();
  saveAndWait();
  EXPECT_EQ(page().rcThreadSave(), 0);
  EXPECT_EQ(psWrites(unit.unit).back(), (KeyWords{0x029F, block({8750}, 0, 4)}));
  EXPECT_TRUE(finishRecognition());
}

// Default takes the FM settings of the unit's factory defaults: every preset of the model empty,
// the factory's region and RDS AF (on for the six-preset models), no current frequency or preset.
// A model whose factory defaults hold no FM settings keeps its own.
TEST_F(FmRadioPage, DefaultTakesTheFactoryFmSettings) {
  const struct {
    int model;
    bool factoryFm;
    int rds;
  } cases[] = {{0x6030, true, 1}, {0x3310, true, 0}, {0x3340, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    sim::HidUnit& unit = hidUnit(c.model);
    Record record = recognizedRecord(c.model, 2, 1);
    record.setFmRadioMagicCode(0x66E9);
    record.setFmRadioRegion(4);
    for (int i = 0; i < device_data::kFmPresetCount; ++i)
      record.setFmRadioPresetsAt(i, 8750 + 20 * i);
    // Models whose factory defaults carry FM settings start with the opposite RDS value, so
    // Default has to change it. Model 0x3340 starts at the value it must keep.
    record.setFmRadioRDS(c.factoryFm ? 1 - c.rds : c.rds);
    record.setFmRadioCurrentFrequency(9010);
    record.setFmRadioCurrentPreset(2);
    onSettingsPage(8, c.model, c.model, record);
    page().btnDefault()->click();
    const Record& edited = page().dataCurrent();
    // Only the six presets of 0x6030 are checked for that model.
    const int presets = c.model == 0x6030 ? 6 : 10;
    for (int i = 0; i < presets; ++i) EXPECT_EQ(preset(i), c.factoryFm ? 0 : 8750 + 20 * i) << i;
    EXPECT_EQ(edited.fmRadioRDS(), c.rds);
    EXPECT_EQ(page().radioFMRadioRDS()->selectedColumn(), c.rds != 0 ? 0 : 1);
    EXPECT_EQ(edited.fmRadioRegion(), c.factoryFm ? 0 : 4);
    EXPECT_EQ(edited.fmRadioCurrentFrequency(), c.factoryFm ? 0 : 9010);
    EXPECT_EQ(edited.fmRadioCurrentPreset(), c.factoryFm ? 0 : 2);
    // Save is enabled only when Default changed something.
    EXPECT_EQ(page().btnSave()->isEnabled(), c.factoryFm);
    // Only FM settings change.
    EXPECT_TRUE(edited.basicSettingTOVASK(0) == record.basicSettingTOVASK(0));
    EXPECT_EQ(edited.voicePrompt(), record.voicePrompt());
    // Only model 0x3310 goes on to save, to check the block Default produced.
    if (c.model != 0x3310) continue;
    // What Default set is what the save writes.
    const std::vector<HidCommandSent> sent = saveAndWait(&unit);
    // Empty presets, RDS AF off and region 0 are exactly what the unit receives.
    EXPECT_EQ(sent, (std::vector<HidCommandSent>{{0x01, 0, {}}, {0x04, 0x15, block({}, 0, 0)}}));
    EXPECT_TRUE(finishRecognition());
  }
}

TEST_F(FmRadioPage, EnteringChangesNothing) {
  // Region 1 takes only odd tenths: 88.0 is off its grid and 76.0 below it; both only look empty.
  onFmPage(0x3310, {1, {0, 8800, 7600, 8770}});
  EXPECT_FALSE(page().isSettingsChanged());
  EXPECT_FALSE(page().btnSave()->isEnabled());
  EXPECT_EQ(preset(0), 0);
  // The off-grid values stay stored: opening the page rewrites nothing.
  EXPECT_EQ(preset(1), 8800);
  EXPECT_EQ(preset(2), 7600);
  const QString empty = QStringLiteral("Empty");
  // Index 0 holds 0, indices 1 and 2 hold values the region refuses, and index 4 was never set.
  for (int i : {0, 1, 2, 4}) {
    EXPECT_FALSE(page().cbFMRadioPreset(i)->isChecked()) << i;
    EXPECT_EQ(page().btnFMRadioPreset(i)->text(), empty) << i;
    EXPECT_FALSE(page().stepperFMRadioPreset(i)->isEnabled()) << i;
  }
  EXPECT_TRUE(page().cbFMRadioPreset(3)->isChecked());
  EXPECT_EQ(page().btnFMRadioPreset(3)->text(), QStringLiteral("87.7"));
  // In English, region 1 is titled "Americas".
  EXPECT_EQ(page().popUpFMRadioRegion()->currentText(), QStringLiteral("Americas"));
  EXPECT_EQ(page().radioFMRadioRDS()->selectedColumn(), 1);
}

TEST_F(FmRadioPage, RegionChangeEmptiesWhatTheNewRegionRefuses) {
  const struct {
    int from;
    int to;
    std::vector<int> before;
    std::vector<int> after;
  } cases[] = {
      {0, 5, {9800, 9000}, {0, 9000}},
      {0, 1, {8800, 8810}, {0, 8810}},
      {1, 0, {8810, 10790}, {8810, 10790}},
  };
  for (const auto& c : cases) {
    onFmPage(0x3310, {c.from, c.before});
    page().popUpFMRadioRegion()->setCurrentIndex(c.to);  // from code: no change
    EXPECT_FALSE(page().isSettingsChanged());
    chooseRegion(c.to);
    EXPECT_EQ(page().dataCurrent().fmRadioRegion(), c.to);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(preset(static_cast<int>(i)), c.after[i]) << c.from << "->" << c.to << " " << i;
      // Each checkbox follows its preset: checked exactly when the value is nonzero.
      EXPECT_EQ(page().cbFMRadioPreset(static_cast<int>(i))->isChecked(), c.after[i] != 0);
    }
    EXPECT_TRUE(page().btnSave()->isEnabled());
  }
  // A region no unit has is taken as region 0 and never indexes past the tables.
  onFmPage(0x3310, {5, {9000}});
  // Called directly, because a pop-up that lists only valid regions cannot pass 6.
  page().changeFMRadioRegion(6);
  EXPECT_EQ(page().dataCurrent().fmRadioRegion(), 0);
  // Region 0 accepts 90.0, so the preset is left as it was.
  EXPECT_EQ(preset(0), 9000);
}

TEST_F(FmRadioPage, CheckboxTakesTheNearestPresetTheRegionAccepts) {
  const struct {
    const char* name;
    int model;
    FmState fm;
    int index;
    int expected;
  } cases[] = {
      {"all empty, worldwide", 0x3310, {0, {}}, 0, 7600},
      {"all empty, Europe", 0x3310, {4, {}}, 0, 8750},
      {"earlier first", 0x3310, {0, {0, 0, 9010, 0, 0, 0, 10000}}, 4, 9010},
      {"later when none earlier", 0x3310, {0, {0, 0, 0, 0, 0, 0, 9990}}, 0, 9990},
      // 88.0 MHz is stored but off the 0.2 MHz grid of region 1: it is passed over.
      {"invalid neighbour skipped", 0x3310, {1, {8800, 0, 0, 0, 9010}}, 1, 9010},
      // Presets 7 to 10 are not the six-preset model's.
      {"six presets", 0x6030, {0, {0, 0, 0, 0, 0, 0, 9990}}, 0, 7600},
  };
  for (const auto& c : cases) {
    onFmPage(c.model, c.fm);
    // Checking fills the preset and enables its stepper; unchecking it again empties it back to 0.
    page().cbFMRadioPreset(c.index)->click();
    EXPECT_EQ(preset(c.index), c.expected) << c.name;
    EXPECT_TRUE(page().stepperFMRadioPreset(c.index)->isEnabled()) << c.name;
    page().cbFMRadioPreset(c.index)->click();
    EXPECT_EQ(preset(c.index), 0) << c.name;
  }
}

TEST_F(FmRadioPage, SheetRoundsEntriesToTenthsAndRefusesTheRest) {
  const struct {
    int region;
    const char* text;
    int stored;  // 0: refused with the warning
  } cases[] = {
      {0, "87.55", 8760}, {0, "87.54", 8750}, {0, "108", 10800}, {0, " 76 ", 7600},
      {0, "108.05", 0},   {0, "75.9", 0},     {5, "95.05", 0},   {1, "87.6", 0},
      {1, "87.7", 8770},  {0, "1e30", 0},     {0, "nan", 0},     {0, "inf", 0},
      {0, "", 0},         {0, "-90", 0},      {0, "abc", 0},     {0, "9e-300", 0},
  };
  for (const auto& c : cases) {
    onFmPage(0x3310, {c.region, {9010}});  // a channel of every region
    enter(0, QString::fromUtf8(c.text));
    // A stored value of 0 in the table marks an entry that must be refused.
    const bool refused = c.stored == 0;
    EXPECT_EQ(preset(0), refused ? 9010 : c.stored) << c.text;
    EXPECT_EQ(page().sheetFMRadioPresetEdit()->isVisible(), refused) << c.text;
    if (!refused) continue;
    // The warning quotes the region's limits, so the expected text is built from the same table.
    const auto limits = device_data::fmRegionLimits(c.region);
    EXPECT_TRUE(page().btnFMRAdioPresetEditWarning()->isVisible()) << c.text;
    EXPECT_FALSE(page().tfFMRadioPresetEdit()->isVisible()) << c.text;
    EXPECT_FALSE(page().btnFMRadioPresetEditOK()->isVisible()) << c.text;
    EXPECT_EQ(page().btnFMRAdioPresetEditWarning()->text(),
              QString::fromStdString(
                  ui_text::stringMessageFMRadioPreset(limits.minimum, limits.maximum, 0)));
    page().btnFMRAdioPresetEditWarning()->click();
    EXPECT_TRUE(page().tfFMRadioPresetEdit()->isVisible()) << c.text;
    // Returning from the warning keeps the typed text for correction.
    EXPECT_EQ(page().tfFMRadioPresetEdit()->text(), QString::fromUtf8(c.text));
    page().btnFMRadioPresetEditCancel()->click();
    EXPECT_FALSE(page().sheetFMRadioPresetEdit()->isVisible());
    // Cancel after a refusal leaves the record as it was.
    EXPECT_FALSE(page().isSettingsChanged()) << c.text;
  }
}

// A refused entry shows the warning whole in every language, and the user gets back to the entry,
// the typed text kept, with a click, Enter or Escape; only Cancel closes the sheet.
TEST_F(FmRadioPage, WarningIsShownWholeAndLeadsBackToTheEntry) {
  auto& controller = onFmPage(0x3310, {4, {9010}});
  // The window is shown so that geometry and visibility are real when the warning's fit is
  // measured.
  controller.window().show();
  QDialog& sheet = *page().sheetFMRadioPresetEdit();
  app::WrappingButton& warning = *page().btnFMRAdioPresetEditWarning();
  const auto showsWarningWhole = [&](int language) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(warning.isVisible()) << language;
    EXPECT_FALSE(page().tfFMRadioPresetEdit()->isVisible()) << language;
    // The warning lies inside the sheet and its text fits its title frame under the button's own
    // wrapping flags.
    EXPECT_TRUE(sheet.rect().contains(warning.geometry())) << language;
    EXPECT_TRUE(app::textFitsFrame(warning.text(), warning.font(), warning.titleFrame().size(),
                                   app::WrappingButton::kTitleFlags))
        << language << ": " << warning.text().toStdString();
  };
  const auto backAtTheEntry = [&](int language) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible()) << language;
    EXPECT_TRUE(page().tfFMRadioPresetEdit()->isVisible()) << language;
    EXPECT_TRUE(page().btnFMRadioPresetEditOK()->isVisible()) << language;
    EXPECT_FALSE(warning.isVisible()) << language;
    EXPECT_EQ(page().tfFMRadioPresetEdit()->text(), QStringLiteral("120")) << language;
  };
  for (int language = 0; language < ui_text::kLanguageCount; ++language) {
    controller.setLanguageManager(language);
    // Applies the controls' texts in the new language before the sheet opens.
    page().setControls();
    // The page's region (4) refuses 120.0, so OK leads to the warning.
    enter(0, QStringLiteral("120"));
    showsWarningWhole(language);
    const QSize sheetSize = sheet.size();
    // Escape on the warning goes back to the entry instead of closing the sheet.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    backAtTheEntry(language);
    page().btnFMRadioPresetEditOK()->click();
    showsWarningWhole(language);
    // Return goes to whatever widget has focus, or to the warning when nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &warning,
                    Qt::Key_Return);
    backAtTheEntry(language);
    EXPECT_EQ(sheet.size(), sheetSize) << "the sheet keeps one size in both views";
    page().btnFMRadioPresetEditOK()->click();
    warning.click();
    backAtTheEntry(language);
    page().btnFMRadioPresetEditCancel()->click();
    EXPECT_FALSE(sheet.isVisible());
    // None of the refused attempts changed the stored preset.
    EXPECT_EQ(preset(0), 9010);
  }
}

TEST_F(FmRadioPage, SixPresetModelsShowAndEditSixRows) {
  onFmPage(0x6030, {0, {9000}});
  for (int i = 0; i < 10; ++i) {
    // Rows 7 to 10 are hidden on the six-preset model.
    EXPECT_EQ(page().cbFMRadioPreset(i)->isHidden(), i >= 6) << i;
    EXPECT_EQ(page().btnFMRadioPreset(i)->isHidden(), i >= 6) << i;
  }
  // Presets 7 to 10 are not the model's: no change, and a region change leaves them alone.
  page().dataCurrent().setFmRadioPresetsAt(6, 9800);
  // A value written into preset 7 of the edited record does not count as a change.
  EXPECT_FALSE(page().isSettingsChanged());
  // Region 5 would refuse 98.0 (see the region cases), yet preset 7 keeps it; region 5 does accept
  // 90.0.
  chooseRegion(5);
  EXPECT_EQ(preset(6), 9800);
  EXPECT_EQ(preset(0), 9000);
}

TEST_F(FmRadioPage, ModelWithoutRegionKeepsItsStoredRegion) {
  onFmPage(0x3128, {5, {9000, 9800}});
  // With no region control, the stored region 5 still sets which presets are valid.
  EXPECT_TRUE(page().popUpFMRadioRegion()->isHidden());
  EXPECT_TRUE(page().lblFMRadioRegion()->isHidden());
  EXPECT_TRUE(page().cbFMRadioPreset(0)->isChecked());
  EXPECT_FALSE(page().cbFMRadioPreset(1)->isChecked());  // beyond the stored region's band
  EXPECT_FALSE(page().isSettingsChanged());
}

TEST_F(FmRadioPage, SaveIsEnabledExactlyWhileAnFmValueDiffers) {
  // Region 2 with preset 1 at 90.0 MHz.
  auto& controller = onFmPage(0x3310, {2, {9000}});
  const auto saveEnabled = [&] { return page().btnSave()->isEnabled(); };
  page().radioFMRadioRDS()->cell(0)->click();
  EXPECT_TRUE(saveEnabled());
  page().radioFMRadioRDS()->cell(1)->click();
  // Setting RDS AF back disables Save again: Save follows whether a value differs, not how many
  // edits were made.
  EXPECT_FALSE(saveEnabled());

  app::Stepper& stepper = *page().stepperFMRadioPreset(0);
  // One step up moves 9000 to 9010 (0.1 MHz), and one step down returns to it.
  stepper.up()->click();
  EXPECT_EQ(preset(0), 9010);
  EXPECT_TRUE(saveEnabled());
  stepper.down()->click();
  EXPECT_EQ(preset(0), 9000);
  EXPECT_FALSE(saveEnabled());
  // A preset without its checkbox has no stepper to move.
  EXPECT_FALSE(page().stepperFMRadioPreset(1)->isEnabled());
  // A click on the disabled stepper leaves the empty preset at 0.
  page().stepperFMRadioPreset(1)->up()->click();
  EXPECT_EQ(preset(1), 0);

  // Opening the region menu closes the tab list.
  controller.setListTabsOpened(true);
  // The tab list was opened just before, so its closing comes from showing this pop-up.
  page().popUpFMRadioRegion()->showPopup();
  EXPECT_FALSE(controller.listTabsOpened());
  page().popUpFMRadioRegion()->hidePopup();

  // While busy every action is refused.
  controller.setOnProcessing(true);
  // With the controller busy, the RDS, region and checkbox actions each leave the record
  // untouched.
  page().changeFMRadioRDS(0);
  page().changeFMRadioRegion(5);
  page().checkFMRadioPreset(1, true);
  EXPECT_FALSE(page().isSettingsChanged());
  controller.setOnProcessing(false);
}

TEST_F(FmRadioPage, RdsInformationOpensItsBox) {
  auto& controller = onFmPage(0x3310);
  controller.setLanguageManager(4);
  page().btnFMRadioRDS()->click();
  // The RDS information button sets message-box status 2 with the text in the chosen language.
  EXPECT_EQ(controller.messageBoxStatus(), 2);
  EXPECT_EQ(controller.messageBoxText(),
            QString::fromUtf8(ui_text::stringInformationRDS(4).data(),
                              static_cast<qsizetype>(ui_text::stringInformationRDS(4).size())));
}

TEST_F(FmRadioPage, ShortcutDisplayShowsKeyHints) {
  auto& controller = onFmPage(0x3310, {0, {9000}});
  controller.setLanguageManager(11);
  controller.setShowShortcuts(true);
  page().setShortcuts();
  EXPECT_EQ(page().lblFMRadioPresets()->text(),
            QString::fromStdString(ui_text::stringShortCutFMRadioPreset(11)));
  // With shortcuts shown, labels and buttons show their key hints instead of their titles.
  EXPECT_EQ(page().lblFMRadioRDS()->text(), QStringLiteral("[O][C]-A"));
  EXPECT_EQ(page().btnSave()->text(), QStringLiteral("[O][C]-S"));
  EXPECT_EQ(page().radioFMRadioRDS()->cell(1)->text(), QStringLiteral("[S][O]-A"));
  controller.setShowShortcuts(false);
  page().setShortcuts();
  // Turning the hints off restores the preset label's title in language 11.
  EXPECT_EQ(page().lblFMRadioPresets()->text(), QStringLiteral("Předvolby FM rádia"));
}

// Screenshots of the page and its sheet, written only when ODM_SCREENSHOT_DIR names a folder:
// ODM_SCREENSHOT_DIR=/tmp/shots ./build/tests/pages_tests --gtest_filter='FmRadioPage.Screenshots'
TEST_F(FmRadioPage, Screenshots) {
  const QString folder = qEnvironmentVariable("ODM_SCREENSHOT_DIR");
  // Without the variable the test is skipped, so normal runs write no files.
  if (folder.isEmpty()) GTEST_SKIP() << "ODM_SCREENSHOT_DIR not set";
  QDir().mkpath(folder);
  for (const auto& [language, tag] :
       {std::pair{0, "en"}, std::pair{2, "de"}, std::pair{4, "ja"}, std::pair{8, "ru"},
        std::pair{9, "zh"}, std::pair{10, "fi"}, std::pair{12, "pl"}}) {
    // Region 4, presets 1, 2, 4 and 9 set, and RDS AF on, so the screenshots show filled and empty
    // rows.
    auto& controller = onFmPage(0x3310, {4, {8750, 10130, 0, 9000, 0, 0, 0, 0, 10800}, 1});
    controller.setLanguageManager(language);
    // Both the controller's and the page's texts are applied in the chosen language before the
    // grab.
    controller.setControls();
    page().setControls();
    controller.window().show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(
        controller.window().grab().save(folder + QStringLiteral("/fm-page-%1.png").arg(tag)));
    // 120.0 is refused, so the first sheet screenshot shows the warning.
    enter(1, QStringLiteral("120"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(page().sheetFMRadioPresetEdit()->grab().save(
        folder + QStringLiteral("/fm-sheet-warning-%1.png").arg(tag)));
    // Clicking the warning returns to the entry for the second sheet screenshot.
    page().btnFMRAdioPresetEditWarning()->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page().sheetFMRadioPresetEdit()->grab().save(
        folder + QStringLiteral("/fm-sheet-%1.png").arg(tag)));
    // Cancel closes the sheet before the next language opens the page again.
    page().btnFMRadioPresetEditCancel()->click();
  }
}

}  // namespace
}  // namespace app_test
