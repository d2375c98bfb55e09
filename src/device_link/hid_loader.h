// Firmware download to units that take DFU requests inside HID feature reports, on a device opened
// outside the HID slots: the DFU-suffixed file is checked, sent block by block with the unit's DFU
// status polled between blocks, and ended with an empty block. Progress goes to the log's standard
// output. Also the CRC helpers of the firmware paths: a running CRC-32 and CRC-16/XMODEM.
//
// Feature reports:
//   download block, to the unit, 1023 bytes: 0 report id 1, 1 DNLOAD (1), 2-3 block number (LE,
//     from 0), 4-5 data length (LE; 0 for the final block), 6.. data;
//   status, from the unit, 7 bytes: 0 report id 2, 1 bStatus, 2-4 bwPollTimeout (24-bit LE, ms),
//     5 bState, 6 iString;
//   request, to the unit, 2 bytes: 0 report id 3, 1 DFU request code (4 CLRSTATUS).
#pragma once

#include "hid_backend.h"
#include "hid_transport.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace device_link {

inline constexpr std::size_t kHidDfuBlockSize = 1023;                  // bytes per block report
inline constexpr std::size_t kHidDfuBlockData = kHidDfuBlockSize - 6;  // data bytes per block
inline constexpr std::size_t kHidDfuStatusSize = 7;
// Longest wait for one poll time-out, however long the unit asks for: generous for a flash erase.
inline constexpr std::uint32_t kHidDfuPollWaitLimitMs = 120'000;
// Pause between two tries of a status read that failed.
inline constexpr std::uint32_t kHidDfuStatusRetryMs = 100;

// Results of the loader.
inline constexpr int kHidDfuOk = 0;
inline constexpr int kHidDfuFileProblem = -1;  // no file, too short, unreadable suffix or invalid
inline constexpr int kHidDfuCrcMismatch = -6;
inline constexpr int kHidDfuReadFailed = -7;     // the file could not give the bytes to send
inline constexpr int kHidDfuBadStatus = -8;      // a status or state that is not idle
inline constexpr int kHidDfuReportFailed = -12;  // a feature report could not be sent or read
inline constexpr int kHidDfuStillBusy = -14;
inline constexpr int kHidDfuClearFailed = -15;
inline constexpr int kHidDfuStatusError10 = -16;  // the unit reported status 10

// DFU states that count as idle between blocks (with status 0).
inline constexpr int kDfuStateAppIdle = 0;
inline constexpr int kDfuStateDnloadBusy = 4;

// Process-wide state of the loader, kept in DeviceLink.
struct HidLoaderState {
  std::atomic<std::uint32_t> crc32{0xFFFFFFFFu};  // the running CRC-32
  std::atomic<std::uint32_t> pollTimeoutMs{0};    // the last bwPollTimeout the unit reported
};

// Downloads the DFU-suffixed file at `path` to `device`: 0 on success, else one of the results
// above. Checks the suffix (bLength 16 up to the file size, "UFD" signature, bcdDFU 0x0100) and
// the CRC-32; sends the number of bytes given at file offset 10, which must lie within the file.
int HidDfuDownloadFile(HidDevice* device, const std::filesystem::path& path);

// Reads the status report into `status` and `state` and keeps its poll time-out: 0, or -12.
int HidDfuGetStatus(HidDevice* device, int& status, int& state);

// Waits until the unit is idle (state 0, 2 or 5 with status 0): 0, or -8, -12, -14 or -16. The
// final wait sleeps for the poll time-out first and reads the status once.
int HidDfuWaitStatus(HidDevice* device, bool final);

// Sends min(maxData, remaining) bytes from the data part of `report` (bytes 6..) as block
// `blockNumber`: 0 with `remaining` reduced and `blockNumber` advanced, or -12.
int HidDfuSendBlock(HidDevice* device, std::size_t maxData, HidRequest& report,
                    std::uint32_t& remaining, std::uint32_t& blockNumber);

// Sends the request report with code 0xFF: 0, or -8.
int HidDfuSendCommandFF(HidDevice* device);

// The HID command exchange on `device`: 1 when the final status is 0.
int HidDfuTransact(HidDevice* device, const HidRequest& request, HidReply& reply);

// The little-endian 32-bit value at offset 10 of `buffer` (0 when the buffer is shorter).
std::uint32_t HidDfuGetU32At10(std::span<const std::uint8_t> buffer);

// The running CRC-32 (reflected polynomial 0xEDB88320, no final inversion): set it, or update it
// over a buffer and return it.
void Crc32Set(std::uint32_t value);
std::uint32_t Crc32UpdateBuffer(std::span<const std::uint8_t> bytes);

// CRC-16/XMODEM: polynomial 0x1021, most significant bit first, no final inversion; from 0 or
// from `start`. An empty buffer gives the start value.
std::uint16_t Crc16Ccitt(std::span<const std::uint8_t> bytes);
std::uint16_t Crc16CcittUpdate(std::uint16_t start, std::span<const std::uint8_t> bytes);

}  // namespace device_link
