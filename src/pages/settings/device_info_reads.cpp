/*
 * Reads HID setting keys from slot 0 of the current link and turns their low bytes into the page's
 * FM radio and speaker codes. Only the listed models trigger a read. Every other model, and any
 * failed, partial or short reply, falls back to a fixed code, and failed key reads are logged. Key
 * 6 holds the hardware version, and model 0x4210 also consults keys 5 and 0x12.
 */
#include "pages/settings/device_info_reads.h"

#include "device_link/device_link.h"
#include "device_link/hid_setting_keys.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

using device_link::HidKeyReply;
using device_link::logOut;

constexpr int kUnitSlot = 0;
constexpr std::uint8_t kKeyHardwareVersion = 0x06;
constexpr std::uint8_t kKeyUser5 = 0x05;
constexpr std::uint8_t kKeySpeakerAccessory = 0x12;

// Models whose FM radio depends on the hardware version.
constexpr std::array kFmByHardware{0x3032, 0x3050, 0x3070, 0x3124, 0x3126, 0x3128, 0x3144};
// Models that report an HD speaker in their hardware key.
constexpr std::array kSpeakerInHardwareKey{0x3110, 0x5570};
constexpr int kTwoModuleSpeakerModel = 0x4210;

// Device-information codes.
constexpr int kNoInformation = 0;
constexpr int kUser5Variant = 1;
constexpr int kHdSpeaker = 2;
constexpr int kSpeakerVariantOnly = 6;
constexpr int kSpeakerAndVariant = 7;

template <std::size_t N>
bool isOneOf(int model, const std::array<int, N>& models) {
  return std::find(models.begin(), models.end(), model) != models.end();
}

// Values are compared by their low byte only, e.g. 0x0102 reads as 2.
int lowByte(std::uint16_t word) {
  return word & 0xFF;
}

// A read that carries every word it states and at least `needed` words.
std::optional<HidKeyReply> readWhole(std::uint8_t key, std::uint8_t asked, int needed) {
  auto reply = device_link::readHidSettingKey(kUnitSlot, key, asked);
  if (!reply || !reply->whole() || reply->count < needed) return std::nullopt;
  return reply;
}

}  // namespace

int get_device_info_for_fm_radio_with_pskey(int model) {
  if (!isOneOf(model, kFmByHardware)) return kFmRadioShown;
  auto& log = device_link::DeviceLink::current().log();
  const auto reply = device_link::readHidSettingKey(kUnitSlot, kKeyHardwareVersion, 2);
  if (!reply || !reply->whole()) {
    logOut(log, "Fail Read pskey 6\n");
    return kFmRadioShown;
  }
  // Anything but exactly two words (major, minor) is treated as the radio being present.
  if (reply->count != 2) return kFmRadioShown;
  logOut(log, "len = %d hardware version v%1d.%1d\n", reply->count, lowByte(reply->at(0)),
         lowByte(reply->at(1)));
  // Hardware major version 2 is the only one that hides the radio; e.g. v2.1 gives kFmRadioHidden
  // and v1.3 gives kFmRadioShown.
  return lowByte(reply->at(0)) == 2 ? kFmRadioHidden : kFmRadioShown;
}

int get_device_info_for_hd_speaker_with_pskey(int model) {
  auto& log = device_link::DeviceLink::current().log();
  if (isOneOf(model, kSpeakerInHardwareKey)) {
    const auto reply = device_link::readHidSettingKey(kUnitSlot, kKeyHardwareVersion, 4);
    if (!reply || !reply->whole()) {
      logOut(log, "Fail Read pskey 6\n");
      return kNoInformation;
    }
    // The speaker flag is word 2, so replies shorter than three words report nothing.
    if (reply->count < 3) return kNoInformation;
    return lowByte(reply->at(2)) != 0 ? kHdSpeaker : kNoInformation;
  }
  if (model != kTwoModuleSpeakerModel) return kNoInformation;

  // A failed or short key 5 read is not logged and falls through to the key 0x12 read, as does any
  // other value.
  if (const auto user5 = readWhole(kKeyUser5, 0, 1)) {
    const int value = lowByte(user5->at(0));
    logOut(log, "2.user5=[%d]\n", value);
    if (value == 0x0B || value == 0x1B) return kUser5Variant;
  }
  const auto reply = device_link::readHidSettingKey(kUnitSlot, kKeySpeakerAccessory, 2);
  if (!reply || !reply->whole()) {
    logOut(log, "Fail Read pskey 18\n");
    return kNoInformation;
  }
  if (reply->count < 2) return kNoInformation;
  const int a = lowByte(reply->at(0));
  const int b = lowByte(reply->at(1));
  // Word 1 equal to 1 marks a speaker variant, and word 0 then chooses the code; e.g. a=0,b=1
  // gives 6, a=3,b=1 gives 7, and a=3,b=0 gives kHdSpeaker.
  if (b == 1) return a == 0 ? kSpeakerVariantOnly : kSpeakerAndVariant;
  if (a == 0 && b == 0) return kNoInformation;
  return kHdSpeaker;
}

}  // namespace app
