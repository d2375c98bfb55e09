// Which fixed rows the basic settings page shows for a model and firmware, and where it places
// them: the model groups, the rows shown per group and the frame table the rows are placed from.
#pragma once

#include "app/geometry.h"

#include "device_data/device_data.h"

#include <array>
#include <cstdint>
#include <optional>

namespace app::basic_page {

using Record = device_data::ORVABluetoothDeviceData;

// The fixed rows of the page.
enum FixedRow : int {
  kIntercomVox,
  kHandsfreeVox,
  kEdr,
  kEdrNote,  // the EDR note: a label alone, in the tall slot where it is placed
  kPlc,
  kBitpoolRate,
  kMicrophoneBoost,
  kSidetone,
  kAdvancedNoiseControl,
  kAutoGainControl,
  kAudioBoost,
  kMotionSensorSensitivity,
  kAudioMultitasking,
  kAudioMultitaskingSensitivity,
  kNavigationAppOverlay,
  kRadioTransmitGain,
  kAudioChannelTimeout,
  kFixedRowCount,
};
// A set of rows: bit n for row n.
using RowSet = std::uint32_t;
constexpr RowSet rowBit(FixedRow row) {
  return RowSet{1} << static_cast<unsigned>(row);
}
inline constexpr RowSet kEveryRow = (RowSet{1} << kFixedRowCount) - 1;

// Model groups: F1 to F17 always use the fixed rows; T1 to T10 have their settings in the
// all-settings sheet.
enum class Group : std::uint8_t {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kF13,
  kF14,
  kF15,
  kF16,
  kF17,
  kT1,
  kT2,
  kT3,
  kT4,
  kT5,
  kT6,
  kT7,
  kT8,
  kT9,
  kT10,
  kUnlisted,
};
Group groupOf(int model);
bool isTableCapable(Group group);

// The rows shown for the model at the recognized record's firmware. The table-capable groups
// show none (their settings are in the all-settings sheet); an unlisted model shows every row.
RowSet rowsShown(int model, const Record& reference);

// ---- Placement ---------------------------------------------------------------------------------

// The parts of a row slot.
enum class SlotPart : std::uint8_t { kLabel, kInformation, kControl };

// A slot's content: a row or the all-settings button.
inline constexpr int kAllSettingsButton = kFixedRowCount;
inline constexpr int kEmptySlot = -1;
inline constexpr int kSlotCount = 7;

// Where the all-settings button goes.
enum class AllSettingsPlace : std::uint8_t { kNotMoved, kOwnFrame, kSlotLabel };

struct Placement {
  int variant = 0;
  std::array<int, kSlotCount> contents{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot,
                                       kEmptySlot, kEmptySlot, kEmptySlot};  // slot 1 first
  bool bottomButtons = true;  // the Default/Cancel pair and the Back/Save/Next triple
  bool noteRow = true;
  AllSettingsPlace allSettings = AllSettingsPlace::kNotMoved;
  int allSettingsSlot = 0;  // 1 to 7, with kSlotLabel
};

// How the page places its rows for the model at the recognized record's firmware; nothing when
// nothing is moved.
std::optional<Placement> placementFor(int model, const Record& reference);

// Frames of the layout table (bottom-left origin in the page view). Slots are 1 to 7.
Frame slotFrame(int variant, int slot, SlotPart part);
inline constexpr Frame kDefaultButtonFrame{282, 243, 109, 19};
inline constexpr Frame kCancelButtonFrame{396, 243, 109, 19};
inline constexpr Frame kBackButtonFrame{7, 7, 140, 19};
inline constexpr Frame kSaveButtonFrame{185, 7, 155, 19};
inline constexpr Frame kNewDeviceButtonFrame{375, 7, 140, 19};
inline constexpr Frame kNoteLabelFrame{50, 58, 424, 17};
inline constexpr Frame kNoteButtonFrame{465, 56, 20, 17};
// The note row below a seventh slot that is taken (whose row reaches down to the note's frame).
inline constexpr Frame kLowNoteLabelFrame{50, 38, 424, 17};
inline constexpr Frame kLowNoteButtonFrame{465, 36, 20, 17};
// The note label stops this far short of the note button while the button is shown.
inline constexpr int kNoteButtonGap = 4;
inline constexpr Frame kAllSettingsFrame{137, 76, 250, 19};
// The radio transmit gain's three cells stand in the top slot of variant 0 and reach to the page's
// right margin: in some languages their three titles need more than a plain control's width.
inline constexpr Frame kGainControlFrame{289, 224, 226, 18};

}  // namespace app::basic_page
