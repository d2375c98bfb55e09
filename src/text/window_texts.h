// Texts of the main window's own controls: the page header's label for further tabs and the two
// lines of the recognized-device panel when no unit is recognized or the unit is in
// firmware-management mode. English for any UI language index outside 1..12.
#pragma once

#include <string_view>

namespace ui_text {

// The header's second label when a model has three tabs ("More...").
std::string_view headerMoreTabsText(int language);

// A product line over a version line.
struct PanelLines {
  std::string_view product;
  std::string_view version;
};
// "No device" / "recognized".
PanelLines noDeviceRecognizedLines(int language);
// "Firmware" / "Management".
PanelLines firmwareManagementLines(int language);

}  // namespace ui_text
