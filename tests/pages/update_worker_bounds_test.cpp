// The update worker's bounds against simulated units: a wait that polls a unit ends within its
// bound (plus the exchange under way) whether the unit stops answering, stays busy or answers each
// poll slowly; a search for a unit is bounded by time however long each search takes; each phase
// ends by its deadline; and a unit that left an exchange unanswered is not asked again.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/worker_bounds.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "sim/camera_unit.h"
#include "sim/csr_dfu_unit.h"
#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"
#include "sim/mesh_module.h"
#include "sim/usb_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace update_worker::testing {
namespace {

constexpr std::uint64_t kNever = std::uint64_t{1} << 40;
const std::string kCannotGetStatus = "Failed to update firmware. Cannot get status";

int countOf(const std::vector<std::uint8_t>& codes, std::uint8_t code) {
  return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

// How a unit holds the exchanges of one command.
enum class Hold {
  kSilent,  // no answer at all
  kBusy,    // busy, without end
  kSlow,    // busy for most of what an exchange may take, then "not yet"
};

const char* nameOf(Hold hold) {
  switch (hold) {
    case Hold::kSilent:
      return "silent";
    case Hold::kBusy:
      return "always busy";
    case Hold::kSlow:
      return "slow";
  }
  return "";
}

// Makes `unit` hold every exchange of `code`; `first` receives the time of the first one.
void holdCommand(sim::HidUnit& unit, std::uint8_t code, Hold hold, sim::FakeTiming& timing,
                 std::optional<std::uint64_t>& first) {
  unit.onCommand(code,
                 [hold, &timing, &first](sim::HidUnit&, auto) -> std::optional<sim::CommandReply> {
                   if (!first) first = timing.nowMs();
                   if (hold == Hold::kSilent) return std::nullopt;
                   return sim::CommandReply{0, {0}};
                 });
  if (hold == Hold::kBusy) unit.setBusyReplies(code, sim::kEndless);
  if (hold == Hold::kSlow) {
    unit.setBusyIntervalMs(10'000);
    unit.setBusyReplies(code, 17);  // 170 s of the 180 s an exchange may take
  }
}

// A run against simulated HID units on a rig of its own.
struct HidRun {
  sim::HidUnit& addUnit(int model, std::array<std::uint8_t, 4> version = {1, 2, 0, 0}) {
    return rig.hid.addUnit(static_cast<std::uint16_t>(model)).setVersion(version);
  }
  // Mesh headsets: recognition recorded the main unit's first module as 2.1.
  FakeWorkerContext& run(int model, const sim::Bytes& image, bool meshHeadset = false,
                         const std::function<void(FakeWorkerContext&)>& prepare = {}) {
    RunSetup setup = setupFor(model, model, dir.write("unit.img", image), dir);
    if (meshHeadset) {
      setup.record.setDeviceVersionMajor01(2);
      setup.record.setDeviceVersionMinor01(1);
    }
    context.emplace(rig.timing, setup);
    if (prepare) prepare(*context);
    runUpdateWorker(*context);
    return *context;
  }

  sim::HidRig rig;
  sim::TempDir dir;
  std::optional<FakeWorkerContext> context;
};

// A run of the CSR DFU path against a simulated 0x5020 unit running 4.1.
struct DfuRun {
  DfuRun() {
    unit.csr.store[0x02A3] = {0x5020};
    unit.csr.store[0x02A4] = {41, 0};
  }
  FakeWorkerContext& run(std::size_t bodyBytes) {
    const sim::Bytes file =
        sim::buildDfuFile({.productName = "TAZUMS#5020", .body = sim::patternBytes(bodyBytes, 3)});
    RunSetup setup = setupFor(0x5020, 0x5020, dir.write("unit.dfu", file), dir);
    setup.record = recordOf(0x5020, 4, 1);
    context.emplace(rig.timing, setup);
    runUpdateWorker(*context);
    return *context;
  }

  sim::UsbRig rig;
  sim::TempDir dir;
  sim::CsrDfuUnit unit{rig.unit(0x5020), 0x5020, 0xD020, rig.timing};
  std::optional<FakeWorkerContext> context;
};

// A mesh headset's image: two main-unit records, the mesh module's and the voice processor's.
sim::Bytes meshImage(int model, const sim::Bytes& meshPart) {
  return recordsImage(model, {{.target = 0, .bytes = sim::patternBytes(100)},
                              {.target = 2, .bytes = sim::patternBytes(30)},
                              {.target = 0, .bytes = meshPart},
                              {.target = 0, .bytes = sim::patternBytes(120)}});
}

// ---- Waits that poll the unit -------------------------------------------------------------------

struct PolledWait {
  const char* what;
  int model;
  std::uint8_t polled;
  std::uint64_t boundMs;
};

TEST(UpdateWorkerBounds, AWaitThatPollsTheUnitEndsInTimeWhateverTheUnitDoes) {
  const PolledWait waits[] = {
      {"sectioned HID loader wait", 0x5320, 0x0D, kLoaderWaitMs},
      {"enter-download loader wait", 0x5410, 0x0D, kLoaderWaitMs},
      {"QCC loader-ready wait", 0x4D16, 0x0D, kUserRestartWaitMs},
  };
  for (const PolledWait& wait : waits) {
    for (Hold hold : {Hold::kSilent, Hold::kBusy, Hold::kSlow}) {
      SCOPED_TRACE(std::string(wait.what) + ", " + nameOf(hold));
      HidRun r;
      sim::HidUnit& unit = r.addUnit(wait.model);
      // The enter-download unit restarts into its loader.
      unit.onCommand(0x0E, [&wait](sim::HidUnit& u, auto) {
        u.restartAs(static_cast<std::uint16_t>(wait.model), 2'000, 1);
        return sim::CommandReply{};
      });
      std::optional<std::uint64_t> first;
      holdCommand(unit, wait.polled, hold, r.rig.timing, first);
      FakeWorkerContext& ctx = r.run(
          wait.model,
          recordsImage(wait.model, {{.bytes = sim::patternBytes(2'000)}}, wait.model == 0x4D16));

      EXPECT_EQ(ctx.texts[0], kCannotGetStatus);
      EXPECT_EQ(ctx.result, kResultFailed);
      EXPECT_TRUE(ctx.finished);
      ASSERT_TRUE(first.has_value());
      EXPECT_LE(r.rig.timing.nowMs() - *first, wait.boundMs + kExchangeLimitMs);
      // A unit that left a poll unanswered is not asked again.
      if (hold != Hold::kSlow) {
        EXPECT_EQ(countOf(unit.commandsReceived(), wait.polled), 1);
      }
      EXPECT_EQ(r.rig.hid.openHandleCount(), 0u);
    }
  }
}

// Whether a poll went unanswered is the link's word, not a guess from how long it took: a unit that
// stays busy for half a minute and then refuses has answered, and the wait polls on until the
// loader is done.
TEST(UpdateWorkerBounds, ARefusalAfterALongBusySpellIsAnAnswer) {
  HidRun r;
  sim::HidUnit& unit = r.addUnit(0x5320);
  int polls = 0;
  unit.onCommand(0x0D, [&polls](sim::HidUnit&, auto) {
    return ++polls < 3 ? sim::CommandReply{2, {}} : sim::CommandReply{0, {1}};
  });
  unit.setBusyIntervalMs(10'000).setBusyReplies(0x0D, 3);
  FakeWorkerContext& ctx =
      r.run(0x5320, recordsImage(0x5320, {{.bytes = sim::patternBytes(2'000)}}));
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(countOf(unit.commandsReceived(), 0x0D), 3);
}

// The camera of a 0x5580 headset applies its file and switches itself off; the worker polls its
// status meanwhile.
TEST(UpdateWorkerBounds, TheCameraSwitchOffWaitEndsInTimeWhenTheCameraHangs) {
  for (auto hang : {sim::CameraUnit::Hang::kSilent, sim::CameraUnit::Hang::kBusy}) {
    SCOPED_TRACE(hang == sim::CameraUnit::Hang::kSilent ? "silent" : "always busy");
    HidRun r;
    sim::TempDir card;
    sim::HidUnit& unit = r.addUnit(0x5580);
    sim::CameraUnit camera(unit, r.rig.timing, card.path(), {"halmunpro.bin", "SD_HALMUNPRO.bin"});
    camera.setCardVersion("1.0").setFirmwareVersion("1.1").setSwitchesOffAfterApplying(true);
    camera.setHangWhileApplying(hang);
    const sim::Bytes image =
        recordsImage(0x5580, {{.bytes = sim::patternBytes(1'500, 1)},
                              {.target = 2, .bytes = sim::patternBytes(20, 2)},
                              {.bytes = sim::patternBytes(5'000, 7), .blockVersions = {1, 1}}});
    FakeWorkerContext& ctx = r.run(0x5580, image, false, [&camera](FakeWorkerContext& c) {
      c.cardSearch = [&camera] { return camera.cardPath(); };
    });

    EXPECT_EQ(ctx.texts[0],
              "Failed to update firmware. Camera firmware update failed [5][1]. Try again.");
    EXPECT_TRUE(ctx.finished);
    ASSERT_TRUE(camera.firstHungStatusMs().has_value());
    EXPECT_LE(r.rig.timing.nowMs() - *camera.firstHungStatusMs(),
              kCameraApplyWaitMs + kExchangeLimitMs);
    EXPECT_EQ(camera.hungStatusQueries(), 1);
    EXPECT_EQ(countOf(unit.commandsReceived(), 0x05), 0);
  }
}

// ---- Searches for a unit ------------------------------------------------------------------------

// A system whose device list takes 10 s to build: each search takes that long, and the searches
// still end by their time.
TEST(UpdateWorkerBounds, ASearchForAUnitIsBoundedByTimeWhenEachSearchIsSlow) {
  constexpr std::uint64_t kListCostMs = 10'000;
  {
    SCOPED_TRACE("a restarted unit that never comes back");
    HidRun r;
    r.rig.hid.setEnumerateCostMs(kListCostMs);
    std::optional<std::uint64_t> started;
    r.addUnit(0x3050).onCommand(0x08, [&](sim::HidUnit& u, auto) {
      started = r.rig.timing.nowMs();
      u.restartAs(0x3050, kNever, 1);
      return sim::CommandReply{};
    });
    FakeWorkerContext& ctx =
        r.run(0x3050, recordsImage(0x3050, {{.bytes = sim::patternBytes(100)}}));
    EXPECT_EQ(ctx.texts[0], kCannotGetStatus);
    ASSERT_TRUE(started.has_value());
    // 1 s, the 60 s the unit is given to restart, then the search.
    EXPECT_LE(r.rig.timing.nowMs() - *started, 61'000 + kReconnectWaitMs + 2 * kListCostMs);
  }
  {
    SCOPED_TRACE("a mesh module that never shows up");
    HidRun r;
    r.rig.hid.setEnumerateCostMs(kListCostMs);
    sim::MeshModule mesh(r.rig.hid, r.addUnit(0x3110, {2, 1, 0, 0}));
    mesh.setAppearDelayMs(kNever);
    const std::uint64_t start = r.rig.timing.nowMs();
    FakeWorkerContext& ctx = r.run(0x3110, meshImage(0x3110, sim::patternBytes(200)), true);
    EXPECT_EQ(ctx.texts[0], kCannotGetStatus + ". Try again.[8]");
    // The unit's own open, 5 s after it was told to bring the mesh module up, then the search.
    EXPECT_LE(r.rig.timing.nowMs() - start, kMeshSearchMs + 3 * kListCostMs);
  }
}

// ---- Phases
// --------------------------------------------------------------------------------------

TEST(UpdateWorkerBounds, SendingTheImageEndsByThePhasesDeadline) {
  {
    SCOPED_TRACE("a HID unit that takes 170 s for every chunk");
    HidRun r;
    sim::HidUnit& unit = r.addUnit(0x3050);
    unit.setBusyIntervalMs(10'000).setBusyReplies(0x06, 17);
    constexpr std::size_t kChunks = 15;  // 42 minutes
    const std::uint64_t start = r.rig.timing.nowMs();
    FakeWorkerContext& ctx =
        r.run(0x3050, recordsImage(0x3050, {{.bytes = sim::patternBytes(kChunks * kChunkBytes)}}));
    EXPECT_EQ(ctx.texts[0], kCannotGetStatus);
    EXPECT_NE(ctx.processed, 100);
    EXPECT_LT(countOf(unit.commandsReceived(), 0x06), static_cast<int>(kChunks));
    EXPECT_LE(r.rig.timing.nowMs() - start, kSendPhaseMs + kExchangeLimitMs);
  }
  {
    SCOPED_TRACE("a DFU unit that is busy 5 s after every block");
    DfuRun r;
    r.unit.dfu.busyPollMs = 5'000;
    constexpr std::size_t kBlocks = 420;  // 35 minutes
    const std::uint64_t start = r.rig.timing.nowMs();
    FakeWorkerContext& ctx = r.run(kBlocks * 1'023);
    EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot update next block [0]");
    EXPECT_EQ(r.unit.dfu.manifestations, 0);
    EXPECT_LE(r.rig.timing.nowMs() - start, kSendPhaseMs + kExchangeLimitMs);
    EXPECT_EQ(r.rig.bus.openHandles(), 0);
  }
}

// ---- Not asked again
// -----------------------------------------------------------------------------

TEST(UpdateWorkerBounds, AUnitThatLeftAnExchangeUnansweredIsNotAskedAgain) {
  {
    SCOPED_TRACE("a DFU unit that stops answering during the download");
    DfuRun r;
    r.unit.dfu.silentAfterBlocks = 2;
    FakeWorkerContext& ctx = r.run(5'000);
    EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status 5 [0]");
    EXPECT_EQ(r.unit.dfu.unanswered, 1);
    EXPECT_EQ(r.rig.bus.openHandles(), 0);
  }
  {
    SCOPED_TRACE("a DFU unit that leaves the bus during the download");
    DfuRun r;
    r.unit.dfu.vanishAfterBlocks = 2;
    const std::uint64_t start = r.rig.timing.nowMs();
    FakeWorkerContext& ctx = r.run(5'000);
    EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status 5 [0]");
    // Not asked again a second apart ten times: the run ends with the first status it lost.
    EXPECT_LT(r.rig.timing.nowMs() - start, 5'000u);
    EXPECT_EQ(r.rig.bus.openHandles(), 0);
  }
  // A mesh headset: the main unit, its mesh module and the voice processor behind it. An empty
  // status means the run succeeds (the voice processor's failures never fail it).
  struct MeshCase {
    const char* what;
    std::function<void(sim::HidUnit& main, sim::MeshModule& mesh)> fault;
    std::string status;
    std::function<void(sim::HidUnit& main, sim::MeshModule& mesh)> notAskedAgain;
  };
  const auto silent = [](sim::HidUnit&, auto) -> std::optional<sim::CommandReply> {
    return std::nullopt;
  };
  const MeshCase cases[] = {
      {"the mesh module leaves its version query unanswered",
       [&](sim::HidUnit&, sim::MeshModule& mesh) { mesh.unit().onCommand(0x01, silent); },
       kCannotGetStatus + "[9]",
       [](sim::HidUnit&, sim::MeshModule& mesh) {
         EXPECT_EQ(countOf(mesh.unit().commandsReceived(), 0x05), 0);
       }},
      {"the mesh firmware's chunk checks go unanswered",
       [](sim::HidUnit&, sim::MeshModule& mesh) { mesh.leaveChunkChecksUnanswered(); },
       kCannotGetStatus + "[12]",
       [](sim::HidUnit&, sim::MeshModule& mesh) { EXPECT_EQ(mesh.chunkChecks(), 1); }},
      {"the main unit leaves its power release unanswered",
       [&](sim::HidUnit& main, sim::MeshModule&) { main.onCommand(0x53, silent); },
       kCannotGetStatus + "[18]",
       [](sim::HidUnit& main, sim::MeshModule&) {
         EXPECT_EQ(countOf(main.commandsReceived(), 0x50), 1);
       }},
      {"the voice processor's erase goes unanswered",
       [](sim::HidUnit&, sim::MeshModule& mesh) { mesh.leaveVoiceProcessorEraseUnanswered(); }, "",
       [](sim::HidUnit&, sim::MeshModule& mesh) {
         EXPECT_EQ(mesh.chunkChecks(), 4);  // the mesh firmware's four chunks only
         EXPECT_EQ(countOf(mesh.unit().commandsReceived(), 0x47), 0);
       }},
      {"the voice processor's chunk checks go unanswered",
       [](sim::HidUnit&, sim::MeshModule& mesh) { mesh.leaveChunkChecksUnanswered(true); }, "",
       [](sim::HidUnit&, sim::MeshModule& mesh) {
         EXPECT_EQ(mesh.chunkChecks(), 4 + 1);
         EXPECT_EQ(countOf(mesh.unit().commandsReceived(), 0x5B), 1);
         EXPECT_EQ(countOf(mesh.unit().commandsReceived(), 0x47), 0);
       }},
  };
  for (const MeshCase& c : cases) {
    SCOPED_TRACE(c.what);
    HidRun r;
    sim::HidUnit& main = r.addUnit(0x3320, {2, 1, 0, 0});
    main.onCommand(0x08, [](sim::HidUnit& u, auto) {
      u.restartAs(0x3320, 20'000, 1);
      return sim::CommandReply{};
    });
    sim::MeshModule mesh(r.rig.hid, main);
    c.fault(main, mesh);
    const sim::Bytes meshPart = sim::patternBytes(200, 3);  // four chunks
    FakeWorkerContext& ctx = r.run(0x3320, meshImage(0x3320, meshPart), true);
    if (c.status.empty()) {
      EXPECT_EQ(ctx.processed, 100);
      EXPECT_EQ(mesh.meshFirmware(), meshPart);
    } else {
      EXPECT_EQ(ctx.texts[0], c.status);
    }
    c.notAskedAgain(main, mesh);
    EXPECT_EQ(r.rig.hid.openHandleCount(), 0u);
  }
}

}  // namespace
}  // namespace update_worker::testing
