// The HID firmware section transfer every HID flashing path uses: a section goes to the unit's
// loader as a begin command (0x05 with the section id), its bytes in data chunks of up to 1019
// bytes (0x06, length high byte first, then the bytes; each written and its status read) and an
// end command (0x07); the loaded firmware is started with 0x08. The request is cleared before
// every command, so no command carries bytes of the one before.
#pragma once

#include "pages/update/worker/section_reader.h"

#include "device_link/hid_transport.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace update_worker {

class UpdateRun;

// Data bytes of one chunk: the 1023-byte report less report id, command and length.
inline constexpr std::size_t kChunkBytes = 1019;

// The exchange a transfer failed on. A chunk whose turn comes after the run's phase has run out is
// not sent: the transfer fails as on a chunk status that did not come.
enum class TransferStep { kNone, kBegin, kChunkWrite, kChunkStatus, kEnd, kRun };

// Sends one section to `slot`. With `lastChunkCommand` set, the chunk that completes the section
// carries that command instead of 0x06 (a section of length 0 sends no chunk at all).
TransferStep sendSection(UpdateRun& run, int slot, std::uint8_t sectionId,
                         std::span<const std::uint8_t> bytes, std::uint8_t lastChunkCommand = 0);

// One data chunk to `slot` (at most kChunkBytes): `command` (0x06 unless the path marks the chunk),
// the length high byte first in bytes 2-3, the bytes from byte 4; written, then its status read.
// Nothing is sent once the run's phase is over (kChunkStatus).
TransferStep sendChunk(UpdateRun& run, int slot, std::span<const std::uint8_t> chunk,
                       std::uint8_t command = 0x06);

// Which slot a section goes to, and which slots its target adds to the start set.
enum class SlotRule {
  kByTarget,  // target 0 -> slot 0 and start it; 1 -> slot 1 and start it; 2 -> slot 0; other -> 1
  kSlotZero,  // every section to slot 0; target 0 starts it
};
using StartSet = std::array<bool, 2>;

// Sends the sections in order to their slots and collects the start set.
TransferStep sendSections(UpdateRun& run, std::span<const Section> sections, SlotRule rule,
                          StartSet& start);
// Command 0x08 (byte 2 = 0) to slot 0 when it is in the start set, then to slot 1.
TransferStep runSlots(const StartSet& start);
// Command 0x08: start the loaded firmware.
inline constexpr std::uint8_t kRunCommand = 0x08;

// One command on `slot` with byte 2 = `argument` and every other byte clear; `reply` receives the
// unit's answer (status in byte 2, data from byte 3). True when the final status is 0.
bool exchangeCommand(int slot, std::uint8_t command, device_link::HidReply& reply,
                     std::uint8_t argument = 0);
// A command whose bytes from 2 on are `arguments` (every other byte clear).
bool exchangeRequest(int slot, std::uint8_t command, std::span<const std::uint8_t> arguments,
                     device_link::HidReply& reply);
// The same when the answer's data is not needed.
bool sendCommand(int slot, std::uint8_t command, std::uint8_t argument = 0);

// How an exchange that may be tried again ended.
enum class Answer {
  kDone,        // final status 0
  kRefused,     // failed at once (a failure status, a write the device did not take)
  kUnanswered,  // ran out its bound (the link says so): the unit is not asked again
};
// exchangeCommand under the run's watch (ExchangeWatch, update_run.h).
Answer pollCommand(UpdateRun& run, int slot, std::uint8_t command, device_link::HidReply& reply,
                   std::uint8_t argument = 0);
// exchangeRequest under the run's watch.
Answer pollRequest(UpdateRun& run, int slot, std::uint8_t command,
                   std::span<const std::uint8_t> arguments, device_link::HidReply& reply);

// A unit's firmware version as command 0x01 reports it (reply bytes 3 to 7).
struct UnitVersion {
  int major = 1;
  int minor = 0;
  int secondaryType = 0;
  int secondary = 0;
  int build = 0;
};
// Command 0x01 on `slot` under the run's watch. A unit that refused it reads as 1.0 with secondary
// type 0 and version 0 (build 0); one that left it unanswered gives nothing, as does a query whose
// time (the phase) ran out: what it did not answer is no version.
std::optional<UnitVersion> queryUnitVersion(UpdateRun& run, int slot);

// The version recognition recorded that a module's answer to 0x01 is compared with.
enum class RecordedVersion {
  kMain,          // the main firmware
  kFirstModule,   // the first module (the two-module units, the mesh headsets' main unit)
  kSecondModule,  // the second module
};
// Whether the unit on `slot` runs exactly the version recognition recorded as `which` (four-part
// order; a refused query reads as 1.0). A unit that left the query unanswered does not: the path
// ends as with a unit that is not the recognized one, before it backs up or changes anything.
bool unitRunsRecordedVersion(UpdateRun& run, int slot, RecordedVersion which);

// The wait for the unit's loader to finish writing: command 0x0D once a second, refused exchanges
// included, until its reply byte 3 is not 0 (true), kLoaderWaitMs have passed, or an exchange went
// unanswered (false).
bool waitForLoader(UpdateRun& run);

// The worker's opener: the first unit of any HID-updated model, into slot 0.
bool openMainUnit();
// The wait for a unit that restarts: `firstWaitS` seconds, then once a second an open with `open`
// and a close of every HID device, until an open succeeds (true) or kReconnectWaitMs have passed
// (false).
bool waitForReconnect(UpdateRun& run, int firstWaitS, bool (*open)() = openMainUnit);
// The end of a path whose unit is back after its restart: the instruction box closed, progress
// 100 at once, then after 2 s the result and phase of success and after 2 s more progress 100.
void reportUnitBack(UpdateRun& run);
// The end of a path once the unit took its last section: every HID device closed, `endLine` in the
// log, the result and phase of success, and after 1 s progress 100.
void reportPathDone(UpdateRun& run, const char* endLine);

}  // namespace update_worker
