/*
 * Simulates a serial bootloader that takes host bytes and queues answers. receive() appends bytes
 * to pending_ and step() parses as far as they go, each state waiting until its whole frame has
 * arrived. dispatch() checks a command code against the setup's list and either answers at once or
 * moves to the state that reads its address, length, data or pages. Flash and RAM are byte arrays
 * sized from the chip row for the product id. Faults make it NACK, send BUSY bytes before the
 * final ACK, refuse or corrupt chosen writes, or stay silent.
 */
#include "sim/flasher/bootloader_unit.h"

#include <algorithm>
#include <stdexcept>

namespace sim {
namespace {

constexpr std::uint8_t kAck = 0x79;
constexpr std::uint8_t kNack = 0x1F;
constexpr std::uint8_t kBusy = 0x76;

// XOR checksum that closes the address, length, data and page frames.
std::uint8_t xorOf(const std::uint8_t* bytes, std::size_t count) {
  std::uint8_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum ^= bytes[i];
  return sum;
}

std::uint32_t bigEndian32(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

}  // namespace

// Flash starts as 0xFF, RAM as zeros; empty idBytes default to the product id big-endian, so
// 0x0413 gives 04 13.
BootloaderUnit::BootloaderUnit(BootloaderSetup s) : setup(std::move(s)) {
  chip_ = flasher::stm32_find_chip(setup.productId);
  if (chip_ == nullptr) throw std::invalid_argument("no chip row for the simulated bootloader");
  flash_.assign(chip_->flash_end - chip_->flash_start, 0xFF);
  ram_.assign(chip_->ram_end - chip_->ram_start, 0x00);
  if (setup.idBytes.empty()) {
    setup.idBytes = {static_cast<std::uint8_t>(setup.productId >> 8),
                     static_cast<std::uint8_t>(setup.productId)};
  }
  state_ = setup.synced ? State::kCommand : State::kUnsynced;
}

// Unlike reset(), drops queued answers too and ends running and the endless busy fault.
void BootloaderUnit::powerCycle() {
  pending_.clear();
  out_.clear();
  endlessBusy_ = false;
  running = false;
  state_ = State::kUnsynced;
}

// Queued answers stay in out_, so a protection command's final ACK still reaches the host after
// the reset.
void BootloaderUnit::reset() {
  ++resets;
  pending_.clear();
  state_ = State::kUnsynced;
}

void BootloaderUnit::receive(const std::uint8_t* data, std::size_t count) {
  // Bytes arriving while silent or running are dropped, not kept.
  if (faults.silent || running) return;
  pending_.insert(pending_.end(), data, data + count);
  step();
}

void BootloaderUnit::emit(std::vector<std::uint8_t> bytes) {
  out_.push_back(std::move(bytes));
}

void BootloaderUnit::ack() {
  emit({kAck});
}

void BootloaderUnit::nack() {
  emit({kNack});
}

// Each consumed frame becomes one transcript entry.
void BootloaderUnit::consume(std::size_t count) {
  transcript.emplace_back(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

// The ACK that completes a command, after the BUSY bytes of the busy fault.
void BootloaderUnit::finalAck(std::uint8_t code) {
  // busyBytes 2 queues BUSY, BUSY, ACK; kEndless queues no ACK at all.
  if (faults.busyCommand == code) {
    if (faults.busyBytes == kEndless) {
      endlessBusy_ = true;
      return;
    }
    emit(std::vector<std::uint8_t>(faults.busyBytes, kBusy));
  }
  ack();
}

bool BootloaderUnit::inFlash(std::uint64_t address, std::size_t count) const {
  return address >= chip_->flash_start && address + count <= chip_->flash_end;
}

bool BootloaderUnit::inRam(std::uint64_t address, std::size_t count) const {
  return address >= chip_->ram_start && address + count <= chip_->ram_end;
}

// Callers check the range first; any address outside flash is taken as RAM.
std::uint8_t* BootloaderUnit::at(std::uint32_t address) {
  if (inFlash(address, 1)) return &flash_[address - chip_->flash_start];
  return &ram_[address - chip_->ram_start];
}

std::vector<std::uint8_t> BootloaderUnit::memory(std::uint32_t address, std::size_t count) const {
  if (inFlash(address, count)) {
    const auto first = flash_.begin() + (address - chip_->flash_start);
    return {first, first + static_cast<std::ptrdiff_t>(count)};
  }
  if (inRam(address, count)) {
    const auto first = ram_.begin() + (address - chip_->ram_start);
    return {first, first + static_cast<std::ptrdiff_t>(count)};
  }
  throw std::out_of_range("outside the simulated memory");
}

void BootloaderUnit::set(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
  if (!inFlash(address, bytes.size()) && !inRam(address, bytes.size())) {
    throw std::out_of_range("outside the simulated memory");
  }
  std::copy(bytes.begin(), bytes.end(), at(address));
}

// Polynomial 0x04C11DB7 applied bit by bit from the top over little-endian 32-bit words, starting
// at 0xFFFFFFFF with no final inversion; bytes past the last whole word are left out.
std::uint32_t BootloaderUnit::crc(std::uint32_t address, std::uint32_t length) const {
  const std::vector<std::uint8_t> bytes = memory(address, length);
  std::uint32_t value = 0xFFFFFFFFu;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    value ^= std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
             std::uint32_t{bytes[i + 2]} << 16 | std::uint32_t{bytes[i + 3]} << 24;
    for (int bit = 0; bit < 32; ++bit) {
      value = (value & 0x80000000u) ? (value << 1) ^ 0x04C11DB7u : value << 1;
    }
  }
  return value;
}

std::uint32_t BootloaderUnit::pageCount() const {
  return flasher::flash_address_to_page(*chip_, chip_->flash_end);
}

// An out-of-range page returns false, which the erase states answer with NACK.
bool BootloaderUnit::erasePage(std::uint32_t page) {
  if (page >= pageCount()) return false;
  const std::uint64_t start = flasher::flash_page_start(*chip_, page);
  const std::uint64_t end = flasher::flash_page_start(*chip_, page + 1);
  std::fill(flash_.begin() + static_cast<std::ptrdiff_t>(start - chip_->flash_start),
            flash_.begin() + static_cast<std::ptrdiff_t>(end - chip_->flash_start), 0xFF);
  erasedPages.push_back(page);
  return true;
}

void BootloaderUnit::eraseAll() {
  std::fill(flash_.begin(), flash_.end(), 0xFF);
  ++globalErases;
}

// Commands needing more input ACK and switch state; the rest reply at once with ACK, data and the
// final ACK.
void BootloaderUnit::dispatch(std::uint8_t code) {
  const bool offered =
      std::find(setup.commands.begin(), setup.commands.end(), code) != setup.commands.end();
  if (!offered || faults.nackCommand == code) {
    nack();
    return;
  }
  command_ = code;
  switch (code) {
    case 0x00: {
      ack();
      std::vector<std::uint8_t> reply;
      reply.push_back(faults.getCount.value_or(static_cast<std::uint8_t>(setup.commands.size())));
      reply.push_back(setup.version);
      reply.insert(reply.end(), setup.commands.begin(), setup.commands.end());
      emit(std::move(reply));
      finalAck(code);
      return;
    }
    case 0x01:
      ack();
      if (setup.versionOptionBytes) {
        emit({setup.bootloaderVersion, setup.option1, setup.option2});
      } else {
        emit({setup.bootloaderVersion});
      }
      finalAck(code);
      return;
    case 0x02: {
      ack();
      std::vector<std::uint8_t> reply;
      // The length byte is one less than the id byte count.
      reply.push_back(static_cast<std::uint8_t>(setup.idBytes.size() - 1));
      reply.insert(reply.end(), setup.idBytes.begin(), setup.idBytes.end());
      emit(std::move(reply));
      finalAck(code);
      return;
    }
    case 0x11:
      if (readoutProtected) {
        nack();
        return;
      }
      ack();
      toState(State::kReadAddress);
      return;
    case 0x21:
      ack();
      toState(State::kGoAddress);
      return;
    case 0x31:
    case 0x32:
      ack();
      toState(State::kWriteAddress);
      return;
    case 0x43:
      ack();
      toState(State::kEraseStandard);
      return;
    case 0x44:
    case 0x45:
      ack();
      toState(State::kEraseExtended);
      return;
    case 0x63:
    case 0x64:
    case 0x73:
    case 0x74:
      ack();
      // 0x63 and 0x64 turn write protection on, 0x73 and 0x74 off; the unit then needs the sync
      // byte again.
      writeProtected = code < 0x70;
      finalAck(code);
      reset();
      return;
    case 0x82:
    case 0x83:
      ack();
      readoutProtected = true;
      finalAck(code);
      reset();
      return;
    case 0x92:
    case 0x93:
      ack();
      // Lifting readout protection erases all flash.
      eraseAll();
      readoutProtected = false;
      finalAck(code);
      reset();
      return;
    case 0xA1:
      ack();
      toState(State::kCrcAddress);
      return;
    default:
      nack();
      return;
  }
}

// Returns only when the current state needs more bytes than are pending; every other pass consumes
// a frame.
void BootloaderUnit::step() {
  for (;;) {
    const std::size_t have = pending_.size();
    const std::uint8_t* p = pending_.data();
    switch (state_) {
      case State::kUnsynced:
        if (have < 1) return;
        // Other bytes are dropped; with nackSync the sync is answered with NACK but still taken.
        if (p[0] == 0x7F) {
          if (faults.nackSync) {
            nack();
          } else {
            ack();
          }
          state_ = State::kCommand;
        }
        consume(1);
        break;
      case State::kCommand:
        if (have < 2) return;
        {
          const std::uint8_t code = p[0];
          // A command frame is the code and its complement, such as 00 FF.
          const bool valid = (p[0] ^ p[1]) == 0xFF;
          consume(2);
          if (valid) {
            dispatch(code);
          } else {
            nack();
          }
        }
        break;
      case State::kReadAddress:
      case State::kWriteAddress:
      case State::kGoAddress:
      case State::kCrcAddress: {
        if (have < 5) return;
        const std::uint32_t address = bigEndian32(p);
        const bool valid = xorOf(p, 4) == p[4];
        consume(5);
        const State was = state_;
        // Set before the checks so every NACK leaves the unit waiting for a command.
        state_ = State::kCommand;
        if (!valid) {
          nack();
          break;
        }
        address_ = address;
        if (was == State::kGoAddress) {
          ack();
          goAddresses.push_back(address);
          // A jump outside RAM sets running, after which receive() ignores the host until
          // powerCycle().
          if (inRam(address, 1)) {
            reset();  // the code placed in RAM resets the target
          } else {
            running = true;
            pending_.clear();
            return;
          }
          break;
        }
        if (was == State::kCrcAddress) {
          if (address % 4 != 0) {
            nack();
            break;
          }
          ack();
          state_ = State::kCrcLength;
          break;
        }
        // Only the first byte is checked here; the full range waits for the length or data.
        if (!inFlash(address, 1) && !inRam(address, 1)) {
          nack();
          break;
        }
        ack();
        state_ = was == State::kReadAddress ? State::kReadLength : State::kWriteData;
        break;
      }
      case State::kReadLength: {
        if (have < 2) return;
        // The byte holds count minus one: 0 reads 1 byte, 0xFF reads 256.
        const std::size_t count = p[0] + 1u;
        const bool valid = (p[0] ^ p[1]) == 0xFF;
        consume(2);
        state_ = State::kCommand;
        if (!valid || (!inFlash(address_, count) && !inRam(address_, count))) {
          nack();
          break;
        }
        ack();
        emit(memory(address_, count));
        break;
      }
      case State::kWriteData: {
        if (have < 1) return;
        // Frame: count minus one, the data, then the XOR of both; 4 data bytes take 6 in all.
        const std::size_t count = p[0] + 1u;
        if (have < count + 2) return;
        const bool valid = xorOf(p, count + 1) == p[count + 1];
        std::vector<std::uint8_t> data(p + 1, p + 1 + count);
        consume(count + 2);
        state_ = State::kCommand;
        // Every write frame gets the next index from 0, good or bad; the write faults pick frames
        // by this index.
        const std::size_t index = static_cast<std::size_t>(writes++);
        if (!valid || (!inFlash(address_, count) && !inRam(address_, count)) ||
            faults.nackWrites.erase(index) != 0) {
          nack();
          break;
        }
        if (faults.corruptWrites.count(index) != 0) data[0] = static_cast<std::uint8_t>(~data[0]);
        const bool flash = inFlash(address_, count);
        std::uint8_t* target = at(address_);
        for (std::size_t i = 0; i < count; ++i) {
          // Flash only clears bits: 0xF0 over 0x3C leaves 0x30; RAM takes the bytes as sent.
          target[i] = flash ? static_cast<std::uint8_t>(target[i] & data[i]) : data[i];
        }
        finalAck(command_);
        break;
      }
      case State::kEraseStandard: {
        if (have < 1) return;
        // 0xFF then 0x00 asks for a mass erase.
        if (p[0] == 0xFF) {
          if (have < 2) return;
          const bool valid = p[1] == 0x00;
          consume(2);
          state_ = State::kCommand;
          if (!valid || (chip_->flags & flasher::CHIP_NO_MASS_ERASE) != 0) {
            nack();
            break;
          }
          eraseAll();
          finalAck(command_);
          break;
        }
        const std::size_t count = p[0] + 1u;
        if (have < count + 2) return;
        const bool valid = xorOf(p, count + 1) == p[count + 1];
        std::vector<std::uint32_t> pages(p + 1, p + 1 + count);
        consume(count + 2);
        state_ = State::kCommand;
        bool ok = valid;
        // Pages are erased in order and the first bad one stops the rest, so earlier pages stay
        // erased under the NACK.
        for (std::size_t i = 0; ok && i < pages.size(); ++i) ok = erasePage(pages[i]);
        if (!ok) {
          nack();
          break;
        }
        finalAck(command_);
        break;
      }
      case State::kEraseExtended: {
        if (have < 2) return;
        const std::uint32_t n = std::uint32_t{p[0]} << 8 | p[1];
        // Only 0xFFFF, the mass erase, is accepted from this range, with a checksum equal to the
        // XOR of the two count bytes.
        if (n >= 0xFFF0) {
          if (have < 3) return;
          const bool valid = p[2] == (p[0] ^ p[1]);
          consume(3);
          state_ = State::kCommand;
          if (!valid || n != 0xFFFF || (chip_->flags & flasher::CHIP_NO_MASS_ERASE) != 0) {
            nack();
            break;
          }
          eraseAll();
          finalAck(command_);
          break;
        }
        const std::size_t count = n + 1u;
        // n = 1 means 2 pages: 2 count bytes, 4 page bytes and the checksum, 7 in all.
        if (have < 2 + 2 * count + 1) return;
        const bool valid = xorOf(p, 2 + 2 * count) == p[2 + 2 * count];
        std::vector<std::uint32_t> pages;
        for (std::size_t i = 0; i < count; ++i) {
          pages.push_back(std::uint32_t{p[2 + 2 * i]} << 8 | p[3 + 2 * i]);
        }
        consume(2 + 2 * count + 1);
        state_ = State::kCommand;
        bool ok = valid;
        for (std::size_t i = 0; ok && i < pages.size(); ++i) ok = erasePage(pages[i]);
        if (!ok) {
          nack();
          break;
        }
        finalAck(command_);
        break;
      }
      case State::kCrcLength: {
        if (have < 5) return;
        const std::uint32_t length = bigEndian32(p);
        const bool valid = xorOf(p, 4) == p[4];
        consume(5);
        state_ = State::kCommand;
        // The whole range must lie in flash; RAM is refused here.
        if (!valid || length % 4 != 0 || !inFlash(address_, length)) {
          nack();
          break;
        }
        // The CRC reply follows the ACK and the final ACK, most significant byte first, then its
        // XOR.
        ack();
        finalAck(command_);
        const std::uint32_t value = crc(address_, length);
        std::vector<std::uint8_t> reply = {
            static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
        reply.push_back(xorOf(reply.data(), 4));
        emit(std::move(reply));
        break;
      }
    }
  }
}

}  // namespace sim
