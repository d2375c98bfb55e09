// A CSR unit that takes its firmware through USB DFU: one device with both functions. In normal
// mode BCCMD requests reach the persistent store and the DFU run-time interface takes DETACH; after
// DETACH and a USB reset the unit re-enumerates under its firmware-management product id and
// answers DFU requests only; after the download and manifestation the next reset brings it back
// in normal mode, store kept, with the new image. The DFU unit's faults apply (see dfu_unit.h).
#pragma once

#include "sim/csr_unit.h"
#include "sim/dfu_unit.h"

namespace sim {

class CsrDfuUnit final : public UsbFunction {
 public:
  CsrDfuUnit(UsbDevice& device, std::uint16_t normalId, std::uint16_t firmwareId,
             device_link::Timing& timing);

  CsrUnit csr;
  DfuUnit dfu;

  Result control(UsbDevice& device, std::uint8_t requestType, std::uint8_t request,
                 std::uint16_t value, std::uint16_t index, std::span<std::uint8_t> data) override;
  std::optional<std::size_t> interruptIn(std::span<std::uint8_t> out) override;
  std::optional<std::uint64_t> interruptReadyAtMs() const override;
  void reset(UsbDevice& device) override;
};

}  // namespace sim
