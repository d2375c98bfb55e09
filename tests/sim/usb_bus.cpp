/*
 * Implements the simulated bus. Two backend faces, one per USB seam, turn their calls into shared
 * Impl steps that act on UsbDevice records and keep the bus's counters. Impl owns every handle,
 * transfer and device list for the bus's whole life, and the faces hand out their addresses as the
 * seams' opaque pointers. A handle is live only while its device is present and still at the
 * generation it was opened at. Interrupt-in transfers complete only inside event rounds, which
 * pull packets from the device's UsbFunction and move the fake clock when nothing completes.
 */
#include "sim/usb_bus.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace sim {

using device_link::Usb01Device;
using device_link::Usb01Handle;
using device_link::Usb1Device;
using device_link::Usb1DeviceList;
using device_link::Usb1Handle;
using device_link::Usb1Transfer;
using device_link::Usb1TransferCallback;
using device_link::UsbAltSetting;
using device_link::UsbDeviceIds;

// Maps each error to the matching libusb-1.0 code, with None as the success value 0.
int libusbCode(UsbError error) {
  switch (error) {
    case UsbError::None:
      return 0;
    case UsbError::Io:
      return -1;
    case UsbError::Access:
      return -3;
    case UsbError::NoDevice:
      return -4;
    case UsbError::NotFound:
      return -5;
    case UsbError::Busy:
      return -6;
    case UsbError::Timeout:
      return -7;
    case UsbError::Pipe:
      return -9;
  }
  // Reached only for a value outside the enumerators; -99 is libusb's catch-all code.
  return -99;
}

// Positive errno values for the 0.1 face; Face01::fail negates them for its return value.
int errnoCode(UsbError error) {
  switch (error) {
    case UsbError::None:
      return 0;
    case UsbError::Io:
      return EIO;
    case UsbError::Access:
      return EACCES;
    case UsbError::NoDevice:
      return ENODEV;
    case UsbError::NotFound:
      return ENOENT;
    case UsbError::Busy:
      return EBUSY;
    case UsbError::Timeout:
      return ETIMEDOUT;
    case UsbError::Pipe:
      return EPIPE;
  }
  return EIO;
}

UsbDevice::UsbDevice(std::uint16_t vendor, std::uint16_t product, std::uint8_t cls,
                     std::vector<UsbConfigTree> trees)
    : vendorId(vendor), productId(product), deviceClass(cls), configs(std::move(trees)) {}

// Bumping the generation makes every handle opened so far fail live(), even if the device comes
// back later.
void UsbDevice::vanish() {
  present = false;
  ++generation;
  note("vanish");
}

// Handles from before this call stay stale because the generation moves on; new opens take the new
// generation.
void UsbDevice::reenumerate(std::uint16_t newProductId, std::vector<UsbConfigTree> newConfigs) {
  productId = newProductId;
  configs = std::move(newConfigs);
  present = true;
  ++generation;
  char line[48];
  // Product id as four upper-case hex digits, e.g. 0x1234 gives "enumerate 1234".
  std::snprintf(line, sizeof line, "enumerate %04X", newProductId);
  note(line);
}

// Searches every configuration and alternate setting, so a number found in any one of them counts.
bool UsbDevice::hasInterface(int number) const {
  for (const UsbConfigTree& config : configs) {
    for (const UsbInterfaceTree& interface : config) {
      for (const UsbAlt& alt : interface) {
        if (alt.number == number) return true;
      }
    }
  }
  return false;
}

std::vector<UsbConfigTree> singleInterface() {
  // Fields in UsbAlt order: interface 0, class 0xE0, subclass 1, protocol 1, alternate 0.
  return {UsbConfigTree{UsbInterfaceTree{UsbAlt{0, 0xE0, 1, 1, 0}}}};
}

namespace {

// The units' interrupt-in packets are 16 bytes; a unit set to deliver a whole reply at once sends
// it in one piece of at most the longest event.
constexpr std::size_t kInterruptPacketSize = 16;
// Size of the scratch read used by interruptIn when a transfer is not a whole number of packets.
constexpr std::size_t kLongestInterruptPacket = 512;

// What a handle pointer from either face points to; `generation` is the device's generation when
// the handle was opened.
struct Handle {
  UsbDevice* device = nullptr;
  unsigned generation = 0;
  bool closed = false;
  bool live() const { return !closed && device->present && device->generation == generation; }
};

// State behind a Usb1Transfer pointer: `cancelRoundsLeft` counts event rounds still to skip after
// a cancel, `actual` holds the byte count of the last completion, and `freed` marks a freed
// transfer whose storage stays with the bus.
struct Transfer {
  Handle* handle = nullptr;
  std::span<std::uint8_t> buffer;
  Usb1TransferCallback callback = nullptr;
  void* user = nullptr;
  bool inFlight = false;
  bool cancelRequested = false;
  int cancelRoundsLeft = 0;
  int actual = 0;
  bool freed = false;
};

// Snapshot of present devices behind a Usb1DeviceList pointer, kept in Impl::lists even after it
// is freed.
struct DeviceList {
  std::vector<UsbDevice*> devices;
};

// The seams' opaque pointer types carry these structs' addresses; both faces share Handle.
Handle* handleOf(Usb1Handle* h) {
  return reinterpret_cast<Handle*>(h);
}
Handle* handleOf(Usb01Handle* h) {
  return reinterpret_cast<Handle*>(h);
}
Transfer* transferOf(Usb1Transfer* t) {
  return reinterpret_cast<Transfer*>(t);
}

// Joins `what` and `value` in decimal with one space, e.g. ("claim", 2) gives "claim 2".
std::string hex16(const char* what, int value) {
  char line[48];
  std::snprintf(line, sizeof line, "%s %d", what, value);
  return line;
}

}  // namespace

// Handles, transfers and lists are only appended, never erased, so every pointer handed out stays
// valid until the bus goes; that is what lets double closes and use of freed transfers be counted.
struct UsbBus::Impl {
  explicit Impl(UsbBus& owner) : bus(owner), face1(*this), face01(*this) {}

  UsbBus& bus;
  std::vector<std::unique_ptr<Handle>> handles;
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<std::unique_ptr<DeviceList>> lists;

  // The attempt is counted before anything can fail. An absent device fails as NoDevice whatever
  // its openError is.
  Handle* open(UsbDevice* device, UsbError& error) {
    ++device->opens;
    error = device->present ? device->openError : UsbError::NoDevice;
    device->note(error == UsbError::None ? "open" : "open failed");
    if (error != UsbError::None) return nullptr;
    handles.push_back(std::make_unique<Handle>(Handle{device, device->generation, false}));
    return handles.back().get();
  }
  // Every attempt is recorded. The checks run in a fixed order (stale handle, claimErrorAll,
  // claimErrors, then the tree), so a claimErrors entry of Busy for an interface missing from the
  // tree still gives Busy, not NotFound.
  UsbError claim(Handle* h, int interface) {
    UsbDevice& d = *h->device;
    d.claims.push_back(interface);
    UsbError error = UsbError::None;
    if (!h->live()) {
      error = UsbError::NoDevice;
    } else if (d.claimErrorAll) {
      error = *d.claimErrorAll;
    } else if (auto it = d.claimErrors.find(interface); it != d.claimErrors.end()) {
      error = it->second;
    } else if (!d.hasInterface(interface)) {
      error = UsbError::NotFound;
    }
    d.note(hex16(error == UsbError::None ? "claim" : "claim failed", interface));
    return error;
  }
  // Always succeeds and records the release, even on a stale or closed handle.
  void release(Handle* h, int interface) {
    h->device->releases.push_back(interface);
    h->device->note(hex16("release", interface));
  }
  // A second close only counts as misuse; the device's close count and transcript see the first
  // one alone.
  void close(Handle* h) {
    if (h->closed) {
      ++bus.transferMisuse;  // closing twice
      return;
    }
    h->closed = true;
    ++h->device->closes;
    h->device->note("close");
  }
  UsbFunction::Result control(Handle* h, std::uint8_t type, std::uint8_t request,
                              std::uint16_t value, std::uint16_t index,
                              std::span<std::uint8_t> data, int timeoutMs) {
    // A stale handle fails before anything is recorded, so `controls` holds only transfers that
    // reached the device.
    if (!h->live()) return {UsbError::NoDevice, 0};
    UsbDevice& d = *h->device;
    ControlRecord record{type, request, value, index, {}, timeoutMs};
    // Bit 7 of the request type is the direction: OUT records the host's bytes, IN records zeros
    // of the buffer's length.
    if ((type & 0x80) == 0) {
      record.data.assign(data.begin(), data.end());
    } else {
      record.data.assign(data.size(), 0);
    }
    d.controls.push_back(std::move(record));
    // With no unit attached the device stalls, after the transfer has been recorded.
    if (d.function == nullptr) return {UsbError::Pipe, 0};
    const UsbFunction::Result result = d.function->control(d, type, request, value, index, data);
    // A unit's time-out costs the whole time-out on the clock, e.g. 1000 ms for a 1000 ms
    // transfer; other results take no time.
    if (result.error == UsbError::Timeout && bus.clock_ != nullptr) {
      bus.clock_->advance(static_cast<std::uint64_t>(timeoutMs));
    }
    return result;
  }
  // The unit's next packet into `buffer`. A transfer of whole packets takes what fits and leaves
  // the rest for the next; one that is not a whole number of packets and shorter than the packet
  // overflows (LIBUSB_TRANSFER_OVERFLOW): the packet is lost and the transfer ends with nothing.
  std::optional<std::size_t> interruptIn(UsbFunction& f, std::span<std::uint8_t> buffer) {
    // Whole packets, an empty buffer included, go straight to the unit. Otherwise the next packet
    // is read into scratch space: with a 20-byte buffer, a 12-byte packet is copied and gives 12,
    // while a 24-byte packet overflows and gives 0.
    if (buffer.size() % kInterruptPacketSize == 0) return f.interruptIn(buffer);
    std::vector<std::uint8_t> packet(kLongestInterruptPacket);
    const std::optional<std::size_t> n = f.interruptIn(packet);
    // Nothing pending returns nullopt, which leaves the transfer in flight.
    if (!n || *n <= buffer.size()) {
      if (n) std::copy_n(packet.begin(), *n, buffer.begin());
      return n;
    }
    ++bus.overflows;
    return 0;
  }
  void complete(Transfer& t, int actual) {
    // inFlight is cleared before the callback, so the callback may resubmit the same transfer
    // without it counting as misuse.
    t.inFlight = false;
    t.actual = actual;
    if (t.callback != nullptr) t.callback(reinterpret_cast<Usb1Transfer*>(&t), t.user);
  }
  // Completes the transfers that can complete; true when one did.
  bool completeTransfers() {
    bool completed = false;
    for (auto& owned : transfers) {
      Transfer& t = *owned;
      if (!t.inFlight) continue;
      // The post-decrement makes a cancel skip cancelRounds rounds and report in the next one:
      // with 2, it completes with 0 bytes in the third round.
      if (t.cancelRequested) {
        if (t.cancelRoundsLeft-- > 0) continue;
        complete(t, 0);
      } else if (!t.handle->live()) {
        complete(t, 0);
      } else if (UsbFunction* f = t.handle->device->function; f != nullptr) {
        if (auto n = interruptIn(*f, t.buffer)) complete(t, static_cast<int>(*n));
      }
      completed = completed || !t.inFlight;
    }
    return completed;
  }
  // When the first held-back reply behind a transfer in flight becomes ready.
  std::optional<std::uint64_t> nextReplyAtMs() const {
    std::optional<std::uint64_t> first;
    for (const auto& owned : transfers) {
      const Transfer& t = *owned;
      // Cancelled transfers and stale handles are skipped, since they never wait on a unit's
      // reply.
      if (!t.inFlight || t.cancelRequested || !t.handle->live()) continue;
      const UsbFunction* f = t.handle->device->function;
      const auto at = f != nullptr ? f->interruptReadyAtMs() : std::nullopt;
      if (at && (!first || *at < *first)) first = at;
    }
    return first;
  }
  // One round of event handling: when no transfer completes, the wait takes its time-out on the
  // clock, or the time until a held-back reply becomes ready, which then completes its transfer.
  void handleEvents(int timeoutMs) {
    ++bus.eventRounds;
    // The round is counted even when it takes no time; time moves only when a clock exists and
    // nothing completed.
    if (completeTransfers() || bus.clock_ == nullptr) return;
    const std::uint64_t now = bus.clock_->nowMs();
    const std::uint64_t until = now + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
    const std::optional<std::uint64_t> ready = nextReplyAtMs();
    // E.g. at 1000 ms with a 500 ms time-out (a negative one counts as 0): a reply ready at 1200
    // moves the clock 200 ms and completes this round, while one at 1500 or 1600 moves it the full
    // 500 ms and waits for the next round.
    if (ready && *ready < until) {
      bus.clock_->advance(*ready > now ? *ready - now : 0);
      completeTransfers();
    } else {
      bus.clock_->advance(until - now);
    }
  }

  // The libusb-1.0 face: results are 0 or a count on success and a negative libusb code from
  // libusbCode on failure.
  class Face1 final : public device_link::Usb1Backend {
   public:
    explicit Face1(Impl& impl) : impl_(impl) {}
    long getDeviceList(Usb1DeviceList*& list) override {
      list = nullptr;
      // A refused call leaves the list null and is not counted as a list call.
      if (impl_.bus.threadWatch.refuses("libusb_get_device_list")) return libusbCode(UsbError::Io);
      ++impl_.bus.deviceLists;
      if (impl_.bus.listError != UsbError::None) return libusbCode(impl_.bus.listError);
      auto owned = std::make_unique<DeviceList>();
      // Only present devices, in the order they were added; the snapshot does not change when a
      // device vanishes later.
      for (auto& d : impl_.bus.devices_) {
        if (d->present) owned->devices.push_back(d.get());
      }
      list = reinterpret_cast<Usb1DeviceList*>(owned.get());
      long count = static_cast<long>(owned->devices.size());
      impl_.lists.push_back(std::move(owned));
      return count;
    }
    // at() throws std::out_of_range for an index past the snapshot.
    Usb1Device* deviceAt(Usb1DeviceList* list, long index) override {
      return reinterpret_cast<Usb1Device*>(
          reinterpret_cast<DeviceList*>(list)->devices.at(static_cast<std::size_t>(index)));
    }
    void freeDeviceList(Usb1DeviceList* list) override {
      if (list != nullptr) ++impl_.bus.listsFreed;
    }
    int getDeviceDescriptor(Usb1Device* device, UsbDeviceIds& ids) override {
      // Works even for an absent device; only descriptorError makes it fail.
      auto* d = reinterpret_cast<UsbDevice*>(device);
      if (d->descriptorError != UsbError::None) return libusbCode(d->descriptorError);
      ids = UsbDeviceIds{d->deviceClass, d->vendorId, d->productId, d->deviceRelease};
      return 0;
    }
    int open(Usb1Device* device, Usb1Handle*& handle) override {
      handle = nullptr;
      // The refusal comes before Impl::open, so no open attempt is counted.
      if (impl_.bus.threadWatch.refuses("libusb_open")) return libusbCode(UsbError::Io);
      UsbError error = UsbError::None;
      handle =
          reinterpret_cast<Usb1Handle*>(impl_.open(reinterpret_cast<UsbDevice*>(device), error));
      return libusbCode(error);
    }
    void close(Usb1Handle* handle) override { impl_.close(handleOf(handle)); }
    int claimInterface(Usb1Handle* handle, int interface) override {
      return libusbCode(impl_.claim(handleOf(handle), interface));
    }
    int releaseInterface(Usb1Handle* handle, int interface) override {
      impl_.release(handleOf(handle), interface);
      return 0;
    }
    int controlTransfer(Usb1Handle* handle, std::uint8_t requestType, std::uint8_t request,
                        std::uint16_t value, std::uint16_t index, std::span<std::uint8_t> data,
                        unsigned timeoutMs) override {
      if (impl_.bus.threadWatch.refuses("libusb_control_transfer")) return libusbCode(UsbError::Io);
      auto r = impl_.control(handleOf(handle), requestType, request, value, index, data,
                             static_cast<int>(timeoutMs));
      return r.error == UsbError::None ? r.bytes : libusbCode(r.error);
    }
    Usb1Transfer* allocTransfer() override {
      impl_.transfers.push_back(std::make_unique<Transfer>());
      return reinterpret_cast<Usb1Transfer*>(impl_.transfers.back().get());
    }
    void freeTransfer(Usb1Transfer* transfer) override {
      Transfer* t = transferOf(transfer);
      // Freeing while in flight or freeing twice counts as misuse; the storage is kept, so later
      // use of the pointer is still caught.
      if (t->inFlight || t->freed) ++impl_.bus.transferMisuse;
      t->freed = true;
    }
    int submitInterruptIn(Usb1Transfer* transfer, Usb1Handle* handle, std::uint8_t endpoint,
                          std::span<std::uint8_t> buffer, unsigned, Usb1TransferCallback callback,
                          void* user) override {
      Transfer* t = transferOf(transfer);
      // Only endpoint 0x81 is served; resubmitting in flight, submitting a freed transfer or using
      // another endpoint is misuse and fails as Busy.
      if (t->inFlight || t->freed || endpoint != 0x81) {
        ++impl_.bus.transferMisuse;
        return libusbCode(UsbError::Busy);
      }
      Handle* h = handleOf(handle);
      // A stale handle fails before the length is recorded or the submit counted.
      if (!h->live()) return libusbCode(UsbError::NoDevice);
      // Replacing the whole transfer clears any earlier cancel and byte count; the time-out
      // argument is unused, as completion waits on event rounds.
      impl_.bus.interruptReadLengths.push_back(buffer.size());
      *t = Transfer{h, buffer, callback, user, true, false, 0, 0, false};
      ++impl_.bus.submits;
      return 0;
    }
    int cancelTransfer(Usb1Transfer* transfer) override {
      Transfer* t = transferOf(transfer);
      ++impl_.bus.cancels;
      // Every call is counted; cancelling an idle transfer or one already cancelling fails as
      // NotFound.
      if (!t->inFlight || t->cancelRequested) return libusbCode(UsbError::NotFound);
      t->cancelRequested = true;
      // The delay is read at cancel time, so a later change to cancelRounds does not affect this
      // transfer.
      t->cancelRoundsLeft = impl_.bus.cancelRounds;
      return 0;
    }
    int handleEventsTimeout(int timeoutMs) override {
      // A refused call runs no round and leaves eventRounds unchanged.
      if (impl_.bus.threadWatch.refuses("libusb_handle_events_timeout")) {
        return libusbCode(UsbError::Io);
      }
      impl_.handleEvents(timeoutMs);
      return 0;
    }
    // Byte count of the last completion: 0 after a cancel, a stale handle or an overflow.
    int transferLength(Usb1Transfer* transfer) override { return transferOf(transfer)->actual; }
    const char* errorText(int code) override {
      // Texts for the codes libusbCode produces; any other code, -99 included, gets the catch-all
      // text.
      switch (code) {
        case -1:
          return "Input/Output Error";
        case -3:
          return "Access denied (insufficient permissions)";
        case -4:
          return "No such device (it may have been disconnected)";
        case -5:
          return "Entity not found";
        case -6:
          return "Resource busy";
        case -7:
          return "Operation timed out";
        case -9:
          return "Pipe error";
        default:
          return "Other error";
      }
    }

   private:
    Impl& impl_;
  };

  // The libusb-0.1 face: failures return a negative errno and leave it in errno_ for lastErrno.
  class Face01 final : public device_link::Usb01Backend {
   public:
    explicit Face01(Impl& impl) : impl_(impl) {}
    void init() override {}
    int findBusses() override { return impl_.bus.noBusses ? 0 : 1; }
    // Only counted; listDevices reads each device's current presence, so changes show without a
    // rescan.
    int findDevices() override {
      ++impl_.bus.rescans;
      return 0;
    }
    bool listDevices(std::vector<Usb01Device*>& devices) override {
      devices.clear();
      // A refused call or a bus with no busses gives false and an empty list.
      if (impl_.bus.threadWatch.refuses("usb_get_busses")) return false;
      if (impl_.bus.noBusses) return false;
      for (auto& d : impl_.bus.devices_) {
        if (d->present) devices.push_back(reinterpret_cast<Usb01Device*>(d.get()));
      }
      return true;
    }
    UsbDeviceIds deviceIds(Usb01Device* device) override {
      auto* d = reinterpret_cast<UsbDevice*>(device);
      return UsbDeviceIds{d->deviceClass, d->vendorId, d->productId, d->deviceRelease};
    }
    // Flattens the trees into one entry per alternate setting, tagged with its configuration's
    // index in configs.
    void altSettings(Usb01Device* device, std::vector<UsbAltSetting>& settings) override {
      settings.clear();
      auto* d = reinterpret_cast<UsbDevice*>(device);
      for (std::size_t c = 0; c < d->configs.size(); ++c) {
        for (const UsbInterfaceTree& interface : d->configs[c]) {
          for (const UsbAlt& alt : interface) {
            settings.push_back(UsbAltSetting{static_cast<int>(c), alt.number, alt.alternate,
                                             alt.interfaceClass, alt.subClass, alt.protocol});
          }
        }
      }
    }
    Usb01Handle* open(Usb01Device* device) override {
      // A refusal sets errno_ to EIO and returns null without counting an open.
      if (impl_.bus.threadWatch.refuses("usb_open")) {
        errno_ = errnoCode(UsbError::Io);
        return nullptr;
      }
      UsbError error = UsbError::None;
      Handle* h = impl_.open(reinterpret_cast<UsbDevice*>(device), error);
      // errno_ is set on success too, to 0; a failed open returns null.
      errno_ = errnoCode(error);
      return reinterpret_cast<Usb01Handle*>(h);
    }
    // Returns 0 even for a second close, which Impl::close counts as misuse.
    int close(Usb01Handle* handle) override {
      impl_.close(handleOf(handle));
      return 0;
    }
    int claimInterface(Usb01Handle* handle, int interface) override {
      return fail(impl_.claim(handleOf(handle), interface));
    }
    int releaseInterface(Usb01Handle* handle, int interface) override {
      impl_.release(handleOf(handle), interface);
      return 0;
    }
    // A reset leaves the generation alone, so the handle stays live; the unit hears of it through
    // its own reset.
    int reset(Usb01Handle* handle) override {
      Handle* h = handleOf(handle);
      if (!h->live()) return fail(UsbError::NoDevice);
      ++h->device->resets;
      h->device->note("reset");
      if (h->device->function != nullptr) h->device->function->reset(*h->device);
      return 0;
    }
    int controlMsg(Usb01Handle* handle, int requestType, int request, int value, int index,
                   std::span<std::uint8_t> data, int timeoutMs) override {
      if (impl_.bus.threadWatch.refuses("usb_control_msg")) return fail(UsbError::Io);
      auto r = impl_.control(handleOf(handle), static_cast<std::uint8_t>(requestType),
                             static_cast<std::uint8_t>(request), static_cast<std::uint16_t>(value),
                             static_cast<std::uint16_t>(index), data, timeoutMs);
      // Success gives the byte count; failure gives the negated errno, e.g. Pipe gives -EPIPE.
      return r.error == UsbError::None ? r.bytes : fail(r.error);
    }
    // The errno of the last failure or open; other successful calls do not clear it.
    int lastErrno() override { return errno_; }

   private:
    // None returns 0 and leaves errno_ as it was; other errors store the errno and return its
    // negation, e.g. Busy gives -EBUSY.
    int fail(UsbError error) {
      if (error == UsbError::None) return 0;
      errno_ = errnoCode(error);
      return -errno_;
    }

    Impl& impl_;
    int errno_ = 0;
  };

  Face1 face1;
  Face01 face01;
};

// `clock` may be null, and then no path moves time.
UsbBus::UsbBus(FakeTiming* clock) : clock_(clock), impl_(std::make_unique<Impl>(*this)) {}
UsbBus::~UsbBus() = default;

// Each device sits in its own unique_ptr, so the returned reference stays valid as more are added;
// the device gets the bus's clock for timing its unit's replies.
UsbDevice& UsbBus::add(std::uint16_t vendorId, std::uint16_t productId, std::uint8_t deviceClass,
                       std::vector<UsbConfigTree> configs) {
  devices_.push_back(
      std::make_unique<UsbDevice>(vendorId, productId, deviceClass, std::move(configs)));
  devices_.back()->clock = clock_;
  return *devices_.back();
}

device_link::Usb1Backend& UsbBus::usb1() {
  return impl_->face1;
}

device_link::Usb01Backend& UsbBus::usb01() {
  return impl_->face01;
}

// Counts across both faces, including handles to vanished devices that were never closed.
int UsbBus::openHandles() const {
  return static_cast<int>(std::count_if(impl_->handles.begin(), impl_->handles.end(),
                                        [](const auto& h) { return !h->closed; }));
}

// A cancelled transfer counts until its cancel reports back in an event round.
int UsbBus::transfersInFlight() const {
  return static_cast<int>(std::count_if(impl_->transfers.begin(), impl_->transfers.end(),
                                        [](const auto& t) { return t->inFlight; }));
}

}  // namespace sim
