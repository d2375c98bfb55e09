/*
 * Joins a CsrUnit and a DfuUnit on one USB device and routes each request by mode. HCI class
 * requests go to the CSR side and everything else to DFU. In firmware mode the CSR side is shut
 * out entirely. The constructor claims the device last, overriding the CsrUnit member that set
 * itself as the function.
 */
#include "sim/csr_dfu_unit.h"

namespace sim {
namespace {

// BCCMD travels in HCI commands: class requests to the device.
constexpr std::uint8_t kHciCommand = 0x20;

}  // namespace

CsrDfuUnit::CsrDfuUnit(UsbDevice& device, std::uint16_t normalId, std::uint16_t firmwareId,
                       device_link::Timing& timing)
    : csr(device), dfu(device, normalId, firmwareId, timing) {
  device.function = this;
}

UsbFunction::Result CsrDfuUnit::control(UsbDevice& device, std::uint8_t requestType,
                                        std::uint8_t request, std::uint16_t value,
                                        std::uint16_t index, std::span<std::uint8_t> data) {
  if (requestType == kHciCommand) {
    // The DFU loader has no HCI.
    if (dfu.inFirmwareMode()) return {UsbError::Pipe, 0};
    return csr.control(device, requestType, request, value, index, data);
  }
  return dfu.control(device, requestType, request, value, index, data);
}

std::optional<std::size_t> CsrDfuUnit::interruptIn(std::span<std::uint8_t> out) {
  if (dfu.inFirmwareMode()) return std::nullopt;
  return csr.interruptIn(out);
}

std::optional<std::uint64_t> CsrDfuUnit::interruptReadyAtMs() const {
  if (dfu.inFirmwareMode()) return std::nullopt;
  return csr.interruptReadyAtMs();
}

void CsrDfuUnit::reset(UsbDevice& device) {
  // Only the DFU side is reset; the CSR store in csr carries over.
  dfu.reset(device);
}

}  // namespace sim
