/*
 * Carries out the HID exchanges that every flashing path shares. Each request starts as a cleared
 * report holding the report id and a command byte, and is then either exchanged for a reply or,
 * for data chunks, written and followed by a separate status read. sendSection frames one section
 * with begin and end commands around its chunks. sendSections picks each section's slot and marks
 * which slots to start, and runSlots later sends those slots the run command. The poll and version
 * helpers run under an ExchangeWatch so that a failure reads as refused or unanswered, and the
 * remaining helpers wait on the run's deadlines or write its closing fields.
 */
#include "pages/update/worker/section_transfer.h"

#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"

#include "device_data/versions.h"
#include "device_link/hid_transport.h"

#include <algorithm>
#include <array>

namespace update_worker {
namespace {

using device_link::HidReply;
using device_link::HidRequest;

constexpr std::uint8_t kReportId = 1;
constexpr std::uint8_t kBegin = 0x05;
constexpr std::uint8_t kData = 0x06;
constexpr std::uint8_t kEnd = 0x07;
constexpr std::uint8_t kVersion = 0x01;
constexpr std::uint8_t kDownloadState = 0x0D;

// Clearing the whole request first means every byte that a command does not set is 0.
void build(HidRequest& request, std::uint8_t command) {
  request.fill(0);
  request[0] = kReportId;
  request[1] = command;
}

}  // namespace

bool exchangeCommand(int slot, std::uint8_t command, HidReply& reply, std::uint8_t argument) {
  HidRequest request;
  build(request, command);
  request[2] = argument;
  // The reply is cleared before the exchange, so any byte the exchange leaves unwritten reads as
  // 0.
  reply.fill(0);
  // Only a return of exactly 1 from the link counts as success.
  return device_link::DeviceHidCommand(slot, request, reply) == 1;
}

bool exchangeRequest(int slot, std::uint8_t command, std::span<const std::uint8_t> arguments,
                     HidReply& reply) {
  HidRequest request;
  build(request, command);
  // Arguments longer than the room after the two header bytes are cut off, and shorter ones leave
  // the rest of the request zero.
  std::copy_n(arguments.begin(), std::min(arguments.size(), request.size() - 2),
              request.begin() + 2);
  reply.fill(0);
  return device_link::DeviceHidCommand(slot, request, reply) == 1;
}

bool sendCommand(int slot, std::uint8_t command, std::uint8_t argument) {
  HidReply reply;
  return exchangeCommand(slot, command, reply, argument);
}

Answer pollCommand(UpdateRun& run, int slot, std::uint8_t command, HidReply& reply,
                   std::uint8_t argument) {
  // The watch is made before the exchange so that the link counts it. A failure the watch marks
  // unanswered becomes kUnanswered, and any other failure becomes kRefused.
  const ExchangeWatch watch(run);
  if (exchangeCommand(slot, command, reply, argument)) return Answer::kDone;
  return watch.unanswered() ? Answer::kUnanswered : Answer::kRefused;
}

Answer pollRequest(UpdateRun& run, int slot, std::uint8_t command,
                   std::span<const std::uint8_t> arguments, HidReply& reply) {
  const ExchangeWatch watch(run);
  if (exchangeRequest(slot, command, arguments, reply)) return Answer::kDone;
  return watch.unanswered() ? Answer::kUnanswered : Answer::kRefused;
}

TransferStep sendChunk(UpdateRun& run, int slot, std::span<const std::uint8_t> chunk,
                       std::uint8_t command) {
  // A phase that is already over sends nothing and reports the same step as a missing status.
  if (run.phaseOver()) return TransferStep::kChunkStatus;
  HidRequest request;
  build(request, command);
  const std::size_t n = std::min(chunk.size(), kChunkBytes);
  // The length goes high byte first. For example, 1019 is 0x03FB, so byte 2 is 0x03 and byte 3 is
  // 0xFB; n never exceeds kChunkBytes.
  request[2] = static_cast<std::uint8_t>(n >> 8);
  request[3] = static_cast<std::uint8_t>(n & 0xFF);
  std::copy_n(chunk.begin(), n, request.begin() + 4);
  // A failed write reports kChunkWrite, and a status read other than 1 reports kChunkStatus.
  if (device_link::DeviceHidWrite(slot, request) != 1) return TransferStep::kChunkWrite;
  if (device_link::DeviceHidReadStatus(slot) != 1) return TransferStep::kChunkStatus;
  return TransferStep::kNone;
}

TransferStep sendSection(UpdateRun& run, int slot, std::uint8_t sectionId,
                         std::span<const std::uint8_t> bytes, std::uint8_t lastChunkCommand) {
  if (!sendCommand(slot, kBegin, sectionId)) return TransferStep::kBegin;
  // For example, 2500 bytes go as chunks of 1019, 1019 and 462, and only the third is last. Empty
  // bytes skip the loop and go straight to the end command.
  for (std::size_t sent = 0; sent < bytes.size();) {
    const std::size_t n = std::min(bytes.size() - sent, kChunkBytes);
    const bool last = sent + n == bytes.size();
    // With lastChunkCommand 0, every chunk, including the last, carries kData.
    const bool marked = last && lastChunkCommand != 0;
    if (marked) workerLog("writeLAST\n");
    const TransferStep step =
        sendChunk(run, slot, bytes.subspan(sent, n), marked ? lastChunkCommand : kData);
    if (step != TransferStep::kNone) return step;
    sent += n;
  }
  if (!sendCommand(slot, kEnd)) return TransferStep::kEnd;
  return TransferStep::kNone;
}

TransferStep sendSections(UpdateRun& run, std::span<const Section> sections, SlotRule rule,
                          StartSet& start) {
  for (const Section& section : sections) {
    const std::uint32_t target = section.fields.target;
    int slot = 0;
    if (rule == SlotRule::kByTarget) {
      // Targets 0 and 2 go to slot 0 and every other target to slot 1. Only targets 0 and 1 mark
      // the start set, each at its own index.
      slot = target == 0 || target == 2 ? 0 : 1;
      if (target <= 1) start[target] = true;
    } else if (target == 0) {
      start[0] = true;
    }
    // Only the low byte of idOrFlag is sent as the section id; for example, 0x0102 sends 0x02.
    const auto id = static_cast<std::uint8_t>(section.fields.idOrFlag & 0xFF);
    // The first failing section ends the loop. Marks already set in the start set, including the
    // failing section's own mark, stay set.
    if (TransferStep failed = sendSection(run, slot, id, section.bytes);
        failed != TransferStep::kNone) {
      return failed;
    }
  }
  return TransferStep::kNone;
}

TransferStep runSlots(const StartSet& start) {
  // Slot 0 is started before slot 1, and a failure on slot 0 means slot 1 is never sent the
  // command.
  for (int slot = 0; slot < 2; ++slot) {
    if (start[static_cast<std::size_t>(slot)] && !sendCommand(slot, kRunCommand))
      return TransferStep::kRun;
  }
  return TransferStep::kNone;
}

std::optional<UnitVersion> queryUnitVersion(UpdateRun& run, int slot) {
  const ExchangeWatch watch(run);
  HidReply reply;
  if (exchangeCommand(slot, kVersion, reply)) {
    // Reply bytes 3 to 7 fill major, minor, secondaryType, secondary and build, in that order.
    return UnitVersion{reply[3], reply[4], reply[5], reply[6], reply[7]};
  }
  // A failed exchange while the watch is over gives nothing; a refusal gives the default version
  // 1.0.
  if (watch.over()) return std::nullopt;
  return UnitVersion{};
}

bool unitRunsRecordedVersion(UpdateRun& run, int slot, RecordedVersion which) {
  using Record = device_data::ORVABluetoothDeviceData;
  using Field = int (Record::*)() const;
  // Each row holds member-function pointers to one recorded version's getters, so a single
  // comparison serves all three.
  struct Fields {
    Field major, minor, secondaryType, secondary;
  };
  // In the order of RecordedVersion.
  static constexpr std::array<Fields, 3> kFields{{
      {&Record::deviceVersionMajor, &Record::deviceVersionMinor,
       &Record::deviceSecondaryVersionType, &Record::deviceSecondaryVersion},
      {&Record::deviceVersionMajor01, &Record::deviceVersionMinor01,
       &Record::deviceSecondaryVersionType01, &Record::deviceSecondaryVersion01},
      {&Record::deviceVersionMajor02, &Record::deviceVersionMinor02,
       &Record::deviceSecondaryVersionType02, &Record::deviceSecondaryVersion02},
  }};
  const std::optional<UnitVersion> unit = queryUnitVersion(run, slot);
  if (!unit) return false;
  const Record& record = run.record();
  // The row is chosen by the enum's value, so the order of kFields must match the order of
  // RecordedVersion.
  const Fields& f = kFields[static_cast<std::size_t>(which)];
  // The build is not compared, and a match is a return of 0.
  return device_data::compareVersionMajor(
             unit->major, unit->minor, unit->secondaryType, unit->secondary, (record.*f.major)(),
             (record.*f.minor)(), (record.*f.secondaryType)(), (record.*f.secondary)()) == 0;
}

bool waitForLoader(UpdateRun& run) {
  // waitFor also caps the wait at the phase's end.
  const Deadline deadline = run.waitFor(kLoaderWaitMs);
  while (!deadline.passed()) {
    HidReply reply;
    const Answer answer = pollCommand(run, 0, kDownloadState, reply);
    // A refused exchange does not end the wait. Only a reply with byte 3 set, or an unanswered
    // exchange, ends it early.
    if (answer == Answer::kDone && reply[3] != 0) return true;
    if (answer == Answer::kUnanswered) return false;
    run.sleepS(1);
  }
  return false;
}

bool openMainUnit() {
  int pid = 0;
  std::string message;
  // Success is a return of 0 from the opener; unlike openHidUnit, the product id found is not
  // checked here.
  return device_link::DeviceHidOpenProducts(hidUpdateProducts(), pid, message) == 0;
}

bool waitForReconnect(UpdateRun& run, int firstWaitS, bool (*open)()) {
  // The first wait comes before the deadline is taken, so kReconnectWaitMs counts from its end.
  run.sleepS(firstWaitS);
  const Deadline deadline = run.waitFor(kReconnectWaitMs);
  while (!deadline.passed()) {
    run.sleepS(1);
    const bool opened = open();
    // Every device is closed after each try, even a successful one, so the caller must open again
    // whatever it needs.
    device_link::DeviceHidCloseAll();
    if (opened) return true;
  }
  return false;
}

void reportUnitBack(UpdateRun& run) {
  // Progress 100 is written both before and after the success fields, with two-second sleeps
  // between the writes, and those sleeps end early on a stop request.
  run.closeBox();
  run.setProcessed(100);
  run.sleepS(2);
  run.setResult(kResultNone);
  run.setPhase(kPhaseFinished);
  run.sleepS(2);
  run.setProcessed(100);
}

void reportPathDone(UpdateRun& run, const char* endLine) {
  // Every HID device is closed before success is reported.
  device_link::DeviceHidCloseAll();
  workerLog("%s", endLine);
  run.setResult(kResultNone);
  run.setPhase(kPhaseDone);
  run.sleepS(1);
  run.setProcessed(100);
}

}  // namespace update_worker
