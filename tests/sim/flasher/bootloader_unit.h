// A simulated STM32 system-memory bootloader: a byte-stream state machine that speaks the protocol
// (sync, GET, GET VERSION, GET ID, READ, WRITE, ERASE 0x43 and 0x44/0x45 with global erase, GO,
// protection commands, CRC) over the memory map of a chip-table row. Flash behaves as NOR: writes
// only clear bits and erase sets whole pages to 0xFF, so a missing erase shows up as corrupt data.
// Replies are queued as packets (one per ACK or reply block) that a link delivers.
#pragma once

#include "flasher/chip_table.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace sim {

struct BootloaderSetup {
  std::uint16_t productId = 0x410;
  std::vector<std::uint8_t> idBytes;  // GET ID bytes; empty: the product id's two bytes
  std::uint8_t version = 0x22;        // version byte of the GET reply
  std::uint8_t bootloaderVersion = 0x22;
  std::uint8_t option1 = 0x00;
  std::uint8_t option2 = 0x00;
  bool versionOptionBytes = true;  // GET VERSION answers with two option bytes
  std::vector<std::uint8_t> commands = {0x00, 0x01, 0x02, 0x11, 0x21, 0x31,
                                        0x44, 0x63, 0x73, 0x82, 0x92};
  bool synced = false;  // already past the sync byte (a previous session did not end cleanly)
};

constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();

struct BootloaderFaults {
  std::optional<std::uint8_t> nackCommand;  // this command code is always refused
  std::set<std::size_t> nackWrites;         // data frames of these writes (0-based) are NACKed once
  std::set<std::size_t> corruptWrites;      // these writes store their first byte inverted
  std::optional<std::uint8_t> busyCommand;  // BUSY bytes before the last ACK of this command
  std::size_t busyBytes = 0;                // kEndless: BUSY for ever
  bool silent = false;                      // answers nothing at all
  std::optional<std::uint8_t> getCount;     // count byte of the GET reply
  bool nackSync = false;                    // answers the sync byte with NACK
};

class BootloaderUnit {
 public:
  explicit BootloaderUnit(BootloaderSetup setup = {});

  // Bytes from the host.
  void receive(const std::uint8_t* data, std::size_t count);
  std::deque<std::vector<std::uint8_t>>& output() { return out_; }
  // True when the unit has started sending BUSY without end.
  bool endlessBusy() const { return endlessBusy_; }

  const flasher::stm32_chip& chip() const { return *chip_; }
  // Memory as the target holds it; `set` writes directly (flash or RAM).
  std::vector<std::uint8_t> memory(std::uint32_t address, std::size_t count) const;
  void set(std::uint32_t address, const std::vector<std::uint8_t>& bytes);
  // The CRC unit's value over a range, as the device computes it.
  std::uint32_t crc(std::uint32_t address, std::uint32_t length) const;
  // Power cycle: back to waiting for the sync byte.
  void powerCycle();
  // Past the sync byte, as after a session that did not end cleanly.
  void markSynced() { state_ = State::kCommand; }

  BootloaderSetup setup;
  BootloaderFaults faults;

  // What the unit took in: every complete protocol unit (command pair, address frame, data frame,
  // page list) in order.
  std::vector<std::vector<std::uint8_t>> transcript;
  std::vector<std::uint32_t> goAddresses;
  std::vector<std::uint32_t> erasedPages;
  int globalErases = 0;
  int writes = 0;
  int resets = 0;  // system resets (protection changes, a reset stub run from RAM)
  bool writeProtected = false;
  bool readoutProtected = false;
  bool running = false;  // jumped to user code: silent until power cycled

 private:
  enum class State {
    kUnsynced,
    kCommand,
    kReadAddress,
    kReadLength,
    kWriteAddress,
    kWriteData,
    kEraseStandard,
    kEraseExtended,
    kGoAddress,
    kCrcAddress,
    kCrcLength,
  };

  void step();
  void dispatch(std::uint8_t code);
  void emit(std::vector<std::uint8_t> bytes);
  void ack();
  void nack();
  void finalAck(std::uint8_t code);
  void consume(std::size_t count);
  void toState(State next) { state_ = next; }
  void reset();
  bool inFlash(std::uint64_t address, std::size_t count) const;
  bool inRam(std::uint64_t address, std::size_t count) const;
  std::uint8_t* at(std::uint32_t address);
  bool erasePage(std::uint32_t page);
  void eraseAll();
  std::uint32_t pageCount() const;

  const flasher::stm32_chip* chip_;
  std::vector<std::uint8_t> flash_;
  std::vector<std::uint8_t> ram_;
  std::vector<std::uint8_t> pending_;
  std::deque<std::vector<std::uint8_t>> out_;
  State state_ = State::kUnsynced;
  std::uint8_t command_ = 0;
  std::uint32_t address_ = 0;
  bool endlessBusy_ = false;
};

}  // namespace sim
