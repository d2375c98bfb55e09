/*
 * Builds the main controller's menu items and prompts from the message tables. Each public
 * function either copies its language's entry from a table, or fills that entry's "%@" through
 * formatText with the edition title, a show or hide word, or a mode title.
 */
#include "text/menu_texts.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/messages.h"

namespace ui_text {
namespace {

using namespace messages;

std::string constant(const Texts& texts, int language) {
  return std::string(pick(texts, language));
}

// A "%@" form filled with the edition's title.
std::string withTitle(const Texts& texts, int language) {
  return formatText(pick(texts, language), {vexa_title_in(0, language)});
}

}  // namespace

std::string stringMenuHelp(int language) {
  return constant(kMenuHelp, language);
}
std::string stringMenuItemAbout(int language) {
  return withTitle(kMenuItemAbout, language);
}
std::string stringMenuItemHideThis(int language) {
  return withTitle(kMenuItemHideThis, language);
}
std::string stringMenuItemHideOthers(int language) {
  return constant(kMenuItemHideOthers, language);
}
std::string stringMenuItemShowAll(int language) {
  return constant(kMenuItemShowAll, language);
}
std::string stringMenuItemQuit(int language) {
  return withTitle(kMenuItemQuit, language);
}
std::string stringMenuItemOnlineHelp(int language) {
  return constant(kMenuItemOnlineHelp, language);
}
std::string stringMenuItemManagerLanguage(int language) {
  return std::string(vexa_string_language_manager_in(language));
}
std::string stringMenuItemDiagnosticLog(int language) {
  return constant(kMenuItemDiagnosticLog, language);
}
std::string stringMenuItemKeyboradShortcuts(int language, bool showShortcuts) {
  // A true showShortcuts means the shortcuts are on screen, so the item offers to hide them.
  // English then reads "Hide Keyboard Shortcut" and German reads "Tastenkürzel ausblenden".
  const Texts& word = showShortcuts ? kWordHide : kWordShow;
  return formatText(pick(kMenuItemKeyboardShortcut, language), {pick(word, language)});
}
std::string stringMenuItemShowPrecaution(int language) {
  return constant(kMenuItemShowPrecaution, language);
}
std::string stringPromptSave(int language) {
  // The filler is the mode text for 7, which the kPromptSave table describes as the settings page
  // title. Both lookups use the same language, so the question and the page name never mix
  // languages.
  return formatText(pick(kPromptSave, language), {vexa_string_mode_in(7, language)});
}

}  // namespace ui_text
