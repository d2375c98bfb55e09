/*
 * Speaks the STM32 system bootloader protocol over an open port record. stm32_open syncs, reads
 * the version, the command list and the product id into a handle. Each later operation sends a
 * command byte with its complement, waits for ACK, then exchanges address, length or data frames
 * closed by an XOR checksum. The command set filled from the GET reply decides which code each
 * operation sends and whether it exists at all. Port flags change the framing, the ACK time-outs
 * and the I2C clock-stretching notices.
 */
#include "flasher/stm32.h"

#include <algorithm>
#include <vector>

namespace flasher {

// Fixed code blocks that stm32_reset_device runs from RAM. The chip's CHIP_RESET_BY_OPTION_RELOAD
// flag picks which one.
const std::uint8_t kResetByOptionReloadStub[STM32_CODE_SIZE] = {
    0x01, 0x49, 0x02, 0x4A, 0x0A, 0x60, 0xFE, 0xE7, 0x10, 0x20, 0x02, 0x40, 0x00, 0x20, 0x00, 0x00};
const std::uint8_t kResetBySystemRequestStub[STM32_CODE_SIZE] = {
    0x01, 0x49, 0x02, 0x4A, 0x0A, 0x60, 0xFE, 0xE7, 0x0C, 0xED, 0x00, 0xE0, 0x04, 0x00, 0xFA, 0x05};

namespace {

const Env& envOf(const stm32_handle& h) {
  return *h.env;
}

bool portHas(const stm32_handle& h, std::uint32_t flag) {
  return (h.port->flags & flag) != 0;
}

// Which slot of the command set a GET code fills.
std::uint8_t* slotFor(stm32_command_set& set, std::uint8_t code) {
  // Several codes fill one slot, for example 0x31 and 0x32 both fill write_memory. stm32_open
  // keeps the highest code of a slot that the GET reply lists.
  switch (code) {
    case 0x00:
      return &set.get;
    case 0x01:
      return &set.get_version;
    case 0x02:
      return &set.get_id;
    case 0x11:
      return &set.read_memory;
    case 0x21:
      return &set.go;
    case 0x31:
    case 0x32:
      return &set.write_memory;
    case 0x43:
    case 0x44:
    case 0x45:
      return &set.erase;
    case 0x63:
    case 0x64:
      return &set.write_protect;
    case 0x73:
    case 0x74:
      return &set.write_unprotect;
    case 0x82:
    case 0x83:
      return &set.readout_protect;
    case 0x92:
    case 0x93:
      return &set.readout_unprotect;
    case 0xA1:
      return &set.crc;
    default:
      return nullptr;
  }
}

// Address (or length) frame: the value big-endian and the XOR of its four bytes.
stm32_err sendAddressFrame(const stm32_handle& h, std::uint32_t value) {
  // Example: 0x08000000 goes out as 08 00 00 00 08.
  std::uint8_t frame[5] = {static_cast<std::uint8_t>(value >> 24),
                           static_cast<std::uint8_t>(value >> 16),
                           static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  frame[4] = frame[0] ^ frame[1] ^ frame[2] ^ frame[3];
  return h.port->write(frame, sizeof frame) == PORT_ERR_OK ? STM32_ERR_OK : STM32_ERR_FAILED;
}

std::uint8_t xorOf(const std::vector<std::uint8_t>& bytes) {
  std::uint8_t sum = 0;
  for (std::uint8_t b : bytes) sum ^= b;
  return sum;
}

struct InitTrace {
  const Env& env;
  void line(const char* prefix, port_err result, std::uint8_t byte) const {
    say(env, "%sp_err(%d), byte(%02X).\n", prefix, static_cast<int>(result), byte);
  }
};

// The init exchange: the sync byte, answered by ACK, or by NACK when the bootloader was already
// synced (a second sync byte completes the command it took the first one for).
bool initDevice(port_record& port, const Env& env) {
  // The second sync byte is sent only after the first got no reply in time. On that path, only
  // NACK counts as success.
  const std::uint8_t init = STM32_INIT;
  const InitTrace trace{env};
  if (port.write(&init, 1) != PORT_ERR_OK) {
    say(env, "Failed to send init to device\n");
    return false;
  }
  std::uint8_t byte = 0;
  port_err result = port.read(&byte, 1);
  trace.line("1.", result, byte);
  // ACK on the first sync byte is the normal answer of a bootloader that was not yet synced.
  if (result == PORT_ERR_OK && byte == STM32_ACK) return true;
  trace.line("2.", result, byte);
  if (result == PORT_ERR_OK && byte == STM32_NACK) {
    say(env, "Warning: the interface was not closed properly.\n");
    return true;
  }
  trace.line("3.", result, byte);
  // A stray byte or a port failure ends the attempt. Only silence leads to the second sync byte.
  if (result != PORT_ERR_TIMEOUT) {
    say(env, "2. Failed to init device(%d).\n", 336);
    return false;
  }
  if (port.write(&init, 1) != PORT_ERR_OK) {
    say(env, "Failed to send init to device\n");
    return false;
  }
  byte = 0;
  result = port.read(&byte, 1);
  trace.line("", result, byte);
  say(env, "PORT_ERR_OK(%d), STM#@_NACK(%02X).\n", 0, STM32_NACK);
  if (result == PORT_ERR_OK && byte == STM32_NACK) return true;
  say(env, "Failed to init device(%d).\n", 353);
  return false;
}

std::uint8_t expectedGetCount(const port_record& port, std::uint8_t bootloaderVersion) {
  // Walks the port's table up to its row with count 0. A port with no table, or with no row for
  // this version, gets STM32_DEFAULT_GET_COUNT.
  for (const get_reply_length* row = port.get_reply_lengths; row != nullptr && row->count != 0;
       ++row) {
    if (row->version == bootloaderVersion) return row->count;
  }
  return STM32_DEFAULT_GET_COUNT;
}

// The four protection commands share one procedure.
struct ProtectionCommand {
  // Member pointer to a command-set slot, so one procedure can read the code of any of the four
  // commands.
  std::uint8_t stm32_command_set::*slot;
  // When the command code in use equals this value, a failed second ACK prints no clock-stretching
  // notice.
  std::uint8_t codeWithoutStretching;
  // Seconds allowed for the second ACK, the one that follows the ACK stm32_send_command already
  // waited for.
  unsigned secondAckTimeoutS;
  const char* nackMessage;
  const char* name;
};

stm32_err runProtection(const stm32_handle& h, const ProtectionCommand& command) {
  const Env& env = envOf(h);
  const std::uint8_t code = h.commands.*command.slot;
  if (code == STM32_NO_CODE) {
    say(env, "Error: %s command not implemented in bootloader.\n", command.name);
    return STM32_ERR_NO_COMMAND;
  }
  if (stm32_send_command(h, code, 0) != STM32_ERR_OK) return STM32_ERR_FAILED;
  const stm32_err ack = stm32_wait_ack(h, command.secondAckTimeoutS);
  if (ack == STM32_ERR_OK) return STM32_ERR_OK;
  if (ack == STM32_ERR_NACK) {
    say(env, "%s", command.nackMessage);
    return STM32_ERR_FAILED;
  }
  if (portHas(h, PORT_STRETCH_NOTICE) && code != command.codeWithoutStretching) {
    stm32_warn_stretching(command.name, env);
  }
  return STM32_ERR_FAILED;
}

// A batch that fails stops the erase. Pages of earlier batches stay erased.
stm32_err erasePages(const stm32_handle& h, std::uint32_t first, std::uint32_t count) {
  const Env& env = envOf(h);
  const std::uint8_t code = h.commands.erase;
  const bool standard = code == 0x43;
  // Standard erase names each page in one byte, so the last page, first + count - 1, must not pass
  // STM32_STANDARD_ERASE_LAST_PAGE. First 10 with count 3 ends at page 12.
  if (standard && first + count - 1 > STM32_STANDARD_ERASE_LAST_PAGE) {
    say(env, "Error: the bootloader's erase command cannot name page %u (pages 0 to %u only)\n",
        first + count - 1, STM32_STANDARD_ERASE_LAST_PAGE);
    return STM32_ERR_FAILED;
  }
  const std::uint32_t batch = standard ? STM32_STANDARD_ERASE_BATCH : STM32_EXTENDED_ERASE_BATCH;
  std::vector<std::uint8_t> frame;
  while (count > 0) {
    // Each batch is a fresh command with its own frame and its own ACK.
    const std::uint32_t n = std::min(count, batch);
    if (stm32_send_command(h, code, 0) != STM32_ERR_OK) {
      say(env, "Can't initiate chip mass erase!\n");
      return STM32_ERR_FAILED;
    }
    frame.clear();
    if (standard) {
      // Standard frame: N-1, one byte per page, then the XOR. Pages 10 to 12 give 02 0A 0B 0C 0F.
      frame.push_back(static_cast<std::uint8_t>(n - 1));
      for (std::uint32_t i = 0; i < n; ++i) frame.push_back(static_cast<std::uint8_t>(first + i));
    } else {
      // Extended frame: N-1 and each page as two big-endian bytes, then the XOR. Pages 300 and 301
      // give 00 01 01 2C 01 2D 00.
      frame.push_back(static_cast<std::uint8_t>((n - 1) >> 8));
      frame.push_back(static_cast<std::uint8_t>(n - 1));
      for (std::uint32_t i = 0; i < n; ++i) {
        frame.push_back(static_cast<std::uint8_t>((first + i) >> 8));
        frame.push_back(static_cast<std::uint8_t>(first + i));
      }
    }
    frame.push_back(xorOf(frame));
    if (h.port->write(frame.data(), frame.size()) != PORT_ERR_OK) {
      say(env, standard ? "Erase failed.\n" : "Page-by-page erase error.\n");
      return STM32_ERR_FAILED;
    }
    // The ACK wait grows with the batch, kPageEraseTimeoutPerPageS seconds per page.
    if (stm32_wait_ack(h, kPageEraseTimeoutPerPageS * n) != STM32_ERR_OK) {
      if (!standard) {
        say(env, "Page-by-page erase failed. Check the maximum pages your device supports.\n");
      }
      if (portHas(h, PORT_STRETCH_NOTICE) && code != 0x45) stm32_warn_stretching("erase", env);
      return STM32_ERR_FAILED;
    }
    // The next batch starts right after the pages just erased.
    first += n;
    count -= n;
  }
  return STM32_ERR_OK;
}

}  // namespace

std::unique_ptr<stm32_handle> stm32_open(port_record& port, bool send_init, const Env& env) {
  auto h = std::make_unique<stm32_handle>();
  h->port = &port;
  h->env = &env;
  // Syncing happens only when the caller asks for it and the port's flags say the link needs it.
  if (send_init && (port.flags & PORT_SEND_INIT) != 0 && !initDevice(port, env)) return nullptr;

  // GET VERSION (0x01) replies with one byte, or with three under PORT_GVR_EXTRA: the version and
  // two option bytes. That reply has its own closing ACK.
  if (stm32_send_command(*h, 0x01, 0) != STM32_ERR_OK) {
    say(env, "stm32_send_command Error !!");
    return nullptr;
  }
  std::uint8_t gvr[3] = {};
  const std::size_t gvrLength = (port.flags & PORT_GVR_EXTRA) != 0 ? 3 : 1;
  if (port.read(gvr, gvrLength) != PORT_ERR_OK) return nullptr;
  h->bootloader_version = gvr[0];
  h->option1 = gvr[1];
  h->option2 = gvr[2];
  if (stm32_wait_ack(*h, 0) != STM32_ERR_OK) return nullptr;

  std::uint8_t reply[STM32_REPLY_BUFFER] = {};
  // The expected count matters only on links without PORT_BYTE_READS, where the reply is read as
  // one frame.
  if (stm32_read_reply(*h, 0x00, reply, expectedGetCount(port, h->bootloader_version)) != 0) {
    return nullptr;
  }
  h->version = reply[1];
  // reply[0] counts the codes after the version byte in reply[1], so the codes sit at reply[2 +
  // i]. A count byte of 0xFF is taken as an empty list.
  const unsigned count = reply[0] == 0xFF ? 0 : reply[0];
  bool reported = false;
  for (unsigned i = 0; i < count; ++i) {
    const std::uint8_t code = reply[2 + i];
    std::uint8_t* slot = slotFor(h->commands, code);
    if (slot == nullptr) {
      // Unknown codes are gathered on one line: the first opens the list, later ones append, and
      // the closing parenthesis follows the loop.
      say(env, reported ? ", 0x%2x" : "GET returns unknown commands (0x%2x", code);
      reported = true;
    } else if (*slot == STM32_NO_CODE || code >= *slot) {
      *slot = code;
    }
  }
  if (reported) say(env, ")\n");
  if (stm32_wait_ack(*h, 0) != STM32_ERR_OK) return nullptr;

  const stm32_command_set& set = h->commands;
  // GET, GET VERSION and GET ID are required here. Every other operation checks its own slot
  // before use.
  if (set.get == STM32_NO_CODE || set.get_version == STM32_NO_CODE || set.get_id == STM32_NO_CODE) {
    say(env, "Error: bootloader did not returned correct information from GET command\n");
    return nullptr;
  }

  if (stm32_read_reply(*h, set.get_id, reply, 1) != 0) return nullptr;
  // The first byte is the id length minus one. The mask turns 0xFF into 0, which is refused. A
  // byte of 1 gives two id bytes, so 04 13 yields product id 0x413.
  const unsigned idBytes = (reply[0] + 1u) & 0xFFu;
  if (idBytes < 2) {
    say(env, "Only %d bytes sent in the PID, unknown/unsupported device\n", idBytes);
    return nullptr;
  }
  h->product_id = static_cast<std::uint16_t>(reply[1] << 8 | reply[2]);
  if (idBytes > 2) {
    say(env, "This bootloader returns %d extra bytes in PID:", idBytes);
    for (unsigned i = 2; i <= idBytes; ++i) say(env, " %02x", reply[i]);
    say(env, "\n");
  }
  if (stm32_wait_ack(*h, 0) != STM32_ERR_OK) return nullptr;

  // The chip entry supplies the flash, RAM and flag data that reset, run-code and mass erase rely
  // on.
  h->chip = stm32_find_chip(h->product_id);
  if (h->chip == nullptr) {
    say(env, "Unknown/unsupported device (Device ID: 0x%03x)\n", h->product_id);
    return nullptr;
  }
  return h;
}

stm32_err stm32_send_command(const stm32_handle& h, std::uint8_t code, unsigned timeout_s) {
  const Env& env = envOf(h);
  // A command is its code and then its complement: 0x11 goes out as 11 EE.
  const std::uint8_t frame[2] = {code, static_cast<std::uint8_t>(code ^ 0xFF)};
  if (h.port->write(frame, 2) != PORT_ERR_OK) {
    say(env, "Failed to send command\n");
    return STM32_ERR_FAILED;
  }
  const stm32_err ack = stm32_wait_ack(h, timeout_s);
  if (ack == STM32_ERR_OK) return STM32_ERR_OK;
  if (ack == STM32_ERR_NACK) {
    say(env, "Got NACK from device on command 0x%02x\n", code);
  } else {
    say(env, "Unexpected reply from device on command 0x%02x\n", code);
  }
  return STM32_ERR_FAILED;
}

stm32_err stm32_wait_ack(const stm32_handle& h, unsigned timeout_s) {
  const Env& env = envOf(h);
  // Without PORT_ACK_TIMEOUTS, or with a timeout of 0, timeoutUs is 0 and the first port time-out
  // ends the wait.
  const std::uint64_t timeoutUs =
      portHas(h, PORT_ACK_TIMEOUTS) ? std::uint64_t{timeout_s} * kUsPerSecond : 0;
  const std::uint64_t start = env.clock->nowUs();
  // BUSY bytes are tolerated until this deadline: the requested time-out, or kBusyWithoutTimeoutS
  // seconds when there is none.
  const std::uint64_t busyDeadline =
      start + (timeoutUs != 0 ? timeoutUs : std::uint64_t{kBusyWithoutTimeoutS} * kUsPerSecond);
  for (;;) {
    std::uint8_t byte = 0;
    const port_err result = h.port->read(&byte, 1);
    // Empty reads are retried only while the requested time-out lasts. A 5 s wait on the serial
    // port's 0.5 s reads allows about ten of them.
    if (result == PORT_ERR_TIMEOUT && timeoutUs != 0 && env.clock->nowUs() < start + timeoutUs) {
      continue;
    }
    if (result != PORT_ERR_OK) break;
    if (byte == STM32_BUSY) {
      if (env.clock->nowUs() < busyDeadline) continue;
      break;
    }
    if (byte == STM32_ACK) return STM32_ERR_OK;
    if (byte == STM32_NACK) return STM32_ERR_NACK;
    say(env, "Got byte 0x%02x instead of ACK\n", byte);
    return STM32_ERR_FAILED;
  }
  say(env, "Failed to read ACK byte\n");
  return STM32_ERR_FAILED;
}

int stm32_read_reply(const stm32_handle& h, std::uint8_t code, std::uint8_t* buffer,
                     std::uint8_t expected_count) {
  port_record& port = *h.port;
  if (stm32_send_command(h, code, 0) != STM32_ERR_OK) return 1;
  // Counted replies arrive as a count byte, then count + 1 more bytes, so the buffer needs 2 +
  // count bytes. The closing ACK is left to the caller.
  if (portHas(h, PORT_BYTE_READS)) {
    if (port.read(buffer, 1) != PORT_ERR_OK) return 1;
    return port.read(buffer + 1, buffer[0] + 1u) == PORT_ERR_OK ? 0 : 1;
  }
  // Links that read a reply as one frame: when the device's count differs from the expected one,
  // resynchronise and read the reply again with the device's count.
  if (port.read(buffer, expected_count + 2u) == PORT_ERR_OK) {
    // A one-frame read of expected_count + 2 bytes with a matching count needs nothing more.
    if (buffer[0] == expected_count) return 0;
  } else {
    // If the frame read fails, the link is resynced, the command is sent again, and only the count
    // byte is read to learn the device's count.
    if (stm32_resync(h) != 0 || stm32_send_command(h, code, 0) != STM32_ERR_OK ||
        port.read(buffer, 1) != PORT_ERR_OK) {
      return 1;
    }
  }
  // Both mismatch paths arrive here with the device's count in buffer[0]. The command is sent once
  // more and the full reply is read with that count.
  const std::uint8_t count = buffer[0];
  say(envOf(h), "Re sync (len = %d)\n", count);
  if (stm32_resync(h) != 0 || stm32_send_command(h, code, 0) != STM32_ERR_OK) return 1;
  return port.read(buffer, count + 2u) == PORT_ERR_OK ? 0 : 1;
}

// Probes with FF 00 (a command pair the bootloader refuses) until it answers NACK. Bytes still on
// their way from an earlier reply are read and dropped before probing again, so that no stray NACK
// is left for the next command.
int stm32_resync(const stm32_handle& h) {
  const Env& env = envOf(h);
  const std::uint64_t start = env.clock->nowUs();
  // expired is checked between probes and while draining, so a link that keeps sending other bytes
  // still gives up after kResyncTimeoutS.
  const auto expired = [&] {
    return env.clock->nowUs() - start >= std::uint64_t{kResyncTimeoutS} * kUsPerSecond;
  };
  const std::uint8_t probe[2] = {0xFF, 0x00};
  for (;;) {
    if (h.port->write(probe, 2) != PORT_ERR_OK) {
      // A failed write pauses before the next probe.
      env.clock->sleepUs(kResyncRetryPauseUs);
    } else {
      std::uint8_t byte = 0;
      // Bytes other than NACK are dropped. A read time-out leaves this loop and a new probe is
      // sent.
      while (h.port->read(&byte, 1) == PORT_ERR_OK) {
        if (byte == STM32_NACK) return 0;
        if (expired()) return 1;
        byte = 0;
      }
    }
    if (expired()) return 1;
  }
}

stm32_err stm32_read_memory(const stm32_handle& h, std::uint32_t address, std::uint8_t* data,
                            std::size_t length) {
  const Env& env = envOf(h);
  if (length == 0) return STM32_ERR_OK;
  // One read moves at most STM32_MAX_FRAME bytes.
  if (length > STM32_MAX_FRAME) {
    say(env, "Error: READ length limit at 256 bytes\n");
    return STM32_ERR_FAILED;
  }
  if (h.commands.read_memory == STM32_NO_CODE) {
    say(env, "Error: READ command not implemented in bootloader.\n");
    return STM32_ERR_NO_COMMAND;
  }
  // After the command and the address frame with its ACK, the length minus one goes out as a
  // command byte with its complement: 256 bytes is FF 00. The data follows.
  if (stm32_send_command(h, h.commands.read_memory, 0) != STM32_ERR_OK ||
      sendAddressFrame(h, address) != STM32_ERR_OK || stm32_wait_ack(h, 0) != STM32_ERR_OK ||
      stm32_send_command(h, static_cast<std::uint8_t>(length - 1), 0) != STM32_ERR_OK ||
      h.port->read(data, length) != PORT_ERR_OK) {
    return STM32_ERR_FAILED;
  }
  return STM32_ERR_OK;
}

stm32_err stm32_write_memory(const stm32_handle& h, std::uint32_t address, const std::uint8_t* data,
                             std::size_t length) {
  const Env& env = envOf(h);
  if (length == 0) return STM32_ERR_OK;
  if (length > STM32_MAX_FRAME) return STM32_ERR_FAILED;
  if (address % 4 != 0) {
    say(env, "Error: WRITE address must be 4 byte aligned\n");
    return STM32_ERR_FAILED;
  }
  const std::uint8_t code = h.commands.write_memory;
  if (code == STM32_NO_CODE) {
    say(env, "Error: WRITE command not implemented in bootloader.\n");
    return STM32_ERR_NO_COMMAND;
  }
  if (stm32_send_command(h, code, 0) != STM32_ERR_OK ||
      sendAddressFrame(h, address) != STM32_ERR_OK || stm32_wait_ack(h, 0) != STM32_ERR_OK) {
    return STM32_ERR_FAILED;
  }
  // Count byte, the data padded with 0xFF to whole words, and the XOR of everything before it.
  const std::size_t padded = (length + 3) & ~std::size_t{3};
  std::uint8_t frame[STM32_MAX_FRAME + 2];
  // Example: 5 bytes pad to 8, so 07, the five bytes, three FF and the checksum go out as 10
  // bytes.
  frame[0] = static_cast<std::uint8_t>(padded - 1);
  std::copy(data, data + length, frame + 1);
  std::fill(frame + 1 + length, frame + 1 + padded, 0xFF);
  std::uint8_t sum = 0;
  for (std::size_t i = 0; i < padded + 1; ++i) sum ^= frame[i];
  frame[padded + 1] = sum;
  if (h.port->write(frame, padded + 2) != PORT_ERR_OK) return STM32_ERR_FAILED;
  // The ACK wait uses kWriteAckTimeoutS. With code 0x32, the port gets no clock-stretching notice
  // on failure.
  if (stm32_wait_ack(h, kWriteAckTimeoutS) != STM32_ERR_OK) {
    if (portHas(h, PORT_STRETCH_NOTICE) && code != 0x32) stm32_warn_stretching("write", env);
    return STM32_ERR_FAILED;
  }
  return STM32_ERR_OK;
}

stm32_err stm32_write_unprotect(const stm32_handle& h) {
  return runProtection(h, {&stm32_command_set::write_unprotect, 0x74, 1,
                           "Error: Failed to WRITE UNPROTECT\n", "WRITE UNPROTECT"});
}

stm32_err stm32_write_protect(const stm32_handle& h) {
  return runProtection(h, {&stm32_command_set::write_protect, 0x64, 1,
                           "Error: Failed to WRITE PROTECT\n", "WRITE PROTECT"});
}

stm32_err stm32_readout_unprotect(const stm32_handle& h) {
  // Readout unprotect waits kReadoutUnprotectTimeoutS for its second ACK, where the other three
  // wait 1 s.
  return runProtection(h, {&stm32_command_set::readout_unprotect, 0x93, kReadoutUnprotectTimeoutS,
                           "Error: Failed to READOUT UNPROTECT\n", "READOUT UNPROTECT"});
}

stm32_err stm32_readout_protect(const stm32_handle& h) {
  return runProtection(h, {&stm32_command_set::readout_protect, 0x83, 1,
                           "Error: Failed to READOUT PROTECT\n", "READOUT PROTECT"});
}

stm32_err stm32_erase_memory(const stm32_handle& h, std::uint32_t first_page, std::uint32_t count) {
  const Env& env = envOf(h);
  if (count == 0) return STM32_ERR_OK;
  // The page range is checked before the command set. The sum is taken in 64 bits so it cannot
  // wrap.
  if (first_page > STM32_MAX_PAGE ||
      (count != STM32_MASS_ERASE && std::uint64_t{first_page} + count > STM32_MAX_PAGE)) {
    const std::uint64_t last =
        count == STM32_MASS_ERASE ? first_page : std::uint64_t{first_page} + count - 1;
    say(env, "Error: cannot erase pages %u to %llu: the bootloader takes page numbers below %u\n",
        first_page, static_cast<unsigned long long>(last), STM32_MAX_PAGE);
    return STM32_ERR_FAILED;
  }
  const std::uint8_t code = h.commands.erase;
  if (code == STM32_NO_CODE) {
    say(env, "Error: ERASE command not implemented in bootloader.\n");
    return STM32_ERR_NO_COMMAND;
  }
  // An explicit page count goes to page erase.
  if (count != STM32_MASS_ERASE) return erasePages(h, first_page, count);

  // Such chips erase page by page from first_page up to, but not including, the page number that
  // flash_address_to_page gives for flash_end.
  if ((h.chip->flags & CHIP_NO_MASS_ERASE) != 0) {
    // Page by page over the rest of the flash from the first page.
    const std::uint32_t total = flash_address_to_page(*h.chip, h.chip->flash_end);
    if (first_page >= total) return STM32_ERR_OK;
    return erasePages(h, first_page, total - first_page);
  }
  if (stm32_send_command(h, code, 0) != STM32_ERR_OK) {
    say(env, "Can't initiate chip mass erase!\n");
    return STM32_ERR_FAILED;
  }
  // Standard erase (0x43): a mass erase is the byte FF sent like a command, FF 00, with
  // kMassEraseTimeoutS.
  if (code == 0x43) {
    if (stm32_send_command(h, 0xFF, kMassEraseTimeoutS) == STM32_ERR_OK) return STM32_ERR_OK;
    if (portHas(h, PORT_STRETCH_NOTICE)) stm32_warn_stretching("mass erase", env);
    return STM32_ERR_FAILED;
  }
  // Extended erase: the page count FF FF followed by its XOR, 00.
  const std::uint8_t frame[3] = {0xFF, 0xFF, 0x00};
  if (h.port->write(frame, 3) != PORT_ERR_OK) {
    say(env, "Mass erase error.\n");
    return STM32_ERR_FAILED;
  }
  if (stm32_wait_ack(h, kMassEraseTimeoutS) == STM32_ERR_OK) return STM32_ERR_OK;
  say(env, "Mass erase failed. Try specifying the number of pages to be erased.\n");
  if (portHas(h, PORT_STRETCH_NOTICE) && code != 0x45) stm32_warn_stretching("mass erase", env);
  return STM32_ERR_FAILED;
}

stm32_err stm32_go(const stm32_handle& h, std::uint32_t address) {
  if (h.commands.go == STM32_NO_CODE) {
    say(envOf(h), "Error: GO command not implemented in bootloader.\n");
    return STM32_ERR_NO_COMMAND;
  }
  if (stm32_send_command(h, h.commands.go, 0) != STM32_ERR_OK ||
      sendAddressFrame(h, address) != STM32_ERR_OK || stm32_wait_ack(h, 0) != STM32_ERR_OK) {
    return STM32_ERR_FAILED;
  }
  return STM32_ERR_OK;
}

stm32_err stm32_run_code(const stm32_handle& h, std::uint32_t address,
                         const std::uint8_t (&code)[STM32_CODE_SIZE]) {
  const Env& env = envOf(h);
  if (address % 4 != 0) {
    say(env, "Error: code address must be 4 byte aligned\n");
    return STM32_ERR_FAILED;
  }
  // The block is written to RAM and nowhere else.
  const stm32_chip& chip = *h.chip;
  // address is known to be inside RAM before ram_end - address is taken, so the subtraction cannot
  // wrap.
  if (address < chip.ram_start || address > chip.ram_end ||
      chip.ram_end - address < STM32_CODE_BLOCK_SIZE) {
    say(env, "Error: the device's RAM (0x%08x to 0x%08x) cannot hold %zu bytes of code at 0x%08x\n",
        chip.ram_start, chip.ram_end, STM32_CODE_BLOCK_SIZE, address);
    return STM32_ERR_FAILED;
  }
  std::uint8_t block[STM32_CODE_BLOCK_SIZE];
  // Two little-endian words start the block, with the code 8 bytes in. At 0x20000000 the entry
  // word is 0x20000009.
  const std::uint32_t words[2] = {kStubStackPointer, address + 9};  // entry: 8 bytes in, Thumb bit
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < 4; ++i) block[w * 4 + i] = static_cast<std::uint8_t>(words[w] >> (8 * i));
  }
  std::copy(code, code + STM32_CODE_SIZE, block + 8);
  if (stm32_write_memory(h, address, block, sizeof block) != STM32_ERR_OK) return STM32_ERR_FAILED;
  // GO is given the block's start, where the two words sit.
  return stm32_go(h, address);
}

stm32_err stm32_reset_device(const stm32_handle& h) {
  const bool optionReload = (h.chip->flags & CHIP_RESET_BY_OPTION_RELOAD) != 0;
  // The stub is always placed at the start of RAM.
  return stm32_run_code(h, h.chip->ram_start,
                        optionReload ? kResetByOptionReloadStub : kResetBySystemRequestStub);
}

stm32_err stm32_device_crc(const stm32_handle& h, std::uint32_t address, std::uint32_t length,
                           std::uint32_t& crc) {
  const Env& env = envOf(h);
  if (address % 4 != 0 || length % 4 != 0) {
    say(env, "Start and end addresses must be 4 byte aligned\n");
    return STM32_ERR_FAILED;
  }
  if (h.commands.crc == STM32_NO_CODE) {
    say(env, "Error: CRC command not implemented in bootloader.\n");
    return STM32_ERR_NO_COMMAND;
  }
  std::uint8_t reply[5] = {};
  // After the length frame, two ACKs are awaited, then four CRC bytes and their XOR are read.
  if (stm32_send_command(h, h.commands.crc, 0) != STM32_ERR_OK ||
      sendAddressFrame(h, address) != STM32_ERR_OK || stm32_wait_ack(h, 0) != STM32_ERR_OK ||
      sendAddressFrame(h, length) != STM32_ERR_OK || stm32_wait_ack(h, 0) != STM32_ERR_OK ||
      stm32_wait_ack(h, 0) != STM32_ERR_OK || h.port->read(reply, 5) != PORT_ERR_OK) {
    return STM32_ERR_FAILED;
  }
  // The reply is checked like an address frame and then read big-endian.
  if ((reply[0] ^ reply[1] ^ reply[2] ^ reply[3]) != reply[4]) return STM32_ERR_FAILED;
  crc = std::uint32_t{reply[0]} << 24 | std::uint32_t{reply[1]} << 16 |
        std::uint32_t{reply[2]} << 8 | reply[3];
  return STM32_ERR_OK;
}

std::uint32_t stm32_crc_update(std::uint32_t crc, const std::uint8_t* buffer, std::size_t length,
                               const Env& env) {
  // A length that is not a whole number of words gives 0.
  if (length % 4 != 0) {
    say(env, "Buffer length must be multiple of 4 bytes\n");
    return 0;
  }
  for (std::size_t i = 0; i < length; i += 4) {
    // Each word is taken little-endian and shifted through most significant bit first with
    // polynomial 0x04C11DB7. There is no reflection and no final XOR, and the caller supplies the
    // starting value.
    crc ^= std::uint32_t{buffer[i]} | std::uint32_t{buffer[i + 1]} << 8 |
           std::uint32_t{buffer[i + 2]} << 16 | std::uint32_t{buffer[i + 3]} << 24;
    for (int bit = 0; bit < 32; ++bit) {
      crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
  }
  return crc;
}

stm32_err stm32_compute_crc(const stm32_handle& h, std::uint32_t address, std::uint32_t length,
                            std::uint32_t& crc) {
  const Env& env = envOf(h);
  if (address % 4 != 0 || length % 4 != 0) {
    say(env, "Start and end addresses must be 4 byte aligned\n");
    return STM32_ERR_FAILED;
  }
  // The bootloader's own CRC command is used when it has one. Otherwise memory is read and hashed
  // here, starting from 0xFFFFFFFF.
  if (h.commands.crc != STM32_NO_CODE) return stm32_device_crc(h, address, length, crc);

  std::uint32_t value = 0xFFFFFFFFu;
  // Percent per byte. For 1024 bytes, the line shows 25.00% after the first 256.
  const float step = 100.0f / static_cast<float>(length);
  const std::uint32_t start = address;
  std::uint32_t left = length;
  std::uint8_t buffer[STM32_MAX_FRAME];
  while (left > 0) {
    const std::uint32_t n = std::min<std::uint32_t>(left, STM32_MAX_FRAME);
    if (stm32_read_memory(h, address, buffer, n) != STM32_ERR_OK) {
      say(env, "Failed to read memory at address 0x%08x, target write-protected?\n", address);
      return STM32_ERR_FAILED;
    }
    value = stm32_crc_update(value, buffer, n, env);
    address += n;
    left -= n;
    say(env, "\rCRC address 0x%08x (%.2f%%) ", address,
        static_cast<double>(static_cast<float>(address - start) * step));
    // The flush keeps the carriage-return progress line current between reads.
    env.err->flush();
  }
  say(env, "Done.\n");
  crc = value;
  return STM32_ERR_OK;
}

void stm32_warn_stretching(const char* operation, const Env& env) {
  say(env, "Attention !!!\n");
  say(env, "\tThis %s error could be caused by your I2C\n", operation);
  say(env, "\tcontroller not accepting \"clock stretching\"\n");
  say(env, "\tas required by bootloader.\n");
  say(env, "\tCheck the I2C notes in this flasher's documentation.\n");
}

}  // namespace flasher
