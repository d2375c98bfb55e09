/*
 * Builds the all-settings sheet: a fixed-size dialog with a one-column table of per-row cell
 * widgets and four buttons, all placed at constant frames. setRowCount creates a cell for each new
 * row. It connects that cell's radio row, pop-up and both information buttons to the sheet's
 * signals, passing the clicked control as the argument. rowForView maps such a control back to its
 * row by walking up its parents, and cellAt returns a row's cell.
 */
#include "pages/settings/all_settings_sheet.h"

#include "app/geometry.h"
#include "app/text_fitting.h"

#include <QHeaderView>

namespace app {
namespace {

// Matches the cell frames below: the 24-point control at y 2 leaves 2 points under it in a
// 28-point row.
constexpr int kRowHeight = 28;
// Frames in the sheet (bottom-left origin).
constexpr Frame kTableFrame{20, 50, 510, 330};
constexpr Frame kDefaultFrame{20, 12, 115, 24};
constexpr Frame kCancelFrame{145, 12, 115, 24};
constexpr Frame kSaveFrame{290, 12, 115, 24};
constexpr Frame kCloseFrame{415, 12, 115, 24};
// Frames in a cell (top-left origin, the cell is the table's width).
constexpr QRect kTitleFrame{8, 4, 240, 20};
// Both information buttons share this frame, as the radio row and the pop-up share kControlFrame,
// so in each pair the hidden widget sits exactly under the shown one.
constexpr QRect kInformationFrame{250, 5, 19, 17};
constexpr QRect kControlFrame{278, 2, 200, 24};

}  // namespace

DeviceSettingsTableCellView::DeviceSettingsTableCellView(QWidget* parent)
    : QWidget(parent),
      textField_(new FittedLabel(this)),  // owned by the cell, as every widget below
      infoOnOffBtn_(new QPushButton(QStringLiteral("i"), this)),
      infoPopUpBtn_(new QPushButton(QStringLiteral("i"), this)),
      radiobtn_(new RadioRow(2, this)),
      popUpBtn_(new FittedComboBox(this)) {
  textField_->setGeometry(kTitleFrame);
  infoOnOffBtn_->setGeometry(kInformationFrame);
  infoPopUpBtn_->setGeometry(kInformationFrame);
  // A new cell therefore shows only the on/off information button in this frame.
  infoPopUpBtn_->hide();
  infoPopUpBtn_->setEnabled(false);
  radiobtn_->setGeometry(kControlFrame);
  popUpBtn_->setGeometry(kControlFrame);
}

AllSettingsSheet::AllSettingsSheet(QWidget* parent)
    : QDialog(parent),
      table_(new QTableWidget(this)),  // owned by the sheet, as the buttons
      save_(new QPushButton(this)),
      default_(new QPushButton(this)),
      cancel_(new QPushButton(this)),
      close_(new QPushButton(this)) {
  setObjectName(QStringLiteral("sheetDeviceAllSettings"));
  setWindowModality(Qt::WindowModal);
  setFixedSize(kSheetSize);
  const int height = kSheetSize.height();
  table_->setObjectName(QStringLiteral("tableViewDeviceAllSettingsBasic"));
  table_->setGeometry(frameFromBottomLeft(height, kTableFrame));
  table_->setColumnCount(1);
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  // With both headers hidden, the single column stretches across the table, so each cell widget
  // gets the table's width, which the cell frames assume.
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // Rows take no selection or editing; input reaches the sheet only through the cell widgets' own
  // controls.
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  default_->setGeometry(frameFromBottomLeft(height, kDefaultFrame));
  cancel_->setGeometry(frameFromBottomLeft(height, kCancelFrame));
  save_->setGeometry(frameFromBottomLeft(height, kSaveFrame));
  close_->setGeometry(frameFromBottomLeft(height, kCloseFrame));
  // A focused button takes Enter as the dialog's default unless told otherwise.
  for (QPushButton* destructive : {default_, cancel_}) destructive->setAutoDefault(false);
  // The sheet opens with no edits: Save disabled and Close the default button.
  enableSave(false);
}

// After every call exactly one of Save and Close is the default button; enableSave(true) makes
// Save default and clears it from Close.
void AllSettingsSheet::enableSave(bool enable) {
  save_->setEnabled(enable);
  save_->setDefault(enable);
  close_->setDefault(!enable);
}

// Only rows from the old count up to the new one get new cells: growing from 3 to 5 rows creates
// cells for rows 3 and 4 and keeps the first three, and shrinking creates none.
void AllSettingsSheet::setRowCount(int rows) {
  const int before = table_->rowCount();
  table_->setRowCount(rows);
  for (int row = before; row < rows; ++row) {
    auto* cell = new DeviceSettingsTableCellView(table_);  // the table takes it over
    // Each lambda captures its own control, so the signal names the control that was used; with
    // the sheet as context, Qt drops the connection when the sheet or the control is destroyed.
    connect(cell->radiobtn(), &RadioRow::columnClicked, this,
            [this, radio = cell->radiobtn()] { emit onOffChanged(radio); });
    connect(cell->popUpBtn(), &QComboBox::activated, this,
            [this, popUp = cell->popUpBtn()] { emit popUpChanged(popUp); });
    // Both information buttons are wired, the hidden one too, so whichever one the cell shows
    // reports itself.
    for (QPushButton* information : {cell->infoOnOffBtn(), cell->infoPopUpBtn()}) {
      connect(information, &QPushButton::clicked, this,
              [this, information] { emit informationAsked(information); });
    }
    // setCellWidget hands ownership of the cell to the table after its connections are made.
    table_->setCellWidget(row, 0, cell);
  }
}

// Null when the row has no cell widget, including a row out of range.
DeviceSettingsTableCellView* AllSettingsSheet::cellAt(int row) const {
  return qobject_cast<DeviceSettingsTableCellView*>(table_->cellWidget(row, 0));
}

int AllSettingsSheet::rowForView(const QObject* view) const {
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QWidget* cell = table_->cellWidget(row, 0);
    // Climbs from view through its parents, so a control nested anywhere inside a cell still
    // matches that cell; a null view matches nothing and the result is -1.
    for (const QObject* object = view; object != nullptr; object = object->parent()) {
      if (object == cell) return row;
    }
  }
  return -1;
}

}  // namespace app
