// The process-wide state of the device link layer, in one object.
//
// The plain functions (DeviceHidOpen, DeviceHidCommand, ...) forward to DeviceLink::current(),
// which is a default instance over the real libraries unless a test installs its own.
#pragma once

#include "hid_backend.h"
#include "hid_loader.h"
#include "hid_transport.h"
#include "log_sink.h"
#include "operation_deadline.h"
#include "timing.h"
#include "usb01_backend.h"
#include "usb1_backend.h"
#include "usb_state.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace device_link {

struct Backends {
  HidBackend* hid = nullptr;
  Usb1Backend* usb1 = nullptr;
  Usb01Backend* usb01 = nullptr;
  Timing* timing = nullptr;
  LogSink* log = nullptr;
};

class DeviceLink {
 public:
  explicit DeviceLink(const Backends& backends);
  ~DeviceLink();
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  // The instance the plain functions use.
  static DeviceLink& current();
  // Installs another instance (a test's); null puts the default instance back.
  static void setCurrent(DeviceLink* link);

  HidBackend& hid() { return *backends_.hid; }
  Usb1Backend& usb1() { return *backends_.usb1; }
  Usb01Backend& usb01() { return *backends_.usb01; }
  Timing& timing() { return *backends_.timing; }
  LogSink& log() { return *backends_.log; }

  // USB units, probe handle, BCCMD sequence number and interrupt-in reader (usb_state.h).
  UsbState usb;

  // HID device slots: 0 the unit, 1 the second unit of the two-unit module.
  std::array<HidDevice*, 2> hidSlots{};

  // HID firmware loader (hid_loader.cpp): the running CRC-32 and the unit's last poll time-out.
  HidLoaderState hidLoader;

  // HID command transport (hid_transport.cpp); the plain DeviceHid* functions forward here. The
  // calls are serialised: two exchanges never overlap, and the slots never change under one.
  void hidCloseAll();
  int hidOpenCuzzelPair(std::array<int, 2>& pids, std::string& message, int mode);
  int hidOpenMeshWemblor(int& pid, std::string& message);
  int hidOpenMeshQcc(int& pid, std::string& message);
  int hidOpenMeshAiroha(int& pid, std::string& message);
  int hidOpen(int& pid, std::string& message);
  int hidOpenProducts(std::span<const std::uint16_t> productIds, int& pid, std::string& message);
  int hidOpenProductPair(std::span<const std::uint16_t> productIds, std::array<int, 2>& pids,
                         std::string& message);
  int hidCommand(int slot, const HidRequest& request, HidReply& reply);
  int hidWrite(int slot, const HidRequest& request);
  int hidReadStatus(int slot);
  int hidCommand65(int slot, const HidReport65& request, HidReport65& reply);
  int hidWrite65(int slot, const HidReport65& request);
  int hidReadStatus65(int slot);
  int hidQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply);
  int hidReadQuery(int slot, HidQueryFrame& request, HidQueryFrame& reply);
  // The command exchange (with its log line) on a device opened outside the slots.
  int hidCommandOn(HidDevice* device, const HidRequest& request, HidReply& reply);

  // Operations on a unit (operation_deadline.h). The exchanges ask for the calling thread's
  // operation: whether it is over (the exchange is then not made), the wait left to it, and they
  // tell it when one of their bounds ran out, when they found the unit gone, when their reply
  // missed its window or came (whatever it said), when they succeeded, and when a read asked
  // twice missed both replies.
  void openOperation(OperationDeadline& operation);
  void closeOperation(OperationDeadline& operation);
  OperationDeadline* operationOfThisThread();
  bool operationOver();
  // An exchange is about to be sent: false when the calling thread's operation is over (the
  // exchange is then not made), else the operation counts it.
  bool exchangeMayStart();
  // `ms`, cut to the time the calling thread's operation has left.
  std::uint64_t boundedWaitMs(std::uint64_t ms);
  void noteBoundRanOut();
  void noteUnitLost();
  void noteReplyMissed();
  void noteReadUnanswered();
  void noteAnswered();
  void noteExchangeDone();

 private:
  // Whether an opener takes a device; `ids` is the product set of the openers that take one.
  using HidAccepts = bool (*)(const HidDeviceInfo&, std::span<const std::uint16_t> ids);
  HidDevice* hidSlot(int slot) const;
  int hidOpenSingle(const char* firstLine, const char* candidateLine, HidAccepts accepts,
                    std::span<const std::uint16_t> ids, int& pid, std::string& message);
  int hidExchange(HidDevice* device, std::span<const std::uint8_t> request,
                  std::span<std::uint8_t> reply, bool logLine);
  int hidSend(int slot, std::span<const std::uint8_t> request);
  // Writes a request; a write that fails tells the operation that the unit is gone.
  bool hidWriteRequest(HidDevice* device, std::span<const std::uint8_t> request);
  // A status read (the second half of a write-only send): 1 for a whole final reply of status 0.
  int hidStatusOf(HidDevice* device, std::span<std::uint8_t> reply);
  // Reads the reply to a request just sent; `replyMayCome` is the unit's mark (below), set when a
  // wait runs out and ended when a final reply stands alone.
  int hidAwaitStatus(HidDevice* device, std::span<std::uint8_t> reply, bool& replyMayCome);
  // Before a request to a unit whose earlier reply may still come, drops the replies that arrived.
  void hidDropStaleReplies(HidDevice* device, bool replyMayCome);
  // The mark of the unit behind `device`: its slot's, or one kept with the handle of a device
  // opened outside the slots.
  bool& hidReplyMayCome(HidDevice* device);
  // How one Airoha query ended: a whole answer of status done, an answer that is a failure (or
  // none sent), or no whole answer within its bound (a reply missed).
  enum class QueryEnd { kDone, kFailed, kMissed };
  QueryEnd hidQueryOnce(int slot, HidQueryFrame& request, HidQueryFrame& reply);
  // What one query gathered of its answer into the reply.
  struct GatheredAnswer {
    std::size_t bytes = 0;
    bool whole = false;     // exactly the expected length
    bool answered = false;  // the expected length or more, or a malformed chunk
    std::size_t stray = 0;  // bytes of a first chunk that did not open this query's answer
  };
  GatheredAnswer hidGatherAnswer(HidDevice* device, const HidQueryFrame& request,
                                 HidQueryFrame& reply, std::uint64_t start, std::uint64_t budget);
  // Whether a whole answer gathered when a late one may still come is this query's own: no report
  // follows it for kAirohaStaleDrainMs within the `timeLeft`. When not, `ownOwed` becomes what is
  // still owed of this query's own answer.
  bool hidConfirmNotLateAnswer(HidDevice* device, std::size_t expected, std::uint64_t timeLeft,
                               std::size_t& ownOwed);
  // Adds `bytes` to what the unit in `slot` owes, the answer to `request`.
  void hidOweAnswer(int slot, const HidQueryFrame& request, std::size_t bytes);
  // How the drop of what the unit in a slot owed before a query ended.
  struct StaleDrop {
    bool stillComing = false;    // reports still coming when its time was up
    std::size_t writtenOff = 0;  // owed bytes that had not come when the unit went quiet
    bool forThisQuery = false;   // they answer the query about to be sent
  };
  StaleDrop hidDropStaleAnswer(int slot, const HidQueryFrame& request, std::uint64_t limitMs);
  // Puts `device`, opened from `path` (null: none), into `slot`, closing the handle there.
  void hidFillSlot(std::size_t slot, HidDevice* device, const std::string& path);

  Backends backends_;
  std::mutex hidMutex_;
  // Airoha answer bytes a unit still owes (docs/architecture.md, "Late, cut and owed replies").
  // The unit's next query drops them however late it comes, on the same open or after a close.
  struct HidQueryOwed {
    std::size_t bytes = 0;
    HidQueryFrame request{};  // the query they answer; zeros when they answer two
  };
  // What a unit may still send of an earlier exchange. It belongs to the unit, not to the handle:
  // kept by slot, under the device path when the unit closes, and taken back by whichever slot
  // opens that path again (docs/architecture.md, "Late, cut and owed replies").
  struct HidLate {
    bool replyMayCome = false;  // a wait for a command reply ran out: that reply may still come
    std::optional<HidQueryOwed> queryOwed;
  };
  std::array<HidLate, 2> hidLate_;           // by slot
  std::array<std::string, 2> hidSlotPaths_;  // each slot's path from enumeration
  // What units closed with may still come, by device path (one entry a path, the newest).
  std::vector<std::pair<std::string, HidLate>> hidLateAfterClose_;
  // A device opened outside the slots (the firmware loader's) keeps its mark with its handle.
  HidDevice* hidOutsideDevice_ = nullptr;
  bool hidOutsideReplyMayCome_ = false;
  std::mutex operationMutex_;
  std::vector<OperationDeadline*> operations_;  // open operations, innermost last
};

// Installs `link` as the current instance for the lifetime of the guard (tests).
class ScopedDeviceLink {
 public:
  explicit ScopedDeviceLink(DeviceLink& link) { DeviceLink::setCurrent(&link); }
  ~ScopedDeviceLink() { DeviceLink::setCurrent(nullptr); }
  ScopedDeviceLink(const ScopedDeviceLink&) = delete;
  ScopedDeviceLink& operator=(const ScopedDeviceLink&) = delete;
};

// Hands the libusb-1.0 context created at start to the default instance; null takes it back
// (the default instance's libusb-1.0 calls then fail as "not supported"). See usb_library.h.
void setDefaultUsbContext(void* context);
// The context handed over by setDefaultUsbContext (null before).
void* defaultUsbContext();

}  // namespace device_link
