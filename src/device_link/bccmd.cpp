#include "bccmd.h"

#include "device_link.h"
#include "usb_units.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace device_link {
namespace {

constexpr unsigned kDrainTimeoutMs = 2;
constexpr unsigned kCommandTimeoutMs = 1000;
constexpr unsigned kReplyTimeoutMs = 10;
// An event's packets after its first come within this (the longest event is 16 packets).
constexpr std::uint64_t kEventWholeWithinMs = 100;
// The longest single round of event handling.
constexpr unsigned kEventWindowMs = 10;
// How long a cancelled transfer may take to report back.
constexpr std::uint64_t kCancelWaitMs = 1000;
constexpr std::uint8_t kEventCode = 0xFF;
constexpr std::size_t kReplyHeader = 13;  // event code, length, channel, 5 PDU header words
constexpr std::size_t kPduHeader = 10;
constexpr std::size_t kSequenceAt = 7;  // the reply's sequence number
constexpr std::size_t kVaridAt = 9;     // the varid the reply answers
// The units' interrupt endpoint sends packets of at most this many bytes.
constexpr std::size_t kInterruptPacketSize = 16;
// An exchange whose reply did not come within its window.
constexpr int kMissed = -7;
constexpr int kUnanswered = kBccmdUnanswered;

using Packet = std::array<std::uint8_t, kBccmdBufferSize>;

void put16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t get16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

void DeviceUsbReadEventDone(Usb1Transfer*, void* user) {
  static_cast<UsbState*>(user)->transferDone.store(true);
}

Usb1Handle* selectedHandle(DeviceLink& link) {
  UsbState& u = link.usb;
  if (u.selected >= u.count) return nullptr;
  return u.handles[static_cast<std::size_t>(u.selected)];
}

// Handles events until the outstanding transfer reports back or, on the link's clock, `waitMs`
// have passed (or event handling fails other than by a signal); true when it reported back.
bool handleEventsUntilDone(DeviceLink& link, std::uint64_t waitMs) {
  UsbState& u = link.usb;
  Timing& clock = link.timing();
  const std::uint64_t until = clock.nowMs() + waitMs;
  for (std::uint64_t now = clock.nowMs(); !u.transferDone.load() && now < until;
       now = clock.nowMs()) {
    const auto round = static_cast<int>(std::min<std::uint64_t>(until - now, kEventWindowMs));
    const int handled = link.usb1().handleEventsTimeout(round);
    if (handled < 0 && handled != kLibusbErrorInterrupted) break;
  }
  return u.transferDone.load();
}

// Lets a transfer that was cancelled report back; true when it did (it no longer owns the buffer).
bool waitForTransfer(DeviceLink& link) {
  UsbState& u = link.usb;
  if (handleEventsUntilDone(link, kCancelWaitMs)) u.transferInFlight = false;
  return !u.transferInFlight;
}

// One interrupt-in read of at most `timeoutMs` on the link's clock, asking for whole packets (at
// least `buffer`'s size, at most the link's buffer): the bytes received, of which only the first
// `buffer.size()` are copied into it; 0 when nothing came within it, -1 when no read could be made.
int readEvent(DeviceLink& link, std::span<std::uint8_t> buffer, unsigned timeoutMs) {
  UsbState& u = link.usb;
  Usb1Backend& usb = link.usb1();
  Usb1Handle* handle = selectedHandle(link);
  if (handle == nullptr || buffer.empty()) return -1;
  // A transfer cancelled earlier that never reported back still owns the buffer.
  if (u.transferInFlight && !waitForTransfer(link)) return -1;
  if (u.transfer == nullptr) {
    u.transfer = usb.allocTransfer();
    if (u.transfer == nullptr) return -1;
  }
  // A packet longer than the room left in a transfer would overflow it and be lost.
  const std::size_t packets = (buffer.size() + kInterruptPacketSize - 1) / kInterruptPacketSize;
  const std::size_t length = std::min(packets * kInterruptPacketSize, u.eventBuffer.size());
  u.transferDone.store(false);
  if (usb.submitInterruptIn(u.transfer, handle, kEventEndpoint, {u.eventBuffer.data(), length},
                            timeoutMs, &DeviceUsbReadEventDone, &u) < 0) {
    return -1;
  }
  u.transferInFlight = true;
  if (!handleEventsUntilDone(link, timeoutMs)) {
    // The buffer must not be reused or freed before libusb has finished the cancellation.
    usb.cancelTransfer(u.transfer);
    if (!waitForTransfer(link)) return -1;
  }
  u.transferInFlight = false;
  const int received = std::clamp(usb.transferLength(u.transfer), 0, static_cast<int>(length));
  std::copy_n(u.eventBuffer.begin(), std::min<std::size_t>(received, buffer.size()),
              buffer.begin());
  return received;
}

// The length of the event whose first `received` bytes `bytes` holds, as its header says; 0 when
// they do not open a BCCMD event (its code and, once it came, its channel): the rest of an
// earlier one, or none at all.
std::size_t eventLength(const Packet& bytes, std::size_t received) {
  if (received < 2 || bytes[0] != kEventCode) return 0;
  if (received >= 3 && bytes[2] != kBccmdChannel) return 0;
  return 2u + bytes[1];
}

// Reads the endpoint until `event` holds one whole event (as long as its header says), or holds
// bytes that do not open one, or nothing came for a window: `firstWindowMs` for the first bytes,
// kReplyTimeoutMs for each further part, all of them within kEventWholeWithinMs of the first. Never
// asks for more packets than the event needs and never keeps bytes past its end; `overran` tells
// whether such bytes came (each event starts a transfer of its own, so they belong to no other
// event: this one is garbled). The bytes gathered, -1 when no read could be made.
int gatherEvent(DeviceLink& link, Packet& event, unsigned firstWindowMs, bool& overran) {
  Timing& clock = link.timing();
  std::size_t received = 0;
  std::size_t arrived = 0;
  unsigned window = firstWindowMs;
  std::uint64_t until = 0;
  while (received < event.size()) {
    std::size_t wanted = event.size() - received;
    if (received > 0) {
      const std::size_t length = eventLength(event, received);
      if (received >= 2 && (length == 0 || received >= length)) break;
      if (event[0] != kEventCode) break;
      if (length > received) wanted = std::min(wanted, length - received);
      const std::uint64_t now = clock.nowMs();
      if (now >= until) break;
      window = static_cast<unsigned>(std::min<std::uint64_t>(kReplyTimeoutMs, until - now));
    }
    const int n = readEvent(link, std::span(event).subspan(received, wanted), window);
    if (n < 0 && received == 0) return -1;
    if (n <= 0) break;
    if (received == 0) until = clock.nowMs() + kEventWholeWithinMs;
    arrived += static_cast<std::size_t>(n);
    received += std::min(static_cast<std::size_t>(n), wanted);
  }
  const std::size_t length = eventLength(event, received);
  overran = length > 0 && arrived > length;
  return static_cast<int>(overran ? std::min(received, length) : received);
}

// Checks a whole event gathered as a reply (`overran`: more bytes came than it says it holds); 0,
// or the errno value of its failure.
int checkReply(const Packet& reply, std::size_t received, bool overran, std::size_t payloadBytes) {
  // The event must hold the whole PDU, and the PDU the payload that is copied back.
  if (overran || received < kReplyHeader) return EIO;
  std::size_t pduBytes = 2u * get16(&reply[5]);
  if (3u + pduBytes > received || kPduHeader + payloadBytes > pduBytes) return EIO;
  if (get16(&reply[11]) != 0) return ENXIO;
  return 0;
}

void rememberLate(UsbState& u, std::uint16_t sequence) {
  u.lateSequences[u.nextLate] = sequence;
  u.nextLate = (u.nextLate + 1) % u.lateSequences.size();
}

void forgetLate(UsbState& u, std::uint16_t sequence) {
  for (auto& late : u.lateSequences) {
    if (late == sequence) late.reset();
  }
}

std::uint16_t sequenceOf(const Packet& event) {
  return get16(&event[kSequenceAt]);
}

// Whether the event gathered carries the sequence number of a request whose reply missed its
// window (when it is long enough to carry one).
bool isLateReply(const UsbState& u, const Packet& event, std::size_t received) {
  return received >= kSequenceAt + 2 && std::find(u.lateSequences.begin(), u.lateSequences.end(),
                                                  sequenceOf(event)) != u.lateSequences.end();
}

// Whether a whole event answers the request of `pduType` for `varid` whose payload is `payload`: it
// echoes the varid and, for a persistent-store request, the key in its first payload word. A unit
// answers a persistent-store write with the request's own payload, so the reply to one echoes the
// whole of it (key, length, store and words): a late reply to an earlier read of the key echoes
// the varid and the key too. Otherwise an event too short to carry what it must echo is left to
// checkReply, which fails it.
bool echoesRequest(const Packet& event, std::size_t received, std::uint16_t pduType,
                   std::uint16_t varid, std::span<const std::uint8_t> payload) {
  if (pduType == kBccmdSetReq && varid == kVaridPsValue) {
    return received >= kReplyHeader + payload.size() && get16(&event[kVaridAt]) == varid &&
           std::equal(payload.begin(), payload.end(), event.begin() + kReplyHeader);
  }
  const bool keyed = (varid == kVaridPsSize || varid == kVaridPsValue) && payload.size() >= 2;
  if (received < kReplyHeader + (keyed ? 2 : 0)) return true;
  return get16(&event[kVaridAt]) == varid &&
         (!keyed || get16(&event[kReplyHeader]) == get16(payload.data()));
}

// Before a request goes out: awaits and drops what a missed reply still owes, then drains what
// else is pending (docs/architecture.md, "Late, cut and owed replies").
void dropEarlierReplies(DeviceLink& link) {
  UsbState& u = link.usb;
  Timing& clock = link.timing();
  const std::uint64_t until =
      clock.nowMs() + std::max<std::uint64_t>(link.boundedWaitMs(kBccmdOwedReplyWaitMs), 1);
  Packet bytes{};
  for (std::uint64_t now = clock.nowMs(); now < until; now = clock.nowMs()) {
    const bool owed = u.owedBytes > 0 || u.replyOwed;
    const auto window = static_cast<unsigned>(owed ? until - now : kDrainTimeoutMs);
    int n = 0;
    if (u.owedBytes > 0) {
      n = readEvent(link, std::span(bytes).first(std::min(u.owedBytes, bytes.size())), window);
      if (n > 0) u.owedBytes -= std::min(u.owedBytes, static_cast<std::size_t>(n));
    } else {
      bool overran = false;
      n = gatherEvent(link, bytes, window, overran);
      const auto received = static_cast<std::size_t>(std::max(n, 0));
      if (const std::size_t length = eventLength(bytes, received); length > 0) {
        // An event of its own: the reply owed, or one left from before.
        u.replyOwed = false;
        u.owedBytes = length > received ? length - received : 0;
        if (isLateReply(u, bytes, received)) forgetLate(u, sequenceOf(bytes));
      }
    }
    if (n < 0 || (n == 0 && !owed)) break;
  }
  u.forgetOwedReply();
}

// One exchange: 0, -1 with errno, kUnanswered (errno ETIMEDOUT) when the calling thread's operation
// is over and nothing was sent, or kMissed (errno EIO) when no reply came within its window.
int transact(DeviceLink& link, std::uint16_t pduType, std::uint16_t sequence, std::uint16_t varid,
             std::span<std::uint8_t> payload) {
  if (payload.size() > kBccmdMaxPayload) {
    errno = EINVAL;
    return -1;
  }
  Usb1Handle* handle = selectedHandle(link);
  if (handle == nullptr) {
    errno = ENODEV;
    return -1;
  }
  // A unit whose operation is over is not asked again.
  if (!link.exchangeMayStart()) {
    errno = ETIMEDOUT;
    return kUnanswered;
  }
  // The counter has come round to this number: a reply carrying it is this request's.
  forgetLate(link.usb, sequence);
  std::size_t pduWords = payload.size() < 8 ? 9 : (payload.size() + 1) / 2 + 5;
  Packet packet{};
  put16(&packet[0], 0xFC00);
  packet[2] = static_cast<std::uint8_t>(2 * pduWords + 1);
  packet[3] = kBccmdChannel;
  put16(&packet[4], pduType);
  put16(&packet[6], static_cast<std::uint16_t>(pduWords));
  put16(&packet[8], sequence);
  put16(&packet[10], varid);
  std::copy(payload.begin(), payload.end(), packet.begin() + 14);

  // Whatever is still pending, or owed, belongs to an earlier exchange.
  dropEarlierReplies(link);

  std::size_t sendBytes = 2 * pduWords + 4;
  // At least 1 ms: a time-out of 0 would let the transfer wait for ever.
  const auto timeoutMs =
      static_cast<unsigned>(std::max<std::uint64_t>(1, link.boundedWaitMs(kCommandTimeoutMs)));
  int sent =
      link.usb1().controlTransfer(handle, 0x20, 0, 0, 0, {packet.data(), sendBytes}, timeoutMs);
  if (sent != static_cast<int>(sendBytes)) {
    // A unit that does not take the command within the time has stopped answering; one whose
    // device is gone will not answer either.
    if (sent == kLibusbErrorTimeout) link.noteBoundRanOut();
    if (sent == kLibusbErrorNoDevice) link.noteUnitLost();
    errno = EIO;
    return -1;
  }
  if (varid >= 0x4001 && varid <= 0x4004) {
    link.noteExchangeDone();
    return 0;
  }

  // Whole late replies to earlier requests that come first are dropped.
  UsbState& u = link.usb;
  Packet reply{};
  std::size_t received = 0;
  std::size_t length = 0;
  bool overran = false;
  for (;;) {
    received =
        static_cast<std::size_t>(std::max(gatherEvent(link, reply, kReplyTimeoutMs, overran), 0));
    length = eventLength(reply, received);
    if (length == 0 || received < length || !isLateReply(u, reply, received)) break;
    forgetLate(u, sequenceOf(reply));
  }
  if (length == 0 || received < length ||
      !echoesRequest(reply, received, pduType, varid, payload)) {
    // No whole event of this request's within its window: the reply missed it. What it still owes
    // (the rest of a cut event, or the whole reply) is dropped when it comes.
    u.owedBytes = length > received ? length - received : 0;
    u.replyOwed = u.owedBytes == 0 || isLateReply(u, reply, received);
    rememberLate(u, sequence);
    link.noteReplyMissed();
    errno = EIO;
    return kMissed;
  }
  link.noteAnswered();
  if (int error = checkReply(reply, received, overran, payload.size()); error != 0) {
    errno = error;
    return -1;
  }
  std::copy_n(reply.begin() + kReplyHeader, payload.size(), payload.begin());
  link.noteExchangeDone();
  return 0;
}

std::uint16_t nextSequence(DeviceLink& link) {
  return link.usb.bccmdSequence++;
}

// One request with the next sequence number. A read whose reply missed its window is asked once
// more; when the second reply misses too, the unit has stopped answering: the calling thread's
// operation ends and the read gives kUnanswered. A write whose reply missed gives kMissed (errno
// EIO) and is never sent again.
int request(DeviceLink& link, std::uint16_t pduType, std::uint16_t varid,
            std::span<std::uint8_t> payload) {
  const bool read = pduType == kBccmdGetReq;
  int r = kMissed;
  for (int attempt = 0; attempt < (read ? kReadAttempts : 1) && r == kMissed; ++attempt) {
    r = transact(link, pduType, nextSequence(link), varid, payload);
  }
  if (r != kMissed || !read) return r;
  link.noteReadUnanswered();
  errno = ETIMEDOUT;
  return kUnanswered;
}

int getPsKey(DeviceLink& link, std::uint16_t key, std::span<std::uint16_t> words,
             int& lengthBytes) {
  lengthBytes = 0;
  std::array<std::uint8_t, 8> size{};
  put16(&size[0], key);
  int r = request(link, kBccmdGetReq, kVaridPsSize, size);
  if (r != 0) return r;
  std::size_t count = get16(&size[2]);
  if (count > static_cast<std::size_t>(kPsMaxWords) || count > words.size()) return kPsTooLong;
  std::array<std::uint8_t, kBccmdMaxPayload> value{};
  put16(&value[0], key);
  put16(&value[2], static_cast<std::uint16_t>(count));
  r = request(link, kBccmdGetReq, kVaridPsValue, std::span(value).first(2 * count + 6));
  if (r != 0) return r;
  for (std::size_t i = 0; i < count; ++i) words[i] = get16(&value[6 + 2 * i]);
  lengthBytes = static_cast<int>(2 * count);
  return 0;
}

// The value's length in bytes, 0 on failure.
int psLength(DeviceLink& link, std::uint16_t key, std::span<std::uint16_t> words) {
  int length = 0;
  return getPsKey(link, key, words, length) == 0 ? length : 0;
}

// 0, kPsTooLong, kMissed (the reply missed its window: the unit may have taken the value) or -1.
int setPsKey(DeviceLink& link, std::uint16_t key, std::span<const std::uint16_t> words) {
  if (words.size() > static_cast<std::size_t>(kPsMaxWords)) return kPsTooLong;
  std::array<std::uint8_t, kBccmdMaxPayload> value{};
  put16(&value[0], key);
  put16(&value[2], static_cast<std::uint16_t>(words.size()));
  put16(&value[4], 0x0001);
  for (std::size_t i = 0; i < words.size(); ++i) put16(&value[6 + 2 * i], words[i]);
  return request(link, kBccmdSetReq, kVaridPsValue, std::span(value).first(2 * words.size() + 6));
}

// Writes a key: 0 when the unit took the value, kPsTooLong, kUnanswered, or -1 (refused). When the
// write's reply missed its window the key is read back (an ordinary read): the same words, the
// write was taken; other words or none, it was refused; the read unanswered, kUnanswered.
int writePsKey(DeviceLink& link, std::uint16_t key, std::span<const std::uint16_t> words) {
  const int written = setPsKey(link, key, words);
  if (written != kMissed) return written;
  std::array<std::uint16_t, kPsMaxWords> stored{};
  int length = 0;
  const int read = getPsKey(link, key, stored, length);
  if (read == kUnanswered) return kUnanswered;
  if (read == 0 && static_cast<std::size_t>(length) == 2 * words.size() &&
      std::equal(words.begin(), words.end(), stored.begin())) {
    return 0;
  }
  errno = EIO;
  return -1;
}

int localName(DeviceLink& link, std::span<char> buffer) {
  std::array<std::uint16_t, kPsMaxWords> words{};
  int length = psLength(link, kPsKeyLocalName, words);
  int copied = std::min(length, static_cast<int>(buffer.size()));
  for (int i = 0; i < copied; ++i) {
    std::uint16_t word = words[static_cast<std::size_t>(i / 2)];
    buffer[static_cast<std::size_t>(i)] = static_cast<char>(i % 2 == 0 ? word & 0xFF : word >> 8);
  }
  return copied;
}

// Product ids the unit may report in PS key 0x02A3.
constexpr std::array<std::uint16_t, 61> kAcceptedProducts = {
    0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x4010, 0x4020,
    0x4021, 0x4030, 0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D15,
    0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65, 0x4D75, 0x4D85,
    0x5010, 0x5011, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080, 0x5210,
    0x5310, 0x6000, 0x6020, 0x6022, 0x6024, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430,
    0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};

int productId(DeviceLink& link) {
  std::array<std::uint16_t, kPsMaxWords> words{};
  int length = 0;
  int failure = 0;
  const int read = getPsKey(link, kPsKeyProductId, words, length);
  if (read == kUnanswered) return 0;
  if (read == 0) {
    if (length != 2) {
      failure = -1;
    } else if (std::find(kAcceptedProducts.begin(), kAcceptedProducts.end(), words[0]) !=
               kAcceptedProducts.end()) {
      return words[0];
    } else {
      failure = -2;
    }
  }
  std::array<char, 256> name{};
  if (localName(link, std::span(name).first(name.size() - 1)) > 0) {
    if (std::strstr(name.data(), "WEXUL") != nullptr) return 0x4D10;
    if (std::strstr(name.data(), "TAZUM") != nullptr) return 0x5010;
  }
  return failure;
}

struct DefaultCode {
  int code;
  std::initializer_list<std::uint16_t> products;
};

// Version codes (major x 10 + minor) of units whose PS keys give none.
const std::array<DefaultCode, 10>& defaultCodes() {
  static const std::array<DefaultCode, 10> table = {{
      {10, {0x2010, 0x2020, 0x2110, 0x2120, 0x2310, 0x3010, 0x4010, 0x4020, 0x4030,
            0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D75,
            0x4D85, 0x5011, 0x5210, 0x5310, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121,
            0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}},
      {11, {0x4021}},
      {12, {0x2011, 0x2210, 0x4D15, 0x4D35, 0x4D45}},
      {20, {0x4D55, 0x4D65}},
      {32, {0x5010}},
      {33, {0x5020}},
      {41, {0x5030}},
      {42, {0x4D20, 0x5040, 0x5050, 0x5060, 0x5070, 0x5080}},
      {50, {0x4D50}},
      {52, {0x5061}},
  }};
  return table;
}

int defaultCode(int product) {
  for (const DefaultCode& row : defaultCodes()) {
    for (std::uint16_t p : row.products) {
      if (p == product) return row.code;
    }
  }
  return 0;
}

bool readsSecondVersion(int product) {
  return product == 0x4D10 || product == 0x4D30 || product == 0x4D40;
}

enum class Cleared { kYes, kNo, kUnanswered };

// Clears the version key 0x02A4 (writes 0 in both its words).
Cleared clearVersionKey(DeviceLink& link) {
  static constexpr std::array<std::uint16_t, 2> kZero{};
  const int written = writePsKey(link, kPsKeyVersion, kZero);
  if (written == kUnanswered) return Cleared::kUnanswered;
  return written == 0 ? Cleared::kYes : Cleared::kNo;
}

int version(DeviceLink& link, int product, std::int32_t& major, std::int32_t& minor,
            std::int32_t& secondaryType, std::int32_t& secondaryVersion) {
  const auto none = [&] {
    major = minor = secondaryType = secondaryVersion = 0;
    return 1;
  };
  none();
  std::array<std::uint16_t, kPsMaxWords> words{};
  std::array<std::uint16_t, kPsMaxWords> second{};
  int code = 0;
  int length = 0;
  int secondLength = 0;
  // A unit that left a read unanswered has stopped: no fallback is read or written for it.
  const int read = getPsKey(link, kPsKeyVersion, words, length);
  if (read == kUnanswered) return none();
  if (read == 0 && length == 4) {
    auto byte = [&](int i) {
      return (words[static_cast<std::size_t>(i / 2)] >> (8 * (i % 2))) & 0xFF;
    };
    if (product == 0x3020) {
      major = byte(3);
      minor = byte(2);
      secondaryType = byte(1);
      secondaryVersion = byte(0);
      return 0;
    }
    int stored = words[0];
    secondaryType = byte(3);
    secondaryVersion = byte(2);
    if (readsSecondVersion(product)) {
      const int secondRead = getPsKey(link, kPsKeySecondVersion, second, secondLength);
      if (secondRead == kUnanswered) return none();
      if (secondRead == 0 && secondLength == 4) {
        secondaryType = secondaryVersion = 0;
        if (stored != 32 && second[0] >= 4 && second[0] <= 31) {
          const Cleared cleared = clearVersionKey(link);
          if (cleared == Cleared::kUnanswered) return none();
          if (cleared == Cleared::kYes) code = second[0];
        }
      }
    }
    if (code == 0) code = stored;
  }
  if (code == 0) {
    if (product == 0x3020 && read != 0) {
      major = 1;
      secondaryType = 1;
      return 1;
    }
    if (readsSecondVersion(product)) {
      const int secondRead = getPsKey(link, kPsKeySecondVersion, second, secondLength);
      if (secondRead == kUnanswered) return none();
      if (secondRead != 0) {
        code = 30;
      } else if (secondLength != 4) {
        code = product == 0x4D10 ? 30 : product == 0x4D30 ? 42 : 50;
      } else if (second[0] >= 4 && second[0] <= 31) {
        if (clearVersionKey(link) == Cleared::kUnanswered) return none();
        code = second[0];
      } else {
        code = second[0];
      }
    } else {
      code = defaultCode(product);
    }
    if (code == 0) return 1;
  }
  major = code / 10;
  minor = code % 10;
  return 0;
}

// Runs `operation` on the current link with its USB state held.
template <typename Operation>
auto locked(Operation operation) {
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return operation(link);
}

}  // namespace

int BccmdTransact(std::uint16_t pduType, std::uint16_t sequence, std::uint16_t varid,
                  std::span<std::uint8_t> payload) {
  return locked([&](DeviceLink& link) {
    return transact(link, pduType, sequence, varid, payload) == 0 ? 0 : -1;
  });
}

int DeviceUsbReadEvent(std::span<std::uint8_t> buffer, unsigned timeoutMs) {
  return locked([&](DeviceLink& link) {
    return std::clamp(readEvent(link, buffer, timeoutMs), 0, static_cast<int>(buffer.size()));
  });
}

int DeviceUsbCount() {
  return locked([](DeviceLink& link) { return link.usb.count; });
}

int DeviceUsbSelect(int index) {
  if (index < 0 || index > 1) return 0;
  return locked([&](DeviceLink& link) {
    // A reply owed by one interface is not awaited on the other's endpoint.
    if (link.usb.selected != index) link.usb.forgetOwedReply();
    link.usb.selected = index;
    return 1;
  });
}

int DeviceUsbGetPsKey(std::uint16_t key, std::span<std::uint16_t> words, int& lengthBytes) {
  return locked([&](DeviceLink& link) { return getPsKey(link, key, words, lengthBytes); });
}

int DeviceUsbSetPsKey(std::uint16_t key, std::span<const std::uint16_t> words) {
  return locked([&](DeviceLink& link) { return writePsKey(link, key, words); });
}

std::uint16_t DeviceUsbGetPsKeyU16(std::uint16_t key, std::span<std::uint16_t> buffer) {
  return static_cast<std::uint16_t>(
      locked([&](DeviceLink& link) { return psLength(link, key, buffer); }));
}

std::uint32_t DeviceUsbGetPsKeyU32(std::uint16_t key, std::span<std::uint16_t> buffer) {
  return static_cast<std::uint32_t>(
      locked([&](DeviceLink& link) { return psLength(link, key, buffer); }));
}

int DeviceUsbGetLocalName(std::span<char> buffer) {
  return locked([&](DeviceLink& link) { return localName(link, buffer); });
}

int DeviceUsbGetBdAddress(std::span<std::uint16_t> buffer) {
  return locked([&](DeviceLink& link) { return psLength(link, kPsKeyBdAddress, buffer); });
}

int DeviceUsbGetProductId() {
  return locked([](DeviceLink& link) { return productId(link); });
}

int DeviceUsbGetVersion(int productId, std::int32_t& major, std::int32_t& minor,
                        std::int32_t& secondaryType, std::int32_t& secondaryVersion) {
  return locked([&](DeviceLink& link) {
    return version(link, productId, major, minor, secondaryType, secondaryVersion);
  });
}

int DeviceUsbGetVarid(std::uint16_t varid, std::span<std::uint8_t> payload) {
  return locked(
      [&](DeviceLink& link) { return request(link, kBccmdGetReq, varid, payload) == 0 ? 0 : -1; });
}

int DeviceUsbSetVarid(std::uint16_t varid, std::span<std::uint8_t> payload) {
  return locked(
      [&](DeviceLink& link) { return request(link, kBccmdSetReq, varid, payload) == 0 ? 0 : -1; });
}

void finishEventTransfer(DeviceLink& link) {
  std::lock_guard lock(link.usb.mutex);
  UsbState& u = link.usb;
  if (u.transfer == nullptr) return;
  if (u.transferInFlight) {
    link.usb1().cancelTransfer(u.transfer);
    // A transfer that never reports back keeps its buffer and is not freed.
    if (!waitForTransfer(link)) return;
  }
  link.usb1().freeTransfer(u.transfer);
  u.transfer = nullptr;
}

}  // namespace device_link
