// The unit check every HID flashing path makes before it backs up or changes anything: command
// 0x01 on each module compared with the versions recognition recorded. A module that leaves the
// command unanswered is not the recognized unit (nothing backed up, no section, no start); one that
// refuses it reads as 1.0.
#include "pages/update/worker/flashing_paths.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace update_worker::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// The recorded version a module's answer is compared with.
enum class Recorded { kMain, kFirstModule, kSecondModule };

struct PathCase {
  const char* name;
  int model;
  int modules;      // HID devices of the unit: slot 0, and slot 1 for the two-module units
  int checkedSlot;  // the module whose 0x01 the case answers in its own way
  Recorded recorded;
};

constexpr PathCase kPaths[] = {
    {"EnterDownload", 0x5410, 1, 0, Recorded::kMain},
    {"SectionedHid", 0x3310, 1, 0, Recorded::kMain},
    {"CameraMesh", 0x3132, 1, 0, Recorded::kFirstModule},
    {"WemblorMesh", 0x3112, 1, 0, Recorded::kFirstModule},
    {"TwoSlotFirstModule", 0x4310, 2, 0, Recorded::kFirstModule},
    {"TwoSlotSecondModule", 0x4310, 2, 1, Recorded::kSecondModule},
    {"TwoSlotFirstForm", 0x4210, 2, 0, Recorded::kFirstModule},
    {"MeshV2", 0x3210, 1, 0, Recorded::kFirstModule},
};

class UnitCheck : public ::testing::TestWithParam<PathCase> {
 protected:
  // Every module runs 2.3, as recognition recorded for each but the checked one, which is
  // recorded at `checkedMajor`.`checkedMinor`.
  UnitCheck() {
    const PathCase& c = GetParam();
    for (int slot = 0; slot < c.modules; ++slot) {
      sim::HidUnit& unit = rig.hid.addUnit(static_cast<std::uint16_t>(c.model));
      unit.setVersion({2, 3, 0, 0});
      // The enter-download path switches the unit into its loader first.
      unit.onCommand(0x0E, [model = c.model](sim::HidUnit& u, auto) {
        u.restartAs(static_cast<std::uint16_t>(model), 2'000, 1);
        return sim::CommandReply{};
      });
      modules.push_back(&unit);
    }
  }

  sim::HidUnit& checked() { return *modules[static_cast<std::size_t>(GetParam().checkedSlot)]; }

  FakeWorkerContext& run(int checkedMajor, int checkedMinor, const sim::Bytes& image) {
    const PathCase& c = GetParam();
    RunSetup setup = setupFor(c.model, c.model, dir.write("unit.img", image), dir);
    auto& r = setup.record;
    r = recordOf(c.model, 2, 3);
    r.setDeviceVersionMajor01(2);
    r.setDeviceVersionMinor01(3);
    r.setDeviceVersionMajor02(2);
    r.setDeviceVersionMinor02(3);
    switch (c.recorded) {
      case Recorded::kMain:
        r.setDeviceVersionMajor(checkedMajor);
        r.setDeviceVersionMinor(checkedMinor);
        break;
      case Recorded::kFirstModule:
        r.setDeviceVersionMajor01(checkedMajor);
        r.setDeviceVersionMinor01(checkedMinor);
        break;
      case Recorded::kSecondModule:
        r.setDeviceVersionMajor02(checkedMajor);
        r.setDeviceVersionMinor02(checkedMinor);
        break;
    }
    context.emplace(rig.timing, setup);
    runUpdateWorker(*context);
    return *context;
  }

  // An image every path of the table loads: four records, their places in the entries as well.
  sim::Bytes image() const {
    std::vector<sim::SectionSpec> sections;
    for (std::uint32_t i = 0; i < 4; ++i) {
      sections.push_back({.target = 0, .idOrFlag = 0x10 + i, .bytes = sim::patternBytes(64, 1)});
    }
    return recordsImage(GetParam().model, sections, true);
  }

  sim::HidRig rig;
  sim::TempDir dir;
  std::vector<sim::HidUnit*> modules;
  std::optional<FakeWorkerContext> context;
};

// A unit recorded at 1.0 is the case a 0x01 left unanswered could pass as 1.0: it must not.
TEST_P(UnitCheck, AVersionQueryLeftUnansweredEndsTheRunBeforeAnythingIsBackedUpOrSent) {
  checked().onCommand(0x01, [](sim::HidUnit&, auto) { return std::nullopt; });
  FakeWorkerContext& ctx = run(1, 0, image());

  EXPECT_EQ(ctx.result, kResultNotRecognized);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Not the recognized device");
  EXPECT_FALSE(std::filesystem::exists(ctx.setup().backupFile));
  for (const sim::HidUnit* unit : modules) {
    // The switch into the loader and the checks only: no section, no start, no setting read.
    EXPECT_THAT(unit->commandsReceived(), Each(::testing::AnyOf(0x0E, 0x01)));
  }
  // The module that stopped answering is not asked again.
  const auto codes = checked().commandsReceived();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0x01), 1);
}

// A refused 0x01 is an answer: it reads as 1.0.0.0, which a unit recorded at 1.0 passes (the run
// goes on to load the image, here one that does not load) and one recorded at 2.3 does not.
TEST_P(UnitCheck, ARefusedVersionQueryReadsAsOnePointZero) {
  checked().setStatus(0x01, 2);
  const sim::Bytes notAnImage(40, 0xEE);
  EXPECT_EQ(run(1, 0, notAnImage).result, kResultBadImage);
  EXPECT_EQ(run(2, 3, notAnImage).result, kResultNotRecognized);
  EXPECT_FALSE(std::filesystem::exists(context->setup().backupFile));
}

INSTANTIATE_TEST_SUITE_P(Paths, UnitCheck, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace update_worker::testing
