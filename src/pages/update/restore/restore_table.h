// The restore page's settings table: every backed-up basic setting of the target model, one row
// per setting with its title and the value the backup holds.
//
// Which rows a model shows depends on the backup's firmware version and, for the FM Station Guide
// row of some models, on whether the unit has an FM radio. The row kinds and the rows per model are
// data (restore_table.cpp); one function reads them.
#pragma once

#include "device_data/device_data.h"

#include <string>
#include <vector>

namespace app::restore {

struct TableRow {
  std::string name;  // empty with the value for a row that shows no cell
  std::string value;
};

// The rows for `targetModel` from `backup` (null: no backup, every version counts as new enough and
// every setting as 0), leaving out the FM Station Guide rows that depend on the FM radio when
// `fmRadioShowAndHide` is 4 (hidden), in UI language `language`. A model without a table gives no
// rows.
std::vector<TableRow> restoreTableRows(int targetModel,
                                       const device_data::ORVABluetoothDeviceData* backup,
                                       int fmRadioShowAndHide, int language);

}  // namespace app::restore
