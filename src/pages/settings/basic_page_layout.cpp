/*
 * Maps a model id to its group by searching the model lists, then looks the group up in two tables
 * keyed by group and firmware band: kShown gives the fixed rows the page shows and kPlacements the
 * slot layout it moves them into. Both lookups return the first table row whose group matches and
 * whose band holds the recognized record, so the order of a group's rows decides between bands
 * that overlap. slotFrame turns a placement's variant and a slot number into the frame of that
 * slot's label, information button or control, in bottom-left coordinates.
 */
#include "pages/settings/basic_page_layout.h"

#include "pages/settings/firmware_range.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace app::basic_page {
namespace {

// ---- Groups ------------------------------------------------------------------------------------

constexpr std::uint16_t kF1[] = {0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030};
constexpr std::uint16_t kF2[] = {0x2020};
constexpr std::uint16_t kF3[] = {0x2120, 0x4021};
constexpr std::uint16_t kF4[] = {0x4040, 0x4D21};
constexpr std::uint16_t kF5[] = {0x4110, 0x4111, 0x4112, 0x4113};
constexpr std::uint16_t kF6[] = {0x4120};
constexpr std::uint16_t kF7[] = {0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65};
constexpr std::uint16_t kF8[] = {0x4D06, 0x4D16, 0x4D86};
constexpr std::uint16_t kF9[] = {0x4D10, 0x4D30, 0x4D40};
constexpr std::uint16_t kF10[] = {0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040,
                                  0x5050, 0x5060, 0x5061, 0x5080};
constexpr std::uint16_t kF11[] = {0x5020, 0x5070};
constexpr std::uint16_t kF12[] = {0x4D75, 0x5011};
constexpr std::uint16_t kF13[] = {0x4D85, 0x6000};
constexpr std::uint16_t kF14[] = {0x5210};
constexpr std::uint16_t kF15[] = {0x6110, 0x6111, 0x6120, 0x6121};
constexpr std::uint16_t kF16[] = {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
constexpr std::uint16_t kF17[] = {0x6430};
constexpr std::uint16_t kT1[] = {0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
constexpr std::uint16_t kT2[] = {0x4210};
constexpr std::uint16_t kT3[] = {0x3030, 0x3032, 0x3040, 0x3050, 0x3060};
constexpr std::uint16_t kT4[] = {0x5522, 0x5524, 0x5536};
constexpr std::uint16_t kT5[] = {
    0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134,
    0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213,
    0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x4050, 0x5410,
    0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510,
    0x5520, 0x5530, 0x5532, 0x5534, 0x5550, 0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611,
    0x5612, 0x5620, 0x5621, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026,
    0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6310, 0x6320, 0x6330, 0x6335};
constexpr std::uint16_t kT6[] = {0x5526, 0x5622, 0x5623, 0x5624, 0x5710,
                                 0x5720, 0x5910, 0x5920, 0x6210, 0x6400};
constexpr std::uint16_t kT7[] = {0x4023};
constexpr std::uint16_t kT8[] = {0x3150, 0x6500, 0x6510, 0x6800, 0x6801, 0x6802, 0x6803};
constexpr std::uint16_t kT9[] = {0x5560, 0x5562};
constexpr std::uint16_t kT10[] = {0x3500, 0x3540, 0x3560, 0x3570};

// Pairs a group with its model list; the span views one of the constant arrays above, which live
// for the whole program.
struct GroupRow {
  Group group;
  std::span<const std::uint16_t> models;
};

// Searched in this order by groupOf, so a model listed in two arrays would take the earlier group.
constexpr GroupRow kGroups[] = {
    {Group::kF1, kF1},   {Group::kF2, kF2},   {Group::kF3, kF3},   {Group::kF4, kF4},
    {Group::kF5, kF5},   {Group::kF6, kF6},   {Group::kF7, kF7},   {Group::kF8, kF8},
    {Group::kF9, kF9},   {Group::kF10, kF10}, {Group::kF11, kF11}, {Group::kF12, kF12},
    {Group::kF13, kF13}, {Group::kF14, kF14}, {Group::kF15, kF15}, {Group::kF16, kF16},
    {Group::kF17, kF17}, {Group::kT1, kT1},   {Group::kT2, kT2},   {Group::kT3, kT3},
    {Group::kT4, kT4},   {Group::kT5, kT5},   {Group::kT6, kT6},   {Group::kT7, kT7},
    {Group::kT8, kT8},   {Group::kT9, kT9},   {Group::kT10, kT10},
};

using Band = settings::FirmwareRange;
using settings::below;
using settings::between;
using settings::from;
// The band for table rows that apply at every firmware.
constexpr Band kAlways = settings::kAnyFirmware;

// Builds a RowSet at compile time by OR-ing each row's bit: rows({kIntercomVox, kEdr}) is bit 0 |
// bit 2, that is 5. Repeating a row in the list changes nothing.
constexpr RowSet rows(std::initializer_list<FixedRow> list) {
  RowSet set = 0;
  for (FixedRow row : list) set |= rowBit(row);
  return set;
}

// ---- Rows shown
// ------------------------------------------------------------------------------------

struct ShownRow {
  Group group;
  Band band;
  RowSet rows;
};

// Shared sets for the VOX groups: both VOX rows and EDR, with either the EDR note or the bitpool
// rate; kVoxEdrNotePlc adds PLC to the note set.
constexpr RowSet kVoxEdrNote = rows({kIntercomVox, kHandsfreeVox, kEdr, kEdrNote});
constexpr RowSet kVoxEdrNotePlc = kVoxEdrNote | rowBit(kPlc);
constexpr RowSet kVoxEdrBitpool = rows({kIntercomVox, kHandsfreeVox, kEdr, kBitpoolRate});

// Within a group the bands run from the oldest firmware up, and rowsShown takes the first band
// that holds the reference. No T group has an entry, which is how they show no fixed rows.
constexpr ShownRow kShown[] = {
    {Group::kF1, kAlways, rows({kHandsfreeVox, kEdr, kBitpoolRate})},
    {Group::kF2, below(1, 1), kVoxEdrBitpool | rowBit(kSidetone)},
    {Group::kF2, from(1, 1), kVoxEdrBitpool | rows({kSidetone, kAdvancedNoiseControl})},
    {Group::kF3, kAlways, rows({kHandsfreeVox})},
    {Group::kF4, kAlways, rows({kSidetone})},
    {Group::kF5, kAlways, rows({kEdr, kBitpoolRate})},
    {Group::kF6, kAlways,
     rows({kEdr, kBitpoolRate, kSidetone, kAdvancedNoiseControl, kAutoGainControl})},
    {Group::kF7, below(1, 2), rows({kHandsfreeVox, kEdr, kEdrNote, kPlc})},
    {Group::kF7, between(1, 2, 2, 0), rows({kHandsfreeVox, kEdr, kBitpoolRate})},
    {Group::kF7, from(2, 0), rows({kHandsfreeVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF8, below(1, 2), rows({kHandsfreeVox, kEdr, kEdrNote, kPlc})},
    {Group::kF8, between(1, 2, 2, 0), rows({kHandsfreeVox, kEdr, kBitpoolRate})},
    {Group::kF8, from(2, 0), rows({kHandsfreeVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF9, below(4, 0), kVoxEdrNote},
    {Group::kF9, between(4, 0, 4, 1), kVoxEdrNotePlc},
    {Group::kF9, between(4, 1, 4, 2), kVoxEdrNotePlc | rows({kBitpoolRate, kMicrophoneBoost})},
    {Group::kF9, between(4, 2, 5, 0), kVoxEdrBitpool | rowBit(kMicrophoneBoost)},
    {Group::kF9, from(5, 0), kVoxEdrBitpool | rows({kMicrophoneBoost, kSidetone})},
    {Group::kF10, below(4, 0), kVoxEdrNote},
    {Group::kF10, between(4, 0, 4, 1), kVoxEdrNotePlc},
    {Group::kF10, between(4, 1, 4, 2), kVoxEdrNotePlc | rowBit(kBitpoolRate)},
    {Group::kF10, between(4, 2, 5, 0), kVoxEdrBitpool},
    {Group::kF10, from(5, 0), kVoxEdrBitpool | rowBit(kSidetone)},
    {Group::kF11, below(4, 0), kVoxEdrNote},
    {Group::kF11, between(4, 0, 4, 1), kVoxEdrNotePlc},
    {Group::kF11, between(4, 1, 4, 2), kVoxEdrNotePlc | rowBit(kBitpoolRate)},
    {Group::kF11, from(4, 2), kVoxEdrBitpool},
    {Group::kF12, kAlways, kVoxEdrBitpool | rowBit(kSidetone)},
    {Group::kF13, kAlways, rows({kHandsfreeVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF14, kAlways, rows({kRadioTransmitGain, kAudioChannelTimeout})},
    {Group::kF15, kAlways, rows({kEdr, kBitpoolRate, kSidetone, kAdvancedNoiseControl})},
    {Group::kF16, kAlways, rows({kHandsfreeVox, kEdr})},
    {Group::kF17, kAlways, rows({kHandsfreeVox})},
};

// ---- Placement ---------------------------------------------------------------------------------

struct PlacementRow {
  Group group;
  Band band;
  Placement placement;
  std::span<const std::uint16_t> models{};  // when set, only these models of the group
};

// Short names for the placement table: kNote places the EDR note and kNone leaves a slot empty.
constexpr int kNote = kEdrNote;
constexpr int kAll = kAllSettingsButton;
constexpr int kNone = kEmptySlot;

// Fills slots in list order from slot 1, and slots after the last entry keep kEmptySlot: plain(4,
// {kNone, kHandsfreeVox}) leaves slot 1 empty and puts the handsfree VOX row in slot 2. Every
// other field keeps Placement's defaults: note row and bottom buttons on, all-settings button not
// moved.
constexpr Placement plain(int variant, std::initializer_list<int> contents) {
  Placement placement;
  placement.variant = variant;
  std::size_t i = 0;
  for (int slot : contents) placement.contents[i++] = slot;
  return placement;
}
// Everything else is kept; only the F16 and F17 rows below use it.
constexpr Placement withoutNote(Placement placement) {
  placement.noteRow = false;
  return placement;
}
// The table-capable groups: no note row; the all-settings button as given.
constexpr Placement sheet(int variant, std::initializer_list<int> contents,
                          AllSettingsPlace allSettings, int allSettingsSlot = 0) {
  Placement placement = plain(variant, contents);
  placement.noteRow = false;
  placement.allSettings = allSettings;
  placement.allSettingsSlot = allSettingsSlot;
  return placement;
}
// Drops the bottom button rows; only T2 between firmware 1.1 and 1.2 uses it.
constexpr Placement withoutButtons(Placement placement) {
  placement.bottomButtons = false;
  return placement;
}

// Model filters for group F4, whose two models put the sidetone row in different slots.
constexpr std::uint16_t kSidetoneFirst[] = {0x4040};
constexpr std::uint16_t kSidetoneSecond[] = {0x4D21};

// Shared by T1 at every firmware and by T2 from firmware 1.2.
constexpr Placement kT1Placement =
    sheet(6,
          {kHandsfreeVox, kSidetone, kMotionSensorSensitivity, kAudioMultitasking,
           kAudioMultitaskingSensitivity, kNavigationAppOverlay},
          AllSettingsPlace::kOwnFrame);

using enum AllSettingsPlace;

// Looked up like kShown, by group and then band in table order, with the extra model filter. A
// group with no matching row, such as kUnlisted or T10, gets std::nullopt, meaning nothing is
// moved. Because F8's below(1, 2) row comes first, its kAlways row applies only from 1.2 on. For
// T3, T4, T6 and T7 the all-settings button takes the slot label right after their last row: T4
// fills slots 1 to 3 and puts the button at slot 4.
constexpr PlacementRow kPlacements[] = {
    {Group::kF1, kAlways, plain(4, {kHandsfreeVox, kEdr, kBitpoolRate})},
    {Group::kF2, below(1, 1),
     plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF2, from(1, 1),
     plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate, kSidetone, kAdvancedNoiseControl})},
    {Group::kF3, kAlways, plain(4, {kNone, kHandsfreeVox})},
    {Group::kF4, kAlways, plain(4, {kSidetone}), kSidetoneFirst},
    {Group::kF4, kAlways, plain(4, {kNone, kSidetone}), kSidetoneSecond},
    {Group::kF5, kAlways, plain(4, {kEdr, kBitpoolRate})},
    {Group::kF6, kAlways,
     plain(4, {kEdr, kBitpoolRate, kSidetone, kAdvancedNoiseControl, kAutoGainControl})},
    {Group::kF7, below(1, 2), plain(1, {kHandsfreeVox, kEdr, kNote, kPlc})},
    {Group::kF7, between(1, 2, 2, 0), plain(4, {kHandsfreeVox, kEdr, kBitpoolRate})},
    {Group::kF7, from(2, 0), plain(4, {kHandsfreeVox, kEdr, kBitpoolRate, kSidetone})},
    // Below 1.2 the group shows the EDR note and PLC, which need the slots F7 gives them.
    {Group::kF8, below(1, 2), plain(1, {kHandsfreeVox, kEdr, kNote, kPlc})},
    {Group::kF8, kAlways, plain(4, {kHandsfreeVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF9, below(4, 0), plain(0, {kHandsfreeVox, kIntercomVox, kEdr, kNote})},
    {Group::kF9, between(4, 0, 4, 1), plain(0, {kHandsfreeVox, kIntercomVox, kEdr, kNote, kPlc})},
    {Group::kF9, between(4, 1, 4, 2),
     plain(2, {kHandsfreeVox, kIntercomVox, kEdr, kNote, kPlc, kBitpoolRate, kMicrophoneBoost})},
    {Group::kF9, between(4, 2, 5, 0),
     plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate, kMicrophoneBoost})},
    {Group::kF9, from(5, 0),
     plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate, kSidetone, kMicrophoneBoost})},
    {Group::kF10, below(4, 0), plain(0, {kHandsfreeVox, kIntercomVox, kEdr, kNote})},
    {Group::kF10, between(4, 0, 4, 1), plain(0, {kHandsfreeVox, kIntercomVox, kEdr, kNote, kPlc})},
    {Group::kF10, between(4, 1, 4, 2),
     plain(2, {kHandsfreeVox, kIntercomVox, kEdr, kNote, kPlc, kBitpoolRate})},
    {Group::kF10, between(4, 2, 5, 0), plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate})},
    {Group::kF10, from(5, 0),
     plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF11, below(4, 0), plain(0, {kHandsfreeVox, kIntercomVox, kEdr, kNote})},
    {Group::kF11, between(4, 0, 4, 1), plain(0, {kHandsfreeVox, kIntercomVox, kEdr, kNote, kPlc})},
    {Group::kF11, between(4, 1, 4, 2),
     plain(2, {kHandsfreeVox, kIntercomVox, kEdr, kNote, kPlc, kBitpoolRate})},
    {Group::kF11, from(4, 2), plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate})},
    {Group::kF12, kAlways, plain(4, {kHandsfreeVox, kIntercomVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF13, kAlways, plain(4, {kHandsfreeVox, kEdr, kBitpoolRate, kSidetone})},
    {Group::kF14, kAlways, plain(0, {})},
    {Group::kF15, kAlways, plain(4, {kEdr, kBitpoolRate, kSidetone, kAdvancedNoiseControl})},
    {Group::kF16, kAlways, withoutNote(plain(4, {kHandsfreeVox, kEdr}))},
    {Group::kF17, kAlways, withoutNote(plain(4, {kHandsfreeVox}))},
    {Group::kT1, kAlways, kT1Placement},
    {Group::kT2, below(1, 1),
     sheet(5, {kHandsfreeVox, kSidetone, kAudioMultitasking, kAudioMultitaskingSensitivity},
           kNotMoved)},
    {Group::kT2, between(1, 1, 1, 2),
     withoutButtons(sheet(5,
                          {kHandsfreeVox, kSidetone, kMotionSensorSensitivity, kAudioMultitasking,
                           kAudioMultitaskingSensitivity, kNavigationAppOverlay},
                          kNotMoved))},
    {Group::kT2, from(1, 2), kT1Placement},
    {Group::kT3, kAlways, sheet(6, {kBitpoolRate, kAdvancedNoiseControl}, kSlotLabel, 3)},
    {Group::kT4, kAlways,
     sheet(6, {kAudioBoost, kBitpoolRate, kAdvancedNoiseControl}, kSlotLabel, 4)},
    {Group::kT5, kAlways,
     sheet(
         6,
         {kAudioBoost, kHandsfreeVox, kIntercomVox, kBitpoolRate, kSidetone, kAdvancedNoiseControl},
         kOwnFrame)},
    {Group::kT6, kAlways,
     sheet(6, {kAudioBoost, kHandsfreeVox, kIntercomVox, kBitpoolRate, kAdvancedNoiseControl},
           kSlotLabel, 6)},
    {Group::kT7, kAlways, sheet(6, {kAudioBoost, kHandsfreeVox, kBitpoolRate}, kSlotLabel, 4)},
    {Group::kT8, kAlways, sheet(6, {}, kNotMoved)},
    {Group::kT9, kAlways, sheet(6, {}, kNotMoved)},
};

// ---- Frame table -------------------------------------------------------------------------------

constexpr int kFirstLabelY = 226;
// Slot 1's label sits at y 226 and each following slot 25 points lower, in the page's bottom-left
// coordinates.
constexpr int kSlotPitch = 25;
constexpr int kLabelX = 50;
constexpr int kLabelWidth = 207;
constexpr int kTallLabelWidth = 424;
// The height of a plain label and of every information button; the tall label is twice this
// height.
constexpr int kRowHeight = 17;
constexpr int kTallLabelHeight = 34;
constexpr int kTallSlotDrop = 11;
constexpr int kInformationX = 257;
constexpr int kInformationSize = 19;
constexpr int kControlX = 289;
constexpr int kControlWidth = 182;

// The tall slot of a variant (0: none).
constexpr int tallSlot(int variant) {
  // Variants 0 and 2 have their tall slot at 4, variant 1 at 3, and every other variant has none.
  return variant == 0 || variant == 2 ? 4 : variant == 1 ? 3 : 0;
}

}  // namespace

// Returns the group of the first list in kGroups that holds the model, or kUnlisted when no list
// does.
Group groupOf(int model) {
  for (const GroupRow& row : kGroups) {
    if (settings::inList(row.models, model)) return row.group;
  }
  return Group::kUnlisted;
}

// Relies on kT1 to kT10 being declared consecutively in Group, with kUnlisted after them, so an
// unlisted model is never table-capable.
bool isTableCapable(Group group) {
  return group >= Group::kT1 && group <= Group::kT10;
}

// An unlisted model gets kEveryRow, all 17 fixed rows. A listed group gets the first kShown entry
// whose band holds the reference: F9 with its reference in between(4, 1, 4, 2) gets both VOX rows,
// EDR, the note, PLC, bitpool rate and microphone boost.
RowSet rowsShown(int model, const Record& reference) {
  const Group group = groupOf(model);
  if (group == Group::kUnlisted) return kEveryRow;
  for (const ShownRow& row : kShown) {
    if (row.group == group && row.band.holds(reference)) return row.rows;
  }
  // Reached by the T groups, which have no kShown entry, and by a firmware that none of the
  // group's bands holds.
  return 0;
}

// Returns a copy of the first matching placement.
std::optional<Placement> placementFor(int model, const Record& reference) {
  const Group group = groupOf(model);
  for (const PlacementRow& row : kPlacements) {
    if (row.group != group || !row.band.holds(reference)) continue;
    // A row with a model list applies only to those models: in F4, 0x4040 gets the sidetone in
    // slot 1 and 0x4D21 gets it in slot 2.
    if (!row.models.empty() && !settings::inList(row.models, model)) continue;
    return row.placement;
  }
  return std::nullopt;
}

// Worked values: variant 3 has no tall slot, so slot 3's label is at 226 − 50 = 176. Variant 0's
// tall slot is 4, so slot 4's label is at 226 − 75 − 11 = 140 with size 424 × 34, and slot 5's is
// at 140 − 25 = 115 with the plain 207 × 17.
Frame slotFrame(int variant, int slot, SlotPart part) {
  const int tall = tallSlot(variant);
  // Plain spacing first; the block below replaces it for the tall slot and every slot after it.
  int labelY = kFirstLabelY - kSlotPitch * (slot - 1);
  int labelWidth = kLabelWidth;
  int labelHeight = kRowHeight;
  if (tall != 0 && slot >= tall) {
    // The tall slot's label is twice as high and reaches 11 points lower than a plain one; the
    // slots below it keep the pitch from there.
    labelY = kFirstLabelY - kSlotPitch * (tall - 1) - kTallSlotDrop - kSlotPitch * (slot - tall);
    // Only the tall slot itself gets the wide, tall label; the slots below keep plain labels at
    // the shifted height.
    if (slot == tall) {
      labelWidth = kTallLabelWidth;
      labelHeight = kTallLabelHeight;
    }
  }
  // How far the information button and the control sit below the label, and the control's height.
  int informationDrop = 2;
  int controlDrop = 2;
  int controlHeight = 18;
  // Variant 4 drops the control 3 points, and variants 5 and 6 drop it 5 and make it 23 high: for
  // variant 5, slot 2, the label is at y 201 and the control at 196.
  if (variant == 4) controlDrop = 3;
  if (variant == 5 || variant == 6) {
    controlDrop = 5;
    controlHeight = 23;
  }
  // In variants 0 and 2, slot 7's label is at 226 − 75 − 11 − 75 = 65, and this moves its
  // information button and control up to y 64.
  if (slot == kSlotCount && (variant == 0 || variant == 2)) {
    informationDrop = 1;
    controlDrop = 1;
  }
  // The information button is 19 wide and as high as a plain label; the control is always 182 wide
  // at x 289.
  switch (part) {
    case SlotPart::kLabel:
      return {kLabelX, labelY, labelWidth, labelHeight};
    case SlotPart::kInformation:
      return {kInformationX, labelY - informationDrop, kInformationSize, kRowHeight};
    case SlotPart::kControl:
      return {kControlX, labelY - controlDrop, kControlWidth, controlHeight};
  }
  // Reached only for a part value outside the three enumerators, which yields an empty frame.
  return {};
}

}  // namespace app::basic_page
