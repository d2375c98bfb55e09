// The all-settings sheet of the basic settings page: a window-modal sheet whose one-column table
// shows every setting of the recognized unit, one row each, with Save, Default, Cancel and Close.
// The page drives it: the rows come from the page's edited copy, and a row's control sends the
// page's own edit action for that setting.
#pragma once

#include "pages/settings/settings_controls.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace app {

// The cell of one row: the title, the information button, and either an enable/disable pair or
// a pop-up (the other control is hidden).
class DeviceSettingsTableCellView : public QWidget {
  Q_OBJECT

 public:
  explicit DeviceSettingsTableCellView(QWidget* parent);

  QLabel* textField() const { return textField_; }
  QPushButton* infoOnOffBtn() const { return infoOnOffBtn_; }
  QPushButton* infoPopUpBtn() const { return infoPopUpBtn_; }
  RadioRow* radiobtn() const { return radiobtn_; }
  QRadioButton* enablebtn() const { return radiobtn_->cell(0); }
  QRadioButton* disablebtn() const { return radiobtn_->cell(1); }
  QComboBox* popUpBtn() const { return popUpBtn_; }

 private:
  QLabel* textField_;
  QPushButton* infoOnOffBtn_;
  QPushButton* infoPopUpBtn_;
  RadioRow* radiobtn_;
  QComboBox* popUpBtn_;
};

class AllSettingsSheet : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize kSheetSize{550, 400};

  explicit AllSettingsSheet(QWidget* parent);

  QTableWidget* tableViewDeviceAllSettingsBasic() const { return table_; }
  QPushButton* btnDeviceAllSettingsBasicSave() const { return save_; }
  QPushButton* btnDeviceAllSettingsBasicDefault() const { return default_; }
  QPushButton* btnDeviceAllSettingsBasicCancel() const { return cancel_; }
  QPushButton* btnDeviceAllSettingsBasicClose() const { return close_; }

  // Save is usable exactly while there are edits to save. Enter presses Save then, and Close
  // otherwise: never Default or Cancel, which throw the edits away.
  void enableSave(bool enable);

  // Sets the number of rows; cells are kept and reused, so a cell whose control is being clicked
  // stays alive while the table is drawn again.
  void setRowCount(int rows);
  DeviceSettingsTableCellView* cellAt(int row) const;
  // The row whose cell holds `view`, or -1.
  int rowForView(const QObject* view) const;

 signals:
  // A row's control or information button (the sender is the control itself).
  void onOffChanged(RadioRow* sender);
  void popUpChanged(QComboBox* sender);
  void informationAsked(QPushButton* sender);

 private:
  QTableWidget* table_;
  QPushButton* save_;
  QPushButton* default_;
  QPushButton* cancel_;
  QPushButton* close_;
};

}  // namespace app
