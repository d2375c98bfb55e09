/*
 * Checks the flashing texts of ui_text: the per-model first, failure and second-button messages,
 * the sentences built from headset control names, and the backup-failure message. Table rows
 * compare whole expected strings. everySentence fills each control sentence with every control,
 * and with every ordered pair of distinct controls. The language-wide test then looks for unfilled
 * %@ placeholders, missing names, doubled words and grammar rules of single languages. words and
 * startsCapitalised serve only those checks.
 */
#include "text/flashing_texts.h"

#include "text/catalog.h"
#include "text/controller_texts.h"

#include <edition.h>

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <vector>

namespace {

using ui_text::ControlSentence;
using ui_text::HeadsetControl;

// Wraps a literal as a present optional, so the case table can mix it with std::nullopt in the
// same fields.
std::optional<std::string> text(const char* s) {
  return std::string(s);
}

TEST(FlashingTexts, InstructionsByModel) {
  // Each row pairs a model id and a language index with the three expected texts. std::nullopt
  // means the getter must return no text, as for 0x9999 with language 0. The -1 row expects the
  // same English sentences as language 0 gives for other models.
  const struct {
    int model;
    int language;
    std::optional<std::string> first;
    std::optional<std::string> failure;
    std::optional<std::string> second;
  } cases[] = {
      {0x4D10, 0, text("Press and hold the Phone Button until this message disappears."),
       text("Unplug the USB cable from the USB port and plug it back by pressing and holding the "
            "Phone Button until this message disappears."),
       text("Press and hold the Jog Dial and Phone Button until this message disappears.")},
      {0x4D06, 0, text("Press and hold the Phone Button until this message disappears."),
       std::nullopt,
       text("Press and hold the Jog Dial and Phone Button until this message disappears.")},
      {0x3300, 0, text("Press and hold the [-] Button until this message disappears."),
       std::nullopt, std::nullopt},
      {0x4120, 0, text("Unplug the USB cable from the USB port and plug it back in."),
       text("Unplug the USB cable from the USB port and plug it back in."),
       text("Press and hold the Center Button and [+] Button until this message disappears.")},
      {0x5520, 0, text("Press and hold the [-] Button until this message disappears."),
       text("Unplug the USB cable from the USB port and plug it back by pressing and holding the "
            "Center Button until this message disappears."),
       text("Press and hold the Center Button and [+] Button until this message disappears.")},
      {0x3010, 13, text("Unplug the USB cable from the USB port and plug it back in."),
       text("Unplug the USB cable from the USB port and plug it back in."),
       text("Switch off Bluetooth Audio Pack and switch it back on.")},
      {0x5210, -1, text("Press and hold the Pairing Button until this message disappears."),
       text("Unplug the USB cable from the USB port and plug it back by pressing and holding the "
            "Pairing Button until this message disappears."),
       text("Press and hold the PTT Button and Pairing Button until this message disappears.")},
      {0x9999, 0, std::nullopt, std::nullopt, std::nullopt},
      {0x4D10, 11, text("Stiskněte a držte tlačítko telefonu, dokud tato zpráva nezmizí."),
       text("Odpojte kabel USB od portu USB a znovu jej zapojte stisknutím a držením tlačítka "
            "telefonu, dokud tato zpráva nezmizí."),
       text("Stiskněte a držte otočný ovladač a tlačítko telefonu, dokud tato zpráva nezmizí.")},
      {0x4040, 3, text("Premere il tasto [L] fino alla scomparsa del messaggio."),
       text("Staccare il cavo USB dalla porta USB e ricollegarlo premendo il tasto [L] fino alla "
            "scomparsa del messaggio."),
       text("Premere il tasto [L] e il tasto [R] fino alla scomparsa del messaggio.")},
      {0x2020, 10, text("Pidä keskipainike painettuna kunnes tämä viesti katoaa."),
       text("Irrota USB-kaapeli USB-väylästä ja kytke se takaisin pitämällä keski -painiketta "
            "painettuna kunnes tämä viesti häviää."),
       text("Pidä keskipainike ja [+]-painike painettuna kunnes tämä viesti katoaa.")},
      {0x3310, 12, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The model is streamed in hex and the language in decimal, so a failing check names its row,
    // for example "4d10 11".
    EXPECT_EQ(ui_text::getMessageBoxFirstButton(c.model, c.language), c.first)
        << std::hex << c.model << std::dec << " " << c.language;
    EXPECT_EQ(ui_text::getMessageBoxFailureFirstButton(c.model, c.language), c.failure)
        << std::hex << c.model << std::dec << " " << c.language;
    EXPECT_EQ(ui_text::getMessageBoxSecondButton(c.model, c.language), c.second)
        << std::hex << c.model << std::dec << " " << c.language;
  }
}

// Every language's second-button text for 0x3020 must be numbered steps. Its first-button and
// failure texts must be equal and never contain "Mac". Language 12 is pinned to a Polish sentence.
TEST(FlashingTexts, CameraStepsAndThePolishUnplugSentenceNamesNoOtherComputer) {
  for (int language = 0; language < ui_text::kLanguageCount; ++language) {
    // The optional is dereferenced unchecked, so this model must have a second-button text in each
    // language.
    const std::string steps = *ui_text::getMessageBoxSecondButton(0x3020, language);
    // rfind from position 0 can only match at the start, so this asserts the text begins with
    // "1.".
    EXPECT_EQ(steps.rfind("1.", 0), 0u) << language;
    // Requiring "\n4." puts a fourth step at the start of its own line.
    EXPECT_NE(steps.find("\n4."), std::string::npos) << language;
    EXPECT_NE(steps.find("MALVORAN"), std::string::npos) << language;
    EXPECT_EQ(ui_text::getMessageBoxFirstButton(0x3020, language),
              ui_text::getMessageBoxFailureFirstButton(0x3020, language));
    // This also dereferences unchecked, so a first-button text must exist in every language.
    EXPECT_EQ(ui_text::getMessageBoxFirstButton(0x3020, language)->find("Mac"), std::string::npos);
  }
  EXPECT_EQ(ui_text::getMessageBoxFirstButton(0x3020, 12),
            text("Odłącz kabel USB od portu USB i podłącz go ponownie."));
}

// ---- Every control in every sentence of every language ------------------------------------------

std::vector<std::string> words(const std::string& sentence) {
  // Splits on whitespace, strips trailing , . ; : and lower-cases each byte. "Button, button."
  // thus yields "button" twice, which the doubled-word check catches.
  std::vector<std::string> result;
  std::istringstream stream(sentence);
  for (std::string word; stream >> word;) {
    // The empty check ends the loop on an all-punctuation word, which is kept as an empty string.
    while (!word.empty() && std::string(",.;:").find(word.back()) != std::string::npos) {
      word.pop_back();
    }
    for (char& c : word) {
      // The cast to unsigned char keeps UTF-8 bytes above 0x7F within std::tolower's allowed
      // range.
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    result.push_back(word);
  }
  return result;
}

// Whether `name` starts with a capital letter that is not part of an all-capital abbreviation
// (Latin, Latin-1, and Cyrillic capitals).
bool startsCapitalised(const std::string& name) {
  // name[0] is read without a size check, so callers must not pass an empty name.
  const auto first = static_cast<unsigned char>(name[0]);
  if (std::isupper(first)) {
    // Only the first word, up to a space or hyphen, is examined, and it counts only if it also has
    // a lower-case letter. So "Phone Button" is true and "PTT Button" false.
    const std::string word = name.substr(0, name.find_first_of(" -"));
    for (char c : word) {
      if (std::islower(static_cast<unsigned char>(c))) {
        return true;
      }
    }
    return false;
  }
  // Non-ASCII names are judged by their first two UTF-8 bytes. A one-byte name gets 0 as its
  // second byte, which no range accepts, so "[L]" gives false.
  const auto second = static_cast<unsigned char>(name.size() > 1 ? name[1] : 0);
  return (first == 0xD0 && second >= 0x90 && second <= 0xAF) ||  // Cyrillic А-Я
         (first == 0xC3 && second >= 0x80 && second <= 0x9E) ||  // Latin-1 capitals
         (first == 0xC5 && (second == 0xBD || second == 0xA0 || second == 0x81));  // Ž Š Ł
}

// One filled sentence and the names it must contain: one name for the one-control sentences, two
// in order for kHoldTwo.
struct Filled {
  ControlSentence sentence;
  std::string text;
  std::vector<std::string> names;
};

// With N controls this returns 2N + N(N−1) entries; for N = 3 that is 6 + 6 = 12. Each name uses
// the same ControlSentence as its sentence, because the name's form may differ by sentence.
std::vector<Filled> everySentence(int language) {
  std::vector<Filled> filled;
  for (int i = 0; i < ui_text::kHeadsetControlCount; ++i) {
    const auto control = static_cast<HeadsetControl>(i);
    const auto name = [&](ControlSentence sentence) {
      return std::string(ui_text::headsetControlName(control, sentence, language));
    };
    filled.push_back({ControlSentence::kHoldOne,
                      ui_text::holdOneControlText(control, language),
                      {name(ControlSentence::kHoldOne)}});
    filled.push_back({ControlSentence::kReplugHolding,
                      ui_text::replugHoldingControlText(control, language),
                      {name(ControlSentence::kReplugHolding)}});
    for (int j = 0; j < ui_text::kHeadsetControlCount; ++j) {
      // A control is never paired with itself, so only distinct ordered pairs are built.
      if (i == j) {
        continue;
      }
      const auto other = static_cast<HeadsetControl>(j);
      filled.push_back(
          {ControlSentence::kHoldTwo,
           ui_text::holdTwoControlsText(control, other, language),
           {name(ControlSentence::kHoldTwo),
            std::string(ui_text::headsetControlName(other, ControlSentence::kHoldTwo, language))}});
    }
  }
  return filled;
}

TEST(FlashingTexts, EveryControlReadsRightInEverySentenceOfEveryLanguage) {
  // Languages that write control names in lower case mid-sentence.
  const std::vector<int> lowerCase = {ui_text::kFrench, ui_text::kItalian, ui_text::kSpanish,
                                      ui_text::kDutch,  ui_text::kRussian, ui_text::kFinnish,
                                      ui_text::kCzech,  ui_text::kPolish};
  for (int language = 0; language < ui_text::kLanguageCount; ++language) {
    for (const Filled& f : everySentence(language)) {
      const std::string context = std::to_string(language) + ": " + f.text;
      // A leftover %@ means a placeholder was not filled.
      EXPECT_EQ(f.text.find("%@"), std::string::npos) << context;
      for (const std::string& name : f.names) {
        // Each name must appear verbatim, so the sentence cannot inflect it further.
        EXPECT_NE(f.text.find(name), std::string::npos) << context;
        if (std::find(lowerCase.begin(), lowerCase.end(), language) != lowerCase.end()) {
          EXPECT_FALSE(startsCapitalised(name)) << context;
        }
      }
      // Comparing each word with the one before, ignoring case and trailing punctuation, catches
      // repeats such as "the the".
      const std::vector<std::string> w = words(f.text);
      for (std::size_t k = 1; k < w.size(); ++k) {
        EXPECT_NE(w[k], w[k - 1]) << "doubled word in " << context;
      }
      switch (language) {
        case ui_text::kItalian:  // the one- and replug sentences carry the article already
          if (f.sentence != ControlSentence::kHoldTwo) {
            // The names placed there must carry no article of their own; "il il" or "il la" would
            // show one was added twice.
            for (const char* article : {"il il ", "il la ", "il lo "}) {
              EXPECT_EQ(f.text.find(article), std::string::npos) << context;
            }
          } else {
            for (const std::string& name : f.names) {
              // In the two-control sentence the article comes from the name, so each name must
              // begin with "il " or "la ".
              EXPECT_TRUE(name.rfind("il ", 0) == 0 || name.rfind("la ", 0) == 0) << context;
            }
          }
          break;
        case ui_text::kFinnish:  // the replug sentence adds "-painiketta" itself
          // A name ending in "painike" before the sentence's own "-painiketta" would produce this
          // pair.
          EXPECT_EQ(f.text.find("painike -painik"), std::string::npos) << context;
          if (f.sentence == ControlSentence::kReplugHolding) {
            // The replug form of the name must therefore not contain "painike" at all.
            EXPECT_EQ(f.names[0].find("painike"), std::string::npos) << context;
          }
          break;
        case ui_text::kCzech:  // "držením" takes the genitive, "držte" the accusative
          for (const std::string& name : f.names) {
            const bool genitive = f.sentence == ControlSentence::kReplugHolding;
            // In the replug sentence the names must avoid the accusative forms; in the others they
            // must avoid the genitive forms. The space after "ovladač" lets "ovladače" pass.
            EXPECT_EQ(name.find(genitive ? "tlačítko" : "tlačítka"), std::string::npos) << context;
            EXPECT_EQ(name.find(genitive ? "ovladač " : "ovladače"), std::string::npos) << context;
          }
          break;
        case ui_text::kRussian:  // accusative after "удерживайте" and "удерживая"
          for (const std::string& name : f.names) {
            // The nominative "кнопка" must not appear in any name.
            EXPECT_EQ(name.find("кнопка"), std::string::npos) << context;
          }
          break;
        case ui_text::kKorean:  // the object particle after a final consonant
          // The combined particle leaves a choice open; each text must use one particle.
          EXPECT_EQ(f.text.find("을(를)"), std::string::npos) << context;
          break;
        default:
          break;
      }
    }
  }
}

// The backup-failure text in every language must include the edition's web site and the bracketed
// OK label, and it must leave no %@ unfilled.
TEST(FlashingTexts, BackupFailureNamesThePagesTheFirmwareAndTheSite) {
  const std::string site = edition::kWebSite;
  for (int language = 0; language < ui_text::kLanguageCount; ++language) {
    const std::string filled = ui_text::getMessageBoxFileCreationFailed(language);
    EXPECT_EQ(filled.find("%@"), std::string::npos) << language;
    EXPECT_NE(filled.find(site), std::string::npos) << language;
    // Russian and Polish name the pages in the genitive (filled_sentences_test.cpp).
    if (language != ui_text::kRussian && language != ui_text::kPolish) {
      // Outside Russian and Polish, the vexa_string_mode_in texts for 6 and 5 must appear
      // verbatim.
      EXPECT_NE(filled.find(ui_text::vexa_string_mode_in(6, language)), std::string::npos)
          << language;
      EXPECT_NE(filled.find(ui_text::vexa_string_mode_in(5, language)), std::string::npos)
          << language;
    }
    EXPECT_NE(filled.find("[" + std::string(ui_text::vexa_string_ok_in(language)) + "]"),
              std::string::npos)
        << language;
  }
  // The English text is pinned whole, with the site inserted in the middle.
  EXPECT_EQ(ui_text::getMessageBoxFileCreationFailed(0),
            "Creating a backup file for FIRMWARE RESTORE has failed. For FIRMWARE RESTORE, "
            "download the previous firmware file from " +
                site +
                ", and update the file manually using the Device Manager's FIRMWARE UPDATE. To "
                "continue, click the [OK] button below.");
  // In the language-2 text, the site is directly followed by "/de herunter".
  EXPECT_NE(ui_text::getMessageBoxFileCreationFailed(2).find(site + "/de herunter"),
            std::string::npos);
  // Language -1 falls back to the language-0 text.
  EXPECT_EQ(ui_text::getMessageBoxFileCreationFailed(-1),
            ui_text::getMessageBoxFileCreationFailed(0));
}

}  // namespace
