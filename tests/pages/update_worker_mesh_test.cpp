// The mesh paths against a simulated main unit and its mesh module, which appears after command
// 0x50, takes its section in 58-byte chunks (checked by CRC on newer firmware, with the rejections
// a test chooses) and restarts: the hand-over, the voice processor behind the mesh module, the main
// unit's sections, the languages set at the end, the camera card of the camera mesh headsets, and
// the steps' tagged failures and bounds.
#include "pages/update/worker/flashing_paths.h"

#include "fake_worker_context.h"
#include "worker_test_support.h"

#include "device_link/hid_loader.h"
#include "pages/update/worker/worker_bounds.h"
#include "sim/camera_unit.h"
#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"
#include "sim/mesh_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace update_worker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Used both for exact counts and, through a > 0 comparison, for whether a code appeared at all.
int countOf(const std::vector<std::uint8_t>& codes, std::uint8_t code) {
  return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

// The argument (byte 2) of every command `code` the unit received.
std::vector<std::uint8_t> argumentsOf(const sim::HidUnit& unit, std::uint8_t code) {
  // Reads data[0] of each matching command, so every such command is expected to carry at least
  // one data byte.
  std::vector<std::uint8_t> arguments;
  for (const Received& r : receivedCommands(unit)) {
    if (r.command == code) arguments.push_back(r.data[0]);
  }
  return arguments;
}

// Units are created per case by addUnits, not in the constructor. The looping tests vanish both
// units at the end of each case and add fresh ones in the next, while the rig and directory
// persist.
class MeshPath : public ::testing::Test {
 protected:
  void addUnits(int model) {
    main = &rig.hid.addUnit(static_cast<std::uint16_t>(model));
    // The main unit starts at version 2.1.0.0. The fourth word of key 0x04 starts at 0x00E0; tests
    // read it back as 0x00E4 after a language write and as 0x00E0 when none happened.
    main->setVersion({2, 1, 0, 0}).setKey(0x04, {0x0001, 0x0002, 0x0003, 0x00E0});
    // Command 0x08 makes the main unit restart as the same model, so the path can find it again
    // afterwards.
    main->onCommand(0x08, [model](sim::HidUnit& u, auto) {
      u.restartAs(static_cast<std::uint16_t>(model), 20'000, 1);
      return sim::CommandReply{};
    });
    // emplace replaces any earlier module, so each addUnits call gets a fresh mesh module attached
    // to the new main unit.
    mesh.emplace(rig.hid, *main);
    mesh->setVersion({1, 0, 2, 1, 7});
  }

  // The default file name ends in "_fr", which the path turns into argument 1 of 0x59. Passing
  // serverName matters only in restore mode, where the saved file carries no language suffix.
  FakeWorkerContext& run(int model, const std::vector<sim::SectionSpec>& sections,
                         const std::string& fileName = "UNIT_v2.1_fr.img", int mode = kModeUpdate,
                         const std::string& serverName = {}) {
    const auto image = sim::buildSectionedImage({.productId = static_cast<std::uint32_t>(model),
                                                 .layout = device_link::SectionLayout::kRecords,
                                                 .sections = sections});
    RunSetup setup = setupFor(model, model, dir.write(fileName, image), dir, mode);
    setup.record.setDeviceVersionMajor01(2);
    setup.record.setDeviceVersionMinor01(1);
    setup.languageFirmware = language;
    setup.serverFileName = serverName;
    context.emplace(rig.timing, setup);
    // The card search is hooked only when a camera exists; other runs keep the context's own
    // default.
    if (camera) context->cardSearch = [this] { return camera->cardPath(); };
    runUpdateWorker(*context);
    return *context;
  }

  // Records 0 and 1 for the main unit, then the mesh section and the voice processor's.
  std::vector<sim::SectionSpec> meshImage() const {
    // ImagesWithoutTheRecordsThePathReadsAreRefusedBeforeAnyCommand passes only the first two of
    // these four, so the path needs the mesh and voice-processor records before it sends anything
    // past the version query.
    return {{.target = 0, .idOrFlag = 0x11, .bytes = mainPart},
            {.target = 2, .idOrFlag = 0x22, .bytes = mainPart2},
            {.target = 0, .bytes = meshPart},
            {.target = 0, .bytes = voicePart}};
  }

  sim::HidRig rig;
  sim::TempDir dir;
  sim::HidUnit* main = nullptr;
  std::optional<sim::MeshModule> mesh;
  std::optional<sim::CameraUnit> camera;
  std::string language = "German";
  std::optional<FakeWorkerContext> context;
  const sim::Bytes mainPart = sim::patternBytes(1'500, 1);
  const sim::Bytes mainPart2 = sim::patternBytes(30, 2);
  // 200 bytes make three full 58-byte chunks and a 26-byte tail (3 × 58 + 26 = 200); the
  // chunk-size expectations rely on this.
  const sim::Bytes meshPart = sim::patternBytes(200, 3);
  const sim::Bytes voicePart = sim::patternBytes(120, 4);
};

TEST_F(MeshPath, UpdatesTheMeshModuleThenTheMainUnitAndSetsTheLanguages) {
  addUnits(0x3110);
  // Chunk index 1 is rejected once, so it is sent twice, and the run records four 58-byte sends
  // instead of three.
  mesh->rejectChunkChecks({1});
  FakeWorkerContext& ctx = run(0x3110, meshImage());

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.result, kResultNone);
  // The second chunk was rejected once and sent again; the section check carries the CRC of the
  // whole section.
  EXPECT_THAT(mesh->meshChunkSizes(), ElementsAre(58, 58, 58, 58, 26));
  EXPECT_EQ(mesh->meshFirmware(), meshPart);
  EXPECT_THAT(mesh->sectionChecks(), ElementsAre(device_link::Crc16Ccitt(meshPart)));
  EXPECT_EQ(mesh->starts(), 1);
  // Five 0x06/0x5A pairs, one per chunk send including the repeat, then one 0x5B for the whole
  // section, 0x07, and 0x08 to start the module.
  EXPECT_THAT(mesh->unit().commandsReceived(),
              ElementsAre(0x01, 0x05, 0x06, 0x5A, 0x06, 0x5A, 0x06, 0x5A, 0x06, 0x5A, 0x06, 0x5A,
                          0x5B, 0x07, 0x08));

  // Main unit: version, mesh up, power hold and release around the mesh module's start, mesh up
  // again, its two sections, the run command, then the image's language and the chosen one.
  const auto codes = main->commandsReceived();
  EXPECT_THAT(std::vector<std::uint8_t>(codes.begin(), codes.begin() + 5),
              ElementsAre(0x01, 0x50, 0x52, 0x53, 0x50));
  // After the main unit's run command, the last five codes end with 0x04, the write of the chosen
  // language into key 0x04.
  EXPECT_THAT(std::vector<std::uint8_t>(codes.end() - 5, codes.end()),
              ElementsAre(0x08, 0x59, 0x01, 0x03, 0x04));
  sim::Bytes both = mainPart;
  both.insert(both.end(), mainPart2.begin(), mainPart2.end());
  EXPECT_EQ(chunkBytes(receivedCommands(*main)), both);
  EXPECT_THAT(argumentsOf(*main, 0x59), ElementsAre(1));  // "_fr"
  EXPECT_EQ((*main->key(0x04))[3], 0x00E4);               // German, flags kept
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("30 crcerror"));
  EXPECT_THAT(ctx.phaseHistory, ::testing::IsSupersetOf({1, 2, 4, 89, 99}));
  // Every HID handle the run opened is closed by its end.
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

TEST_F(MeshPath, OldMeshFirmwareGetsThePlainTransfer) {
  struct Case {
    std::array<std::uint8_t, 5> version;
    bool versionAnswered;
    bool checked;
  };
  const Case cases[] = {
      {{1, 0, 2, 0, 0}, true, false},  {{1, 0, 2, 1, 0}, true, true},
      {{1, 1, 0, 0, 0}, true, true},   {{1, 0, 1, 9, 0}, true, false},  // type 1 ranks lowest
      {{9, 9, 9, 9, 9}, false, false},                                  // no answer: 1.0.0.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.version));
    addUnits(0x3112);
    mesh->setVersion(c.version);
    // Failing 0x01 on the mesh module makes its version query fail.
    if (!c.versionAnswered) mesh->unit().setStatus(0x01, 2);
    FakeWorkerContext& ctx = run(0x3112, meshImage());
    EXPECT_EQ(ctx.processed, 100);
    EXPECT_EQ(mesh->meshFirmware(), meshPart);
    EXPECT_EQ(countOf(mesh->unit().commandsReceived(), 0x5A) > 0, c.checked);
    // Vanishing both units leaves the rig empty, so the next case's addUnits units are the only
    // ones found.
    main->vanish();
    mesh->unit().vanish();
  }
}

// Both cases make six section checks. With 5 rejections the sixth check passes; with 6 the section
// fails with tag [12], so six attempts is the bound.
TEST_F(MeshPath, RejectedSectionChecksStartTheSectionOverSixTimesAtMost) {
  struct Case {
    int rejections;
    const char* status;
  };
  const Case cases[] = {{5, nullptr}, {6, "Failed to update firmware. Cannot get status[12]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rejections);
    addUnits(0x3110);
    mesh->rejectSectionChecks(c.rejections);
    FakeWorkerContext& ctx = run(0x3110, meshImage());
    EXPECT_EQ(mesh->sectionChecks().size(), 6u);
    if (c.status == nullptr) {
      EXPECT_EQ(ctx.processed, 100);
      EXPECT_EQ(mesh->meshFirmware(), meshPart);
    } else {
      EXPECT_EQ(ctx.texts[0], c.status);
      // After a failed mesh section, no main-unit section is sent.
      EXPECT_EQ(countOf(main->commandsReceived(), 0x05), 0);
    }
    main->vanish();
    mesh->unit().vanish();
  }
}

TEST_F(MeshPath, FailuresCarryTheirStepsTagAndEveryWaitEnds) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    const char* status;
    // -1 means this case's chunk-check count is not compared.
    int chunkChecks = -1;
  };
  // 2^40 is far beyond any of the path's wait bounds, so the bound always ends the wait first.
  constexpr std::uint64_t kNever = std::uint64_t{1} << 40;
  const Case cases[] = {
      {"the main unit refuses 0x50", [this] { main->setStatus(0x50, 2); },
       "Failed to update firmware. Cannot get status[7]"},
      {"the mesh module never appears", [this] { mesh->setAppearDelayMs(kNever); },
       "Failed to update firmware. Cannot get status. Try again.[8]"},
      {"the mesh module refuses the section", [this] { mesh->unit().setStatus(0x05, 2); },
       "Failed to update firmware. Cannot get status[9]"},
      {"a chunk's status fails", [this] { mesh->unit().failNextReads(1, 2); },
       "Failed to update firmware. Cannot get status[11][1]"},
      {"every chunk is rejected", [this] { mesh->rejectEveryChunkCheck(); },
       "Failed to update firmware. Cannot get status[12]", kMeshChunkRejections},
      {"the mesh module does not start", [this] { mesh->unit().setStatus(0x08, 2); },
       "Failed to update firmware. Cannot get status[16]"},
      {"the main unit's section is refused", [this] { main->setStatus(0x05, 2); },
       "Failed to update firmware. Cannot get status[1]"},
      {"the main unit never comes back",
       [this] {
         main->onCommand(0x08, [](sim::HidUnit& u, auto) {
           u.restartAs(0x3110, kNever, 1);
           return sim::CommandReply{};
         });
       },
       "Failed to update firmware. Cannot get status[6]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addUnits(0x3110);
    // The fault is applied after addUnits, so it overrides the defaults; the 0x08 handler set here
    // replaces the one addUnits installed.
    c.fault();
    FakeWorkerContext& ctx = run(0x3110, meshImage());
    EXPECT_EQ(ctx.texts[0], c.status);
    EXPECT_EQ(ctx.result, kResultFailed);
    EXPECT_TRUE(ctx.finished);
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
    if (c.chunkChecks >= 0) {
      EXPECT_EQ(mesh->chunkChecks(), c.chunkChecks);
    }
    main->vanish();
    mesh->unit().vanish();
  }
}

TEST_F(MeshPath, ImagesWithoutTheRecordsThePathReadsAreRefusedBeforeAnyCommand) {
  addUnits(0x3110);
  FakeWorkerContext& ctx = run(0x3110, {meshImage()[0], meshImage()[1]});
  EXPECT_EQ(ctx.result, kResultBadImage);
  EXPECT_EQ(ctx.texts[0], "Failed to update firmware. Firmware corrupted");
  // The image is checked after the version query and before any other command.
  EXPECT_THAT(main->commandsReceived(), ElementsAre(0x01));
}

TEST_F(MeshPath, ModelsWithOneMainSectionKeepTheirMeshInRecordOne) {
  addUnits(0x3500);
  // With one main section, record 1 is the mesh section and record 2 the voice processor's, one
  // index lower than in meshImage.
  FakeWorkerContext& ctx = run(0x3500, {{.target = 2, .bytes = mainPart},
                                        {.target = 0, .bytes = meshPart},
                                        {.target = 0, .bytes = voicePart}});
  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(mesh->meshFirmware(), meshPart);
  EXPECT_EQ(chunkBytes(receivedCommands(*main)), mainPart);
  // Its only main section does not start the unit; it is waited for all the same. The model
  // does not take the chosen language.
  const auto codes = main->commandsReceived();
  // Neither the run command 0x08 nor the language write 0x04 reaches this model.
  EXPECT_EQ(countOf(codes, 0x08), 0);
  EXPECT_EQ(countOf(codes, 0x04), 0);
}

TEST_F(MeshPath, TheImagesLanguageComesFromTheNameItHadOnTheServer) {
  struct Case {
    int mode;
    const char* file;
    const char* serverName;
    std::uint8_t code;
  };
  // "_de" gives code 4 and no suffix gives 0. In a restore, the server name's "_fr" gives 1, and
  // without a server name the code falls back to 0.
  const Case cases[] = {
      {kModeUpdate, "UNIT_v2.1_de.img", "", 4},
      {kModeUpdate, "update.img", "", 0},
      // A restore saves the image under the model's name: the server's name tells its language.
      {kModeRestore, "WEMBLOR.img", "WEMBLOR_v2.1_fr.img", 1},
      {kModeRestore, "WEMBLOR.img", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    addUnits(0x3114);
    FakeWorkerContext& ctx = run(0x3114, meshImage(), c.file, c.mode, c.serverName);
    EXPECT_EQ(ctx.processed, 100);
    EXPECT_THAT(argumentsOf(*main, 0x59), ElementsAre(c.code));
    main->vanish();
    mesh->unit().vanish();
  }
}

TEST_F(MeshPath, TheVersionedModelTakesTheChosenLanguageFromMainFirmwareTwoOne) {
  struct Case {
    std::array<std::uint8_t, 4> version;
    bool written;
  };
  // The chosen language is written only from version 2.1 up: 2.0 and 1.9 are skipped, while 2.1
  // and 3.0 get the write.
  const Case cases[] = {
      {{2, 0, 0, 0}, false}, {{1, 9, 0, 0}, false}, {{2, 1, 0, 0}, true}, {{3, 0, 0, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.version));
    addUnits(0x3110);
    // The unit comes back from its update running `version`.
    main->onCommand(0x08, [&c](sim::HidUnit& u, auto) {
      u.setVersion(c.version);
      u.restartAs(0x3110, 20'000, 1);
      return sim::CommandReply{};
    });
    FakeWorkerContext& ctx = run(0x3110, meshImage());
    EXPECT_EQ(ctx.processed, 100);
    EXPECT_EQ(countOf(main->commandsReceived(), 0x04), c.written ? 1 : 0);
    main->vanish();
    mesh->unit().vanish();
  }
}

// A unit that comes back from its restart and stops answering (busy for ever, or silent) leaves
// the image's language (0x59) unanswered and is asked nothing more: the run ends within the clean
// run's time plus one exchange's bound, and key 0x04 is not written. The clean run writes it.
TEST_F(MeshPath, AUnitThatStopsAnsweringOnItsReturnIsNotAskedItsLanguage) {
  struct Case {
    const char* what;
    std::function<void(sim::HidUnit&)> back;
  };
  const Case cases[] = {
      {"clean", nullptr},
      {"busy for ever", [](sim::HidUnit& u) { u.setBusyRepliesToEveryCommand(sim::kEndless); }},
      {"silent", [](sim::HidUnit& u) { u.setSilent(true); }},
  };
  for (const int model : {0x3110, 0x3116}) {
    // The clean case comes first in `cases` and sets cleanMs for each model, so the case order
    // matters.
    std::uint64_t cleanMs = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << std::hex << model << ", " << c.what);
      addUnits(model);
      // onNextReturn applies the behaviour only once the unit comes back from its restart.
      if (c.back) main->onNextReturn(c.back);
      const std::uint64_t start = rig.timing.nowMs();
      FakeWorkerContext& ctx = run(model, meshImage());
      const std::uint64_t elapsed = rig.timing.nowMs() - start;
      EXPECT_TRUE(ctx.finished);
      const auto codes = main->commandsReceived();
      const auto imageLanguage = std::find(codes.begin(), codes.end(), 0x59);
      ASSERT_NE(imageLanguage, codes.end());
      if (!c.back) {
        cleanMs = elapsed;
        EXPECT_EQ(ctx.processed, 100);
        EXPECT_EQ((*main->key(0x04))[3], 0x00E4);  // German, flags kept
      } else {
        EXPECT_LE(elapsed, cleanMs + kExchangeLimitMs);
        // 0x59 is the last command received: nothing is sent after the unanswered image-language
        // query.
        EXPECT_EQ(std::next(imageLanguage), codes.end());
        // Key 0x04 keeps its starting 0x00E0 because the language write never happens.
        EXPECT_EQ((*main->key(0x04))[3], 0x00E0);
      }
      main->vanish();
      mesh->unit().vanish();
    }
  }
}

// ---- Camera, mesh and voice-processor path ------------------------------------------------------

TEST_F(MeshPath, UpdatesMeshVoiceProcessorAndMainUnitAndSetsTheTwentyLanguageCode) {
  addUnits(0x3320);
  language = "Polish";
  // Here the first chunk (index 0) is rejected once, rather than the second.
  mesh->rejectChunkChecks({0});
  FakeWorkerContext& ctx = run(0x3320, meshImage());

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(mesh->meshFirmware(), meshPart);
  EXPECT_EQ(mesh->voiceProcessorFirmware(), voicePart);
  // The mesh module receives two 0x05 sections, argument 0 then 1: the mesh section and then the
  // voice processor's.
  EXPECT_THAT(argumentsOf(mesh->unit(), 0x05), ElementsAre(0, 1));
  EXPECT_EQ(countOf(mesh->unit().commandsReceived(), 0x47), 1);
  // This path sends no image-language command 0x59; it sets the language only through key 0x04.
  EXPECT_EQ(countOf(main->commandsReceived(), 0x59), 0);
  // Polish in this list lands on the same 0x00E4 that German gives on the other mesh models.
  EXPECT_EQ((*main->key(0x04))[3], 0x00E4);  // Polish in the twenty-language list
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("50 crcerror"));
  EXPECT_THAT(ctx.phaseHistory, ::testing::IsSupersetOf({4, 89, 99}));
}

TEST_F(MeshPath, VoiceProcessorFailuresAreLoggedAndTheUpdateStillSucceeds) {
  addUnits(0x3132);
  mesh->failVoiceProcessorErase(true).setVoiceProcessorResult(0).rejectSectionChecks(6, true);
  FakeWorkerContext& ctx = run(0x3132, meshImage());

  EXPECT_EQ(ctx.processed, 100);
  EXPECT_EQ(ctx.result, kResultNone);
  const std::string log = rig.log.stdoutText();
  EXPECT_THAT(log, HasSubstr("--------iM501 ERASE ERROR\n"));
  EXPECT_THAT(log, HasSubstr("--------iM501 VeriFy ERROR\n"));
  EXPECT_THAT(log, HasSubstr("--------iM501 UPDATE ERROR\n"));
  // The voice processor's failures do not stop the main unit's sections, which are still sent in
  // full.
  EXPECT_EQ(chunkBytes(receivedCommands(*main)).size(), mainPart.size() + mainPart2.size());
}

TEST_F(MeshPath, TheCameraMeshHeadsetUpdatesItsCardFirst) {
  addUnits(0x3232);
  sim::TempDir card;
  camera.emplace(*main, rig.timing, card.path(),
                 sim::CameraUnit::CardFiles{"MISC/version.conf", "AmbaSysFW_MAZZEN.bin"});
  camera->setCardVersion("1.0").setFirmwareVersion("1.1");
  const sim::Bytes cameraPart = sim::patternBytes(3'000, 5);
  std::vector<sim::SectionSpec> sections = meshImage();
  // The camera section goes in at index 2, which moves the mesh and voice-processor sections to 3
  // and 4.
  sections.insert(sections.begin() + 2,
                  {.target = 0, .bytes = cameraPart, .blockVersions = {1, 1, 0, 0, 0}});
  FakeWorkerContext& ctx = run(0x3232, sections);

  EXPECT_EQ(ctx.processed, 100);
  ASSERT_EQ(camera->installed().size(), 1u);
  EXPECT_EQ(camera->installed()[0], cameraPart);
  EXPECT_EQ(camera->cardVersion(), "1.1");
  // The staging file the path writes to the card is gone after the install.
  EXPECT_FALSE(std::filesystem::exists(card.path() / "__mazzen_firmware__.bin"));
  EXPECT_EQ(mesh->meshFirmware(), meshPart);
  EXPECT_EQ(mesh->voiceProcessorFirmware(), voicePart);
  // The camera's commands all come before the mesh module is brought up.
  const auto codes = main->commandsReceived();
  // Every camera command (0x20, 0x21, 0x22) comes before the first 0x50.
  const auto firstMeshUp = std::find(codes.begin(), codes.end(), 0x50);
  EXPECT_THAT(std::vector<std::uint8_t>(codes.begin(), firstMeshUp),
              ElementsAre(0x01, 0x20, 0x22, 0x21, 0x20, 0x21));
  camera.reset();
}

TEST_F(MeshPath, TheCameraMeshFormReportsItsOwnTags) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    const char* status;
  };
  sim::TempDir card;
  const Case cases[] = {
      {"the camera reports off",
       [this] { main->onCommand(0x20, [](sim::HidUnit&, auto) { return sim::CommandReply{}; }); },
       "Failed to update firmware. Cannot get status [MAZZEN][1]. Try again."},
      {"no card", [this] { camera->setCardInserted(false); },
       "Failed to update firmware. Check your SD Card"},
      {"the camera keeps its version", [this] { camera->setFirmwareVersion("1.0"); },
       "Failed to update firmware. Camera firmware update failed [MAZZEN][14]. Try again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addUnits(0x3240);
    camera.emplace(*main, rig.timing, card.path(),
                   sim::CameraUnit::CardFiles{"MISC/version.conf", "AmbaSysFW_WYVASKMAZZEN.bin"});
    camera->setCardVersion("1.0").setFirmwareVersion("1.1");
    // The fault is applied after the camera is set up, so it overrides the card and version
    // defaults.
    c.fault();
    std::vector<sim::SectionSpec> sections = meshImage();
    sections.insert(
        sections.begin() + 2,
        {.target = 0, .bytes = sim::patternBytes(100, 5), .blockVersions = {1, 1, 0, 0, 0}});
    FakeWorkerContext& ctx = run(0x3240, sections);
    EXPECT_EQ(ctx.texts[0], c.status);
    // A camera failure ends the run before the mesh module is brought up.
    EXPECT_EQ(countOf(main->commandsReceived(), 0x50), 0);
    main->vanish();
    mesh->unit().vanish();
    // The camera is reset before the next case builds a new one on a fresh main unit.
    camera.reset();
  }
}

}  // namespace
}  // namespace update_worker::testing
