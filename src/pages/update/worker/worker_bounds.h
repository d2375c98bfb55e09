// Bounds of the update worker's waits. Each wait on the unit or the user ends after its bound with
// the failure its step names; every wait runs on the injected clock.
#pragma once

#include <cstdint>

namespace update_worker {

// The user's answer to a box that asks a question (the backup that cannot be written). Unanswered
// after this long, the box is closed and the question counts as answered "no".
inline constexpr int kUserAnswerWaitS = 30 * 60;

// A unit restarting on its own is back within seconds; one that needs the user to press and hold
// a button or replug the cable gets this many one-second tries of the reopen loops.
inline constexpr int kReconnectTries = 300;

// Polls (once a second) that wait for the user to restart a unit by hand, guided by a box: the
// loader-ready query before the update and the ready query after it.
inline constexpr int kUserRestartPolls = 300;

// Searches for a mesh module that has just been switched into (or restarted from) its loader.
inline constexpr int kMeshOpenTries = 20;

// A mesh chunk whose check the mesh module rejects this many times in a row is not sent again:
// the section cannot be delivered and the transfer fails as its section check would.
inline constexpr int kMeshChunkRejections = 16;

// The download-state query (0x0D) of the enter-download and sectioned HID paths, once a second,
// failed exchanges included: the unit's loader finishes writing within a few minutes.
inline constexpr int kDownloadStatePolls = 300;

// USB DFU download: the unit's own poll time-out is honoured while it is busy, but no single sleep
// is longer than kDfuPollSleepLimitMs and the busy states of one block end after kDfuBusyLimitMs.
inline constexpr std::uint32_t kDfuPollSleepLimitMs = 5'000;
inline constexpr std::uint64_t kDfuBusyLimitMs = 60'000;
// The manifestation wait sums the units' poll time-outs (24 bits each, hours at most); it waits
// no longer than this.
inline constexpr std::uint64_t kDfuManifestWaitLimitMs = 120'000;
// Scans of the bus for the detached units (once a second), with or without a box shown.
inline constexpr int kDfuRescanLimit = 301;
// Detach attempts of one run when the unit keeps coming back in normal mode.
inline constexpr int kDfuDetachAttempts = 3;
// Rounds (once a second) in which units still in firmware-management mode after manifestation
// are reset.
inline constexpr int kDfuLeaveFirmwareModeRounds = 60;

}  // namespace update_worker
