// The update worker's frame: the dispatch table, the section reader every path reads its image
// through, and the run's prologue and end.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/section_reader.h"
#include "pages/update/worker/update_run.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"
#include "sim/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace update_worker::testing {
namespace {

using device_link::SectionLayout;
using ::testing::ElementsAre;

// Each model maps to exactly one path. 0x1234 is named by no other row in this table and still
// gets kCsrDfu, just like the two CSR models listed above it.
TEST(UpdateDispatch, ChoosesThePathByModel) {
  const std::pair<int, FlashingPath> cases[] = {
      {0x4210, FlashingPath::kTwoSlotFirstForm},
      {0x4310, FlashingPath::kTwoSlot},
      {0x3340, FlashingPath::kQcc},
      {0x6803, FlashingPath::kAiroha},
      {0x6510, FlashingPath::kQccMesh},
      {0x3216, FlashingPath::kMeshV2},
      {0x3320, FlashingPath::kCameraMeshIm501},
      {0x3570, FlashingPath::kWemblorMesh},
      {0x5510, FlashingPath::kSectionedHid},
      {0x6036, FlashingPath::kEnterDownload},
      {0x6022, FlashingPath::kStartSequence},
      {0x5020, FlashingPath::kCsrDfu},
      {0x3020, FlashingPath::kCsrDfu},
      {0x1234, FlashingPath::kCsrDfu},
  };
  // The model is streamed in hex after the check, so a mismatch names the row that failed.
  for (const auto& [model, path] : cases) {
    EXPECT_EQ(flashingPathFor(model), path) << std::hex << model;
  }
}

// Membership is tested by a linear search over the returned list, so its order and any duplicates
// do not matter. The first loop lists models the HID opener must take, including the
// start-sequence units 0x6020 to 0x6025; the second lists models it must not take.
TEST(UpdateDispatch, TheHidOpenerTakesEveryHidModelAndTheStartSequenceUnits) {
  const auto products = hidUpdateProducts();
  for (int model : {0x4210, 0x3340, 0x6800, 0x3150, 0x3210, 0x3132, 0x3110, 0x5510, 0x5410, 0x6020,
                    0x6021, 0x6023, 0x6025}) {
    EXPECT_NE(std::find(products.begin(), products.end(), model), products.end())
        << std::hex << model;
  }
  // 0x5020 and 0x3020 go the CSR DFU path in the dispatch test above, so the HID opener must leave
  // them out.
  for (int model : {0x5020, 0x3020, 0x4D10}) {
    EXPECT_EQ(std::find(products.begin(), products.end(), model), products.end())
        << std::hex << model;
  }
}

// The check a downloaded file without a length must pass is the load the model's path makes: the
// model's sectioned image with every digest, the CSR units' DFU file under one of their name codes,
// the camera headset's sectioned image with both parts. A cut file never passes.
TEST(UpdateDispatch, AFileLoadsAsTheModelsPathLoadsIt) {
  // One directory serves every case; each case rewrites the same file name, so the file read is
  // always the current case's.
  const sim::TempDir dir;
  // Every section holds the same 3,000 pattern bytes. Only the product id, the layout and the
  // section count vary, so a case passes or fails on those alone.
  const auto sectioned = [](std::uint32_t product, SectionLayout layout, int sections) {
    std::vector<sim::SectionSpec> specs;
    for (int i = 0; i < sections; ++i) specs.push_back({.bytes = sim::patternBytes(3'000, 1)});
    return sim::buildSectionedImage(
        {.productId = product, .layout = layout, .sections = std::move(specs)});
  };
  // Only the product name varies between these DFU files, so the code after '#' decides which
  // model the file is for.
  const auto dfu = [](const std::string& name) {
    return sim::buildDfuFile({.productName = name, .body = sim::patternBytes(2'000, 3)});
  };
  // Drops the last 100 bytes. The buffer is taken by value, so the uncut original stays usable for
  // the other cases; every file here is larger than 100 bytes.
  const auto cut = [](sim::Bytes bytes) {
    bytes.resize(bytes.size() - 100);
    return bytes;
  };
  const sim::Bytes sectionedHid = sectioned(0x5510, SectionLayout::kRecords, 1);
  const sim::Bytes tazums = dfu("TAZUMS#5020");
  const sim::Bytes camera = sectioned(0x3020, SectionLayout::kEntries, 2);
  struct Case {
    const char* what;
    int model;
    sim::Bytes file;
    bool loads;
  };
  // The "another product's image" row shows that the product id inside the image must match the
  // model. The "second code" row shows that one model accepts two name codes. The "one part" row
  // shows that the camera path needs both parts.
  const Case cases[] = {
      {"sectioned image", 0x5510, sectionedHid, true},
      {"sectioned image, cut", 0x5510, cut(sectionedHid), false},
      {"another product's image", 0x5520, sectionedHid, false},
      {"a DFU file for a sectioned path", 0x5510, tazums, false},
      {"DFU file", 0x5020, tazums, true},
      {"DFU file under the second code", 0x5020, dfu("TAZUMS#5070"), true},
      {"DFU file, cut", 0x5020, cut(tazums), false},
      {"another unit's DFU file", 0x5020, dfu("TAZUMS#4D10"), false},
      {"start sequence, DFU file", 0x6022, dfu("FERROW_S#6022"), true},
      {"camera image", 0x3020, camera, true},
      {"camera image, one part", 0x3020, sectioned(0x3020, SectionLayout::kEntries, 1), false},
      {"camera image, cut", 0x3020, cut(camera), false},
  };
  for (const Case& c : cases) {
    // A fresh setup per case, marked as recognized for its own model. Only the file differs, so
    // firmwareFileLoads is judged on the file alone; no device rig exists in this test.
    RunSetup setup;
    setup.model = c.model;
    setup.record.setDeviceRecognized(c.model);
    setup.firmwareFile = dir.write("fw.img", c.file);
    EXPECT_EQ(firmwareFileLoads(setup), c.loads) << c.what;
  }
}

// ---- Section reader ----------------------------------------------------------------------------

sim::Bytes image(SectionLayout layout, std::vector<sim::SectionSpec> sections,
                 std::optional<std::int32_t> count = std::nullopt) {
  // The product id is fixed at 0x5410. `count` is passed through so a test can state a section
  // count that disagrees with the sections it actually supplies.
  return sim::buildSectionedImage(
      {.productId = 0x5410, .layout = layout, .sections = std::move(sections), .count = count});
}

TEST(SectionReader, ReadsTheSectionsAPathAsksFor) {
  const sim::Bytes a = sim::patternBytes(40, 1), b = sim::patternBytes(7, 2);
  const sim::Bytes bytes =
      image(SectionLayout::kRecords,
            {{.target = 1, .idOrFlag = 0x33, .bytes = a, .blockVersions = {1, 2, 3, 4, 5}},
             {.target = 2, .bytes = b}});
  // all() returns an optional: nullopt means the reader refused the table, while an empty vector
  // means it read zero sections.
  const SectionReader reader(bytes);
  const auto all = reader.all(SectionTable::kRecords);
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 2u);
  EXPECT_EQ((*all)[0].fields.target, 1u);
  EXPECT_EQ((*all)[0].fields.idOrFlag, 0x33u);
  EXPECT_THAT((*all)[0].fields.blockVersions, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(sim::Bytes((*all)[0].bytes.begin(), (*all)[0].bytes.end()), a);
  EXPECT_EQ(sim::Bytes((*all)[1].bytes.begin(), (*all)[1].bytes.end()), b);
  // first(table, n) caps the result at n. Asking for 1 yields 1 section, and asking for 5 from a
  // two-section image yields 2, not a refusal.
  EXPECT_EQ(reader.first(SectionTable::kRecords, 1)->size(), 1u);
  EXPECT_EQ(reader.first(SectionTable::kRecords, 5)->size(), 2u);
  // at() with {1} selects index 1, which is the second record (target 2).
  const auto second = reader.at(SectionTable::kRecords, {1});
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)[0].fields.target, 2u);
  // No sections at all is not an error.
  EXPECT_TRUE(
      SectionReader(image(SectionLayout::kRecords, {}, 0)).all(SectionTable::kRecords)->empty());
  // A negative count (-4) reads as no sections rather than as an error.
  EXPECT_TRUE(
      SectionReader(image(SectionLayout::kRecords, {}, -4)).all(SectionTable::kRecords)->empty());
}

TEST(SectionReader, RefusesWhatTheFileDoesNotHold) {
  // 0xFFFFFFF8 + 16 is 0x100000008, which wraps to 8 in 32 bits and would look inside the file.
  // The reader must refuse it rather than compare the wrapped sum.
  sim::SectionSpec wraps{.bytes = sim::patternBytes(16)};
  wraps.offset = 0xFFFFFFF8u;  // offset + length wraps in 32 bits
  sim::SectionSpec tooLong{.bytes = sim::patternBytes(16)};
  // The section declares 17 bytes but stores 16, so it ends one byte past what the file holds.
  tooLong.length = 17;
  sim::SectionSpec empty{};
  // A zero-length section is still refused when its start lies outside the file.
  empty.offset = 0x7FFFFFFFu;  // no bytes, but starting outside the file

  struct Case {
    const char* name;
    sim::Bytes bytes;
    std::function<bool(const SectionReader&)> read;
  };
  // "records of an entries image" shows that the table asked for must match the image's layout.
  // "count far beyond the file" gives a count of 0x7FFFFFFF for a single stored section.
  const Case cases[] = {
      {"offset wraps", image(SectionLayout::kRecords, {wraps}),
       [](const SectionReader& r) { return r.all(SectionTable::kRecords).has_value(); }},
      {"length past the end", image(SectionLayout::kEntries, {tooLong}),
       [](const SectionReader& r) { return r.all(SectionTable::kEntries).has_value(); }},
      {"empty section outside", image(SectionLayout::kEntries, {empty}),
       [](const SectionReader& r) { return r.all(SectionTable::kEntries).has_value(); }},
      {"index beyond the count", image(SectionLayout::kRecords, {{}, {}}),
       [](const SectionReader& r) { return r.at(SectionTable::kRecords, {2}).has_value(); }},
      {"count far beyond the file", image(SectionLayout::kRecords, {{}}, 0x7FFFFFFF),
       [](const SectionReader& r) { return r.all(SectionTable::kRecords).has_value(); }},
      {"records of an entries image", image(SectionLayout::kEntries, {{}, {}}),
       [](const SectionReader& r) { return r.all(SectionTable::kRecords).has_value(); }},
      {"header cut short", sim::Bytes(20, 0),
       [](const SectionReader& r) { return r.all(SectionTable::kEntries).has_value(); }},
  };
  // Each case builds its own reader, and any value returned counts as a failure.
  for (const Case& c : cases) {
    EXPECT_FALSE(c.read(SectionReader(c.bytes))) << c.name;
  }
}

// ---- Prologue and end --------------------------------------------------------------------------

TEST(UpdateRunFrame, ARestoreChecksTheBackupFirmwareAndWritesNoBackup) {
  sim::HidRig rig;
  sim::TempDir dir;
  // A model whose unit is not there: the run opens nothing and ends as not recognized.
  FakeWorkerContext ctx(rig.timing,
                        setupFor(0x5410, 0x5410, dir.path() / "none.img", dir, kModeRestore));
  // none.img is never written and no unit was added to the rig, so the run fails at recognition.
  runUpdateWorker(ctx);
  EXPECT_EQ(ctx.statusHistory.front(), "On restoring firmware. Checking backup firmware");
  EXPECT_EQ(ctx.texts[0], "Failed to restore firmware. Not the recognized device");
  EXPECT_EQ(ctx.result, kResultNotRecognized);
  EXPECT_TRUE(ctx.finished);
  // A restore run leaves no backup file behind, unlike the update run in the enter-download test.
  EXPECT_FALSE(std::filesystem::exists(ctx.setup().backupFile));
  // Every language gets its text.
  for (const std::string& text : ctx.texts) EXPECT_FALSE(text.empty());
}

TEST(UpdateRunFrame, TheRunEndsItsBoxBeforeItReportsTheEnd) {
  sim::HidRig rig;
  sim::TempDir dir;
  FakeWorkerContext ctx(rig.timing, setupFor(0x5410, 0x5410, dir.path() / "x.img", dir));
  // An UpdateRun is built directly, without runUpdateWorker, so showInstruction and finish are
  // driven by hand.
  UpdateRun run(ctx);
  run.showInstruction(BoxText::kFirstButton);
  EXPECT_TRUE(ctx.opened);
  // A second instruction while one is shown opens nothing.
  run.showInstruction(BoxText::kSecondButton);
  EXPECT_EQ(ctx.opened_boxes().size(), 1u);
  // boxOpenAtFinish records whether a box was still open at the moment the end was reported.
  // finish must close the box before it reports the end.
  run.finish();
  // Closing it afterwards could close the box the page opens for the result.
  EXPECT_EQ(ctx.boxOpenAtFinish, false);
  EXPECT_TRUE(ctx.finished);
  EXPECT_FALSE(ctx.boxes.back().opened);
}

}  // namespace
}  // namespace update_worker::testing
