// BCCMD over USB: requests carried in HCI vendor command 0xFC00 on control transfers, replies
// gathered from interrupt endpoint 0x81, persistent-store (PS) keys and the reads recognition
// needs. Works on the units opened by DeviceUsbOpen, on the selected interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace device_link {

class DeviceLink;

inline constexpr std::uint16_t kBccmdGetReq = 0;
inline constexpr std::uint16_t kBccmdGetResp = 1;
inline constexpr std::uint16_t kBccmdSetReq = 2;
inline constexpr std::uint16_t kVaridPsSize = 0x3006;
inline constexpr std::uint16_t kVaridPsValue = 0x7003;
inline constexpr std::uint8_t kBccmdChannel = 0xC2;
inline constexpr std::uint8_t kEventEndpoint = 0x81;
// The packet carries at most 240 payload bytes: a PS value of 117 words plus its 3-word header.
inline constexpr std::size_t kBccmdMaxPayload = 240;
inline constexpr int kPsMaxWords = 117;
inline constexpr int kPsTooLong = -5;
// A read the unit left unanswered: its reply missed its window twice, or the calling thread's
// operation was already over and nothing was sent. The unit has stopped answering.
inline constexpr int kBccmdUnanswered = -6;
// How long the exchange that follows a missed reply awaits what that reply still owes before its
// own request goes out, on the link's clock (docs/architecture.md, "Late, cut and owed replies").
inline constexpr unsigned kBccmdOwedReplyWaitMs = 250;

inline constexpr std::uint16_t kPsKeyProductId = 0x02A3;
inline constexpr std::uint16_t kPsKeyVersion = 0x02A4;
inline constexpr std::uint16_t kPsKeySecondVersion = 0x0293;
inline constexpr std::uint16_t kPsKeyLocalName = 0x0108;
inline constexpr std::uint16_t kPsKeyBdAddress = 0x0001;

// One BCCMD exchange on the selected interface, with the sequence number given. 0: the reply's
// payload (as many bytes as were sent) is copied back over `payload`. -1 on failure: errno 5 (no
// reply of this request's within its window, or one whose PDU does not hold what was asked), 6
// (status not 0), EINVAL (payload over 240 bytes), ENODEV (no unit open), EIO (control transfer
// failed), ETIMEDOUT (the calling thread's operation is over: nothing is sent). A transfer that
// timed out ends that operation. A reply is this request's only when it is one whole event within
// its 10 ms window that echoes the request's varid (and, for a persistent-store request, its key;
// for a persistent-store write, its whole payload); anything else is a reply missed
// (docs/architecture.md, "Late, cut and owed replies"). The payload is left as sent on failure.
//
// The functions below send each request with the next sequence number. A read (GETREQ) whose
// reply missed its window is asked once more; when that reply misses too, the unit has stopped
// answering: the calling thread's operation ends, and the read fails with kBccmdUnanswered. A
// write (SETREQ) is never sent twice.
int BccmdTransact(std::uint16_t pduType, std::uint16_t sequence, std::uint16_t varid,
                  std::span<std::uint8_t> payload);

// One interrupt-in read on endpoint 0x81 of the selected unit, asking for whole 16-byte packets:
// the bytes received that `buffer` holds (0 when nothing arrived in the window). A transfer it has
// to cancel is finished before it returns.
int DeviceUsbReadEvent(std::span<std::uint8_t> buffer, unsigned timeoutMs);

int DeviceUsbCount();
// 1 and selects the interface when index is 0 or 1; 0 (nothing changed) otherwise.
int DeviceUsbSelect(int index);

// 0 with the value's words (little-endian on the wire) and its length in bytes; -5 when the unit
// reports more than 117 words or more than `words` holds; kBccmdUnanswered when it left the read
// unanswered; -1 otherwise (length 0).
int DeviceUsbGetPsKey(std::uint16_t key, std::span<std::uint16_t> words, int& lengthBytes);
// SETREQ of the value: 0 when the unit took it; -5 (nothing sent) for more than 117 words; -1 when
// it refused it; kBccmdUnanswered when it stopped answering. When the write's reply missed its
// window the key is read back (an ordinary read): the same words, taken; other words, refused.
int DeviceUsbSetPsKey(std::uint16_t key, std::span<const std::uint16_t> words);
// The key's value into `buffer`; the length in bytes, 0 on failure.
std::uint16_t DeviceUsbGetPsKeyU16(std::uint16_t key, std::span<std::uint16_t> buffer);
std::uint32_t DeviceUsbGetPsKeyU32(std::uint16_t key, std::span<std::uint16_t> buffer);
// The Bluetooth name (two bytes to a word, low byte first); its length in bytes, 0 on failure.
int DeviceUsbGetLocalName(std::span<char> buffer);
// The Bluetooth address words as the unit stores them; their length in bytes, 0 on failure.
int DeviceUsbGetBdAddress(std::span<std::uint16_t> buffer);
// The unit's product id; 0 (read failed), -1 (not one word) or -2 (not listed) on failure. The
// name stands in for a key the unit refused or lacks, never for one it left unanswered (0).
int DeviceUsbGetProductId();
// 0 when a version was set, 1 when none was found. The fallbacks of a version key the unit lacks
// (with the write of key 0x02A4 they may make, read back as DeviceUsbSetPsKey's) follow only
// answered reads: a unit that left a read or that write unanswered gets 1.
int DeviceUsbGetVersion(int productId, std::int32_t& major, std::int32_t& minor,
                        std::int32_t& secondaryType, std::int32_t& secondaryVersion);
// GETREQ / SETREQ of any varid: 0, or -1 with errno as BccmdTransact's (ETIMEDOUT for a read the
// unit left unanswered). A SETREQ whose reply missed fails (errno 5) and is not read back.
int DeviceUsbGetVarid(std::uint16_t varid, std::span<std::uint8_t> payload);
int DeviceUsbSetVarid(std::uint16_t varid, std::span<std::uint8_t> payload);

// Lets an interrupt transfer that is still outstanding finish (cancelling it), then frees it;
// used before the units close.
void finishEventTransfer(DeviceLink& link);

}  // namespace device_link
