/*
 * Downloads a DFU-suffixed firmware file to a unit over HID feature reports, and provides the CRC
 * helpers used around it. download checks the file's suffix. transfer then checks the CRC-32
 * before any block is sent, reads the byte count at offset 10, and sends that many bytes in
 * numbered blocks. It waits for a ready status after each block and ends with a zero-length block
 * and a final wait. Each exported function builds a short-lived Loader on DeviceLink::current(),
 * so the CRC register and the poll time-out live in that link's hidLoader state and carry over
 * between calls.
 */
#include "hid_loader.h"

#include "device_link.h"
#include "file_descriptor.h"
#include "firmware_image.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace device_link {
namespace {

constexpr std::uint8_t kBlockReportId = 1;
constexpr std::uint8_t kDnload = 1;
constexpr std::uint8_t kStatusReportId = 2;
constexpr std::uint8_t kRequestReportId = 3;
constexpr std::uint8_t kClrStatus = 4;
constexpr std::uint8_t kCommandFF = 0xFF;
constexpr int kStatusError10 = 10;
constexpr std::size_t kSuffixSize = 16;
constexpr std::uint16_t kBcdDfu = 0x0100;

// CRC-16 table for polynomial 0x1021, most significant bit first: entry i is byte i shifted
// through eight steps, so entry 1 is 0x1021.
constexpr std::array<std::uint16_t, 256> kCrc16Table = [] {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < table.size(); ++i) {
    auto crc = static_cast<std::uint16_t>(i << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    table[i] = crc;
  }
  return table;
}();

// The states accepted as ready are kDfuStateAppIdle and the raw values 2 and 5; any other state
// after a zero status gives kHidDfuBadStatus.
bool idleState(int state) {
  return state == kDfuStateAppIdle || state == 2 || state == 5;
}

// The loader's operations over one device link: its backend, clock, log and loader state.
class Loader {
 public:
  // Holds references only, so a Loader can be made and dropped per call without losing state.
  explicit Loader(DeviceLink& link) : link_(link), state_(link.hidLoader) {}

  int getStatus(HidDevice* device, int& status, int& state);
  int waitStatus(HidDevice* device, bool final);
  int sendBlock(HidDevice* device, std::size_t maxData, HidRequest& report,
                std::uint32_t& remaining, std::uint32_t& blockNumber);
  bool sendRequest(HidDevice* device, std::uint8_t code);
  int download(HidDevice* device, const std::filesystem::path& path);

 private:
  int transfer(HidDevice* device, const FileDescriptor& file, std::uint64_t size,
               std::uint32_t storedCrc);
  // A feature report sent whole.
  bool sendReport(HidDevice* device, std::span<const std::uint8_t> report) {
    // Fails for a null device, and when the backend returns an error or sends fewer bytes than the
    // report holds.
    return device != nullptr &&
           link_.hid().sendFeatureReport(device, report) == static_cast<int>(report.size());
  }
  void print(const char* text) { link_.log().out(text); }
  // The unit's poll time-out is 24 bits wide (up to 4.6 hours); a wait never takes more than
  // kHidDfuPollWaitLimitMs, so a unit reporting nonsense cannot stall the update for hours.
  std::uint32_t pollWaitMs() const {
    return std::min<std::uint32_t>(state_.pollTimeoutMs, kHidDfuPollWaitLimitMs);
  }

  DeviceLink& link_;
  HidLoaderState& state_;
};

// Block report layout: id, DNLOAD, 16-bit block number and 16-bit data length, both little-endian,
// then data from byte 6; a length of 1024 puts 0x00, 0x04 in bytes 4 and 5.
void putBlockHeader(HidRequest& report, std::uint32_t blockNumber, std::size_t length) {
  report[0] = kBlockReportId;
  report[1] = kDnload;
  // The block number field is 16 bits wide and wraps on long files.
  report[2] = static_cast<std::uint8_t>(blockNumber);
  report[3] = static_cast<std::uint8_t>(blockNumber >> 8);
  report[4] = static_cast<std::uint8_t>(length);
  report[5] = static_cast<std::uint8_t>(length >> 8);
}

int Loader::getStatus(HidDevice* device, int& status, int& state) {
  std::array<std::uint8_t, kHidDfuStatusSize> report{};
  report[0] = kStatusReportId;
  const int got = device != nullptr ? link_.hid().getFeatureReport(device, report) : -1;
  // A report shorter than the seven status bytes carries no status.
  if (got < static_cast<int>(report.size())) {
    print("failed to get status");
    return kHidDfuReportFailed;
  }
  // Reply layout: status at byte 1, a 24-bit little-endian poll time-out at bytes 2 to 4, and
  // state at byte 5; bytes 0x10 0x27 0x00 give 10000 ms. The time-out is stored only on a
  // successful read, and every later wait uses it.
  status = report[1];
  state = report[5];
  state_.pollTimeoutMs = static_cast<std::uint32_t>(report[2]) |
                         static_cast<std::uint32_t>(report[3]) << 8 |
                         static_cast<std::uint32_t>(report[4]) << 16;
  return kHidDfuOk;
}

int Loader::waitStatus(HidDevice* device, bool final) {
  Timing& timing = link_.timing();
  // A normal wait makes two passes, so a unit busy with a block gets one poll interval to finish.
  // The final wait sleeps the poll time-out and then reads once, with no retry.
  const int passes = final ? 1 : 2;
  if (final) timing.sleepMs(pollWaitMs());
  int result = kHidDfuStillBusy;
  for (int pass = 0; pass < passes; ++pass) {
    // A failed read is tried again, kHidDfuStatusRetryMs apart, until this pass has taken the
    // poll time-out (the final wait reads once).
    const std::uint64_t start = timing.nowMs();
    int status = 0;
    int state = 0;
    int read = getStatus(device, status, state);
    while (read != kHidDfuOk && !final) {
      const std::uint64_t spent = timing.nowMs() - start;
      if (spent >= pollWaitMs()) break;
      // A unit that stopped answering fails at once: the next try comes a poll interval later.
      timing.sleepMs(static_cast<std::uint32_t>(
          std::min<std::uint64_t>(kHidDfuStatusRetryMs, pollWaitMs() - spent)));
      read = getStatus(device, status, state);
    }
    if (read != kHidDfuOk) return kHidDfuReportFailed;

    // If the unit is busy on the first pass, sleep out the rest of the freshly reported poll
    // time-out and read again. On the second pass, busy falls through to the checks below.
    if (status == 0 && state == kDfuStateDnloadBusy && pass + 1 < passes) {
      const std::uint64_t spent = timing.nowMs() - start;
      const std::uint32_t poll = pollWaitMs();
      if (spent < poll) timing.sleepMs(static_cast<std::uint32_t>(poll - spent));
      result = kHidDfuStillBusy;
      continue;
    }
    // Error 10 gets its own code so transfer can clear it with CLRSTATUS.
    if (status == kStatusError10) return kHidDfuStatusError10;
    if (status != 0 || !idleState(state)) {
      logOut(link_.log(), "\nstatus %d / state = %d\n", status, state);
      return kHidDfuBadStatus;
    }
    return kHidDfuOk;
  }
  return result;
}

int Loader::sendBlock(HidDevice* device, std::size_t maxData, HidRequest& report,
                      std::uint32_t& remaining, std::uint32_t& blockNumber) {
  // The whole report is sent whatever the length, and the length field tells the unit how many
  // data bytes count. On a failed send, remaining and blockNumber stay unchanged.
  const std::size_t length = std::min<std::size_t>({maxData, remaining, kHidDfuBlockData});
  putBlockHeader(report, blockNumber, length);
  if (!sendReport(device, report)) {
    print("SetFeature error");
    return kHidDfuReportFailed;
  }
  remaining -= static_cast<std::uint32_t>(length);
  ++blockNumber;
  return kHidDfuOk;
}

bool Loader::sendRequest(HidDevice* device, std::uint8_t code) {
  const std::array<std::uint8_t, 2> report{kRequestReportId, code};
  return sendReport(device, report);
}

int Loader::download(HidDevice* device, const std::filesystem::path& path) {
  const FileDescriptor file(path);
  struct stat info {};
  if (!file.isOpen() || ::fstat(file.get(), &info) != 0) {
    print("no file");
    return kHidDfuFileProblem;
  }
  // A negative st_size becomes 0 and is then refused as too short.
  const auto size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  if (size < kSuffixSize) {
    print("file too short");
    return kHidDfuFileProblem;
  }
  std::array<std::uint8_t, kSuffixSize> suffix{};
  if (!file.readAt(size - kSuffixSize, suffix)) {
    print("failed to read");
    return kHidDfuFileProblem;
  }
  // Suffix fields: bcdDFU at bytes 6 and 7, signature at bytes 8 to 10, suffix length at byte 11,
  // and stored CRC at bytes 12 to 15, which always lie within the array.
  const std::uint8_t length = suffix[11];
  const bool signature = suffix[8] == 0x55 && suffix[9] == 0x46 && suffix[10] == 0x44;  // "UFD"
  const auto bcdDfu = static_cast<std::uint16_t>(suffix[6] | suffix[7] << 8);
  if (length < kSuffixSize || length > size || !signature || bcdDfu != kBcdDfu) {
    print("file suffix is invalid");
    return kHidDfuFileProblem;
  }
  const int result = transfer(device, file, size, *le32At(suffix, 12));
  logOut(link_.log(), "Finished (%s %d)\n", result != kHidDfuOk ? "err" : "noerr", result);
  return result;
}

int Loader::transfer(HidDevice* device, const FileDescriptor& file, std::uint64_t size,
                     std::uint32_t storedCrc) {
  // The block report doubles as the read buffer: no allocation for the whole download.
  HidRequest report{};
  const std::span<std::uint8_t> data = std::span(report).subspan(6);

  // The CRC covers every byte but the last four, suffix fields included, and is compared without
  // the final inversion; since size is at least 16, size - 4 cannot wrap.
  state_.crc32 = 0xFFFFFFFFu;
  for (std::uint64_t at = 0; at < size - 4;) {
    const auto chunk =
        data.first(static_cast<std::size_t>(std::min<std::uint64_t>(data.size(), size - 4 - at)));
    if (!file.readAt(at, chunk)) {
      print("read failed");
      return kHidDfuReadFailed;
    }
    state_.crc32 = crc32Update(state_.crc32, chunk);
    at += chunk.size();
  }
  const std::uint32_t computed = state_.crc32;
  logOut(link_.log(), "CRC %X %X \n", computed, storedCrc);
  if (computed != storedCrc) return kHidDfuCrcMismatch;

  print("Clear CRC");
  // Leaves the shared register at its start value for any later Crc32UpdateBuffer call.
  state_.crc32 = 0xFFFFFFFFu;
  report.fill(0);
  // The first block's data is read here, before the first wait, and sent by the first sendBlock.
  const auto first =
      data.first(static_cast<std::size_t>(std::min<std::uint64_t>(data.size(), size)));
  // The byte count at offset 10 must lie within the file: blocks are never read past its end.
  if (!file.readAt(0, first) || HidDfuGetU32At10(first) > size) {
    print("read_failed");
    return kHidDfuReadFailed;
  }
  // total counts the bytes sent from the file start, and each later block is read at total -
  // remaining. With 1024-byte blocks and total 2500, blocks 0, 1 and 2 carry 1024, 1024 and 452
  // bytes, and block 3 is the empty closing block.
  const std::uint32_t total = HidDfuGetU32At10(first);
  std::uint32_t remaining = total;

  // A unit reporting error 10 before the first block gets one CLRSTATUS and one more wait; any
  // other failure ends the download.
  int result = waitStatus(device, false);
  if (result == kHidDfuStatusError10) {
    print("CLRSTATUS");
    if (!sendRequest(device, kClrStatus)) return kHidDfuClearFailed;
    result = waitStatus(device, false);
  }
  if (result != kHidDfuOk) return result;

  std::uint32_t block = 0;
  result = sendBlock(device, kHidDfuBlockData, report, remaining, block);
  while (result == kHidDfuOk && remaining > 0) {
    result = waitStatus(device, false);
    if (result != kHidDfuOk) return result;
    // Zeroing first pads a short last block with zeros instead of the previous block's bytes.
    report.fill(0);
    const auto next = data.first(std::min<std::size_t>(data.size(), remaining));
    if (!file.readAt(total - remaining, next)) {
      print("read failed");
      return kHidDfuReadFailed;
    }
    result = sendBlock(device, kHidDfuBlockData, report, remaining, block);
  }
  if (result != kHidDfuOk) return result;

  print("\nComplete");
  result = waitStatus(device, false);
  if (result != kHidDfuOk) return result;
  report.fill(0);
  // A zero-length block with the next number closes the download. With total 0, the loop is
  // skipped and both block 0 and this block 1 are empty.
  putBlockHeader(report, block, 0);
  if (!sendReport(device, report)) {
    print("write device failed");
    return kHidDfuReportFailed;
  }
  return waitStatus(device, true);
}

}  // namespace

int HidDfuDownloadFile(HidDevice* device, const std::filesystem::path& path) {
  return Loader(DeviceLink::current()).download(device, path);
}

int HidDfuGetStatus(HidDevice* device, int& status, int& state) {
  return Loader(DeviceLink::current()).getStatus(device, status, state);
}

int HidDfuWaitStatus(HidDevice* device, bool final) {
  return Loader(DeviceLink::current()).waitStatus(device, final);
}

int HidDfuSendBlock(HidDevice* device, std::size_t maxData, HidRequest& report,
                    std::uint32_t& remaining, std::uint32_t& blockNumber) {
  return Loader(DeviceLink::current()).sendBlock(device, maxData, report, remaining, blockNumber);
}

// Sends request report 3 with code 0xFF; a failed send maps to kHidDfuBadStatus.
int HidDfuSendCommandFF(HidDevice* device) {
  return Loader(DeviceLink::current()).sendRequest(device, kCommandFF) ? kHidDfuOk
                                                                       : kHidDfuBadStatus;
}

int HidDfuTransact(HidDevice* device, const HidRequest& request, HidReply& reply) {
  return DeviceLink::current().hidCommandOn(device, request, reply);
}

// Gives 0 when the buffer is shorter than 14 bytes.
std::uint32_t HidDfuGetU32At10(std::span<const std::uint8_t> buffer) {
  return le32At(buffer, 10).value_or(0);
}

void Crc32Set(std::uint32_t value) {
  DeviceLink::current().hidLoader.crc32 = value;
}

// Continues the link's shared register without the final inversion; Crc32Set(0xFFFFFFFF) starts a
// new CRC.
std::uint32_t Crc32UpdateBuffer(std::span<const std::uint8_t> bytes) {
  HidLoaderState& state = DeviceLink::current().hidLoader;
  state.crc32 = crc32Update(state.crc32, bytes);
  return state.crc32;
}

std::uint16_t Crc16Ccitt(std::span<const std::uint8_t> bytes) {
  return Crc16CcittUpdate(0, bytes);
}

// Each byte indexes the table with the register's high byte xor the byte, and there is no final
// xor. An empty span returns start unchanged, so Crc16Ccitt of nothing is 0.
std::uint16_t Crc16CcittUpdate(std::uint16_t start, std::span<const std::uint8_t> bytes) {
  std::uint16_t crc = start;
  for (std::uint8_t byte : bytes) {
    crc = static_cast<std::uint16_t>((crc << 8) ^ kCrc16Table[((crc >> 8) ^ byte) & 0xFF]);
  }
  return crc;
}

}  // namespace device_link
