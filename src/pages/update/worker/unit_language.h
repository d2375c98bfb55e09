// The voice-prompt language of a HID unit: the language code in the low byte of word 3 of setting
// key 0x04 (bits 0-4; bits 5-7 are flags a write keeps), the tables that turn a language name or
// an image file name's two-letter suffix into the unit's codes, and the read-modify-write of the
// key. Key 0x04 codes and the codes command 0x59 carries are numberings of their own; each goes
// only with its own command.
#pragma once

#include <functional>
#include <string_view>

namespace update_worker {

class UpdateRun;

// Key 0x04 code of an English language name (compared whole, case-sensitively): ten languages
// have a code, every other name (English, empty) 0.
int UnitLanguageCodeFromString(std::string_view name);
// The same for units with the longer list of twenty languages (logs the name).
int UnitLanguageCodeFromStringForBelvorsk(std::string_view name);

// Index of an image's two-letter language suffix ("fr" 1 ... "fn" 10); 0 for anything else.
int GetLanguageCodeFromIMGFileNmae(std::string_view suffix);
// Code command 0x59 carries for an index; 0 for an index outside 1..10.
int LanguageCodeFromString(int index);
// Language index of an image file: the last path component with its first ".img" removed; the
// suffix follows the first "_" (or else "-") within its last three characters. 0 without one, and
// for names shorter than three characters.
int imageLanguageIndex(std::string_view path);

// Writes code `code` into key 0x04 of the unit on `slot`, keeping the flag bits. A key of two
// words is extended to four (word 2 zero, word 3 the code with flag 0x20); a key of 0, 1 or 3
// words, or one stating more words than a reply carries, is left alone ("size error"). False when
// nothing was written; every outcome is logged.
bool bt_set_unit_language(int slot, int code);
// The same for units with the twenty-language list (only its log line differs).
bool bt_set_unit_language_belvorsk(int slot, int code);

// The language step of a path: `step` (its reads of the unit and the write of key 0x04) runs under
// one watch of the run (ExchangeWatch, update_run.h), so the whole step costs at most one
// exchange's bound. Once one of its exchanges is left unanswered the unit is asked nothing more
// (the exchanges after it fail at once without reaching the unit), so no write follows a read the
// step did not see answered. False when the watch is over: the unit stopped answering, or the
// step's time ran out.
bool runLanguageStep(UpdateRun& run, const std::function<void()>& step);

}  // namespace update_worker
