// The restore page's controls: the backup summary, which of its six rows and whether the settings
// table are shown for the backed-up model and the selected tab, and the frames.
#include "app/qt_text.h"
#include "pages/update/restore/restore_table.h"
#include "pages/update/update_view_controller.h"

#include "text/controller_texts.h"
#include "text/update_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace app {

namespace {

// What a model shows for one tab: the first n rows, rows 1 to 3 and row 6, or the settings table.
enum Rows : int {
  // Each value is a row count or a marker read by setControlsFirmwareRestore. kNoRow hides all six
  // summary rows, and a count n keeps rows 1 to n and hides n+1 to 6. kRows1To3And6 lies above 6
  // and hides only rows 4 and 5.
  kNoRow = 0,
  kAllRows = 6,
  kRows1To3And6 = 7,
  kTable = 8,
};

// A belowMajor that no backup version reaches, so a band carrying it applies whether or not a
// backup is loaded; it is placed last in each band list.
constexpr int kNoBound = INT_MAX;

// Rows of the basic-settings tab for backups below a firmware version; the last band has no bound.
struct Band {
  // A band applies when compareVersionUpToMinorWithMajor(belowMajor, belowMinor) on the backup is
  // below zero, and the first band that applies gives the count. For 0x4D10, a backup of 4.1 is
  // not below 4.0 or 4.1 but is below 4.2, so the basic tab shows kAllRows.
  int belowMajor;
  int belowMinor;
  int rows;
};

// One line of kRowVisibility: the models it covers and the row count or marker for each tab kind.
struct RowVisibility {
  std::initializer_list<int> models;
  bool basicTable;  // the basic-settings tab shows the settings table
  std::initializer_list<Band> basic;
  // Used for tab kind 2; fmRadio is used for kind 3, and other for any kind other than 1 to 3.
  int speedDial;
  int fmRadio;
  int other;
};

// Long model lists kept out of the table body, each forming one line of kRowVisibility.
constexpr std::initializer_list<int> kMeshModels = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3140, 0x3142,
    0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216,
    0x3232, 0x3240, 0x3260, 0x3264, 0x3320, 0x3340, 0x4023, 0x4D06, 0x4D16, 0x4D86, 0x5590, 0x6461,
    0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6700, 0x6800, 0x6801, 0x6802, 0x6803};
constexpr std::initializer_list<int> kSectionedModels = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3300, 0x3310, 0x3330, 0x4050, 0x5410,
    0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510,
    0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5564, 0x5570, 0x5576,
    0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910,
    0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400};

// The rows each model shows, by tab. 0x2110 shows the one row its summary fills and 0x2120 the
// three rows its summary fills.
// clang-format off
const RowVisibility kRowVisibility[] = {
    {{0x4D10, 0x4D30, 0x4D40}, false,
     {{4, 0, 3}, {4, 1, 4}, {4, 2, kAllRows}, {5, 0, 5}, {kNoBound, 0, kAllRows}}, 3, kAllRows, kAllRows},
    {{0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080}, false,
     {{4, 0, 3}, {4, 1, 4}, {4, 2, 5}, {5, 0, 4}, {kNoBound, 0, 5}}, 3, kAllRows, kAllRows},
    {{0x5020, 0x5070}, false, {{4, 0, 3}, {4, 1, 4}, {4, 2, 5}, {kNoBound, 0, 4}}, 3, kAllRows, kAllRows},
    {{0x6000, 0x6110, 0x6111, 0x6120, 0x6121, 0x4D85}, false, {{kNoBound, 0, 4}}, 3, kAllRows, kAllRows},
    {{0x4D21, 0x6430}, false, {{kNoBound, 0, 1}}, 3, kAllRows, kAllRows},
    {{0x4D75, 0x5011, 0x4120}, false, {{kNoBound, 0, 5}}, 3, kAllRows, kAllRows},
    {{0x4040}, false, {{kNoBound, 0, 1}}, kAllRows, kAllRows, kAllRows},
    {{0x2020}, false, {{1, 1, 5}, {kNoBound, 0, kAllRows}}, 3, kAllRows, kAllRows},
    {{0x4110, 0x4111, 0x4112, 0x4113, 0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}, false,
     {{kNoBound, 0, 2}}, 3, kAllRows, kAllRows},
    {{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}, false, {{2, 0, 3}, {kNoBound, 0, 4}}, 3, kAllRows,
     kAllRows},
    {{0x2010, 0x2011, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, false, {{kNoBound, 0, 3}}, 3, 3, 3},
    {{0x2110, 0x4021}, false, {{kNoBound, 0, 1}}, 1, 1, 1},
    {{0x5210}, false, {{kNoBound, 0, 2}}, 2, 2, 2},
    {{0x4210}, true, {{1, 1, 4}, {kNoBound, 0, kAllRows}}, 3, kAllRows, kAllRows},
    {{0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}, true, {}, 3, kAllRows, kAllRows},
    {{0x3500, 0x3540, 0x3560, 0x3570}, true, {}, kAllRows, kAllRows, kAllRows},
    {kMeshModels, true, {}, 3, kAllRows, kAllRows},
    {kSectionedModels, true, {}, 3, kAllRows, kAllRows},
    {{0x5560, 0x5562}, true, {}, kNoRow, kAllRows, kAllRows},
    {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032,
      0x6034, 0x6036}, true, {}, 3, kRows1To3And6, kAllRows},
};
// clang-format on

const RowVisibility* rowVisibilityOf(int model) {
  // A linear search in table order, so a model listed in two lines would take the first.
  for (const RowVisibility& line : kRowVisibility) {
    if (std::find(line.models.begin(), line.models.end(), model) != line.models.end()) {
      return &line;
    }
  }
  // For an unlisted model, rows stays at kNoRow, so all six summary rows are hidden.
  return nullptr;
}

}  // namespace

// Both the scroll view and the table follow restorePossible(): shown when it holds, hidden
// otherwise.
void UpdateViewController::restoreTableViewHiddenWithRestorePossible() {
  scrollViewRestore->setVisible(restorePossible());
  tableViewRestore->setVisible(restorePossible());
}

// Rebuilds the restore page on each call. Every label pair is first shown, then the summary rows
// that the model and tab do not use are hidden, and the table is refilled at the end.
// setBackupInfo and syncLanguagePopUp run first, so the pop-up count read below is taken after
// them.
void UpdateViewController::setControlsFirmwareRestore() {
  using Pair = std::pair<QLabel*, QLabel*>;
  auto& controller = *appController();
  const int language = controller.languageManager();
  const bool busy = controller.onProcessing();

  setBackupInfo();
  syncLanguagePopUp();
  // The centred heading keeps clear of the language pop-up when that is shown.
  const int items = popUpLanguageFirmware->count();
  const int headingCentre =
      lblBackupFirmwareInformation->x() + lblBackupFirmwareInformation->width() / 2;
  // With two items or more, the width is twice the distance from the heading's centre to the
  // pop-up, so the label keeps its centre and ends at the pop-up's left edge. Example: a label at
  // x 100 with width 300 has its centre at 250, and a pop-up at x 400 gives a width of 300.
  setLabelFitting(lblBackupFirmwareInformation,
                  toQString(ui_text::stringBackupFirmwareInformation(language)),
                  items >= 2 ? 2 * (popUpLanguageFirmware->x() - headingCentre)
                             : lblBackupFirmwareInformation->width());
  lblUpdateVoicePromptInformation->setText(
      toQString(ui_text::vexa_string_press_restore_button_after_selecting_in(language)));

  // The version word alone beside the version, or with the version in one centred label.
  const QString versionWord = toQString(ui_text::vexa_string_version_in(language));
  // With no pop-up items, a right-aligned "Version:" stands beside the version field; otherwise
  // the version text goes into the centred label itself.
  if (items == 0) {
    lblRestoredVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRestoredVersion->setText(versionWord + QLatin1Char(':'));
  } else {
    lblRestoredVersion->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblRestoredVersion->setText(versionWord + QStringLiteral(": ") + tfRestoredVersion->text());
  }

  // Each of these controls is disabled while the controller reports that it is processing.
  for (QWidget* control : std::initializer_list<QWidget*>{btnRestore, btnUpdate, btnNext_, btnBack_,
                                                          popUpLanguageFirmware}) {
    control->setEnabled(!busy);
  }

  // Index 0 holds the version pair, 1 the date pair, and 2 onwards the summary rows. Summary row r
  // therefore sits at index r + 1, and showRows needs at least six summary pairs.
  std::vector<Pair> pairs = {{lblRestoredVersion, tfRestoredVersion},
                             {lblRestoredDate, tfRestoredDate}};
  for (std::size_t row = 0; row < lblRestoredData.size(); ++row) {
    pairs.emplace_back(lblRestoredData[row], tfRestoredData[row]);
  }
  // Sets visibility for 1-based summary rows first to last. An empty range such as 7 to 6 does
  // nothing, which is how a count of six keeps every row.
  auto showRows = [&](int first, int last, bool shown) {
    for (int row = first; row <= last; ++row) {
      const Pair& pair = pairs[static_cast<std::size_t>(row + 1)];
      pair.first->setVisible(shown);
      pair.second->setVisible(shown);
    }
  };
  for (const Pair& pair : pairs) {
    pair.first->show();
    pair.second->show();
  }
  // With two languages or more, the pop-up carries the choice and the version field is hidden,
  // since the centred label already holds the version text.
  const bool languageChoice = items >= 2;
  popUpLanguageFirmware->setVisible(languageChoice);
  lblRestoreLanguageVoicePrompt->setVisible(languageChoice);
  lblUpdateVoicePromptInformation->setVisible(languageChoice);
  if (languageChoice) {
    tfRestoredVersion->hide();
  }
  // Hidden here, and shown again only for models whose basic tab uses the table.
  scrollViewRestore->hide();
  tableViewRestore->hide();

  // Without a possible restore, every label pair and the language controls are hidden and the
  // restore button is disabled.
  if (!restorePossible()) {
    btnRestore->setEnabled(false);
    lblRestoredData[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const Pair& pair : pairs) {
      pair.first->hide();
      pair.second->hide();
    }
    popUpLanguageFirmware->hide();
    lblRestoreLanguageVoicePrompt->hide();
    lblUpdateVoicePromptInformation->hide();
  } else {
    // The rows the backed-up model shows on the selected tab.
    const RowVisibility* line = rowVisibilityOf(controller.deviceTarget());
    const int kind = selectedTabKind();
    int rows = kNoRow;
    if (line != nullptr) {
      // Basic tab: rows starts at kAllRows, which stays when the model has no bands or none
      // applies. Without a backup, only a kNoBound band applies. Example: 0x2020 with a backup
      // below 1.1 shows five rows.
      if (kind == 1) {
        const RecognitionInfo backup = dataToUnarchive();
        rows = kAllRows;
        for (const Band& band : line->basic) {
          if (band.belowMajor == kNoBound ||
              (backup &&
               backup->compareVersionUpToMinorWithMajor(band.belowMajor, band.belowMinor) < 0)) {
            rows = band.rows;
            break;
          }
        }
        // The bands are still walked for such a line, but their count is replaced by kNoRow below,
        // so all six rows hide.
        if (line->basicTable) {
          // The table takes the rows' place; on this platform it is always available.
          restoreTableViewHiddenWithRestorePossible();
          rows = kNoRow;
        }
      } else {
        // Tab kind 2 reads speedDial, kind 3 reads fmRadio, and any other kind reads other.
        rows = kind == 2 ? line->speedDial : kind == 3 ? line->fmRadio : line->other;
      }
    }
    // kRows1To3And6 hides just rows 4 and 5. Any count n hides rows n + 1 to 6, so kNoRow hides
    // all six and kAllRows none.
    if (rows == kRows1To3And6) {
      showRows(4, 5, false);
    } else {
      showRows(rows + 1, 6, false);
    }
  }

  // The progress indicator runs only while the revision list is read or the restore image
  // downloads.
  showProgress(state() == kStateReadingRevisionList || state() == kStateDownloadingRestoreImage);
  // The table is refilled on every call, visible or not, so it follows the current model, backup
  // and language.
  reloadRestoreTable();
}

// Fills the settings table from restoreTableRows: one table row per returned row, with the name in
// column 0 and the value in column 1. A model with no row list gives zero rows, and without a
// backup a null pointer is passed on.
void UpdateViewController::reloadRestoreTable() {
  auto& controller = *appController();
  const RecognitionInfo backup = dataToUnarchive();
  const std::vector<restore::TableRow> rows =
      restore::restoreTableRows(controller.deviceTarget(), backup.get(),
                                controller.fmRadioShowAndHide(), controller.languageManager());
  // clearContents drops the old items before the row count changes, so no cell from an earlier
  // model or backup remains.
  tableViewRestore->clearContents();
  tableViewRestore->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < tableViewRestore->rowCount(); ++row) {
    const restore::TableRow& cells = rows[static_cast<std::size_t>(row)];
    if (cells.name.empty()) {
      continue;  // a row without a cell stays empty
    }
    // setItem takes ownership of each new item.
    tableViewRestore->setItem(row, 0, new QTableWidgetItem(toQString(cells.name)));
    tableViewRestore->setItem(row, 1, new QTableWidgetItem(toQString(cells.value)));
  }
}

}  // namespace app
