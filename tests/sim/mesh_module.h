// The mesh module of a simulated mesh headset: a HID unit of its own (product 0x3120) that is away
// until the main unit gets command 0x50, shows up a while later and takes a section in chunks of up
// to 58 bytes (0x05 begin, byte 2: 0 the mesh firmware, 1 the voice processor's, which also erases
// it; 0x06 chunks; 0x07 end). Newer firmware checks each chunk (0x5A, CRC-16/XMODEM of the chunk
// in bytes 4-5, low byte first) and the whole section (0x5B, the CRC of every chunk it accepted);
// the module rejects the checks a test chooses, and a wrong CRC. After a rejected section check it
// expects the section again from its first byte. 0x08 starts the new firmware: the module leaves
// and is back only after the next 0x50. 0x47 answers the voice processor's verification.
#pragma once

#include "sim/hid_unit.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

namespace sim {

class FakeTiming;
class SimHidBackend;

class MeshModule {
 public:
  static constexpr std::uint16_t kProductId = 0x3120;

  // Adds the module to `hid` (away) and takes over command 0x50 of `main`.
  MeshModule(SimHidBackend& hid, HidUnit& main);
  MeshModule(const MeshModule&) = delete;
  MeshModule& operator=(const MeshModule&) = delete;

  HidUnit& unit() { return unit_; }

  // Command 0x01: major, minor, secondary type, secondary version, build.
  MeshModule& setVersion(std::array<std::uint8_t, 5> version);
  // Time from 0x50 until the module can be opened.
  MeshModule& setAppearDelayMs(std::uint64_t ms);
  // The chunk checks (0x5A, counted from 0 over the module's life) that are rejected.
  MeshModule& rejectChunkChecks(std::set<int> checks);
  // Every chunk check from now on is rejected.
  MeshModule& rejectEveryChunkCheck();
  // The first `count` section checks (0x5B) of the mesh firmware, or of the voice processor's,
  // are rejected.
  MeshModule& rejectSectionChecks(int count, bool voiceProcessor = false);
  // The voice processor's begin (0x05 with byte 2 = 1, which erases it) fails, or goes unanswered.
  MeshModule& failVoiceProcessorErase(bool fail);
  MeshModule& leaveVoiceProcessorEraseUnanswered();
  // The chunk checks of the mesh firmware, or of the voice processor's, go unanswered (the
  // module has stopped answering them).
  MeshModule& leaveChunkChecksUnanswered(bool voiceProcessor = false);
  // Reply byte 3 of the voice processor's verification (0x47); 1 by default.
  MeshModule& setVoiceProcessorResult(std::uint8_t result);

  // The section each target accepted as a whole: after a section check accepted it, or, when no
  // chunk was checked, every chunk received up to 0x07.
  Bytes meshFirmware() const;
  Bytes voiceProcessorFirmware() const;
  // Chunk sizes received, in order, for each target.
  std::vector<std::size_t> meshChunkSizes() const;
  // The CRCs the section checks carried, in order.
  std::vector<std::uint16_t> sectionChecks() const;
  int chunkChecks() const;
  // Times the mesh firmware was started (0x08).
  int starts() const;

 private:
  struct Target {
    Bytes accepted;        // chunks accepted in the current pass (every chunk when none is checked)
    Bytes complete;        // the section, once its check accepted it or it ended without checks
    bool checked = false;  // a chunk check came since the section began
    std::vector<std::size_t> chunkSizes;
    int sectionRejections = 0;
    bool checksUnanswered = false;
  };
  Target& current() { return target_ == 1 ? voiceProcessor_ : mesh_; }

  HidUnit& unit_;
  mutable std::mutex mutex_;
  std::array<std::uint8_t, 5> version_{1, 0, 2, 1, 0};
  std::uint64_t appearDelayMs_ = 3'000;
  std::set<int> rejectedChunkChecks_;
  bool rejectAllChunks_ = false;
  std::uint8_t voiceProcessorResult_ = 1;
  bool eraseFails_ = false;
  bool eraseUnanswered_ = false;
  int target_ = 0;
  Bytes pending_;  // the last chunk, until its check
  Target mesh_;
  Target voiceProcessor_;
  std::vector<std::uint16_t> sectionChecks_;
  int chunkChecks_ = 0;
  int starts_ = 0;
};

}  // namespace sim
