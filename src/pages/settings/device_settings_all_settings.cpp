// The basic settings page's all-settings sheet: opening and ending it, drawing its rows from the
// edited copy, and the actions of its rows and buttons.
#include "pages/settings/all_settings_kinds.h"
#include "pages/settings/device_settings_view_controller.h"

#include "app/app_controller.h"
#include "app/qt_text.h"

#include "text/controller_texts.h"

namespace app {

using settings::CellKind;
using settings::RowKind;
using settings::SheetInputs;
using settings::SheetRow;

namespace {

// Tags passed with the row help box and with the save prompt that Close opens, so the two boxes
// can be told apart.
constexpr int kBoxSheetHelp = 12;
constexpr int kBoxSheetClosePrompt = 13;

// Fills one table cell from a computed row. A title-only row shows neither the on/off pair nor the
// pop-up, the information button follows row.information alone, and the pop-up's own information
// button is always hidden. The pop-up's items are cleared and refilled on every draw, so a cell
// reused for another row never keeps the old list.
void drawCell(DeviceSettingsTableCellView& cell, const SheetRow& row, int language) {
  cell.textField()->setText(toQString(row.title));
  const bool onOff = !row.titleOnly && row.cell == CellKind::kOnOff;
  const bool popUp = !row.titleOnly && row.cell == CellKind::kPopUp;
  cell.infoOnOffBtn()->setVisible(row.information);
  cell.infoOnOffBtn()->setEnabled(row.information);
  cell.infoPopUpBtn()->setVisible(false);
  cell.infoPopUpBtn()->setEnabled(false);
  cell.radiobtn()->setVisible(onOff);
  cell.popUpBtn()->setVisible(popUp);
  if (onOff) {
    cell.enablebtn()->setText(toQString(ui_text::vexa_string_enable_in(language)));
    cell.disablebtn()->setText(toQString(ui_text::vexa_string_disable_in(language)));
    cell.radiobtn()->selectColumn(row.selected);
    cell.radiobtn()->setEnabled(row.enabled);
  } else if (popUp) {
    QComboBox& items = *cell.popUpBtn();
    items.clear();
    for (const std::string& item : row.items) items.addItem(toQString(item));
    items.setCurrentIndex(row.selected);
    items.setEnabled(row.enabled);
  }
}

}  // namespace

// Creates the sheet once and routes its three row signals and its four buttons to the handlers
// below. The sheet is parented to the page view, so it lives as long as the page does.
void DeviceSettingsViewController::buildSheet() {
  sheet_ = new AllSettingsSheet(view());  // owned by the page view
  connect(sheet_, &AllSettingsSheet::onOffChanged, this,
          [this](RadioRow* sender) { allSettingsChangeOnOff(sender); });
  connect(sheet_, &AllSettingsSheet::popUpChanged, this,
          [this](QComboBox* sender) { allSettingsChangePopUp(sender); });
  connect(sheet_, &AllSettingsSheet::informationAsked, this,
          [this](QPushButton* sender) { allSettingsInformation(sender); });
  connect(sheet_->btnDeviceAllSettingsBasicSave(), &QPushButton::clicked, this,
          [this] { saveToAllSettins(); });
  connect(sheet_->btnDeviceAllSettingsBasicDefault(), &QPushButton::clicked, this,
          [this] { changeToDefaultAllSettins(); });
  connect(sheet_->btnDeviceAllSettingsBasicCancel(), &QPushButton::clicked, this,
          [this] { ChangeToOtiginalAllSettins(); });
  connect(sheet_->btnDeviceAllSettingsBasicClose(), &QPushButton::clicked, this,
          [this] { closeAllSettins(); });
}

// Gathers everything the row list depends on: the model, the reference record and the controller's
// show/hide and device flags. Drawing, changing and help each call this, so they all compute the
// same list for the same state.
SheetInputs DeviceSettingsViewController::sheetInputs() const {
  const auto& controller = *appController();
  SheetInputs inputs;
  inputs.model = controller.deviceTarget();
  inputs.reference = referenceData();
  inputs.fmRadioShowAndHide = controller.fmRadioShowAndHide();
  inputs.motionSensorShowAndHide = controller.motionSensorShowAndHide();
  inputs.deviceInfoStatus = controller.deviceInfoStatus();
  inputs.device50SpeakerType = controller.device50SpeakerType();
  return inputs;
}

// Redraws every row. The inputs pick a list number, the list gives the row kinds in order, and
// each kind becomes a SheetRow built from the edited copy. The row count is set first so that
// cellAt(i) exists for every i. Nothing is drawn without an app controller.
void DeviceSettingsViewController::callTableviewReloadDataForOutsideClass() {
  if (appController() == nullptr) return;
  const SheetInputs inputs = sheetInputs();
  const int list = settings::rowListNumber(inputs);
  const std::span<const RowKind> rows = settings::rowList(list);
  const int language = appController()->languageManager();
  sheet_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    drawCell(*sheet_->cellAt(static_cast<int>(i)),
             settings::sheetRow(rows[i], list, dataCurrent(), inputs, language), language);
  }
}

// open() shows the sheet window-modal and returns at once, so the rows are drawn into the sheet
// while it is already showing.
void DeviceSettingsViewController::moveToAllSettins() {
  sheet_->setFixedSize(AllSettingsSheet::kSheetSize);
  sheet_->open();
  sheet_->activateWindow();
  callTableviewReloadDataForOutsideClass();
}

void DeviceSettingsViewController::endSheetDeviceAllSettings() {
  sheet_->done(QDialog::Accepted);
}

// Shared by the on/off and pop-up handlers. The sender's cell gives the row, and the row gives the
// kind from the same list that was drawn. The choice is applied only when the app is not busy, the
// row is in range, the kind has an action in this list and the sender's widget matches the kind's
// cell. After a change, applyAddedSteps says whether other rows changed and the table needs a
// redraw.
void DeviceSettingsViewController::changeRow(const QObject* sender, int choice) {
  const SheetInputs inputs = sheetInputs();
  const int list = settings::rowListNumber(inputs);
  const std::span<const RowKind> rows = settings::rowList(list);
  const int row = sheet_->rowForView(sender);
  const bool busy = appController()->onProcessing();
  bool redraw = busy;  // a refused choice is drawn back from the edited copy
  if (!busy && row >= 0 && row < static_cast<int>(rows.size())) {
    const RowKind kind = rows[static_cast<std::size_t>(row)];
    const std::optional<settings::SettingAction> action = settings::rowAction(kind, list, inputs);
    // For example, a QComboBox sender on a kOnOff row gives false == true, so the choice is
    // dropped.
    const bool senderFits = (qobject_cast<const RadioRow*>(sender) != nullptr) ==
                            (settings::cellKind(kind) == CellKind::kOnOff);
    if (action && senderFits) {
      changeSetting(*action, choice);
      redraw = settings::applyAddedSteps(kind, dataCurrent(), inputs);
    }
  }
  if (redraw) callTableviewReloadDataForOutsideClass();
  // Runs on every path, so the page's controls follow both the busy flag and any change.
  setControls();
}

void DeviceSettingsViewController::allSettingsChangeOnOff(RadioRow* sender) {
  changeRow(sender, sender->selectedColumn());
}

void DeviceSettingsViewController::allSettingsChangePopUp(QComboBox* sender) {
  changeRow(sender, sender->currentIndex());
}

// The row is looked up in sheetRows rather than rowList. A sender outside that list leaves help
// default-constructed, and the box opens anyway with that help's message and size.
void DeviceSettingsViewController::allSettingsInformation(const QObject* sender) {
  auto& controller = *appController();
  const SheetInputs inputs = sheetInputs();
  const std::span<const RowKind> rows = settings::sheetRows(inputs);
  const int row = sheet_->rowForView(sender);
  const int language = controller.languageManager();
  settings::RowHelp help;
  if (row >= 0 && row < static_cast<int>(rows.size())) {
    help = settings::rowHelp(rows[static_cast<std::size_t>(row)], dataCurrent(), inputs, language);
  }
  controller.openMessageBoxWithMessage(toQString(help.message), false, QString(),
                                       toQString(ui_text::vexa_string_ok_in(language)), help.size,
                                       kBoxSheetHelp);
}

void DeviceSettingsViewController::changeToDefaultAllSettins() {
  // The defaults as the factory made them: the page's Default adjusts its own copy.
  if (beginAction()) replaceDataCurrent(dataDefault());
}

// Puts the reference record back as the edited copy, when beginAction allows it.
void DeviceSettingsViewController::ChangeToOtiginalAllSettins() {
  if (beginAction()) replaceDataCurrent(referenceData());
}

void DeviceSettingsViewController::saveToAllSettins() {
  if (!beginAction()) return;
  // The sheet is ended before the save starts.
  endSheetDeviceAllSettings();
  startSave();
}

// Without changes Close ends the sheet at once. With changes the sheet stays open and the save
// prompt tagged kBoxSheetClosePrompt asks what to do.
void DeviceSettingsViewController::closeAllSettins() {
  if (!isSettingsChanged()) {
    endSheetDeviceAllSettings();
    return;
  }
  openSavePrompt(kBoxSheetClosePrompt);
}

}  // namespace app
