// The basic settings page (mode 7): the recognized unit's settings as fixed controls, one row per
// setting (label, information button, control), placed and shown by model group and firmware;
// Default, Cancel and Save; the save worker of the unit's family route.
#pragma once

#include "pages/settings/all_settings_rows.h"
#include "pages/settings/all_settings_sheet.h"
#include "pages/settings/basic_page_layout.h"
#include "pages/settings/setting_actions.h"
#include "pages/settings/settings_controls.h"
#include "pages/settings/settings_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace app {

class DeviceSettingsViewController : public SettingsFrame {
  Q_OBJECT

 public:
  static constexpr int kMode = 7;
  static constexpr int kSavePromptCode = 4;

  // The widgets of one fixed row; `information`, `radio` and `popUp` may be null.
  struct FixedRowWidgets {
    QLabel* label = nullptr;
    QPushButton* information = nullptr;
    QWidget* control = nullptr;
    RadioRow* radio = nullptr;
    QComboBox* popUp = nullptr;
  };

  DeviceSettingsViewController();

  bool isSettingsChanged() const override;

  // ---- Controls
  // ------------------------------------------------------------------------------------ Texts,
  // visibility and enabled states from the model, firmware, language and busy flag.
  void setControls() override;
  // Key hints in place of button and label texts while the window shows them.
  void setShortcuts() override;
  // Places the model's rows and sets every placed control from the edited copy.
  void setControlsWithData();
  // Every fixed row shown or hidden (`hidden`) and enabled or disabled (`enable`).
  void enableOldControlsEnable(bool enable, bool hidden);

  // ---- Actions
  // ------------------------------------------------------------------------------------- A
  // control's choice (on/off column, pop-up index, radio column) stored through the setter of the
  // unit's family; refused while busy.
  void changeSetting(settings::SettingAction action, int choice);
  // The timeout field (fromField) or its stepper.
  void changeACT(bool fromField);
  // Validates the timeout field while its row is shown: 3 to 60 is taken, anything else is
  // refused with a warning and the field shows the stepper's value again.
  bool checkACT();
  // The information button of a fixed row.
  void displayInformation(basic_page::FixedRow row);
  void displayNoteApply();
  // Drops the edits and refreshes the controls (the all-settings sheet's close prompt, No).
  void moveToSettingToSetting();
  // Ends and hides the all-settings sheet.
  void endSheetDeviceAllSettings();
  // Draws every row of the all-settings table again (also after a change of the UI language).
  void callTableviewReloadDataForOutsideClass();

  // ---- The all-settings sheet
  // ---------------------------------------------------------------------- Opens the sheet on the
  // main window with its rows drawn afresh.
  void moveToAllSettins();
  // Ends the sheet and saves (without the timeout field's check).
  void saveToAllSettins();
  // The factory defaults as they are, and the recognized values.
  void changeToDefaultAllSettins();
  void ChangeToOtiginalAllSettins();
  // Ends the sheet, first asking whether to save unsaved edits.
  void closeAllSettins();
  // A row's control: the edit action of the row's setting, then the steps the row adds.
  void allSettingsChangeOnOff(RadioRow* sender);
  void allSettingsChangePopUp(QComboBox* sender);
  // A row's information button: its help in a message box.
  void allSettingsInformation(const QObject* sender);
  AllSettingsSheet* sheetDeviceAllSettings() const { return sheet_; }
  // What the sheet's rows depend on, read afresh.
  settings::SheetInputs sheetInputs() const;

  // ---- Widgets
  // -------------------------------------------------------------------------------------
  const FixedRowWidgets& fixedRow(basic_page::FixedRow row) const {
    return rows_[static_cast<std::size_t>(row)];
  }
  QLabel* lblNoteEDR() const { return rows_[basic_page::kEdrNote].label; }
  QLabel* lblNoteApply() const { return lblNoteApply_; }
  QPushButton* btnNoteApply() const { return btnNoteApply_; }
  QLineEdit* tfACT() const { return tfACT_; }
  Stepper* stepperACT() const { return stepperACT_; }
  QLabel* lblACTUnit() const { return lblACTUnit_; }
  QPushButton* btnAllSettings() const { return btnAllSettings_; }

 protected:
  Record makeDefaultData(const Record& current) const override;
  Record defaultsToApply() const override;
  SaveJob makeSaveJob() override;
  bool checkBeforeSave() override { return checkACT(); }
  std::string failureReason(int result, int language) const override;
  void savedSuccessfully() override;
  void dataCurrentReplaced() override;

 private:
  void buildRows();
  void buildButtons();
  void buildSheet();
  void placeRows(const basic_page::Placement& placement);
  void setValues();
  void showRow(basic_page::FixedRow row, bool shown);
  void disableForProcessing();
  void setRowTexts(int language);
  void setNoteRow();
  void setKeys();
  bool timeoutRowShown() const;
  void changeRow(const QObject* sender, int choice);

  std::array<FixedRowWidgets, basic_page::kFixedRowCount> rows_{};
  QLineEdit* tfACT_ = nullptr;
  Stepper* stepperACT_ = nullptr;
  QLabel* lblACTUnit_ = nullptr;
  QLabel* lblNoteApply_ = nullptr;
  QPushButton* btnNoteApply_ = nullptr;
  QPushButton* btnAllSettings_ = nullptr;
  AllSettingsSheet* sheet_ = nullptr;
};

}  // namespace app
