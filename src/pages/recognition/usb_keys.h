// Persistent-store keys of the CSR units that recognition reads and a restore writes.
#pragma once

#include <cstdint>

namespace recognition {

inline constexpr std::uint16_t kPsKeyEdr = 0x00EF;
inline constexpr std::uint16_t kPsKeySettingsWord = 0x028E;
inline constexpr std::uint16_t kPsKeyIntercomVox = 0x0298;
inline constexpr std::uint16_t kPsKeyPhoneVox = 0x0299;
inline constexpr std::uint16_t kPsKeyFmBlock = 0x029F;
inline constexpr std::uint16_t kPsKeyAudioChannelTimeout = 0x02AA;
inline constexpr std::uint16_t kPsKeyRadioTransmitGain = 0x02AC;
inline constexpr std::uint16_t kPsKeySpeedDial[] = {0x2280, 0x2281, 0x2282};

// Models whose settings keys depend on their firmware version.
inline constexpr int kUsbVersionDependent[] = {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50,
                                               0x5010, 0x5020, 0x5030, 0x5040, 0x5050,
                                               0x5060, 0x5061, 0x5070, 0x5080};

}  // namespace recognition
