// The CSR DFU path against simulated CSR units that take their firmware over USB DFU: identity over
// BCCMD, the name codes of the DFU file, the settings backup, the keys cleared, detach, download,
// manifestation and the wait for normal mode; the two-interface unit, firmware-management units,
// the camera headset, and the faults whose waits must end.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/worker_bounds.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "device_data/device_archive.h"
#include "device_link/bccmd.h"
#include "sim/csr_dfu_unit.h"
#include "sim/firmware_builders.h"
#include "sim/usb_rig.h"

#include <edition.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace update_worker::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using AfterManifest = sim::DfuUnit::AfterManifest;

sim::Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return sim::Bytes(std::istreambuf_iterator<char>(in), {});
}

// A DFU file named for `name` (e.g. "TAZUMS#5020") and its payload (the file less its suffix).
struct DfuFile {
  sim::Bytes bytes;
  sim::Bytes payload;
};
DfuFile dfuFile(const std::string& name, std::size_t bodyBytes) {
  DfuFile file;
  file.bytes = sim::buildDfuFile({.productName = name, .body = sim::patternBytes(bodyBytes, 3)});
  file.payload.assign(file.bytes.begin(), file.bytes.end() - 16);
  return file;
}

class CsrDfu : public ::testing::Test {
 protected:
  // A CSR unit of `model` running `major`.`minor`, in normal mode under `normalId`.
  sim::CsrDfuUnit& addUnit(std::uint16_t normalId, std::uint16_t firmwareId, int model,
                           int major = 4, int minor = 1) {
    sim::UsbDevice& device = rig.unit(normalId);
    units.push_back(std::make_unique<sim::CsrDfuUnit>(device, normalId, firmwareId, rig.timing));
    sim::CsrDfuUnit& unit = *units.back();
    unit.csr.store[0x02A3] = {static_cast<std::uint16_t>(model)};
    unit.csr.store[0x02A4] = {static_cast<std::uint16_t>(major * 10 + minor), 0};
    devices.push_back(&device);
    return unit;
  }

  FakeWorkerContext& run(int model, int usbStatus, const sim::Bytes& file, int major = 4,
                         int minor = 1) {
    RunSetup setup = setupFor(model, usbStatus, dir.write("unit.dfu", file), dir);
    setup.record = recordOf(model, major, minor);
    if (configure) configure(setup);
    context.emplace(rig.timing, setup);
    if (onContext) onContext(*context);
    runUpdateWorker(*context);
    return *context;
  }

  // Every value the worker wrote for the progress stays within 0..99 until the last, 100.
  static void expectProgressRisesToSuccess(const FakeWorkerContext& ctx) {
    ASSERT_FALSE(ctx.processedHistory.empty());
    EXPECT_EQ(ctx.processedHistory.back(), 100);
    for (std::size_t i = 0; i + 1 < ctx.processedHistory.size(); ++i) {
      EXPECT_LE(ctx.processedHistory[i], 99);
      EXPECT_LE(ctx.processedHistory[i], ctx.processedHistory[i + 1]) << "at " << i;
    }
  }

  sim::UsbRig rig;
  sim::TempDir dir;
  std::vector<std::unique_ptr<sim::CsrDfuUnit>> units;
  std::vector<sim::UsbDevice*> devices;
  std::function<void(RunSetup&)> configure;
  std::function<void(FakeWorkerContext&)> onContext;
  std::optional<FakeWorkerContext> context;
};

TEST_F(CsrDfu, UpdatesAUnitEndToEnd) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 0x5020);
  const DfuFile file = dfuFile("TAZUMS#5020", 3'000);
  FakeWorkerContext& ctx = run(0x5020, 0x5020, file.bytes);

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_TRUE(ctx.finished);
  EXPECT_EQ(unit.dfu.image, file.payload);
  EXPECT_EQ(unit.dfu.manifestations, 1);
  EXPECT_EQ(devices[0]->productId, 0x5020);
  expectProgressRisesToSuccess(ctx);
  // Blocks of 1023 bytes, numbered from 0, then the empty block.
  std::vector<std::string> downloads;
  for (const std::string& line : unit.dfu.requests) {
    if (line.starts_with("DNLOAD")) downloads.push_back(line);
  }
  ASSERT_EQ(file.payload.size(), 3'028u);
  EXPECT_THAT(downloads,
              ElementsAre("DNLOAD 0 1023", "DNLOAD 1 1023", "DNLOAD 2 982", "DNLOAD 3 0"));

  // Keys 0x0298 and 0x0299 cleared; the version key stays for firmware 3.2 and later.
  EXPECT_EQ(unit.csr.store[0x0298], std::vector<std::uint16_t>{0});
  EXPECT_EQ(unit.csr.store[0x0299], std::vector<std::uint16_t>{0});
  EXPECT_EQ(unit.csr.store[0x02A4], (std::vector<std::uint16_t>{41, 0}));

  // The settings backup holds the recognized record.
  const auto backup = device_data::readDeviceDataArchive(ctx.setup().backupFile);
  ASSERT_TRUE(backup.ok());
  EXPECT_EQ(backup.record->deviceRecognized(), 0x5020);
  EXPECT_EQ(backup.record->deviceVersionMajor(), 4);
  EXPECT_EQ(backup.record->deviceVersionMinor(), 1);

  // The restart instructions: while detached, then while the unit is awaited; both closed.
  ASSERT_EQ(ctx.opened_boxes().size(), 2u);
  EXPECT_EQ(ctx.opened_boxes()[0].text, BoxText::kFirstButton);
  EXPECT_EQ(ctx.opened_boxes()[1].text, BoxText::kSecondButton);
  EXPECT_FALSE(ctx.opened);
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

TEST_F(CsrDfu, OldFirmwareAlsoGetsItsVersionKeyCleared) {
  sim::CsrDfuUnit& unit = addUnit(0x4D10, 0xCD10, 0x4D10, 3, 1);
  run(0x4D10, 0x4D10, dfuFile("WEXUL#4D10", 100).bytes, 3, 1);
  EXPECT_EQ(unit.csr.store[0x02A4], (std::vector<std::uint16_t>{0, 0}));
}

TEST_F(CsrDfu, AFileMayCarryTheModelsSecondNameCode) {
  sim::CsrDfuUnit& unit = addUnit(0x4D10, 0xCD10, 0x4D10);
  const DfuFile file = dfuFile("WEXUL#4D30", 500);
  FakeWorkerContext& ctx = run(0x4D10, 0x4D10, file.bytes);
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(unit.dfu.image, file.payload);
}

TEST_F(CsrDfu, AFileForAnotherProductIsRefused) {
  sim::CsrDfuUnit& unit = addUnit(0x4D10, 0xCD10, 0x4D10);
  FakeWorkerContext& ctx = run(0x4D10, 0x4D10, dfuFile("TAZUMS#5020", 500).bytes);
  EXPECT_EQ(ctx.result, kResultBadImage);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Firmware not for WEXUL");
  EXPECT_TRUE(unit.dfu.requests.empty());
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

TEST_F(CsrDfu, AnotherUnitOrNoUnitIsNotTheRecognizedOne) {
  struct Case {
    const char* name;
    int storedModel;
    int storedMajor;
    bool openFails;
  };
  for (const Case& c :
       {Case{"other model", 0x5010, 4, false}, Case{"other version", 0x5020, 3, false},
        Case{"cannot open", 0x5020, 4, true}}) {
    SCOPED_TRACE(c.name);
    sim::UsbRig local;
    sim::UsbDevice& device = local.unit(0x5020);
    sim::CsrDfuUnit unit(device, 0x5020, 0xD020, local.timing);
    unit.csr.store[0x02A3] = {static_cast<std::uint16_t>(c.storedModel)};
    unit.csr.store[0x02A4] = {static_cast<std::uint16_t>(c.storedMajor * 10 + 1), 0};
    if (c.openFails) device.openError = sim::UsbError::Access;
    FakeWorkerContext ctx(
        local.timing,
        setupFor(0x5020, 0x5020, dir.write("u.dfu", dfuFile("TAZUMS#5020", 10).bytes), dir));
    runUpdateWorker(ctx);
    EXPECT_EQ(ctx.result, kResultNotRecognized);
    EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Not the recognized device");
    EXPECT_TRUE(unit.dfu.requests.empty());
    EXPECT_EQ(local.bus.openHandles(), 0);
  }
}

// The unit check reads the model and version as recognition does. A reply that was only late (or
// came from a unit busy for a moment, missed: 0) is asked again and the update goes on as a clean
// one: a 3.2 unit that still keeps the older version key (3.0) is not taken for 3.0, nor is its
// version key cleared. A read missed twice comes from a unit that stopped: the run fails as not
// the recognized unit, with nothing written or sent.
TEST_F(CsrDfu, TheUnitCheckAsksALateReadAgainAndEndsWhenOneIsMissedTwice) {
  const DfuFile file = dfuFile("WEXUL#4D10", 100);
  for (const std::uint16_t varid : {0x3006, 0x7003}) {
    for (const int missed : {0, 1, 2}) {
      SCOPED_TRACE(::testing::Message() << "varid " << std::hex << varid << ", missed " << missed);
      sim::UsbRig local;
      sim::UsbDevice& device = local.unit(0x4D10);
      sim::CsrDfuUnit unit(device, 0x4D10, 0xCD10, local.timing);
      unit.csr.store[0x02A3] = {0x4D10};
      unit.csr.store[0x02A4] = {32, 0};
      unit.csr.store[0x0293] = {30, 0};
      auto picked = [varid, left = std::max(missed, 1)](const sim::BccmdRecord& r) mutable {
        return r.pduType == 0 && r.key() == 0x02A4 && r.varid == varid && left-- > 0;
      };
      if (missed == 0) {
        unit.csr.chunkSize = 16;
        unit.csr.busyMs = [picked](const sim::BccmdRecord& r) mutable {
          return picked(r) ? device_link::kBccmdOwedReplyWaitMs : 0u;
        };
      } else {
        unit.csr.missesWindow = picked;
      }
      unit.csr.lateRepliesLost = missed == 2;
      RunSetup setup = setupFor(0x4D10, 0x4D10, dir.write("u.dfu", file.bytes), dir);
      setup.record = recordOf(0x4D10, 3, 2);
      std::filesystem::remove(setup.backupFile);
      FakeWorkerContext ctx(local.timing, setup);
      runUpdateWorker(ctx);
      EXPECT_EQ(unit.csr.store[0x02A4], (std::vector<std::uint16_t>{32, 0}));
      if (missed < 2) {
        EXPECT_EQ(ctx.processed, 100);
        EXPECT_EQ(unit.dfu.image, file.payload);
      } else {
        EXPECT_EQ(ctx.result, kResultNotRecognized);
        EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Not the recognized device");
        EXPECT_TRUE(unit.dfu.requests.empty());
        EXPECT_FALSE(unit.csr.store.contains(0x0298));  // no key cleared
        EXPECT_FALSE(std::filesystem::exists(setup.backupFile));
      }
      EXPECT_EQ(local.bus.openHandles(), 0);
    }
  }
}

// The check is one watched operation within the run's exchange budget. A check whose time runs out
// while it reads (here while the unit answers its last read) has not seen the unit answer in time:
// it ends as not the recognized unit, with nothing backed up, cleared or sent.
TEST_F(CsrDfu, TheUnitCheckEndsWhenItsTimeRunsOut) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 0x5020);
  unit.csr.replyFilter = [this](const sim::BccmdRecord& r, std::vector<std::uint8_t>&) {
    if (r.pduType == 0 && r.varid == 0x7003 && r.key() == 0x02A4)
      rig.timing.advance(kExchangeLimitMs);
    return true;
  };
  FakeWorkerContext& ctx = run(0x5020, 0x5020, dfuFile("TAZUMS#5020", 100).bytes);
  EXPECT_EQ(ctx.result, kResultNotRecognized);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Not the recognized device");
  EXPECT_TRUE(unit.dfu.requests.empty());
  EXPECT_FALSE(unit.csr.store.contains(0x0298));
  EXPECT_FALSE(std::filesystem::exists(ctx.setup().backupFile));
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

TEST_F(CsrDfu, TheTwoInterfaceUnitIsFlashedOnBothInterfaces) {
  sim::CsrDfuUnit& first = addUnit(0x5310, 0xD310, 0x5310);
  sim::CsrDfuUnit& second = addUnit(0x5310, 0xD310, 0x5310);
  const DfuFile file = dfuFile("WISTREL#5310", 5'000);
  FakeWorkerContext& ctx = run(0x5310, 0x5310, file.bytes);
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(first.dfu.image, file.payload);
  EXPECT_EQ(second.dfu.image, file.payload);
  // The first unit's blocks move the progress from 8 to 16, the second's from 16 to 24.
  std::vector<int> download;
  for (int value : ctx.processedHistory) {
    if (value >= 8 && value <= 24) download.push_back(value);
  }
  ASSERT_FALSE(download.empty());
  EXPECT_EQ(download.front(), 8);
  EXPECT_THAT(download, Contains(16));
  EXPECT_EQ(*std::max_element(download.begin(), download.end()), 24);
  EXPECT_EQ(ctx.phaseHistory.back(), 99);
}

// The unit check reads the model and version of each module on its own interface. A second module
// that is another model, runs another version or leaves a read unanswered is not the recognized
// unit: the run ends before the backup, before any key is cleared and before any DFU request.
TEST_F(CsrDfu, TheTwoInterfaceUnitsCheckAsksEachModule) {
  struct Case {
    const char* name;
    std::function<void(sim::CsrUnit&)> second;
    bool recognized;
  };
  const Case cases[] = {
      {"both modules as recorded", [](sim::CsrUnit&) {}, true},
      {"second module at 1.2",
       [](sim::CsrUnit& csr) {
         csr.store[0x02A4] = {12, 0};
       },
       false},
      {"second module another model", [](sim::CsrUnit& csr) { csr.store[0x02A3] = {0x5020}; },
       false},
      {"second module silent", [](sim::CsrUnit& csr) { csr.noReply = true; }, false},
  };
  const DfuFile file = dfuFile("WISTREL#5310", 3'000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::UsbRig local;
    std::array<std::unique_ptr<sim::CsrDfuUnit>, 2> modules;
    for (auto& module : modules) {
      module = std::make_unique<sim::CsrDfuUnit>(local.unit(0x5310), 0x5310, 0xD310, local.timing);
      module->csr.store[0x02A3] = {0x5310};
      module->csr.store[0x02A4] = {41, 0};
    }
    c.second(modules[1]->csr);
    RunSetup setup = setupFor(0x5310, 0x5310, dir.write("unit.dfu", file.bytes), dir);
    setup.record = recordOf(0x5310, 4, 1);
    std::filesystem::remove(setup.backupFile);
    FakeWorkerContext ctx(local.timing, setup);
    runUpdateWorker(ctx);

    // The second module was asked its model and version.
    std::vector<std::uint16_t> keysRead;
    for (const sim::BccmdRecord& r : modules[1]->csr.requests()) {
      if (r.pduType == 0) keysRead.push_back(r.key());
    }
    EXPECT_THAT(keysRead, Contains(0x02A3));
    // No key written (cleared) on either module.
    for (const auto& module : modules) {
      for (const sim::BccmdRecord& r : module->csr.requests()) EXPECT_NE(r.pduType, 2);
    }
    if (c.recognized) {
      EXPECT_EQ(ctx.processed, 100);
      EXPECT_EQ(modules[0]->dfu.image, file.payload);
      EXPECT_EQ(modules[1]->dfu.image, file.payload);
      EXPECT_THAT(keysRead, Contains(0x02A4));
    } else {
      EXPECT_EQ(ctx.result, kResultNotRecognized);
      EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Not the recognized device");
      EXPECT_TRUE(modules[0]->dfu.requests.empty());
      EXPECT_TRUE(modules[1]->dfu.requests.empty());
      EXPECT_FALSE(std::filesystem::exists(setup.backupFile));
    }
    EXPECT_EQ(local.bus.openHandles(), 0);
  }
}

// A two-module update that stopped half-way leaves one interface in DFU mode; the run that
// recovers it detaches the other and finds both again, whichever comes first on the bus.
TEST_F(CsrDfu, TheTwoInterfaceUnitIsRecoveredWithEitherInterfaceInDfuMode) {
  const DfuFile file = dfuFile("WISTREL#5310", 3'000);
  for (std::size_t inDfuMode : {0u, 1u}) {
    SCOPED_TRACE("interface " + std::to_string(inDfuMode) + " in DFU mode");
    sim::UsbRig local;
    std::array<sim::UsbDevice*, 2> devices{&local.unit(0x5310), &local.unit(0x5310)};
    std::array<std::unique_ptr<sim::CsrDfuUnit>, 2> modules;
    for (std::size_t i = 0; i < 2; ++i) {
      modules[i] = std::make_unique<sim::CsrDfuUnit>(*devices[i], 0x5310, 0xD310, local.timing);
    }
    modules[inDfuMode]->dfu.startInFirmwareMode(*devices[inDfuMode]);
    FakeWorkerContext ctx(local.timing,
                          setupFor(0x5310, 0xD310, dir.write("unit.dfu", file.bytes), dir));
    const std::uint64_t start = local.timing.nowMs();
    runUpdateWorker(ctx);
    EXPECT_EQ(ctx.processed, 100);
    EXPECT_EQ(modules[0]->dfu.image, file.payload);
    EXPECT_EQ(modules[1]->dfu.image, file.payload);
    // Found again at the first scans, not after the search ran out.
    EXPECT_LT(local.timing.nowMs() - start, kDfuRescanWaitMs);
    EXPECT_EQ(local.bus.openHandles(), 0);
  }
}

TEST_F(CsrDfu, AUnitInFirmwareManagementModeIsFlashedWithoutBackup) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 0x5020);
  unit.dfu.startInFirmwareMode(*devices[0]);
  const DfuFile file = dfuFile("TAZUMS#5020", 2'000);
  FakeWorkerContext& ctx = run(0x5020, 0xD020, file.bytes, 0, 0);
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(unit.dfu.image, file.payload);
  EXPECT_THAT(ctx.statusHistory, Contains("On updating firmware. without backup firmware"));
  EXPECT_FALSE(std::filesystem::exists(ctx.setup().backupFile));
  EXPECT_FALSE(unit.csr.store.contains(0x0298));
}

TEST_F(CsrDfu, ABackupThatCannotBeWrittenAsksWhetherToGoOn) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 0x5020);
  // A plain file where the archive folder should be.
  std::ofstream(dir.path() / "archive") << "not a folder";
  onContext = [](FakeWorkerContext& ctx) {
    ctx.onBox = [](const BoxRequest& box, FakeWorkerContext& c) {
      if (box.purpose == 14) {
        c.skip = true;  // OK: go on without the backup
        c.opened = false;
      }
    };
  };
  const DfuFile file = dfuFile("TAZUMS#5020", 100);
  FakeWorkerContext& ctx = run(0x5020, 0x5020, file.bytes);
  const BoxRequest box = ctx.opened_boxes().at(0);
  EXPECT_EQ(box.text, BoxText::kFileCreationFailed);
  EXPECT_EQ(box.ok, BoxButton::kYes);
  EXPECT_EQ(box.cancel, BoxButton::kNone);
  EXPECT_EQ(box.size, 3);
  EXPECT_EQ(box.purpose, 14);
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(unit.dfu.image, file.payload);
  EXPECT_FALSE(ctx.skip);
}

TEST_F(CsrDfu, ABackupThatCannotBeWrittenEndsTheRunUnlessTheUserGoesOn) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 0x5020);
  std::ofstream(dir.path() / "archive") << "not a folder";
  // Nobody answers: the question times out as "no".
  FakeWorkerContext& ctx = run(0x5020, 0x5020, dfuFile("TAZUMS#5020", 100).bytes);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot make backup firmware");
  EXPECT_EQ(ctx.result, kResultFailed);
  EXPECT_TRUE(unit.dfu.requests.empty());
  EXPECT_FALSE(ctx.boxes.back().opened);
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

// ---- The camera headset ------------------------------------------------------------------------

class CameraHeadset : public CsrDfu {
 protected:
  CameraHeadset() {
    unit = &addUnit(0x3020, 0xB0FE, 0x3020);
    // The camera headset keeps its version as type, secondary, major, minor bytes.
    unit->csr.store[0x02A4] = {0x0000, 0x0102};
    onContext = [this](FakeWorkerContext& ctx) { ctx.cardPath = card.path().string() + "/"; };
  }

  FakeWorkerContext& runCamera(std::size_t sections = 2) {
    std::vector<sim::SectionSpec> parts{{.bytes = bluetooth.bytes}, {.bytes = camera}};
    parts.resize(sections);
    const auto image = sim::buildSectionedImage({.productId = 0x3020, .sections = parts});
    return run(0x3020, 0x3020, image, 1, 2);
  }

  sim::CsrDfuUnit* unit = nullptr;
  sim::TempDir card;
  DfuFile bluetooth = dfuFile("MALVORAN#3020", 1'500);
  sim::Bytes camera = sim::patternBytes(4'000, 9);
};

TEST_F(CameraHeadset, FlashesTheBluetoothPartAndPlacesTheCameraPartOnTheCard) {
  FakeWorkerContext& ctx = runCamera();
  EXPECT_EQ(unit->dfu.image, bluetooth.payload);
  EXPECT_EQ(readFile(card.path() / edition::kMalvoranCardFile), camera);
  EXPECT_FALSE(std::filesystem::exists(ctx.setup().archiveFolder / edition::kMalvoranCameraPart));
  // The user confirms the end: the run is left for that box.
  const BoxRequest box = ctx.opened_boxes().back();
  EXPECT_EQ(box.text, BoxText::kSecondButton);
  EXPECT_EQ(box.ok, BoxButton::kOk);
  EXPECT_EQ(box.size, 3);
  EXPECT_EQ(box.purpose, 11);
  EXPECT_TRUE(ctx.boxes.back().opened);
  EXPECT_FALSE(ctx.finished);
  EXPECT_EQ(ctx.restartRecordCleared, 1);
}

TEST_F(CameraHeadset, ACameraPartThatCannotBePlacedFailsTheUpdate) {
  onContext = [](FakeWorkerContext& ctx) { ctx.cardPath.reset(); };
  FakeWorkerContext& ctx = runCamera();
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Check your SD Card");
  EXPECT_TRUE(ctx.finished);
  EXPECT_NE(ctx.processed, 100);
  // The unit was still reset into its new firmware.
  EXPECT_EQ(unit->dfu.manifestations, 1);

  onContext = [](FakeWorkerContext& ctx) { ctx.cardPath = "/nonexistent-card/"; };
  FakeWorkerContext& again = runCamera();
  EXPECT_EQ(again.texts[0], "Failed to update firmware. Camera firmware update failed");
}

// The two parts go through files in the archive folder. A part that cannot be written ends the run
// with the file-creation texts, even where a file of an earlier run is still there: nothing stale
// is flashed or placed on the card, whatever the user answers.
TEST_F(CameraHeadset, APartThatCannotBeWrittenEndsTheRunAndNothingStaleIsUsed) {
  const std::filesystem::path archive = dir.path() / "archive";
  const DfuFile staleBluetooth = dfuFile("MALVORAN#3020", 900);
  for (const char* part : {edition::kMalvoranDfuFile, edition::kMalvoranCameraPart}) {
    SCOPED_TRACE(part);
    std::filesystem::create_directories(archive);
    std::ofstream(archive / edition::kMalvoranDfuFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(staleBluetooth.bytes.data()),
               static_cast<std::streamsize>(staleBluetooth.bytes.size()));
    std::ofstream(archive / edition::kMalvoranCameraPart) << "stale camera part";
    // A folder where the part's temporary file goes: the write fails.
    std::filesystem::create_directories(archive / (std::string(part) + ".part") / "x");
    onContext = [this](FakeWorkerContext& ctx) {
      ctx.cardPath = card.path().string() + "/";
      ctx.onBox = [](const BoxRequest& box, FakeWorkerContext& c) {
        if (box.purpose == 14) {
          c.skip = true;  // the user would go on
          c.opened = false;
        }
      };
    };
    FakeWorkerContext& ctx = runCamera();

    EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot create file");
    EXPECT_EQ(ctx.result, kResultFailed);
    EXPECT_TRUE(ctx.finished);
    ASSERT_FALSE(ctx.opened_boxes().empty());
    EXPECT_EQ(ctx.opened_boxes().front().text, BoxText::kFileCreationFailed);
    EXPECT_EQ(ctx.opened_boxes().front().purpose, 14);
    EXPECT_FALSE(ctx.skip);
    EXPECT_TRUE(unit->dfu.requests.empty());
    EXPECT_FALSE(std::filesystem::exists(card.path() / edition::kMalvoranCardFile));
    EXPECT_FALSE(std::filesystem::exists(archive / edition::kMalvoranDfuFile));
    EXPECT_FALSE(std::filesystem::exists(archive / edition::kMalvoranCameraPart));
    EXPECT_EQ(rig.bus.openHandles(), 0);
    std::filesystem::remove_all(archive);
  }
}

TEST_F(CameraHeadset, TheExtractedPartsAreRemovedWhenTheRunEnds) {
  const std::filesystem::path archive = dir.path() / "archive";
  FakeWorkerContext& done = runCamera();
  EXPECT_EQ(unit->dfu.image, bluetooth.payload);
  EXPECT_FALSE(std::filesystem::exists(archive / edition::kMalvoranDfuFile));
  EXPECT_FALSE(std::filesystem::exists(archive / edition::kMalvoranCameraPart));
  EXPECT_EQ(done.opened_boxes().back().purpose, 11);

  unit->dfu.shortDownloads = sim::kAlways;
  FakeWorkerContext& failed = runCamera();
  EXPECT_EQ(failed.texts[0], "Failed to update firmware. Cannot update next block [0]");
  EXPECT_FALSE(std::filesystem::exists(archive / edition::kMalvoranDfuFile));
  EXPECT_FALSE(std::filesystem::exists(archive / edition::kMalvoranCameraPart));
}

TEST_F(CameraHeadset, AnImageWithoutItsTwoPartsIsRefusedBeforeAnythingIsSent) {
  FakeWorkerContext& ctx = runCamera(1);
  EXPECT_EQ(ctx.result, kResultBadImage);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Firmware corrupted");
  EXPECT_TRUE(unit->dfu.requests.empty());
}

TEST_F(CameraHeadset, BackInNormalModeAsksForARestartOnce) {
  unit->dfu.detachReturnsToNormal = true;
  FakeWorkerContext& ctx = runCamera();
  EXPECT_EQ(ctx.result, kResultRestart);
  EXPECT_TRUE(ctx.finished);

  // The resumed run that finds it so again fails instead of restarting for ever.
  configure = [](RunSetup& setup) { setup.resumed = true; };
  FakeWorkerContext& resumed = runCamera();
  EXPECT_EQ(resumed.result, kResultFailed);
  EXPECT_EQ(resumed.texts[0], "Failed to update firmware. Cannot use device");
}

// ---- Faults whose waits end -------------------------------------------------------------------

struct FaultCase {
  const char* name;
  std::function<void(sim::DfuUnit&)> fault;
  std::string text;
};

class CsrDfuFaults : public CsrDfu, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CsrDfuFaults, EndWithTheirFailureText) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 0x5020);
  GetParam().fault(unit.dfu);
  const std::uint64_t start = rig.timing.nowMs();
  FakeWorkerContext& ctx = run(0x5020, 0x5020, dfuFile("TAZUMS#5020", 3'000).bytes);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. " + GetParam().text);
  EXPECT_EQ(ctx.result, kResultFailed);
  EXPECT_TRUE(ctx.finished);
  EXPECT_FALSE(ctx.opened);
  EXPECT_EQ(rig.bus.openHandles(), 0);
  for (int value : ctx.processedHistory) EXPECT_LE(value, 99);
  EXPECT_LT(rig.timing.nowMs() - start, 30u * 60 * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, CsrDfuFaults,
    ::testing::Values(
        FaultCase{"StuckBusy", [](sim::DfuUnit& u) { u.stuckBusy = true; },
                  "Cannot update next block [0]"},
        FaultCase{"ShortDownloads", [](sim::DfuUnit& u) { u.shortDownloads = sim::kAlways; },
                  "Cannot update next block [0]"},
        FaultCase{"NeverLeavesDfuMode",
                  [](sim::DfuUnit& u) { u.afterManifest = AfterManifest::kStaysInFirmwareMode; },
                  "Cannot use device [1 / 1]"},
        FaultCase{"NeverComesBack",
                  [](sim::DfuUnit& u) { u.afterManifest = AfterManifest::kVanishes; },
                  "Cannot get device [0 / 1]"},
        FaultCase{"KeepsComingBackInNormalMode",
                  [](sim::DfuUnit& u) { u.detachReturnsToNormal = true; },
                  "Cannot detach device. Try again."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CsrDfu, AShortBlockIsSentAgain) {
  sim::CsrDfuUnit& unit = addUnit(0x5020, 0xD020, 0x5020);
  unit.dfu.shortDownloads = 2;
  const DfuFile file = dfuFile("TAZUMS#5020", 3'000);
  FakeWorkerContext& ctx = run(0x5020, 0x5020, file.bytes);
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(unit.dfu.image, file.payload);
}

TEST_F(CsrDfu, TheManifestationWaitIsCappedForHugePollTimeouts) {
  sim::CsrDfuUnit& first = addUnit(0x5310, 0xD310, 0x5310);
  sim::CsrDfuUnit& second = addUnit(0x5310, 0xD310, 0x5310);
  for (sim::CsrDfuUnit* unit : {&first, &second}) unit->dfu.busyPollMs = 0xFFFFFF;
  const std::uint64_t start = rig.timing.nowMs();
  FakeWorkerContext& ctx = run(0x5310, 0x5310, dfuFile("WISTREL#5310", 500).bytes);
  // Two poll time-outs of 4.6 hours each: the wait is cut to its bound and the progress of the
  // wait stays between the mark after the blocks and 100.
  EXPECT_LT(rig.timing.nowMs() - start, 10u * 60 * 1000);
  for (int value : ctx.processedHistory) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 100);
  }
  // A unit still busy when the wait ends refuses the final block.
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot send final block [0]");
  EXPECT_TRUE(ctx.finished);
}

}  // namespace
}  // namespace update_worker::testing
