/*
 * Picks the numbered row list a model shows and hands out the rows of that list. Each list is a
 * fixed array of row kinds in screen order, and kLists holds them by number. kListSizes and a
 * compile-time check make sure every list keeps its known row count. rowListNumber scans kChoices,
 * where the last entry that applies sets the number. Model 0x4210 is the exception:
 * twoSpeakerModelList picks its list from thresholds written in code. sheetModels collects every
 * model id the table or that exception covers.
 */
#include "pages/settings/all_settings_rows.h"

#include "device_data/versions.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace settings {
namespace {

// Short names of the row kinds, for the lists below.
constexpr RowKind ANC = RowKind::kAdvancedNoiseControl;
constexpr RowKind AF = RowKind::kAdvancedFeatures;
constexpr RowKind AB = RowKind::kAudioBoost;
constexpr RowKind EQ = RowKind::kAudioEqualizer;
constexpr RowKind AMP = RowKind::kAudioMultitasking;
constexpr RowKind AMT = RowKind::kAudioMultitaskingTm;
constexpr RowKind AOVM = RowKind::kAudioOverlayVolumeManagement;
constexpr RowKind AOT = RowKind::kAudioOverlayTm;
constexpr RowKind ASP = RowKind::kAudioSourcePriority;
constexpr RowKind ACS = RowKind::kAutoCameraSleep;
constexpr RowKind AOO = RowKind::kAutoOnOff;
constexpr RowKind ASR = RowKind::kAutoStartRecording;
constexpr RowKind BIAM = RowKind::kBluetoothIntercomAudioMultitasking;
constexpr RowKind CH = RowKind::kChannel;
constexpr RowKind CHS = RowKind::kChannelSetting;
constexpr RowKind MIC = RowKind::kMicAccessory;
constexpr RowKind DC = RowKind::kDateCaption;
constexpr RowKind ESSC = RowKind::kEssConfiguration;
constexpr RowKind ESSS = RowKind::kEssSensitivity;
constexpr RowKind EWI = RowKind::kEightWayIntercom;
constexpr RowKind FMSG = RowKind::kFmStationGuide;
constexpr RowKind GM = RowKind::kGuestMode;
constexpr RowKind HDI = RowKind::kHdIntercom;
constexpr RowKind HDSA = RowKind::kHdSpeakerAccessory;
constexpr RowKind HDV = RowKind::kHdVoice;
constexpr RowKind HL = RowKind::kHeadsetLanguage;
constexpr RowKind A2DP = RowKind::kHighQualityA2dp;
constexpr RowKind IAOS = RowKind::kIntercomAudioOverlaySensitivity;
constexpr RowKind LRI = RowKind::kLoopRecordingInterval;
constexpr RowKind MSS = RowKind::kMotionSensorSensitivity;
constexpr RowKind NAS = RowKind::kNavigationAppSupport;
constexpr RowKind PM = RowKind::kPhotoMode;
constexpr RowKind ST = RowKind::kSidetone;
constexpr RowKind SNS = RowKind::kSmartNaviSystem;
constexpr RowKind SVC = RowKind::kSmartVolumeControl;
constexpr RowKind SSR = RowKind::kSpeakerSoundRecording;
constexpr RowKind SPK = RowKind::kSpeakers;
constexpr RowKind TI = RowKind::kTimelapseInterval;
constexpr RowKind UL = RowKind::kUnitLanguage;
constexpr RowKind VI = RowKind::kVoxIntercom;
constexpr RowKind VPH = RowKind::kVoxPhone;
constexpr RowKind VS = RowKind::kVoxSensitivity;
constexpr RowKind VMG = RowKind::kVideoMicrophoneGain;
constexpr RowKind VM = RowKind::kVideoMode;
constexpr RowKind VR = RowKind::kVideoResolution;
constexpr RowKind VTI = RowKind::kVideoTaggingInterval;
constexpr RowKind VC = RowKind::kVoiceCommand;
constexpr RowKind VPR = RowKind::kVoicePrompt;
constexpr RowKind VOL = RowKind::kVolume;
constexpr RowKind LED = RowKind::kWhiteLedAlwaysOn;
constexpr RowKind RM = RowKind::kRecordMusic;
constexpr RowKind RF = RowKind::kRecordFmRadio;
constexpr RowKind RI = RowKind::kRecordIntercom;
constexpr RowKind RP = RowKind::kRecordPhone;

// ---- The row lists, by number
// --------------------------------------------------------------------

constexpr RowKind k1[] = {AMT, IAOS, AOVM, AB, SVC, VPH, HDI, EWI, VPR, FMSG, ST, ANC, VC};
// Each array lists its rows in the order the sheet shows them, first row first. Many lists come in
// pairs that differ only in the FM station guide row, and the FM flags choose between them. For
// example, model 0x3032 gets list 2 {VPR, FMSG, ANC} when the FM rows are shown and list 3 {VPR,
// ANC} when they are hidden.
constexpr RowKind k2[] = {VPR, FMSG, ANC};
constexpr RowKind k3[] = {VPR, ANC};
constexpr RowKind k4[] = {VPR, FMSG};
constexpr RowKind k5[] = {VPR};
constexpr RowKind k6[] = {UL, VPR, FMSG, ST};
constexpr RowKind k7[] = {UL, VPR, ST};
constexpr RowKind k8[] = {AB, VPH, VI, HDI, VPR, A2DP, ST, ANC, FMSG, GM, VS, SVC, AOVM, IAOS, VC};
constexpr RowKind k9[] = {AB,  VPH,  VI, BIAM, HDI, VPR,  A2DP, ST,
                          ANC, FMSG, GM, VS,   SVC, AOVM, IAOS, VC};
constexpr RowKind k10[] = {UL,  AB,   VPH, VI, BIAM, HDI,  VPR,  A2DP, ST,
                           ANC, FMSG, GM,  VS, SVC,  AOVM, IAOS, VC};
constexpr RowKind k11[] = {UL, AB,  VPH,  VI, BIAM, HDI,  VPR,  A2DP,
                           ST, ANC, FMSG, VS, SVC,  AOVM, IAOS, VC};
constexpr RowKind k12[] = {UL,   VPH, VI,  BIAM, HDI,  VPR, A2DP, ST,   ANC,
                           FMSG, VS,  SVC, AOVM, IAOS, VC,  AB,   HDSA, EQ};
constexpr RowKind k13[] = {UL, VPH, VI,   BIAM, HDI, VPR, A2DP, ST, ANC,
                           VS, SVC, AOVM, IAOS, VC,  AB,  HDSA, EQ};
constexpr RowKind k14[] = {AB,  VPH,  VI, BIAM, HDI,  VPR,  A2DP, ST,
                           ANC, FMSG, VS, SVC,  AOVM, IAOS, VC};
constexpr RowKind k15[] = {VPH, VI,  BIAM, HDI,  VPR, A2DP, ST,   ANC, FMSG,
                           VS,  SVC, AOVM, IAOS, VC,  AB,   HDSA, EQ};
constexpr RowKind k16[] = {VPH, VI,  BIAM, HDI,  VPR, A2DP, ST,  ANC, FMSG,
                           VS,  SVC, AOVM, IAOS, VC,  AB,   SPK, EQ};
constexpr RowKind k17[] = {UL, AB, VPH, HDI, VPR, ANC, FMSG, VS, AOVM, IAOS};
constexpr RowKind k18[] = {UL, VPR, ST, FMSG, VC};
constexpr RowKind k19[] = {UL, VPR, ST, VC};
constexpr RowKind k20[] = {CHS, VPR, ST, ANC, FMSG};
constexpr RowKind k21[] = {CHS, VPR, ST, ANC};
constexpr RowKind k22[] = {UL, EQ,  VPH,  VI, BIAM, HDI,  HDV, VPR,
                           ST, ANC, FMSG, VS, SVC,  AOVM, IAOS};
constexpr RowKind k23[] = {UL,  MIC, SPK, EQ,   VPH, VI,  BIAM, HDI, HDV,
                           VPR, ST,  ANC, FMSG, VS,  SVC, AOVM, IAOS};
constexpr RowKind k24[] = {UL, ST, FMSG, AOVM, IAOS};
constexpr RowKind k25[] = {UL, VPR, FMSG};
constexpr RowKind k26[] = {UL, VPR};
constexpr RowKind k27[] = {HL, EQ,  VPH,  VI, BIAM, HDI,  HDV, VPR,
                           ST, ANC, FMSG, VS, SVC,  AOVM, IAOS};
constexpr RowKind k28[] = {HL, EQ, VPH, VI, BIAM, HDI, HDV, VPR, ST, ANC, VS, SVC, AOVM, IAOS};
constexpr RowKind k29[] = {HL,  MIC, SPK, EQ,   VPH, VI,  BIAM, HDI, HDV,
                           VPR, ST,  ANC, FMSG, VS,  SVC, AOVM, IAOS};
constexpr RowKind k30[] = {HL,  MIC, SPK, EQ,  VPH, VI,  BIAM, HDI,
                           HDV, VPR, ST,  ANC, VS,  SVC, AOVM, IAOS};
constexpr RowKind k31[] = {UL, EQ, VPH, VI, AMT, ASP, HDV, HDI, VPR, ST, ANC};
constexpr RowKind k32[] = {UL, HDSA, EQ,   VPH, VI,  BIAM, HDI,  HDV, VPR,
                           ST, ANC,  FMSG, VS,  SVC, AOVM, IAOS, AF};
constexpr RowKind k33[] = {UL, EQ,  VPH,  VI, BIAM, HDI,  HDV,  VPR,
                           ST, ANC, FMSG, VS, SVC,  AOVM, IAOS, AF};
constexpr RowKind k34[] = {VPH, VI, AMT, ASP, HDV, HDI, UL, VPR, AF};
constexpr RowKind k35[] = {CH};
constexpr RowKind k36[] = {CH, VOL};
constexpr RowKind k37[] = {EQ, VPH, VI, AMT, ASP, HDV, HDI, HL, VPR, FMSG};
constexpr RowKind k38[] = {EQ, VPH, VI, AMT, ASP, HDV, HDI, HL, VPR};
constexpr RowKind k39[] = {UL};
constexpr RowKind k40[] = {VPH, ST, AMT, IAOS};
constexpr RowKind k41[] = {VPH, ST, MSS, AMT, IAOS, NAS};
constexpr RowKind k42[] = {AMT, IAOS, NAS, AB, MSS, VPH, HDI, EWI, VPR, ST, ANC};
constexpr RowKind k43[] = {AMT, IAOS, NAS, AB, SVC, MSS, VPH, HDI, EWI, VPR, FMSG, ST, ANC};
constexpr RowKind k44[] = {AMT, IAOS, NAS, SVC, MSS, VPH,  HDI, EWI,
                           VPR, FMSG, ST,  ANC, AB,  HDSA, EQ};
constexpr RowKind k45[] = {AMT, IAOS, NAS, SVC, VPH, HDI, EWI, VPR, FMSG, ST, ANC, AB, HDSA, EQ};
constexpr RowKind k46[] = {AMT, IAOS, NAS, SVC, MSS, VPH, HDI, EWI, VPR, ST, ANC, AB, HDSA, EQ};
constexpr RowKind k47[] = {AMT, IAOS, NAS, SVC, VPH, HDI, EWI, VPR, ST, ANC, AB, HDSA, EQ};
constexpr RowKind k48[] = {AMT, IAOS, NAS, SVC, MSS, VPH, HDI, EWI,
                           VPR, FMSG, ST,  ANC, AB,  SPK, EQ};
constexpr RowKind k49[] = {AMT, IAOS, AOVM, AB, SVC, HDI, EWI, VPR, FMSG, ST, ANC, VC};
constexpr RowKind k50[] = {AMT, IAOS, AOVM, AB, SVC, VPH, HDI, EWI, VPR, FMSG, ST, ANC, VC, LED};
constexpr RowKind k51[] = {AB, SVC, VPH, AOT, VS, VPR, ST};
constexpr RowKind k52[] = {AB, SVC, VPH, AOT, HDV, VS, VPR, ST};
constexpr RowKind k53[] = {AB, SVC, VPH, VI, AOT, ASP, HDV, HDI, VS, VPR, ST, ANC};
constexpr RowKind k54[] = {AB, SVC, VPH, VI, AOT, ASP, HDI, VS, VPR, FMSG, ST, ANC};
constexpr RowKind k55[] = {AB, SVC, VPH, VI, AOT, ASP, HDV, HDI, VS, VPR, FMSG, ST, ANC};
constexpr RowKind k56[] = {AB, SVC, VPH, VI, ASP, HDI, VS, VPR, FMSG, ST, ANC};
constexpr RowKind k57[] = {UL, AB, VPH, VI, AMT, ASP, HDV, HDI, VS, SVC, VPR, FMSG, ST, ANC};
constexpr RowKind k58[] = {UL, AB, VPH, VI, AMT, ASP, HDV, HDI, VS, SVC, VPR, ST, ANC};
constexpr RowKind k59[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VS, SVC, VPR, FMSG, ST, ANC};
constexpr RowKind k60[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VS, SVC, VPR, ST, ANC};
constexpr RowKind k61[] = {AB, VPH, VI, VPR, A2DP, ST, ANC, PM, VM,
                           VR, TI,  DC, SSR, RM,   RF, RI,  RP, ACS};
constexpr RowKind k62[] = {AB, VPH, VI,  HDI, VPR, A2DP, ST, ANC, PM, VM, VR,
                           TI, VTI, LRI, VMG, DC,  SSR,  RM, RF,  RI, RP, ACS};
constexpr RowKind k63[] = {AB, VPH, VI,  HDI, VPR, FMSG, A2DP, ST, ANC, PM, VM, VR,
                           TI, VTI, LRI, VMG, DC,  SSR,  RM,   RF, RI,  RP, ACS};
constexpr RowKind k64[] = {AB, VPH, VI,  AMT, ASP, HDV, HDI, VPR, FMSG, ST, ANC, PM, VM,
                           VR, TI,  VTI, LRI, VMG, DC,  SSR, RM,  RF,   RI, RP,  ACS};
constexpr RowKind k65[] = {AB, VPH, VI, VS, VPR, A2DP, ST, ANC};
constexpr RowKind k66[] = {AB, VPH, VI, HDI, VS, VPR, A2DP, ST, ANC};
constexpr RowKind k67[] = {AB, VPH, VI, HDI, VS, VPR, FMSG, A2DP, ST, ANC};
constexpr RowKind k68[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VS, VPR, FMSG, ST, ANC};
constexpr RowKind k69[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VS, VPR, ST, ANC};
constexpr RowKind k70[] = {AB, VPR, FMSG, A2DP, ANC};
constexpr RowKind k71[] = {AB, VPR, A2DP, ANC};
constexpr RowKind k72[] = {AB, AMT, ASP, HDV, VPR, FMSG, ANC};
constexpr RowKind k73[] = {AB, VPH, VI, HDI, VPR, A2DP, ST, ANC};
constexpr RowKind k74[] = {AB, VPH, VI, HDV, HDI, VPR, FMSG, A2DP, ST, ANC};
constexpr RowKind k75[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VPR, FMSG, ST, ANC};
constexpr RowKind k76[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VPR, ST, ANC};
constexpr RowKind k77[] = {EQ, VPH, VI, AMT, ASP, HDV, HDI, HL, VPR, FMSG, ST, ANC};
constexpr RowKind k78[] = {EQ, VPH, VI, AMT, ASP, HDV, HDI, HL, VPR, ST, ANC};
constexpr RowKind k79[] = {AB, HDI, VPR, FMSG, A2DP, ANC};
constexpr RowKind k80[] = {FMSG};
constexpr RowKind k81[] = {VPH, VI, AMT, ASP, HDV, HDI, VPR, FMSG, ST, ANC, AB, HDSA, EQ};
constexpr RowKind k82[] = {VPH, VI, AMT, ASP, HDV, HDI, VPR, ST, ANC, AB, HDSA, EQ};
constexpr RowKind k83[] = {ASR, AB, VPH, VI, AMT, ASP, HDV, HDI, VPR, FMSG, ST, ANC};
constexpr RowKind k84[] = {AB, VPH, VI, HDI, VPR, FMSG, A2DP, ST, ANC};
constexpr RowKind k85[] = {AB, VPH, VI, VPR, A2DP, ST, ANC};
constexpr RowKind k86[] = {AB, SVC, VPH, VI, HDI, VPR, A2DP, ANC};
constexpr RowKind k87[] = {AB, SVC, VPH, VI, HDI, VS, VPR, A2DP, ANC};
constexpr RowKind k88[] = {AB, SVC, VPH, VI, AMT, ASP, HDV, HDI, VS, VPR, FMSG, ANC};
constexpr RowKind k89[] = {AB, SVC, VPH, VI, ASP, HDV, HDI, VS, VPR, ANC};
constexpr RowKind k90[] = {AB, VPH, VI, HDI, VS, VPR, A2DP, ST, ANC, ESSC, ESSS};
constexpr RowKind k91[] = {SNS, AB, VPH, VI, HDI, VS, VPR, A2DP, ST, ANC, ESSC, ESSS};
constexpr RowKind k92[] = {SNS, AB, VPH, VI, HDI, VS, VPR, A2DP, ST, ANC};
constexpr RowKind k93[] = {SNS, VPH, VS, VPR, ST, ANC};
constexpr RowKind k94[] = {AMP, SNS, AOO, AB, VPH, VI, HDI, VS, VPR, ST, ANC};
constexpr RowKind k95[] = {AMP, SNS, AOO, AB, VPH, VI, HDI, VS, VPR, ST, ANC, ESSC, ESSS};
constexpr RowKind k96[] = {AB, VPH, VI, VS, VPR, FMSG, ST, ANC};
constexpr RowKind k97[] = {AB, VPH, VI, HDI, VPR, FMSG, A2DP, ANC};
constexpr RowKind k98[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VPR, FMSG, ANC};
constexpr RowKind k99[] = {UL, VPH, HDV, HDI, VPR, ANC};
constexpr RowKind k100[] = {AB, VPH, VI, AMT, ASP, HDV, HDI, VS, VPR, FMSG, ANC};
constexpr RowKind k101[] = {EQ, VPH, HDV, VPR, FMSG, VS, AOVM, IAOS};
constexpr RowKind k102[] = {HL, EQ, VPH, VPR, VS, AOVM, IAOS};
constexpr RowKind k103[] = {HL, VPR};

// By list number; entry 0 is the empty list of the models without rows.
constexpr std::span<const RowKind> kLists[] = {
    {},  k1,  k2,  k3,  k4,  k5,  k6,  k7,  k8,  k9,  k10,  k11,  k12,  k13, k14, k15, k16, k17,
    k18, k19, k20, k21, k22, k23, k24, k25, k26, k27, k28,  k29,  k30,  k31, k32, k33, k34, k35,
    k36, k37, k38, k39, k40, k41, k42, k43, k44, k45, k46,  k47,  k48,  k49, k50, k51, k52, k53,
    k54, k55, k56, k57, k58, k59, k60, k61, k62, k63, k64,  k65,  k66,  k67, k68, k69, k70, k71,
    k72, k73, k74, k75, k76, k77, k78, k79, k80, k81, k82,  k83,  k84,  k85, k86, k87, k88, k89,
    k90, k91, k92, k93, k94, k95, k96, k97, k98, k99, k100, k101, k102, k103};
// The entries are numbered 0 to 103, which covers the highest list number that kChoices and
// twoSpeakerModelList use. A new list needs this count, kListSizes and listSizesMatch to agree, or
// the build stops.
static_assert(std::size(kLists) == 104);

// Row counts as the lists are known, checked against the data as written.
constexpr std::uint8_t kListSizes[] = {
    0,  13, 3,  2,  2,  1,  4,  3,  15, 16, 17, 16, 18, 17, 15, 17, 17, 10, 5,  4,  5,
    4,  15, 17, 5,  3,  2,  15, 14, 17, 16, 11, 17, 16, 9,  1,  2,  10, 9,  1,  4,  6,
    11, 13, 15, 14, 14, 13, 15, 12, 14, 7,  8,  12, 12, 13, 11, 14, 13, 13, 12, 18, 22,
    23, 25, 8,  9,  10, 12, 11, 5,  4,  7,  8,  10, 11, 10, 12, 11, 6,  1,  13, 12, 12,
    9,  7,  8,  9,  12, 10, 11, 12, 10, 6,  11, 13, 8,  8,  10, 6,  11, 8,  7,  2};
// Both tables must have the same length, because listSizesMatch reads them by the same index.
static_assert(std::size(kListSizes) == std::size(kLists));
// Compares each list's span size with its recorded count while compiling. For example, k1 has 13
// kinds and kListSizes[1] is 13. Adding or dropping a row in one list without updating its count
// makes the static_assert below fail.
consteval bool listSizesMatch() {
  for (std::size_t i = 0; i < std::size(kLists); ++i) {
    if (kLists[i].size() != kListSizes[i]) return false;
  }
  return true;
}
static_assert(listSizesMatch());

// ---- Which list a model shows ------------------------------------------------------------------

// The recognition flags a choice depends on.
enum class Flags : std::uint8_t {
  // Holds for any inputs. The entries with no condition use it.
  kAny,
  kFmShown,
  kFmHidden,
  kSpeakerKnown,  // the recognized speaker accessory is one of the eight known ones
  kSpeakerOther,
  kSpeakerKnownFmShown,
  kSpeakerKnownFmHidden,
  kSpeakerOtherFmShown,
  kSpeakerOtherFmHidden,
};

// Only the value 4 hides the FM rows. Every other value counts as shown, including the default 3.
bool fmShown(const SheetInputs& in) {
  return in.fmRadioShowAndHide != 4;
}
// Known means 0 to 7 inclusive. A negative value or 8 and above counts as "other".
bool speakerKnown(const SheetInputs& in) {
  return in.device50SpeakerType >= 0 && in.device50SpeakerType <= 7;
}

// Each compound flag is the AND of its two simple tests. For example, kSpeakerOtherFmHidden holds
// for speaker type 9 with fmRadioShowAndHide 4, and fails if either part fails.
bool holds(Flags flags, const SheetInputs& in) {
  switch (flags) {
    case Flags::kAny:
      return true;
    case Flags::kFmShown:
      return fmShown(in);
    case Flags::kFmHidden:
      return !fmShown(in);
    case Flags::kSpeakerKnown:
      return speakerKnown(in);
    case Flags::kSpeakerOther:
      return !speakerKnown(in);
    case Flags::kSpeakerKnownFmShown:
      return speakerKnown(in) && fmShown(in);
    case Flags::kSpeakerKnownFmHidden:
      return speakerKnown(in) && !fmShown(in);
    case Flags::kSpeakerOtherFmShown:
      return !speakerKnown(in) && fmShown(in);
    case Flags::kSpeakerOtherFmHidden:
      return !speakerKnown(in) && !fmShown(in);
  }
  // Reached only for a Flags value outside the enumerators above, which then applies to no entry.
  return false;
}

// From firmware major.minor on (0.0: from the first version), the models show `list` when the
// flags hold. Of the entries that apply, the last one wins; each model's entries for one set of
// flags stand in rising firmware order.
struct ListChoice {
  // Up to seven model ids. Entries with fewer ids leave the remaining slots zero, and `lists`
  // never matches id 0, so those slots are ignored.
  std::array<std::uint16_t, 7> models;
  Flags flags;
  std::uint8_t major;
  std::uint8_t minor;
  // The number of the list in kLists, from 1 to 103 in the table below.
  std::uint8_t list;
};

using enum Flags;

constexpr ListChoice kChoices[] = {
    {{0x2030, 0x4310, 0x4330, 0x4510, 0x4530}, kAny, 0, 0, 1},
    {{0x3030, 0x3040, 0x3060}, kAny, 0, 0, 2},
    {{0x3032}, kFmShown, 0, 0, 2},
    {{0x3032}, kFmHidden, 0, 0, 3},
    {{0x3050}, kFmShown, 0, 0, 2},
    {{0x3050}, kFmShown, 1, 4, 4},
    {{0x3050}, kFmHidden, 0, 0, 3},
    {{0x3050}, kFmHidden, 1, 4, 5},
    {{0x3070}, kFmShown, 0, 0, 6},
    {{0x3070}, kFmHidden, 0, 0, 7},
    {{0x3080}, kAny, 0, 0, 7},
    {{0x3110}, kAny, 0, 0, 8},
    {{0x3110}, kAny, 1, 1, 9},
    {{0x3110}, kAny, 2, 1, 10},
    {{0x3110}, kAny, 3, 0, 11},
    {{0x3110}, kFmShown, 3, 1, 12},
    {{0x3110}, kFmHidden, 3, 1, 13},
    {{0x3112}, kAny, 0, 0, 8},
    {{0x3112}, kAny, 1, 1, 9},
    {{0x3112}, kAny, 3, 0, 14},
    {{0x3112}, kAny, 3, 1, 15},
    {{0x3112}, kAny, 3, 3, 16},
    {{0x3114}, kAny, 0, 0, 8},
    {{0x3114}, kAny, 1, 1, 9},
    {{0x3114}, kAny, 3, 0, 14},
    {{0x3116}, kAny, 0, 0, 10},
    {{0x3116}, kAny, 2, 0, 11},
    {{0x3118}, kAny, 0, 0, 17},
    {{0x3124, 0x3126, 0x3144}, kFmShown, 0, 0, 18},
    {{0x3124, 0x3126, 0x3144}, kFmHidden, 0, 0, 19},
    {{0x3128}, kFmShown, 0, 0, 20},
    {{0x3128}, kFmHidden, 0, 0, 21},
    {{0x3132, 0x3134, 0x3210, 0x3212, 0x3216}, kAny, 0, 0, 22},
    {{0x3132, 0x3134, 0x3210, 0x3212, 0x3216}, kSpeakerOther, 1, 1, 23},
    {{0x3140}, kAny, 0, 0, 11},
    {{0x3142}, kAny, 0, 0, 24},
    {{0x3146}, kAny, 0, 0, 12},
    {{0x3148, 0x3156, 0x3170, 0x3213, 0x3232, 0x3240, 0x3264}, kAny, 0, 0, 22},
    {{0x3150}, kFmShown, 0, 0, 25},
    {{0x3150}, kFmHidden, 0, 0, 26},
    {{0x3152}, kAny, 0, 0, 19},
    {{0x3211}, kSpeakerKnownFmShown, 0, 0, 27},
    {{0x3211}, kSpeakerKnownFmHidden, 0, 0, 28},
    {{0x3211}, kSpeakerOtherFmShown, 0, 0, 29},
    {{0x3211}, kSpeakerOtherFmHidden, 0, 0, 30},
    {{0x3260}, kAny, 0, 0, 27},
    {{0x3300}, kAny, 0, 0, 31},
    {{0x3310, 0x3330}, kAny, 0, 0, 32},
    {{0x3320}, kAny, 0, 0, 33},
    {{0x3340}, kAny, 0, 0, 34},
    {{0x3500, 0x3540, 0x3570}, kAny, 0, 0, 35},
    {{0x3560}, kAny, 0, 0, 36},
    {{0x4023, 0x5590}, kFmShown, 0, 0, 37},
    {{0x4023, 0x5590}, kFmHidden, 0, 0, 38},
    {{0x4050, 0x5564}, kAny, 0, 0, 39},
    {{0x4410, 0x4430}, kAny, 0, 0, 49},
    {{0x4610}, kAny, 0, 0, 50},
    {{0x5410}, kAny, 0, 0, 51},
    {{0x5410}, kAny, 1, 1, 52},
    {{0x5410}, kAny, 2, 0, 53},
    {{0x5412}, kAny, 0, 0, 54},
    {{0x5412}, kFmShown, 1, 1, 55},
    {{0x5412}, kFmHidden, 1, 1, 53},
    {{0x5414}, kAny, 0, 0, 54},
    {{0x5414}, kAny, 1, 1, 55},
    {{0x5416}, kAny, 0, 0, 56},
    {{0x5416}, kAny, 1, 1, 54},
    {{0x5416}, kAny, 1, 2, 55},
    {{0x5418}, kFmShown, 0, 0, 55},
    {{0x5418}, kFmHidden, 0, 0, 53},
    {{0x5420}, kAny, 0, 0, 55},
    {{0x5424, 0x5428, 0x5430, 0x5432, 0x5434}, kFmShown, 0, 0, 57},
    {{0x5424, 0x5428, 0x5430, 0x5432, 0x5434}, kFmHidden, 0, 0, 58},
    {{0x5426}, kFmShown, 0, 0, 59},
    {{0x5426}, kFmHidden, 0, 0, 60},
    {{0x5510}, kAny, 0, 0, 61},
    {{0x5510}, kAny, 2, 0, 62},
    {{0x5510}, kAny, 2, 2, 63},
    {{0x5510}, kAny, 3, 0, 64},
    {{0x5520}, kAny, 0, 0, 65},
    {{0x5520}, kAny, 1, 1, 66},
    {{0x5520}, kAny, 1, 3, 67},
    {{0x5520}, kFmShown, 2, 0, 68},
    {{0x5520}, kFmHidden, 2, 0, 69},
    {{0x5522, 0x5536}, kAny, 0, 0, 70},
    {{0x5524}, kAny, 0, 0, 71},
    {{0x5524}, kAny, 1, 1, 70},
    {{0x5524}, kAny, 2, 0, 72},
    {{0x5526}, kAny, 0, 0, 67},
    {{0x5526}, kAny, 2, 0, 68},
    {{0x5530}, kAny, 0, 0, 73},
    {{0x5530}, kAny, 1, 4, 74},
    {{0x5530}, kFmShown, 2, 0, 75},
    {{0x5530}, kFmHidden, 2, 0, 76},
    {{0x5532}, kAny, 0, 0, 74},
    {{0x5534}, kFmShown, 0, 0, 77},
    {{0x5534}, kFmHidden, 0, 0, 78},
    {{0x5550}, kAny, 0, 0, 79},
    {{0x5550}, kAny, 1, 2, 70},
    {{0x5550}, kAny, 2, 0, 72},
    {{0x5560, 0x5562}, kAny, 0, 0, 80},
    {{0x5570}, kAny, 0, 0, 75},
    {{0x5570}, kFmShown, 1, 4, 81},
    {{0x5570}, kFmHidden, 1, 4, 82},
    {{0x5576}, kAny, 0, 0, 83},
    {{0x5580}, kAny, 0, 0, 84},
    {{0x5580}, kAny, 2, 0, 75},
    {{0x5580}, kAny, 2, 6, 81},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kAny, 0, 0, 85},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kAny, 1, 1, 73},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kAny, 2, 0, 75},
    {{0x5622, 0x5624}, kAny, 0, 0, 86},
    {{0x5622, 0x5624}, kAny, 1, 1, 87},
    {{0x5622}, kAny, 2, 0, 88},
    {{0x5624}, kAny, 2, 0, 89},
    {{0x5623}, kAny, 0, 0, 73},
    {{0x5623}, kAny, 1, 1, 66},
    {{0x5623}, kAny, 2, 0, 69},
    {{0x5710}, kAny, 0, 0, 73},
    {{0x5710}, kAny, 1, 2, 84},
    {{0x5720}, kAny, 0, 0, 67},
    {{0x5910, 0x5920}, kAny, 0, 0, 73},
    {{0x5910, 0x5920}, kAny, 1, 1, 84},
    {{0x6010, 0x6012}, kAny, 0, 0, 90},
    {{0x6010, 0x6012}, kAny, 1, 2, 91},
    {{0x6014, 0x6016}, kAny, 0, 0, 66},
    {{0x6014, 0x6016}, kAny, 1, 2, 92},
    {{0x6018}, kAny, 0, 0, 66},
    {{0x6018}, kAny, 1, 1, 92},
    {{0x6020, 0x6022, 0x6024}, kAny, 0, 0, 93},
    {{0x6026}, kAny, 0, 0, 92},
    {{0x6028, 0x6030, 0x6032, 0x6036}, kAny, 0, 0, 94},
    {{0x6034}, kAny, 0, 0, 95},
    {{0x6112}, kAny, 0, 0, 68},
    {{0x6114}, kAny, 0, 0, 96},
    {{0x6210}, kAny, 0, 0, 97},
    {{0x6210}, kAny, 2, 0, 98},
    {{0x6310}, kAny, 0, 0, 26},
    {{0x6320, 0x6330, 0x6335}, kAny, 0, 0, 99},
    {{0x6400}, kAny, 0, 0, 100},
    {{0x6500, 0x6510}, kAny, 0, 0, 101},
    {{0x6800}, kAny, 0, 0, 102},
    {{0x6801, 0x6802, 0x6803}, kAny, 0, 0, 103},
};

// This id goes to twoSpeakerModelList instead of the table scan. It appears in no kChoices entry,
// so sheetModels adds it itself.
constexpr int kTwoSpeakerModel = 0x4210;

// A comparison result of zero or above counts as reached. With 0.0 this is meant to hold from the
// first version, as the ListChoice comment states.
bool reached(const Record& reference, int major, int minor) {
  return reference.compareVersionUpToMinorWithMajor(major, minor) >= 0;
}

// 0x4210 also reads the device-information code, the motion-sensor flag and, once, the whole
// four-part version.
int twoSpeakerModelList(const SheetInputs& in) {
  // Each threshold that is reached overwrites the last one, so the highest reached version wins.
  // For example, firmware 1.3 passes 1.1 and 1.2 but not 1.5, giving 42.
  const Record& ref = in.reference;
  int list = 40;
  if (reached(ref, 1, 1)) list = 41;
  if (reached(ref, 1, 2)) list = 42;
  if (reached(ref, 1, 5)) list = 43;
  // With device-information status 1, only the 2.5 threshold can still raise the list, to 48. The
  // four-part and 2.2 steps below are skipped. So firmware 2.2 with status 1 stays at 43.
  if (in.deviceInfoStatus == 1) {
    if (reached(ref, 2, 5)) list = 48;
    return list;
  }
  // The only comparison that uses the full four-part version, against 2.0 with secondary part 2
  // and 3. At firmware 2.1 this can give 44 even though the 2.2 step does not apply yet.
  if (device_data::compareVersionMajor(ref.deviceVersionMajor(), ref.deviceVersionMinor(),
                                       ref.deviceSecondaryVersionType(),
                                       ref.deviceSecondaryVersion(), 2, 0, 2, 3, false) >= 0) {
    list = 44;
  }
  // From 2.2 on, the FM and motion-sensor flags choose among four lists and override the four-part
  // result. List 44 has both the motion-sensor and FM rows, 45 only the FM rows, 46 only the
  // motion-sensor row, and 47 neither. For example, firmware 2.2 with FM hidden and
  // motionSensorShowAndHide 0 gives 47.
  if (reached(ref, 2, 2)) {
    const bool motionSensor = in.motionSensorShowAndHide == 5;
    if (fmShown(in)) {
      list = motionSensor ? 44 : 45;
    } else {
      list = motionSensor ? 46 : 47;
    }
  }
  return list;
}

// Rejects id 0 first, so the zero slots in `models` cannot match a zero model.
bool lists(const ListChoice& choice, int model) {
  return model != 0 &&
         std::find(choice.models.begin(), choice.models.end(), model) != choice.models.end();
}

}  // namespace

// Returns 0 when no entry applies. That happens for an id not in the table, for a model whose only
// entries need flags that fail, or for a firmware below every entry's threshold. In all those
// cases rowList then returns the empty list 0.
int rowListNumber(const SheetInputs& inputs) {
  if (inputs.model == kTwoSpeakerModel) return twoSpeakerModelList(inputs);
  int list = 0;
  for (const ListChoice& choice : kChoices) {
    if (lists(choice, inputs.model) && holds(choice.flags, inputs) &&
        reached(inputs.reference, choice.major, choice.minor)) {
      list = choice.list;
    }
  }
  return list;
}

std::span<const RowKind> rowList(int number) {
  // A negative number or one of 104 and above gives an empty span rather than an out-of-range
  // index. Number 0 gives the empty list as well.
  if (number < 0 || number >= static_cast<int>(std::size(kLists))) return {};
  return kLists[static_cast<std::size_t>(number)];
}

// Built once, on the first call, in a function-local static. The standard makes that first
// construction safe under concurrent calls. The returned span views this static vector, so it
// stays valid for the rest of the program.
std::span<const std::uint16_t> sheetModels() {
  static const std::vector<std::uint16_t> models = [] {
    // The two-speaker model comes first. The others follow in the order they first appear in
    // kChoices.
    std::vector<std::uint16_t> all{kTwoSpeakerModel};
    for (const ListChoice& choice : kChoices) {
      for (std::uint16_t model : choice.models) {
        // Skips the zero slots and any id already collected. Models such as 0x3110 appear in
        // several entries but are added only once.
        if (model != 0 && std::find(all.begin(), all.end(), model) == all.end()) {
          all.push_back(model);
        }
      }
    }
    return all;
  }();
  return models;
}

}  // namespace settings
