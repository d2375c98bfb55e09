// The FM radio page (mode 8): the region pop-up, ten preset rows (six on some models) with a
// checkbox, a frequency button, a stepper and a unit label, RDS AF on or off with its information
// button, the preset edit sheet, and the FM save worker of the unit's family route.
//
// Every action runs on a user's action only: filling the controls from the edited copy never
// changes it.
#pragma once

#include "pages/settings/settings_controls.h"
#include "pages/settings/settings_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <array>

namespace app {

class DeviceSettingsSecondViewController : public SettingsFrame {
  Q_OBJECT

 public:
  static constexpr int kMode = 8;
  static constexpr int kSavePromptCode = 5;
  static constexpr int kPresetRows = 10;

  DeviceSettingsSecondViewController();

  // Entering the page: no preset selected for editing, then the frame's entry.
  void initializeObject() override;
  bool isSettingsChanged() const override;

  // ---- Controls
  // Texts, visibility and enabled states from the model, the language and the busy flag, after the
  // values (setControlsWithData).
  void setControls() override;
  void setShortcuts() override;
  // Every control of the model's FM settings from the edited copy.
  void setControlsWithData();

  // ---- Actions (each refused while busy)
  void changeFMRadioRegion(int region);
  void checkFMRadioPreset(int index, bool on);
  void changeFMRadioPreset(int index);
  void openFMRadioPresetEdit(int index);
  void okFMRadioPresetEdit();
  void cancelFMRadioPresetEdit();
  void warnFMRadioPresetEdit();
  void changeFMRadioRDS(int column);
  void displayInformation();

  // The preset opened in the edit sheet last (-1 after entering the page).
  int indexSelectedForFMRadioEdit() const { return indexSelectedForFMRadioEdit_; }

  // ---- Widgets
  QLabel* lblFMRadioRegion() const { return lblFMRadioRegion_; }
  QComboBox* popUpFMRadioRegion() const { return popUpFMRadioRegion_; }
  QLabel* lblFMRadioPresets() const { return lblFMRadioPresets_; }
  QCheckBox* cbFMRadioPreset(int i) const { return cbFMRadioPresets_.at(at(i)); }
  QPushButton* btnFMRadioPreset(int i) const { return btnFMRadioPresets_.at(at(i)); }
  Stepper* stepperFMRadioPreset(int i) const { return stepperFMRadioPresets_.at(at(i)); }
  QLabel* lblFMRadioPresetUnit(int i) const { return lblFMRadioPresetUnits_.at(at(i)); }
  QLabel* lblFMRadioRDS() const { return lblFMRadioRDS_; }
  QPushButton* btnFMRadioRDS() const { return btnFMRadioRDS_; }
  RadioRow* radioFMRadioRDS() const { return radioFMRadioRDS_; }
  QProgressBar* piProcessing() const { return piProcessing_; }

  // The preset edit sheet.
  QDialog* sheetFMRadioPresetEdit() const { return sheet_; }
  QLabel* lblFMRadioPresetEditNumber() const { return lblEditNumber_; }
  QLineEdit* tfFMRadioPresetEdit() const { return tfEdit_; }
  QLabel* lblFMRadioPresetEditUnit() const { return lblEditUnit_; }
  QLabel* lblFMRadioPresetEditRange() const { return lblEditRange_; }
  QPushButton* btnFMRadioPresetEditOK() const { return btnEditOK_; }
  QPushButton* btnFMRadioPresetEditCancel() const { return btnEditCancel_; }
  // The warning that replaces the entry while it is refused; its title is shown whole.
  WrappingButton* btnFMRAdioPresetEditWarning() const { return btnEditWarning_; }

 protected:
  Record makeDefaultData(const Record& current) const override;
  Record defaultsToApply() const override;
  SaveJob makeSaveJob() override;
  std::string failureReason(int result, int language) const override;
  void savedSuccessfully() override;
  void dataCurrentReplaced() override;

 private:
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }
  void buildPresetRows();
  void buildSheet();
  int model() const;
  int presetCount() const;
  // Validates the sheet's entry and stores it (YES), or shows the warning view (NO).
  bool isFMRadioPresetValid();
  void showSheetEditView(bool edit);
  void sizeSheetForBothViews();
  void refresh();

  QLabel* lblFMRadioRegion_ = nullptr;
  QComboBox* popUpFMRadioRegion_ = nullptr;
  QLabel* lblFMRadioPresets_ = nullptr;
  std::array<QCheckBox*, kPresetRows> cbFMRadioPresets_{};
  std::array<QPushButton*, kPresetRows> btnFMRadioPresets_{};
  std::array<Stepper*, kPresetRows> stepperFMRadioPresets_{};
  std::array<QLabel*, kPresetRows> lblFMRadioPresetUnits_{};
  QLabel* lblFMRadioRDS_ = nullptr;
  QPushButton* btnFMRadioRDS_ = nullptr;
  RadioRow* radioFMRadioRDS_ = nullptr;
  QProgressBar* piProcessing_ = nullptr;

  QDialog* sheet_ = nullptr;
  QLabel* lblEditNumber_ = nullptr;
  QLineEdit* tfEdit_ = nullptr;
  QLabel* lblEditUnit_ = nullptr;
  QLabel* lblEditRange_ = nullptr;
  QPushButton* btnEditOK_ = nullptr;
  QPushButton* btnEditCancel_ = nullptr;
  WrappingButton* btnEditWarning_ = nullptr;

  int indexSelectedForFMRadioEdit_ = -1;
};

}  // namespace app
