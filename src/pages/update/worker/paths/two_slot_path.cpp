// Units of two Bluetooth modules, slot 0 and slot 1. Both modules must still run the versions
// recognition recorded; every section goes to the module its target names, the modules that got
// a startable section are started, and the worker waits for the unit to come back. The first model
// of the family reads its sections from the entries table and refuses, on its EVO variant, images
// older than 1.7.5 (judged by the version in the file's name). A module that leaves one of these
// reads unanswered is not the recognized unit: the path ends before the backup and before any
// section.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include "device_data/versions.h"
#include "device_link/hid_transport.h"
#include "text/controller_texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace update_worker {
namespace {

using device_link::HidReply;

constexpr int kFirstForm = 0x4210;
constexpr std::uint8_t kKeyRead = 0x03;
constexpr std::uint8_t kVariantKey = 5;

// The variant value of setting key 5 (16 and 27 mark the EVO variant). A refused read is tried
// once more; refused twice, or answered without a reading, the value recognition recorded stands
// (0 when recognition could not read it). Nothing when the unit left the read unanswered: it is
// not asked again.
std::optional<int> variantValue(UpdateRun& run) {
  HidReply reply;
  Answer answer = pollCommand(run, 0, kKeyRead, reply, kVariantKey);
  if (answer == Answer::kRefused) answer = pollCommand(run, 0, kKeyRead, reply, kVariantKey);
  if (answer == Answer::kUnanswered) return std::nullopt;
  // The key's words come high byte first; a reply whose word count does not fit is no reading.
  if (answer == Answer::kDone && device_link::DeviceHidSwapReplyWords(reply) == 1) return reply[5];
  return run.record().divisionZORAVIrazValue();
}

int leadingNumber(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 1'000'000) break;
  }
  return value;
}

}  // namespace

// The firmware version a file's name carries: the last path component without its first ".img"
// and without a three-character language suffix ("_fr", "-fr"), read after its first "v" as
// a.b or a.b.c. Nothing when the name has no "v".
std::optional<std::array<int, 3>> versionInFileName(std::string_view path) {
  std::string name(
      path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  if (const auto img = name.find(".img"); img != std::string::npos) name.erase(img, 4);
  // A name shorter than a suffix keeps all of itself.
  if (name.size() >= 3) {
    const std::string_view tail = std::string_view(name).substr(name.size() - 3);
    if (tail.find('_') != std::string_view::npos || tail.find('-') != std::string_view::npos) {
      name.resize(name.size() - 3);
    }
  }
  const auto v = name.find('v');
  if (v == std::string::npos) return std::nullopt;
  std::vector<std::string_view> parts;
  std::string_view rest = std::string_view(name).substr(v + 1);
  for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos;) {
    parts.push_back(rest.substr(0, dot));
    rest.remove_prefix(dot + 1);
  }
  parts.push_back(rest);
  if (parts.size() != 2 && parts.size() != 3) return std::array<int, 3>{0, 0, 0};
  return std::array<int, 3>{leadingNumber(parts[0]), leadingNumber(parts[1]),
                            parts.size() == 3 ? leadingNumber(parts[2]) : 0};
}

void runTwoSlotPath(UpdateRun& run) {
  // Slot 1 must hold the second module: a unit without it is not the recognized one.
  if (!run.openHidUnitPair()) return;
  if (!unitRunsRecordedVersion(run, 0, RecordedVersion::kFirstModule) ||
      !unitRunsRecordedVersion(run, 1, RecordedVersion::kSecondModule)) {
    return run.failNotRecognized();
  }
  if (!run.loadSectioned()) return;
  const bool firstForm = run.model() == kFirstForm;
  const auto sections =
      SectionReader(run.image()).all(firstForm ? SectionTable::kEntries : SectionTable::kRecords);
  if (!sections) return run.failCorrupted();

  if (firstForm) {
    const std::optional<int> variant = variantValue(run);
    if (!variant) return run.failNotRecognized();
    const auto version = versionInFileName(run.setup().firmwareFile.string());
    if ((*variant == 16 || *variant == 27) && version &&
        device_data::downGradeZORAVIRAZCompareVersionMajor((*version)[0], (*version)[1], 2,
                                                           (*version)[2], 1, 7, 2, 5) < 0) {
      return run.showTexts([](int language) {
        return std::string(ui_text::vexa_cannot_update_zoraviraz(language));
      });
    }
  }
  if (run.updating() && !run.backupSettings()) return;
  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseDevice);

  StartSet start{};
  if (sendSections(run, *sections, SlotRule::kByTarget, start) != TransferStep::kNone ||
      runSlots(start) != TransferStep::kNone) {
    return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
  }
  run.setPhase(86);
  run.context().setUpdateTimerProcessed(0);
  run.beginPhase(kRestartPhaseMs);
  if (!waitForReconnect(run, 5)) return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
  run.setResult(kResultNone);
  run.setPhase(kPhaseDone);
  run.sleepS(1);
  run.setProcessed(100);
}

}  // namespace update_worker
