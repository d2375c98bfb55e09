// Shared pieces of the update worker's tests: run set-ups, recognized records and readers of what
// a simulated HID unit received.
#pragma once

#include "pages/update/worker/worker_context.h"
#include "sim/firmware_builders.h"
#include "sim/hid_unit.h"
#include "sim/temp_dir.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace update_worker::testing {

// The record recognition leaves for a unit of `model` running `major`.`minor`.
inline device_data::ORVABluetoothDeviceData recordOf(int model, int major = 1, int minor = 2,
                                                     int secondaryType = 0, int secondary = 0) {
  device_data::ORVABluetoothDeviceData record;
  record.setDeviceRecognized(model);
  record.setDeviceVersionMajor(major);
  record.setDeviceVersionMinor(minor);
  record.setDeviceSecondaryVersionType(secondaryType);
  record.setDeviceSecondaryVersion(secondary);
  return record;
}

// An update (mode 5) of `model` with the image `file`, the archive folder inside `dir`.
inline RunSetup setupFor(int model, int usbStatus, const std::filesystem::path& file,
                         const sim::TempDir& dir, int mode = kModeUpdate) {
  RunSetup setup;
  setup.model = model;
  setup.mode = mode;
  setup.usbStatus = usbStatus;
  setup.firmwareFile = file;
  setup.archiveFolder = dir.path() / "archive";
  setup.backupFile = setup.archiveFolder / "unit.vexaarch";
  setup.record = recordOf(model);
  return setup;
}

// A sectioned image of records for `model`; with `placesInEntries` its entries carry the sections'
// places too (valid in either layout).
inline sim::Bytes recordsImage(int model, std::vector<sim::SectionSpec> sections,
                               bool placesInEntries = false) {
  return sim::buildSectionedImage({.productId = static_cast<std::uint32_t>(model),
                                   .layout = device_link::SectionLayout::kRecords,
                                   .sections = std::move(sections),
                                   .placesInEntries = placesInEntries});
}

// A command report as the unit received it.
struct Received {
  std::uint8_t command;
  sim::Bytes data;  // 0x06/0x0E chunks: the chunk; others: bytes 2 onward
};

// The command reports the unit received, chunks cut to their stated length.
inline std::vector<Received> receivedCommands(const sim::HidUnit& unit) {
  std::vector<Received> list;
  for (const sim::HidRecord& record : unit.transcript()) {
    if (record.op != sim::HidOp::Write || record.bytes.size() < 4 ||
        record.bytes.size() == sim::HidUnit::kQuerySize) {
      continue;
    }
    const std::uint8_t command = record.bytes[1];
    const bool chunk = command == 0x06 || command == 0x0E;
    const std::size_t length = chunk ? (std::size_t{record.bytes[2]} << 8 | record.bytes[3]) : 0;
    if (chunk && 4 + length <= record.bytes.size()) {
      list.push_back({command, sim::Bytes(record.bytes.begin() + 4,
                                          record.bytes.begin() + 4 + static_cast<long>(length))});
    } else {
      list.push_back({command, sim::Bytes(record.bytes.begin() + 2, record.bytes.end())});
    }
  }
  return list;
}

// The bytes of every data chunk, joined.
inline sim::Bytes chunkBytes(const std::vector<Received>& commands) {
  sim::Bytes bytes;
  for (const Received& r : commands) {
    if (r.command == 0x06 || r.command == 0x0E)
      bytes.insert(bytes.end(), r.data.begin(), r.data.end());
  }
  return bytes;
}

// The command codes only.
inline std::vector<std::uint8_t> codesOf(const std::vector<Received>& commands) {
  std::vector<std::uint8_t> codes;
  for (const Received& r : commands) codes.push_back(r.command);
  return codes;
}

// True when every byte of a non-chunk command from byte 2 + `from` on is zero.
inline bool clearedFrom(const Received& r, std::size_t from) {
  for (std::size_t i = from; i < r.data.size(); ++i) {
    if (r.data[i] != 0) return false;
  }
  return true;
}

}  // namespace update_worker::testing
