// The fault matrix: every device operation (the rows) against every fault a simulated unit can play
// (the columns), on fake time. Each case ends with a failure and its status text, within the
// operation's deadline, with no handle left open and the worker joined; the fault-free column shows
// that each row's unit is one its operation succeeds with, so that every failure is the fault's.
// The operations a page runs (recognition with its write-backs, the settings saves, the update
// page) go through their pages, on the pages' own worker threads; the flashing paths through the
// update worker's entry. A fault that cannot arise in an operation is marked in the table with the
// reason.
#include "pages/settings_fixture.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "app/main_window.h"
#include "app/manager_update_check.h"
#include "net/http_fixture.h"
#include "pages/recognition/recognition_worker.h"
#include "pages/settings/basic_save_worker.h"
#include "pages/settings/fm_save_worker.h"
#include "pages/settings/speed_dial_save_worker.h"
#include "pages/update/page_worker_context.h"
#include "pages/update/update_view_controller.h"
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/worker_bounds.h"
#include "sim/airoha_loader.h"
#include "sim/csr_dfu_unit.h"
#include "sim/firmware_builders.h"
#include "sim/mesh_module.h"
#include "sim/temp_dir.h"
#include "sim/unit_words.h"

#include <edition.h>

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <thread>

namespace app_test {
namespace {

using ::testing::IsEmpty;
using ::testing::StartsWith;
using update_worker::RunSetup;
using update_worker::testing::FakeWorkerContext;
using update_worker::testing::recordsImage;
using update_worker::testing::setupFor;

// ---- The columns ------------------------------------------------------------------------------

enum class Fault { kNone, kSilent, kBusy, kVanish, kRefusedWrite, kShortReply, kGarbledReply };

// Every column in enumeration order, so kFaultNames can be indexed by the fault's integer value;
// kNone first gives the fault-free column.
constexpr Fault kFaults[] = {Fault::kNone,        Fault::kSilent,       Fault::kBusy,
                             Fault::kVanish,      Fault::kRefusedWrite, Fault::kShortReply,
                             Fault::kGarbledReply};
// Column names, in the order of the enumeration.
constexpr const char* kFaultNames[] = {"NoFault",        "Silent",        "AlwaysBusy",
                                       "VanishesMidway", "RefusesAWrite", "ShortReplies",
                                       "GarbledReplies"};

// What a HID unit refuses when it refuses a write: the commands and Airoha queries that write.
struct Writes {
  // Command bytes the unit answers with status 2 while a write is refused.
  std::vector<std::uint8_t> commands;
  // Airoha query bytes the unit answers with reply code 3 and no words while a write is refused.
  std::vector<std::uint8_t> queries;
};

// How each kind of unit plays a fault; `vanishAfter` is the requests (HID, BCCMD) or blocks (DFU)
// it takes before it leaves mid-operation.
void play(sim::HidUnit& unit, Fault fault, int vanishAfter, const Writes& writes) {
  // With kNone the unit stays exactly as its row set it up, which is what the fault-free column
  // relies on.
  switch (fault) {
    case Fault::kNone:
      break;
    case Fault::kSilent:
      unit.setSilent(true);
      break;
    case Fault::kBusy:
      // Busy is answered to every command without end, so no retry count can wait it out.
      unit.setBusyRepliesToEveryCommand(sim::kEndless);
      break;
    case Fault::kVanish:
      unit.vanishAfterRequests(vanishAfter);
      break;
    case Fault::kRefusedWrite:
      for (std::uint8_t command : writes.commands) unit.setStatus(command, 2);
      for (std::uint8_t query : writes.queries) {
        // The handler ignores the query's content and always returns code 3 with an empty payload.
        unit.onQuery(query, [](sim::HidUnit&, auto) { return sim::CommandReply{3, {}}; });
      }
      break;
    case Fault::kShortReply:
      unit.setShortReplies(true);
      break;
    case Fault::kGarbledReply:
      unit.setGarbledReplies(true);
      break;
  }
}

// The same columns played by a CSR unit; here vanishAfter counts BCCMD requests.
void play(sim::CsrUnit& unit, Fault fault, int vanishAfter) {
  switch (fault) {
    case Fault::kNone:
      break;
    case Fault::kSilent:
      unit.noReply = true;
      break;
    case Fault::kBusy:
      unit.stalled = true;  // takes no command: every transfer runs out its time-out
      break;
    case Fault::kVanish:
      unit.requestsBeforeVanishing = vanishAfter;
      break;
    case Fault::kRefusedWrite:
      unit.refuseWrites = true;
      break;
    case Fault::kShortReply:
      // Every reply comes back four bytes shorter than it should be.
      unit.truncateBy = 4;
      break;
    case Fault::kGarbledReply:
      unit.eventCode = 0x0E;
      break;
  }
}

// The same columns played over USB DFU, where vanishAfter counts blocks rather than requests.
void play(sim::DfuUnit& unit, Fault fault, int vanishAfter) {
  switch (fault) {
    case Fault::kNone:
      break;
    case Fault::kSilent:
      // Zero blocks means the unit is silent from the very first block.
      unit.silentAfterBlocks = 0;
      break;
    case Fault::kBusy:
      unit.stuckBusy = true;
      break;
    case Fault::kVanish:
      unit.vanishAfterBlocks = vanishAfter;
      break;
    case Fault::kRefusedWrite:
      unit.refuseDownloads = true;
      break;
    case Fault::kShortReply:
      // Status replies carry only three bytes.
      unit.statusBytes = 3;
      break;
    case Fault::kGarbledReply:
      unit.garbledStatus = true;
      break;
  }
}

// ---- The rows ---------------------------------------------------------------------------------

// What an operation ended with, as its page or worker published it.
struct Ending {
  // Defaults to failed and not joined, so an Ending that a run never fills in cannot pass as a
  // success.
  bool failed = true;
  std::string status;   // in English
  bool joined = false;  // its thread ended and was joined (the worker entry returned, its end
                        // published)
  std::uint64_t elapsedMs = 0;  // on the link's clock, from its start to its end
};

// Declared ahead because Operation stores a pointer to a FaultMatrix member function.
class FaultMatrix;

struct Operation {
  const char* name;
  std::uint64_t deadlineMs;  // the operation's deadline (an update: its phases) on fake time
  const char* failure;       // how its failure status begins
  int vanishAfter;           // the requests its unit takes before it vanishes: mid-operation
  // Called on the fixture as (this->*op.run)(fault); each runner builds its own unit and plays the
  // fault on it.
  Ending (FaultMatrix::*run)(Fault fault);
  // Faults that cannot occur in this operation; the test skips them and reports the reason.
  std::vector<std::pair<Fault, const char*>> notApplicable{};  // with the reason
  // Lets gtest print the parameter by its operation name instead of by its bytes.
  friend void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }
};

using Case = std::tuple<Operation, Fault>;

// A HID unit that restarts (gone a moment after its answer) on `command`.
void restartsOn(sim::HidUnit& unit, std::uint8_t command, std::uint16_t productId,
                std::uint64_t afterMs) {
  // The reply is sent first, and the unit then drops off and comes back as productId after
  // afterMs.
  unit.onCommand(command, [productId, afterMs](sim::HidUnit& u, auto) {
    u.restartAs(productId, afterMs, 1);
    return sim::CommandReply{};
  });
}

// The flashing paths refuse command 0x06, while the saves and the HID write-back refuse command
// 0x04.
const Writes kChunkWrites{{0x06}, {}};
const Writes kKeyWrites{{0x04}, {}};

class FaultMatrix : public SettingsPageTest, public testing::WithParamInterface<Case> {
 public:
  // ---- Recognition and its write-backs, through the recognition page ----

  Ending recognitionOverHid(Fault fault) {
    sim::HidUnit& unit = belvorsk(0x3310);
    // The Writes list is empty, so kRefusedWrite changes nothing here, which is why the row marks
    // it not applicable.
    play(unit, fault, operation().vanishAfter, {});
    // A null backup makes recognize start from the Next button instead of the write-back path.
    return recognize(0x3310, nullptr);
  }

  Ending recognitionOverUsb(Fault fault) {
    sim::CsrUnit& unit = csrFourDTen();
    play(unit, fault, operation().vanishAfter);
    return recognize(0x4D10, nullptr);
  }

  Ending hidWriteBack(Fault fault) {
    sim::HidUnit& unit = belvorsk(0x3310);
    play(unit, fault, operation().vanishAfter, kKeyWrites);
    // A non-null backup sends recognize down the write-back path, which writes these values to the
    // unit after recognition.
    auto backup = std::make_shared<device_data::ORVABluetoothDeviceData>();
    backup->setDeviceRecognized(0x3310);
    backup->setDeviceVersionMajorMinor(2, 3);
    // Ten basic settings, 0x1100 to 0x1109, one per index.
    for (int i = 0; i < 10; ++i) backup->setBasicSetting20At(i, 0x1100 + i);
    backup->setSpeedDialAt(0, std::string("+4912"));
    return recognize(0x3310, backup);
  }

  Ending usbWriteBack(Fault fault) {
    sim::CsrUnit& unit = csrFourDTen();
    play(unit, fault, operation().vanishAfter);
    auto backup = std::make_shared<device_data::ORVABluetoothDeviceData>();
    backup->setDeviceRecognized(0x4D10);
    backup->setDeviceVersionMajorMinor(4, 3);
    backup->setHandsfreeVOX(1);
    backup->setIntercomVOX(1);
    return recognize(0x4D10, backup);
  }

  // ---- The settings saves, through their pages ----

  Ending basicSaveOverHid(Fault fault) { return saveOverHid(7, 0x3310, fault); }
  Ending fmSaveOverHid(Fault fault) { return saveOverHid(8, 0x3310, fault); }
  Ending speedDialSaveOverHid(Fault fault) { return saveOverHid(9, 0x3310, fault); }
  // The edit gives the CSR save something to write; the FM and speed-dial saves over USB are given
  // no edit.
  Ending basicSaveOverUsb(Fault fault) {
    // An edit the CSR route writes: the EDR key.
    return saveOverUsb(7, 0x4D10, fault, [](Record& edited) { edited.setEdr(!edited.edr()); });
  }
  Ending fmSaveOverUsb(Fault fault) { return saveOverUsb(8, 0x4D15, fault, {}); }
  Ending speedDialSaveOverUsb(Fault fault) { return saveOverUsb(9, 0x4D10, fault, {}); }

  // ---- The update page running the real worker ----

  Ending updatePage(Fault fault) {
    sim::HidUnit& unit = sectionedUnit(0x3310);
    play(unit, fault, operation().vanishAfter, kChunkWrites);
    const std::filesystem::path file =
        dir_.write("unit.img", recordsImage(0x3310, {{.bytes = sim::patternBytes(3'000, 1)}}));

    auto& controller = startController();
    // The page is set up only after the controller's update check stops. If the wait gives up, the
    // failure is recorded but the run still goes on.
    EXPECT_TRUE(net_test::waitUntil([&] { return !controller.managerUpdateCheck().running(); }));
    controller.setDeviceTarget(0x3310);
    controller.setUsbStatus(0x3310);
    controller.setRecognized(true);
    {
      // The controller's data is changed only while holding its data mutex.
      std::lock_guard lock(controller.dataMutex());
      controller.data().setDeviceRecognized(0x3310);
      controller.data().setDeviceVersionMajorMinor(1, 2);
    }
    app::UpdateViewController& page = *controller.updateViewController();
    app::UpdatePageServices services = fakeUpdatePageServices();
    // Every service is fake except the worker, which is the real page worker, and the file
    // chooser, which returns the image written above.
    services.updateWorker = app::runPageUpdateWorker;
    services.chooseFirmwareFile = [file](QWidget*) {
      return std::optional(QString::fromStdString(file.string()));
    };
    page.setServices(services);
    controller.firmwareUpdate();
    // The list read must be finished before Browse, which picks the file through
    // chooseFirmwareFile.
    finishListRead(page);
    page.btnBrowse->click();

    // From here on, any device call made on the test's thread is recorded as forbidden, so device
    // work must run on the page's worker.
    rig_.forbidDeviceCalls(std::this_thread::get_id());
    const std::uint64_t start = rig_.timing.nowMs();
    page.btnUpdate->click();
    // The ending is timed on the rig's fake clock, from the Update click until the timer has
    // finished.
    const bool ended = finishTimer(page);
    Ending end;
    end.elapsedMs = rig_.timing.nowMs() - start;
    end.failed = page.updateProcessed() != 100;
    end.status = page.updateStatusIn(0).toStdString();
    // Joined only if the timer finished and the page reports that its worker is no longer running.
    end.joined = ended && !page.updateWorkerRunning();
    endMainThreadWatch();
    // After a success the update hands over to recognition, which is run to its end here so the
    // test's handle checks come after it.
    if (!end.failed) finishRecognition();  // a successful update hands over to recognition
    return end;
  }

  // ---- The flashing paths, through the update worker's entry ----

  Ending sectionedHidPath(Fault fault) {
    sim::HidUnit& unit = sectionedUnit(0x3050);
    play(unit, fault, operation().vanishAfter, kChunkWrites);
    return runWorker(setupFor(
        0x3050, 0x3050,
        dir_.write("unit.img", recordsImage(0x3050, {{.bytes = sim::patternBytes(3'000, 1)}})),
        dir_));
  }

  Ending enterDownloadPath(Fault fault) {
    constexpr int kModel = 0x5410;
    sim::HidUnit& unit = rig_.addHidUnit(kModel).setVersion({1, 2, 0, 0});
    // Command 0x0E restarts the unit after 2 s and 0x08 after 20 s; 0x0D answers status 0 with the
    // word 1.
    restartsOn(unit, 0x0E, kModel, 2'000);
    restartsOn(unit, 0x08, kModel, 20'000);
    unit.onCommand(0x0D, [](sim::HidUnit&, auto) { return sim::CommandReply{0, {1}}; });
    play(unit, fault, operation().vanishAfter, kChunkWrites);
    return runWorker(setupFor(
        kModel, kModel,
        dir_.write("unit.img", recordsImage(kModel, {{.bytes = sim::patternBytes(3'000, 1)}})),
        dir_));
  }

  Ending startSequence(Fault fault) {
    // The unit shows itself on HID as 0x6021; switched into download mode it is a CSR unit on USB
    // that takes its firmware over DFU.
    sim::UsbDevice& device = rig_.bus.add(edition::kVendorId, 0x6021);
    sim::CsrDfuUnit& csr = csrDfuUnit(device, 0x6021, 0xE020);
    // The CSR key store is set up for the unit that is flashed over DFU once it has switched.
    csr.csr.store[0x02A3] = {0x6020};
    csr.csr.store[0x02A4] = {12, 0};
    device.vanish();
    sim::HidUnit& unit = rig_.addHidUnit(0x6021);
    unit.onCommand(0x0E, [&device, &csr](sim::HidUnit& u, auto) {
      // A restart delay of 2^40 ms never ends within any deadline, so the unit is gone from HID
      // for the rest of the run.
      u.restartAs(0x6021, std::uint64_t{1} << 40, 1);  // gone from HID for good
      device.reenumerate(0x6021, csr.dfu.normalConfigs());
      return sim::CommandReply{};
    });
    // The fault is played only on the HID side, with an empty Writes list, in line with the row's
    // not-applicable entries.
    play(unit, fault, operation().vanishAfter, {});
    const sim::Bytes file =
        sim::buildDfuFile({.productName = "FERROW_R#6020", .body = sim::patternBytes(2'000, 4)});
    return runWorker(setupFor(0x6020, 0x6021, dir_.write("unit.dfu", file), dir_));
  }

  Ending qccPath(Fault fault) {
    sim::HidUnit& unit = rig_.addHidUnit(0x6600);
    restartsOn(unit, 0x13, 0x6600, 3'000);
    restartsOn(unit, 0x08, 0x6600, 3'000);
    play(unit, fault, operation().vanishAfter, kChunkWrites);
    const sim::Bytes image = recordsImage(0x6600, {{.bytes = sim::patternBytes(3'000, 1)}}, true);
    return runWorker(setupFor(0x6600, 0x6600, dir_.write("unit.img", image), dir_));
  }

  Ending twoSlotPath(Fault fault) {
    sim::HidUnit& first = rig_.addHidUnit(0x4310).setVersion({1, 2, 0, 0});
    // Two units share product id 0x4310, and the fault is played only on the first; the record's
    // two version pairs match their 1.2 and 3.4.
    sim::HidUnit& second = rig_.addHidUnit(0x4310).setVersion({3, 4, 0, 0});
    restartsOn(first, 0x08, 0x4310, 3'000);
    restartsOn(second, 0x08, 0x4310, 3'000);
    play(first, fault, operation().vanishAfter, kChunkWrites);
    RunSetup setup = setupFor(
        0x4310, 0x4310,
        dir_.write("unit.img", recordsImage(0x4310,
                                            {{.target = 0, .bytes = sim::patternBytes(2'500, 1)},
                                             {.target = 1, .bytes = sim::patternBytes(1'100, 2)}},
                                            true)),
        dir_);
    setup.record.setDeviceVersionMajor01(1);
    setup.record.setDeviceVersionMinor01(2);
    setup.record.setDeviceVersionMajor02(3);
    setup.record.setDeviceVersionMinor02(4);
    return runWorker(setup);
  }

  Ending airohaPath(Fault fault) {
    sim::HidUnit& unit = rig_.addHidUnit(0x6800).setAirohaVersion({1, 2, 3, 4, 5});
    // A deque keeps earlier loaders at their addresses when later ones are added.
    airoha_.emplace_back(unit, 0x6800);
    // Only Airoha query 0x06 is refused; no commands are.
    play(unit, fault, operation().vanishAfter, {{}, {0x06}});
    const sim::Bytes image =
        recordsImage(0x6800, {{.target = 1, .bytes = sim::patternBytes(300, 1)}});
    return runWorker(setupFor(0x6800, 0x6800, dir_.write("unit.img", image), dir_));
  }

  Ending qccMeshPath(Fault fault) {
    sim::HidUnit& main = rig_.addHidUnit(0x6510);
    sim::HidUnit& mesh = rig_.addHidUnit(0x6511);
    main.setValue(0x12, 0);
    restartsOn(main, 0x08, 0x6510, 3'000);
    // The mesh module starts hidden, and command 0x0F to the main unit makes it appear.
    mesh.vanish();
    // 0x0F brings the mesh module up in its loader; its 0x08 restarts it.
    main.onCommand(0x0F, [&mesh](sim::HidUnit&, auto) {
      mesh.reappear(0x6511);
      return sim::CommandReply{};
    });
    restartsOn(mesh, 0x08, 0x6511, 3'000);
    play(main, fault, operation().vanishAfter, kChunkWrites);
    const sim::Bytes image = recordsImage(
        0x6510, {{.bytes = sim::patternBytes(2'500, 3)}, {.bytes = sim::patternBytes(130, 4)}},
        true);
    return runWorker(setupFor(0x6510, 0x6510, dir_.write("unit.img", image), dir_));
  }

  Ending meshV2Path(Fault fault) {
    sim::HidUnit& main = rig_.addHidUnit(0x3210).setVersion({1, 2, 0, 0});
    sim::HidUnit& mesh = rig_.addHidUnit(0x3220).setAirohaVersion({9, 9, 9, 9, 9});
    airoha_.emplace_back(mesh, 0x3220);
    mesh.vanish();
    // Command 0x50 to the main unit brings up the hidden mesh unit 0x3220.
    main.onCommand(0x50, [&mesh](sim::HidUnit&, auto) {
      mesh.reappear(0x3220);
      return sim::CommandReply{};
    });
    restartsOn(main, 0x08, 0x3210, 5'000);
    play(main, fault, operation().vanishAfter, kChunkWrites);
    const sim::Bytes image =
        recordsImage(0x3210, {{.target = 0, .idOrFlag = 1, .bytes = sim::patternBytes(2'500, 5)},
                              {.target = 2, .idOrFlag = 2, .bytes = sim::patternBytes(300, 6)},
                              {.target = 9,
                               .idOrFlag = 1,
                               .bytes = sim::patternBytes(100, 7),
                               .blockVersions = {9, 9, 9, 9, 9}}});
    RunSetup setup = setupFor(0x3210, 0x3210, dir_.write("mesh.img", image), dir_);
    setup.record.setDeviceVersionMajor01(1);
    setup.record.setDeviceVersionMinor01(2);
    return runWorker(setup);
  }

  // Both rows share meshPath and differ only in the main unit's model.
  Ending wemblorMeshPath(Fault fault) { return meshPath(0x3110, fault); }
  Ending cameraMeshPath(Fault fault) { return meshPath(0x3320, fault); }

  Ending csrDfuPathOverDfu(Fault fault) {
    sim::CsrDfuUnit& unit = csrDfu5020();
    // The same 0x5020 unit in both rows; here the fault hits the DFU transfer, and the next runner
    // plays it on the BCCMD side.
    play(unit.dfu, fault, operation().vanishAfter);
    return runDfuPath();
  }

  Ending csrDfuPathOverBccmd(Fault fault) {
    sim::CsrDfuUnit& unit = csrDfu5020();
    play(unit.csr, fault, operation().vanishAfter);
    return runDfuPath();
  }

 protected:
  void TearDown() override {
    // The mesh modules, Airoha loaders and CSR DFU units are cleared next, still within TearDown
    // and before the fixture is destroyed.
    controller_.reset();  // before the simulated units go
    meshModules_.clear();
    airoha_.clear();
    csrDfuUnits_.clear();
  }

  // The row under test; the runners read its vanishAfter when they play the fault.
  const Operation& operation() const { return std::get<0>(GetParam()); }

 private:
  // ---- Units ----

  sim::HidUnit& belvorsk(std::uint16_t productId) {
    return sim::withRiderData(rig_.addHidUnit(productId));
  }

  sim::CsrUnit& csrFourDTen() {
    // A 0x4D10 unit at version 4.3 with the name "Helmet", used for recognition and write-back
    // over USB.
    sim::CsrUnit& unit = rig_.addCsrUnit(0x4D10).unit;
    sim::setCsrIdentity(unit, 0x4D10, 4, 3, "Helmet", sim::kRiderAddress);
    return unit;
  }

  // A unit of the sectioned HID path: its loader is done at once, 0x08 restarts it.
  sim::HidUnit& sectionedUnit(std::uint16_t model) {
    sim::HidUnit& unit = rig_.addHidUnit(model).setVersion({1, 2, 0, 0});
    unit.onCommand(0x0D, [](sim::HidUnit&, auto) { return sim::CommandReply{0, {1}}; });
    restartsOn(unit, 0x08, model, 20'000);
    return unit;
  }

  sim::CsrDfuUnit& csrDfuUnit(sim::UsbDevice& device, std::uint16_t normalId,
                              std::uint16_t firmwareId) {
    // Held by unique_ptr so the reference handed out stays valid as the vector grows.
    csrDfuUnits_.push_back(
        std::make_unique<sim::CsrDfuUnit>(device, normalId, firmwareId, rig_.timing));
    return *csrDfuUnits_.back();
  }

  // A 0x5020 running 4.1 that takes its firmware over USB DFU.
  sim::CsrDfuUnit& csrDfu5020() {
    sim::CsrDfuUnit& unit = csrDfuUnit(rig_.bus.add(edition::kVendorId, 0x5020), 0x5020, 0xD020);
    unit.csr.store[0x02A3] = {0x5020};
    unit.csr.store[0x02A4] = {41, 0};
    return unit;
  }

  // ---- Running the operations ----

  Ending recognize(int model, recognition::Backup backup) {
    auto& controller = startController();
    controller.setDeviceTarget(model);
    auto& page = *controller.deviceRecognitionViewController();
    rig_.forbidDeviceCalls(std::this_thread::get_id());
    const std::uint64_t start = rig_.timing.nowMs();
    if (backup) {
      // With a backup, recognition is started with the backup and code 6 and no click; without
      // one, it is started plainly and Next is clicked.
      controller.setDeviceRecognitionWithStatus(false, backup, 6);
    } else {
      controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
      page.btnNext()->click();
    }
    const bool ended = finishRecognition();
    Ending end;
    end.elapsedMs = rig_.timing.nowMs() - start;
    // Failed unless the page's thread result is kRecognized; the status is read from the main
    // window's status field.
    end.failed = page.resultThreadRecognize() != recognition::kRecognized;
    end.status = controller.window().tfStatus->text().toStdString();
    end.joined = ended && !page.workerRunning();
    endMainThreadWatch();
    return end;
  }

  Ending save(int mode, int model, const std::function<void(Record&)>& edit) {
    // The record is recognized at version 4.3 and has a name and a first speed-dial entry, so
    // every settings mode has data to save.
    Record record = recognizedRecord(model, 4, 3);
    record.setDeviceName(std::string("Rider"));
    record.setSpeedDialAt(0, std::string("0123"));
    auto& controller = onSettingsPage(mode, model, model, record);
    app::SettingsFrame& frame = settingsFrame(mode);
    if (edit) edit(frame.dataCurrent());
    rig_.forbidDeviceCalls(std::this_thread::get_id());
    const std::uint64_t start = rig_.timing.nowMs();
    frame.save();
    const bool ended = finishSave(frame);
    Ending end;
    end.elapsedMs = rig_.timing.nowMs() - start;
    // Failed unless the frame's save result is kSaved.
    end.failed = frame.rcThreadSave() != app::SettingsFrame::kSaved;
    end.status = controller.window().tfStatus->text().toStdString();
    end.joined = ended && !frame.workerRunning();
    endMainThreadWatch();
    if (!end.failed) finishRecognition();  // a successful save hands over to recognition
    return end;
  }

  Ending saveOverHid(int mode, std::uint16_t model, Fault fault) {
    // Version 4.3 matches the record that save builds, so the fault-free column saves to a unit
    // that agrees with its record.
    sim::HidUnit& unit = rig_.addHidUnit(model).setVersion({4, 3, 0, 0});
    play(unit, fault, operation().vanishAfter, kKeyWrites);
    return save(mode, model, {});
  }

  Ending saveOverUsb(int mode, int model, Fault fault, const std::function<void(Record&)>& edit) {
    sim::CsrUnit& unit = csrUnit(model, 4, 3).unit;
    play(unit, fault, operation().vanishAfter);
    return save(mode, model, edit);
  }

  // Runs the real worker entry synchronously on the test thread. Its return means the worker has
  // ended, so joined just records whether it reported its end.
  Ending runWorker(RunSetup setup) {
    FakeWorkerContext context(rig_.timing, std::move(setup));
    const std::uint64_t start = rig_.timing.nowMs();
    update_worker::runUpdateWorker(context);
    Ending end;
    end.elapsedMs = rig_.timing.nowMs() - start;
    // The fake context starts processed at -1, so a run that never reports 100 counts as failed.
    end.failed = context.processed != 100;
    end.status = context.texts[0];
    end.joined = context.finished;
    return end;
  }

  // Mesh headsets: the main unit, its mesh module and the voice processor behind it.
  Ending meshPath(int model, Fault fault) {
    sim::HidUnit& main = rig_.addHidUnit(static_cast<std::uint16_t>(model));
    // Key 0x04 is given four words, and command 0x08 restarts the main unit after 20 s.
    main.setVersion({2, 1, 0, 0}).setKey(0x04, {0x0001, 0x0002, 0x0003, 0x00E0});
    restartsOn(main, 0x08, static_cast<std::uint16_t>(model), 20'000);
    sim::MeshModule& mesh =
        *meshModules_.emplace_back(std::make_unique<sim::MeshModule>(rig_.hid, main));
    mesh.setVersion({1, 0, 2, 1, 7});
    play(main, fault, operation().vanishAfter, kChunkWrites);
    const sim::Bytes image =
        recordsImage(model, {{.target = 0, .idOrFlag = 0x11, .bytes = sim::patternBytes(2'500, 1)},
                             {.target = 2, .idOrFlag = 0x22, .bytes = sim::patternBytes(30, 2)},
                             {.target = 0, .bytes = sim::patternBytes(200, 3)},
                             {.target = 0, .bytes = sim::patternBytes(120, 4)}});
    // Version 2.1 in the record matches the main unit's setVersion.
    RunSetup setup = setupFor(model, model, dir_.write("UNIT_v2.1_fr.img", image), dir_);
    setup.record.setDeviceVersionMajor01(2);
    setup.record.setDeviceVersionMinor01(1);
    return runWorker(setup);
  }

  Ending runDfuPath() {
    const sim::Bytes file =
        sim::buildDfuFile({.productName = "TAZUMS#5020", .body = sim::patternBytes(5'000, 3)});
    RunSetup setup = setupFor(0x5020, 0x5020, dir_.write("unit.dfu", file), dir_);
    // Replaces the record from setupFor with one at version 4.1, matching the unit's store.
    setup.record = update_worker::testing::recordOf(0x5020, 4, 1);
    return runWorker(std::move(setup));
  }

  void endMainThreadWatch() {
    // A default thread id matches no thread, so this ends the watch; any device call made on the
    // main thread until now fails the check.
    rig_.forbidDeviceCalls({});
    EXPECT_THAT(rig_.forbiddenCalls(), IsEmpty());
  }

  sim::TempDir dir_;
  std::vector<std::unique_ptr<sim::MeshModule>> meshModules_;
  std::deque<sim::AirohaLoader> airoha_;
  std::vector<std::unique_ptr<sim::CsrDfuUnit>> csrDfuUnits_;
};

// The update worker's bound: the phases its paths go through, and an exchange before them.
constexpr std::uint64_t kUpdateRunMs =
    update_worker::kSendPhaseMs + update_worker::kRestartPhaseMs + update_worker::kExchangeLimitMs;

// Status prefixes checked with StartsWith against the status text each faulted run ends with.
const char* const kRecognitionFailure = "Failed to recognize device";
const char* const kSaveFailure = "Failed to save device setting";
const char* const kUpdateFailure = "Failed to update firmware";

// One row per operation. vanishAfter is the number of requests, or DFU blocks, the unit takes
// before it leaves mid-operation.
const Operation kOperations[] = {
    {"RecognitionOverHid",
     recognition::kRecognitionDeadlineMs,
     kRecognitionFailure,
     3,
     &FaultMatrix::recognitionOverHid,
     {{Fault::kRefusedWrite, "a recognition without a backup writes nothing"}}},
    {"RecognitionOverUsb",
     recognition::kRecognitionDeadlineMs,
     kRecognitionFailure,
     10,
     &FaultMatrix::recognitionOverUsb,
     {{Fault::kRefusedWrite, "a recognition without a backup writes nothing"}}},
    {"HidWriteBack", recognition::kRecognitionDeadlineMs, kRecognitionFailure, 6,
     &FaultMatrix::hidWriteBack},
    {"UsbWriteBack", recognition::kRecognitionDeadlineMs, kRecognitionFailure, 16,
     &FaultMatrix::usbWriteBack},
    {"BasicSaveOverHid", settings::kBasicSaveDeadlineMs, kSaveFailure, 1,
     &FaultMatrix::basicSaveOverHid},
    {"BasicSaveOverUsb", settings::kBasicSaveDeadlineMs, kSaveFailure, 5,
     &FaultMatrix::basicSaveOverUsb},
    {"FmSaveOverHid", settings::kFmSaveDeadlineMs, kSaveFailure, 1, &FaultMatrix::fmSaveOverHid},
    {"FmSaveOverUsb", settings::kFmSaveDeadlineMs, kSaveFailure, 4, &FaultMatrix::fmSaveOverUsb},
    {"SpeedDialSaveOverHid", settings::kSpeedDialSaveDeadlineMs, kSaveFailure, 2,
     &FaultMatrix::speedDialSaveOverHid},
    {"SpeedDialSaveOverUsb", settings::kSpeedDialSaveDeadlineMs, kSaveFailure, 6,
     &FaultMatrix::speedDialSaveOverUsb},
    {"UpdatePage", kUpdateRunMs, kUpdateFailure, 3, &FaultMatrix::updatePage},
    {"SectionedHidPath", kUpdateRunMs, kUpdateFailure, 3, &FaultMatrix::sectionedHidPath},
    {"EnterDownloadPath", kUpdateRunMs, kUpdateFailure, 4, &FaultMatrix::enterDownloadPath},
    // The unit's HID side only takes the switch into download mode, whose answer the path does
    // not need: a unit that took the switch is flashed over USB whatever it answered.
    {"StartSequence",
     kUpdateRunMs,
     kUpdateFailure,
     0,
     &FaultMatrix::startSequence,
     {{Fault::kBusy, "the unit takes the switch while it answers busy"},
      {Fault::kRefusedWrite, "the switch over HID writes nothing"},
      {Fault::kShortReply, "the switch's answer is not needed"},
      {Fault::kGarbledReply, "the switch's answer is not needed"}}},
    {"QccPath", kUpdateRunMs, kUpdateFailure, 3, &FaultMatrix::qccPath},
    {"TwoSlotPath", kUpdateRunMs, kUpdateFailure, 3, &FaultMatrix::twoSlotPath},
    {"AirohaPath",
     kUpdateRunMs,
     kUpdateFailure,
     3,
     &FaultMatrix::airohaPath,
     {{Fault::kBusy, "Airoha queries have no busy answer"}}},
    {"QccMeshPath", kUpdateRunMs, kUpdateFailure, 5, &FaultMatrix::qccMeshPath},
    {"MeshV2Path", kUpdateRunMs, kUpdateFailure, 4, &FaultMatrix::meshV2Path},
    {"WemblorMeshPath", kUpdateRunMs, kUpdateFailure, 6, &FaultMatrix::wemblorMeshPath},
    {"CameraMeshPath", kUpdateRunMs, kUpdateFailure, 6, &FaultMatrix::cameraMeshPath},
    {"CsrDfuPathOverDfu", kUpdateRunMs, kUpdateFailure, 2, &FaultMatrix::csrDfuPathOverDfu},
    {"CsrDfuPathOverBccmd",
     kUpdateRunMs,
     kUpdateFailure,
     4,
     &FaultMatrix::csrDfuPathOverBccmd,
     {{Fault::kRefusedWrite,
       "its only BCCMD writes clear two keys, which the path does not need: the image goes over "
       "DFU"}}},
};

// Each case either skips as not applicable or runs its operation once and checks how it ended.
TEST_P(FaultMatrix, EndsWithAFailureInTimeLeavingNothingOpen) {
  const auto& [op, fault] = GetParam();
  for (const auto& [notApplicable, reason] : op.notApplicable) {
    // GTEST_SKIP returns from the test body, so a not-applicable case runs nothing.
    if (notApplicable == fault) GTEST_SKIP() << "not applicable: " << reason;
  }
  // Calls the row's runner on this fixture through the member pointer.
  const Ending end = (this->*op.run)(fault);
  // The fault-free column must succeed; the deadline and failure prefix are checked only for
  // faulted cases.
  if (fault == Fault::kNone) {
    EXPECT_FALSE(end.failed) << end.status;
  } else {
    EXPECT_TRUE(end.failed) << end.status;
    EXPECT_THAT(end.status, StartsWith(op.failure));
    EXPECT_LE(end.elapsedMs, op.deadlineMs) << end.status;
  }
  // Checked for every case, fault or not: the thread was joined, and no HID or USB handle is left
  // open or misused.
  EXPECT_TRUE(end.joined);
  EXPECT_EQ(rig_.hid.openHandleCount(), 0u);
  EXPECT_EQ(rig_.bus.openHandles(), 0);
  EXPECT_THAT(rig_.hid.misuse(), IsEmpty());
}

// Crosses the 23 operations with the 7 faults, giving 161 cases.
INSTANTIATE_TEST_SUITE_P(Operations, FaultMatrix,
                         testing::Combine(testing::ValuesIn(kOperations),
                                          testing::ValuesIn(kFaults)),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Test names join the operation and column names, for example
                           // UpdatePage_VanishesMidway.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  kFaultNames[static_cast<int>(std::get<1>(info.param))];
                         });

}  // namespace
}  // namespace app_test
