/*
 * Saves the edited FM settings to the attached unit. fmSaveRoute picks the route: the first
 * kRoutes entry whose list holds the model, or else the CSR route. A HID route first checks that
 * the attached unit answers with the recorded module versions, then writes the FM block words
 * under a HID setting key. The CSR route checks the recognized USB units and writes the same block
 * as a PS key to each of them in turn. saveFmSettings runs either path under saveWithin and
 * returns one of the kFm result codes.
 */
#include "pages/settings/fm_save_worker.h"

#include "device_data/fm_block.h"
#include "device_link/bccmd.h"
#include "device_link/hid_setting_keys.h"
#include "device_link/hid_transport.h"

#include <vector>

namespace settings {

namespace {

using device_data::kFmMarkerFull;
using device_data::kFmMarkerShort;
using device_data::kFmPresetCount;
using device_data::kSixPresetCount;
using enum ModuleCheck;

// The HID setting key that most routes in kRoutes write the block to; the kKey44 lists use the
// next key instead.
constexpr std::uint8_t kKeyFm = 0x15;
constexpr std::uint8_t kKeyFmSecond = 0x44;
// The PS key that the CSR path writes to every recognized USB unit.
constexpr std::uint16_t kPsKeyFmBlock = 0x029F;

// ---- Model lists -------------------------------------------------------------------------------

constexpr std::uint16_t kTwoModule[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4410,
                                        0x4430, 0x4510, 0x4530, 0x4610};
constexpr std::uint16_t kKey44Queried[] = {0x6500, 0x6510};
constexpr std::uint16_t kKey44[] = {0x3150, 0x3340, 0x4023, 0x4D16, 0x4D86, 0x5590};
// These models write only kSixPresetCount presets with the short marker, as their entry in kRoutes
// shows.
constexpr std::uint16_t kSixPreset[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                        0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
// Same entry as the six-preset models except that all kFmPresetCount presets are written.
constexpr std::uint16_t kKey15ShortMarker[] = {0x5412, 0x5414, 0x5416, 0x5418, 0x5420};
// Their running version is compared with the recorded second module's.
constexpr std::uint16_t kKey15SecondModule[] = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134,
    0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211,
    0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3320};
constexpr std::uint16_t kKey15[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3310, 0x3330, 0x5424, 0x5426, 0x5428,
    0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536,
    0x5550, 0x5560, 0x5562, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622,
    0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6400};
// These are the only models that isCsrFmModel accepts; saveOverUsb writes nothing for any other
// model it is sent.
constexpr std::uint16_t kCsrFm[] = {0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050};
// An Airoha unit whose page is shown; its save takes the CSR route.
constexpr std::uint16_t kOtherFm[] = {0x6800};

// In the order the models are looked up: the first route that lists a model is its route.
constexpr FmRoute kRoutes[] = {
    {kTwoModule, FmPath::kHidKey, false, kSecondThird, false, kSecondSlot, kKeyFm, kFmPresetCount,
     kFmMarkerFull, false},
    {kKey44Queried, FmPath::kHidKey, true, kNone, true, kFirstSlot, kKeyFmSecond, kFmPresetCount,
     kFmMarkerFull, false},
    {kKey44, FmPath::kHidKey, true, kNone, false, kFirstSlot, kKeyFmSecond, kFmPresetCount,
     kFmMarkerFull, false},
    {kSixPreset, FmPath::kHidKey, false, kMain, false, kFirstSlot, kKeyFm, kSixPresetCount,
     kFmMarkerShort, true},
    {kKey15ShortMarker, FmPath::kHidKey, false, kMain, false, kFirstSlot, kKeyFm, kFmPresetCount,
     kFmMarkerShort, true},
    {kKey15SecondModule, FmPath::kHidKey, false, kSecond, false, kFirstSlot, kKeyFm, kFmPresetCount,
     kFmMarkerFull, false},
    {kKey15, FmPath::kHidKey, false, kMain, false, kFirstSlot, kKeyFm, kFmPresetCount,
     kFmMarkerFull, false},
};
// The route for every model that no kRoutes list holds. Of its fields only path is read here:
// saveOverUsb uses a fixed preset count and the full marker.
constexpr FmRoute kCsrRoute{{}, FmPath::kCsr,   false,         kNone, false, kFirstSlot,
                            0,  kFmPresetCount, kFmMarkerFull, false};

// ---- HID ---------------------------------------------------------------------------------------

// The attached unit is the recognized one. Where the block goes to slot 1, that slot must hold the
// recorded second unit: a slot that does not answer holds none.
bool isRecognizedUnit(const FmRoute& route, const FmSaveRequest& request) {
  // If the recognized HID unit cannot be opened, the unit counts as not recognized.
  if (!openRecognizedHidUnit(request.usbStatus)) return false;
  // A route to slot 1 has to match two modules. Slot 0 must answer with the recorded second
  // module's version, and slot 1 must give a version equal to the recorded third module's; no
  // answer from slot 1 fails the check.
  if (route.slot == kSecondSlot) {
    if (!answersVersionOf(kFirstSlot, request.reference, RecordedModule::kSecond)) return false;
    const std::optional<UnitVersion> second = unitVersionAnswer(kSecondSlot);
    return second && isRecordedVersion(*second, request.reference, RecordedModule::kThird);
  }
  // All other routes are checked by the route's check kind against the recorded versions; kNone is
  // one of the values passed here.
  return answersRecordedVersions(route.check, request.reference);
}

int saveOverHid(const FmRoute& route, const FmSaveRequest& request) {
  // The guard lives until the function returns, so it covers every early return below.
  const HidSlotsGuard slots;
  // Some routes close all HID handles before the recognition check opens the unit again.
  if (route.closeFirst) device_link::DeviceHidCloseAll();
  if (!isRecognizedUnit(route, request)) return kFmNotRecognizedUnit;
  // A refusal by the value query reports kFmNotSaved rather than kFmNotRecognizedUnit.
  if (route.valueQuery && !valueQueryAllows()) return kFmNotSaved;
  // The block is built from the edited record with the route's preset count and marker.
  const std::vector<std::uint16_t> words =
      device_data::fmBlockWords(request.current, route.presets, route.marker);
  // Only a return of exactly 1 from the write counts as saved; any other value is kFmNotSaved.
  return device_link::writeHidSettingKey(route.slot, route.key, words,
                                         static_cast<int>(words.size()), route.followUp) == 1
             ? kFmSaved
             : kFmNotSaved;
}

// ---- CSR over USB ------------------------------------------------------------------------------

int saveOverUsb(const FmSaveRequest& request) {
  const RecognizedUsbUnits units(request.usbStatus, request.reference);
  // Any failure that usbUnitsFailure derives from the units' state is returned as it is, with
  // kFmNotRecognizedUnit given to it as the not-recognized code.
  if (const auto failure = usbUnitsFailure(units.state(), kFmNotRecognizedUnit)) return *failure;
  // A unit without the FM key takes nothing: the save did not happen.
  if (!isCsrFmModel(request.deviceTarget)) return kFmNotSaved;
  // The block is built once and the identical words go to every unit.
  const std::vector<std::uint16_t> words =
      device_data::fmBlockWords(request.current, kFmPresetCount, kFmMarkerFull);
  // Units are written in order, and the first nonzero result stops the loop. Units written before
  // that keep the new block while the result is kFmNotSaved.
  for (int i = 0; i < units.count(); ++i) {
    units.select(i);
    if (device_link::DeviceUsbSetPsKey(kPsKeyFmBlock, words) != 0) return kFmNotSaved;
  }
  return kFmSaved;
}

}  // namespace

const FmRoute& fmSaveRoute(int model) {
  // Order decides: a model found in two lists takes the earlier route.
  for (const FmRoute& route : kRoutes) {
    if (inList(route.models, model)) return route;
  }
  return kCsrRoute;
}

bool isCsrFmModel(int model) {
  return inList(kCsrFm, model);
}

bool isFmModel(int model) {
  // A model counts as an FM model if it has a HID route, is in kCsrFm, or is in kOtherFm.
  return fmSaveRoute(model).path == FmPath::kHidKey || isCsrFmModel(model) ||
         inList(kOtherFm, model);
}

int saveFmSettings(const FmSaveRequest& request) {
  // The route lookup and the write run inside saveWithin, which is given kFmSaveDeadlineMs and
  // kFmUnitNotAnswering.
  return saveWithin(kFmSaveDeadlineMs, kFmUnitNotAnswering, [&] {
    const FmRoute& route = fmSaveRoute(request.deviceTarget);
    if (route.path == FmPath::kCsr) return saveOverUsb(request);
    return saveOverHid(route, request);
  });
}

}  // namespace settings
