/*
 * Fuzz drivers that run the application's recognition, update, save, backup-restore and
 * camera-card code against simulated units whose answers come from the input. Byte 0 of an input
 * picks a scenario and its variants, and the rest goes to a ReplyScript that shapes the units'
 * replies. The backup driver instead takes the whole input as an archive file. After each run the
 * drivers check what must hold whatever the units sent: the run ended by its deadline, results lie
 * in range, status texts exist in every language, texts read from a unit can be shown, and no
 * handle or transfer is left open. Any breach ends the process through broken(). The seed
 * functions build starting inputs in the same layouts.
 */
#include "sim/pages/fuzz_drivers.h"

#include "pages/fake_worker_context.h"

#include "app/tab_sets.h"
#include "device_data/device_archive.h"
#include "device_data/utf8.h"
#include "device_link/hid_transport.h"
#include "pages/recognition/recognition_worker.h"
#include "pages/settings/basic_save_worker.h"
#include "pages/settings/fm_save_worker.h"
#include "pages/settings/speed_dial_save_worker.h"
#include "pages/update/restore/backup_summary.h"
#include "pages/update/restore/restore_table.h"
#include "pages/update/worker/camera_card_update.h"
#include "pages/update/worker/flashing_paths.h"
#include "sim/airoha_loader.h"
#include "sim/camera_unit.h"
#include "sim/csr_dfu_unit.h"
#include "sim/device_rig.h"
#include "sim/firmware_builders.h"
#include "sim/mesh_module.h"
#include "sim/reply_script.h"
#include "sim/temp_dir.h"
#include "sim/unit_words.h"

#include <edition.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sim {
namespace {

using device_data::ORVABluetoothDeviceData;
using device_link::SectionLayout;
using update_worker::testing::FakeWorkerContext;

[[noreturn]] void broken(const char* what) {
  // Printing the reason and aborting makes the fuzzer keep the input as a crash.
  std::fprintf(stderr, "page fuzz driver: %s\n", what);
  std::abort();
}

void require(bool promise, const char* what) {
  if (!promise) broken(what);
}

// Every handle and transfer the worker opened is closed, and no backend was misused.
void requireClosed(DeviceRig& rig) {
  // Checked after every run, including runs that failed or were cut short by the script.
  require(rig.hid.openHandleCount() == 0, "a HID handle was left open");
  require(rig.hid.misuse().empty(), "the HID backend was misused");
  require(rig.bus.openHandles() == 0, "a USB handle was left open");
  require(rig.bus.transfersInFlight() == 0, "a USB transfer was left in flight");
  require(rig.bus.transferMisuse == 0, "a USB transfer was misused");
}

// A text shown in the window: well-formed UTF-8 without NUL, whatever the unit sent.
bool showableText(std::string_view text) {
  return device_data::isValidUtf8(text) && text.find('\0') == std::string_view::npos;
}

bool showable(const ORVABluetoothDeviceData::Text& text) {
  // An absent text passes, since nothing is shown for it.
  return !text || showableText(*text);
}

// Every language has a status text, and every one can be shown.
template <class Texts>
void requireStatus(const Texts& texts, const char* what) {
  for (const std::string& text : texts) require(!text.empty() && showableText(text), what);
}

std::uint8_t choiceOf(std::span<const std::uint8_t> input) {
  // An empty input picks choice 0, which is the first entry of each table.
  return input.empty() ? 0 : input[0];
}

std::span<const std::uint8_t> answersOf(std::span<const std::uint8_t> input) {
  // The bytes after byte 0. An empty input gives an empty script.
  return input.empty() ? input : input.subspan(1);
}

// ---- Honest units ------------------------------------------------------------------------------

constexpr std::array<std::uint8_t, 6> kAddress{0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};

// A HID unit with its version, address, name, settings words, FM blocks and speed dial.
HidUnit& hidUnit(DeviceRig& rig, std::uint16_t productId) {
  // Each setter returns the unit, so the chain fills in the unit the backend owns and yields that
  // same reference.
  return rig.addHidUnit(productId)
      .setVersion({2, 3, 0, 1})
      .setAddress(kAddress)
      .setValue(0x1A, 1)
      .setKey(0x1D, nameKeyWords("Rider"))
      .setKey(0x3C, nameKeyWords("Rider"))
      .setKey(0x04, {0x1234, 0x0583, 0x0010, 0x0002})
      .setKey(0x15, fmBlockWords(0x66E9, 9870, 2, {8750, 9010, 10800}, 1, 4))
      .setKey(0x44, fmBlockWords(0x66E9, 9870, 2, {8750, 9010, 10800}, 1, 4))
      .setKey(0x5A, speedDialKeyWords("0123"))
      .setKey(0x5B, speedDialKeyWords("+4567"))
      .setKey(0x37, speedDialKeyWords("89"));
}

// The same behind a keyboard collection that carries no commands.
HidUnit& keyboardFirstUnit(DeviceRig& rig, std::uint16_t productId) {
  // Entry 0 carries no commands, so writes through it fail, and the code under test must use entry
  // 1.
  return hidUnit(rig, productId).setEntries({{0x0001, 0x0006, false}, {0xFF00, 0x0001, true}});
}

CsrUnit& csrUnit(DeviceRig& rig, std::uint16_t productId) {
  CsrUnit& unit = rig.addCsrUnit(productId).unit;
  setCsrIdentity(unit, productId, 4, 3, "Helmet", {0x00, 0x02, 0x5B, 0x2C, 0x9B, 0xD1});
  unit.store[0x028E] = {0x1234, 0x0583, 0x0010, 0x0002};
  unit.store[0x0298] = {1};
  unit.store[0x0299] = {0};
  unit.store[0x00EF] = {1};
  unit.store[0x029F] = fmBlockWords(0x56E9, 9870, 2, {8750, 9010, 10800}, 1, 4);
  unit.store[0x2280] = {0x3130, 0x0032};
  return unit;
}

// A unit of the product, its answers scripted by `script` (none: honest).
using UnitBuilder = void (*)(DeviceRig& rig, std::uint16_t productId, ReplyScript* script);

void plainHid(DeviceRig& rig, std::uint16_t productId, ReplyScript* script) {
  HidUnit& unit = hidUnit(rig, productId);
  // The script is applied after the honest state is in place.
  if (script) script->script(unit);
}

void keyboardFirstHid(DeviceRig& rig, std::uint16_t productId, ReplyScript* script) {
  HidUnit& unit = keyboardFirstUnit(rig, productId);
  if (script) script->script(unit);
}

// A mesh headset whose mesh module (0x3120) shows up 3.5 s after the mesh-mode command.
void meshHid(DeviceRig& rig, std::uint16_t productId, ReplyScript* script) {
  HidUnit& unit = hidUnit(rig, productId);
  // The module is added away. The 0x50 handler on the main unit schedules its return 3.5 s later
  // on the link's clock, and the main unit answers done. The lambda keeps a reference to the
  // module unit, which the rig's backend owns.
  HidUnit& mesh = rig.addHidUnit(0x3120).setVersion({1, 4, 0, 0});
  mesh.vanish();
  unit.onCommand(0x50, [&mesh](HidUnit&, std::span<const std::uint8_t>) {
    mesh.restartAs(0x3120, 3'500);
    return CommandReply{};
  });
  if (script) {
    // One script shapes the answers of both units, the main unit's first.
    script->script(unit);
    script->script(mesh);
  }
}

void csr(DeviceRig& rig, std::uint16_t productId, ReplyScript* script) {
  CsrUnit& unit = csrUnit(rig, productId);
  if (script) script->script(unit, rig.csrDevices.back().device);
}

// Two CSR units of the product on the bus.
void csrPair(DeviceRig& rig, std::uint16_t productId, ReplyScript* script) {
  // Both units are built with the same script.
  csr(rig, productId, script);
  csr(rig, productId, script);
}

struct SimulatedUnit {
  std::uint16_t productId;
  UnitBuilder build;
};

// The edition's HID units (recognition opens no other product over HID) and CSR units over USB.
constexpr SimulatedUnit kRecognitionUnits[] = {
    {0x3310, plainHid}, {0x3320, meshHid}, {0x3330, plainHid}, {0x3340, keyboardFirstHid},
    {0x4D10, csr},      {0x5310, csr},     {0x4D20, csrPair},  {0x3020, csr},
    {0x4D15, csr},      {0x5210, csr},     {0x6000, csr},
};

template <class T, std::size_t N>
const T& pick(const T (&table)[N], std::uint8_t choice) {
  // Wraps any choice onto the table with choice % N.
  return table[choice % N];
}

recognition::RecognitionRequest recognitionRequest(int target, int callerMode) {
  // The record starts from zeros. The tab set is the default one with the model's tabs added, and
  // a model counts as the same only when it equals the target.
  recognition::RecognitionRequest request;
  request.deviceTarget = target;
  request.callerMode = callerMode;
  request.record.initializeObjectWithDevice(0, 0, 0);
  request.tabSet = [](int model, int major, int minor, int fmRadio) {
    app::TabSet set;
    app::SetTabDataDefaultInTabCount(set);
    app::SetTabDataInTabCount(set, model, major, minor, fmRadio);
    return set;
  };
  request.sameModel = [](int target, int model) { return target == model; };
  return request;
}

// An operation with a deadline ends by it, or at the most one exchange's bound later (the
// exchange under way when the deadline passed).
void requireWithin(DeviceRig& rig, std::uint64_t startMs, std::uint64_t deadlineMs,
                   const char* broken) {
  // Time is measured on the rig's fake clock, so with a deadline D the run may take D plus
  // kHidBusyLimitMs at the most.
  require(rig.timing.nowMs() - startMs <= deadlineMs + device_link::kHidBusyLimitMs, broken);
}

recognition::RecognitionOutcome recognizeChecked(DeviceRig& rig,
                                                 const recognition::RecognitionRequest& request) {
  const std::uint64_t startMs = rig.timing.nowMs();
  const recognition::RecognitionOutcome outcome = recognition::recognize(request);
  requireWithin(rig, startMs, recognition::kRecognitionDeadlineMs,
                "a recognition outlived its deadline");
  // Any other code, or none, breaks the run.
  require(outcome.code == recognition::kOtherModel || outcome.code == recognition::kRecognized ||
              outcome.code == recognition::kFailed,
          "recognition ended without a result");
  // Another model's unit is named in a box; every other end shows a status.
  if (outcome.code != recognition::kOtherModel) {
    requireStatus(outcome.status, "recognition ended without a status in every language");
  }
  // A recognized unit must bring a record. A record that comes with any other code has its texts
  // checked as well.
  require(outcome.code != recognition::kRecognized || outcome.record.has_value(),
          "a recognized unit came without its record");
  if (const auto& record = outcome.record) {
    require(showable(record->deviceName()) && showable(record->bdAddress()) &&
                showable(record->speedDialAt(0)) && showable(record->speedDialAt(1)) &&
                showable(record->speedDialAt(2)),
            "a text read from the unit cannot be shown");
  }
  requireClosed(rig);
  return outcome;
}

// What recognition reads from the honest unit, when it recognizes it (computed once per unit).
const std::optional<ORVABluetoothDeviceData>& recognizedRecord(const SimulatedUnit& unit) {
  // The cache is keyed by the address of the table entry and lives as long as the process, so each
  // entry is recognized once, on a fresh rig without a script. Units that are not recognized are
  // stored as empty, so they are not tried again. The honest run goes through recognizeChecked, so
  // it must pass the same checks.
  static std::map<const SimulatedUnit*, std::optional<ORVABluetoothDeviceData>> records;
  if (auto found = records.find(&unit); found != records.end()) return found->second;
  DeviceRig rig;
  unit.build(rig, unit.productId, nullptr);
  recognition::RecognitionOutcome outcome =
      recognizeChecked(rig, recognitionRequest(unit.productId, 5));
  if (outcome.code != recognition::kRecognized) outcome.record.reset();
  return records.emplace(&unit, std::move(outcome.record)).first->second;
}

const ORVABluetoothDeviceData& honestRecord(const SimulatedUnit& unit) {
  const std::optional<ORVABluetoothDeviceData>& record = recognizedRecord(unit);
  // Save and backup scenarios start from this record, so an honest unit that is not recognized
  // ends the run.
  require(record.has_value(), "an honest unit was not recognized");
  return *record;
}

// ---- Update paths ------------------------------------------------------------------------------

// The units of one flashing path on a rig, and the image they take.
struct UpdateBench {
  // The rig is declared first, so it is destroyed last, after the loader, module and DFU units
  // built over its units.
  DeviceRig rig;
  TempDir dir;
  Bytes image;
  std::string imageName = "unit.img";
  ORVABluetoothDeviceData record;
  std::optional<AirohaLoader> airoha;
  std::optional<MeshModule> mesh;
  std::string language;
  // Each DFU unit is owned here and built over a device on the rig's bus.
  std::vector<std::unique_ptr<CsrDfuUnit>> dfuUnits;
};

// A unit that restarts (gone a moment after its answer) on each of `commands`.
void restartsOn(HidUnit& unit, std::initializer_list<std::uint8_t> commands,
                std::uint64_t afterMs) {
  for (std::uint8_t command : commands) {
    // The unit answers done and leaves 1 ms later, so the reply goes out first. It then reappears
    // under the same product id afterMs later.
    unit.onCommand(command, [afterMs](HidUnit& u, std::span<const std::uint8_t>) {
      u.restartAs(u.productId(), afterMs, 1);
      return CommandReply{};
    });
  }
}

// Answers command 0x0D (the loader's state) with "done".
void loaderDone(HidUnit& unit) {
  unit.onCommand(0x0D, [](HidUnit&, std::span<const std::uint8_t>) {
    // The data byte 1 becomes reply byte 3.
    return CommandReply{0, {1}};
  });
}

Bytes recordsImage(int model, std::vector<SectionSpec> sections, bool placesInEntries = false) {
  return buildSectionedImage({.productId = static_cast<std::uint32_t>(model),
                              .layout = SectionLayout::kRecords,
                              .sections = std::move(sections),
                              .placesInEntries = placesInEntries});
}

using UpdateBuilder = void (*)(UpdateBench& bench, ReplyScript& script);

void sectionedHid(UpdateBench& bench, ReplyScript& script) {
  // Restarting on 0x08 stands for starting the new firmware, and the unit is back 20 s later.
  HidUnit& unit = bench.rig.addHidUnit(0x3310).setVersion({1, 2, 0, 0});
  loaderDone(unit);
  restartsOn(unit, {0x08}, 20'000);
  script.script(unit);
  bench.image =
      recordsImage(0x3310, {{.target = 0, .idOrFlag = 0x11, .bytes = patternBytes(1'500, 1)},
                            {.target = 2, .idOrFlag = 0x22, .bytes = patternBytes(20, 2)},
                            {.target = 3, .idOrFlag = 0x33, .bytes = patternBytes(1'019, 3)}});
}

void twoSlot(UpdateBench& bench, ReplyScript& script) {
  // Two units share product id 0x4310, with versions 1.2 and 3.4. The record below carries the
  // same two versions in its two slot fields.
  for (std::uint8_t major : {1, 3}) {
    HidUnit& unit = bench.rig.addHidUnit(0x4310).setVersion(
        {major, static_cast<std::uint8_t>(major + 1), 0, 0});
    restartsOn(unit, {0x08}, 3'000);
    script.script(unit);
  }
  bench.record.setDeviceVersionMajor01(1);
  bench.record.setDeviceVersionMinor01(2);
  bench.record.setDeviceVersionMajor02(3);
  bench.record.setDeviceVersionMinor02(4);
  std::vector<SectionSpec> sections;
  // Sections go to targets 0, 1, 2 and 5 with 1100 + target bytes each, so 1100, 1101, 1102 and
  // 1105 bytes.
  for (std::uint32_t target : {0u, 1u, 2u, 5u}) {
    sections.push_back({.target = target,
                        .idOrFlag = 0x10 + target,
                        .bytes = patternBytes(1'100 + target, static_cast<std::uint8_t>(target))});
  }
  bench.image = recordsImage(0x4310, std::move(sections), true);
}

void qcc(UpdateBench& bench, ReplyScript& script) {
  // The keyboard collection comes first, as for keyboardFirstHid. The unit restarts 3 s after 0x13
  // and after 0x08.
  HidUnit& unit = bench.rig.addHidUnit(0x3340).setEntries({{0x0001, 6, false}, {0xFF00, 1}});
  restartsOn(unit, {0x13, 0x08}, 3'000);
  script.script(unit);
  bench.image = recordsImage(
      0x3340, {{.idOrFlag = 7, .bytes = patternBytes(3'000, 1)}, {.bytes = patternBytes(50, 2)}},
      true);
}

void airoha(UpdateBench& bench, ReplyScript& script) {
  HidUnit& unit = bench.rig.addHidUnit(0x6800);
  unit.setAirohaVersion({1, 2, 3, 4, 5});
  // The loader is built over the unit in place and lives in the bench for the whole run.
  bench.airoha.emplace(unit, 0x6800);
  script.script(unit);
  // Target 2's block versions equal the unit's Airoha version, and target 3's differ from it in
  // the last byte.
  bench.image = recordsImage(
      0x6800,
      {{.target = 1, .bytes = patternBytes(116, 1)},
       {.target = 2, .idOrFlag = 1, .bytes = patternBytes(10, 2), .blockVersions = {1, 2, 3, 4, 5}},
       {.target = 3,
        .idOrFlag = 1,
        .bytes = patternBytes(59, 3),
        .blockVersions = {1, 2, 3, 4, 6}}});
}

void enterDownload(UpdateBench& bench, ReplyScript& script) {
  HidUnit& unit = bench.rig.addHidUnit(0x5410).setVersion({1, 2, 0, 0});
  // Two restart delays: 2 s after 0x0E and 20 s after 0x08.
  restartsOn(unit, {0x0E}, 2'000);
  restartsOn(unit, {0x08}, 20'000);
  loaderDone(unit);
  script.script(unit);
  bench.image =
      recordsImage(0x5410, {{.target = 2, .idOrFlag = 0x11, .bytes = patternBytes(2'500, 1)},
                            {.target = 0, .idOrFlag = 0x22, .bytes = patternBytes(1'019, 2)}});
}

// A mesh headset whose mesh module takes its section before the main unit takes its own, with the
// voice-prompt languages set at the end.
void wemblorMesh(UpdateBench& bench, ReplyScript& script) {
  HidUnit& main = bench.rig.addHidUnit(0x3110).setVersion({2, 1, 0, 0});
  main.setKey(0x04, {0x0001, 0x0002, 0x0003, 0x00E0});
  restartsOn(main, {0x08}, 20'000);
  // The module takes over the main unit's 0x50. The script shapes both the main unit and the
  // module's own unit.
  bench.mesh.emplace(bench.rig.hid, main);
  bench.mesh->setVersion({1, 0, 2, 1, 7});
  script.script(main);
  script.script(bench.mesh->unit());
  // The record's first slot version (2.1) matches the main unit's version set above.
  bench.record.setDeviceVersionMajor01(2);
  bench.record.setDeviceVersionMinor01(1);
  bench.imageName = "UNIT_v2.1_fr.img";
  bench.language = "German";
  bench.image =
      recordsImage(0x3110, {{.target = 0, .idOrFlag = 0x11, .bytes = patternBytes(1'500, 1)},
                            {.target = 2, .idOrFlag = 0x22, .bytes = patternBytes(30, 2)},
                            {.target = 0, .bytes = patternBytes(200, 3)},
                            {.target = 0, .bytes = patternBytes(120, 4)}});
}

void csrDfu(UpdateBench& bench, ReplyScript& script) {
  // The device is added to the USB bus under the edition's vendor id, and the DFU unit is built
  // over it.
  UsbDevice& device = bench.rig.bus.add(edition::kVendorId, 0x5020);
  CsrDfuUnit& unit = *bench.dfuUnits.emplace_back(
      std::make_unique<CsrDfuUnit>(device, 0x5020, 0xD020, bench.rig.timing));
  unit.csr.store[0x02A3] = {0x5020};
  unit.csr.store[0x02A4] = {43, 0};
  bench.record.setDeviceVersionMajor(4);
  bench.record.setDeviceVersionMinor(3);
  script.script(unit.csr, device);
  bench.image = buildDfuFile({.productName = "TAZUMS#5020", .body = patternBytes(3'000, 3)});
  // Replaces the default image name.
  bench.imageName = "unit.dfu";
}

struct UpdateScenario {
  int model;
  UpdateBuilder build;
};

// Picked with choice & 0x3F over these seven entries.
constexpr UpdateScenario kUpdateScenarios[] = {
    {0x3310, sectionedHid},  {0x4310, twoSlot}, {0x3340, qcc},         {0x6800, airoha},
    {0x5410, enterDownload}, {0x5020, csrDfu},  {0x3110, wemblorMesh},
};

update_worker::RunSetup runSetup(const UpdateBench& bench, int model, int mode,
                                 const std::filesystem::path& image) {
  // usbStatus is set to the model. The archive folder and backup file lie in the bench's temporary
  // folder, and the record gets the model as its recognized model.
  update_worker::RunSetup setup;
  setup.model = model;
  setup.mode = mode;
  setup.usbStatus = model;
  setup.firmwareFile = image;
  setup.archiveFolder = bench.dir.path() / "archive";
  setup.backupFile = setup.archiveFolder / "unit.vexaarch";
  setup.record = bench.record;
  setup.record.setDeviceRecognized(model);
  setup.languageFirmware = bench.language;
  return setup;
}

// Runs the update worker to its end and checks what it reported.
void runUpdateChecked(UpdateBench& bench, FakeWorkerContext& context) {
  // Runs the worker to its end on the calling thread.
  update_worker::runUpdateWorker(context);
  require(context.finished, "the update worker ended without reporting its end");
  require(context.result >= update_worker::kResultNone &&
              context.result <= update_worker::kResultRestart,
          "the update worker ended with a result out of range");
  // Status texts are required only when progress stopped short of 100.
  require(context.processed >= 0 && context.processed <= 100, "the update progress left 0 to 100");
  // A run that did not get to the end says why, in every language.
  if (context.processed < 100) {
    requireStatus(context.texts, "a failed update ended without a status in every language");
  }
  requireClosed(bench.rig);
}

// ---- Saves -------------------------------------------------------------------------------------

// A unit and the model recognition recorded for it, which chooses the save's route (the edition's
// HID units also stand for the models of other routes).
struct SaveScenario {
  SimulatedUnit unit;
  int model;
};
// Entries 2 and 4 build a 0x3310 unit but record another model, so the save takes that model's
// route to a 0x3310 unit.
constexpr SaveScenario kSaveScenarios[] = {
    {{0x3310, plainHid}, 0x3310}, {{0x3340, keyboardFirstHid}, 0x3340},
    {{0x3310, plainHid}, 0x6800}, {{0x3320, meshHid}, 0x3320},
    {{0x3310, plainHid}, 0x4310}, {{0x4D10, csr}, 0x4D10},
    {{0x4D15, csr}, 0x4D15},      {{0x5310, csrPair}, 0x5310},
};

// The edited record: every setting word, FM value and speed-dial entry changed.
ORVABluetoothDeviceData edited(const ORVABluetoothDeviceData& reference) {
  ORVABluetoothDeviceData current = reference;
  for (int i = 0; i < device_data::kBasicSettingWordCount; ++i) {
    // XOR with 0x0101 flips the low bit of both bytes, so each word differs from the reference;
    // 0x0010 becomes 0x0111.
    current.setBasicSetting20At(i, reference.basicSettingTOVASK(i) ^ 0x0101);
  }
  current.setFmRadioCurrentFrequency(10110);
  // The presets become 8800, 8810, 8820 and so on.
  for (int i = 0; i < device_data::kFmPresetCount; ++i)
    current.setFmRadioPresetsAt(i, 8800 + 10 * i);
  current.setFmRadioRegion(3);
  return current;
}

int basicSave(const ORVABluetoothDeviceData& reference, int productId) {
  // The target is the model recorded in the reference, while usbStatus is the product id of the
  // unit actually on the rig.
  return settings::saveBasicSettings({.deviceTarget = reference.deviceRecognized(),
                                      .usbStatus = productId,
                                      .current = edited(reference),
                                      .reference = reference});
}

int fmSave(const ORVABluetoothDeviceData& reference, int productId) {
  return settings::saveFmSettings({.deviceTarget = reference.deviceRecognized(),
                                   .usbStatus = productId,
                                   .current = edited(reference),
                                   .reference = reference});
}

int speedDialSave(const ORVABluetoothDeviceData& reference, int productId) {
  // Three entries, the middle one empty.
  return settings::saveSpeedDial(
      {.deviceTarget = reference.deviceRecognized(),
       .usbStatus = productId,
       .entries = {std::string("+4912"), std::string(), std::string("*31#")},
       .reference = reference});
}

// A save and the range of its result codes.
struct SaveKind {
  int (*run)(const ORVABluetoothDeviceData& reference, int productId);
  int first;
  int last;
  std::uint64_t deadlineMs;
};
// Each save's result must lie between its first and last code and its run must end within its
// deadline.
constexpr SaveKind kSaves[] = {
    {basicSave, settings::kSaved, settings::kUnitNotAnswering, settings::kBasicSaveDeadlineMs},
    {fmSave, settings::kFmSaved, settings::kFmUnitNotAnswering, settings::kFmSaveDeadlineMs},
    {speedDialSave, settings::kSpeedDialSaved, settings::kSpeedDialUnitNotAnswering,
     settings::kSpeedDialSaveDeadlineMs},
};

// ---- Settings backups --------------------------------------------------------------------------

// Units a backup is written into, by the model it names.
constexpr SimulatedUnit kBackupUnits[] = {
    {0x3310, plainHid}, {0x3320, meshHid}, {0x3340, keyboardFirstHid},
    {0x4D10, csr},      {0x4D15, csr},     {0x5310, csr},
};

const SimulatedUnit* backupUnitFor(int model) {
  for (const SimulatedUnit& unit : kBackupUnits) {
    // Models without a listed unit give nullptr, and the backup driver then stops after the
    // summary.
    if (unit.productId == model) return &unit;
  }
  return nullptr;
}

constexpr int kSummaryLanguages[] = {0, 9, 12};
constexpr int kTabKinds[] = {1, 2, 3};
constexpr int kFmRadioCodes[] = {app::kFmRadioShown, app::kFmRadioHidden};

void summarise(const ORVABluetoothDeviceData& backup, int model) {
  // Every language times every tab kind must keep summary rows within 1 to 6. The restore table is
  // built for both FM codes and its rows are dropped: only the checks and aborts inside that code
  // count.
  for (int language : kSummaryLanguages) {
    for (int tab : kTabKinds) {
      const app::restore::Summary summary =
          app::restore::backupSummary(model, tab, backup, language);
      for (const app::restore::SummaryRow& row : summary.rows) {
        require(row.row >= 1 && row.row <= 6, "a summary row outside the six rows");
      }
    }
    for (int fmRadio : kFmRadioCodes)
      app::restore::restoreTableRows(model, &backup, fmRadio, language);
  }
}

// ---- Camera cards ------------------------------------------------------------------------------

struct CameraModel {
  int model;
  bool switchesOffAfterApplying;
};
constexpr CameraModel kCameraModels[] = {
    {0x5510, false}, {0x5580, true}, {0x5570, false}, {0x5576, false}, {0x3060, false},
};

std::string textOf(std::span<const std::uint8_t> bytes) {
  // The bytes are taken as chars unchanged, so a version text can hold NUL or bytes that are not
  // UTF-8.
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

void fuzzRecognitionReplies(std::span<const std::uint8_t> input) {
  const std::uint8_t choice = choiceOf(input);
  // The low six bits pick the unit (mod 11), so 0x3F picks entry 63 % 11 = 8, {0x4D15, csr}.
  const SimulatedUnit& unit = pick(kRecognitionUnits, choice & 0x3F);
  // A page asks for its model, after a restore with the backup to write back, or the user starts
  // a recognition for whatever is attached.
  const bool restore = (choice & 0xC0) == 0x40;
  // Bit 0x80 makes it a user start with target 0 and mode 0. Bit 0x40 alone makes it a restore
  // (mode 6), and neither bit gives mode 5. For example 0x43 restores for unit 3 ({0x3340,
  // keyboardFirstHid}), while 0xC3 is a user start and no restore.
  const bool byUser = (choice & 0x80) != 0;
  recognition::RecognitionRequest request =
      recognitionRequest(byUser ? 0 : unit.productId, byUser    ? 0
                                                      : restore ? 6
                                                                : 5);
  if (const std::optional<ORVABluetoothDeviceData>& record = recognizedRecord(unit);
      restore && record) {
    request.backup = std::make_shared<const ORVABluetoothDeviceData>(edited(*record));
  }
  ReplyScript script(answersOf(input));
  DeviceRig rig;
  // The scripted rig is built after the honest run, so the two rigs never share units.
  unit.build(rig, unit.productId, &script);
  recognizeChecked(rig, request);
}

void fuzzUpdateReplies(std::span<const std::uint8_t> input) {
  const std::uint8_t choice = choiceOf(input);
  // choice & 0x3F picks among the seven scenarios, and bit 0x40 turns the run into a restore.
  const UpdateScenario& scenario = pick(kUpdateScenarios, choice & 0x3F);
  ReplyScript script(answersOf(input));
  UpdateBench bench;
  bench.record.setDeviceVersionMajor(1);
  bench.record.setDeviceVersionMinor(2);
  // The builder runs after the 1.2 version is set, so builders that set the same fields (csrDfu)
  // replace it.
  scenario.build(bench, script);
  const int mode = (choice & 0x40) != 0 ? update_worker::kModeRestore : update_worker::kModeUpdate;
  // The image is written into the bench's folder under the scenario's name, and the worker gets
  // that path.
  FakeWorkerContext context(
      bench.rig.timing,
      runSetup(bench, scenario.model, mode, bench.dir.write(bench.imageName, bench.image)));
  // The user answers every box at once (OK), or leaves them open.
  if ((choice & 0x80) != 0) {
    context.onBox = [](const update_worker::BoxRequest&, FakeWorkerContext& c) {
      c.skip = true;
      c.opened = false;
    };
  }
  runUpdateChecked(bench, context);
}

void fuzzSaveReplies(std::span<const std::uint8_t> input) {
  const std::uint8_t choice = choiceOf(input);
  // The whole byte picks the scenario (mod 8) and choice / 8 picks the save (mod 3). For example
  // 19 gives scenario 3 ({0x3320, meshHid}) and save 2 (speed dial).
  const SaveScenario& scenario = pick(kSaveScenarios, choice);
  ORVABluetoothDeviceData reference = honestRecord(scenario.unit);
  // The cached record is copied and only the copy's model is changed.
  reference.setDeviceRecognized(scenario.model);
  ReplyScript script(answersOf(input));
  DeviceRig rig;
  scenario.unit.build(rig, scenario.unit.productId, &script);
  const SaveKind& save =
      pick(kSaves, static_cast<std::uint8_t>(choice / std::size(kSaveScenarios)));
  const std::uint64_t startMs = rig.timing.nowMs();
  const int result = save.run(reference, scenario.unit.productId);
  require(result >= save.first && result <= save.last, "a save ended with a result out of range");
  requireWithin(rig, startMs, save.deadlineMs, "a save outlived its deadline");
  requireClosed(rig);
}

void fuzzSettingsBackup(std::span<const std::uint8_t> input) {
  // The whole input is the archive, written to a temporary file.
  const TempDir dir;
  const std::filesystem::path file = dir.write("unit.vexaarch", input);
  const device_data::DeviceDataReadResult read = device_data::readDeviceDataArchive(file);
  if (!read.ok()) {
    // A refusal must carry a reason and no record.
    require(!read.record && !read.error.empty(), "a refused backup came without its reason");
    return;
  }
  const ORVABluetoothDeviceData& decoded = *read.record;
  // What a backup holds, written again, reads back the same.
  const std::filesystem::path again = dir.path() / "again.vexaarch";
  require(device_data::writeDeviceDataArchive(again, decoded).ok, "a backup cannot be written");
  const device_data::DeviceDataReadResult reread = device_data::readDeviceDataArchive(again);
  // (Compared as archives: whether a backup lacked some keys is not part of what it holds.)
  require(
      reread.ok() && device_data::archiveToBytes(device_data::encodeDeviceData(*reread.record)) ==
                         device_data::archiveToBytes(device_data::encodeDeviceData(decoded)),
      "a backup changed on its way to a file");

  // The restore page's own reading and acceptance, for a unit of the backup's model.
  const int model = decoded.deviceRecognized();
  const app::restore::RestoreBackup taken = app::restore::readBackupForRestore(file, model, model);
  // A record must come exactly when there is no refusal.
  require(taken.record.has_value() == (taken.refusal == app::restore::BackupRefusal::kNone),
          "a backup was both taken and refused");
  // kMissing is allowed only for a backup the model does not accept.
  require(taken.refusal != app::restore::BackupRefusal::kMissing ||
              !app::restore::acceptsBackup(decoded, model),
          "a backup that is there was refused as missing");
  if (!taken.record) return;
  const ORVABluetoothDeviceData& backup = *taken.record;
  // A backup the application writes from one it took is taken again, with nothing left out.
  const std::filesystem::path rewritten = dir.path() / "rewritten.vexaarch";
  require(device_data::writeDeviceDataArchive(rewritten, backup).ok, "a backup cannot be written");
  const app::restore::RestoreBackup retaken =
      app::restore::readBackupForRestore(rewritten, model, model);
  // A backup written by the application must come back with nothing marked as not to restore.
  require(retaken.record && retaken.record->valuesNotToRestore().empty(),
          "a backup the application wrote is not restored whole");

  summarise(backup, model);
  const SimulatedUnit* unit = backupUnitFor(model);
  if (unit == nullptr) return;
  DeviceRig rig;
  // The backup is then handed to a restore recognition (mode 6) of the honest unit of its model.
  unit->build(rig, unit->productId, nullptr);
  recognition::RecognitionRequest request = recognitionRequest(model, 6);
  request.backup = std::make_shared<const ORVABluetoothDeviceData>(backup);
  recognizeChecked(rig, request);
}

void fuzzCameraCard(std::span<const std::uint8_t> input) {
  // The input holds the camera model index (mod 5) in byte 0, the card version's length in byte 1,
  // the card version next, and the applied version in the rest. For example {1, 3, '1', '.', '0',
  // '2', '.', '5'} gives 0x5580, card "1.0" and applied "2.5".
  const CameraModel& camera = pick(kCameraModels, choiceOf(input));
  const std::span<const std::uint8_t> rest = answersOf(input);
  // The length is clamped to the bytes left: a length byte of 200 with 6 bytes behind it takes all
  // 6 and leaves the applied version empty.
  const std::size_t cardBytes = rest.empty() ? 0 : std::min<std::size_t>(rest[0], rest.size() - 1);
  const std::span<const std::uint8_t> cardVersion =
      rest.empty() ? rest : rest.subspan(1, cardBytes);
  const std::span<const std::uint8_t> appliedVersion =
      rest.empty() ? rest : rest.subspan(1 + cardBytes);

  UpdateBench bench;
  const TempDir card;
  HidUnit& unit =
      bench.rig.addHidUnit(static_cast<std::uint16_t>(camera.model)).setVersion({1, 2, 0, 0});
  loaderDone(unit);
  restartsOn(unit, {0x08}, 20'000);
  const update_worker::CameraCardFiles files = *update_worker::cameraCardFiles(camera.model);
  // The simulated camera works on the card folder with the model's version and final file names.
  CameraUnit simulated(unit, bench.rig.timing, card.path(), {files.versionFile, files.finalFile});
  simulated.setCardVersion(textOf(cardVersion))
      .setFirmwareVersion(textOf(appliedVersion))
      .setSwitchesOffAfterApplying(camera.switchesOffAfterApplying);
  bench.image = recordsImage(
      camera.model,
      {{.target = 0, .idOrFlag = 1, .bytes = patternBytes(1'500, 1)},
       {.target = 2, .idOrFlag = 2, .bytes = patternBytes(20, 2)},
       {.target = 0, .bytes = patternBytes(3'000, 7), .blockVersions = {2, 5, 0, 0, 0}},
       {.target = 0, .bytes = patternBytes(50, 9)}});
  bench.record.setDeviceVersionMajor(1);
  bench.record.setDeviceVersionMinor(2);
  FakeWorkerContext context(bench.rig.timing,
                            runSetup(bench, camera.model, update_worker::kModeUpdate,
                                     bench.dir.write(bench.imageName, bench.image)));
  // The worker finds the card where the simulated camera keeps it.
  context.cardSearch = [&simulated] { return simulated.cardPath(); };
  runUpdateChecked(bench, context);
}

// ---- Seeds -------------------------------------------------------------------------------------

namespace {

// Byte 0 of every choice in `count`, with honest answers, then the same choices with each of the
// faults in `faults` on the first answer.
std::vector<Bytes> choiceSeeds(std::size_t count, std::initializer_list<Bytes> faults,
                               std::uint8_t flags = 0) {
  // With count 2 and faults {A, B} the seeds are {0}, {0, A…}, {0, B…}, {1}, {1, A…}, {1, B…}.
  std::vector<Bytes> seeds;
  for (std::size_t i = 0; i < count; ++i) {
    // flags are ORed into the choice byte, so the same seeds can reach the variants its high bits
    // pick.
    seeds.push_back({static_cast<std::uint8_t>(i | flags)});
    for (const Bytes& fault : faults) {
      Bytes seed{static_cast<std::uint8_t>(i | flags)};
      seed.insert(seed.end(), fault.begin(), fault.end());
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}

}  // namespace

std::vector<Bytes> recognitionSeeds() {
  // 11 units with the honest seed and three faults give 44 seeds. With the 22 seeds for restore
  // and user start added below, there are 66.
  std::vector<Bytes> seeds =
      choiceSeeds(std::size(kRecognitionUnits), {{0, 0, 0x26}, {0, 0x01, 0x02}, {0x08}});
  for (std::uint8_t flags : {0x40, 0x80}) {
    for (Bytes& seed : choiceSeeds(std::size(kRecognitionUnits), {}, flags)) seeds.push_back(seed);
  }
  return seeds;
}

std::vector<Bytes> updateSeeds() {
  // Seven scenarios with the honest seed and two faults give 21 seeds. Then seven more with 0xC0
  // set, which means a restore with every box answered.
  std::vector<Bytes> seeds = choiceSeeds(std::size(kUpdateScenarios), {{0, 0x36}, {0, 0, 0x07}});
  for (Bytes& seed : choiceSeeds(std::size(kUpdateScenarios), {}, 0xC0)) seeds.push_back(seed);
  return seeds;
}

std::vector<Bytes> saveSeeds() {
  // Choices 0 to 23 cover every pair of save scenario (i % 8) and save (i / 8), each seed honest
  // and with two faults, giving 72 seeds.
  return choiceSeeds(std::size(kSaveScenarios) * std::size(kSaves), {{0x01, 0x02}, {0x16}});
}

std::vector<Bytes> settingsBackupSeeds() {
  std::vector<Bytes> seeds;
  const TempDir dir;
  for (const SimulatedUnit& unit : kBackupUnits) {
    // Each seed is the honest unit's record written as an archive with a fixed archive date and
    // read back as bytes. The same file is reused for each unit.
    ORVABluetoothDeviceData backup = honestRecord(unit);
    backup.setDateArchived(ORVABluetoothDeviceData::Date(std::chrono::seconds(1'700'000'000)));
    const std::filesystem::path file = dir.path() / "seed.vexaarch";
    require(device_data::writeDeviceDataArchive(file, backup).ok, "a seed cannot be written");
    std::ifstream in(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

std::vector<Bytes> cameraCardSeeds() {
  std::vector<Bytes> seeds;
  const std::pair<std::string, std::string> versions[] = {
      {"2.5", "2.5"}, {"1.0\n", "2.5\n"}, {"1.0", "1.9"}, {"", ""}, {"2.05.1", "x"}};
  for (std::size_t model = 0; model < std::size(kCameraModels); ++model) {
    for (const auto& [card, applied] : versions) {
      // The layout fuzzCameraCard reads: model index, card length, card text and applied text. For
      // example {"1.0\n", "2.5\n"} gives {m, 4, '1', '.', '0', '\n', '2', '.', '5', '\n'}, and the
      // five models times five pairs give 25 seeds.
      Bytes seed{static_cast<std::uint8_t>(model), static_cast<std::uint8_t>(card.size())};
      seed.insert(seed.end(), card.begin(), card.end());
      seed.insert(seed.end(), applied.begin(), applied.end());
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}

}  // namespace sim
