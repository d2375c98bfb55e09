// The instructions shown while a headset is being flashed: how to bring the unit back (replug it,
// hold one or two of its controls, switch it off and on) and what to do when the settings backup
// file cannot be written. Each picks its sentence by the model id and the UI language (English for
// any index outside 1..12).
//
// A control's name is put into sentences of different grammar: a language may need another case
// (Czech after "držením"), a form without the article the sentence already has (Italian), the
// bare name where the sentence adds the word for "button" (Finnish), or lower case mid-sentence.
// So a control has one form per sentence kind and language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui_text {

enum class HeadsetControl : int {
  kJogDial,
  kPhoneButton,
  kCenterButton,
  kPlusButton,
  kMinusButton,
  kLeftButton,
  kRightButton,
  kPttButton,
  kPairingButton,
};
inline constexpr int kHeadsetControlCount = 9;

// The sentences that name controls.
enum class ControlSentence : int {
  kHoldOne,        // hold one control until the message disappears
  kReplugHolding,  // replug the cable while holding one control
  kHoldTwo,        // hold two controls until the message disappears
};

// The name of `control` in the form that `sentence` needs.
std::string_view headsetControlName(HeadsetControl control, ControlSentence sentence, int language);

// The sentences filled with controls.
std::string holdOneControlText(HeadsetControl control, int language);
std::string replugHoldingControlText(HeadsetControl control, int language);
std::string holdTwoControlsText(HeadsetControl first, HeadsetControl second, int language);

// The first instruction after flashing: unplug and replug the cable, or hold one control. None
// for a model outside the lists.
std::optional<std::string> getMessageBoxFirstButton(int model, int language);
// The instruction when the unit does not come back: unplug and replug, or replug while holding
// one control. None for a model outside the lists.
std::optional<std::string> getMessageBoxFailureFirstButton(int model, int language);
// The second instruction: hold two controls, switch the unit off and on, or the camera's steps.
// None for a model outside the lists.
std::optional<std::string> getMessageBoxSecondButton(int model, int language);
// The text shown when the settings backup file cannot be written, with the maker's web site.
std::string getMessageBoxFileCreationFailed(int language);

}  // namespace ui_text
