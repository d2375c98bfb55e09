// What each row of the all-settings sheet shows and does: for every kind of row, the variant a
// model uses (which value of the edited record it shows, how, with which items, and when its
// control can be used), the edit action its control sends, the steps that follow that action, and
// the help text of its information button.
//
// Plain C++: the sheet builds its cells from SheetRow descriptions.
#pragma once

#include "pages/settings/all_settings_rows.h"
#include "pages/settings/setting_actions.h"

#include <optional>
#include <string>
#include <vector>

namespace settings {

enum class CellKind : std::uint8_t {
  kOnOff,  // an enable cell (column 0) and a disable cell (column 1)
  kPopUp,
};

// One row as the sheet shows it.
struct SheetRow {
  RowKind kind = RowKind::kVoicePrompt;
  CellKind cell = CellKind::kOnOff;
  std::string title;
  std::vector<std::string> items;  // the pop-up's items
  int selected = -1;               // the checked column or the selected item; -1 none
  bool enabled = false;            // the control can be used
  bool information = false;        // the information button is shown
  // The model has no variant of this kind of row: the title alone, nothing to change.
  bool titleOnly = false;
};

// The row of `kind` for the edited record, in UI language `language`. `list` is the number of
// the row list the row stands in (some rows depend on the other rows of their list).
SheetRow sheetRow(RowKind kind, int list, const Record& edited, const SheetInputs& inputs,
                  int language);

// The control a row of `kind` has.
CellKind cellKind(RowKind kind);

// Whether the model has a variant of `kind` in list `list`.
bool hasVariant(RowKind kind, int list, const SheetInputs& inputs);

// The edit action the row's control sends for the model. Nothing for a row whose control can
// change nothing: no variant, or an action that stores nothing for the model.
std::optional<SettingAction> rowAction(RowKind kind, int list, const SheetInputs& inputs);

// After the row's action has stored a choice: the steps the row adds (settings that go with it).
// Returns whether the whole table must be drawn again.
bool applyAddedSteps(RowKind kind, Record& edited, const SheetInputs& inputs);

// The help of the row's information button: the message (empty for a row without help) and the
// message-box size.
struct RowHelp {
  std::string message;
  int size = 2;
};
RowHelp rowHelp(RowKind kind, const Record& edited, const SheetInputs& inputs, int language);

}  // namespace settings
