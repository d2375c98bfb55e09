// The QCC paths against simulated HID units: the unit prepared and restarted into its loader, its
// first section with the last chunk marked, the run and the confirmation; the units restarted by
// hand with their boxes; the QCC mesh units whose mesh module shows up in its loader first.
#include "pages/update/worker/flashing_paths.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace update_worker::testing {
namespace {

using device_link::SectionLayout;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// 2^40 ms of simulated time, about 35 years: a unit given this restart delay does not come back
// within any run.
constexpr std::uint64_t kNever = std::uint64_t{1} << 40;

// An image of records whose entries also carry the sections' places.
sim::Bytes qccImage(int model, std::vector<sim::SectionSpec> sections) {
  // The model id is also the image's product id, matching the model the tests pass to setupFor.
  return sim::buildSectionedImage({.productId = static_cast<std::uint32_t>(model),
                                   .layout = SectionLayout::kRecords,
                                   .sections = std::move(sections),
                                   .placesInEntries = true});
}

// A unit that restarts (gone a moment after its answer) on each command in `restartOn`.
void restartsOn(sim::HidUnit& unit, std::uint16_t productId,
                std::initializer_list<std::uint8_t> restartOn, std::uint64_t afterMs = 3'000) {
  // Each listed command gets a handler that answers with an empty reply and schedules the unit to
  // restart as productId after afterMs, which is 3,000 ms unless given.
  for (std::uint8_t command : restartOn) {
    unit.onCommand(command, [productId, afterMs](sim::HidUnit& u, auto) {
      u.restartAs(productId, afterMs, 1);
      return sim::CommandReply{};
    });
  }
}

// Data sizes of the 0x06 and 0x0E commands in the order sent; in these tests 0x0E carries a
// section's last chunk, so a 3,000-byte section gives 1019, 1019 and 962 (3,000 − 2 × 1,019).
std::vector<std::size_t> chunkSizes(const std::vector<Received>& commands) {
  std::vector<std::size_t> sizes;
  for (const Received& r : commands) {
    if (r.command == 0x06 || r.command == 0x0E) sizes.push_back(r.data.size());
  }
  return sizes;
}

class Qcc : public ::testing::Test {
 protected:
  // Each call emplaces a new context on the rig's clock and writes the image to unit.img again, so
  // a test may run twice, the second run starting from a fresh context while the simulated units
  // keep their state.
  FakeWorkerContext& run(int model, const sim::Bytes& image) {
    context.emplace(rig.timing, setupFor(model, model, dir.write("unit.img", image), dir));
    runUpdateWorker(*context);
    return *context;
  }

  sim::HidRig rig;
  sim::TempDir dir;
  // Optional so that command handlers installed before run can read the live context during it, as
  // the box checks in AUnitRestartedByHandIsGuidedByTwoBoxes do.
  std::optional<FakeWorkerContext> context;
};

TEST_F(Qcc, SendsTheFirstSectionToTheLoaderAndConfirmsTheNewFirmware) {
  // The unit also shows a keyboard collection; the commands go to the vendor one.
  sim::HidUnit& unit = rig.hid.addUnit(0x3340).setEntries({{0x0001, 6, false}, {0xFF00, 1}});
  // The unit leaves and comes back after 0x13 and again after 0x08.
  restartsOn(unit, 0x3340, {0x13, 0x08});
  const sim::Bytes first = sim::patternBytes(3'000, 1);
  FakeWorkerContext& ctx =
      run(0x3340,
          qccImage(0x3340, {{.idOrFlag = 7, .bytes = first}, {.bytes = sim::patternBytes(50, 2)}}));
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.result, kResultNone);
  const auto commands = receivedCommands(unit);
  // One 0x05, two full chunks as 0x06 and the last as 0x0E, then 0x07, and 0x08 and 0x0A around
  // the second restart.
  EXPECT_THAT(codesOf(commands), ElementsAre(0x13, 0x05, 0x06, 0x06, 0x0E, 0x07, 0x08, 0x0A));
  EXPECT_THAT(chunkSizes(commands), ElementsAre(1019, 1019, 962));
  EXPECT_EQ(chunkBytes(commands), first);
  // 0x05 carries 0, whatever the section's id; every request is built on a cleared report.
  EXPECT_TRUE(clearedFrom(commands[1], 0));
  // commands[5] is the 0x07, checked cleared from its first byte like the 0x05.
  EXPECT_TRUE(clearedFrom(commands[5], 0));
  EXPECT_TRUE(ctx.boxes.empty());
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("writeLAST\ncom[7]"));
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("QCC BT Runloader Start\ncom[8]"));
}

TEST_F(Qcc, ASectionOfOneChunkIsSentAsTheLastChunk) {
  sim::HidUnit& unit = rig.hid.addUnit(0x6600);
  restartsOn(unit, 0x6600, {0x13, 0x08});
  // 1,019 bytes is exactly one chunk, so it goes out as 0x0E with no 0x06 before it.
  FakeWorkerContext& ctx = run(0x6600, qccImage(0x6600, {{.bytes = sim::patternBytes(1'019)}}));
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_THAT(codesOf(receivedCommands(unit)), ElementsAre(0x13, 0x05, 0x0E, 0x07, 0x08, 0x0A));
}

TEST_F(Qcc, AUnitRestartedByHandIsGuidedByTwoBoxes) {
  sim::HidUnit& unit = rig.hid.addUnit(0x4D16);
  restartsOn(unit, 0x4D16, {0x13, 0x08});
  std::vector<bool> boxShownWhilePolled;
  int loaderPolls = 0;
  // The loader poll answers 1 only on its third call, so three 0x0D precede 0x13; each poll
  // records whether a box was open at that moment.
  unit.onCommand(0x0D, [&](sim::HidUnit&, auto) {
    boxShownWhilePolled.push_back(context->opened);
    return sim::CommandReply{0, {static_cast<std::uint8_t>(++loaderPolls == 3 ? 1 : 0)}};
  });
  int readyPolls = 0;
  // The ready poll answers 1 on its second call, giving the two trailing 0x12.
  unit.onCommand(0x12, [&](sim::HidUnit&, auto) {
    boxShownWhilePolled.push_back(context->opened);
    return sim::CommandReply{0, {static_cast<std::uint8_t>(++readyPolls == 2 ? 1 : 0)}};
  });
  FakeWorkerContext& ctx = run(0x4D16, qccImage(0x4D16, {{.bytes = sim::patternBytes(100)}}));
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_THAT(codesOf(receivedCommands(unit)),
              ElementsAre(0x0D, 0x0D, 0x0D, 0x13, 0x05, 0x0E, 0x07, 0x08, 0x0A, 0x12, 0x12));
  // Five polls in all, three 0x0D and two 0x12, each made while a box was open.
  EXPECT_THAT(boxShownWhilePolled, ElementsAre(true, true, true, true, true));
  ASSERT_EQ(ctx.opened_boxes().size(), 2u);
  EXPECT_EQ(ctx.opened_boxes()[0].text, BoxText::kFirstButton);
  EXPECT_EQ(ctx.opened_boxes()[1].text, BoxText::kSecondButton);
  // Both boxes are closed again by the end of the run.
  EXPECT_FALSE(ctx.opened);
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("rV = [0]\ncom[18] lsatcom[18] status[0]\nrV = [1]"));
}

TEST_F(Qcc, APollThatKeepsFailingIsPacedAndBounded) {
  sim::HidUnit& unit = rig.hid.addUnit(0x4D06);
  // Every 0x0D answers with status 2, so the poll never succeeds.
  unit.setStatus(0x0D, 2);
  const std::uint64_t start = rig.timing.nowMs();
  FakeWorkerContext& ctx = run(0x4D06, qccImage(0x4D06, {{.bytes = sim::patternBytes(10)}}));
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status");
  // The worker gives up after 300 polls; at least 299,000 ms from start means about a second
  // between polls.
  EXPECT_EQ(codesOf(receivedCommands(unit)).size(), 300u);
  EXPECT_GE(rig.timing.nowMs() - start, 299'000u);
  EXPECT_FALSE(ctx.opened);
}

TEST_F(Qcc, AnEntryOutsideTheFileIsRefusedBeforeAnyCommand) {
  sim::HidUnit& unit = rig.hid.addUnit(0x3340);
  sim::Bytes image = qccImage(0x3340, {{.bytes = sim::patternBytes(100)}});
  // The loader checks the records; the path reads the first entry, whose length now runs past
  // the end of the file.
  image[48] = 0xFF;
  image[49] = 0xFF;
  FakeWorkerContext& ctx = run(0x3340, image);
  EXPECT_EQ(ctx.result, kResultBadImage);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Firmware corrupted");
  EXPECT_TRUE(receivedCommands(unit).empty());
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

TEST_F(Qcc, EachFailedStepEndsWithItsTag) {
  struct Case {
    const char* tag;
    std::function<void(sim::HidUnit&)> fault;
  };
  const Case cases[] = {
      {"[B][00]", [](sim::HidUnit& u) { u.setStatus(0x13, 2); }},
      {"[B][9]",
       [](sim::HidUnit& u) {
         // The unit takes 0x13 and goes to restart but never returns, which the worker reports as
         // [B][9].
         u.onCommand(0x13, [](sim::HidUnit& v, auto) {
           v.restartAs(0x3340, kNever, 1);
           return sim::CommandReply{};
         });
       }},
      {"[B][0]", [](sim::HidUnit& u) { u.setStatus(0x05, 2); }},
      {"[B][2]", [](sim::HidUnit& u) { u.setStatus(0x06, 2); }},
      {"[B][3]", [](sim::HidUnit& u) { u.setStatus(0x07, 2); }},
      {"[B][5]",
       [](sim::HidUnit& u) {
         // The same for 0x08: the unit restarts and never returns, reported as [B][5].
         u.onCommand(0x08, [](sim::HidUnit& v, auto) {
           v.restartAs(0x3340, kNever, 1);
           return sim::CommandReply{};
         });
       }},
      {"[B][6]", [](sim::HidUnit& u) { u.setStatus(0x0A, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // A fresh rig per case, so units, clock and log do not carry over; only the temp dir is
    // shared, with u.img rewritten each time.
    sim::HidRig local;
    sim::HidUnit& unit = local.hid.addUnit(0x3340);
    restartsOn(unit, 0x3340, {0x13, 0x08});
    c.fault(unit);
    FakeWorkerContext ctx(
        local.timing,
        setupFor(0x3340, 0x3340,
                 dir.write("u.img", qccImage(0x3340, {{.bytes = sim::patternBytes(2'000)}})), dir));
    runUpdateWorker(ctx);
    // Each tag follows the status text directly, with no space between.
    EXPECT_EQ(ctx.texts[0], std::string("Failed to update firmware. Cannot get status") + c.tag);
    EXPECT_EQ(ctx.result, kResultFailed);
    EXPECT_TRUE(ctx.finished);
    // Handles are closed even when a step failed.
    EXPECT_EQ(local.hid.openHandleCount(), 0u);
  }
}

// ---- QCC units with a mesh module ------------------------------------------------------------

class QccMesh : public Qcc {
 protected:
  // main and mesh are bound before this body runs, after Qcc has built the rig they are added to;
  // main answers 0x12 with 0 and restarts on 0x08, and the mesh unit starts vanished.
  QccMesh() {
    main.setValue(0x12, 0);
    restartsOn(main, 0x6510, {0x08});
    mesh.vanish();
    // 0x0F brings the mesh module up in its loader; its 0x08 restarts it.
    main.onCommand(0x0F, [this](sim::HidUnit&, auto) {
      mesh.reappear(0x6511);
      return sim::CommandReply{};
    });
    // Once it has reappeared, the mesh module restarts on its own 0x08 like the main unit.
    restartsOn(mesh, 0x6511, {0x08});
  }

  sim::HidUnit& main = rig.hid.addUnit(0x6510);
  sim::HidUnit& mesh = rig.hid.addUnit(0x6511);
  sim::Bytes mainSection = sim::patternBytes(1'500, 3);
  // 130 bytes reach the mesh module as chunks of 61, 61 and 8.
  sim::Bytes meshSection = sim::patternBytes(130, 4);
  // The main unit's section comes first in the image and the mesh section second.
  sim::Bytes image() { return qccImage(0x6510, {{.bytes = mainSection}, {.bytes = meshSection}}); }
};

TEST_F(QccMesh, UpdatesTheMeshModuleThenTheMainUnit) {
  FakeWorkerContext& ctx = run(0x6510, image());
  EXPECT_EQ(ctx.processed, 100);
  const auto meshCommands = receivedCommands(mesh);
  // The mesh module's last chunk goes out as 0x06, not 0x0E, and it gets no 0x0A.
  EXPECT_THAT(codesOf(meshCommands), ElementsAre(0x00, 0x05, 0x06, 0x06, 0x06, 0x07, 0x08));
  EXPECT_THAT(chunkSizes(meshCommands), ElementsAre(61, 61, 8));
  EXPECT_EQ(chunkBytes(meshCommands), meshSection);
  const auto mainCommands = receivedCommands(main);
  EXPECT_THAT(codesOf(mainCommands),
              ElementsAre(0x12, 0x0F, 0x10, 0x05, 0x06, 0x0E, 0x07, 0x08, 0x0A));
  EXPECT_EQ(chunkBytes(mainCommands), mainSection);
}

TEST_F(QccMesh, FailuresEndWithTheirTags) {
  // A 0x12 answer of 1 ends the run after that single command, with tag [02][qm].
  main.setValue(0x12, 1);
  EXPECT_EQ(run(0x6510, image()).texts[0], "Failed to update firmware. Cannot get status[02][qm]");
  EXPECT_THAT(codesOf(receivedCommands(main)), ElementsAre(0x12));

  // The mesh module never shows up: twenty tries, then the tag.
  main.setValue(0x12, 0);
  // 0x0F no longer brings the mesh module back, so the search for it runs out.
  main.onCommand(0x0F, [](sim::HidUnit&, auto) { return sim::CommandReply{}; });
  mesh.vanish();
  const std::uint64_t start = rig.timing.nowMs();
  FakeWorkerContext& ctx = run(0x6510, image());
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status[4]");
  // The twenty tries fit in under a minute of simulated time.
  EXPECT_LT(rig.timing.nowMs() - start, 60'000u);
}

TEST_F(QccMesh, TheModelWithoutAReadyQueryStartsWithTheMeshLoader) {
  // A separate rig with only the 0x3150 unit, whose first command, 0x0F, fails with status 2.
  sim::HidRig local;
  sim::HidUnit& unit = local.hid.addUnit(0x3150);
  unit.setStatus(0x0F, 2);
  FakeWorkerContext ctx(
      local.timing,
      setupFor(
          0x3150, 0x3150,
          dir.write("m.img", qccImage(0x3150, {{.bytes = mainSection}, {.bytes = meshSection}})),
          dir));
  runUpdateWorker(ctx);
  // No 0x12 comes before 0x0F for this model.
  EXPECT_THAT(codesOf(receivedCommands(unit)), ElementsAre(0x0F));
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status[1][50]");
}

}  // namespace
}  // namespace update_worker::testing
