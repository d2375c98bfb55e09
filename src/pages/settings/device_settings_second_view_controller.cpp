/*
 * Builds and drives the FM radio settings page: a region pop-up, preset rows in two columns of
 * five, an RDS AF on/off row with an information button, and a window-modal sheet for typing a
 * preset. The constructor places every widget from bottom-left frames, and the region pop-up and
 * checkboxes listen only to signals that code does not send, so filling controls never calls the
 * handlers back. Each handler asks beginAction first, changes dataCurrent() and then calls
 * refresh, which rereads the whole page through setControls and setControlsWithData. The frame's
 * hooks compare, default and save the FM settings only, and the save job carries a request built
 * from the edited copy.
 */
#include "pages/settings/device_settings_second_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "app/standin_view.h"
#include "app/text_fitting.h"
#include "pages/settings/basic_page_layout.h"
#include "pages/settings/fm_radio_rules.h"
#include "pages/settings/fm_save_worker.h"

#include "device_data/fm_region.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/settings_frame_texts.h"
#include "text/settings_texts.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <functional>

namespace app {

using ui_text::LocalizedTitle;

namespace {

// Size code handed to openMessageBoxWithMessage for the RDS information box.
constexpr int kBoxSizeRds = 4;

// Layout (bottom-left origin in the page view): the region row and the presets label at the top,
// the preset rows in two columns of five, the RDS AF row above the bottom bar.
constexpr Frame kRegionLabelFrame{20, 243, 110, 19};
constexpr Frame kRegionPopUpFrame{132, 241, 140, 22};
constexpr Frame kPresetsLabelFrame{20, 216, 480, 17};
constexpr int kPresetColumnX[2] = {20, 270};
constexpr int kPresetTopY = 188;
constexpr int kPresetRowPitch = 28;
constexpr int kPresetsPerColumn = 5;
constexpr Frame kRdsLabelFrame{20, 40, 270, 19};
constexpr Frame kRdsInformationFrame{292, 40, 22, 19};
constexpr Frame kRdsRadioFrame{320, 40, 190, 19};

// Shared by every preset row's unit label and by the edit sheet's unit label.
constexpr const char* kUnitText = "MHz";

// A pop-up that says when its menu is about to open.
class PopUp : public FittedComboBox {
 public:
  PopUp(QWidget* parent, std::function<void()> willOpen)
      : FittedComboBox(parent), willOpen_(std::move(willOpen)) {}
  // The callback runs before the menu appears, so beginAction runs even when the user opens the
  // menu and then picks nothing.
  void showPopup() override {
    willOpen_();
    FittedComboBox::showPopup();
  }

 private:
  std::function<void()> willOpen_;
};

// The preset edit sheet. Escape and the window's close button leave the warning for the entry
// (the typed text kept) rather than closing the sheet.
class PresetEditSheet : public QDialog {
 public:
  PresetEditSheet(QWidget* parent, std::function<bool()> leaveWarning)
      : QDialog(parent), leaveWarning_(std::move(leaveWarning)) {}
  // The callback returns true when it has handled the key by switching from the warning back to
  // the entry. Only when it returns false does the sheet close as rejected.
  void reject() override {
    if (!leaveWarning_()) QDialog::reject();
  }

 private:
  std::function<bool()> leaveWarning_;
};

// A preset's frequency as its button shows it, "87.5".
QString megahertz(int preset) {
  // 32 bytes is far more than any one-decimal value of an int needs.
  char text[32];
  std::snprintf(text, sizeof text, "%0.1f", preset / 100.0);
  return QString::fromLatin1(text);
}

// Maps a zero-based preset index to the digit key that names it: index 0 gives Key_1, index 8
// gives Key_9 and index 9 wraps to Key_0.
Qt::Key digitKey(int index) {
  // Preset 10 takes the key 0.
  return static_cast<Qt::Key>(Qt::Key_0 + (index + 1) % 10);
}

}  // namespace

// Widgets are built in the order region, presets, RDS, page buttons, progress and sheet. All of
// them are parented to the page view, so nothing here needs deleting.
DeviceSettingsSecondViewController::DeviceSettingsSecondViewController()
    : SettingsFrame(
          kMode, kSavePromptCode,
          {settings::kFmNotSaved, settings::kFmNotRecognizedUnit, settings::kFmUnitNotAnswering}) {
  QWidget* page = view();
  const int height = kPageSize.height();
  // Frames give y from the bottom of the page, so each one is converted with the page height
  // before it becomes the widget's geometry.
  const auto place = [height](QWidget* widget, const Frame& frame) {
    widget->setGeometry(frameFromBottomLeft(height, frame));
  };
  const auto button = [&](const Frame& frame) {
    auto* made = new QPushButton(page);  // owned by the page view, as every widget below
    place(made, frame);
    return made;
  };

  lblFMRadioRegion_ = new FittedLabel(page);
  place(lblFMRadioRegion_, kRegionLabelFrame);
  // Opening the menu closes the tab list, as every action does.
  popUpFMRadioRegion_ = new PopUp(page, [this] { beginAction(); });
  place(popUpFMRadioRegion_, kRegionPopUpFrame);
  // One blank item per region name. setControls writes the localized names each time it runs, so a
  // change of language only retitles the items.
  for (int region = 0; region < ui_text::kFmRegionNameCount; ++region) {
    popUpFMRadioRegion_->addItem(QString());
  }
  // `activated` comes from the user alone; filling or selecting from code sends nothing here.
  connect(popUpFMRadioRegion_, &QComboBox::activated, this,
          [this](int index) { changeFMRadioRegion(index); });
  lblFMRadioPresets_ = new FittedLabel(page);
  place(lblFMRadioPresets_, kPresetsLabelFrame);
  buildPresetRows();

  lblFMRadioRDS_ = new FittedLabel(page);
  place(lblFMRadioRDS_, kRdsLabelFrame);
  btnFMRadioRDS_ = button(kRdsInformationFrame);
  btnFMRadioRDS_->setText(QStringLiteral("i"));
  connect(btnFMRadioRDS_, &QPushButton::clicked, this, [this] { displayInformation(); });
  // Two columns: setShortcuts titles column 0 as enable and column 1 as disable.
  radioFMRadioRDS_ = new RadioRow(2, page);
  place(radioFMRadioRDS_, kRdsRadioFrame);
  connect(radioFMRadioRDS_, &RadioRow::columnClicked, this,
          [this](int column) { changeFMRadioRDS(column); });

  buildPageButtons();
  piProcessing_ = new QProgressBar(page);
  place(piProcessing_, {352, 9, 16, 16});
  // The indicator starts hidden; setControls shows it while the app is busy.
  showProcessing(piProcessing_, false);

  // Built last; its callback reads btnEditWarning_, which buildSheet itself creates.
  buildSheet();
}

// All kPresetRows rows are built for every model. setControls later hides the rows at or past
// presetCount().
void DeviceSettingsSecondViewController::buildPresetRows() {
  QWidget* page = view();
  const int height = kPageSize.height();
  for (int i = 0; i < kPresetRows; ++i) {
    const int x = kPresetColumnX[i / kPresetsPerColumn];
    // Index i goes to column i / 5 and row i % 5, each row 28 below the one above. Index 6, for
    // example, gives x 270 and y 188 - 1 * 28 = 160.
    const int y = kPresetTopY - (i % kPresetsPerColumn) * kPresetRowPitch;
    auto* box = new QCheckBox(QString::number(i + 1), page);
    box->setGeometry(frameFromBottomLeft(height, {x, y, 44, 20}));
    // `clicked` comes from the user alone; setChecked from code sends nothing here.
    connect(box, &QCheckBox::clicked, this, [this, i](bool on) { checkFMRadioPreset(i, on); });
    auto* frequency = new QPushButton(page);
    frequency->setGeometry(frameFromBottomLeft(height, {x + 46, y, 100, 20}));
    connect(frequency, &QPushButton::clicked, this, [this, i] { openFMRadioPresetEdit(i); });
    // The limits given here are replaced by the region's limits in setControlsWithData.
    auto* stepper = new Stepper(0, 0, 1, page);
    stepper->setGeometry(frameFromBottomLeft(height, {x + 148, y - 1, 16, 22}));
    connect(stepper, &Stepper::stepped, this, [this, i] { changeFMRadioPreset(i); });
    auto* unit = new PlainLabel(QString::fromLatin1(kUnitText), page);
    unit->setGeometry(frameFromBottomLeft(height, {x + 168, y + 2, 50, 17}));
    // All four arrays share the index, so at(i) finds one row's parts in each of them.
    cbFMRadioPresets_[at(i)] = box;
    btnFMRadioPresets_[at(i)] = frequency;
    stepperFMRadioPresets_[at(i)] = stepper;
    lblFMRadioPresetUnits_[at(i)] = unit;
  }
}

// The callback given to the sheet decides Escape and the close button. While the warning is hidden
// (the entry view) it returns false and the sheet is rejected. While the warning shows, it
// switches back to the entry and keeps the sheet open.
void DeviceSettingsSecondViewController::buildSheet() {
  sheet_ = new PresetEditSheet(view(), [this] {  // owned by the page view
    if (btnEditWarning_->isHidden()) return false;
    warnFMRadioPresetEdit();
    return true;
  });
  sheet_->setObjectName(QStringLiteral("sheetFMRadioPresetEdit"));
  // Window-modal: the page window is blocked while the sheet is up, but open() does not wait for
  // it to close.
  sheet_->setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(sheet_);  // owned by the sheet, as everything below
  auto* entry = new QHBoxLayout();
  layout->addLayout(entry);
  lblEditNumber_ = new PlainLabel(sheet_);
  tfEdit_ = new QLineEdit(sheet_);
  lblEditUnit_ = new PlainLabel(QString::fromLatin1(kUnitText), sheet_);
  entry->addWidget(lblEditNumber_);
  entry->addWidget(tfEdit_, 1);
  entry->addWidget(lblEditUnit_);
  lblEditRange_ = new PlainLabel(sheet_);
  layout->addWidget(lblEditRange_);
  btnEditWarning_ = new WrappingButton(sheet_);
  layout->addWidget(btnEditWarning_);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout();
  layout->addLayout(buttons);
  buttons->addStretch(1);
  btnEditCancel_ = new QPushButton(sheet_);
  btnEditOK_ = new QPushButton(sheet_);
  btnEditOK_->setDefault(true);
  buttons->addWidget(btnEditCancel_);
  buttons->addWidget(btnEditOK_);
  connect(btnEditOK_, &QPushButton::clicked, this, [this] { okFMRadioPresetEdit(); });
  connect(btnEditCancel_, &QPushButton::clicked, this, [this] { cancelFMRadioPresetEdit(); });
  connect(btnEditWarning_, &QPushButton::clicked, this, [this] { warnFMRadioPresetEdit(); });
  // The sheet starts in the entry view, with OK as the default button.
  showSheetEditView(true);
}

int DeviceSettingsSecondViewController::model() const {
  return appController()->deviceTarget();
}

// The number of preset rows the current model uses.
int DeviceSettingsSecondViewController::presetCount() const {
  return settings::fmPresetsOf(model());
}

// ---- The frame's rules
// ---------------------------------------------------------------------------

void DeviceSettingsSecondViewController::initializeObject() {
  indexSelectedForFMRadioEdit_ = -1;
  SettingsFrame::initializeObject();
}

bool DeviceSettingsSecondViewController::isSettingsChanged() const {
  // Only the FM settings for this model are compared, so changes to other settings in the record
  // never count as changes here.
  return settings::fmSettingsChanged(model(), dataCurrent(), referenceData());
}

// The unit's factory defaults (the page's voice prompt kept); Default takes their FM settings
// only, so a model whose factory defaults name no FM settings keeps its own.
SettingsFrame::Record DeviceSettingsSecondViewController::makeDefaultData(
    const Record& current) const {
  Record defaults = Record::makeDefaultDataWithSource(current);
  defaults.setVoicePrompt(current.voicePrompt());
  return defaults;
}

// Starts from the edited copy and copies dataDefault()'s FM settings into it with takeFmSettings,
// so every other setting in the edited copy stays as it is.
SettingsFrame::Record DeviceSettingsSecondViewController::defaultsToApply() const {
  Record edited = dataCurrent();
  settings::takeFmSettings(edited, dataDefault());
  return edited;
}

// The request is filled from saveRequest and the edited copy now, then moved into the job. When
// the job runs later it reads nothing from the page.
SettingsFrame::SaveJob DeviceSettingsSecondViewController::makeSaveJob() {
  auto request = saveRequest<settings::FmSaveRequest>();
  request.current = dataCurrent();
  return [request = std::move(request)] { return settings::saveFmSettings(request); };
}

// Only kFmNotSaved gets a reason; every other result gives an empty string.
std::string DeviceSettingsSecondViewController::failureReason(int result, int language) const {
  return result == settings::kFmNotSaved
             ? ui_text::vexa_string_cannot_save_in(ui_text::kItemFmRadioSetting, language)
             : std::string();
}

void DeviceSettingsSecondViewController::savedSuccessfully() {
  radioFMRadioRDS_->setEnabled(true);
}

// A wholesale replacement of the edited copy redraws every control.
void DeviceSettingsSecondViewController::dataCurrentReplaced() {
  setControls();
}

// ---- Controls
// ------------------------------------------------------------------------------------

void DeviceSettingsSecondViewController::setControlsWithData() {
  // A model without FM leaves every control as it is.
  if (!settings::isFmModel(model())) return;
  const Record& data = dataCurrent();
  const int region = data.fmRadioRegion();
  // The pop-up index goes through limitFmRegion, while the limits and each preset's check use the
  // stored region unchanged.
  popUpFMRadioRegion_->setCurrentIndex(device_data::limitFmRegion(region));
  const device_data::FmRegionLimits limits = device_data::fmRegionLimits(region);
  const QString empty = toQString(
      ui_text::localizedTitle(LocalizedTitle::kEmpty, appController()->languageManager()));
  for (int i = 0; i < presetCount(); ++i) {
    const int preset = data.fmRadioPresetsAt(i);
    const bool valid =
        device_data::checkFmPresetValid(region, preset) == device_data::kFmPresetValid;
    Stepper* stepper = stepperFMRadioPresets_[at(i)];
    stepper->setLimits(limits.minimum, limits.maximum, limits.step);
    // A stored value the region does not accept only looks empty; the record keeps it.
    cbFMRadioPresets_[at(i)]->setChecked(valid);
    stepper->setValue(valid ? preset : 0);
    btnFMRadioPresets_[at(i)]->setText(valid ? megahertz(preset) : empty);
  }
  // Any nonzero RDS value selects column 0, the enable column.
  radioFMRadioRDS_->selectColumn(data.fmRadioRDS() != 0 ? 0 : 1);
}

// Order matters: titles and keys first, then the values, then visibility and enabled states. The
// enabled state of each preset row reads the checkbox that setControlsWithData has just set.
void DeviceSettingsSecondViewController::setControls() {
  auto& controller = *appController();
  setShortcuts();
  setControlsWithData();
  const int language = controller.languageManager();
  const bool regionShown = !settings::hidesFmRegion(model());
  lblFMRadioRegion_->setVisible(regionShown);
  popUpFMRadioRegion_->setVisible(regionShown);
  for (int region = 0; region < ui_text::kFmRegionNameCount; ++region) {
    popUpFMRadioRegion_->setItemText(region, toQString(ui_text::fmRegionName(region, language)));
  }
  const bool busy = controller.onProcessing();
  showProcessing(piProcessing_, busy);
  enablePageButtons(busy);
  const int shownRows = presetCount();
  for (int i = 0; i < kPresetRows; ++i) {
    const bool on = cbFMRadioPresets_[at(i)]->isChecked();
    cbFMRadioPresets_[at(i)]->setEnabled(!busy);
    // A frequency button and its stepper stay usable only while the row is checked and the app is
    // idle.
    btnFMRadioPresets_[at(i)]->setEnabled(!busy && on);
    stepperFMRadioPresets_[at(i)]->setEnabled(!busy && on);
    if (busy) continue;  // hidden rows stay as they are
    // For example, a six-preset model hides indices 6 to 9.
    const bool shown = i < shownRows;
    for (QWidget* part : {static_cast<QWidget*>(cbFMRadioPresets_[at(i)]),
                          static_cast<QWidget*>(btnFMRadioPresets_[at(i)]),
                          static_cast<QWidget*>(stepperFMRadioPresets_[at(i)]),
                          static_cast<QWidget*>(lblFMRadioPresetUnits_[at(i)])}) {
      part->setVisible(shown);
    }
  }
  popUpFMRadioRegion_->setEnabled(!busy);
  btnFMRadioRDS_->setEnabled(!busy);
  radioFMRadioRDS_->setEnabled(!busy);
}

// With hints on, each control shows its key hint instead of its title. The keys are Alt+A for RDS
// on, Shift+Alt+A for RDS off, Ctrl+Alt+A for the information button, Alt+digit for a preset's
// checkbox and Shift+Ctrl+digit for its frequency button.
void DeviceSettingsSecondViewController::setShortcuts() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  const bool hints = controller.showShortcuts();
  setPageButtonTitles(hints, language);
  setTitleAndKey(radioFMRadioRDS_->cell(0), hints, "[O]-A",
                 toQString(ui_text::vexa_string_enable_in(language)), Qt::AltModifier | Qt::Key_A);
  setTitleAndKey(radioFMRadioRDS_->cell(1), hints, "[S][O]-A",
                 toQString(ui_text::vexa_string_disable_in(language)),
                 Qt::ShiftModifier | Qt::AltModifier | Qt::Key_A);
  btnFMRadioRDS_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_A));
  for (int i = 0; i < kPresetRows; ++i) {
    // Preset 10 (index 9), for example, toggles with Alt+0.
    cbFMRadioPresets_[at(i)]->setShortcut(QKeySequence(Qt::AltModifier | digitKey(i)));
    btnFMRadioPresets_[at(i)]->setShortcut(
        QKeySequence(Qt::ShiftModifier | Qt::ControlModifier | digitKey(i)));
  }
  lblFMRadioRegion_->setText(toQString(ui_text::localizedTitle(LocalizedTitle::kRegion, language)));
  lblFMRadioPresets_->setText(
      hints ? toQString(ui_text::stringShortCutFMRadioPreset(language))
            : toQString(ui_text::localizedTitle(LocalizedTitle::kFmRadioPresets, language)));
  lblFMRadioRDS_->setText(
      hints ? QStringLiteral("[O][C]-A")
            : toQString(ui_text::localizedTitle(LocalizedTitle::kRdsAf, language)));
}

// ---- Actions
// ---------------------------------------------------------------------------------------

void DeviceSettingsSecondViewController::refresh() {
  setControls();
}

void DeviceSettingsSecondViewController::changeFMRadioRegion(int region) {
  if (!beginAction()) return;
  // The region change happens in the edited copy. The refresh then redraws the presets against the
  // new region's limits, so presets the new region does not accept are shown as empty.
  settings::changeFmRegion(dataCurrent(), model(), region);
  refresh();
}

void DeviceSettingsSecondViewController::checkFMRadioPreset(int index, bool on) {
  if (!beginAction()) return;
  // The range check comes after beginAction, so a click on an unused row still begins the action.
  if (index < 0 || index >= presetCount()) return;
  dataCurrent().setFmRadioPresetsAt(
      index, on ? settings::presetForCheckedBox(dataCurrent(), model(), index) : 0);
  refresh();
}

void DeviceSettingsSecondViewController::changeFMRadioPreset(int index) {
  if (!beginAction()) return;
  if (index < 0 || index >= presetCount()) return;
  // A preset whose checkbox is off holds no frequency the stepper could move.
  if (cbFMRadioPresets_[at(index)]->isChecked()) {
    // The stepper's value is rounded to a whole number. A value the region does not accept leaves
    // the record unchanged, and the refresh then puts the stepper back to the stored value.
    const int value = static_cast<int>(std::lround(stepperFMRadioPresets_[at(index)]->value()));
    if (device_data::checkFmPresetValid(dataCurrent().fmRadioRegion(), value) ==
        device_data::kFmPresetValid) {
      dataCurrent().setFmRadioPresetsAt(index, value);
    }
  }
  refresh();
}

// Switches the sheet between the entry view (entry, range, OK and Cancel) and the warning view
// (the warning button alone). Default button and focus move with the view.
void DeviceSettingsSecondViewController::showSheetEditView(bool edit) {
  for (QWidget* part :
       {static_cast<QWidget*>(lblEditNumber_), static_cast<QWidget*>(tfEdit_),
        static_cast<QWidget*>(lblEditUnit_), static_cast<QWidget*>(lblEditRange_)}) {
    part->setVisible(edit);
  }
  for (QPushButton* button : {btnEditOK_, btnEditCancel_}) {
    button->setVisible(edit);
    button->setEnabled(edit);
  }
  btnEditWarning_->setVisible(!edit);
  btnEditWarning_->setEnabled(!edit);
  // Enter answers the view shown: OK in the entry, back to the entry from the warning.
  btnEditOK_->setDefault(edit);
  btnEditWarning_->setDefault(!edit);
  (edit ? static_cast<QWidget*>(tfEdit_) : btnEditWarning_)->setFocus();
}

// The sheet takes the size that both its views need, so that the warning is shown whole and
// nothing moves when the views change.
void DeviceSettingsSecondViewController::sizeSheetForBothViews() {
  QSize size;
  // Each view is shown in turn and its layout activated, so the sizes read are current. The larger
  // of the minimum size and the size hint over both views wins. The loop ends with the entry view
  // showing.
  for (bool edit : {false, true}) {
    showSheetEditView(edit);
    sheet_->layout()->activate();
    size = size.expandedTo(sheet_->layout()->totalMinimumSize())
               .expandedTo(sheet_->layout()->totalSizeHint());
  }
  // The wrapped warning grows taller as it gets narrower, so the height is raised to what the
  // layout needs at the chosen width.
  const int warningHeight = sheet_->layout()->totalHeightForWidth(size.width());
  sheet_->setFixedSize(size.width(), std::max(size.height(), warningHeight));
}

void DeviceSettingsSecondViewController::openFMRadioPresetEdit(int index) {
  if (!beginAction()) return;
  if (index < 0 || index >= presetCount()) return;
  auto& controller = *appController();
  const int language = controller.languageManager();
  const device_data::FmRegionLimits limits =
      device_data::fmRegionLimits(dataCurrent().fmRadioRegion());
  // The range label and the warning both quote the current region's limits.
  lblEditRange_->setText(toQString(ui_text::fmRadioPresetRange(limits.minimum, limits.maximum)));
  btnEditWarning_->setText(
      toQString(ui_text::stringMessageFMRadioPreset(limits.minimum, limits.maximum, language)));
  // Remembered so that isFMRadioPresetValid knows which preset the entry belongs to.
  indexSelectedForFMRadioEdit_ = index;
  lblEditNumber_->setText(QString::number(index + 1));
  // The entry starts with the button's text, which is the empty title for an unset preset.
  // selectAll at the end lets typing replace it.
  tfEdit_->setText(btnFMRadioPresets_[at(index)]->text());
  btnEditOK_->setText(toQString(ui_text::vexa_string_ok_in(language)));
  btnEditCancel_->setText(toQString(ui_text::vexa_string_cancel_in(language)));
  // Sized before opening, so the sheet appears at its final size.
  sizeSheetForBothViews();
  sheet_->open();
  showSheetEditView(true);
  tfEdit_->selectAll();
}

// presetFromEntry turns the typed text into a preset value, or into nothing. An unreadable text,
// an out-of-range index or a value the region does not accept switches to the warning view and
// returns false with the typed text kept. Otherwise the stepper and the record take the value and
// the page is redrawn.
bool DeviceSettingsSecondViewController::isFMRadioPresetValid() {
  const int index = indexSelectedForFMRadioEdit_;
  const std::optional<int> entry = settings::presetFromEntry(tfEdit_->text().toStdString());
  if (!entry || index < 0 || index >= presetCount() ||
      device_data::checkFmPresetValid(dataCurrent().fmRadioRegion(), *entry) !=
          device_data::kFmPresetValid) {
    showSheetEditView(false);
    tfEdit_->selectAll();
    return false;
  }
  stepperFMRadioPresets_[at(index)]->setValue(*entry);
  dataCurrent().setFmRadioPresetsAt(index, *entry);
  refresh();
  return true;
}

void DeviceSettingsSecondViewController::okFMRadioPresetEdit() {
  // The sheet closes only when the entry was stored.
  if (isFMRadioPresetValid()) sheet_->accept();
}

void DeviceSettingsSecondViewController::cancelFMRadioPresetEdit() {
  // Cancel is shown only in the entry view, where the warning is hidden, so this reject() closes
  // the sheet without storing anything.
  sheet_->reject();
}

void DeviceSettingsSecondViewController::warnFMRadioPresetEdit() {
  // The warning button takes the user back to the entry, with the typed text still there.
  showSheetEditView(true);
}

void DeviceSettingsSecondViewController::changeFMRadioRDS(int column) {
  if (!beginAction()) return;
  // Column 0 (enable) stores 1; column 1 (disable) stores 0.
  dataCurrent().setFmRadioRDS(column == 0 ? 1 : 0);
  refresh();
}

void DeviceSettingsSecondViewController::displayInformation() {
  if (!beginAction()) return;
  auto& controller = *appController();
  const int language = controller.languageManager();
  controller.openMessageBoxWithMessage(toQString(ui_text::stringInformationRDS(language)), false,
                                       QString(), toQString(ui_text::vexa_string_ok_in(language)),
                                       kBoxSizeRds, kBoxInformation);
}

}  // namespace app
