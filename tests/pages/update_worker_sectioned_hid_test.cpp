// The sectioned HID path against simulated HID units: records sent section by section, the
// voice-prompt language of the models that take it, the loader wait and instruction boxes of each
// model group, the camera card of the camera headsets (a folder that the simulated camera mounts,
// applies and rewrites), and the path's faults.
#include "pages/update/worker/flashing_paths.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "sim/camera_unit.h"
#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace update_worker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Concatenates the parts in order, to compare with the chunk payload of several records.
sim::Bytes joined(std::initializer_list<const sim::Bytes*> parts) {
  sim::Bytes all;
  for (const sim::Bytes* part : parts) all.insert(all.end(), part->begin(), part->end());
  return all;
}

// Camera command codes the unit received, runs of status queries counted once.
std::vector<std::uint8_t> cameraCommands(const sim::HidUnit& unit) {
  // Keeps only codes 0x20 to 0x22 and folds a run of 0x22 into one, so 0x20, 0x22, 0x22, 0x22,
  // 0x21 becomes 0x20, 0x22, 0x21 and the expected lists do not depend on how many status polls a
  // wait took.
  std::vector<std::uint8_t> codes;
  for (std::uint8_t code : unit.commandsReceived()) {
    if (code < 0x20 || code > 0x22) continue;
    if (code == 0x22 && !codes.empty() && codes.back() == 0x22) continue;
    codes.push_back(code);
  }
  return codes;
}

class SectionedHid : public ::testing::Test {
 protected:
  sim::HidUnit& addUnit(int model) {
    // unit points at the unit added last; the loops vanish the previous one before adding the
    // next.
    unit = &rig.hid.addUnit(static_cast<std::uint16_t>(model));
    unit->setVersion({1, 2, 0, 0});
    // The loader poll answers 1 at once, so models that wait on the loader pass at the first 0x0D.
    unit->onCommand(0x0D, [](sim::HidUnit&, auto) { return sim::CommandReply{0, {1}}; });
    // 0x08 makes the unit restart as the same model after 20,000 ms.
    unit->onCommand(0x08, [model](sim::HidUnit& u, auto) {
      u.restartAs(static_cast<std::uint16_t>(model), 20'000, 1);
      return sim::CommandReply{};
    });
    return *unit;
  }

  // Builds a records image from the sections, writes it to unit.img and runs the worker in mode,
  // kModeUpdate unless given.
  FakeWorkerContext& run(int model, const std::vector<sim::SectionSpec>& sections,
                         int mode = kModeUpdate) {
    const auto image = sim::buildSectionedImage({.productId = static_cast<std::uint32_t>(model),
                                                 .layout = device_link::SectionLayout::kRecords,
                                                 .sections = sections});
    RunSetup setup = setupFor(model, model, dir.write("unit.img", image), dir, mode);
    // language is empty unless a test sets it.
    setup.languageFirmware = language;
    context.emplace(rig.timing, setup);
    // The card search is hooked only when a camera exists, and then returns that camera's card
    // folder.
    if (camera) context->cardSearch = [this] { return camera->cardPath(); };
    // onCardOpen may be empty; the camera tests set it to spoil or refuse the written file.
    context->onCardOpen = onCardOpen;
    runUpdateWorker(*context);
    return *context;
  }

  sim::HidRig rig;
  sim::TempDir dir;
  sim::HidUnit* unit = nullptr;
  std::string language;
  std::optional<sim::CameraUnit> camera;
  std::function<bool(const std::filesystem::path&)> onCardOpen;
  std::optional<FakeWorkerContext> context;
};

TEST_F(SectionedHid, SendsEveryRecordAndSetsTheUnitLanguage) {
  // Key 0x04 holds five words, of which only the fourth is expected to change.
  addUnit(0x3310).setKey(0x04, {0x0102, 0x0304, 0x0506, 0xABE2, 0x0708});
  language = "Polish";
  const sim::Bytes first = sim::patternBytes(2'100, 1);
  const sim::Bytes second = sim::patternBytes(100, 2);
  const sim::Bytes third = sim::patternBytes(1'019, 3);
  // Three sections with targets 0, 2 and 3 and distinct ids; the 2,100 bytes split as 1019, 1019
  // and 62.
  FakeWorkerContext& ctx = run(0x3310, {{.target = 0, .idOrFlag = 0x11, .bytes = first},
                                        {.target = 2, .idOrFlag = 0x22, .bytes = second},
                                        {.target = 3, .idOrFlag = 0x33, .bytes = third}});

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.result, kResultNone);
  const auto commands = receivedCommands(*unit);
  // 0x01 first; for each section 0x05, its 0x06 chunks and 0x07; then 0x03 and 0x04 for the
  // language, and 0x08. Unlike the QCC path, every chunk, the last included, is 0x06.
  EXPECT_THAT(codesOf(commands), ElementsAre(0x01, 0x05, 0x06, 0x06, 0x06, 0x07, 0x05, 0x06, 0x07,
                                             0x05, 0x06, 0x07, 0x03, 0x04, 0x08));
  // Here 0x05 carries the section's idOrFlag, 0x11 and 0x22, where the QCC path sends 0.
  EXPECT_EQ(commands[1].data[0], 0x11);
  EXPECT_EQ(commands[6].data[0], 0x22);
  std::vector<std::size_t> chunks;
  for (const Received& r : commands) {
    if (r.command == 0x06) chunks.push_back(r.data.size());
  }
  EXPECT_THAT(chunks, ElementsAre(1019, 1019, 62, 100, 1019));
  EXPECT_EQ(chunkBytes(commands), joined({&first, &second, &third}));
  // The end of a section after a chunk carries nothing of the chunk.
  EXPECT_TRUE(clearedFrom(commands[5], 0));
  // Polish is code 4 in the twenty-language list; the flags and other words stay.
  EXPECT_THAT(*unit->key(0x04), ElementsAre(0x0102, 0x0304, 0x0506, 0xABE4, 0x0708));
  // A quiet model shows no box and does not ask for the loader's state.
  EXPECT_TRUE(ctx.opened_boxes().empty());
  EXPECT_FALSE(ctx.opened);
  // Other phases may appear between these; only their presence is checked.
  EXPECT_THAT(ctx.phaseHistory, ::testing::IsSupersetOf({1, 2, 98, 99, 100}));
  // A backup file is left at the setup's path after success.
  EXPECT_TRUE(std::filesystem::exists(ctx.setup().backupFile));
}

TEST_F(SectionedHid, EachModelGroupWaitsInItsOwnWay) {
  struct Case {
    int model;
    std::size_t boxes;
    bool loaderWait;
  };
  // 0x3300 shows two boxes and polls the loader, 0x5320 polls without boxes, 0x3050 does neither.
  const Case cases[] = {{0x3300, 2, true}, {0x5320, 0, true}, {0x3050, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    addUnit(c.model);
    FakeWorkerContext& ctx = run(c.model, {{.target = 0, .bytes = sim::patternBytes(10)}});
    EXPECT_EQ(ctx.processed, 100);
    EXPECT_EQ(ctx.opened_boxes().size(), c.boxes);
    for (const BoxRequest& box : ctx.opened_boxes()) {
      EXPECT_EQ(box.text, BoxText::kFirstButton);
      EXPECT_EQ(box.purpose, 1);
    }
    const auto codes = unit->commandsReceived();
    // loaderWait means at least one 0x0D reached the unit.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0x0D) > 0, c.loaderWait);
    EXPECT_FALSE(ctx.opened);
    // Vanishing the unit lets the next case add a unit for another model to the same rig.
    unit->vanish();
  }
}

TEST_F(SectionedHid, AnImageWithoutSectionsSendsNothingAndStillSucceeds) {
  addUnit(0x5320);
  FakeWorkerContext& ctx = run(0x5320, {});
  EXPECT_EQ(ctx.processed, 100);
  // Only 0x01 and the loader poll reach the unit, with no 0x05, 0x07 or 0x08, and processed still
  // reaches 100.
  EXPECT_THAT(unit->commandsReceived(), ElementsAre(0x01, 0x0D));
}

TEST_F(SectionedHid, FailuresEndWithoutATagAndBoundedWaits) {
  struct Case {
    const char* what;
    std::function<void(sim::HidUnit&)> fault;
    const char* status;
  };
  const Case cases[] = {
      {"a chunk's status fails", [](sim::HidUnit& u) { u.failNextReads(1, 2); },
       "Failed to update firmware. Cannot get status"},
      {"the loader never finishes",
       [](sim::HidUnit& u) {
         // The loader poll answers 0 every time, so the wait runs out.
         u.onCommand(0x0D, [](sim::HidUnit&, auto) { return sim::CommandReply{0, {0}}; });
       },
       "Failed to update firmware. Cannot get status"},
      {"the unit never comes back",
       [](sim::HidUnit& u) {
         u.onCommand(0x08, [](sim::HidUnit& v, auto) {
           // The unit restarts after 0x08 but comes back only after 2^40 ms, past any run.
           v.restartAs(0x5520, std::uint64_t{1} << 40, 1);
           return sim::CommandReply{};
         });
       },
       "Failed to update firmware. Cannot get status"},
      {"another version runs",
       [](sim::HidUnit& u) {
         u.setVersion({1, 3, 0, 0});
       },
       "Failed to update firmware. Not the recognized device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // addUnit installs its default handlers first; the fault, applied after, replaces them where
    // it sets the same command.
    c.fault(addUnit(0x5520));
    FakeWorkerContext& ctx = run(0x5520, {{.target = 0, .bytes = sim::patternBytes(3'000)}});
    EXPECT_EQ(ctx.texts[0], c.status);
    // These failures end without a tag and short of 100 percent, with no box open and every handle
    // closed.
    EXPECT_NE(ctx.processed, 100);
    EXPECT_TRUE(ctx.finished);
    EXPECT_FALSE(ctx.opened);
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
    unit->vanish();
  }
}

// A unit that stops answering at the language key's read (busy for ever, or silent) has stopped:
// nothing is written to the key, the unit is not asked again (no run command) and the update
// fails.
TEST_F(SectionedHid, AUnitThatStopsAnsweringItsLanguageIsNotAskedAgain) {
  // Four words, expected unchanged after either fault.
  const std::vector<std::uint16_t> key{1, 2, 3, 0x00E0};
  using Fault = std::function<void(sim::HidUnit&, std::optional<sim::CommandReply>&)>;
  const Fault faults[] = {
      [](sim::HidUnit& u, auto&) { u.setBusyRepliesToEveryCommand(sim::kEndless); },
      [](sim::HidUnit& u, auto& reply) {
        // The silent case also drops the reply to the read itself.
        u.setSilent(true);
        reply.reset();
      },
  };
  for (const Fault& fault : faults) {
    addUnit(0x3310).setKey(0x04, key);
    language = "Polish";
    unit->filterReplies([&fault](sim::HidUnit& u, auto request, auto& reply) {
      // The fault applies only to requests whose byte 1 is 0x03, the language key read; earlier
      // commands are answered normally.
      if (request[1] == 0x03) fault(u, reply);
    });
    FakeWorkerContext& ctx = run(0x3310, {{.target = 0, .bytes = sim::patternBytes(100)}});
    EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Cannot get status");
    const auto codes = unit->commandsReceived();
    ASSERT_FALSE(codes.empty());
    // 0x03 is the last command the unit got: no 0x04 and no 0x08 after it.
    EXPECT_EQ(codes.back(), 0x03);
    EXPECT_EQ(*unit->key(0x04), key);
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
    unit->vanish();
  }
}

// ---- Camera headsets ----------------------------------------------------------------------------

class CameraCardHeadset : public SectionedHid {
 protected:
  // Adds the unit through addUnit, so its handlers and version apply, then a camera bound to that
  // unit, the rig's clock, the card folder and the two file names.
  void addCamera(int model, const std::string& versionFile, const std::string& finalFile) {
    addUnit(model);
    camera.emplace(*unit, rig.timing, card.path(),
                   sim::CameraUnit::CardFiles{versionFile, finalFile});
    // The card is at 1.0 and the image's camera record at 1.1, so a normal run is expected to
    // write the card.
    camera->setCardVersion("1.0").setFirmwareVersion("1.1");
  }

  // Records 0 and 1 for the unit, record 2 the camera's (version 1.1), record 3 never sent.
  FakeWorkerContext& runCamera(int model) {
    return run(model, {{.target = 0, .idOrFlag = 1, .bytes = unitPart},
                       {.target = 2, .idOrFlag = 2, .bytes = unitPart2},
                       {.target = 0, .bytes = cameraPart, .blockVersions = {1, 1, 0, 0, 0}},
                       {.target = 0, .bytes = sim::patternBytes(50, 9)}});
  }

  sim::TempDir card;
  const sim::Bytes unitPart = sim::patternBytes(1'500, 1);
  const sim::Bytes unitPart2 = sim::patternBytes(20, 2);
  const sim::Bytes cameraPart = sim::patternBytes(5'000, 7);
};

TEST_F(CameraCardHeadset, WritesTheCameraFileAndSendsOnlyTheUnitRecords) {
  addCamera(0x5510, "HALMUN.VER", "FWCARCAM.bin");
  FakeWorkerContext& ctx = runCamera(0x5510);

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.result, kResultNone);
  ASSERT_EQ(camera->installed().size(), 1u);
  // The camera applied exactly the third record's bytes.
  EXPECT_EQ(camera->installed()[0], cameraPart);
  EXPECT_EQ(camera->cardVersion(), "1.1");
  // The temporary name on the card is gone after success.
  EXPECT_FALSE(std::filesystem::exists(card.path() / "__halmun_firmware__.bin"));
  // On, on?, [written] on?, off, off?, on, [applied] on?, off, off?
  EXPECT_THAT(cameraCommands(*unit), ElementsAre(0x20, 0x22, 0x21, 0x22, 0x20, 0x22, 0x21, 0x22));
  // Only records 0 and 1 go to the unit over HID; the camera record goes to the card.
  EXPECT_EQ(chunkBytes(receivedCommands(*unit)), joined({&unitPart, &unitPart2}));
  EXPECT_EQ(ctx.opened_boxes().size(), 2u);
}

TEST_F(CameraCardHeadset, ACardAlreadyAtTheImagesVersionIsNotWritten) {
  addCamera(0x5510, "HALMUN.VER", "FWCARCAM.bin");
  // A trailing newline in the version file still counts as 1.1.
  camera->setCardVersion("1.1\n");
  FakeWorkerContext& ctx = runCamera(0x5510);

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_TRUE(camera->installed().empty());
  EXPECT_FALSE(std::filesystem::exists(card.path() / "FWCARCAM.bin"));
  // The camera is switched on and off with status polls between, but no file is written or
  // applied.
  EXPECT_THAT(cameraCommands(*unit), ElementsAre(0x20, 0x22, 0x21, 0x22));
  EXPECT_EQ(chunkBytes(receivedCommands(*unit)), joined({&unitPart, &unitPart2}));
}

TEST_F(CameraCardHeadset, FilesLeftByAnInterruptedUpdateAreReplaced) {
  addCamera(0x5510, "HALMUN.VER", "FWCARCAM.bin");
  // Leftover files under both names, the final one and the temporary one.
  std::ofstream(card.path() / "FWCARCAM.bin") << "left over";
  std::ofstream(card.path() / "__halmun_firmware__.bin") << "left over too";
  FakeWorkerContext& ctx = runCamera(0x5510);

  EXPECT_EQ(ctx.processed, 100);
  ASSERT_EQ(camera->installed().size(), 1u);
  EXPECT_EQ(camera->installed()[0], cameraPart);
}

TEST_F(CameraCardHeadset, TheSelfSwitchingCameraIsWaitedForAndRestarted) {
  addCamera(0x5580, "halmunpro.bin", "SD_HALMUNPRO.bin");
  // This camera switches itself off after applying and takes 70,000 ms to apply.
  camera->setSwitchesOffAfterApplying(true).setApplyMs(70'000);
  FakeWorkerContext& ctx = runCamera(0x5580);

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(camera->cardVersion(), "1.1");
  EXPECT_THAT(cameraCommands(*unit),
              ElementsAre(0x20, 0x22, 0x21, 0x22, 0x20, 0x22, 0x21, 0x22, 0x20, 0x22, 0x21, 0x22));
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("wait check update complete 20\n"));
}

TEST_F(CameraCardHeadset, ACameraThatNeverAnswersItsStatusPassesEachWaitAtTheSixthPoll) {
  addCamera(0x5510, "HALMUN.VER", "FWCARCAM.bin");
  // Every camera status query answers with status 2.
  unit->setStatus(0x22, 2);
  FakeWorkerContext& ctx = runCamera(0x5510);

  EXPECT_EQ(ctx.processed, 100);
  const auto codes = unit->commandsReceived();
  // Five status waits of six polls each.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0x22), 30);
  // The camera file is still written although no status query succeeded.
  EXPECT_EQ(camera->installed().size(), 1u);
}

// Only the start of the card's version file is read, however large the file: a version whose "."
// comes after the first KiBs reads as minor 0, and the card is brought to the image's version.
TEST_F(CameraCardHeadset, OnlyTheStartOfALargeVersionFileIsRead) {
  addCamera(0x5510, "HALMUN.VER", "FWCARCAM.bin");
  const std::filesystem::path version = card.path() / "HALMUN.VER";
  std::ofstream(version, std::ios::binary | std::ios::trunc) << "1";
  std::filesystem::resize_file(version, std::uintmax_t{256} << 20);  // a hole, not 256 MiB of data
  {
    // The stream closes at the end of the block, so ".1" is in the file before the run reads it.
    std::fstream end(version, std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites the last two bytes, so the file ends in ".1" far past the start the worker reads.
    end.seekp(-2, std::ios::end);
    end << ".1";
  }
  FakeWorkerContext& ctx = runCamera(0x5510);
  EXPECT_EQ(ctx.processed, 100);
  ASSERT_EQ(camera->installed().size(), 1u);
  EXPECT_EQ(camera->cardVersion(), "1.1");
}

// Whatever ends a path early by an exception, the run ends failed and finished, its devices
// closed.
TEST_F(CameraCardHeadset, APathEndedByAnExceptionEndsTheRunFailed) {
  addCamera(0x5510, "HALMUN.VER", "FWCARCAM.bin");
  // Any call of the card-open hook throws bad_alloc, ending the camera path early.
  onCardOpen = [](const std::filesystem::path&) -> bool { throw std::bad_alloc(); };
  FakeWorkerContext& ctx = runCamera(0x5510);
  // An exception ends the run with the plain text and no tag.
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware");
  EXPECT_EQ(ctx.result, kResultFailed);
  EXPECT_TRUE(ctx.finished);
  EXPECT_FALSE(ctx.opened);
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

TEST_F(CameraCardHeadset, FailuresCarryTheirStepsTagAndSendNothingToTheUnit) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    const char* status;
  };
  const Case cases[] = {
      {"no card", [this] { camera->setCardInserted(false); },
       "Failed to update firmware. Check your SD Card"},
      {"the camera does not switch on", [this] { unit->setStatus(0x20, 2); },
       "Failed to update firmware. Cannot get status [1][0]. Try again."},
      {"the camera stays off",
       [this] { unit->onCommand(0x20, [](sim::HidUnit&, auto) { return sim::CommandReply{}; }); },
       "Failed to update firmware. Cannot get status [4][1]. Try again."},
      {"the camera keeps its old version", [this] { camera->setFirmwareVersion("1.0"); },
       "Failed to update firmware. Camera firmware update failed [2][2]. Try again."},
      {"the card does not come back", [this] { camera->setApplyMs(std::uint64_t{1} << 40); },
       "Failed to update firmware. Camera firmware update failed [2][3]. Try again."},
      {"the written file reads back different",
       [this] {
         // Overwrites the start of the written file and reports success, so only the read-back
         // check can catch it, giving [2][6].
         onCardOpen = [](const std::filesystem::path& file) {
           std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << "corrupt";
           return true;
         };
       },
       "Failed to update firmware. Cannot get status [2][6]. Try again."},
      {"the written file cannot be opened",
       [this] { onCardOpen = [](const std::filesystem::path&) { return false; }; },
       "Failed to update firmware. Cannot get status [2][5]. Try again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addCamera(0x5510, "HALMUN.VER", "FWCARCAM.bin");
    // Cleared before each case so that a hook set by an earlier case does not leak into this one.
    onCardOpen = nullptr;
    c.fault();
    FakeWorkerContext& ctx = runCamera(0x5510);
    EXPECT_EQ(ctx.texts[0], c.status);
    EXPECT_EQ(ctx.result, kResultFailed);
    EXPECT_TRUE(ctx.finished);
    const auto codes = unit->commandsReceived();
    // No 0x05 means no record reached the unit after the camera step failed.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0x05), 0);
    // A file that failed its check is gone under both names.
    if (onCardOpen) {
      EXPECT_FALSE(std::filesystem::exists(card.path() / "FWCARCAM.bin"));
      EXPECT_FALSE(std::filesystem::exists(card.path() / "__halmun_firmware__.bin"));
    }
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
    unit->vanish();
    // The next addCamera builds a fresh camera on the new unit.
    camera.reset();
  }
}

}  // namespace
}  // namespace update_worker::testing
