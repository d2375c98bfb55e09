// HID command transport: the two process-wide HID slots, the openers of the maker's units and the
// command exchanges (1023/67-byte and 65/65-byte command reports, the Airoha query).
//
// The plain functions forward to DeviceLink::current(). Results: the openers 0 on success and -2
// when nothing opened; the exchanges 1 on success and 0 on failure (an empty slot fails too).
// Nothing here allocates per exchange: requests and replies are the callers' fixed-size arrays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace device_link {

using HidRequest = std::array<std::uint8_t, 1023>;
using HidReply = std::array<std::uint8_t, 67>;
using HidReport65 = std::array<std::uint8_t, 65>;
using HidQueryFrame = std::array<std::uint8_t, 62>;

// Product ids of the units opened over HID.
inline constexpr std::uint16_t kCuzzelFirst = 0x5345;
inline constexpr std::uint16_t kCuzzelSecond = 0x5346;
inline constexpr std::uint16_t kMeshWemblor = 0x3120;
inline constexpr std::array<std::uint16_t, 3> kMeshQcc{0x3160, 0x6511, 0x6501};
inline constexpr std::uint16_t kMeshAiroha = 0x3220;
inline constexpr std::array<std::uint16_t, 4> kEditionHidUnits{0x3310, 0x3320, 0x3330, 0x3340};

// Bounds of a command exchange. A unit answers a command within milliseconds; one that sends no
// reply at all for kHidReplyTimeoutMs has stopped answering. Once it has answered busy it may be
// erasing flash, which a large serial flash can take well over a minute to do, and it may stay
// quiet until it is done: the busy wait ends kHidBusyLimitMs after the request was sent.
inline constexpr int kHidReplyTimeoutMs = 10'000;
inline constexpr std::uint64_t kHidBusyLimitMs = 180'000;
// After a wait for a reply ran out, the unit may still send that reply ahead of the next one. Until
// a reply is taken, the replies that arrived are dropped before each request (at most
// kHidMaxStaleReplies), and a final reply is the request's own only when no report follows it for
// kHidReplyQuietMs on the link's clock: docs/architecture.md, "Late, cut and owed replies".
inline constexpr int kHidMaxStaleReplies = 64;
inline constexpr std::uint64_t kHidReplyQuietMs = 20;
// The Airoha query polls its input report 1 ms apart until the answer is complete; the whole
// query, write included, ends once kAirohaQueryBudgetMs have passed on the link's clock (a poll may
// block in the kernel). An answer not whole by then is a reply missed (operation_deadline.h). What
// a unit still owes of an answer is dropped by its next query however late that comes, on the same
// open or after a close.
inline constexpr std::uint64_t kAirohaQueryBudgetMs = 10'000;
// How long the next query drops what a unit still owes, and waits to confirm a whole answer when a
// late one may still come: docs/architecture.md, "Late, cut and owed replies".
inline constexpr std::uint64_t kAirohaStaleDrainMs = 20;

// Expected number of bytes of an Airoha reply (command data + 2); 0 for an unknown command.
std::size_t AirohaExpectedLength(std::uint8_t command);

void DeviceHidCloseAll();
// The two-unit module (mode 2 or 3): 0 when both units are open in slots 0 and 1 (pids receives
// 0x5345 and 0x5346), otherwise -2 plus the number of units opened.
int DeviceHidOpenCUZZELPair(std::array<int, 2>& pids, std::string& message, int mode);
int DeviceHidOpenMeshWEMBLOR(int& pid, std::string& message);
int DeviceHidOpenMeshQcc(int& pid, std::string& message);
int DeviceHidOpenMeshAiroha(int& pid, std::string& message);
int DeviceHidOpen(int& pid, std::string& message);
// Opens into slot 0 the first of the maker's units whose product id is one of `productIds`
// (0x3340 only on its vendor collection, as DeviceHidOpen): 0 on success, -2 when none opens.
int DeviceHidOpenProducts(std::span<const std::uint16_t> productIds, int& pid,
                          std::string& message);
// Units of two modules, each its own HID device under the unit's product id: the first accepted
// device into slot 0 and the next one of the same product id into slot 1. 0 when both are open;
// -2 when none opened, -1 when only slot 0 holds a device (the caller must not use slot 1).
int DeviceHidOpenProductPair(std::span<const std::uint16_t> productIds, std::array<int, 2>& pids,
                             std::string& message);

int DeviceHidCommand(int slot, const HidRequest& request, HidReply& reply);
int DeviceHidWrite(int slot, const HidRequest& request);
int DeviceHidReadStatus(int slot);
int DeviceHidCommand65(int slot, const HidReport65& request, HidReport65& reply);
int DeviceHidWrite65(int slot, const HidReport65& request);
int DeviceHidReadStatus65(int slot);
// An Airoha query (request byte 2 the command; marker set here): 1 for a whole answer of status
// done in `reply`. One that writes into the unit is sent once: a missed answer fails it.
int DeviceHidQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply);
// The same for a query that only reads: one whose answer was missed is asked once more; when the
// second answer is missed too, the unit has stopped answering and the calling thread's operation
// ends. Late and owed answers: docs/architecture.md, "Late, cut and owed replies".
int DeviceHidReadQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply);

// Swap the two bytes of each word of a key request (count in byte 3, words from byte 4) or of a
// key-read reply (count in byte 4, words from byte 5), in place. A count whose words would not fit
// in the report touches nothing and gives 0; otherwise 1.
int DeviceHidSwapRequestWords(HidRequest& request);
int DeviceHidSwapRequestWords(HidReport65& request);
[[nodiscard]] int DeviceHidSwapReplyWords(HidReply& reply);
[[nodiscard]] int DeviceHidSwapReplyWords(HidReport65& reply);

}  // namespace device_link
