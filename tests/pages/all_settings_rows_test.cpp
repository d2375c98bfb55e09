// The all-settings sheet's rows as data: which rows a model shows for its firmware and flags,
// what a row shows, and one check over every model that each row's control changes the value the
// row shows, that the change counts as unsaved and that the save writes it.
#include "pages/settings/all_settings_rows.h"
#include "pages/settings/all_settings_kinds.h"
#include "pages/settings/basic_save_worker.h"
#include "pages/settings/basic_settings_rules.h"
#include "pages/settings_fixture.h"

#include "device_data/setting_words.h"
#include "text/catalog.h"
#include "text/format.h"
#include "text/settings_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

namespace app_test {
namespace {

using settings::CellKind;
using settings::RowKind;
using settings::SheetInputs;
using Record = device_data::ORVABluetoothDeviceData;

SheetInputs inputsFor(int model, int major, int minor, int fm = 3, int motion = 5, int info = 0,
                      int speaker = 0) {
  SheetInputs in;
  in.model = model;
  in.reference = recognizedRecord(model, major, minor);
  in.fmRadioShowAndHide = fm;
  in.motionSensorShowAndHide = motion;
  in.deviceInfoStatus = info;
  in.device50SpeakerType = speaker;
  return in;
}

std::vector<RowKind> rowsOf(const SheetInputs& in) {
  const auto rows = settings::sheetRows(in);
  return {rows.begin(), rows.end()};
}

TEST(AllSettingsRows, ListChoiceByModelFirmwareAndFlags) {
  struct Case {
    SheetInputs in;
    std::size_t rows;
  };
  SheetInputs twoSpeaker20 = inputsFor(0x4210, 2, 0);
  twoSpeaker20.reference.setDeviceSecondaryVersionType(2);
  twoSpeaker20.reference.setDeviceSecondaryVersion(2);
  SheetInputs twoSpeaker20Later = twoSpeaker20;
  twoSpeaker20Later.reference.setDeviceSecondaryVersion(3);
  const Case cases[] = {
      {inputsFor(0x4210, 1, 0), 4},
      {inputsFor(0x4210, 1, 1, 3, 5, 1), 6},
      {inputsFor(0x4210, 2, 5, 3, 5, 1), 15},
      {inputsFor(0x4210, 2, 2, 3, 5, 0), 15},
      {inputsFor(0x4210, 2, 2, 4, 6, 0), 13},
      {inputsFor(0x4210, 2, 2, 3, 6, 0), 14},
      {twoSpeaker20, 13},       // still the 1.5 list
      {twoSpeaker20Later, 15},  // from 2.0 with type 2, number 3
      {inputsFor(0x5510, 1, 9), 18},
      {inputsFor(0x5510, 2, 0), 22},
      {inputsFor(0x4023, 1, 0, 3), 10},
      {inputsFor(0x4023, 1, 0, 4), 9},
      {inputsFor(0x5590, 1, 0, 4), 9},
      {inputsFor(0x5530, 1, 3), 8},
      {inputsFor(0x5530, 1, 4), 10},
      {inputsFor(0x5530, 2, 0, 3), 11},
      {inputsFor(0x5530, 2, 0, 4), 10},
      {inputsFor(0x3310, 1, 0), 17},
      {inputsFor(0x3132, 1, 1, 3, 5, 0, 8), 17},  // an unknown speaker adds its two rows
      {inputsFor(0x3132, 1, 1, 3, 5, 0, 3), 15},
      {inputsFor(0x4D10, 4, 1), 0},
      {inputsFor(0x3110, 0, 0), 15},  // an unread version takes the first range
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settings::sheetRows(c.in).size(), c.rows)
        << std::hex << c.in.model << " " << std::dec << c.in.reference.deviceVersionMajor() << "."
        << c.in.reference.deviceVersionMinor() << " fm " << c.in.fmRadioShowAndHide << " info "
        << c.in.deviceInfoStatus;
  }
  EXPECT_EQ(rowsOf(inputsFor(0x4210, 1, 1, 3, 5, 1))[5], RowKind::kNavigationAppSupport);
  const auto late = rowsOf(inputsFor(0x4210, 2, 5, 3, 5, 1));
  EXPECT_EQ(
      std::vector<RowKind>(late.end() - 3, late.end()),
      (std::vector<RowKind>{RowKind::kAudioBoost, RowKind::kSpeakers, RowKind::kAudioEqualizer}));
  for (int major : {1, 2}) {
    const auto camera = rowsOf(inputsFor(0x5510, major, major == 1 ? 9 : 0));
    EXPECT_EQ(std::vector<RowKind>(camera.end() - 4, camera.end()),
              (std::vector<RowKind>{RowKind::kRecordFmRadio, RowKind::kRecordIntercom,
                                    RowKind::kRecordPhone, RowKind::kAutoCameraSleep}));
  }
}

// Where FM presence changes a model's rows, it only takes the FM station guide away.
TEST(AllSettingsRows, WithoutFmRadioOnlyTheStationGuideGoes) {
  const int versions[][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 0},
                             {2, 1}, {2, 2}, {2, 5}, {2, 6}, {3, 0}, {3, 1}, {3, 3}, {9, 9}};
  for (std::uint16_t model : settings::sheetModels()) {
    for (const auto& v : versions) {
      for (int speaker : {0, 8}) {
        for (int motion : {5, 6}) {
          const auto with = rowsOf(inputsFor(model, v[0], v[1], 3, motion, 0, speaker));
          auto without = rowsOf(inputsFor(model, v[0], v[1], 4, motion, 0, speaker));
          if (with == without) continue;
          auto expected = with;
          std::erase(expected, RowKind::kFmStationGuide);
          EXPECT_EQ(without, expected)
              << std::hex << model << std::dec << " " << v[0] << "." << v[1];
        }
      }
    }
  }
}

settings::SheetRow rowOf(RowKind kind, const SheetInputs& in,
                         const device_data::ORVABluetoothDeviceData& edited, int language = 0) {
  return settings::sheetRow(kind, settings::rowListNumber(in), edited, in, language);
}

TEST(AllSettingsRows, RowsShowTheirValuesItemsAndAvailability) {
  using namespace device_data;
  {
    const SheetInputs in = inputsFor(0x3310, 1, 0);
    const auto row = rowOf(RowKind::kVoxIntercom, in, in.reference, 1);
    EXPECT_EQ(row.title, "VOX intercom");
    EXPECT_EQ(row.cell, CellKind::kOnOff);
  }
  {
    const SheetInputs in = inputsFor(0x4310, 1, 0);
    Record edited = in.reference;
    setBasicSettingTOVASKAudioMultitasking(edited, 1);
    setBasicSettingTOVASKAudioMultitaskingSensitivity(edited, 10);
    auto row = rowOf(RowKind::kIntercomAudioOverlaySensitivity, in, edited);
    EXPECT_EQ(row.items.size(), 10u);
    EXPECT_EQ(row.items[static_cast<std::size_t>(row.selected)], "1");
    EXPECT_TRUE(row.enabled);
    setBasicSettingTOVASKAudioMultitaskingSensitivity(edited, 1);
    setBasicSettingTOVASKAudioMultitasking(edited, 0);
    row = rowOf(RowKind::kIntercomAudioOverlaySensitivity, in, edited);
    EXPECT_EQ(row.items[static_cast<std::size_t>(row.selected)], "10");
    EXPECT_FALSE(row.enabled);
  }
  {
    const SheetInputs in = inputsFor(0x5510, 2, 0);
    Record edited = in.reference;
    for (int recording : {0, 1}) {
      setBasicSettingHALMUNCameraSpeakerSoundRecording(edited, recording);
      for (RowKind source : {RowKind::kRecordMusic, RowKind::kRecordFmRadio,
                             RowKind::kRecordIntercom, RowKind::kRecordPhone}) {
        const auto row = rowOf(source, in, edited);
        EXPECT_FALSE(row.information);
        EXPECT_EQ(row.enabled, recording == 1);
      }
    }
  }
  {
    // The one-word models store a disable flag; the two-module models the setting itself.
    const SheetInputs oneWord = inputsFor(0x5520, 2, 0);
    Record edited = oneWord.reference;
    edited.setVoicePrompt(0);
    EXPECT_EQ(rowOf(RowKind::kVoicePrompt, oneWord, edited).selected, 0);
    edited.setVoicePrompt(1);
    EXPECT_EQ(rowOf(RowKind::kVoicePrompt, oneWord, edited).selected, 1);
    const SheetInputs twoModule = inputsFor(0x4310, 1, 0);
    edited = twoModule.reference;
    setBasicSettingTOVASKVoicePrompt(edited, 1);
    EXPECT_EQ(rowOf(RowKind::kVoicePrompt, twoModule, edited).selected, 0);
  }
  {
    const SheetInputs in = inputsFor(0x3500, 1, 0);
    Record edited = in.reference;
    edited.setBasicSettingPlovaneChannel(0, 3);
    auto row = rowOf(RowKind::kChannel, in, edited);
    EXPECT_FALSE(row.information);
    EXPECT_EQ(row.items.front(), "Channel 1");
    EXPECT_EQ(row.items.back(), "Channel 9");
    EXPECT_EQ(row.items[static_cast<std::size_t>(row.selected)], "Channel 3");
    EXPECT_EQ(rowOf(RowKind::kChannel, in, edited, 1).items.front(), "Canal 1");
  }
  {
    const SheetInputs in = inputsFor(0x3560, 1, 0);
    Record edited = in.reference;
    edited.setBasicSettingPlovaneVolume(1, 8);
    EXPECT_EQ(rowOf(RowKind::kVolume, in, edited).selected, 0);
    edited.setBasicSettingPlovaneVolume(1, 12);
    EXPECT_EQ(rowOf(RowKind::kVolume, in, edited).selected, 4);
  }
  {
    const SheetInputs in = inputsFor(0x6034, 1, 0);
    Record edited = in.reference;
    setEssStatus(edited, 2);
    const auto configuration = rowOf(RowKind::kEssConfiguration, in, edited);
    EXPECT_EQ(configuration.items[static_cast<std::size_t>(configuration.selected)],
              "Flashing light + ESS");
    setEssSensitivity(edited, 3);
    const auto sensitivity = rowOf(RowKind::kEssSensitivity, in, edited);
    EXPECT_EQ(sensitivity.items[static_cast<std::size_t>(sensitivity.selected)], "High");
  }
  {
    const SheetInputs in = inputsFor(0x3132, 1, 1, 3, 5, 0, 8);
    Record edited = in.reference;
    for (int stored : {8, 9, 0}) {
      edited.setBasicSetting20At(4, (edited.basicSettingTOVASK(4) & ~0xF0) | stored << 4);
      EXPECT_EQ(rowOf(RowKind::kMicAccessory, in, edited).selected, stored == 8 ? 1 : 0);
    }
  }
  {
    SheetInputs in = inputsFor(0x3310, 1, 0);
    const auto standard = rowOf(RowKind::kUnitLanguage, in, in.reference).items;
    EXPECT_EQ(standard.size(), 11u);
    EXPECT_EQ(std::count(standard.begin(), standard.end(), "Russian"), 0);
    EXPECT_EQ(standard.back(), "Czech");
    in.reference.setDevicelanguagePackType(1);
    const auto extra = rowOf(RowKind::kUnitLanguage, in, in.reference, 2).items;
    ASSERT_EQ(extra.size(), 10u);
    EXPECT_EQ(extra.front(), std::string(ui_text::voicePromptLanguageName(0, 2)));
    EXPECT_EQ(extra.back(), std::string(ui_text::voicePromptLanguageName(21, 2)));
  }
}

TEST(AllSettingsRows, HelpTextsWithTheirFillInsAndSizes) {
  const SheetInputs twoModule = inputsFor(0x4310, 1, 0);
  auto help = settings::rowHelp(RowKind::kVoxIntercom, twoModule.reference, twoModule, 4);
  EXPECT_EQ(help.size, 4);
  EXPECT_EQ(help.message, ui_text::formatText(
                              ui_text::helpText(ui_text::HelpText::stringInformationVOXIntercom, 4),
                              {ui_text::localizedTitle(ui_text::LocalizedTitle::kVoxIntercom, 4),
                               ui_text::localizedTitle(ui_text::LocalizedTitle::kVoxIntercom, 4)}));
  help = settings::rowHelp(RowKind::kAudioMultitaskingTm, twoModule.reference, twoModule, 0);
  EXPECT_EQ(help.size, 6);
  EXPECT_NE(help.message.find("Audio Multitasking™ enables you to have an intercom conversation "
                              "while listening to music, FM Radio, or GPS"),
            std::string::npos)
      << help.message;
  // Polish names the FM radio where it reads in the nominative, not in a list that takes the
  // genitive.
  help = settings::rowHelp(RowKind::kAudioMultitaskingTm, twoModule.reference, twoModule,
                           ui_text::kPolish);
  EXPECT_NE(help.message.find("gdy słuchasz muzyki lub wskazówek GPS albo gdy działa Radio FM."),
            std::string::npos)
      << help.message;

  // The equalizer's help follows the selected speakers from firmware 1.1.
  struct Case {
    int major, minor, speaker, stored;
    ui_text::HelpText text;
    int size;
  };
  const Case cases[] = {
      {1, 1, 8, 9, ui_text::HelpText::stringInformationAudioEqualizerDalmirt, 6},
      {1, 1, 8, 1, ui_text::HelpText::stringInformationAudioEqualizer, 6},
      {1, 1, 3, 1, ui_text::HelpText::stringInformationAudioEqualizerDalmirt, 6},
      {1, 0, 8, 9, ui_text::HelpText::stringInformationAudioEqualizer, 4},
  };
  for (const Case& c : cases) {
    const SheetInputs in = inputsFor(0x3132, c.major, c.minor, 3, 5, 0, c.speaker);
    Record edited = in.reference;
    device_data::SetBasicSetting50SpeakerAccessorySelect(edited, c.stored - 8);
    help = settings::rowHelp(RowKind::kAudioEqualizer, edited, in, 0);
    EXPECT_EQ(help.message, ui_text::helpText(c.text, 0)) << c.minor << " " << c.stored;
    EXPECT_EQ(help.size, c.size);
  }
}

// ---- Every model's rows, checked against the edit actions and the save -------------------------

// The values a basic save of the model writes (over HID: every key's words).
std::vector<std::uint16_t> savedWords(int model, const Record& record, const Record& reference) {
  const settings::SaveRoute& route = settings::basicSaveRoute(model);
  std::vector<std::uint16_t> words;
  if (route.path == settings::SavePath::kAiroha) {
    for (int i = 0; i < 3; ++i)
      words.push_back(static_cast<std::uint16_t>(record.basicSettingTOVASK(i)));
  }
  for (const settings::KeyWrite& write : route.writes) {
    if (!write.firmware.holds(reference)) continue;
    for (std::size_t i = 0; i < write.count; ++i)
      words.push_back(settings::wordValue(record, write.words[i]));
  }
  return words;
}

struct Checked {
  SheetInputs inputs;
  int list;
};

// One set of inputs for every (model, row list, firmware range that changes a row's variant).
std::vector<Checked> everyModelsLists() {
  std::vector<Checked> all;
  std::set<std::tuple<int, int, int>> seen;
  const int versions[][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 0},
                             {2, 1}, {2, 2}, {2, 5}, {2, 6}, {3, 0}, {3, 1}, {3, 3}};
  for (std::uint16_t model : settings::sheetModels()) {
    for (const auto& v : versions) {
      for (int fm : {3, 4}) {
        for (int motion : {5, 6}) {
          for (int info : {0, 1}) {
            for (int speaker : {0, 8}) {
              const SheetInputs in = inputsFor(model, v[0], v[1], fm, motion, info, speaker);
              const int list = settings::rowListNumber(in);
              const int range = v[0] < 1 || (v[0] == 1 && v[1] < 1) ? 0 : v[0] < 2 ? 1 : 2;
              if (seen.insert({model, list, range}).second) all.push_back({in, list});
            }
          }
        }
      }
    }
  }
  return all;
}

// The rows whose control is disabled on purpose: 0x4023's rows without a variant, and the
// unit-language rows whose action stores nothing for the model.
bool disabledOnPurpose(int model, RowKind kind) {
  constexpr int kNoLanguageSetter[] = {0x3116, 0x3118, 0x3124, 0x3126, 0x3140, 0x3144, 0x3152};
  if (model == 0x4023)
    return kind != RowKind::kAudioEqualizer && kind != RowKind::kVoxPhone &&
           kind != RowKind::kVoxIntercom;
  return kind == RowKind::kUnitLanguage &&
         std::find(std::begin(kNoLanguageSetter), std::end(kNoLanguageSetter), model) !=
             std::end(kNoLanguageSetter);
}

TEST(AllSettingsRows, EveryRowsControlChangesWhatItShowsAndTheSaveWrites) {
  std::ostringstream problems;
  for (const Checked& checked : everyModelsLists()) {
    const SheetInputs& in = checked.inputs;
    const Record& reference = in.reference;
    for (RowKind kind : settings::rowList(checked.list)) {
      std::ostringstream where;
      where << std::hex << "0x" << in.model << std::dec << " list " << checked.list << " row "
            << static_cast<int>(kind) << " fw " << reference.deviceVersionMajor() << "."
            << reference.deviceVersionMinor() << ": ";
      const auto shown = settings::sheetRow(kind, checked.list, reference, in, 0);
      const auto action = settings::rowAction(kind, checked.list, in);
      if (disabledOnPurpose(in.model, kind)) {
        if (action || shown.enabled) problems << where.str() << "should be disabled\n";
        if (in.model == 0x4023 && !shown.titleOnly)
          problems << where.str() << "should be title only\n";
        continue;
      }
      if (shown.titleOnly) {
        problems << where.str() << "no variant\n";
        continue;
      }
      if (!action) {
        problems << where.str() << "no action\n";
        continue;
      }
      const int choices = shown.cell == CellKind::kOnOff ? 2 : static_cast<int>(shown.items.size());
      for (int choice = 0; choice < choices; ++choice) {
        Record edited = reference;
        settings::applySettingAction(*action, edited, in.model, choice);
        const auto after = settings::sheetRow(kind, checked.list, edited, in, 0);
        if (after.selected != choice) {
          problems << where.str() << "choice " << choice << " shows " << after.selected << "\n";
          continue;
        }
        if (shown.selected == choice) continue;
        if (!settings::basicSettingsChanged(in.model, edited, reference)) {
          problems << where.str() << "choice " << choice << " not an unsaved change\n";
        }
        if (savedWords(in.model, edited, reference) == savedWords(in.model, reference, reference)) {
          problems << where.str() << "choice " << choice << " not written\n";
        }
      }
    }
  }
  EXPECT_EQ(problems.str(), "");
}

}  // namespace
}  // namespace app_test
