// Texts of the application-update page, the language sheet's check box and the message boxes of
// the application-update download and the diagnostic log.
//
// Every function takes the UI language index last and answers in English for any index outside
// 1..12 (see catalog.h).
#pragma once

#include <string_view>

namespace ui_text {

// The application-update page's instruction, a format of eleven arguments: the application title
// twice, the latest major and minor, the latest secondary suffix (".3" or empty), the Yes and No
// texts, the application title again, this version's major and minor and its suffix.
std::string_view stringManagerUpdateInstruction(int language);

// The release-notes button's title, the same in every language.
inline constexpr std::string_view kReleaseNotesTitle = "Release Notes";

// The web browser did not take the download address of the newer version; a format of one
// argument, the address.
std::string_view stringMessageBrowserNotStarted(int language);

// The diagnostic log could not be created or written; a format of one argument, the file's path.
std::string_view stringMessageDiagnosticLogNotSaved(int language);

// Title of the language sheet's check box that applies the UI language to the unit's voice prompts.
std::string_view stringApplyToLanguageFirmware(int language);

}  // namespace ui_text
