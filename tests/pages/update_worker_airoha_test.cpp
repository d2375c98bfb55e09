// The Airoha paths against simulated units with an Airoha loader: blocks in 58-byte chunks with
// their CRCs, the block verified, run and its result fetched from the restarted unit, blocks the
// unit already runs skipped; and the mesh headsets whose Airoha mesh module takes its block before
// the main unit takes its sections.
#include "pages/update/worker/flashing_paths.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "sim/airoha_loader.h"
#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace update_worker::testing {
namespace {

using device_link::SectionLayout;
using ::testing::ElementsAre;

// Chunk lengths (byte 3) of the 0x06 queries a unit received.
std::vector<int> chunkLengths(const sim::HidUnit& unit) {
  std::vector<int> lengths;
  for (const sim::HidRecord& record : unit.transcript()) {
    // The size test keeps only query-sized records, so other traffic whose byte 2 happens to be
    // 0x06 is not counted as a chunk.
    if (record.bytes.size() == sim::HidUnit::kQuerySize && record.bytes[2] == 0x06) {
      lengths.push_back(record.bytes[3]);
    }
  }
  return lengths;
}

class Airoha : public ::testing::Test {
 protected:
  // Blocks whose versions equal these five numbers count as already running on the unit; this is
  // why the {1, 2, 3, 4, 5} block below is skipped and the one ending in 6 is sent.
  Airoha() { unit.setAirohaVersion({1, 2, 3, 4, 5}); }

  // Each call emplaces a fresh context, so a second run in one test (as the failure test does)
  // replaces the first and ends the life of any reference returned earlier.
  FakeWorkerContext& run(const sim::Bytes& image) {
    context.emplace(rig.timing, setupFor(0x6800, 0x6800, dir.write("unit.img", image), dir));
    runUpdateWorker(*context);
    return *context;
  }

  sim::HidRig rig;
  sim::TempDir dir;
  // Members are built in declaration order, so `rig` exists before its unit is added, and the unit
  // exists before `loader` attaches to it.
  sim::HidUnit& unit = rig.hid.addUnit(0x6800);
  sim::AirohaLoader loader{unit, 0x6800};
  std::optional<FakeWorkerContext> context;
};

TEST_F(Airoha, SendsEachBlockWithItsChunkCrcsAndSkipsCurrentOnes) {
  // 116 bytes make two full 58-byte chunks and 59 bytes make one full chunk plus 1, hence the
  // chunk lengths 58, 58, 58, 1.
  const sim::Bytes first = sim::patternBytes(116, 1);
  const sim::Bytes third = sim::patternBytes(59, 3);
  FakeWorkerContext& ctx = run(recordsImage(
      0x6800, {{.target = 1, .bytes = first},
               {.target = 2,
                .idOrFlag = 1,
                .bytes = sim::patternBytes(10, 2),
                .blockVersions = {1, 2, 3, 4, 5}},
               {.target = 3, .idOrFlag = 1, .bytes = third, .blockVersions = {1, 2, 3, 4, 6}}}));
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.result, kResultNone);
  // The unit received exactly the blocks to send, each verified by its whole CRC.
  EXPECT_THAT(loader.blocks, ElementsAre(first, third));
  EXPECT_THAT(chunkLengths(unit), ElementsAre(58, 58, 58, 1));
  // Only the records carrying block versions open with a 0x01 query; block 1 has none and starts
  // straight at 0x05.
  EXPECT_THAT(unit.queriesReceived(), ElementsAre(0x05, 0x06, 0x06, 0x5B, 0x08, 0x0A,  // block 1
                                                  0x01,  // block 2: current, skipped
                                                  0x01, 0x05, 0x06, 0x06, 0x5B, 0x08, 0x0A));
  // Each handle the worker opened on the rig is closed again by the end of the run.
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

TEST_F(Airoha, ABlockOfNoBytesIsVerifiedAndRun) {
  // A block of no bytes sends no 0x06 chunk at all but still goes through the verify, run and
  // result steps.
  EXPECT_EQ(run(recordsImage(0x6800, {{.target = 4}})).processed, 100);
  EXPECT_THAT(unit.queriesReceived(), ElementsAre(0x05, 0x5B, 0x08, 0x0A));
  EXPECT_THAT(loader.blocks, ElementsAre(sim::Bytes{}));
}

TEST_F(Airoha, AnImageWithoutBlocksEndsAtOnce) {
  EXPECT_EQ(run(recordsImage(0x6800, {})).processed, 100);
  EXPECT_TRUE(unit.queriesReceived().empty());
}

TEST_F(Airoha, FailuresNameTheStepAndTheBlock) {
  // Index 1 spoils the second chunk, so the run stops after two 0x06 queries even though 200 bytes
  // would need four.
  loader.wrongCrcChunk = 1;
  EXPECT_EQ(run(recordsImage(0x6800, {{.target = 7, .bytes = sim::patternBytes(200)}})).texts[0],
            "Failed to update firmware. Cannot get status[1][ai][7]_Write CRC Check Fail");
  EXPECT_THAT(unit.queriesReceived(), ElementsAre(0x05, 0x06, 0x06));

  // A unit that never comes back after its restart.
  loader.wrongCrcChunk = -1;
  unit.clearTranscript();
  unit.onQuery(0x08, [](sim::HidUnit& u, auto) {
    // A restart delay of 2^40 ms means the unit never returns within any wait, which the text
    // reports as step 5.
    u.restartAs(0x6800, std::uint64_t{1} << 40, 50);
    return std::optional(sim::CommandReply{});
  });
  EXPECT_EQ(run(recordsImage(0x6800, {{.target = 7, .bytes = sim::patternBytes(20)}})).texts[0],
            "Failed to update firmware. Cannot get status[5][ai][7]");
}

// ---- Mesh headsets with an Airoha mesh module -------------------------------------------------

class MeshV2 : public ::testing::Test {
 protected:
  MeshV2() {
    main.setVersion({1, 2, 0, 0});
    // The module stays hidden until the main unit receives 0x50, so the worker has to bring it up
    // itself before it can find it.
    mesh.vanish();
    main.onCommand(0x50, [this](sim::HidUnit&, auto) {
      mesh.reappear(0x3220);
      return sim::CommandReply{};
    });
    main.onCommand(0x08, [](sim::HidUnit& u, auto) {
      u.restartAs(0x3210, 5'000, 1);
      return sim::CommandReply{};
    });
    mesh.setAirohaVersion({9, 9, 9, 9, 9});
  }

  FakeWorkerContext& run(const sim::Bytes& image) {
    RunSetup setup = setupFor(0x3210, 0x3210, dir.write("mesh.img", image), dir);
    // These calls set the main unit's first-module version, as recognition recorded it, to 1.2.
    setup.record.setDeviceVersionMajor01(1);
    setup.record.setDeviceVersionMinor01(2);
    context.emplace(rig.timing, setup);
    runUpdateWorker(*context);
    return *context;
  }

  // `records` truncates the four specs: the default of 3 keeps the mesh block and drops the last
  // record, while 2 also drops the mesh record.
  sim::Bytes image(std::size_t records = 3) {
    std::vector<sim::SectionSpec> sections{
        {.target = 0, .idOrFlag = 1, .bytes = mainFirst},
        {.target = 2, .idOrFlag = 2, .bytes = mainSecond},
        {.target = 9, .idOrFlag = 1, .bytes = block, .blockVersions = {9, 9, 9, 9, 9}},
        {.target = 0, .idOrFlag = 3, .bytes = sim::patternBytes(40)}};
    sections.resize(records);
    return recordsImage(0x3210, sections);
  }

  sim::HidRig rig;
  sim::TempDir dir;
  sim::HidUnit& main = rig.hid.addUnit(0x3210);
  sim::HidUnit& mesh = rig.hid.addUnit(0x3220);
  sim::AirohaLoader loader{mesh, 0x3220};
  sim::Bytes mainFirst = sim::patternBytes(1'200, 5);
  sim::Bytes mainSecond = sim::patternBytes(300, 6);
  sim::Bytes block = sim::patternBytes(100, 7);
  std::optional<FakeWorkerContext> context;
};

TEST_F(MeshV2, UpdatesTheMeshModuleThenTheMainUnit) {
  FakeWorkerContext& ctx = run(image(4));
  EXPECT_EQ(ctx.processed, 100);
  // The mesh module's block goes even though the module runs its version: it was brought up for
  // this update.
  EXPECT_THAT(loader.blocks, ElementsAre(block));
  EXPECT_THAT(mesh.queriesReceived(), ElementsAre(0x01, 0x05, 0x06, 0x06, 0x5B, 0x08, 0x0A));
  const auto commands = receivedCommands(main);
  // After the version query and the 0x50 bring-up, each main section gets 0x05, its 0x06 chunks
  // and 0x07, and a single 0x08 closes the sequence.
  EXPECT_THAT(codesOf(commands),
              ElementsAre(0x01, 0x50, 0x05, 0x06, 0x06, 0x07, 0x05, 0x06, 0x07, 0x08));
  sim::Bytes sent = mainFirst;
  sent.insert(sent.end(), mainSecond.begin(), mainSecond.end());
  EXPECT_EQ(chunkBytes(commands), sent);  // records beyond the third are never sent
}

TEST_F(MeshV2, MainSectionsThatStartNothingGetNoRunCommand) {
  sim::Bytes bytes = image();
  // Record 0's target (at 36 + 32 x 3) becomes 2.
  bytes[36 + 32 * 3] = 2;
  FakeWorkerContext& ctx = run(bytes);
  EXPECT_EQ(ctx.processed, 100);
  // With the target changed to 2, the sequence ends at the last 0x07 and no 0x08 follows.
  EXPECT_THAT(codesOf(receivedCommands(main)),
              ElementsAre(0x01, 0x50, 0x05, 0x06, 0x06, 0x07, 0x05, 0x06, 0x07));
}

TEST_F(MeshV2, AnImageWithoutTheMeshRecordIsRefusedBeforeAnyCommand) {
  FakeWorkerContext& ctx = run(image(2));
  EXPECT_EQ(ctx.result, kResultBadImage);
  // Only the version query reaches the main unit, so the image is checked before the 0x50
  // bring-up.
  EXPECT_THAT(codesOf(receivedCommands(main)), ElementsAre(0x01));
}

TEST_F(MeshV2, AMeshModuleThatNeverShowsUpEndsTheSearch) {
  // This handler replaces the one from the constructor, so the mesh module never reappears.
  main.onCommand(0x50, [](sim::HidUnit&, auto) { return sim::CommandReply{}; });
  const std::uint64_t start = rig.timing.nowMs();
  FakeWorkerContext& ctx = run(image());
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status. Try again.[8]");
  EXPECT_LT(rig.timing.nowMs() - start, 60'000u);
}

TEST_F(MeshV2, AMainUnitThatNeverComesBackEndsTheWait) {
  main.onCommand(0x08, [](sim::HidUnit& u, auto) {
    // The main unit never returns from its restart; the run reports step 6 and still marks itself
    // finished.
    u.restartAs(0x3210, std::uint64_t{1} << 40, 1);
    return sim::CommandReply{};
  });
  FakeWorkerContext& ctx = run(image());
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status[6]");
  EXPECT_TRUE(ctx.finished);
}

}  // namespace
}  // namespace update_worker::testing
