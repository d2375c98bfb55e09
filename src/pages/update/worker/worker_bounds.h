// Bounds of the update worker, all on the injected clock. A run goes through phases (the image sent
// to the unit, the camera card, the unit's restart), each with a deadline for the whole phase; each
// wait on the unit or the user has a bound of its own and also ends with its phase. A wait or phase
// that runs out ends with the failure of its step. No bound counts polls: each poll is an exchange
// that may itself take long.
#pragma once

#include "device_link/dfu.h"
#include "device_link/hid_transport.h"

#include <cstdint>

namespace update_worker {

// ---- Exchanges
// ------------------------------------------------------------------------------------

// A HID exchange waits kHidReplyTimeoutMs for the unit's first answer, a DFU request kDfuTimeoutMs;
// the link tells when one ran out that bound (ExchangeWatch, update_run.h): the unit has stopped
// answering and is not asked again, the step ends with its failure instead of polling on.
// The longest a single exchange may take (a unit that keeps answering busy): a wait whose deadline
// passes during an exchange ends when the exchange does, at most this much later. Exchanges
// watched by the run are cut at the phase's end.
inline constexpr std::uint64_t kExchangeLimitMs = device_link::kHidBusyLimitMs;

// ---- Phases
// ---------------------------------------------------------------------------------------

// The image sent to the unit: from the start of the device-side phase until the unit (its modules,
// its mesh module) holds it, with the hand-overs and searches on the way and, over USB, the detach,
// the search for the detached unit, the download and the manifestation.
inline constexpr std::uint64_t kSendPhaseMs = 30 * 60'000;
// The camera card of a camera headset: the camera switched on, its card written and checked, the
// camera restarted to apply the file and the card read again.
inline constexpr std::uint64_t kCameraCardPhaseMs = 20 * 60'000;
// After the image: the unit's loader finishing, the unit restarting (on its own or by the user's
// hand, guided by a box) and being found again.
inline constexpr std::uint64_t kRestartPhaseMs = 15 * 60'000;

// ---- Waits
// ----------------------------------------------------------------------------------------

// The user's answer to a box that asks a question (the backup that cannot be written). Unanswered
// after this long, the box is closed and the question counts as answered "no".
inline constexpr std::uint64_t kUserAnswerWaitMs = 30 * 60'000;

// A unit restarting on its own is back within seconds; one that needs the user to press and hold
// a button or replug the cable is looked for once a second for this long.
inline constexpr std::uint64_t kReconnectWaitMs = 5 * 60'000;

// The user restarting a unit by hand, guided by a box: the loader-ready query before the update
// and the ready query after it, once a second.
inline constexpr std::uint64_t kUserRestartWaitMs = 5 * 60'000;

// The download-state query (0x0D) of the enter-download and sectioned HID paths, once a second,
// failed exchanges included: the unit's loader finishes writing within a few minutes.
inline constexpr std::uint64_t kLoaderWaitMs = 5 * 60'000;

// Searches for a mesh module that has just been switched into (or restarted from) its loader, and
// for the main unit beside it; the last search waits for the mesh module's second bring-up.
inline constexpr std::uint64_t kMeshSearchMs = 20'000;
inline constexpr std::uint64_t kMeshReturnSearchMs = 100'000;

// A mesh chunk whose check the mesh module rejects this many times in a row is not sent again:
// the section cannot be delivered and the transfer fails as its section check would.
inline constexpr int kMeshChunkRejections = 16;

// The camera of a camera headset: a status wait (0x22 once a second until the camera is on or
// off), the self-switching camera applying its file and switching off after the off command, and
// the searches for its card (first mounted, then mounted again after applying the file) of the
// sectioned HID form and of the mesh form.
inline constexpr std::uint64_t kCameraStatusWaitMs = 30'000;
inline constexpr std::uint64_t kCameraApplyWaitMs = 100'000;
inline constexpr std::uint64_t kCameraOffWaitMs = 30'000;
inline constexpr std::uint64_t kCardFirstSearchMs = 70'000;
inline constexpr std::uint64_t kCardAppliedSearchMs = 200'000;
inline constexpr std::uint64_t kMeshCardFirstSearchMs = 20'000;
inline constexpr std::uint64_t kMeshCardAppliedSearchMs = 120'000;

// USB DFU download: the unit's own poll time-out is honoured while it is busy, but no single sleep
// is longer than kDfuPollSleepLimitMs and the busy states of one block end after kDfuBusyLimitMs.
inline constexpr std::uint32_t kDfuPollSleepLimitMs = 5'000;
inline constexpr std::uint64_t kDfuBusyLimitMs = 60'000;
// The manifestation wait sums the units' poll time-outs (24 bits each, hours at most); it waits
// no longer than this.
inline constexpr std::uint64_t kDfuManifestWaitLimitMs = 120'000;
// The search of the bus for the detached units (once a second), with or without a box shown; the
// restart instruction gives way to the replug instruction after kDfuRescanBoxSwapMs.
inline constexpr std::uint64_t kDfuRescanWaitMs = 301'000;
inline constexpr std::uint64_t kDfuRescanBoxSwapMs = 60'000;
// Detach attempts of one run when the unit keeps coming back in normal mode.
inline constexpr int kDfuDetachAttempts = 3;
// After manifestation: units still in firmware-management mode are reset once a second for this
// long; then the units are looked for in normal mode for kDfuRestartWaitMs (the camera headset,
// whose user confirms its end, for kCameraHeadsetRestartWaitMs).
inline constexpr std::uint64_t kDfuLeaveFirmwareModeMs = 60'000;
inline constexpr std::uint64_t kDfuRestartWaitMs = 241'000;
inline constexpr std::uint64_t kCameraHeadsetRestartWaitMs = 11'000;

}  // namespace update_worker
