/*
 * Moves the mesh module's and the voice processor's sections over HID and hands control between
 * the main unit and the mesh module. runMeshHandOver brings the mesh module up, sends its section
 * plainly or with CRC checks depending on its firmware version, then cycles through main unit and
 * mesh module around a run command. runIm501Update sends the voice processor's section with chunk
 * and section checks, but only logs its failures. sendMainUnitSections sends the main unit's
 * sections and waits for it to reconnect. findDevice closes every HID handle at its start, so
 * handles opened before it are gone afterwards.
 */
#include "pages/update/worker/mesh_transfer.h"

#include "pages/update/worker/section_reader.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include "device_data/versions.h"
#include "device_link/hid_loader.h"
#include "device_link/hid_transport.h"
#include "text/controller_texts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace update_worker {
namespace {

using device_link::HidReply;

// Command codes, each sent to device 0.
constexpr std::uint8_t kMeshUp = 0x50;
constexpr std::uint8_t kBegin = 0x05;
constexpr std::uint8_t kEnd = 0x07;
constexpr std::uint8_t kChunkCheck = 0x5A;
constexpr std::uint8_t kSectionCheck = 0x5B;
constexpr std::uint8_t kPowerHold = 0x52;
constexpr std::uint8_t kPowerRelease = 0x53;
constexpr std::uint8_t kIm501Verify = 0x47;

// Argument of kBegin that selects which part the transfer that follows is for.
constexpr std::uint8_t kBeginMesh = 0;
constexpr std::uint8_t kBeginIm501 = 1;  // also erases the voice processor

// Data bytes of one mesh chunk.
constexpr std::size_t kMeshChunkBytes = 58;
// Passes over a section whose whole-section check is rejected.
constexpr int kSectionPasses = 6;

// Mesh firmware from this version on checks every chunk.
constexpr std::array<int, 4> kCheckedFirmware{1, 0, 2, 1};

// Log texts and failure tags that differ between the two mesh families.
struct FamilyTexts {
  const char* crcError;
  const char* mainFind;
  const char* mainFindTag;
  const char* mainBeginTag;
};

// Any family other than kWemblor receives the camera mesh texts.
const FamilyTexts& textsOf(MeshFamily family) {
  static constexpr FamilyTexts kWemblor{
      "30 crcerror\n", "--------------BT_MODULE_FIND AND UPDATE START\n", "[17]", "[1]"};
  static constexpr FamilyTexts kCameraMesh{"50 crcerror\n", "BT_MODULE_FIND and UPDATE\n", "[27]",
                                           "[1][50]"};
  return family == MeshFamily::kWemblor ? kWemblor : kCameraMesh;
}

// Always returns false, so callers can return its result directly.
bool fail(UpdateRun& run, const char* tag) {
  run.showFailure(ui_text::vexa_string_cannot_get_status_in, tag);
  return false;
}

// A check command (0x5A, 0x5B) with its CRC, low byte first.
Answer sendCheck(UpdateRun& run, std::uint8_t command, std::uint16_t crc) {
  // Example: CRC 0x1234 is sent as the arguments {0, 2, 0x34, 0x12}.
  const std::array<std::uint8_t, 4> arguments{0, 2, static_cast<std::uint8_t>(crc & 0xFF),
                                              static_cast<std::uint8_t>(crc >> 8)};
  HidReply reply;
  return pollRequest(run, 0, command, arguments, reply);
}

// Compares the module's version fields, in the order passed, with 1, 0, 2, 1. A result of 0 or
// more, meaning the same or later, selects checked sending.
bool checksChunks(const UnitVersion& v) {
  return device_data::compareVersionMajor(v.major, v.minor, v.secondaryType, v.secondary,
                                          kCheckedFirmware[0], kCheckedFirmware[1],
                                          kCheckedFirmware[2], kCheckedFirmware[3]) >= 0;
}

// Old mesh firmware: the chunks as they come.
bool sendPlain(UpdateRun& run, std::span<const std::uint8_t> section) {
  // Example: a 130-byte section goes out as chunks of 58, 58 and 14 bytes. A failed write fails
  // with "[10]" and any other failed step with "[11]".
  for (std::size_t offset = 0; offset < section.size();) {
    const std::size_t n = std::min(section.size() - offset, kMeshChunkBytes);
    switch (sendChunk(run, 0, section.subspan(offset, n))) {
      case TransferStep::kNone:
        break;
      case TransferStep::kChunkWrite:
        return fail(run, "[10]");
      default:
        return fail(run, "[11]");
    }
    offset += n;
  }
  return true;
}

// Newer mesh firmware: each chunk checked (a rejected one is sent again), then the whole section;
// a rejected section check starts the section over, at most kSectionPasses passes. A check the
// module leaves unanswered ends the transfer as a rejected section does.
bool sendChecked(UpdateRun& run, MeshFamily family, std::span<const std::uint8_t> section) {
  // A stop request ends the passes; the function then falls through to the "[12]" failure.
  for (int pass = 0; pass < kSectionPasses && !run.stopRequested(); ++pass) {
    // crc restarts on each pass and takes in only accepted chunks, so a resent chunk is counted
    // once in the section CRC.
    std::uint16_t crc = 0;
    int rejections = 0;
    for (std::size_t offset = 0; offset < section.size();) {
      const std::size_t n = std::min(section.size() - offset, kMeshChunkBytes);
      // Logs the size of the last chunk only.
      if (section.size() - offset <= kMeshChunkBytes) {
        workerLog("nCountToWrite = %d\n", static_cast<int>(section.size() - offset));
      }
      const std::span<const std::uint8_t> chunk = section.subspan(offset, n);
      switch (sendChunk(run, 0, chunk)) {
        case TransferStep::kNone:
          break;
        case TransferStep::kChunkWrite:
          return fail(run, "[10][1]");
        default:
          return fail(run, "[11][1]");
      }
      const Answer check = sendCheck(run, kChunkCheck, device_link::Crc16Ccitt(chunk));
      if (check == Answer::kDone) {
        offset += n;
        crc = device_link::Crc16CcittUpdate(crc, chunk);
        // Resetting on each accepted chunk makes kMeshChunkRejections a limit on consecutive
        // rejections of the same chunk.
        rejections = 0;
      } else {
        workerLog("%s", textsOf(family).crcError);
        // A chunk the module keeps rejecting cannot be delivered: the section fails its check.
        if (check == Answer::kUnanswered || ++rejections >= kMeshChunkRejections ||
            run.stopRequested()) {
          return fail(run, "[12]");
        }
      }
    }
    workerLog("all_crc =[%x][%d] verAll[%x][%d]\n", crc, crc, crc, crc);
    const Answer check = sendCheck(run, kSectionCheck, crc);
    if (check == Answer::kDone) return true;
    workerLog("allCrc error\n");
    // An unanswered section check stops the passes at once; a rejected one starts the section
    // again from offset 0.
    if (check == Answer::kUnanswered) break;
  }
  return fail(run, "[12]");
}

}  // namespace

// The product id and message are discarded; only a return of 0 counts as opened.
bool openMeshModule() {
  int pid = 0;
  std::string message;
  return device_link::DeviceHidOpenMeshWEMBLOR(pid, message) == 0;
}

// Tries open once a second until boundMs pass, closing all handles after each failed try. On
// success, the handle that open made stays open.
bool findDevice(UpdateRun& run, bool (*open)(), std::uint64_t boundMs) {
  device_link::DeviceHidCloseAll();
  const Deadline deadline = run.waitFor(boundMs);
  while (!deadline.passed()) {
    if (open()) return true;
    device_link::DeviceHidCloseAll();
    run.sleepS(1);
  }
  return false;
}

bool runMeshHandOver(UpdateRun& run, MeshFamily family, const Section& mesh) {
  const bool wemblor = family == MeshFamily::kWemblor;
  if (!wemblor) workerLog("1. --------UPDATE START MESH HANDLE FIND\n");
  if (!sendCommand(0, kMeshUp)) return fail(run, "[7]");
  run.sleepS(5);
  if (wemblor) workerLog("1. --------MESH HANDLE FIND\n");
  if (!findDevice(run, openMeshModule, kMeshSearchMs)) {
    run.showSearchFailure("[8]");
    return false;
  }
  workerLog("--------MESH HANDLE OK UPDATE START\n");
  // The mesh firmware's version; a refused query reads as 1.0.0.0, an unanswered one ends here.
  const std::optional<UnitVersion> found = queryUnitVersion(run, 0);
  // The section transfer starts only after a version answer and a kBegin addressed to the mesh
  // part.
  if (!found || !sendCommand(0, kBegin, kBeginMesh)) return fail(run, "[9]");
  const UnitVersion& version = *found;
  workerLog("meshVesion %d.%d.%d. type %d, build %d\n", version.major, version.minor,
            version.secondary, version.secondaryType, version.build);
  if (checksChunks(version)) {
    workerLog("Mesh ver 1.0.0 later\n");
    if (!sendChecked(run, family, mesh.bytes)) return false;
  } else {
    workerLog("Mesh ver 1.0.0\n");
    if (!sendPlain(run, mesh.bytes)) return false;
  }
  if (!sendCommand(0, kEnd)) return fail(run, "[13]");

  workerLog("1.meshend--------------BT_MODULE_FIND\n");
  if (!findDevice(run, openMainUnit, kMeshSearchMs)) {
    run.showSearchFailure("[14]");
    return false;
  }
  // A failed power hold is only logged; the hand-over carries on.
  if (!sendCommand(0, kPowerHold)) workerLog("COMMAND_POWER_HOLD_FAIL\n");
  workerLog("2. --------MESH HANDLE FIND\n");
  if (!findDevice(run, openMeshModule, kMeshSearchMs)) {
    run.showSearchFailure("[15]");
    return false;
  }
  // The run command goes to the mesh module just opened. All handles are then closed and the code
  // waits 10 s before looking for the main unit again.
  if (!sendCommand(0, kRunCommand)) return fail(run, "[16]");
  device_link::DeviceHidCloseAll();
  run.sleepS(10);
  workerLog("2.--------------BT_MODULE_FIND\n");
  if (!findDevice(run, openMainUnit, kMeshSearchMs)) {
    run.showSearchFailure("[17]");
    return false;
  }
  HidReply reply;
  // A refused power release is only logged; an unanswered one, or a failed kMeshUp, fails with
  // "[18]".
  const Answer release = pollCommand(run, 0, kPowerRelease, reply);
  if (release != Answer::kDone) workerLog("COMMAND_POWER_RELEASE_FAIL\n");
  if (release == Answer::kUnanswered || !sendCommand(0, kMeshUp)) return fail(run, "[18]");
  run.sleepS(3);
  workerLog("--------MESH HANDLE FIND_TWO\n");
  if (!findDevice(run, openMeshModule, kMeshReturnSearchMs)) {
    run.showSearchFailure("[19]");
    return false;
  }
  workerLog("--------RESULT==0\n");
  return true;
}

// Returns nothing: every failure is only logged, and the caller carries on either way. All HID
// handles are closed at the end whatever happened.
void runIm501Update(UpdateRun& run, const Section& im501) {
  workerLog("--------iM501 UPDATE START\n");
  HidReply reply;
  const Answer erase = pollCommand(run, 0, kBegin, reply, kBeginIm501);
  if (erase != Answer::kDone) workerLog("--------iM501 ERASE ERROR\n");
  workerLog("im501 File Write start\n");
  const std::span<const std::uint8_t> section = im501.bytes;
  bool verified = false;
  // A module that stopped answering is not asked again: the voice processor's update ends there.
  bool unanswered = erase == Answer::kUnanswered;
  for (int pass = 0; pass < kSectionPasses && !verified && !unanswered && !run.phaseOver();
       ++pass) {
    std::uint16_t crc = 0;
    // A failed write, status or chunk check ends the pass: the section check follows at once.
    for (std::size_t offset = 0; offset < section.size();) {
      const std::size_t n = std::min(section.size() - offset, kMeshChunkBytes);
      if (section.size() - offset <= kMeshChunkBytes) {
        workerLog("im501 nCountToWrite = %d\n", static_cast<int>(section.size() - offset));
      }
      const std::span<const std::uint8_t> chunk = section.subspan(offset, n);
      // Watches this chunk's exchanges, so a failed step can afterwards be told apart as
      // unanswered.
      const ExchangeWatch watch(run);
      const TransferStep step = sendChunk(run, 0, chunk);
      if (step == TransferStep::kChunkWrite) {
        workerLog("--------iM501 Write ERROR\n");
        break;
      }
      if (step != TransferStep::kNone) {
        workerLog("--------iM501 Read ERROR\n");
        // A failed status read marks the module unanswered only when the watch saw no answer or
        // the phase has run out; otherwise the pass ends and the section check follows.
        unanswered = watch.unanswered() || run.phaseOver();
        break;
      }
      const Answer check = sendCheck(run, kChunkCheck, device_link::Crc16Ccitt(chunk));
      if (check != Answer::kDone) {
        workerLog("im501 crcerror\n");
        unanswered = check == Answer::kUnanswered;
        break;
      }
      offset += n;
      crc = device_link::Crc16CcittUpdate(crc, chunk);
    }
    // With the module unanswered, the section check is skipped and the passes end.
    if (unanswered) break;
    workerLog("im501 all_crc =[%x][%d] verAll[%x][%d]\n", crc, crc, crc, crc);
    const Answer check = sendCheck(run, kSectionCheck, crc);
    verified = check == Answer::kDone;
    // An unanswered section check also ends the passes; a rejected one allows another pass while
    // passes remain.
    unanswered = check == Answer::kUnanswered;
    if (!verified) workerLog("im501 allCrc error\n");
  }
  if (!verified) workerLog("--------iM501 VeriFy ERROR\n");

  // The final verify command is sent only to a module that is still answering.
  if (unanswered) {
    workerLog("--------iM501 NO ANSWER\n");
  } else {
    if (!exchangeCommand(0, kIm501Verify, reply)) workerLog("--------iM501 Last VeriFy ERROR\n");
    if (reply[3] == 0) workerLog("--------iM501 UPDATE ERROR\n");
  }
  workerLog("--------END iM501 UPDATE \n");
  device_link::DeviceHidCloseAll();
}

// Closes all handles, finds the main unit and sends its sections into slot zero. A run command
// follows only when sendSections set start[0]. It then waits for the unit to come back and reopens
// it, failing with "[6]" otherwise.
bool sendMainUnitSections(UpdateRun& run, MeshFamily family, std::span<const Section> sections) {
  const FamilyTexts& texts = textsOf(family);
  device_link::DeviceHidCloseAll();
  workerLog("%s", texts.mainFind);
  if (!findDevice(run, openMainUnit, kMeshSearchMs)) {
    run.showSearchFailure(texts.mainFindTag);
    return false;
  }
  StartSet start{};
  switch (sendSections(run, sections, SlotRule::kSlotZero, start)) {
    case TransferStep::kNone:
      break;
    case TransferStep::kBegin:
      // Each transfer step maps to its own tag; only the begin tag differs by family.
      return fail(run, texts.mainBeginTag);
    case TransferStep::kChunkWrite:
      return fail(run, "[2]");
    case TransferStep::kChunkStatus:
      return fail(run, "[3]");
    default:
      return fail(run, "[4]");
  }
  if (start[0] && !sendCommand(0, kRunCommand)) return fail(run, "[5]");

  workerLog("BT_RUN_LOADER\n");
  device_link::DeviceHidCloseAll();
  // Starts the restart phase before the reconnect wait.
  run.beginPhase(kRestartPhaseMs);
  if (!waitForReconnect(run, 10) || !openMainUnit()) return fail(run, "[6]");
  return true;
}

}  // namespace update_worker
