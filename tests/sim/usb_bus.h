// A simulated USB bus behind both USB seams: an ordered device list with descriptors and
// configuration trees, open and claim results per device and interface, asynchronous
// interrupt-in transfers, counters and a transcript per device. Units (CSR, DFU) plug in as the
// function behind a device's endpoints.
#pragma once

#include "device_link/usb01_backend.h"
#include "device_link/usb1_backend.h"
#include "sim/fake_timing.h"
#include "sim/thread_watch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sim {

// One failure, mapped to a libusb-1.0 code on one face and an errno on the other.
enum class UsbError { None, NotFound, Busy, Access, Io, Pipe, NoDevice, Timeout };
int libusbCode(UsbError error);
int errnoCode(UsbError error);

struct UsbAlt {
  int number = 0;  // bInterfaceNumber
  std::uint8_t interfaceClass = 0;
  std::uint8_t subClass = 0;
  std::uint8_t protocol = 0;
  int alternate = 0;
};
// configuration -> interfaces -> alternate settings
using UsbInterfaceTree = std::vector<UsbAlt>;
using UsbConfigTree = std::vector<UsbInterfaceTree>;

class UsbDevice;

// What a unit does behind endpoint 0 and its interrupt-in endpoint.
class UsbFunction {
 public:
  struct Result {
    UsbError error = UsbError::None;
    int bytes = 0;
  };
  virtual ~UsbFunction() = default;
  virtual Result control(UsbDevice& device, std::uint8_t requestType, std::uint8_t request,
                         std::uint16_t value, std::uint16_t index,
                         std::span<std::uint8_t> data) = 0;
  // Bytes ready on the interrupt-in endpoint, taken into `out`; nullopt when nothing is pending.
  virtual std::optional<std::size_t> interruptIn(std::span<std::uint8_t>) { return std::nullopt; }
  // When (on the bus's clock) bytes held back on the interrupt-in endpoint become ready; nullopt
  // when none are held back.
  virtual std::optional<std::uint64_t> interruptReadyAtMs() const { return std::nullopt; }
  virtual void reset(UsbDevice&) {}
};

struct ControlRecord {
  std::uint8_t requestType = 0;
  std::uint8_t request = 0;
  std::uint16_t value = 0;
  std::uint16_t index = 0;
  std::vector<std::uint8_t> data;  // what the host sent (OUT) or asked room for (IN: zeros)
  int timeoutMs = 0;
};

class UsbDevice {
 public:
  UsbDevice(std::uint16_t vendorId, std::uint16_t productId, std::uint8_t deviceClass,
            std::vector<UsbConfigTree> configs);

  std::uint16_t vendorId;
  std::uint16_t productId;
  std::uint8_t deviceClass;
  std::uint16_t deviceRelease = 0x0100;  // bcdDevice
  std::vector<UsbConfigTree> configs;

  // Results the device gives; claims of interfaces missing from the tree fail as NotFound.
  UsbError openError = UsbError::None;
  UsbError descriptorError = UsbError::None;
  std::map<int, UsbError> claimErrors;
  std::optional<UsbError> claimErrorAll;  // every claim, when set
  UsbFunction* function = nullptr;

  // Counters and transcript.
  int opens = 0;
  int closes = 0;
  int resets = 0;
  std::vector<int> claims;    // interface numbers, in order of the attempts
  std::vector<int> releases;  // interface numbers
  std::vector<ControlRecord> controls;
  std::vector<std::string> transcript;

  bool present = true;
  unsigned generation = 0;  // changes at each re-enumeration; older handles go stale
  // The bus's clock (null when the bus has none): what a unit times its replies by.
  FakeTiming* clock = nullptr;

  void vanish();
  // Comes back (possibly under another product id and configuration tree); old handles go stale.
  void reenumerate(std::uint16_t newProductId, std::vector<UsbConfigTree> newConfigs);
  bool hasInterface(int number) const;
  void note(std::string line) { transcript.push_back(std::move(line)); }
};

// A default tree: one configuration with interface 0 (vendor-specific class).
std::vector<UsbConfigTree> singleInterface();

class UsbBus {
 public:
  // `clock`, when given, is the link's fake clock: a control transfer that a unit lets time out
  // (UsbError::Timeout) costs the transfer's time-out on it, as the host waits that long, and a
  // round of event handling in which no transfer completes costs its time-out, or the time until
  // a unit's held-back reply becomes ready when that comes first.
  explicit UsbBus(FakeTiming* clock = nullptr);
  ~UsbBus();
  UsbBus(const UsbBus&) = delete;
  UsbBus& operator=(const UsbBus&) = delete;

  // Appends a device to the list (list order is bus order).
  UsbDevice& add(std::uint16_t vendorId, std::uint16_t productId, std::uint8_t deviceClass = 0,
                 std::vector<UsbConfigTree> configs = singleInterface());

  device_link::Usb1Backend& usb1();
  device_link::Usb01Backend& usb01();

  // Faults and settings of the bus.
  UsbError listError = UsbError::None;  // libusb_get_device_list fails
  bool noBusses = false;                // the 0.1 walk finds no bus
  int cancelRounds = 0;  // event rounds a cancelled transfer takes before it reports back

  // Counters.
  int rescans = 0;      // usb_find_devices calls
  int deviceLists = 0;  // libusb_get_device_list calls
  int listsFreed = 0;
  int eventRounds = 0;  // libusb_handle_events_timeout calls
  int submits = 0;      // interrupt transfers submitted
  int cancels = 0;
  // The lengths interrupt-in transfers were submitted with, in order.
  std::vector<std::size_t> interruptReadLengths;
  // Interrupt-in transfers that overflowed: shorter than the packet that came, and not a whole
  // number of 16-byte packets. The packet is lost; the transfer completes with nothing.
  int overflows = 0;
  // Misuse the layer must never commit: freeing or resubmitting a transfer in flight, using
  // a freed transfer.
  int transferMisuse = 0;
  // Calls from a forbidden thread are refused (as a failed or empty call) and noted here.
  ThreadWatch threadWatch;
  int openHandles() const;  // handles opened and not yet closed, both faces
  int transfersInFlight() const;

  struct Impl;

 private:
  std::vector<std::unique_ptr<UsbDevice>> devices_;
  FakeTiming* clock_;
  std::unique_ptr<Impl> impl_;
  friend struct Impl;
};

}  // namespace sim
