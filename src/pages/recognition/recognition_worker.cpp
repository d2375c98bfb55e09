/*
 * Runs one recognition of the connected unit under a fixed deadline: it opens the unit over HID
 * and either identifies it there or falls back to the USB road. On the HID road, HidRecognition
 * reads the presence flags, the name and the versions, including a second module read on the
 * second slot or by switching the unit to a mesh mode and reopening it. The request's backup is
 * then written back, the settings are read, and finish fills the outcome. recognize wraps the run
 * and turns an error, an expired deadline or a unit that took no request into a failed outcome, so
 * every run ends with a code.
 */
#include "pages/recognition/recognition_worker.h"

#include "pages/recognition/hid_commands.h"
#include "pages/recognition/hid_settings_read.h"
#include "pages/recognition/hid_write_back.h"
#include "pages/recognition/power_table.h"
#include "pages/recognition/recognition_models.h"
#include "pages/recognition/recognition_run.h"
#include "pages/recognition/usb_recognition.h"
#include "pages/settings/device_info_reads.h"

#include "device_data/utf8.h"
#include "device_link/device_link.h"
#include "device_link/hid_setting_keys.h"
#include "text/product_names.h"
#include "text/recognition_texts.h"
#include "text/status_texts.h"

#include <cstring>
#include <exception>

namespace recognition {
namespace {

using device_data::ORVABluetoothDeviceData;
using device_link::logOut;

constexpr std::uint8_t kCommandVersion = 0x01;
constexpr std::uint8_t kCommandRestoreNormalMode = 0x10;
constexpr std::uint8_t kCommandValue = 0x12;
constexpr std::uint8_t kCommandFmPresence = 0x1A;
constexpr std::uint8_t kCommandMotionSensor = 0x1B;
constexpr std::uint8_t kCommandHold = 0x30;
constexpr std::uint8_t kCommandQccMeshMode = 0x0F;
constexpr std::uint8_t kCommandMeshMode = 0x50;
constexpr std::uint8_t kQueryVersion = 0x01;
constexpr std::uint8_t kQueryReadItem = 0x03;
constexpr std::uint8_t kAirohaNameItem = 0x02;
constexpr std::size_t kAirohaNameMaxBytes = 64;
constexpr int kMotionSensorShown = 5;
constexpr int kMotionSensorHidden = 6;
constexpr int kManagerVersionMajor = 1;
constexpr int kManagerVersionMinor = 1;

// ---- Per-model tables of the HID identification ----------------------------------------

// The value query that decides whether a unit stays on the HID road.
constexpr int kStaysWhenValueSet[] = {0x4D16, 0x4D06, 0x4D86};
// Models in neither list stay on HID without a query (see staysOnHid).
constexpr int kStaysWhenValueClear[] = {0x6510, 0x3340, 0x5590, 0x4023, 0x6500};

// Units that tell whether they have an FM radio.
constexpr int kFmPresenceQuery[] = {0x3110, 0x3150, 0x3211, 0x3340, 0x4023, 0x5412,
                                    0x5418, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
                                    0x5434, 0x5520, 0x5530, 0x5534, 0x5570, 0x5590};

// How the firmware version of each family is read, and where its second module is.
enum class VersionForm { kGeneric, kNoLanguagePack, kTwoUnitModule, kAiroha };
// Their version reply is read without the language-pack bytes. The list is kSecondKeySet without
// 0x3340.
constexpr int kNoLanguagePack[] = {0x6510, 0x6500, 0x3150, 0x6461, 0x6700, 0x6481, 0x6491,
                                   0x6600, 0x5590, 0x4023, 0x4D16, 0x4D06, 0x4D86};

enum class SecondModule { kNone, kSecondSlot, kMeshQcc, kMeshCsr, kMeshAiroha, kCopyOnly };
struct SecondModuleFamily {
  ModelList models;
  SecondModule kind;
};
constexpr int kTwoUnitModuleList[] = {kTwoUnitModule};
constexpr int kMeshQccUnits[] = {0x6510, 0x6500, 0x3150};
constexpr int kMeshCsrUnits[] = {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128,
                                 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152,
                                 0x3156, 0x3170, 0x3232, 0x3240, 0x3260, 0x3264, 0x3320};
constexpr int kMeshAirohaUnits[] = {0x3210, 0x3211, 0x3212, 0x3213, 0x3216};
constexpr int kMeshOnlyUnits[] = {0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
// secondModuleOf scans these in order. The two-module group and the two-unit module both read
// their second module on the second slot.
constexpr SecondModuleFamily kSecondModuleFamilies[] = {
    {kTwoModuleGroup, SecondModule::kSecondSlot},  {kTwoUnitModuleList, SecondModule::kSecondSlot},
    {kMeshQccUnits, SecondModule::kMeshQcc},       {kMeshCsrUnits, SecondModule::kMeshCsr},
    {kMeshAirohaUnits, SecondModule::kMeshAiroha}, {kMeshOnlyUnits, SecondModule::kCopyOnly},
};

SecondModule secondModuleOf(int model) {
  for (const SecondModuleFamily& family : kSecondModuleFamilies) {
    if (isIn(family.models, model)) return family.kind;
  }
  return SecondModule::kNone;
}

VersionForm versionFormOf(int model) {
  // The two-unit module is checked first, then isAirohaUnit models (0x6800 to 0x6803), then the
  // kNoLanguagePack list; any other model is kGeneric.
  if (model == kTwoUnitModule) return VersionForm::kTwoUnitModule;
  if (isAirohaUnit(model)) return VersionForm::kAiroha;
  if (isIn(kNoLanguagePack, model)) return VersionForm::kNoLanguagePack;
  return VersionForm::kGeneric;
}

// ---- One run --------------------------------------------------------------------------------

struct Version {
  // A version whose read fails stays 1.0 with type and secondary 0, and that default is what gets
  // stored.
  int major = 1;
  int minor = 0;
  int type = 0;
  int secondary = 0;
};

Version versionFrom(const std::uint8_t* bytes) {
  // Reads four bytes in a row as major, minor, type and secondary. Callers pass the reply start
  // plus 3 for a HID reply or plus 4 for a query frame.
  return Version{bytes[0], bytes[1], bytes[2], bytes[3]};
}

void setMainVersion(ORVABluetoothDeviceData& data, const Version& v) {
  data.setDeviceVersionMajor(v.major);
  data.setDeviceVersionMinor(v.minor);
  data.setDeviceSecondaryVersionType(v.type);
  data.setDeviceSecondaryVersion(v.secondary);
}

void setModule1Version(ORVABluetoothDeviceData& data, const Version& v) {
  data.setDeviceVersionMajor01(v.major);
  data.setDeviceVersionMinor01(v.minor);
  data.setDeviceSecondaryVersionType01(v.type);
  data.setDeviceSecondaryVersion01(v.secondary);
}

void setModule2Version(ORVABluetoothDeviceData& data, const Version& v) {
  data.setDeviceVersionMajor02(v.major);
  data.setDeviceVersionMinor02(v.minor);
  data.setDeviceSecondaryVersionType02(v.type);
  data.setDeviceSecondaryVersion02(v.secondary);
}

Version module1Version(const ORVABluetoothDeviceData& data) {
  return Version{data.deviceVersionMajor01(), data.deviceVersionMinor01(),
                 data.deviceSecondaryVersionType01(), data.deviceSecondaryVersion01()};
}

class HidRecognition {
 public:
  HidRecognition(Run& run, int pid, std::string message)
      : run_(run), data_(run.record), pid_(pid), message_(std::move(message)) {}

  void identify() {
    // holdTwoUnitModule runs before readVersions, so the version commands reach units that were
    // already sent the hold command.
    readPresenceFlags();
    readName();
    holdTwoUnitModule();
    readVersions();
  }

  void readSettings() {
    HidSettingsRead read;
    // The settings read asks through this callback whether the address needs the variant key; the
    // target is read when the callback is called, not when it is made.
    read.needsExtraKey = [this](const std::string& lowerAddress) {
      return addPSKeyTOVASKForGlimmarchPellowynWith(target(), lowerAddress);
    };
    readHidSettings(target(), data_, read);
    // The speaker type that readPresenceFlags set to 0 is replaced only when the settings read
    // produced one.
    if (read.device50SpeakerType) run_.outcome.device50SpeakerType = read.device50SpeakerType;
  }

  // The end of the HID road: the unit is recognized.
  void finish() {
    data_.setManagerVersionMajor(kManagerVersionMajor);
    data_.setManagerVersionMinor(kManagerVersionMinor);
    // The manager version and recognized model go into the record before it is copied into the
    // outcome, so the copy carries them. The HID handles are closed only once the outcome is
    // complete.
    data_.setDeviceRecognized(target());
    run_.outcome.recognized = true;
    run_.outcome.usbStatus = pid_;
    run_.outcome.tabs = run_.tabSetFor(target(), data_.deviceVersionMajor(),
                                       data_.deviceVersionMinor(), run_.fmRadio());
    run_.outcome.record = data_;
    run_.setSuccessTexts(message_, pid_);
    run_.outcome.goOn = true;
    device_link::DeviceHidCloseAll();
    run_.outcome.code = kRecognized;
  }

 private:
  int target() const { return run_.target(); }

  void readPresenceFlags() {
    logOut(workerLog(), "device PID[%d]\n", target());
    run_.outcome.fmRadioShowAndHide = app::kFmRadioShown;
    run_.outcome.fmRadioShowAndHide = app::get_device_info_for_fm_radio_with_pskey(target());
    run_.outcome.motionSensorShowAndHide = kMotionSensorHidden;
    run_.outcome.device50SpeakerType = 0;

    device_link::HidReply reply{};
    // For 0x4210 the FM query goes to the second slot and the motion-sensor query to the unit
    // slot. A failed command counts as shown just like a nonzero fourth byte, so only a clear
    // answer hides either feature.
    if (target() == kTwoModuleWithVariants) {
      run_.outcome.fmRadioShowAndHide =
          !hidCommand(kSecondSlot, kCommandFmPresence, 0, reply) || reply[3] != 0
              ? app::kFmRadioShown
              : app::kFmRadioHidden;
      run_.outcome.motionSensorShowAndHide =
          !hidCommand(kUnitSlot, kCommandMotionSensor, 0, reply) || reply[3] != 0
              ? kMotionSensorShown
              : kMotionSensorHidden;
    } else if (isIn(kFmPresenceQuery, target())) {
      if (!hidCommand(kUnitSlot, kCommandFmPresence, 0, reply)) {
        logOut(workerLog(), "fm command fail\n");
        run_.outcome.fmRadioShowAndHide = app::kFmRadioShown;
      } else if (reply[3] != 0) {
        logOut(workerLog(), "fm show\n");
        run_.outcome.fmRadioShowAndHide = app::kFmRadioShown;
      } else {
        logOut(workerLog(), "fm hide\n");
        run_.outcome.fmRadioShowAndHide = app::kFmRadioHidden;
      }
    }
    run_.outcome.deviceInfoStatus = 0;
    run_.outcome.deviceInfoStatus = app::get_device_info_for_hd_speaker_with_pskey(target());
  }

  // The unit's own name, or the model's name when it tells none.
  void readName() {
    std::optional<std::string> name;
    if (isAirohaUnit(target())) {
      device_link::HidQueryFrame reply{};
      // The name starts at byte 4, and a zero there means the unit has none. At most 64 bytes are
      // taken and strnlen stops at the first zero, so a name with no terminator ends where the
      // room ends.
      if (airohaQuery(kQueryReadItem, kAirohaNameItem, reply) && reply[4] != 0) {
        const auto* first = reinterpret_cast<const char*>(reply.data() + 4);
        const std::size_t room = std::min(kAirohaNameMaxBytes, reply.size() - 4);
        name = device_data::toValidUtf8(std::string_view(first, strnlen(first, room)));
      }
    } else if (target() != kTwoUnitModule) {
      // Second-key-set models keep the name under 0x3C, others under 0x1D. Two-module units answer
      // on the second slot, and the two-unit module is never asked, so it always gets the product
      // name.
      const std::uint8_t key = isIn(kSecondKeySet, target()) ? 0x3C : 0x1D;
      const int slot = isIn(kTwoModuleGroup, target()) ? kSecondSlot : kUnitSlot;
      if (const auto reply = device_link::readHidSettingKey(slot, key);
          reply && reply->declaredCount != 0) {
        // Word 0 is not part of the name; each further word carries one byte of it. A unit may
        // state more words than its reply carries: the name ends with the words carried.
        std::string bytes;
        for (int i = 1; i < reply->count; ++i) {
          const auto byte = static_cast<char>(reply->at(i) & 0xFF);
          if (byte == '\0') break;
          bytes.push_back(byte);
        }
        name = device_data::toValidUtf8(bytes);
      }
    }
    if (!name) {
      // Falls back to the model's product name; with none, the record's name is set to an empty
      // optional.
      if (const auto fixed = ui_text::vexa_product_name(target())) name = std::string(*fixed);
    }
    data_.setDeviceName(name);
  }

  void holdTwoUnitModule() {
    if (target() != kTwoUnitModule) return;
    logOut(workerLog(), "+++1. CUZZEL HOLD START\n");
    // The hold goes to both slots in turn; a failure is only logged and the run goes on.
    if (!hidCommand(kUnitSlot, kCommandHold)) logOut(workerLog(), "+++1. CUZZEL HOLD FAIL\n");
    logOut(workerLog(), "+++2. CUZZEL HOLD START\n");
    if (!hidCommand(kSecondSlot, kCommandHold)) logOut(workerLog(), "+++2. CUZZEL HOLD FAIL\n");
  }

  void readVersions() {
    device_link::HidReply reply{};
    Version version;
    switch (versionFormOf(target())) {
      case VersionForm::kGeneric: {
        int packType = 0;
        int packMajor = 0;
        int packMinor = 0;
        // Version bytes 3 to 6 and the language-pack type, major and minor at bytes 8 to 10. When
        // the command fails, the pack fields are stored as 0 and the version keeps its default.
        if (hidCommand(kUnitSlot, kCommandVersion, 0, reply)) {
          version = versionFrom(reply.data() + 3);
          packType = reply[8];
          packMajor = reply[9];
          packMinor = reply[10];
        }
        data_.setDevicelanguagePackType(packType);
        data_.setDevicelanguagePackTypeVerMajor(packMajor);
        data_.setDevicelanguagePackTypeVerMinor(packMinor);
        logOut(workerLog(), "languagePack version = %d.%d.%d\n", packType, packMajor, packMinor);
        break;
      }
      case VersionForm::kNoLanguagePack:
        if (hidCommand(kUnitSlot, kCommandVersion, 0, reply))
          version = versionFrom(reply.data() + 3);
        break;
      case VersionForm::kTwoUnitModule:
        version = twoUnitModuleVersion(kUnitSlot);
        break;
      case VersionForm::kAiroha: {
        device_link::HidQueryFrame frame{};
        if (airohaQuery(kQueryVersion, 0, frame)) version = versionFrom(frame.data() + 4);
        break;
      }
    }
    setMainVersion(data_, version);
    readSecondModule(version);
  }

  Version twoUnitModuleVersion(int slot) {
    device_link::HidReply reply{};
    // This reply carries major, minor and secondary at bytes 3 to 5 and no type, so the type stays
    // fixed at 2.
    constexpr int kTwoUnitSecondaryType = 2;
    Version version{1, 0, kTwoUnitSecondaryType, 0};
    if (hidCommand(slot, kCommandVersion, 0, reply)) {
      version.major = reply[3];
      version.minor = reply[4];
      version.secondary = reply[5];
    }
    return version;
  }

  void readSecondModule(const Version& version) {
    const SecondModule kind = secondModuleOf(target());
    // A unit that stopped answering is not switched to its module nor waited for.
    if (kind == SecondModule::kNone || run_.operation.over()) return;
    // Module 1 takes the main version read before. For the slot kinds the main version may then
    // drop to module 2's; for every other kind it ends equal to module 1's.
    setModule1Version(data_, version);
    switch (kind) {
      case SecondModule::kSecondSlot: {
        Version second;
        if (target() == kTwoUnitModule) {
          second = twoUnitModuleVersion(kSecondSlot);
        } else if (device_link::HidReply reply{};
                   hidCommand(kSecondSlot, kCommandVersion, 0, reply)) {
          second = versionFrom(reply.data() + 3);
        }
        // Module 2's version is stored whatever the comparison; only the main version follows it.
        setModule2Version(data_, second);
        // The unit runs the older of its two modules' versions.
        if (data_.compareVersionWithVersionMajor(second.major, second.minor, second.type,
                                                 second.secondary) >= 1) {
          setMainVersion(data_, second);
        }
        return;
      }
      case SecondModule::kMeshQcc:
        readQccMeshModule();
        break;
      case SecondModule::kMeshCsr:
      case SecondModule::kMeshAiroha:
        readMeshModule(kind);
        break;
      case SecondModule::kCopyOnly:
      case SecondModule::kNone:
        break;
    }
    setMainVersion(data_, module1Version(data_));
  }

  // Tries an opener of the mesh module until it opens, closing and pausing after each failure.
  template <typename Opener>
  bool openMeshModule(Opener open, const char* lastFailure) {
    // Stops early once the deadline is over, returning false with no log. Handles are closed and a
    // pause taken after every failure, the last one included, and the last-failure text is logged
    // only then. The pid and message the opener fills are not used.
    for (int attempt = 1; attempt <= kMeshOpenAttempts && !run_.operation.over(); ++attempt) {
      int meshPid = 0;
      std::string meshMessage;
      if (open(meshPid, meshMessage) == 0) return true;
      device_link::DeviceHidCloseAll();
      pauseMs(kMeshOpenPauseMs);
      if (attempt == kMeshOpenAttempts) logOut(workerLog(), "%s", lastFailure);
    }
    return false;
  }

  void reopenMainUnit() {
    device_link::DeviceHidCloseAll();
    // Reopens with the pid and message of the first open; the reopen's result is not used.
    device_link::DeviceHidOpen(pid_, message_);
  }

  void readQccMeshModule() {
    // Sends the mesh-mode command, waits for the unit to settle and drops every handle before
    // looking for the mesh module. The main unit is reopened and sent the normal-mode command
    // whether or not the mesh module opened.
    if (!hidCommand(kUnitSlot, kCommandQccMeshMode))
      logOut(workerLog(), "YESTRA MESH_DFU_COMMAND_FAILED\n");
    pauseMs(kMeshModeSettleMs);
    device_link::DeviceHidCloseAll();
    if (openMeshModule(
            [](int& pid, std::string& message) {
              return device_link::DeviceHidOpenMeshQcc(pid, message);
            },
            "-----Mesh handle open fail\n")) {
      logOut(workerLog(), "-----Mesh handle open success\n");
      device_link::HidReport65 request{};
      device_link::HidReport65 reply{};
      // Command 0 goes first and its answer is not used. The version is then asked on a cleared
      // reply, and only a return of 1 counts as an answer.
      request[0] = 1;
      request[1] = 0x00;
      device_link::DeviceHidCommand65(kUnitSlot, request, reply);
      request[1] = kCommandVersion;
      reply.fill(0);
      Version second;
      if (device_link::DeviceHidCommand65(kUnitSlot, request, reply) == 1) {
        second = versionFrom(reply.data() + 3);
      }
      setModule2Version(data_, second);
    }
    reopenMainUnit();
    hidCommand(kUnitSlot, kCommandRestoreNormalMode);
  }

  void readMeshModule(SecondModule kind) {
    const bool airoha = kind == SecondModule::kMeshAiroha;
    // A failed mesh-mode command is logged only for the kMeshCsr kind. Both kinds still wait and
    // try to open, and no normal-mode command follows the reopen here.
    if (!hidCommand(kUnitSlot, kCommandMeshMode) && !airoha) {
      logOut(workerLog(), "MESH_DFU_COMMAND_FAILED\n");
    }
    pauseMs(kMeshModeSettleMs);
    device_link::DeviceHidCloseAll();
    const bool opened = airoha ? openMeshModule(
                                     [](int& pid, std::string& message) {
                                       return device_link::DeviceHidOpenMeshAiroha(pid, message);
                                     },
                                     "-----Mesh Error\n")
                               : openMeshModule(
                                     [](int& pid, std::string& message) {
                                       return device_link::DeviceHidOpenMeshWEMBLOR(pid, message);
                                     },
                                     "-----Mesh Error\n");
    if (opened) {
      Version second;
      if (airoha) {
        device_link::HidQueryFrame frame{};
        if (airohaQuery(kQueryVersion, 0, frame)) second = versionFrom(frame.data() + 4);
      } else if (device_link::HidReply reply{}; hidCommand(kUnitSlot, kCommandVersion, 0, reply)) {
        second = versionFrom(reply.data() + 3);
      }
      setModule2Version(data_, second);
    }
    reopenMainUnit();
  }

  Run& run_;
  ORVABluetoothDeviceData& data_;
  int pid_;
  std::string message_;
};

// Whether a unit opened over HID stays on the HID road (the value query of some models).
bool staysOnHid(int model) {
  // E.g. 0x4D16 stays only when byte 3 of the answer is nonzero, and 0x6510 only when it is zero.
  // An unanswered query sends either to USB. The byte is logged before the check, so a failed
  // query logs the zero it was initialised with.
  const bool whenSet = isIn(kStaysWhenValueSet, model);
  const bool whenClear = isIn(kStaysWhenValueClear, model);
  if (!whenSet && !whenClear) return true;
  device_link::HidReply reply{};
  const bool answered = hidCommand(kUnitSlot, kCommandValue, 0, reply);
  logOut(workerLog(), "rV = [%d]\n", reply[3]);
  if (!answered) return false;
  return whenSet ? reply[3] != 0 : reply[3] == 0;
}

void runRecognition(Run& run) {
  device_link::DeviceHidCloseAll();
  // A caller mode of 0 clears the target, so the target then comes from the unit that opens.
  if (run.request.callerMode == 0) run.setTarget(0);

  int pid = 0;
  std::string message;
  bool opened = false;
  // Makes up to kHidOpenAttempts opens, closing and pausing after each failure, and none once the
  // deadline is over.
  for (int attempt = 0; attempt < kHidOpenAttempts && !opened && !run.operation.over(); ++attempt) {
    opened = device_link::DeviceHidOpen(pid, message) == 0;
    if (!opened) {
      device_link::DeviceHidCloseAll();
      pauseMs(kHidOpenPauseMs);
    }
  }
  if (opened) {
    // The opened unit's pid becomes the target; a unit that leaves the HID road has the target
    // cleared again before USB.
    run.setTarget(pid);
    if (staysOnHid(pid)) {
      HidRecognition hid(run, pid, message);
      hid.identify();
      if (run.operation.over()) return;  // not identified: the run fails
      // The two-unit module never gets the backup written. A failed write ends the run with
      // kFailed and no settings read, and recognize keeps that code since it is no longer
      // kRunning.
      if (run.request.backup && run.target() != kTwoUnitModule && !writeBackOverHid(run)) {
        // The backup did not go in: the unit's settings are not taken as restored.
        device_link::DeviceHidCloseAll();
        run.outcome.code = kFailed;
        return;
      }
      hid.readSettings();
      if (run.operation.over()) return;  // settings not read: the run fails
      hid.finish();
      return;
    }
    run.setTarget(0);
    device_link::DeviceHidCloseAll();
  }
  device_link::DeviceHidCloseAll();
  if (run.operation.over()) return;
  // Reached when no HID unit opened or the one that opened does not stay on HID, and only while
  // the deadline holds.
  recognizeOverUsb(run);
}

}  // namespace

RecognitionOutcome recognize(const RecognitionRequest& request) {
  // The deadline starts here and covers every open, pause and exchange of the run.
  const device_link::OperationDeadline operation(kRecognitionDeadlineMs);
  Run run(request, operation);
  try {
    runRecognition(run);
  } catch (const std::exception& error) {
    logOut(workerLog(), "recognition ended by an error: %s\n", error.what());
    // kRunning makes the check below end the run through failWithoutUnit, unless the deadline
    // check has already set kFailed.
    run.outcome.code = kRunning;
  }
  // A unit that stopped answering, or that took none of the run's requests (each refused or
  // garbled), was not recognized, whatever its reads left by default.
  const bool unitFound = run.outcome.code == kRecognized || run.outcome.code == kOtherModel;
  // noneTaken needs at least one exchange sent, so a run that sent nothing is never failed by it.
  const bool noneTaken = operation.exchangesSent() > 0 && operation.exchangesDone() == 0;
  if (operation.over() || (unitFound && noneTaken)) run.failNotAnswering();
  // Whatever way the run ended, it ends with a code.
  if (run.outcome.code == kRunning) run.failWithoutUnit();
  // Only a run still recognized after the checks above gets the backup warning, so a failed run
  // never carries it.
  if (run.outcome.code == kRecognized) run.warnAboutTheBackup();
  return std::move(run.outcome);
}

}  // namespace recognition
