// Client of the STM32 system-memory bootloader protocol over a port record: opening a connection
// (sync byte, GET VERSION, GET, GET ID and the chip lookup), memory read and write in frames of up
// to 256 bytes, erase, write and read-out protection, GO, CRC of a range, and a reset through a
// stub run from RAM. Diagnostics go to the environment's standard error; every wait uses its
// monotonic clock.
#pragma once

#include "flasher/chip_table.h"
#include "flasher/env.h"
#include "flasher/port.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace flasher {

enum stm32_err : int {
  STM32_ERR_OK = 0,
  STM32_ERR_FAILED = 1,
  STM32_ERR_NACK = 2,        // only stm32_wait_ack
  STM32_ERR_NO_COMMAND = 3,  // the bootloader does not offer the command
};

constexpr std::uint8_t STM32_INIT = 0x7F;
constexpr std::uint8_t STM32_ACK = 0x79;
constexpr std::uint8_t STM32_NACK = 0x1F;
constexpr std::uint8_t STM32_BUSY = 0x76;
constexpr std::uint8_t STM32_NO_CODE = 0xFF;

constexpr std::size_t STM32_MAX_FRAME = 256;  // bytes per memory read or write
constexpr std::size_t STM32_REPLY_BUFFER = STM32_MAX_FRAME + 1;
constexpr std::uint32_t STM32_MASS_ERASE = 0x100000;
constexpr std::uint32_t STM32_MAX_PAGE = 0xFFFF;
constexpr std::uint32_t STM32_EXTENDED_ERASE_BATCH = 512;  // page numbers per extended erase
// The standard erase frame has one byte for the count and one per page number. A count byte of
// 0xFF means a global erase, so a batch holds at most 255 pages, all numbered 0 to 255.
constexpr std::uint32_t STM32_STANDARD_ERASE_BATCH = 255;
constexpr std::uint32_t STM32_STANDARD_ERASE_LAST_PAGE = 255;
constexpr std::uint8_t STM32_DEFAULT_GET_COUNT = 17;

// Waits, in seconds.
constexpr unsigned kWriteAckTimeoutS = 1;
constexpr unsigned kMassEraseTimeoutS = 35;
constexpr unsigned kPageEraseTimeoutPerPageS = 5;
constexpr unsigned kReadoutUnprotectTimeoutS = 35;
constexpr unsigned kResyncTimeoutS = 35;
// BUSY bytes count against the wait's deadline; a wait without a time-out still ends after this.
constexpr unsigned kBusyWithoutTimeoutS = 35;
// Pause after a failed write while resynchronising.
constexpr std::uint64_t kResyncRetryPauseUs = 500'000;

// Command codes the bootloader offers, 0xFF for none.
struct stm32_command_set {
  std::uint8_t get = STM32_NO_CODE;
  std::uint8_t get_version = STM32_NO_CODE;
  std::uint8_t get_id = STM32_NO_CODE;
  std::uint8_t read_memory = STM32_NO_CODE;
  std::uint8_t go = STM32_NO_CODE;
  std::uint8_t write_memory = STM32_NO_CODE;
  std::uint8_t erase = STM32_NO_CODE;
  std::uint8_t write_protect = STM32_NO_CODE;
  std::uint8_t write_unprotect = STM32_NO_CODE;
  std::uint8_t readout_protect = STM32_NO_CODE;
  std::uint8_t readout_unprotect = STM32_NO_CODE;
  std::uint8_t crc = STM32_NO_CODE;
};

struct stm32_handle {
  port_record* port = nullptr;  // not owned
  std::uint8_t version = 0;
  std::uint8_t bootloader_version = 0;
  std::uint8_t option1 = 0;
  std::uint8_t option2 = 0;
  std::uint16_t product_id = 0;
  stm32_command_set commands;
  const stm32_chip* chip = nullptr;
  const Env* env = nullptr;
};

// A connection, or null on any failure (nothing is left behind). Closing is releasing the handle.
std::unique_ptr<stm32_handle> stm32_open(port_record& port, bool send_init,
                                         const Env& env = systemEnv());

stm32_err stm32_send_command(const stm32_handle& h, std::uint8_t code, unsigned timeout_s);
stm32_err stm32_wait_ack(const stm32_handle& h, unsigned timeout_s);
// Counted reply: `buffer` (STM32_REPLY_BUFFER bytes) gets the count byte and count + 1 bytes.
// 0 success, 1 failure.
int stm32_read_reply(const stm32_handle& h, std::uint8_t code, std::uint8_t* buffer,
                     std::uint8_t expected_count);
// 0 when the device answered NACK, 1 when it did not within kResyncTimeoutS.
int stm32_resync(const stm32_handle& h);

stm32_err stm32_read_memory(const stm32_handle& h, std::uint32_t address, std::uint8_t* data,
                            std::size_t length);
stm32_err stm32_write_memory(const stm32_handle& h, std::uint32_t address, const std::uint8_t* data,
                             std::size_t length);
stm32_err stm32_write_unprotect(const stm32_handle& h);
stm32_err stm32_write_protect(const stm32_handle& h);
stm32_err stm32_readout_unprotect(const stm32_handle& h);
stm32_err stm32_readout_protect(const stm32_handle& h);
// `count` pages from `first_page`, or the whole flash with STM32_MASS_ERASE.
stm32_err stm32_erase_memory(const stm32_handle& h, std::uint32_t first_page, std::uint32_t count);
stm32_err stm32_go(const stm32_handle& h, std::uint32_t address);
// Writes a vector block (stack pointer, entry) and 16 bytes of Thumb code at `address` in RAM,
// then jumps to it.
constexpr std::size_t STM32_CODE_SIZE = 16;
constexpr std::size_t STM32_CODE_BLOCK_SIZE = 8 + STM32_CODE_SIZE;
stm32_err stm32_run_code(const stm32_handle& h, std::uint32_t address,
                         const std::uint8_t (&code)[STM32_CODE_SIZE]);
stm32_err stm32_reset_device(const stm32_handle& h);
stm32_err stm32_device_crc(const stm32_handle& h, std::uint32_t address, std::uint32_t length,
                           std::uint32_t& crc);
// The STM32 CRC unit's calculation (polynomial 0x04C11DB7, no reflection, no final XOR) over
// little-endian words. A length that is not a multiple of 4 gives 0.
std::uint32_t stm32_crc_update(std::uint32_t crc, const std::uint8_t* buffer, std::size_t length,
                               const Env& env = systemEnv());
stm32_err stm32_compute_crc(const stm32_handle& h, std::uint32_t address, std::uint32_t length,
                            std::uint32_t& crc);
void stm32_warn_stretching(const char* operation, const Env& env = systemEnv());

// The two reset stubs.
extern const std::uint8_t kResetByOptionReloadStub[STM32_CODE_SIZE];
extern const std::uint8_t kResetBySystemRequestStub[STM32_CODE_SIZE];
constexpr std::uint32_t kStubStackPointer = 0x20002000;

}  // namespace flasher
