// The enter-download path against a simulated HID unit that switches into its loader: records sent
// as sections over HID, the run command only for a startable record, the instruction box, the wait
// for the restarted unit, and the path's bounded waits.
#include "pages/update/worker/flashing_paths.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "sim/csr_dfu_unit.h"
#include "sim/device_rig.h"
#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"

#include <edition.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace update_worker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr int kModel = 0x5410;

class EnterDownload : public ::testing::Test {
 protected:
  EnterDownload() {
    unit.setVersion({1, 2, 0, 0});
    // 0x0E: the unit answers, then restarts into its loader; 0x08: it restarts into the firmware.
    unit.onCommand(0x0E, [](sim::HidUnit& u, auto) {
      u.restartAs(kModel, 2'000, 1);
      return sim::CommandReply{};
    });
    unit.onCommand(0x08, [](sim::HidUnit& u, auto) {
      u.restartAs(kModel, 20'000, 1);
      return sim::CommandReply{};
    });
    answerDone(2);
  }

  // 0x0D answers "not yet" `notYet` times, then "done".
  void answerDone(int notYet) {
    unit.onCommand(0x0D, [this, notYet](sim::HidUnit&, auto) {
      ++stateQueries;
      return sim::CommandReply{0, {static_cast<std::uint8_t>(stateQueries > notYet ? 1 : 0)}};
    });
  }

  FakeWorkerContext& run(const std::vector<sim::SectionSpec>& sections,
                         std::optional<std::int32_t> count = std::nullopt) {
    const auto image = sim::buildSectionedImage({.productId = kModel,
                                                 .layout = device_link::SectionLayout::kRecords,
                                                 .sections = sections,
                                                 .count = count});
    context.emplace(rig.timing, setupFor(kModel, kModel, dir.write("unit.img", image), dir));
    runUpdateWorker(*context);
    return *context;
  }

  sim::HidRig rig;
  sim::HidUnit& unit = rig.hid.addUnit(kModel);
  sim::TempDir dir;
  std::optional<FakeWorkerContext> context;
  int stateQueries = 0;
};

TEST_F(EnterDownload, SendsTheRecordsAndWaitsForTheRestartedUnit) {
  const sim::Bytes first = sim::patternBytes(2'500, 1);
  const sim::Bytes second = sim::patternBytes(1'019, 2);
  FakeWorkerContext& ctx = run({{.target = 2, .idOrFlag = 0x11, .bytes = first},
                                {.target = 0, .idOrFlag = 0x22, .bytes = second}});

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.result, kResultNone);
  EXPECT_TRUE(ctx.finished);
  const auto commands = receivedCommands(unit);
  EXPECT_THAT(codesOf(commands), ElementsAre(0x0E, 0x01, 0x05, 0x06, 0x06, 0x06, 0x07, 0x05, 0x06,
                                             0x07, 0x0D, 0x0D, 0x0D, 0x08));
  EXPECT_EQ(commands[2].data[0], 0x11);
  EXPECT_EQ(commands[7].data[0], 0x22);
  std::vector<std::size_t> chunkSizes;
  for (const Received& r : commands) {
    if (r.command == 0x06) chunkSizes.push_back(r.data.size());
  }
  EXPECT_THAT(chunkSizes, ElementsAre(1019, 1019, 462, 1019));
  sim::Bytes all = first;
  all.insert(all.end(), second.begin(), second.end());
  EXPECT_EQ(chunkBytes(commands), all);
  // Every request is built on a cleared report: the end command after a chunk carries nothing.
  EXPECT_TRUE(clearedFrom(commands[6], 0));
  EXPECT_TRUE(clearedFrom(commands[2], 1));

  // The instruction shown while the loader writes is closed after 0x08; the one shown while the
  // unit restarts is closed when it is back.
  ASSERT_EQ(ctx.opened_boxes().size(), 2u);
  EXPECT_EQ(ctx.opened_boxes()[0].text, BoxText::kFirstButton);
  EXPECT_EQ(ctx.opened_boxes()[0].purpose, 1);
  EXPECT_EQ(ctx.opened_boxes()[0].ok, BoxButton::kNone);
  EXPECT_FALSE(ctx.opened);
  EXPECT_FALSE(ctx.boxes.back().opened);
  EXPECT_THAT(ctx.phaseHistory, ::testing::IsSupersetOf({1, 2, 98, 99, 100}));
  // The update wrote the settings backup first.
  EXPECT_TRUE(std::filesystem::exists(ctx.setup().backupFile));
}

TEST_F(EnterDownload, RunsTheFirmwareOnlyWhenARecordIsStartable) {
  FakeWorkerContext& ctx = run({{.target = 2, .bytes = sim::patternBytes(10)},
                                {.target = 5, .bytes = sim::patternBytes(1'020)}});
  const auto commands = receivedCommands(unit);
  EXPECT_THAT(codesOf(commands),
              ElementsAre(0x0E, 0x01, 0x05, 0x06, 0x07, 0x05, 0x06, 0x06, 0x07, 0x0D, 0x0D, 0x0D));
  // Without 0x08 the unit restarts by the user's hand: it is gone until the box is obeyed.
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.opened_boxes().size(), 1u);
}

TEST_F(EnterDownload, AVersionQueryThatFailsCountsAsVersionOneZero) {
  unit.setStatus(0x01, 2);
  FakeWorkerContext& ctx = run({{.bytes = sim::patternBytes(10)}});
  EXPECT_EQ(ctx.result, kResultNotRecognized);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Not the recognized device");
  EXPECT_THAT(codesOf(receivedCommands(unit)), ElementsAre(0x0E, 0x01));
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

TEST_F(EnterDownload, ImagesWhoseRecordsLeaveTheFileAreRefusedBeforeAnySection) {
  sim::SectionSpec outside{.bytes = sim::patternBytes(100)};
  outside.offset = 0xFFFFFFF0u;  // offset + length wraps in 32 bits

  FakeWorkerContext& ctx = run({outside});
  EXPECT_EQ(ctx.result, kResultBadImage);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Firmware corrupted");
  EXPECT_THAT(codesOf(receivedCommands(unit)), ElementsAre(0x0E, 0x01));
}

TEST_F(EnterDownload, ALoaderThatNeverReportsDoneEndsTheRunAfterItsBound) {
  unit.onCommand(0x0D, [](sim::HidUnit&, auto) { return sim::CommandReply{0, {0}}; });
  FakeWorkerContext& ctx = run({{.bytes = sim::patternBytes(10)}});
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status");
  EXPECT_EQ(ctx.result, kResultFailed);
  EXPECT_TRUE(ctx.finished);
  // The box the path showed is closed by the run's end.
  EXPECT_FALSE(ctx.opened);
  EXPECT_FALSE(ctx.boxes.back().opened);
}

TEST_F(EnterDownload, FailedStateQueriesArePacedAndBounded) {
  unit.setStatus(0x0D, 2);
  const std::uint64_t start = rig.timing.nowMs();
  FakeWorkerContext& ctx = run({{.bytes = sim::patternBytes(10)}});
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status");
  const auto codes = codesOf(receivedCommands(unit));
  const auto queries = std::count(codes.begin(), codes.end(), 0x0D);
  EXPECT_EQ(queries, 300);
  // One second between tries, not a burst.
  EXPECT_GE(rig.timing.nowMs() - start, 300'000u);
}

TEST_F(EnterDownload, AUnitThatNeverComesBackEndsTheRunAfterItsBound) {
  unit.onCommand(0x08, [](sim::HidUnit& u, auto) {
    u.restartAs(kModel, std::uint64_t{1} << 40, 1);
    return sim::CommandReply{};
  });
  FakeWorkerContext& ctx = run({{.target = 0, .bytes = sim::patternBytes(10)}});
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get device");
  EXPECT_NE(ctx.processed, 100);
  EXPECT_TRUE(ctx.finished);
}

TEST_F(EnterDownload, AUnitSilentAfterTheSwitchIsNotTheRecognizedOne) {
  unit.onCommand(0x0E, [](sim::HidUnit& u, auto) {
    u.restartAs(kModel, std::uint64_t{1} << 40, 1);
    return sim::CommandReply{};
  });
  FakeWorkerContext& ctx = run({{.bytes = sim::patternBytes(10)}});
  EXPECT_EQ(ctx.result, kResultNotRecognized);
  EXPECT_THAT(codesOf(receivedCommands(unit)), ElementsAre(0x0E));
}

}  // namespace
}  // namespace update_worker::testing

namespace update_worker::testing {
namespace {

// ---- Start sequence: download mode over HID, then the CSR DFU path on USB ---------------------

TEST(StartSequence, SwitchesTheUnitOverHidAndFlashesItOverDfu) {
  sim::DeviceRig rig;
  sim::TempDir dir;
  // The unit shows itself on HID as 0x6021; in download mode it is a CSR unit on USB that takes
  // its firmware over DFU (0xE020 in DFU mode).
  sim::UsbDevice& device = rig.bus.add(edition::kVendorId, 0x6021);
  sim::CsrDfuUnit csr(device, 0x6021, 0xE020, rig.timing);
  csr.csr.store[0x02A3] = {0x6020};
  csr.csr.store[0x02A4] = {12, 0};
  device.vanish();
  sim::HidUnit& hid = rig.addHidUnit(0x6021);
  hid.onCommand(0x0E, [&](sim::HidUnit& u, auto) {
    u.restartAs(0x6021, std::uint64_t{1} << 40, 1);  // gone from HID for good
    device.reenumerate(0x6021, csr.dfu.normalConfigs());
    return sim::CommandReply{};
  });

  const sim::Bytes file =
      sim::buildDfuFile({.productName = "FERROW_R#6020", .body = sim::patternBytes(2'000, 4)});
  RunSetup setup = setupFor(0x6020, 0x6021, dir.write("unit.dfu", file), dir);
  FakeWorkerContext ctx(rig.timing, setup);
  runUpdateWorker(ctx);

  EXPECT_THAT(hid.commandsReceived(), ElementsAre(0x0E));
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(csr.dfu.image, sim::Bytes(file.begin(), file.end() - 16));
  EXPECT_EQ(ctx.usbStatus_, 0x6021);
  EXPECT_THAT(ctx.animation, ElementsAre(true, false));
  EXPECT_THAT(std::vector<int>(ctx.processedHistory.begin() + 1, ctx.processedHistory.begin() + 4),
              ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace update_worker::testing
