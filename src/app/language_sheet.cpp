/*
 * Builds the language sheet and runs it for the main controller. The sheet is made once, on first
 * use, by sheetLanguageManager, which wires its buttons to controller methods, then measures it in
 * every UI language and freezes its layout. Picking a row re-texts the whole sheet in that row's
 * language, so the choice is previewed at once. OK stores the language and the check box only when
 * one of them changed, then refreshes the window and the current page; Cancel only rejects.
 */
#include "app/language_sheet.h"

#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/manager_update_view_controller.h"
#include "app/qt_text.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include "text/controller_texts.h"
#include "text/manager_texts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

// UI language index of each row, top to bottom.
constexpr int kRowLanguages[LanguageSheet::kRowCount] = {0, 1, 6, 3, 2, 7, 8, 9, 5, 4, 10, 11, 12};
// The sheet is never narrower than this.
constexpr int kSheetMinimumWidth = 340;
// Values of mode() that languageManagerOK handles apart from the other pages.
constexpr int kUpdateMode = 5;
constexpr int kRestoreMode = 6;
constexpr int kBasicSettingsMode = 7;

}  // namespace

// Column 0 holds the radio cells and column 1 the label buttons, which take all spare width
// through the column stretch. A row's index is at once its button-group id and its slot in
// buttonCells and labelButtons, so checkedId() and selectRow count rows the same way.
LanguageSheet::LanguageSheet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("sheetLanguageManager"));
  setWindowModality(Qt::WindowModal);
  setMinimumWidth(kSheetMinimumWidth);
  auto* layout = new QVBoxLayout(this);  // owned by the sheet
  boxLanguageManager = new QGroupBox(this);
  layout->addWidget(boxLanguageManager);
  auto* rows = new QGridLayout(boxLanguageManager);  // owned by the box
  rows->setVerticalSpacing(0);
  rows->setColumnStretch(1, 1);
  radioLanguageManager = new QButtonGroup(this);
  for (int row = 0; row < kRowCount; ++row) {
    auto* cell = new QRadioButton(boxLanguageManager);
    auto* label = new FittedButton(boxLanguageManager, Qt::AlignLeft | Qt::AlignVCenter, {});
    label->setFocusPolicy(Qt::NoFocus);
    radioLanguageManager->addButton(cell, row);
    rows->addWidget(cell, row, 0);
    rows->addWidget(label, row, 1);
    buttonCells[static_cast<std::size_t>(row)] = cell;
    labelButtons[static_cast<std::size_t>(row)] = label;
  }
  btnApplyToLanguageFirmware = new QCheckBox(this);
  layout->addWidget(btnApplyToLanguageFirmware);
  auto* buttons = new QHBoxLayout();  // owned by the sheet's layout
  layout->addLayout(buttons);
  buttons->addStretch(1);
  btnLanguageManagerCancel = new QPushButton(this);
  btnLanguageManagerOK = new QPushButton(this);
  btnLanguageManagerOK->setDefault(true);
  buttons->addWidget(btnLanguageManagerCancel);
  buttons->addWidget(btnLanguageManagerOK);
}

int LanguageSheet::selectedRow() const {
  const int row = radioLanguageManager->checkedId();
  return row >= 0 ? row : 0;
}

// An out-of-range row leaves the selection as it was; the group is exclusive, so checking one cell
// turns the previous one off.
void LanguageSheet::selectRow(int row) {
  if (row >= 0 && row < kRowCount) {
    buttonCells[static_cast<std::size_t>(row)]->setChecked(true);
  }
}

// activate() makes both layouts place their widgets now, at the fixed size. Then the box's layout
// is deleted, and after it the sheet's, which owns the button row. Nothing recomputes positions
// afterwards, so a later change of text or font cannot move a control.
void LanguageSheet::fixLayout(const QSize& size, int buttonWidth, int checkBoxWidth) {
  btnLanguageManagerOK->setFixedWidth(buttonWidth);
  btnLanguageManagerCancel->setFixedWidth(buttonWidth);
  btnApplyToLanguageFirmware->setMinimumWidth(checkBoxWidth);
  setFixedSize(size);
  layout()->activate();
  boxLanguageManager->layout()->activate();
  // The layouts go; their widgets stay where they were put.
  delete boxLanguageManager->layout();
  delete layout();
}

namespace {

// The sheet's texts and font in UI language `language`.
void setSheetTexts(LanguageSheet& sheet, int language) {
  // The font is set before the texts, so the size hints that fixSheetLayout reads reflect this
  // language's font.
  sheet.setFont(languageFont(QApplication::font(), language));
  sheet.btnApplyToLanguageFirmware->setText(
      toQString(ui_text::stringApplyToLanguageFirmware(language)));
  const QString title = toQString(ui_text::vexa_string_language_manager_in(language));
  sheet.setWindowTitle(title);
  sheet.boxLanguageManager->setTitle(title);
  // Each label names its row's language, looked up through kRowLanguages, in the sheet's current
  // language.
  for (int row = 0; row < LanguageSheet::kRowCount; ++row) {
    sheet.labelButtons[static_cast<std::size_t>(row)]->setText(
        QLatin1Char(' ') +
        toQString(ui_text::vexa_string_language_in(
            ZADIDivezidizAzerideAppController::languageManagerFromButtonCellIndex(row), language)));
  }
  sheet.btnLanguageManagerOK->setText(toQString(ui_text::vexa_string_ok_in(language)));
  sheet.btnLanguageManagerCancel->setText(toQString(ui_text::vexa_string_cancel_in(language)));
}

// The sheet takes the size and the places that every language needs: it is measured in each,
// then laid out for good in the one whose script needs the most height.
void fixSheetLayout(LanguageSheet& sheet) {
  QSize size;
  int buttonWidth = 0;
  int checkBoxWidth = 0;
  int tallest = 0;
  // The loop counts UI language indices 0 to 12, not rows. tallest ends as the first language that
  // reaches the greatest height, since an equal height later does not replace it. OK and Cancel
  // both take the widest hint of either button over all languages.
  for (int language = 0; language < LanguageSheet::kRowCount; ++language) {
    setSheetTexts(sheet, language);
    const QSize hint = sheet.sizeHint();
    if (hint.height() > size.height()) tallest = language;
    size = size.expandedTo(hint);
    buttonWidth = std::max({buttonWidth, sheet.btnLanguageManagerOK->sizeHint().width(),
                            sheet.btnLanguageManagerCancel->sizeHint().width()});
    checkBoxWidth = std::max(checkBoxWidth, sheet.btnApplyToLanguageFirmware->sizeHint().width());
  }
  // The sheet is laid out in the tallest language's texts; they are replaced when the sheet opens.
  setSheetTexts(sheet, tallest);
  sheet.fixLayout(size, buttonWidth, checkBoxWidth);
}

}  // namespace

// Row 0 and any out-of-range row give language 0; row 2, for example, gives language 6.
int ZADIDivezidizAzerideAppController::languageManagerFromButtonCellIndex(int row) {
  return row >= 1 && row < LanguageSheet::kRowCount ? kRowLanguages[row] : 0;
}

// The inverse of languageManagerFromButtonCellIndex: language 6 is found at row 2. Language 0 and
// any out-of-range language give row 0 without a search.
int ZADIDivezidizAzerideAppController::buttonCellIndexFromLanguageManager(int language) {
  if (language < 1 || language >= LanguageSheet::kRowCount) {
    return 0;
  }
  for (int row = 0; row < LanguageSheet::kRowCount; ++row) {
    if (kRowLanguages[row] == language) {
      return row;
    }
  }
  return 0;
}

// Created on the first call and reused afterwards, with the main window as owner. A click on a
// label button selects that row, a click on a radio cell re-texts the sheet, and the costly
// measuring in fixSheetLayout runs only here, once.
LanguageSheet& ZADIDivezidizAzerideAppController::sheetLanguageManager() {
  if (sheetLanguageManager_ == nullptr) {
    sheetLanguageManager_ = new LanguageSheet(window_.get());  // owned by the window
    LanguageSheet& sheet = *sheetLanguageManager_;
    for (int row = 0; row < LanguageSheet::kRowCount; ++row) {
      connect(sheet.labelButtons[static_cast<std::size_t>(row)], &QPushButton::clicked, this,
              [this, row] { changeLanguageManager(row); });
    }
    connect(sheet.radioLanguageManager, &QButtonGroup::idClicked, this,
            [this] { setControlsLanguageManager(); });
    connect(sheet.btnLanguageManagerOK, &QPushButton::clicked, this,
            [this] { languageManagerOK(); });
    connect(sheet.btnLanguageManagerCancel, &QPushButton::clicked, this,
            [this] { languageManagerCancel(); });
    fixSheetLayout(sheet);
  }
  return *sheetLanguageManager_;
}

// The sheet opens only if beginMainAction allows it. It is reset to the stored language's row and
// texts, which undoes a row left selected by a cancelled visit. open() is window-modal and returns
// at once; the answer arrives through the OK and Cancel slots.
void ZADIDivezidizAzerideAppController::openLanguageManager() {
  if (!beginMainAction()) {
    return;
  }
  LanguageSheet& sheet = sheetLanguageManager();
  sheet.selectRow(buttonCellIndexFromLanguageManager(languageManager()));
  setControlsLanguageManager();
  sheet.open();
  sheet.btnApplyToLanguageFirmware->setChecked(applyToLanguageFirmware());
}

void ZADIDivezidizAzerideAppController::changeLanguageManager(int row) {
  LanguageSheet& sheet = sheetLanguageManager();
  sheet.selectRow(row);
  setControlsLanguageManager();
}

void ZADIDivezidizAzerideAppController::setControlsLanguageManager() {
  LanguageSheet& sheet = sheetLanguageManager();
  setSheetTexts(sheet, languageManagerFromButtonCellIndex(sheet.selectedRow()));
}

// Nothing is stored unless the language or the check box differs from the stored values; the sheet
// is accepted either way. On the update or restore page the firmware lists are read again, restore
// first going back to its default status. Any other detail page resets its controls, and the basic
// settings page also reloads its table.
void ZADIDivezidizAzerideAppController::languageManagerOK() {
  LanguageSheet& sheet = sheetLanguageManager();
  const int language = languageManagerFromButtonCellIndex(sheet.selectedRow());
  const bool apply = sheet.btnApplyToLanguageFirmware->isChecked();
  if (language != languageManager() || apply != applyToLanguageFirmware()) {
    setLanguageManager(language);
    setStrLanguageManager(toQString(ui_text::vexa_language_manager(language)));
    setApplyToLanguageFirmware(apply);
    setControlsFont();
    setControls();
    updateStatusInManagerLanguage();
    const int current = mode();
    if (current == kUpdateMode || current == kRestoreMode) {
      UpdateViewController* page =
          current == kUpdateMode ? updateViewController() : restoreViewController();
      if (current == kRestoreMode) {
        page->initializeObjectWithDefaultStatus(true);
        page->setControlsFirmwareRestore();
      }
      // The lists are read again so that their language names follow the new language.
      page->readLatest();
    } else if (DetailViewController* page = currentDetailViewController()) {
      page->setControls();
      if (current == kBasicSettingsMode) {
        deviceSettingsViewController()->callTableviewReloadDataForOutsideClass();
      }
    }
  }
  sheet.accept();
}

void ZADIDivezidizAzerideAppController::languageManagerCancel() {
  sheetLanguageManager().reject();
}

}  // namespace app
