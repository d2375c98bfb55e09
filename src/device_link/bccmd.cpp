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
constexpr int kEventWindowMs = 10;
// How long a cancelled transfer may take to report back: 100 rounds of event handling.
constexpr int kCancelRounds = 100;
constexpr std::uint8_t kEventCode = 0xFF;
constexpr std::size_t kReplyHeader = 13;  // event code, length, channel, 5 PDU header words
constexpr std::size_t kPduHeader = 10;
constexpr std::size_t kSequenceAt = 7;  // the reply's sequence number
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

// Handles events until the outstanding transfer reports back; true when it did.
bool waitForTransfer(DeviceLink& link) {
  UsbState& u = link.usb;
  for (int round = 0; round < kCancelRounds && !u.transferDone.load(); ++round) {
    link.usb1().handleEventsTimeout(kEventWindowMs);
  }
  if (u.transferDone.load()) u.transferInFlight = false;
  return !u.transferInFlight;
}

int readEvent(DeviceLink& link, std::span<std::uint8_t> buffer, unsigned timeoutMs) {
  UsbState& u = link.usb;
  Usb1Backend& usb = link.usb1();
  Usb1Handle* handle = selectedHandle(link);
  if (handle == nullptr || buffer.empty()) return 0;
  // A transfer cancelled earlier that never reported back still owns the buffer.
  if (u.transferInFlight && !waitForTransfer(link)) return 0;
  if (u.transfer == nullptr) {
    u.transfer = usb.allocTransfer();
    if (u.transfer == nullptr) return 0;
  }
  std::size_t length = std::min(buffer.size(), u.eventBuffer.size());
  u.transferDone.store(false);
  if (usb.submitInterruptIn(u.transfer, handle, kEventEndpoint, {u.eventBuffer.data(), length},
                            timeoutMs, &DeviceUsbReadEventDone, &u) < 0) {
    return 0;
  }
  u.transferInFlight = true;
  if (!u.transferDone.load()) usb.handleEventsTimeout(kEventWindowMs);
  if (!u.transferDone.load()) {
    // The buffer must not be reused or freed before libusb has finished the cancellation.
    usb.cancelTransfer(u.transfer);
    if (!waitForTransfer(link)) return 0;
  }
  u.transferInFlight = false;
  int received = std::clamp(usb.transferLength(u.transfer), 0, static_cast<int>(length));
  std::copy_n(u.eventBuffer.begin(), received, buffer.begin());
  return received;
}

// Checks a gathered reply; 0, or the errno value of its failure.
int checkReply(const Packet& reply, std::size_t received, std::size_t payloadBytes) {
  if (received < 3 || reply[0] != kEventCode || reply[2] != kBccmdChannel) return EIO;
  // The event must be complete: as long as its parameter length says, holding the whole PDU,
  // and the PDU must hold the payload that is copied back.
  std::size_t eventBytes = 2u + reply[1];
  if (received < kReplyHeader || received < eventBytes) return EIO;
  std::size_t pduBytes = 2u * get16(&reply[5]);
  if (3u + pduBytes > eventBytes || kPduHeader + payloadBytes > pduBytes) return EIO;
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

// Takes the first events of a gathered reply off as long as they are whole BCCMD replies to
// requests whose window ran out earlier: a late reply arriving with the reply of a later request.
// The bytes gathered that are left.
std::size_t dropLateReplies(UsbState& u, Packet& reply, std::size_t received) {
  while (received > kSequenceAt + 1 && reply[0] == kEventCode && reply[2] == kBccmdChannel) {
    const std::size_t eventBytes = 2u + reply[1];
    const auto late =
        std::find(u.lateSequences.begin(), u.lateSequences.end(), get16(&reply[kSequenceAt]));
    if (eventBytes > received || late == u.lateSequences.end()) break;
    late->reset();
    std::copy(reply.begin() + static_cast<long>(eventBytes),
              reply.begin() + static_cast<long>(received), reply.begin());
    received -= eventBytes;
    std::fill(reply.begin() + static_cast<long>(received), reply.end(), 0);
  }
  return received;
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

  // Whatever event is still pending belongs to an earlier exchange.
  Packet reply{};
  readEvent(link, reply, kDrainTimeoutMs);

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

  reply.fill(0);
  std::size_t received = 0;
  while (received < reply.size()) {
    int n = readEvent(link, std::span(reply).subspan(received), kReplyTimeoutMs);
    if (n <= 0) break;
    received += static_cast<std::size_t>(n);
  }
  received = dropLateReplies(link.usb, reply, received);
  if (received == 0) {
    // No reply within its window: its reply, should it still come, is dropped.
    rememberLate(link.usb, sequence);
    link.noteReplyMissed();
    errno = EIO;
    return kMissed;
  }
  link.noteAnswered();
  if (int error = checkReply(reply, received, payload.size()); error != 0) {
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
// more (its late reply is dropped when it comes); when the second reply misses too, the unit has
// stopped answering: the calling thread's operation ends and the read gives kUnanswered. A write
// whose reply missed fails as a refused one does (-1, errno EIO): asking again could write twice.
int request(DeviceLink& link, std::uint16_t pduType, std::uint16_t varid,
            std::span<std::uint8_t> payload) {
  const bool read = pduType == kBccmdGetReq;
  int r = kMissed;
  for (int attempt = 0; attempt < (read ? kReadAttempts : 1) && r == kMissed; ++attempt) {
    r = transact(link, pduType, nextSequence(link), varid, payload);
  }
  if (r != kMissed) return r;
  if (!read) return -1;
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

int setPsKey(DeviceLink& link, std::uint16_t key, std::span<const std::uint16_t> words) {
  if (words.size() > static_cast<std::size_t>(kPsMaxWords)) return kPsTooLong;
  std::array<std::uint8_t, kBccmdMaxPayload> value{};
  put16(&value[0], key);
  put16(&value[2], static_cast<std::uint16_t>(words.size()));
  put16(&value[4], 0x0001);
  for (std::size_t i = 0; i < words.size(); ++i) put16(&value[6 + 2 * i], words[i]);
  return request(link, kBccmdSetReq, kVaridPsValue, std::span(value).first(2 * words.size() + 6));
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

int version(DeviceLink& link, int product, std::int32_t& major, std::int32_t& minor,
            std::int32_t& secondaryType, std::int32_t& secondaryVersion) {
  const auto none = [&] {
    major = minor = secondaryType = secondaryVersion = 0;
    return 1;
  };
  none();
  static constexpr std::array<std::uint16_t, 2> kZero{};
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
        if (stored != 32 && second[0] >= 4 && second[0] <= 31 &&
            setPsKey(link, kPsKeyVersion, kZero) == 0) {
          code = second[0];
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
        setPsKey(link, kPsKeyVersion, kZero);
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
  return locked([&](DeviceLink& link) { return readEvent(link, buffer, timeoutMs); });
}

int DeviceUsbCount() {
  return locked([](DeviceLink& link) { return link.usb.count; });
}

int DeviceUsbSelect(int index) {
  if (index < 0 || index > 1) return 0;
  return locked([&](DeviceLink& link) {
    link.usb.selected = index;
    return 1;
  });
}

int DeviceUsbGetPsKey(std::uint16_t key, std::span<std::uint16_t> words, int& lengthBytes) {
  return locked([&](DeviceLink& link) { return getPsKey(link, key, words, lengthBytes); });
}

int DeviceUsbSetPsKey(std::uint16_t key, std::span<const std::uint16_t> words) {
  return locked([&](DeviceLink& link) { return setPsKey(link, key, words); });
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
