// The language sheet: 13 rows, one per UI language, each a radio cell and a label button that
// names the language; a check box that applies the UI language to the unit's voice prompts; OK and
// Cancel. The main controller opens it and acts on its answer.
#pragma once

#include "app/text_fitting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace app {

class LanguageSheet : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRowCount = 13;

  explicit LanguageSheet(QWidget* parent);

  // The row whose radio cell is on (0 when none is).
  int selectedRow() const;
  void selectRow(int row);

  // Lays the sheet out once for good: OK and Cancel as wide as `buttonWidth`, the check box at
  // least `checkBoxWidth`, the sheet as large as `size`, and every control kept where that layout
  // puts it, so that re-texting the sheet in another language (and another script's font) moves
  // nothing.
  void fixLayout(const QSize& size, int buttonWidth, int checkBoxWidth);

  QGroupBox* boxLanguageManager = nullptr;
  QButtonGroup* radioLanguageManager = nullptr;
  std::array<QRadioButton*, kRowCount> buttonCells{};
  std::array<FittedButton*, kRowCount> labelButtons{};
  QCheckBox* btnApplyToLanguageFirmware = nullptr;
  QPushButton* btnLanguageManagerOK = nullptr;
  QPushButton* btnLanguageManagerCancel = nullptr;
};

}  // namespace app
