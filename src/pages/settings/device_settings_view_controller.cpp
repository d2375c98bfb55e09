/*
 * The device-settings page. The constructor builds a fixed set of rows once: labels, information
 * buttons, two- or three-cell radio rows, pop-ups, and the audio-channel timeout field with its
 * stepper. The unit's model group and reference data then decide where each row sits, what it
 * shows and whether it is visible. User actions pass through beginAction, change the edited copy
 * (dataCurrent) and then call setControls to refresh texts, shortcuts and enabled states.
 * setControlsWithData first moves rows into their slots and then copies values from the edited
 * copy into them. The save job carries its own request built from the edited copy.
 */
#include "pages/settings/device_settings_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "app/text_fitting.h"
#include "pages/settings/basic_save_worker.h"
#include "pages/settings/basic_settings_rules.h"

#include "device_data/archived_settings.h"
#include "device_data/setting_labels.h"
#include "device_data/setting_words.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/product_names.h"
#include "text/settings_frame_texts.h"
#include "text/settings_texts.h"

#include <edition.h>

#include <QKeySequence>

#include <optional>

namespace app {

using namespace basic_page;
using settings::SettingAction;
using ui_text::HelpText;
using ui_text::LocalizedTitle;

namespace {

// Compared with the language number in displayInformation: the microphone-boost box is larger in
// this language.
constexpr int kJapanese = 4;
// Languages whose note label is too long for its row: its button shows the whole note.
constexpr int kNoteButtonLanguages[] = {1, 7, 8};  // French, Dutch, Russian

// Message-box sizes.
constexpr int kBoxSizeSmall = 0;
// Used only by displayNoteApply; the other sizes are chosen per row in displayInformation.
constexpr int kBoxSizeNote = 1;
constexpr int kBoxSizeMedium = 2;
constexpr int kBoxSizeLarge = 3;
constexpr int kBoxSizeLarger = 4;
constexpr int kBoxSizeTallest = 6;
// Passed as the box kind for the EDR information box, which also has a send-email button; every
// other box passes kBoxInformation.
constexpr int kBoxSendMail = 9;

// The timeout the field accepts, and the stepper's range.
constexpr device_data::SettingRange kTimeout =
    device_data::settingRange(device_data::ArchivedSetting::kAudioChannelTimeout);

// Items of the intercom-audio overlay sensitivity pop-up.
constexpr int kSensitivityItems = 11;

// Decides which widget buildRows makes as a row's control. kOnOff makes a two-cell RadioRow, kGain
// a three-cell RadioRow, kPopUp a combo box and kTimeout the tfACT_ line edit. kNone makes only a
// label.
enum class ControlKind { kNone, kOnOff, kGain, kPopUp, kTimeout };

// Value shown by a fixed control.
enum class Shown {
  kNonZeroEnables,  // column 0 when the value is non-zero
  kZeroEnables,     // column 0 when the value is 0
  // The pop-up item is the value minus one, so value 1 selects item 0.
  kItemValueMinusOne,
  // The pop-up item is 10 minus the value. Value 10 selects item 0, whose text is "10"; value 3
  // selects item 7, whose text is "3".
  kItemTenMinusValue,
  // The radio column comes from getIndexFromRTG, not from the value itself.
  kGainColumn,
  // Writes the value to both the timeout field and the stepper.
  kTimeout,
};

using Getter = int (*)(const SettingsFrame::Record&);

// One entry per FixedRow, indexed by the row number in kRowSpecs. buildRows reads the kind, the
// action and the information flag. setShortcuts reads the title, the hints and the keys.
struct RowSpec {
  LocalizedTitle title;
  ControlKind kind;
  // Empty for the kNone and kTimeout rows. buildRows dereferences it only for on/off and pop-up
  // rows; the gain row names its own action.
  std::optional<SettingAction> action;
  bool information;
  const char* labelHint;   // null: the label keeps its text
  const char* enableHint;  // on/off cells
  const char* disableHint;
  // kNoKey here means setShortcuts gives the information button no shortcut.
  QKeyCombination labelKey;  // the information button's key
  QKeyCombination enableKey;
  QKeyCombination disableKey;
};

// A default combination standing for "no key". setShortcuts compares labelKey with it before
// setting a shortcut.
constexpr QKeyCombination kNoKey{};
// Information buttons take Ctrl+Alt plus the letter, the enable cell Alt plus the letter, and the
// disable cell Shift+Alt plus the letter.
constexpr QKeyCombination infoKey(Qt::Key key) {
  return Qt::ControlModifier | Qt::AltModifier | key;
}
constexpr QKeyCombination enableKey(Qt::Key key) {
  return Qt::AltModifier | key;
}
constexpr QKeyCombination disableKey(Qt::Key key) {
  return Qt::ShiftModifier | Qt::AltModifier | key;
}

// Expands into the six trailing RowSpec fields for one letter. ON_OFF(E) gives the hints
// "[O][C]-E", "[O]-E" and "[S][O]-E" with infoKey, enableKey and disableKey of Qt::Key_E, in the
// order labelHint, enableHint, disableHint, labelKey, enableKey, disableKey.
#define ON_OFF(letter)                                                             \
  "[O][C]-" #letter, "[O]-" #letter, "[S][O]-" #letter, infoKey(Qt::Key_##letter), \
      enableKey(Qt::Key_##letter), disableKey(Qt::Key_##letter)

// By FixedRow.
const RowSpec kRowSpecs[kFixedRowCount] = {
    {LocalizedTitle::kVoxIntercom, ControlKind::kOnOff, SettingAction::kIntercomVox, false, nullptr,
     "[O]-I", "[S][O]-I", kNoKey, enableKey(Qt::Key_I), disableKey(Qt::Key_I)},
    {LocalizedTitle::kVoxPhone, ControlKind::kOnOff, SettingAction::kHandsfreeVox, false, nullptr,
     "[O]-H", "[S][O]-H", kNoKey, enableKey(Qt::Key_H), disableKey(Qt::Key_H)},
    {LocalizedTitle::kEdrEnhancedDataRate, ControlKind::kOnOff, SettingAction::kEdr, true,
     ON_OFF(E)},
    {LocalizedTitle::kEdr, ControlKind::kNone, std::nullopt, false, nullptr, nullptr, nullptr,
     kNoKey, kNoKey, kNoKey},
    {LocalizedTitle::kPlc, ControlKind::kOnOff, SettingAction::kPlc, true, ON_OFF(P)},
    {LocalizedTitle::kHighQualityA2dp, ControlKind::kOnOff, SettingAction::kBitpoolRate, true,
     ON_OFF(Q)},
    {LocalizedTitle::kMicrophoneBoosting, ControlKind::kOnOff, SettingAction::kMicrophoneBoost,
     true, ON_OFF(M)},
    {LocalizedTitle::kSidetone, ControlKind::kOnOff, SettingAction::kSidetone, true, ON_OFF(T)},
    {LocalizedTitle::kAdvancedNoiseControl, ControlKind::kOnOff,
     SettingAction::kAdvancedNoiseControl, true, ON_OFF(V)},
    {LocalizedTitle::kAutoGainControl, ControlKind::kOnOff, SettingAction::kAutoGainControl, true,
     ON_OFF(G)},
    {LocalizedTitle::kAudioBoost, ControlKind::kOnOff, SettingAction::kAudioBoost, true, ON_OFF(B)},
    {LocalizedTitle::kMotionSensorSensitivity, ControlKind::kPopUp,
     SettingAction::kMotionSensorSensitivity, true, "[O][C]-M", nullptr, nullptr,
     infoKey(Qt::Key_M), kNoKey, kNoKey},
    {LocalizedTitle::kAudioMultitaskingTm, ControlKind::kOnOff, SettingAction::kAudioMultitasking,
     true, ON_OFF(A)},
    {LocalizedTitle::kIntercomAudioOverlaySensitivity, ControlKind::kPopUp,
     SettingAction::kAudioMultitaskingSensitivity, true, "[O][C]-I", nullptr, nullptr,
     infoKey(Qt::Key_I), kNoKey, kNoKey},
    {LocalizedTitle::kNavigationAppSupport, ControlKind::kOnOff,
     SettingAction::kNavigationAppOverlay, true, ON_OFF(N)},
    {LocalizedTitle::kRadioTransmitGain, ControlKind::kGain, SettingAction::kRadioTransmitGain,
     true, "[O][C]-R", nullptr, nullptr, infoKey(Qt::Key_R), kNoKey, kNoKey},
    {LocalizedTitle::kAudioChannelTimeout, ControlKind::kTimeout, std::nullopt, true, "[O][C]-A",
     nullptr, nullptr, infoKey(Qt::Key_A), kNoKey, kNoKey},
};
#undef ON_OFF

// Hints and keys of the three radio-transmit-gain cells.
constexpr const char* kGainHints[] = {"[O]-R", "[S]-R", "[S][O]-R"};
// Indexed by gain column alongside kGainHints: column 0 is Alt+R, column 1 is Shift+R and column 2
// is Shift+Alt+R.
constexpr QKeyCombination kGainKeys[] = {Qt::AltModifier | Qt::Key_R, Qt::ShiftModifier | Qt::Key_R,
                                         Qt::ShiftModifier | Qt::AltModifier | Qt::Key_R};

// True only when the group appears in the list; an empty list gives false.
bool inGroups(Group group, std::initializer_list<Group> groups) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Where each fixed control reads its value: the getter for the model's group and how the value
// selects the cell or item.
struct ValueSource {
  // Null means setValues leaves that row's control untouched.
  Getter getter = nullptr;
  Shown shown = Shown::kNonZeroEnables;
};

// Picks each row's getter. The T1 and T2 groups and the F8 group replace some Record accessors
// with model-specific readers. Rows with no case here, such as the EDR note, get an empty source
// and are skipped. The motion-sensor, multitasking, multitasking-sensitivity and navigation rows
// use the same readers for every group.
ValueSource valueSource(FixedRow row, Group group) {
  using namespace device_data;
  const bool tovask = inGroups(group, {Group::kT1, Group::kT2});
  const bool fourD = group == Group::kF8;
  switch (row) {
    case kIntercomVox:
      return {[](const SettingsFrame::Record& r) { return r.intercomVOX(); }};
    case kHandsfreeVox:
      if (tovask) return {&getBasicSettingTOVASKVOXPhone};
      if (fourD) return {&GetBasicSettingWEMBLORVOXPhone};
      return {[](const SettingsFrame::Record& r) { return r.handsfreeVOX(); }};
    case kEdr:
      // EDR shows column 0 when its word is 0, the reverse of most on/off rows.
      if (fourD) return {&GetBasicSettingEDR, Shown::kZeroEnables};
      return {[](const SettingsFrame::Record& r) { return r.edr(); }, Shown::kZeroEnables};
    case kPlc:
      return {[](const SettingsFrame::Record& r) { return r.plc(); }};
    case kBitpoolRate:
      if (fourD) return {&GetBasicSettingWEMBLORHighQulityA2DP};
      return {[](const SettingsFrame::Record& r) { return r.bitpoolRate(); }};
    case kMicrophoneBoost:
      return {[](const SettingsFrame::Record& r) { return r.microphoneBoost(); }};
    case kSidetone:
      if (tovask) return {&getBasicSettingTOVASKSidetone};
      if (fourD) return {&GetBasicSettingWEMBLORSidetone};
      return {[](const SettingsFrame::Record& r) { return r.sidetone(); }};
    case kAdvancedNoiseControl:
      return {[](const SettingsFrame::Record& r) { return r.advancedNoiseControl(); },
              Shown::kZeroEnables};
    case kAutoGainControl:
      return {[](const SettingsFrame::Record& r) { return r.autoGainControl(); },
              Shown::kZeroEnables};
    case kAudioBoost:
      return {[](const SettingsFrame::Record& r) { return r.audioBoost(); }, Shown::kZeroEnables};
    case kMotionSensorSensitivity:
      return {&getBasicSettingTOVASKMotionSensorSensitivity, Shown::kItemValueMinusOne};
    case kAudioMultitasking:
      return {&getBasicSettingTOVASKAudioMultitasking};
    case kAudioMultitaskingSensitivity:
      return {&getBasicSettingTOVASKAudioMultitaskingSensitivity, Shown::kItemTenMinusValue};
    case kNavigationAppOverlay:
      return {&getBasicSettingTOVASKNavigationAppOverlay};
    case kRadioTransmitGain:
      return {[](const SettingsFrame::Record& r) { return r.radioTransmitGain(); },
              Shown::kGainColumn};
    case kAudioChannelTimeout:
      return {[](const SettingsFrame::Record& r) { return r.audioChannelTimeout(); },
              Shown::kTimeout};
    // Rows without a readable value return a null getter.
    default:
      return {};
  }
}

// A pop-up item computed from a unit's word: an index outside the list selects nothing.
void selectItem(QComboBox* popUp, int index) {
  // Index -1 clears the selection. For the sensitivity pop-up, value 11 gives 10 - 11 = -1 and
  // nothing is selected, while value 0 gives index 10, the last item "0".
  popUp->setCurrentIndex(index >= 0 && index < popUp->count() ? index : -1);
}

// Calls a per-language catalog function and converts its text for Qt.
QString textIn(int language, std::string_view (*catalog)(int)) {
  return toQString(catalog(language));
}

}  // namespace

// Hands the frame its mode, its save-prompt code and three settings result codes, then makes every
// widget. Later methods dereference these widgets without checking for null.
DeviceSettingsViewController::DeviceSettingsViewController()
    : SettingsFrame(kMode, kSavePromptCode,
                    {settings::kDeviceSettingNotSaved, settings::kNotRecognizedUnit,
                     settings::kUnitNotAnswering}) {
  buildRows();
  buildButtons();
}

// Creates every row's widgets as children of the page view at default frames, and connects each
// control to its action. placeRows later moves the rows a model uses.
void DeviceSettingsViewController::buildRows() {
  QWidget* page = view();
  const int height = kPageSize.height();
  for (int i = 0; i < kFixedRowCount; ++i) {
    const auto row = static_cast<FixedRow>(i);
    const RowSpec& def = kRowSpecs[i];
    FixedRowWidgets& widgets = rows_[static_cast<std::size_t>(i)];
    // Until a model places them, the rows stand in the plain contents of the frame table.
    const int slot = i % kSlotCount + 1;
    widgets.label = new FittedLabel(page);  // owned by the page view, as every widget below
    widgets.label->setGeometry(frameFromBottomLeft(height, slotFrame(3, slot, SlotPart::kLabel)));
    // The EDR note may run to several lines.
    if (row == kEdrNote) widgets.label->setWordWrap(true);
    if (def.information) {
      // Only rows flagged with information get the "i" button; its click opens that row's help
      // box.
      widgets.information = new QPushButton(QStringLiteral("i"), page);
      widgets.information->setGeometry(
          frameFromBottomLeft(height, slotFrame(3, slot, SlotPart::kInformation)));
      connect(widgets.information, &QPushButton::clicked, this,
              [this, row] { displayInformation(row); });
    }
    const QRect controlFrame = frameFromBottomLeft(height, slotFrame(3, slot, SlotPart::kControl));
    switch (def.kind) {
      case ControlKind::kOnOff:
      case ControlKind::kGain:
        // Gain rows get three cells, on/off rows two; a clicked column goes to changeSetting as
        // the choice.
        widgets.radio = new RadioRow(def.kind == ControlKind::kGain ? 3 : 2, page);
        widgets.control = widgets.radio;
        if (def.kind == ControlKind::kGain) {
          // The gain row's column is the choice passed with kRadioTransmitGain.
          connect(widgets.radio, &RadioRow::columnClicked, this,
                  [this](int column) { changeSetting(SettingAction::kRadioTransmitGain, column); });
        } else {
          // The action is copied out of the optional when the row is built, so the lambda does not
          // touch kRowSpecs later.
          connect(widgets.radio, &RadioRow::columnClicked, this,
                  [this, action = *def.action](int column) { changeSetting(action, column); });
        }
        break;
      case ControlKind::kPopUp:
        widgets.popUp = new FittedComboBox(page);
        widgets.control = widgets.popUp;
        // QComboBox::activated fires only on a user's choice, so selectItem in setValues does not
        // loop back into changeSetting.
        connect(widgets.popUp, &QComboBox::activated, this,
                [this, action = *def.action](int index) { changeSetting(action, index); });
        break;
      case ControlKind::kTimeout:
        tfACT_ = new QLineEdit(page);
        widgets.control = tfACT_;
        // Return or focus loss sends the typed text through changeACT(true) to checkACT.
        connect(tfACT_, &QLineEdit::editingFinished, this, [this] { changeACT(true); });
        break;
      case ControlKind::kNone:
        break;
    }
    // kNone rows have no control to place.
    if (widgets.control != nullptr) widgets.control->setGeometry(controlFrame);
  }
  // The motion-sensor items are titled by setControls; the sensitivity items by their value.
  rows_[kMotionSensorSensitivity].popUp->addItems({QString(), QString(), QString()});
  // Item i reads 10 - i, so the items count down from "10" to "0", which is the mapping
  // kItemTenMinusValue relies on.
  for (int item = 0; item < kSensitivityItems; ++item) {
    rows_[kAudioMultitaskingSensitivity].popUp->addItem(QString::number(10 - item));
  }
  // The radio-transmit-gain and timeout rows keep these frames: no group moves them.
  const FixedRowWidgets& gain = rows_[kRadioTransmitGain];
  gain.label->setGeometry(frameFromBottomLeft(height, slotFrame(0, 1, SlotPart::kLabel)));
  gain.information->setGeometry(
      frameFromBottomLeft(height, slotFrame(0, 1, SlotPart::kInformation)));
  // kGainControlFrame is wide enough for the row's three cells.
  gain.control->setGeometry(frameFromBottomLeft(height, kGainControlFrame));
  const FixedRowWidgets& timeout = rows_[kAudioChannelTimeout];
  timeout.label->setGeometry(frameFromBottomLeft(height, slotFrame(0, 2, SlotPart::kLabel)));
  timeout.information->setGeometry(
      frameFromBottomLeft(height, slotFrame(0, 2, SlotPart::kInformation)));
  tfACT_->setGeometry(frameFromBottomLeft(height, {289, 197, 44, 22}));
  // The stepper's range is the one checkACT accepts from the field, with a step of 1.
  stepperACT_ = new Stepper(kTimeout.minimum, kTimeout.maximum, 1, page);
  stepperACT_->setGeometry(frameFromBottomLeft(height, {335, 197, 16, 22}));
  // A step copies the stepper's value into the field and the edited copy.
  connect(stepperACT_, &Stepper::stepped, this, [this] { changeACT(false); });
  lblACTUnit_ = new PlainLabel(page);
  lblACTUnit_->setGeometry(frameFromBottomLeft(height, {357, 199, 160, 17}));
}

// Creates the note label and its "…" button, the page buttons, the all-settings button (hidden
// until setNoteRow shows it) and the sheet.
void DeviceSettingsViewController::buildButtons() {
  QWidget* page = view();
  const int height = kPageSize.height();
  const auto button = [&](const Frame& frame) {
    auto* made = new QPushButton(page);
    made->setGeometry(frameFromBottomLeft(height, frame));
    return made;
  };
  lblNoteApply_ = new FittedLabel(page);
  lblNoteApply_->setGeometry(frameFromBottomLeft(height, kNoteLabelFrame));
  btnNoteApply_ = button(kNoteButtonFrame);
  btnNoteApply_->setText(QStringLiteral("…"));
  connect(btnNoteApply_, &QPushButton::clicked, this, [this] { displayNoteApply(); });
  buildPageButtons();
  btnAllSettings_ = button(kAllSettingsFrame);
  btnAllSettings_->hide();
  connect(btnAllSettings_, &QPushButton::clicked, this, [this] { moveToAllSettins(); });
  buildSheet();
}

// ---- The frame's rules
// ---------------------------------------------------------------------------

bool DeviceSettingsViewController::isSettingsChanged() const {
  // The comparison depends on the model, the edited copy and the reference data from the unit.
  return settings::basicSettingsChanged(appController()->deviceTarget(), dataCurrent(),
                                        referenceData());
}

// The defaults come from the current record's own source, not from a fixed table here.
SettingsFrame::Record DeviceSettingsViewController::makeDefaultData(const Record& current) const {
  return Record::makeDefaultDataWithSource(current);
}

// The factory defaults with the words the unit keeps and the values the model forces; the
// defaults copy itself stays as the factory made it.
SettingsFrame::Record DeviceSettingsViewController::defaultsToApply() const {
  // The edits apply to a local copy, which is what keeps dataDefault unchanged.
  Record defaults = dataDefault();
  settings::adjustBasicDefaults(appController()->deviceTarget(), referenceData(), defaults);
  return defaults;
}

SettingsFrame::SaveJob DeviceSettingsViewController::makeSaveJob() {
  // The request is moved into the job, so the job owns it when it runs.
  auto request = saveRequest<settings::BasicSaveRequest>();
  request.current = dataCurrent();
  return [request = std::move(request)] { return settings::saveBasicSettings(request); };
}

// Maps a save result to a "cannot save" text naming the failed item. A result that is not in the
// table gives an empty string.
std::string DeviceSettingsViewController::failureReason(int result, int language) const {
  struct NotSaved {
    int result;
    int item;
  };
  constexpr NotSaved kNotSaved[] = {
      {settings::kVoxIntercomNotSaved, ui_text::kItemVoxIntercom},
      {settings::kVoxPhoneNotSaved, ui_text::kItemVoxPhone},
      {settings::kEdrNotSaved, ui_text::kItemEdr},
      {settings::kRadioTransmitGainNotSaved, ui_text::kItemRadioTransmitGain},
      {settings::kAudioChannelTimeoutNotSaved, ui_text::kItemAudioChannelTimeout},
      {settings::kDeviceSettingNotSaved, ui_text::kItemDeviceSetting},
  };
  for (const NotSaved& line : kNotSaved) {
    if (line.result == result) return ui_text::vexa_string_cannot_save_in(line.item, language);
  }
  return {};
}

// Shows and enables every row's widgets, including rows the model would hide, until the next
// setControls.
void DeviceSettingsViewController::savedSuccessfully() {
  enableOldControlsEnable(true, false);
}

// Reloads the table, then sets positions and values, and only then applies visibility and enabled
// states, so hiding acts on the rows as just placed.
void DeviceSettingsViewController::dataCurrentReplaced() {
  callTableviewReloadDataForOutsideClass();
  setControlsWithData();
  setControls();
}

// ---- Controls
// ------------------------------------------------------------------------------------

void DeviceSettingsViewController::setControlsWithData() {
  const int model = appController()->deviceTarget();
  const Record reference = referenceData();
  // With no placement for the model, the rows keep their frames; values are still set.
  if (const std::optional<Placement> placement = placementFor(model, reference)) {
    placeRows(*placement);
  }
  setValues();
}

// Each slot holds a FixedRow index, kEmptySlot or kAllSettingsButton. A row's label, information
// button and control all take that slot's frames in the placement's variant. A null part, such as
// a row without an information button, is skipped by place.
void DeviceSettingsViewController::placeRows(const Placement& placement) {
  const int height = kPageSize.height();
  const auto place = [height](QWidget* widget, const Frame& frame) {
    if (widget != nullptr) widget->setGeometry(frameFromBottomLeft(height, frame));
  };
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int content = placement.contents[static_cast<std::size_t>(slot - 1)];
    if (content == kEmptySlot) continue;
    if (content == kAllSettingsButton) {
      place(btnAllSettings_, slotFrame(placement.variant, slot, SlotPart::kLabel));
      continue;
    }
    const FixedRowWidgets& widgets = rows_[static_cast<std::size_t>(content)];
    place(widgets.label, slotFrame(placement.variant, slot, SlotPart::kLabel));
    place(widgets.information, slotFrame(placement.variant, slot, SlotPart::kInformation));
    place(widgets.control, slotFrame(placement.variant, slot, SlotPart::kControl));
  }
  // Only placements that ask for it move the bottom buttons.
  if (placement.bottomButtons) placePageButtons();
  if (placement.noteRow) {
    // When the last slot is taken, the note label and button drop to the lower frames so they do
    // not overlap it.
    const bool lastSlotTaken = placement.contents[kSlotCount - 1] != kEmptySlot;
    place(lblNoteApply_, lastSlotTaken ? kLowNoteLabelFrame : kNoteLabelFrame);
    place(btnNoteApply_, lastSlotTaken ? kLowNoteButtonFrame : kNoteButtonFrame);
  }
  // kNotMoved leaves the all-settings button wherever it already is.
  switch (placement.allSettings) {
    case AllSettingsPlace::kOwnFrame:
      place(btnAllSettings_, kAllSettingsFrame);
      break;
    case AllSettingsPlace::kSlotLabel:
      place(btnAllSettings_,
            slotFrame(placement.variant, placement.allSettingsSlot, SlotPart::kLabel));
      break;
    case AllSettingsPlace::kNotMoved:
      break;
  }
}

// Every control the model places (and the gain and timeout rows of their group) takes its value
// from the edited copy; the table-capable groups and unlisted models set none.
void DeviceSettingsViewController::setValues() {
  const int model = appController()->deviceTarget();
  const Group group = groupOf(model);
  // These groups edit their settings in the all-settings sheet, so their fixed rows get no values.
  if (group == Group::kUnlisted || inGroups(group, {Group::kT8, Group::kT9, Group::kT10})) return;
  const Record& data = dataCurrent();
  for (int i = 0; i < kFixedRowCount; ++i) {
    const auto row = static_cast<FixedRow>(i);
    const ValueSource source = valueSource(row, group);
    if (source.getter == nullptr) continue;
    const FixedRowWidgets& widgets = rows_[static_cast<std::size_t>(i)];
    const int value = source.getter(data);
    switch (source.shown) {
      case Shown::kNonZeroEnables:
        // A non-zero word selects column 0 and a zero word column 1; for example 1 gives column 0
        // and 0 gives column 1.
        widgets.radio->selectColumn(value != 0 ? 0 : 1);
        break;
      case Shown::kZeroEnables:
        widgets.radio->selectColumn(value == 0 ? 0 : 1);
        break;
      case Shown::kItemValueMinusOne:
        selectItem(widgets.popUp, value - 1);
        break;
      case Shown::kItemTenMinusValue:
        selectItem(widgets.popUp, 10 - value);
        break;
      case Shown::kGainColumn:
        widgets.radio->selectColumn(device_data::getIndexFromRTG(value));
        break;
      case Shown::kTimeout:
        // Both are set because checkACT falls back to the stepper's value when the field is
        // refused.
        tfACT_->setText(QString::number(value));
        stepperACT_->setValue(value);
        break;
    }
  }
}

// Visibility and enabled state move together. The timeout row also carries its stepper and unit
// label.
void DeviceSettingsViewController::showRow(FixedRow row, bool shown) {
  const FixedRowWidgets& widgets = rows_[static_cast<std::size_t>(row)];
  QWidget* parts[] = {widgets.label, widgets.information, widgets.control,
                      row == kAudioChannelTimeout ? static_cast<QWidget*>(stepperACT_) : nullptr,
                      row == kAudioChannelTimeout ? static_cast<QWidget*>(lblACTUnit_) : nullptr};
  for (QWidget* part : parts) {
    if (part == nullptr) continue;
    part->setVisible(shown);
    part->setEnabled(shown);
  }
}

// Applies the same visibility (the opposite of hidden) and enabled state to every row. (true,
// false) shows and enables all rows; (false, true) hides and disables them.
void DeviceSettingsViewController::enableOldControlsEnable(bool enable, bool hidden) {
  for (int i = 0; i < kFixedRowCount; ++i) {
    const FixedRowWidgets& widgets = rows_[static_cast<std::size_t>(i)];
    QWidget* parts[] = {widgets.label, widgets.information, widgets.control,
                        i == kAudioChannelTimeout ? static_cast<QWidget*>(stepperACT_) : nullptr,
                        i == kAudioChannelTimeout ? static_cast<QWidget*>(lblACTUnit_) : nullptr};
    for (QWidget* part : parts) {
      if (part == nullptr) continue;
      part->setVisible(!hidden);
      part->setEnabled(enable);
    }
  }
}

// Labels stay enabled while every information button and control is disabled, along with the
// stepper, the all-settings button, the note button and the sheet's save.
void DeviceSettingsViewController::disableForProcessing() {
  for (const FixedRowWidgets& widgets : rows_) {
    if (widgets.information != nullptr) widgets.information->setEnabled(false);
    if (widgets.control != nullptr) widgets.control->setEnabled(false);
  }
  stepperACT_->setEnabled(false);
  enablePageButtons(true);
  btnAllSettings_->setEnabled(false);
  btnNoteApply_->setEnabled(false);
  sheet_->enableSave(false);
}

// Texts that do not depend on shortcut hints; setShortcuts sets the other row titles.
void DeviceSettingsViewController::setRowTexts(int language) {
  rows_[kIntercomVox].label->setText(
      toQString(ui_text::localizedTitle(LocalizedTitle::kVoxIntercom, language)));
  rows_[kHandsfreeVox].label->setText(
      toQString(ui_text::localizedTitle(LocalizedTitle::kVoxPhone, language)));
  // The EDR note row's label holds this help note; setShortcuts never overwrites it.
  rows_[kEdrNote].label->setText(toQString(ui_text::helpText(HelpText::stringNoteEDR, language)));
  lblNoteApply_->setText(toQString(ui_text::helpText(HelpText::stringNoteApply, language)));
  QComboBox* motion = rows_[kMotionSensorSensitivity].popUp;
  motion->setItemText(0, textIn(language, &ui_text::vexa_string_disable_in));
  // Motion-sensor items 1 and 2 take the RTG strings for 12 and 17.
  motion->setItemText(1, toQString(device_data::getRTGStringFromRTG(12, language)));
  motion->setItemText(2, toQString(device_data::getRTGStringFromRTG(17, language)));
  lblACTUnit_->setText(toQString(ui_text::stringACTUnit(language)));
}

// Hides the all-settings button first. Table-capable groups then show only that button, with no
// note. Other groups show the note label, and show its button only for the listed languages
// outside F16 and F17.
void DeviceSettingsViewController::setNoteRow() {
  auto& controller = *appController();
  const Group group = groupOf(controller.deviceTarget());
  btnAllSettings_->setVisible(false);
  btnAllSettings_->setEnabled(false);
  if (isTableCapable(group)) {
    lblNoteApply_->hide();
    btnNoteApply_->hide();
    btnNoteApply_->setEnabled(false);
    // Their settings are edited in the all-settings sheet.
    btnAllSettings_->setVisible(true);
    btnAllSettings_->setEnabled(true);
    return;
  }
  lblNoteApply_->show();
  const int language = controller.languageManager();
  const bool noteButton =
      !inGroups(group, {Group::kF16, Group::kF17}) &&
      std::find(std::begin(kNoteButtonLanguages), std::end(kNoteButtonLanguages), language) !=
          std::end(kNoteButtonLanguages);
  btnNoteApply_->setVisible(noteButton);
  btnNoteApply_->setEnabled(noteButton);
  // The note is fitted into the room left of its button.
  lblNoteApply_->resize(
      noteButton ? btnNoteApply_->x() - kNoteButtonGap - lblNoteApply_->x() : kNoteLabelFrame.width,
      lblNoteApply_->height());
}

// Texts and the note row come first. While processing, the controls are disabled and nothing is
// shown or hidden. Otherwise every row is shown and enabled, then the rows this model does not use
// are hidden.
void DeviceSettingsViewController::setControls() {
  auto& controller = *appController();
  setShortcuts();
  const int language = controller.languageManager();
  setRowTexts(language);
  setNoteRow();
  if (controller.onProcessing()) {
    disableForProcessing();
    return;
  }
  // Showing everything first brings back rows hidden for an earlier model or state.
  enableOldControlsEnable(true, false);
  const int model = controller.deviceTarget();
  if (isTableCapable(groupOf(model))) {
    enableOldControlsEnable(false, true);
  } else {
    // rowsShown returns a bitmask of the rows this model uses with this reference data; rows
    // without their bit are hidden and disabled.
    const RowSet shown = rowsShown(model, referenceData());
    for (int i = 0; i < kFixedRowCount; ++i) {
      if ((shown & rowBit(static_cast<FixedRow>(i))) == 0) showRow(static_cast<FixedRow>(i), false);
    }
  }
  // The sheet's save follows what enablePageButtons(false) returns.
  sheet_->enableSave(enablePageButtons(false));
}

// Sets page and all-settings titles with their keys, then each row's label and cells. The sheet
// buttons always get plain texts.
void DeviceSettingsViewController::setShortcuts() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  const bool hints = controller.showShortcuts();
  setPageButtonTitles(hints, language);
  setTitleAndKey(btnAllSettings_, hints, "[S][C]-M",
                 textIn(language, &ui_text::vexa_string_more_settings_in),
                 Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_M);
  // The sheet's buttons keep their texts while the hints are shown.
  sheet_->btnDeviceAllSettingsBasicSave()->setText(textIn(language, &ui_text::vexa_string_save_in));
  sheet_->btnDeviceAllSettingsBasicDefault()->setText(
      textIn(language, &ui_text::vexa_string_default_in));
  sheet_->btnDeviceAllSettingsBasicCancel()->setText(
      textIn(language, &ui_text::vexa_string_cancel_in));
  sheet_->btnDeviceAllSettingsBasicClose()->setText(
      textIn(language, &ui_text::vexa_string_close_in));

  const QString enable = textIn(language, &ui_text::vexa_string_enable_in);
  const QString disable = textIn(language, &ui_text::vexa_string_disable_in);
  for (int i = 0; i < kFixedRowCount; ++i) {
    const RowSpec& def = kRowSpecs[i];
    const FixedRowWidgets& widgets = rows_[static_cast<std::size_t>(i)];
    // The information shortcut is set whether or not hints are shown.
    if (widgets.information != nullptr && def.labelKey != kNoKey) {
      widgets.information->setShortcut(QKeySequence(def.labelKey));
    }
    // The label shows its hint only while its information button is there to take the key.
    const bool labelHint = hints && def.labelHint != nullptr && widgets.information != nullptr &&
                           !widgets.information->isHidden();
    if (labelHint) {
      widgets.label->setText(QString::fromUtf8(def.labelHint));
    } else if (i != kEdrNote) {
      widgets.label->setText(toQString(ui_text::localizedTitle(def.title, language)));
    }
    if (def.kind == ControlKind::kOnOff) {
      setTitleAndKey(widgets.radio->cell(0), hints, def.enableHint, enable, def.enableKey);
      setTitleAndKey(widgets.radio->cell(1), hints, def.disableHint, disable, def.disableKey);
    } else if (def.kind == ControlKind::kGain) {
      // The three gain cells are titled with the RTG strings for 12, 15 and 17, and take
      // kGainHints and kGainKeys by column.
      for (int column = 0; column < 3; ++column) {
        setTitleAndKey(widgets.radio->cell(column), hints, kGainHints[column],
                       toQString(device_data::getRTGStringFromRTG(column == 0   ? 12
                                                                  : column == 1 ? 15
                                                                                : 17,
                                                                  language)),
                       kGainKeys[column]);
      }
    }
  }
}

// ---- Actions
// ---------------------------------------------------------------------------------------

void DeviceSettingsViewController::changeSetting(SettingAction action, int choice) {
  // When beginAction refuses, nothing changes.
  if (!beginAction()) return;
  // The choice is a radio column or a pop-up index; the action writes it into the edited copy for
  // this model.
  settings::applySettingAction(action, dataCurrent(), appController()->deviceTarget(), choice);
  setControls();
}

// The timeout row counts as shown when its bit is set in rowsShown for the model and reference
// data.
bool DeviceSettingsViewController::timeoutRowShown() const {
  return (rowsShown(appController()->deviceTarget(), referenceData()) &
          rowBit(kAudioChannelTimeout)) != 0;
}

// Accepts the trimmed field text when it is a whole number in the kTimeout range; for example " 12
// " parses as 12. A valid value goes to the stepper and the edited copy. Anything else, such as
// "abc", an out-of-range number or an empty text, opens a message, puts the stepper's value back
// in the field and selects it, and the result is false.
bool DeviceSettingsViewController::checkACT() {
  // A hidden field holds nothing the user typed: it never blocks a save or a page switch.
  if (!timeoutRowShown()) return true;
  bool isNumber = false;
  const int value = tfACT_->text().trimmed().toInt(&isNumber);
  if (isNumber && value >= kTimeout.minimum && value <= kTimeout.maximum) {
    stepperACT_->setValue(value);
    dataCurrent().setAudioChannelTimeout(value);
    setControls();
    return true;
  }
  auto& controller = *appController();
  const int language = controller.languageManager();
  controller.openMessageBoxWithMessage(
      toQString(ui_text::helpText(HelpText::stringMessageACT, language)), true, QString(),
      textIn(language, &ui_text::vexa_string_ok_in), kBoxSizeSmall, kBoxInformation);
  // The stepper holds the last accepted value, so the field returns to it.
  tfACT_->setText(QString::number(static_cast<int>(stepperACT_->value())));
  tfACT_->selectAll();
  return false;
}

// A field edit is checked through checkACT; a stepper step is always in range and is copied
// straight through.
void DeviceSettingsViewController::changeACT(bool fromField) {
  if (!beginAction()) return;
  if (fromField) {
    checkACT();
    return;
  }
  const int value = static_cast<int>(stepperACT_->value());
  tfACT_->setText(QString::number(value));
  dataCurrent().setAudioChannelTimeout(value);
  setControls();
}

// Picks the help text and box size for the row. Most texts are filled in with titles or the
// product name; a missing product name becomes an empty string. EDR opens its own box with a
// send-email button and returns. The default branch covers the timeout row.
void DeviceSettingsViewController::displayInformation(FixedRow row) {
  if (!beginAction()) return;
  auto& controller = *appController();
  const int language = controller.languageManager();
  const auto title = [language](LocalizedTitle t) { return ui_text::localizedTitle(t, language); };
  const std::string product(
      ui_text::vexa_product_name(controller.deviceTarget()).value_or(std::string_view()));
  const auto text = [language](HelpText entry) { return ui_text::helpText(entry, language); };
  std::string message;
  // kRadioTransmitGain and the default branch keep this size.
  int size = kBoxSizeLarge;
  switch (row) {
    case kPlc:
      message = text(HelpText::stringInformationPLC);
      size = kBoxSizeLarger;
      break;
    case kBitpoolRate:
      message = text(HelpText::stringInformationBitpoolRate);
      size = kBoxSizeMedium;
      break;
    case kMicrophoneBoost:
      message = text(HelpText::stringInformationMicrophoneBoost);
      size = language == kJapanese ? kBoxSizeLarger : kBoxSizeLarge;
      break;
    case kSidetone:
      message = text(HelpText::stringInformationSidetone);
      size = kBoxSizeMedium;
      break;
    case kAdvancedNoiseControl:
      message = ui_text::formatText(text(HelpText::stringInformationAdvancedNoiseControl),
                                    {title(LocalizedTitle::kAdvancedNoiseControl)});
      size = kBoxSizeMedium;
      break;
    case kAutoGainControl:
      message = text(HelpText::stringInformationAutoGainControl);
      size = kBoxSizeLarger;
      break;
    case kAudioBoost:
      message = text(HelpText::stringInformationAudioBoost);
      size = kBoxSizeMedium;
      break;
    case kMotionSensorSensitivity:
      message = text(HelpText::stringInformationMotionSensorSensitivity);
      size = kBoxSizeMedium;
      break;
    case kAudioMultitasking:
      message = ui_text::formatText(
          text(HelpText::stringInformationAudioMultitasking),
          {title(LocalizedTitle::kAudioMultitaskingTm),
           device_data::getTabText(device_data::kTabFmRadio, false, language).value_or("")});
      size = kBoxSizeTallest;
      break;
    case kAudioMultitaskingSensitivity:
      message = ui_text::formatText(text(HelpText::stringInformationIntercomAudioOverlaySesitivity),
                                    {title(LocalizedTitle::kAudioMultitaskingTm)});
      size = kBoxSizeLarger;
      break;
    case kNavigationAppOverlay:
      message = ui_text::formatText(text(HelpText::stringInformationNavigationAppOverlay),
                                    {title(LocalizedTitle::kAudioMultitaskingTm),
                                     title(LocalizedTitle::kAudioMultitaskingTm)});
      size = kBoxSizeMedium;
      break;
    case kRadioTransmitGain:
      message = ui_text::formatText(text(HelpText::stringInformationRTG), {product, product});
      break;
    case kEdr: {
      message = ui_text::formatText(text(HelpText::stringInformationEDR43),
                                    {std::string_view(edition::kSupportAddress)});
      controller.openMessageBoxWithMessage(
          toQString(message), false, textIn(language, &ui_text::vexa_string_sendemail_in),
          textIn(language, &ui_text::vexa_string_ok_in), kBoxSizeLarge, kBoxSendMail);
      return;
    }
    default:
      message = ui_text::formatText(text(HelpText::stringInformationACT), {product, product});
      break;
  }
  controller.openMessageBoxWithMessage(toQString(message), false, QString(),
                                       textIn(language, &ui_text::vexa_string_ok_in), size,
                                       kBoxInformation);
}

// Shows the note under the current mode's name, in the form "[mode]\nnote", using the label's
// text.
void DeviceSettingsViewController::displayNoteApply() {
  if (!beginAction()) return;
  auto& controller = *appController();
  const int language = controller.languageManager();
  const std::string message =
      ui_text::formatText("[%@]\n%@", {ui_text::vexa_string_mode_in(controller.mode(), language),
                                       lblNoteApply_->text().toStdString()});
  controller.openMessageBoxWithMessage(toQString(message), true, QString(),
                                       textIn(language, &ui_text::vexa_string_ok_in), kBoxSizeNote,
                                       kBoxInformation);
}

// Replaces the edited copy with the unit's reference data, which drops every unsaved change.
void DeviceSettingsViewController::moveToSettingToSetting() {
  replaceDataCurrent(referenceData());
}

}  // namespace app
