// The main controller's instance texts: application and Help menu items, button tooltips and the
// save prompt of the settings pages. Each takes the controller's current UI language (English for
// any index outside 1..12).
#pragma once

#include <string>

namespace ui_text {

std::string stringMenuHelp(int language);
// "About <title>"; also the tooltip of the About button.
std::string stringMenuItemAbout(int language);
std::string stringMenuItemHideThis(int language);
std::string stringMenuItemHideOthers(int language);
std::string stringMenuItemShowAll(int language);
// "Quit <title>"; also the tooltip of the Close button.
std::string stringMenuItemQuit(int language);
std::string stringMenuItemOnlineHelp(int language);
// The language-selection title; also the tooltip of the language button.
std::string stringMenuItemManagerLanguage(int language);
std::string stringMenuItemDiagnosticLog(int language);
// "Show Keyboard Shortcut" while the shortcuts are hidden, "Hide ..." while they are shown.
std::string stringMenuItemKeyboradShortcuts(int language, bool showShortcuts);
std::string stringMenuItemShowPrecaution(int language);
// Question asked when a settings page is left with unsaved changes.
std::string stringPromptSave(int language);

}  // namespace ui_text
