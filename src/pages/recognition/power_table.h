// Units whose radio settings need correcting, told by the lower 24 bits of their Bluetooth
// address: the power table of some CSR models over USB, and a variant key of model 0x4210 over
// HID.
#pragma once

#include <string>

namespace recognition {

// The address argument: the first six characters read as hexadecimal (reading stops at the first
// other character; none gives 0).
unsigned lowerAddressValue(const std::string& lowerAddress);

// Whether a unit of model `model` with an address ending in `lowerAddress` needs the power table
// (the address lies above the model's threshold); no for models without one.
bool changePSKeyPowerTableWith(int model, const std::string& lowerAddress);

// Model 0x4210 over HID: whether the unit needs its variant key set.
bool addPSKeyTOVASKForGlimmarchPellowynWith(int deviceTarget, const std::string& lowerAddress);

// Writes the power table of `model`'s group into the selected USB unit when
// changePSKeyPowerTableWith says so. Write results are not looked at.
void writePowerTable(int model, const std::string& lowerAddress);

// The other address range of 0x4D35 and 0x4D55: their second power list, written when the address
// is at or below the threshold.
bool usesSecondPowerList(int model);
void writeSecondPowerList(int model, const std::string& lowerAddress);

}  // namespace recognition
