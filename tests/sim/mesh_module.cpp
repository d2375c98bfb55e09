/*
 * Simulates the module side of a mesh headset update over a second HID unit. The constructor adds
 * that unit away, makes the main unit's 0x50 bring it back after the appear delay, and installs
 * handlers for begin (0x05), chunk (0x06), chunk check (0x5A), section check (0x5B), end (0x07),
 * start (0x08) and verification (0x47). The handlers share state: target_ picks which Target the
 * next steps fill, pending_ holds the last chunk until its check, and accepted grows into
 * complete. Each handler and setter takes mutex_, so a test can set faults or read results while
 * the unit is being driven. A section has to begin with 0x05, because that is where target_ is
 * chosen and the pass is reset.
 */
#include "sim/mesh_module.h"

#include "device_link/hid_loader.h"
#include "sim/hid_sim_backend.h"

#include <algorithm>

namespace sim {
namespace {

constexpr std::uint8_t kMeshUp = 0x50;
// The host treats any status other than 0 (done) and 1 (busy) as a failure, and 2 is used for
// every rejection here.
constexpr std::uint8_t kFailed = 2;
// That is 2^50 ms on the link's clock, far past any run, so a module started with 0x08 stays away
// until the next 0x50 schedules it again.
constexpr std::uint64_t kNever = std::uint64_t{1} << 50;

// Reads bytes 4 and 5 low byte first, so bytes 0x34, 0x12 give 0x1234. The request must hold at
// least six bytes.
std::uint16_t crcIn(std::span<const std::uint8_t> request) {
  return static_cast<std::uint16_t>(request[4] | request[5] << 8);
}

}  // namespace

MeshModule::MeshModule(SimHidBackend& hid, HidUnit& main) : unit_(hid.addUnit(kProductId)) {
  // The module stays out of the HID list until the main unit gets 0x50.
  unit_.vanish();
  main.onCommand(kMeshUp, [this](HidUnit&, auto) {
    // The delay is read under the module's lock and restartAs runs after the lock is let go. The
    // module leaves at once and is listed again `delay` ms later, and the main unit still answers
    // done.
    std::uint64_t delay = 0;
    {
      std::lock_guard lock(mutex_);
      delay = appearDelayMs_;
    }
    unit_.restartAs(kProductId, delay);
    return CommandReply{};
  });
  unit_.onCommand(0x01, [this](HidUnit&, auto) {
    std::lock_guard lock(mutex_);
    return CommandReply{0, Bytes(version_.begin(), version_.end())};
  });
  unit_.onCommand(
      0x05, [this](HidUnit&, std::span<const std::uint8_t> request) -> std::optional<CommandReply> {
        std::lock_guard lock(mutex_);
        // Byte 2 equal to 1 picks the voice processor and any other value picks the mesh firmware.
        // target_ switches even when the erase below goes unanswered, so later chunks go to the
        // voice processor.
        target_ = request[2] == 1 ? 1 : 0;
        if (target_ == 1 && eraseUnanswered_) return std::nullopt;
        Target& target = current();
        // Only the pass is reset: complete and chunkSizes survive, so a section sent again after a
        // rejected section check builds up from empty.
        target.accepted.clear();
        target.checked = false;
        pending_.clear();
        // A failing erase still resets the pass; only the voice processor's begin can fail.
        return CommandReply{target_ == 1 && eraseFails_ ? kFailed : std::uint8_t{0}, {}};
      });
  unit_.onCommand(0x06, [this](HidUnit&, std::span<const std::uint8_t> request) {
    std::lock_guard lock(mutex_);
    // The length is big-endian in bytes 2-3 (0x00, 0x3A gives 58), and the chunk's data starts at
    // byte 4.
    const std::size_t n = std::size_t{request[2]} << 8 | request[3];
    pending_.assign(request.begin() + 4, request.begin() + 4 + static_cast<long>(n));
    Target& target = current();
    target.chunkSizes.push_back(n);
    // Without checks a chunk counts as it comes; a check takes it back out until it is accepted.
    target.accepted.insert(target.accepted.end(), pending_.begin(), pending_.end());
    return CommandReply{};
  });
  unit_.onCommand(
      0x5A, [this](HidUnit&, std::span<const std::uint8_t> request) -> std::optional<CommandReply> {
        std::lock_guard lock(mutex_);
        // The count goes up before the unanswered case returns, and it runs across both targets,
        // so the indices given to rejectChunkChecks count every 0x5A the module got.
        const int check = chunkChecks_++;
        Target& target = current();
        if (target.checksUnanswered) return std::nullopt;
        target.checked = true;
        // The last clause holds when the chunk's bytes already left accepted, for instance through
        // a rejected section check between the chunk and its check. The size guard below then
        // keeps the resize from going below zero.
        const bool rejected = rejectAllChunks_ || rejectedChunkChecks_.contains(check) ||
                              crcIn(request) != device_link::Crc16Ccitt(pending_) ||
                              target.accepted.size() < pending_.size();
        if (rejected && target.accepted.size() >= pending_.size()) {
          // A rejected chunk comes off the tail: 116 accepted bytes with a 58-byte pending chunk
          // leave 58.
          target.accepted.resize(target.accepted.size() - pending_.size());
        }
        // A second check without a new chunk finds pending_ empty.
        pending_.clear();
        return CommandReply{rejected ? kFailed : std::uint8_t{0}, {}};
      });
  unit_.onCommand(0x5B, [this](HidUnit&, std::span<const std::uint8_t> request) {
    std::lock_guard lock(mutex_);
    // Every section check is recorded, whether it is rejected or not.
    sectionChecks_.push_back(crcIn(request));
    Target& target = current();
    const bool rejected =
        target.sectionRejections > 0 || crcIn(request) != device_link::Crc16Ccitt(target.accepted);
    // The rejection count goes down once per check, whatever the CRC, so count 2 rejects the first
    // two checks even when they are right.
    if (target.sectionRejections > 0) --target.sectionRejections;
    if (rejected) {
      // After a rejection the section must come again from its first byte; complete keeps the last
      // section that was accepted.
      target.accepted.clear();
      return CommandReply{kFailed, {}};
    }
    target.complete = target.accepted;
    return CommandReply{};
  });
  unit_.onCommand(0x07, [this](HidUnit&, auto) {
    std::lock_guard lock(mutex_);
    Target& target = current();
    // Once a chunk check has come in this pass, only an accepted section check sets complete; 0x07
    // then changes nothing.
    if (!target.checked) target.complete = target.accepted;
    return CommandReply{};
  });
  unit_.onCommand(0x08, [this](HidUnit& u, auto) {
    std::lock_guard lock(mutex_);
    ++starts_;
    // Leaving 1 ms after the command lets the done reply go out before the module drops from the
    // list.
    u.restartAs(kProductId, kNever, 1);
    return CommandReply{};
  });
  unit_.onCommand(0x47, [this](HidUnit&, auto) {
    std::lock_guard lock(mutex_);
    // The result is reply byte 3.
    return CommandReply{0, {voiceProcessorResult_}};
  });
}

MeshModule& MeshModule::setVersion(std::array<std::uint8_t, 5> version) {
  std::lock_guard lock(mutex_);
  version_ = version;
  return *this;
}

MeshModule& MeshModule::setAppearDelayMs(std::uint64_t ms) {
  std::lock_guard lock(mutex_);
  appearDelayMs_ = ms;
  return *this;
}

MeshModule& MeshModule::rejectChunkChecks(std::set<int> checks) {
  std::lock_guard lock(mutex_);
  // Replaces the chosen set, whose indices count from 0 as chunkChecks_ does.
  rejectedChunkChecks_ = std::move(checks);
  return *this;
}

MeshModule& MeshModule::rejectEveryChunkCheck() {
  std::lock_guard lock(mutex_);
  rejectAllChunks_ = true;
  return *this;
}

MeshModule& MeshModule::rejectSectionChecks(int count, bool voiceProcessor) {
  std::lock_guard lock(mutex_);
  (voiceProcessor ? voiceProcessor_ : mesh_).sectionRejections = count;
  return *this;
}

MeshModule& MeshModule::failVoiceProcessorErase(bool fail) {
  std::lock_guard lock(mutex_);
  eraseFails_ = fail;
  return *this;
}

MeshModule& MeshModule::leaveVoiceProcessorEraseUnanswered() {
  std::lock_guard lock(mutex_);
  eraseUnanswered_ = true;
  return *this;
}

MeshModule& MeshModule::leaveChunkChecksUnanswered(bool voiceProcessor) {
  std::lock_guard lock(mutex_);
  (voiceProcessor ? voiceProcessor_ : mesh_).checksUnanswered = true;
  return *this;
}

MeshModule& MeshModule::setVoiceProcessorResult(std::uint8_t result) {
  std::lock_guard lock(mutex_);
  voiceProcessorResult_ = result;
  return *this;
}

Bytes MeshModule::meshFirmware() const {
  std::lock_guard lock(mutex_);
  // Returned by value under the lock, so the caller's bytes do not change with later chunks.
  return mesh_.complete;
}

Bytes MeshModule::voiceProcessorFirmware() const {
  std::lock_guard lock(mutex_);
  return voiceProcessor_.complete;
}

std::vector<std::size_t> MeshModule::meshChunkSizes() const {
  std::lock_guard lock(mutex_);
  return mesh_.chunkSizes;
}

std::vector<std::uint16_t> MeshModule::sectionChecks() const {
  std::lock_guard lock(mutex_);
  return sectionChecks_;
}

int MeshModule::chunkChecks() const {
  std::lock_guard lock(mutex_);
  return chunkChecks_;
}

int MeshModule::starts() const {
  std::lock_guard lock(mutex_);
  return starts_;
}

}  // namespace sim
