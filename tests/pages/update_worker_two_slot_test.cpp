// The two-slot path against a unit of two modules, each its own simulated HID device: the module
// versions, sections to the slots their targets name, the start set, and the first model's check of
// the file name's version on its EVO variant.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/paths/paths.h"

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

class TwoSlot : public ::testing::Test {
 protected:
  // A unit of `model` whose modules run 1.2 and 3.4, as recognition recorded them.
  void addUnit(int model) {
    model_ = model;
    first = &rig.hid.addUnit(static_cast<std::uint16_t>(model)).setVersion({1, 2, 0, 0});
    second = &rig.hid.addUnit(static_cast<std::uint16_t>(model)).setVersion({3, 4, 0, 0});
    for (int slot = 0; slot < 2; ++slot) {
      sim::HidUnit* unit = slot == 0 ? first : second;
      unit->onCommand(0x08, [this, slot](sim::HidUnit& u, auto) {
        runs.push_back(slot);
        u.restartAs(static_cast<std::uint16_t>(model_), 3'000, 1);
        return sim::CommandReply{};
      });
    }
  }

  FakeWorkerContext& run(const sim::Bytes& image, const std::string& fileName = "unit.img") {
    RunSetup setup = setupFor(model_, model_, dir.write(fileName, image), dir);
    setup.record.setDeviceVersionMajor01(1);
    setup.record.setDeviceVersionMinor01(2);
    setup.record.setDeviceVersionMajor02(3);
    setup.record.setDeviceVersionMinor02(4);
    setup.record.setDivisionZORAVIrazValue(recordedVariant);
    context.emplace(rig.timing, setup);
    runUpdateWorker(*context);
    return *context;
  }

  // Records image (valid in either layout) of sections with these targets.
  sim::Bytes image(std::vector<std::uint32_t> targets) {
    sim::SectionedImageSpec plan{.productId = static_cast<std::uint32_t>(model_),
                                 .layout = SectionLayout::kRecords,
                                 .placesInEntries = true};
    for (std::size_t i = 0; i < targets.size(); ++i) {
      plan.sections.push_back(
          {.target = targets[i],
           .idOrFlag = static_cast<std::uint32_t>(0x10 + i),
           .bytes = sim::patternBytes(1'100 + i, static_cast<std::uint8_t>(i))});
    }
    return sim::buildSectionedImage(plan);
  }

  // The section ids a module received, in order.
  static std::vector<int> sectionIds(const sim::HidUnit& unit) {
    std::vector<int> ids;
    for (const Received& r : receivedCommands(unit)) {
      if (r.command == 0x05) ids.push_back(r.data[0]);
    }
    return ids;
  }

  sim::HidRig rig;
  sim::TempDir dir;
  sim::HidUnit* first = nullptr;
  sim::HidUnit* second = nullptr;
  std::vector<int> runs;  // slots started, in order
  std::optional<FakeWorkerContext> context;
  int model_ = 0;
  int recordedVariant = 0;  // the variant value recognition recorded
};

TEST_F(TwoSlot, SendsEachSectionToItsModuleAndStartsThoseThatGotAStartableOne) {
  addUnit(0x4310);
  FakeWorkerContext& ctx = run(image({0, 1, 2, 5}));
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_THAT(sectionIds(*first), ElementsAre(0x10, 0x12));
  EXPECT_THAT(sectionIds(*second), ElementsAre(0x11, 0x13));
  EXPECT_THAT(runs, ElementsAre(0, 1));
  EXPECT_THAT(codesOf(receivedCommands(*first)),
              ElementsAre(0x01, 0x05, 0x06, 0x06, 0x07, 0x05, 0x06, 0x06, 0x07, 0x08));
  EXPECT_THAT(ctx.phaseHistory, ::testing::IsSupersetOf({1, 2, 4, 86, 99}));
}

TEST_F(TwoSlot, TargetsZeroAndTwoStartTheFirstModuleAlone) {
  addUnit(0x4510);
  EXPECT_EQ(run(image({0, 2})).processed, 100);
  EXPECT_THAT(runs, ElementsAre(0));
  EXPECT_THAT(sectionIds(*second), ElementsAre());
}

TEST_F(TwoSlot, BothModulesMustRunTheRecordedVersions) {
  addUnit(0x4310);
  second->setVersion({3, 5, 0, 0});
  FakeWorkerContext& ctx = run(image({0}));
  EXPECT_EQ(ctx.result, kResultNotRecognized);
  EXPECT_THAT(codesOf(receivedCommands(*first)), ElementsAre(0x01));
}

TEST_F(TwoSlot, AUnitWhoseSecondModuleDoesNotOpenIsNotTheRecognizedOne) {
  addUnit(0x4310);
  second->entry(0).openFailures = sim::kAlways;
  FakeWorkerContext& ctx = run(image({0, 1}));
  EXPECT_EQ(ctx.result, kResultNotRecognized);
  EXPECT_TRUE(receivedCommands(*first).empty());
}

TEST_F(TwoSlot, AnImageWithoutRecordsIsRefusedBeforeAnySection) {
  addUnit(0x4310);
  // The loader reads this model's images by their entries; the path reads the records.
  FakeWorkerContext& ctx = run(sim::buildSectionedImage(
      {.productId = 0x4310, .sections = {{.bytes = sim::patternBytes(100)}, {}}}));
  EXPECT_EQ(ctx.result, kResultBadImage);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Firmware corrupted");
  EXPECT_THAT(codesOf(receivedCommands(*first)), ElementsAre(0x01));
}

// ---- The first model: sections from the entries, and the EVO variant's check ------------------

struct VariantCase {
  const char* name;
  std::optional<std::uint16_t> keyWord;  // setting key 5; none: the read is refused
  const char* fileName;
  bool refused;
  int recordedVariant = 0;
  bool keyReadAnswered = true;  // false: the unit leaves the key read unanswered
};

class TwoSlotFirstForm : public TwoSlot, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(TwoSlotFirstForm, RefusesOldImagesOnTheEvoVariant) {
  const VariantCase& c = GetParam();
  addUnit(0x4210);
  if (c.keyWord) first->setKey(5, {*c.keyWord});
  if (!c.keyReadAnswered) first->onCommand(0x03, [](sim::HidUnit&, auto) { return std::nullopt; });
  recordedVariant = c.recordedVariant;
  const sim::Bytes entries = sim::buildSectionedImage(
      {.productId = 0x4210, .sections = {{.target = 0, .bytes = sim::patternBytes(30)}}});
  FakeWorkerContext& ctx = run(entries, c.fileName);
  if (!c.keyReadAnswered) {
    // A unit that stopped answering is not the recognized one: not asked again, nothing sent.
    EXPECT_EQ(ctx.result, kResultNotRecognized);
    EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Not the recognized device");
    EXPECT_THAT(codesOf(receivedCommands(*first)), ElementsAre(0x01, 0x03));
    EXPECT_THAT(codesOf(receivedCommands(*second)), ElementsAre(0x01));
    EXPECT_FALSE(std::filesystem::exists(ctx.setup().backupFile));
  } else if (c.refused) {
    EXPECT_EQ(ctx.texts[0],
              "Firmware version is not supported by the TOVASK EVO. Update to the latest version "
              "of TOVASK EVO firmware.");
    EXPECT_EQ(ctx.result, kResultFailed);
    EXPECT_THAT(sectionIds(*first), ElementsAre());
    EXPECT_FALSE(std::filesystem::exists(ctx.setup().backupFile));
  } else {
    EXPECT_EQ(ctx.processed, 100);
    EXPECT_THAT(runs, ElementsAre(0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TwoSlotFirstForm,
    ::testing::Values(
        VariantCase{"OlderWithSuffix", 0x0010, "TOVASK_v1.7.4_fr.img", true},
        VariantCase{"OlderOtherVariantValue", 0x001B, "TOVASK-v1.7.4.img", true},
        VariantCase{"SameVersion", 0x0010, "TOVASK_v1.7.5_fr.img", false},
        VariantCase{"TwoParts", 0x0010, "TOVASK_v1.8.img", false},
        VariantCase{"NoVersionInTheName", 0x0010, "TOVASK.img", false},
        VariantCase{"NotTheEvoVariant", 0x0011, "TOVASK_v1.7.4.img", false},
        // Refused twice, the variant recognition recorded decides (0 here).
        VariantCase{"KeyCannotBeRead", std::nullopt, "TOVASK_v1.7.4.img", false},
        VariantCase{"KeyRefusedRecordedEvo", std::nullopt, "TOVASK_v1.7.4.img", true, 16},
        VariantCase{"KeyReadUnanswered", 0x0010, "TOVASK_v1.7.4.img", false, 16, false},
        VariantCase{"KeyReadUnansweredRecordedOther", 0x0011, "TOVASK_v1.8.img", false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionInFileName, ReadsTheVersionAfterTheFirstV) {
  using Version = std::array<int, 3>;
  EXPECT_EQ(versionInFileName("/a/b/TOVASK_v1.7.4_fr.img"), (Version{1, 7, 4}));
  EXPECT_EQ(versionInFileName("x_v2.10.img"), (Version{2, 10, 0}));
  EXPECT_EQ(versionInFileName("v1.2.3.4"), (Version{0, 0, 0}));
  EXPECT_EQ(versionInFileName("v3x.4y"), (Version{3, 4, 0}));
  EXPECT_EQ(versionInFileName("TOVASK.img"), std::nullopt);
  // A name shorter than a language suffix is not cut.
  EXPECT_EQ(versionInFileName("v1"), (Version{0, 0, 0}));
  EXPECT_EQ(versionInFileName("_v"), (Version{0, 0, 0}));
}

}  // namespace
}  // namespace update_worker::testing
