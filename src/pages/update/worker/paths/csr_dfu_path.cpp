// The CSR units flashed over USB DFU. The unit is opened with libusb-1.0 and identified through its
// persistent store, the DFU-suffixed file is loaded and checked, a few persistent-store keys are
// cleared, the unit is detached into DFU mode, found again on the bus, sent the file in DNLOAD
// blocks and, after manifestation, awaited back in normal mode. The two-interface unit is flashed
// on both interfaces in one pass; the camera headset carries its Bluetooth part as section 0 of a
// sectioned image and its camera part, placed on the camera card, as section 1.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_reader.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "pages/update/worker/worker_files.h"
#include "text/update_texts.h"

#include "device_link/bccmd.h"
#include "device_link/device_link.h"
#include "device_link/dfu.h"
#include "device_link/usb_units.h"
#include "text/controller_texts.h"
#include "text/product_names.h"

#include <edition.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace update_worker {
namespace {

using namespace device_link;

constexpr int kTwoInterfaceModel = 0x5310;
constexpr int kCameraModel = 0x3020;
constexpr int kDfuBlockBytes = 1023;
constexpr int kDfuErrorState = kDfuError;

bool isOneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool isStartSequenceModel(int model) {
  return isOneOf(model, {0x6020, 0x6022, 0x6024});
}

bool inRange(int value, int first, int last) {
  return value >= first && value <= last;
}

// Models that get no restart instruction while they are detached.
bool detachesWithoutBox(int model) {
  return isOneOf(model, {0x3020, 0x6000, 0x6020, 0x6022, 0x6024}) || inRange(model, 0x6420, 0x6490);
}

// Models that get no restart instruction while they are awaited back.
bool returnsWithoutBox(int model) {
  return isOneOf(model, {0x3010, 0x3020, 0x4120, 0x5310, 0x6000, 0x6020, 0x6022, 0x6024}) ||
         inRange(model, 0x6420, 0x6490);
}

// Normal-mode product ids the bus scan for the detached units looks out for.
constexpr std::uint16_t kNormalModeIds[] = {
    0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x4010, 0x4020,
    0x4021, 0x4030, 0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D15,
    0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65, 0x4D75, 0x4D85,
    0x5010, 0x5011, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080, 0x5210,
    0x5310, 0x6000, 0x6021, 0x6023, 0x6025, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430,
    0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490, 0xB020};

bool isNormalModeId(std::uint16_t id) {
  return std::find(std::begin(kNormalModeIds), std::end(kNormalModeIds), id) !=
         std::end(kNormalModeIds);
}

// Normal-mode ids the scan passes over: units that show them while their DFU twin is elsewhere.
bool ignoredWhenFound(int id) {
  return isOneOf(id, {0x3010, 0x4120, 0x5310, 0x6000, 0x6021, 0x6023, 0x6025}) ||
         inRange(id, 0x6420, 0x6490);
}

// The second (and third) name code a file may carry for a model.
struct NameCodes {
  int model;
  int second;
  int third;
};
constexpr std::array<NameCodes, 13> kNameCodes{{
    {0x4D05, 0x4D35, 0},
    {0x4D55, 0x4D35, 0},
    {0x4D10, 0x4D30, 0},
    {0x4D40, 0x4D30, 0},
    {0x4D45, 0x4D15, 0},
    {0x4D65, 0x4D15, 0},
    {0x4D50, 0x4D20, 0},
    {0x5010, 0x5061, 0x5060},
    {0x5060, 0x5061, 0x5060},
    {0x5020, 0x5070, 0},
    {0x5030, 0x5080, 0},
    {0x5050, 0x5040, 0},
    {0, 0, 0},
}};

// Loads the DFU file `path` of the unit recognized as `recognized` and flashed as `model`: checked
// under the unit's name code, then under its second and third. The firmware size, or 0 with the
// loader's message.
std::size_t loadDfuFile(int model, int recognized, const std::filesystem::path& path,
                        FirmwareBuffer& file, std::string& message) {
  const std::string name(ui_text::vexa_product_name_for_internal(recognized, true).value_or(""));
  const auto load = [&](int code) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "#%04X", static_cast<unsigned>(code) & 0xFFFF);
    return FirmwareLoadDfuFile(path, file, message, name + suffix);
  };
  std::size_t size = load(isOneOf(recognized, {0x4D45, 0x4D65, 0x5050}) ? model : recognized);
  for (const NameCodes& row : kNameCodes) {
    if (size != 0 || row.model != recognized) continue;
    size = load(row.second);
    if (size == 0 && row.third != 0) size = load(row.third);
  }
  return size;
}

// Models whose persistent-store keys 0x0298, 0x0299 (and, below 3.2, the version key) are cleared.
bool clearsKeys(int model) {
  return isOneOf(model, {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5020, 0x5060, 0x5061, 0x5070});
}

std::string bracket(int index) {
  return " [" + std::to_string(index) + "]";
}

std::string counted(int found, int expected) {
  return " [" + std::to_string(found) + " / " + std::to_string(expected) + "]";
}

struct Unit {
  Usb01Device* device = nullptr;
  int interface = 0;
  Usb01Handle* handle = nullptr;
  DfuStatus status;
  bool inDfuMode = false;
  std::uint16_t block = 0;
  std::size_t remaining = 0;
};

enum class Rescan { kFound, kDetachAgain, kFailed };

class CsrDfuPath {
 public:
  explicit CsrDfuPath(UpdateRun& run)
      : run_(run),
        twoInterface_(run.model() == kTwoInterfaceModel),
        base_(twoInterface_ ? 8 : 5),
        span_(twoInterface_ ? 16 : 11),
        secondBase_(twoInterface_ ? 16 : span_ / 2 + base_),
        afterBlocks_(twoInterface_ ? 24 : 16),
        finalSpan_(twoInterface_ ? 76 : 84) {}

  ~CsrDfuPath() { removeExtractedFiles(); }

  void run();

 private:
  bool openAndIdentify();
  bool loadFile();
  bool takeBackup();
  void clearKeys();
  bool detach();
  bool detachUnits(std::span<Usb01Device* const> devices, bool& allInDfuMode);
  Rescan findAgain();
  bool download();
  bool downloadTo(int index);
  bool manifest();
  bool awaitNormalMode();
  void endCameraUpdate();
  bool placeCameraPart();
  // The camera headset's image parts kept in the archive folder while the run needs them.
  bool extractCameraParts(std::span<const Section> parts);
  bool removeExtractedFiles();
  bool failFileCreation();
  // Whether a detached unit shows itself as `ids` on the bus in DFU mode.
  bool isDetachedUnit(const UsbDeviceIds& ids) const;

  // Fails the run with `message` and `suffix`, first releasing and closing every unit.
  bool fail(const Message& message, std::string_view suffix = {});
  // A DFU request made under `watch` that failed: when it ran out its bound the unit has stopped
  // answering, and the run fails with `message` and `suffix` instead of asking again.
  bool failedUnanswered(const ExchangeWatch& watch, const Message& message,
                        std::string_view suffix);
  void closeUnits();
  void resetAndClose(Unit& unit, int interface);
  // Opens the units that show themselves in `mode` (sending each the unit's request 7 when
  // asked), then releases, resets and closes them; the number opened.
  int resetUnitsIn(int mode, bool request7);
  // One round of the wait for the restarted units: those still in DFU mode are nudged and reset;
  // the number back in normal mode.
  int restartRound();

  UpdateRun& run_;
  const bool twoInterface_;
  // Progress: base and span of the download, the second unit's base, the mark after the blocks
  // and the span of the wait that follows (the two add up to 100).
  const int base_, span_, secondBase_, afterBlocks_, finalSpan_;
  int count_ = 0;  // units on USB: 1, or 2 for the two-interface unit
  int openedProduct_ = 0;
  FirmwareBuffer file_;
  std::size_t payload_ = 0;
  std::array<Unit, 2> units_{};
  // The units detached in this run as they showed themselves before DETACH.
  std::array<std::optional<UsbDeviceIds>, 2> detached_{};
  bool extracted_ = false;  // the camera headset's parts were written to the archive folder
  bool cameraPlaced_ = true;
  bool cameraCardMissing_ = false;
};

void CsrDfuPath::run() {
  if (!openAndIdentify() || !loadFile() || !takeBackup()) return;
  run_.setProcessed(2);
  run_.showProcessing();
  clearKeys();
  if (!detach() || !download() || !manifest()) return;
  if (run_.model() == kCameraModel) return endCameraUpdate();
  if (!awaitNormalMode()) return;
}

// ---- Opening and identification ---------------------------------------------------------------

bool CsrDfuPath::openAndIdentify() {
  UsbProductIds pids{};
  std::string message;
  const int probe = DeviceUsbOpenRetry(pids, message, 20, 1);
  // A unit the firmware-management probe does not know is taken as the normal open finds it.
  if (probe != kUsbOpenOk && probe != kProbeNotAvailable) {
    DeviceUsbCloseProbe();
    run_.failNotRecognized();
    return false;
  }
  DeviceUsbCloseProbe();
  pids = {};
  if (DeviceUsbOpenRetry(pids, message, 5, 0) != kUsbOpenOk) {
    run_.failNotRecognized();
    return false;
  }
  count_ = DeviceUsbCount();
  DeviceUsbSelect(0);
  const bool countFits = twoInterface_ ? count_ < 3 : count_ == 1;
  openedProduct_ = twoInterface_ && pids[1] >= kFirmwareModeBit ? pids[1] : pids[0];
  if (isStartSequenceModel(run_.model())) {
    const int twin = run_.model() + 1;  // 0x6021 in normal mode, 0xE020 in DFU mode
    run_.setUsbStatus(run_.usbStatus() < kFirmwareModeBit ? twin
                                                          : (run_.model() | kFirmwareModeBit));
  }
  bool same = countFits && openedProduct_ == run_.usbStatus();
  if (same && inRange(openedProduct_, 1, 0x7FFF)) {
    // A unit that leaves one of these reads unanswered has stopped: it is not taken for the
    // recognized unit, whatever the fallbacks of the reads would match, and nothing is written.
    // A check whose time ran out ends the same way: what it did not finish reading decides
    // nothing. Each module is read on its own interface; the steps after the check talk to
    // interface 0 first.
    const ExchangeWatch watch(run_);
    for (int i = 0; i < count_ && same && !watch.over(); ++i) {
      DeviceUsbSelect(i);
      int product = DeviceUsbGetProductId();
      if (product <= 0) product = 0x4D10;
      std::int32_t major = 0, minor = 0, type = 0, secondary = 0;
      same = product == run_.record().deviceRecognized();
      if (same) DeviceUsbGetVersion(product, major, minor, type, secondary);
      same =
          same && run_.record().compareVersionWithVersionMajor(major, minor, type, secondary) == 0;
    }
    DeviceUsbSelect(0);
    same = same && !watch.over();
  }
  if (!same) {
    DeviceUsbCloseAll();
    run_.failNotRecognized();
  }
  return same;
}

// ---- The file ---------------------------------------------------------------------------------

bool CsrDfuPath::loadFile() {
  const int model = run_.record().deviceRecognized();
  std::filesystem::path path = run_.setup().firmwareFile;
  std::string message;
  if (model == kCameraModel) {
    // The camera headset's image holds the Bluetooth part (section 0) and the camera part
    // (section 1); both are kept in the archive folder, the first flashed as a DFU file.
    FirmwareBuffer image;
    if (FirmwareLoadSectioned(path, image, message, kCameraModel) == 0) {
      DeviceUsbCloseAll();
      run_.failLoader(message);
      return false;
    }
    const auto parts = SectionReader(image).at(SectionTable::kEntries, {0, 1});
    if (!parts) {
      DeviceUsbCloseAll();
      run_.failCorrupted();
      return false;
    }
    if (!extractCameraParts(*parts)) return false;
    path = run_.setup().archiveFolder / edition::kMalvoranDfuFile;
  }

  payload_ = loadDfuFile(run_.model(), model, path, file_, message);
  run_.setProcessed(1);
  if (payload_ == 0) {
    DeviceUsbCloseAll();
    run_.failLoader(message);
  }
  return payload_ != 0;
}

bool CsrDfuPath::takeBackup() {
  if (!run_.updating()) return true;
  if (run_.usbStatus() >= kFirmwareModeBit) {
    run_.showProcessing(ui_text::vexa_string_without_backup_firmware_in);
    return true;
  }
  if (run_.backupSettings()) return true;
  DeviceUsbCloseAll();
  return false;
}

void CsrDfuPath::clearKeys() {
  if (!inRange(openedProduct_, 1, 0x7FFF) || !clearsKeys(run_.record().deviceRecognized())) {
    return;
  }
  if (run_.record().compareVersionUpToMinorWithMajor(3, 2) < 0) {
    DeviceUsbSetPsKey(kPsKeyVersion, std::array<std::uint16_t, 2>{});
  }
  DeviceUsbSetPsKey(0x0298, std::array<std::uint16_t, 1>{});
  DeviceUsbSetPsKey(0x0299, std::array<std::uint16_t, 1>{});
}

// The parts go to files of fixed names in the archive folder. Files an earlier run left there are
// removed first, so that a part that cannot be written never leaves an older one to be flashed;
// the run removes its files again at its end (the camera part is moved onto the card before).
bool CsrDfuPath::extractCameraParts(std::span<const Section> parts) {
  const std::filesystem::path folder = run_.setup().archiveFolder;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  extracted_ = true;
  if (!removeExtractedFiles() ||
      !writeFileAtomically(folder / edition::kMalvoranDfuFile, parts[0].bytes) ||
      !writeFileAtomically(folder / edition::kMalvoranCameraPart, parts[1].bytes)) {
    return failFileCreation();
  }
  return true;
}

bool CsrDfuPath::removeExtractedFiles() {
  if (!extracted_) return true;
  const std::filesystem::path folder = run_.setup().archiveFolder;
  bool removed = true;
  for (const char* name : {edition::kMalvoranDfuFile, edition::kMalvoranCameraPart}) {
    std::error_code error;
    std::filesystem::remove(folder / name, error);  // a file that is not there is no error
    removed = removed && !error;
  }
  return removed;
}

// A part that cannot be written ends the run: the user is shown the file-creation texts, and going
// on without the file is no choice here.
bool CsrDfuPath::failFileCreation() {
  DeviceUsbCloseAll();
  run_.confirmFileCreationFailed();
  run_.showFailure(ui_text::vexa_string_cannot_create_file_in);
  return false;
}

// ---- Into DFU mode ----------------------------------------------------------------------------

bool CsrDfuPath::detach() {
  DeviceUsbCloseAll();
  run_.beginPhase(kSendPhaseMs);
  run_.setTimerEstimate(0, 0, 0);
  run_.setResult(kResultFailed);
  if (twoInterface_) {
    run_.setPhase(8);
  } else {
    run_.setProcessed(3);
  }
  for (int attempt = 0;; ++attempt) {
    std::array<Usb01Device*, kDfuMaxDevices> devices{};
    const int found = DeviceDfuFindDevices(0, devices, count_);
    if (found < count_) {
      return fail(ui_text::vexa_string_cannot_get_device_in, counted(found, count_));
    }
    bool allInDfuMode = false;
    if (!detachUnits(std::span(devices).first(static_cast<std::size_t>(count_)), allInDfuMode)) {
      return false;
    }
    if (allInDfuMode) return true;
    switch (findAgain()) {
      case Rescan::kFound:
        return true;
      case Rescan::kFailed:
        return false;
      case Rescan::kDetachAgain:
        // The unit came back in normal mode instead of DFU mode; it is detached again, a few
        // times at most.
        if (attempt + 1 >= kDfuDetachAttempts) {
          return fail(ui_text::vexa_string_cannot_detach_device_try_again_in);
        }
        break;
    }
  }
}

bool CsrDfuPath::detachUnits(std::span<Usb01Device* const> devices, bool& allInDfuMode) {
  detached_ = {};
  for (std::size_t i = 0; i < devices.size(); ++i) {
    Unit& unit = units_[i];
    unit = Unit{};
    unit.device = devices[i];
    unit.interface = DeviceDfuFindInterface(unit.device);
    const int index = static_cast<int>(i);
    unit.handle = DeviceUsbOpenDevice(unit.device);
    if (unit.handle == nullptr)
      return fail(ui_text::vexa_string_cannot_open_device_in, bracket(index));
    // A unit whose interface cannot be claimed is not used, box or no box.
    if (DeviceUsbClaimInterface(unit.handle, unit.interface) < 0) {
      return fail(ui_text::vexa_string_cannot_claim_device_in, bracket(index));
    }
    if (DeviceDfuGetStatus(unit.handle, unit.interface, &unit.status) < 0) {
      return fail(ui_text::vexa_string_cannot_get_status_in, bracket(index));
    }
    if (unit.status.state() == kDfuErrorState) {
      if (DeviceDfuClearStatus(unit.handle, unit.interface) < 0) {
        return fail(ui_text::vexa_string_cannot_clear_status_in, bracket(index));
      }
      if (DeviceDfuAbort(unit.handle, unit.interface) < 0) {
        return fail(ui_text::vexa_string_cannot_abort_previous_action_in, bracket(index));
      }
      if (DeviceDfuGetStatus(unit.handle, unit.interface, &unit.status) < 0) {
        return fail(ui_text::vexa_string_cannot_get_status_in, " 2" + bracket(index));
      }
    }
  }
  allInDfuMode = true;
  for (std::size_t i = 0; i < devices.size(); ++i) {
    workerLog("1. status.bstate=[%d]\n", units_[i].status.state());
    units_[i].inDfuMode = units_[i].status.state() == kDfuIdle;
    allInDfuMode = allInDfuMode && units_[i].inDfuMode;
  }
  if (allInDfuMode) return true;

  for (std::size_t i = 0; i < devices.size(); ++i) {
    Unit& unit = units_[i];
    const int index = static_cast<int>(i);
    if (unit.inDfuMode) continue;
    workerLog("2. status.bstate=[%d]\n", unit.status.state());
    if (unit.status.state() != kDfuAppIdle) {
      return fail(ui_text::vexa_string_cannot_detach_device_not_idle_in, bracket(index));
    }
    // Each unit detached is found again by what it showed of itself before.
    detached_[i] = DeviceUsbDeviceIds(unit.device);
    if (DeviceDfuDetach(unit.handle, unit.interface) < 0) {
      return fail(ui_text::vexa_string_cannot_detach_device_in, bracket(index));
    }
    if (DeviceDfuGetStatus(unit.handle, unit.interface, &unit.status) < 0) {
      return fail(ui_text::vexa_string_cannot_get_status_in, " 3" + bracket(index));
    }
    if (unit.status.state() != kDfuAppDetach) {
      return fail(ui_text::vexa_string_cannot_detach_device_try_again_in, bracket(index));
    }
  }
  for (std::size_t i = 0; i < devices.size(); ++i) resetAndClose(units_[i], units_[i].interface);

  if (detachesWithoutBox(run_.model())) {
    run_.context().setOpenedMessageBox(true);
  } else {
    run_.showInstruction(BoxText::kFirstButton);
  }
  return true;
}

bool CsrDfuPath::isDetachedUnit(const UsbDeviceIds& ids) const {
  return std::any_of(detached_.begin(), detached_.end(),
                     [&](const auto& unit) { return unit && unit->vendorId == ids.vendorId; });
}

Rescan CsrDfuPath::findAgain() {
  std::array<Usb01Device*, 10> found{};
  int foundCount = 0;
  const std::uint64_t start = run_.nowMs();
  const Deadline deadline = run_.waitFor(kDfuRescanWaitMs);
  bool instructionChanged = false;
  while (foundCount < count_ && !deadline.passed()) {
    run_.sleepS(1);
    foundCount = 0;
    for (Usb01Device* device : DeviceUsbRescan()) {
      const UsbDeviceIds ids = DeviceUsbDeviceIds(device);
      if (ids.vendorId == edition::kVendorId && isNormalModeId(ids.productId)) {
        if (ids.productId == kCameraModel || ids.productId == (kCameraModel | kFirmwareModeBit)) {
          // The camera headset back in normal mode needs the application restarted. A run that
          // already resumes such a restart must not ask for another one.
          if (run_.resumed()) {
            fail(ui_text::vexa_string_cannot_use_device_in);
          } else {
            closeUnits();
            run_.setResult(kResultRestart);
          }
          return Rescan::kFailed;
        }
        if (ignoredWhenFound(ids.productId)) continue;
        std::array<Usb01Device*, kDfuMaxDevices> devices{};
        const int again = DeviceDfuFindDevices(0, devices, count_);
        if (again == count_) return Rescan::kDetachAgain;
        fail(ui_text::vexa_string_cannot_get_device_in, counted(again, count_));
        return Rescan::kFailed;
      }
      if (ids.deviceClass == 0xFE && isDetachedUnit(ids) && DeviceDfuFindInterface(device) == 0 &&
          foundCount < static_cast<int>(found.size())) {
        found[static_cast<std::size_t>(foundCount++)] = device;
      }
    }
    if (!instructionChanged && run_.nowMs() - start >= kDfuRescanBoxSwapMs) {
      instructionChanged = true;
      if (run_.boxOpen()) {
        run_.closeBox();
        run_.openBox(BoxRequest{BoxText::kFailureFirstButton, true, BoxButton::kNone,
                                BoxButton::kNone, 1, 1});
      }
    }
  }
  if (foundCount != count_) {
    fail(ui_text::vexa_string_cannot_identify_device_in, counted(foundCount, count_));
    return Rescan::kFailed;
  }
  for (int i = 0; i < count_; ++i) {
    Unit& unit = units_[static_cast<std::size_t>(i)];
    unit = Unit{};
    unit.device = found[static_cast<std::size_t>(i)];
    unit.handle = DeviceUsbOpenDevice(unit.device);
    if (unit.handle == nullptr) {
      fail(ui_text::vexa_string_cannot_open_device_in, " 2" + bracket(i));
      return Rescan::kFailed;
    }
    if (DeviceUsbClaimInterface(unit.handle, 0) < 0) {
      DeviceUsbCloseDevice(unit.handle);
      unit.handle = nullptr;
      fail(ui_text::vexa_string_cannot_claim_device_in, " 2" + bracket(i));
      return Rescan::kFailed;
    }
    if (DeviceDfuGetStatus(unit.handle, 0, &unit.status) < 0) {
      fail(ui_text::vexa_string_cannot_get_status_in, " 4" + bracket(i));
      return Rescan::kFailed;
    }
    if (unit.status.state() != kDfuIdle) {
      fail(ui_text::vexa_string_cannot_use_device_in, bracket(i));
      return Rescan::kFailed;
    }
  }
  run_.setProcessed(base_);
  if (twoInterface_) run_.setPhase(0);
  run_.closeBox();
  return Rescan::kFound;
}

// ---- The download -----------------------------------------------------------------------------

bool CsrDfuPath::download() {
  for (int i = 0; i < count_; ++i) {
    if (!downloadTo(i)) return false;
  }
  return true;
}

bool CsrDfuPath::downloadTo(int index) {
  Unit& unit = units_[static_cast<std::size_t>(index)];
  std::size_t offset = 0;
  unit.block = 0;
  unit.remaining = payload_;
  int retries = 10;
  // Since when the unit has been busy with the current block, if it is.
  std::optional<std::uint64_t> busySince;
  const auto retry = [&](const Message& message, std::string_view suffix) {
    if (retries == 0) return fail(message, suffix);
    --retries;
    run_.sleepS(1);
    return true;
  };
  while (unit.remaining > 0) {
    if (run_.phaseOver())
      return fail(ui_text::vexa_string_cannot_update_next_block_in, bracket(index));
    const std::uint64_t start = run_.nowMs();
    if (const ExchangeWatch watch(run_); DeviceDfuGetStatus(unit.handle, 0, &unit.status) < 0) {
      const std::string suffix = " 5" + bracket(index);
      if (failedUnanswered(watch, ui_text::vexa_string_cannot_get_status_in, suffix) ||
          !retry(ui_text::vexa_string_cannot_get_status_in, suffix)) {
        return false;
      }
      continue;
    }
    if (unit.status.status() != 0) {
      char suffix[64];
      std::snprintf(suffix, sizeof suffix, " (status %d & state %d) [%d]", unit.status.status(),
                    unit.status.state(), index);
      if (retries == 0) return fail(ui_text::vexa_string_aborting_in, suffix);
      DeviceDfuClearStatus(unit.handle, 0);
      retry(ui_text::vexa_string_aborting_in, suffix);
      continue;
    }
    if (unit.status.state() == kDfuDnBusy || unit.status.state() == kDfuManifest) {
      // The unit's poll time-out is honoured, within bounds: a unit that stays busy has failed.
      if (!busySince) busySince = start;
      if (run_.nowMs() - *busySince >= kDfuBusyLimitMs) {
        return fail(ui_text::vexa_string_cannot_update_next_block_in, bracket(index));
      }
      run_.sleepMs(std::clamp<std::uint64_t>(unit.status.pollTimeoutMs(), 1, kDfuPollSleepLimitMs));
      continue;
    }
    busySince.reset();
    const std::size_t length = std::min<std::size_t>(unit.remaining, kDfuBlockBytes);
    const ExchangeWatch watch(run_);
    const int moved =
        DeviceDfuDownload(unit.handle, 0, unit.block, std::span(file_).subspan(offset, length));
    // A block only counts when all of it went over.
    if (moved != static_cast<int>(length)) {
      if ((moved < 0 && failedUnanswered(watch, ui_text::vexa_string_cannot_update_next_block_in,
                                         bracket(index))) ||
          !retry(ui_text::vexa_string_cannot_update_next_block_in, bracket(index))) {
        return false;
      }
      continue;
    }
    run_.sleepMs(10);
    const std::uint64_t sent = std::uint64_t{unit.block} * kDfuBlockBytes + length;
    const int share = static_cast<int>(sent * static_cast<std::uint64_t>(span_) / payload_);
    run_.setProcessed(count_ == 2 ? share / 2 + (index == 0 ? base_ : secondBase_) : share + base_);
    ++unit.block;
    offset += length;
    unit.remaining -= length;
    if (unit.remaining == 0) run_.sleepS(1);
  }
  return true;
}

bool CsrDfuPath::manifest() {
  run_.setProcessed(afterBlocks_);
  std::uint64_t total = 0;
  for (int i = 0; i < count_; ++i) {
    Unit& unit = units_[static_cast<std::size_t>(i)];
    if (DeviceDfuGetStatus(unit.handle, 0, &unit.status) < 0) {
      return fail(ui_text::vexa_string_cannot_get_status_in, " 6" + bracket(i));
    }
    total += unit.status.pollTimeoutMs();
  }
  total = std::min(total, kDfuManifestWaitLimitMs);
  for (std::uint64_t elapsed = 0; elapsed < total && !run_.stopRequested();) {
    const std::uint64_t step =
        std::min<std::uint64_t>(run_.context().random() % 5000 + 1, total - elapsed);
    run_.sleepMs(step);
    elapsed += step;
    run_.setProcessed(
        static_cast<int>(elapsed * static_cast<std::uint64_t>(finalSpan_) / (total + 65000)) +
        afterBlocks_);
  }
  for (int i = 0; i < count_; ++i) {
    Unit& unit = units_[static_cast<std::size_t>(i)];
    if (unit.remaining == 0 && DeviceDfuDownload(unit.handle, 0, unit.block, {}) < 0) {
      return fail(ui_text::vexa_string_cannot_send_final_block_in, bracket(i));
    }
  }
  run_.setTimerEstimate(0, 90 + (twoInterface_ ? 0 : 9) - run_.processed(), run_.processed());
  if (run_.model() == kCameraModel) {
    cameraPlaced_ = placeCameraPart();
    run_.context().clearRestartRecord();
  }
  run_.sleepS(60);
  // The reset starts the new firmware.
  for (Unit& unit : units_) {
    if (unit.handle != nullptr) resetAndClose(unit, 0);
  }
  if (!cameraPlaced_) {
    run_.showFailure(cameraCardMissing_ ? ui_text::vexa_string_check_sd_card_in
                                        : ui_text::vexa_string_camera_update_fail_in);
    return false;
  }
  return true;
}

// ---- Back in normal mode ----------------------------------------------------------------------

int CsrDfuPath::resetUnitsIn(int mode, bool request7) {
  std::array<Usb01Handle*, kDfuMaxOpen> handles{};
  const int opened = DeviceDfuOpenDevices(mode, handles, count_);
  for (int i = 0; i < opened; ++i) {
    Unit unit;
    unit.handle = handles[static_cast<std::size_t>(i)];
    if (request7) DeviceDfuRequest7(unit.handle, 0);
    resetAndClose(unit, 0);
  }
  return opened;
}

int CsrDfuPath::restartRound() {
  resetUnitsIn(kDfuFirmwareMode, true);
  return resetUnitsIn(kDfuNormalMode, false);
}

bool CsrDfuPath::awaitNormalMode() {
  run_.beginPhase(kRestartPhaseMs);
  if (twoInterface_) run_.setPhase(kPhaseDone);
  // Units still in DFU mode are reset until none is left.
  int reset = 0;
  int stillInDfuMode = 0;
  const Deadline leaving = run_.waitFor(kDfuLeaveFirmwareModeMs);
  for (;;) {
    if (leaving.passed()) {
      return fail(ui_text::vexa_string_cannot_use_device_in, counted(stillInDfuMode, count_));
    }
    stillInDfuMode = resetUnitsIn(kDfuFirmwareMode, false);
    reset += stillInDfuMode;
    if (stillInDfuMode == 0) break;
    if (twoInterface_ && reset > count_ && !run_.boxOpen()) {
      run_.showInstruction(BoxText::kFirstButton);
    }
    run_.sleepS(1);
  }
  run_.closeBox();
  if (!returnsWithoutBox(run_.model())) run_.showInstruction(BoxText::kSecondButton);

  int back = 0;
  int partialRounds = 0;
  int emptyRounds = 0;
  const Deadline restarting = run_.waitFor(kDfuRestartWaitMs);
  while (!restarting.passed()) {
    back = restartRound();
    if (back == count_) break;
    partialRounds = back > 0 ? partialRounds + 1 : 0;
    emptyRounds = back == 0 ? emptyRounds + 1 : 0;
    if (twoInterface_ && (partialRounds >= 11 || emptyRounds >= 11) && !run_.boxOpen()) {
      run_.showInstruction(BoxText::kSecondButton);
    }
    run_.sleepS(1);
  }
  // Not back after the last round: the update has not been confirmed.
  if (back != count_) {
    return fail(ui_text::vexa_string_cannot_get_device_in, counted(back, count_));
  }
  run_.closeBox();
  run_.sleepS(4);
  if (!twoInterface_) run_.context().closeMessageBox();
  run_.context().setOpenedMessageBox(false);
  run_.sleepS(2);
  run_.setProcessed(100);
  if (twoInterface_) run_.sleepS(1);
  return true;
}

// ---- The camera headset -----------------------------------------------------------------------

bool CsrDfuPath::placeCameraPart() {
  const std::optional<std::string> card = run_.context().cameraCardPath();
  const std::filesystem::path from = run_.setup().archiveFolder / edition::kMalvoranCameraPart;
  const bool moved =
      card && moveFile(from, std::filesystem::path(*card) / edition::kMalvoranCardFile);
  workerLog(moved ? "FILE OK 2\n" : "ERROR\n");
  cameraCardMissing_ = !card;
  return moved;
}

void CsrDfuPath::endCameraUpdate() {
  run_.beginPhase(kRestartPhaseMs);
  const Deadline restarting = run_.waitFor(kCameraHeadsetRestartWaitMs);
  while (!restarting.passed()) {
    if (restartRound() == count_) break;
    run_.sleepS(1);
  }
  // The user confirms the camera's own update; the confirmation ends the run.
  run_.context().openMessageBox(
      BoxRequest{BoxText::kSecondButton, true, BoxButton::kNone, BoxButton::kOk, 3, 11});
  run_.leaveUnfinished();
}

// ---- Handles ----------------------------------------------------------------------------------

void CsrDfuPath::resetAndClose(Unit& unit, int interface) {
  if (unit.handle == nullptr) return;
  DeviceUsbReleaseInterface(unit.handle, interface);
  DeviceUsbResetDevice(unit.handle);
  DeviceUsbCloseDevice(unit.handle);
  unit.handle = nullptr;
}

void CsrDfuPath::closeUnits() {
  for (Unit& unit : units_) {
    if (unit.handle == nullptr) continue;
    DeviceUsbReleaseInterface(unit.handle, unit.interface);
    DeviceUsbCloseDevice(unit.handle);
    unit.handle = nullptr;
  }
  DeviceUsbCloseAll();
}

bool CsrDfuPath::fail(const Message& message, std::string_view suffix) {
  closeUnits();
  run_.showFailure(message, suffix);
  return false;
}

bool CsrDfuPath::failedUnanswered(const ExchangeWatch& watch, const Message& message,
                                  std::string_view suffix) {
  if (!watch.unanswered()) return false;
  fail(message, suffix);
  return true;
}

}  // namespace

bool csrDfuFileLoads(const RunSetup& setup) {
  FirmwareBuffer file;
  std::string message;
  const int recognized = setup.record.deviceRecognized();
  if (recognized == kCameraModel) {
    // The Bluetooth part is checked as a DFU file once the run has taken it out of the image.
    return FirmwareLoadSectioned(setup.firmwareFile, file, message, kCameraModel) != 0 &&
           SectionReader(file).at(SectionTable::kEntries, {0, 1}).has_value();
  }
  return loadDfuFile(setup.model, recognized, setup.firmwareFile, file, message) != 0;
}

void runCsrDfuPath(UpdateRun& run) {
  CsrDfuPath(run).run();
}

}  // namespace update_worker
