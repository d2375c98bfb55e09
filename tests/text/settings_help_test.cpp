// The help-text catalog of the settings pages.
#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/settings_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace ui_text {
namespace {

// The raw index is cast to HelpText so that loops can walk 0..kHelpTextCount and also probe
// indices outside that range, such as -1.
std::string_view help(int entry, int language) {
  return helpText(static_cast<HelpText>(entry), language);
}

// The search resumes one byte after each match, so for "%" every percent sign counts once. For
// "%@" overlaps cannot occur, so the count equals the number of placeholders; for example "a %@ b
// %@" gives 2.
int countOf(std::string_view text, std::string_view what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// This mask holds the seven languages whose texts differ from English in placeholder count. It is
// built with languageBit and tested with &.
constexpr std::uint16_t kAsianSlavicFinnish =
    languageBit(kJapanese) | languageBit(kKorean) | languageBit(kRussian) | languageBit(kChinese) |
    languageBit(kFinnish) | languageBit(kCzech) | languageBit(kPolish);

// Entries whose "%@" count differs between languages: the count in the listed languages.
struct PlaceholderCount {
  HelpText entry;
  std::uint16_t languages;
  // The number of "%@" placeholders that the entry holds in the languages of the mask.
  int count;
};
// Entries not listed here, and languages outside an entry's mask, are expected to use as many
// placeholders as the English text.
constexpr PlaceholderCount kOtherCounts[] = {
    {HelpText::stringInformationAdvancedNoiseControl, kAsianSlavicFinnish, 1},
    {HelpText::stringInformationNavigationAppOverlay, languageBit(kFinnish), 1},
    {HelpText::stringInformationVOXIntercom, kAsianSlavicFinnish, 2},
    {HelpText::stringInformationHDIntercom, kAsianSlavicFinnish, 1},
};

// The first matching rule wins; otherwise the English count applies. For example, the VOX intercom
// entry in Japanese expects 2, whatever its English text holds.
int expectedPlaceholders(int entry, int language) {
  for (const PlaceholderCount& other : kOtherCounts) {
    if (static_cast<int>(other.entry) == entry && (other.languages & languageBit(language))) {
      return other.count;
    }
  }
  return countOf(help(entry, kEnglish), "%@");
}

// Entries that some languages show in English: the languages that show the catalog's English
// text, and those that show a second English text.
struct EnglishIn {
  HelpText entry;
  // Languages whose text must equal the catalog's English text exactly.
  std::uint16_t first;
  // Languages whose text must equal secondText, an English wording that differs from the
  // catalog's. The mask is 0 where no such wording exists, and then secondText stays empty.
  std::uint16_t second;
  std::string_view secondText;
};
// These are the six languages with their own translations of the listed entries. Every other mask
// below is derived by clearing these bits from kEveryLanguage.
constexpr std::uint16_t kOwnTexts = languageBit(kEnglish) | languageBit(kFrench) |
                                    languageBit(kGerman) | languageBit(kItalian) |
                                    languageBit(kSpanish) | languageBit(kDutch);
// For the two ESS entries, Czech and Polish show the catalog's English text. The remaining
// non-translating languages show the separate English wording, so the two masks must never
// overlap.
const EnglishIn kEnglishIn[] = {
    {HelpText::stringInformationAutoOnOff, 0, kEveryLanguage & ~kOwnTexts,
     "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the JUBREL system goes "
     "into “deep sleep” mode."},
    {HelpText::stringInformationAudioMultitaskingOneModuleForBrevisk,
     kEveryLanguage & ~kOwnTexts,
     0,
     {}},
    {HelpText::stringInformationSmartNaviSystem, kEveryLanguage & ~kOwnTexts, 0, {}},
    {HelpText::stringInformationESSStatus, languageBit(kCzech) | languageBit(kPolish),
     kEveryLanguage & ~kOwnTexts & ~languageBit(kCzech) & ~languageBit(kPolish),
     "[ESS Status]\nThe system is equipped with a LED system to assist emergency braking. In case "
     "of sudden braking, the LEDs on the HOSSAKL flash for a few seconds."},
    {HelpText::stringInformationESSSensitivity, languageBit(kCzech) | languageBit(kPolish),
     kEveryLanguage & ~kOwnTexts & ~languageBit(kCzech) & ~languageBit(kPolish),
     "[ESS Sensitivity]\nLow: the stop signal turns on during sudden braking only.\nHigh: the stop "
     "signal turns on during slight braking as well."},
};

// This is a linear search; nullptr means the entry has no English exceptions, so every non-English
// text must differ from English.
const EnglishIn* englishIn(int entry) {
  for (const EnglishIn& rule : kEnglishIn) {
    if (static_cast<int>(rule.entry) == entry) return &rule;
  }
  return nullptr;
}

// For each entry and language, the test checks that the text is not empty, checks its placeholder
// count, and checks that no other '%' sequence appears. A stray '%' raises the count of "%" but
// not the count of "%@". Finally it checks which English text, if any, the language may show.
TEST(HelpTexts, EveryEntryHasItsTextsAndPlaceholdersInEveryLanguage) {
  for (int entry = 0; entry < kHelpTextCount; ++entry) {
    const std::string_view english = help(entry, kEnglish);
    const EnglishIn* rule = englishIn(entry);
    for (int language = 0; language < kLanguageCount; ++language) {
      SCOPED_TRACE("entry " + std::to_string(entry) + " in language " + std::to_string(language));
      const std::string_view text = help(entry, language);
      // ASSERT leaves the whole test at the first empty text, because the comparisons after it
      // would mean nothing.
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(countOf(text, "%@"), expectedPlaceholders(entry, language));
      EXPECT_EQ(countOf(text, "%"), countOf(text, "%@")) << "a stray '%': " << text;
      // English is the reference text, so it is not compared with itself.
      if (language == kEnglish) continue;
      if (rule != nullptr && (rule->first & languageBit(language))) {
        EXPECT_EQ(text, english);
      } else if (rule != nullptr && (rule->second & languageBit(language))) {
        EXPECT_EQ(text, rule->secondText);
      } else {
        EXPECT_NE(text, english) << "English left where a translation is owed";
      }
    }
  }
}

TEST(HelpTexts, LanguageOutsideOneToTwelveGivesEnglishAndUnknownEntriesNothing) {
  for (int entry = 0; entry < kHelpTextCount; ++entry) {
    // Language 0 is English itself; 13 and -1 lie outside the table and must give the same English
    // text.
    for (int language : {0, 13, -1}) EXPECT_EQ(help(entry, language), help(entry, kEnglish));
  }
  // Indices -1 and kHelpTextCount cast to HelpText values outside the enumeration, and every
  // language must give an empty text for them.
  for (int entry : {-1, kHelpTextCount}) {
    for (int language = 0; language < kLanguageCount; ++language) {
      EXPECT_TRUE(help(entry, language).empty());
    }
  }
}

// An information text opens with its setting's title in brackets: the title the row shows in the
// same language (filled in where the language takes the title as "%@"). Where the row's title is
// shortened to fit the table, the help text spells it out.
TEST(HelpTexts, InformationTextsOpenWithTheRowTitleOfTheirLanguage) {
  // Entry and language pairs whose help text spells out a title that the row shortens. These must
  // still open with "[" but not with the short row title.
  struct FullForm {
    HelpText entry;
    int language;
  };
  const FullForm fullForms[] = {
      {HelpText::stringInformationRTG, kGerman},
      {HelpText::stringInformationRTG, kItalian},
      {HelpText::stringInformationRTG, kSpanish},
      {HelpText::stringInformationACT, kSpanish},
      {HelpText::stringInformationBluetoothIntercomAudioMultitasking, kSpanish},
  };
  // Counts the entries found to open with a bracketed English title.
  int checked = 0;
  for (int entry = 0; entry < kHelpTextCount; ++entry) {
    const std::string_view english = help(entry, kEnglish);
    int title = -1;
    // The loop stops at the first matching title. Requiring "]\n" right after the name keeps
    // "[EDR" from matching "[EDR (Enhanced Data Rate)]".
    for (int t = 0; t < kLocalizedTitleCount && title < 0; ++t) {
      const std::string_view name = localizedTitle(static_cast<LocalizedTitle>(t), kEnglish);
      if (english.starts_with("[" + std::string(name) + "]\n")) title = t;
    }
    // Entries that do not open with a row title, such as notes and messages, are skipped.
    if (title < 0) continue;
    ++checked;
    const EnglishIn* rule = englishIn(entry);
    for (int language = 1; language < kLanguageCount; ++language) {
      // Languages that show an English text are skipped, since their opening is the English title.
      if (rule != nullptr && ((rule->first | rule->second) & languageBit(language))) continue;
      bool fullForm = false;
      for (const FullForm& f : fullForms) {
        fullForm |= static_cast<int>(f.entry) == entry && f.language == language;
      }
      const std::string_view name = localizedTitle(static_cast<LocalizedTitle>(title), language);
      // Both placeholders are filled with the title, the way the page fills texts that take the
      // title as "%@". Texts without placeholders come back unchanged.
      const std::string text = formatText(help(entry, language), {name, name});
      const std::string opening = "[" + std::string(name) + "]\n";
      if (fullForm) {
        EXPECT_FALSE(text.starts_with(opening)) << text;
        EXPECT_TRUE(text.starts_with("[")) << text;
      } else {
        EXPECT_TRUE(text.starts_with(opening))
            << "entry " << entry << " in language " << language << ": " << text;
      }
    }
  }
  // This lower bound keeps the test from passing with nothing matched, as would happen if the
  // English titles or the help openings stopped lining up.
  EXPECT_GT(checked, 55);
}

// The equalizer texts name the pop-up's items as the pop-up shows them in the same language.
TEST(HelpTexts, EqualizerTextsNameThePopUpItems) {
  struct Case {
    HelpText entry;
    std::vector<LocalizedTitle> items;
  };
  // The two speaker-related entries share this list; it uses the speaker tables' Bass and Treble
  // Boost titles, not the first tables'.
  const std::vector<LocalizedTitle> dalmirt = {
      LocalizedTitle::kMusicBalance, LocalizedTitle::kMusicEnhanced, LocalizedTitle::kVoice,
      LocalizedTitle::kSpeakerBassBoost, LocalizedTitle::kSpeakerTrebleBoost};
  const Case cases[] = {
      {HelpText::stringInformationAudioEqualizer,
       {LocalizedTitle::kOff, LocalizedTitle::kBalance, LocalizedTitle::kBassBoost,
        LocalizedTitle::kMidBoost, LocalizedTitle::kTrebleBoost}},
      {HelpText::stringInformationAudioEqualizerDalmirt, dalmirt},
      {HelpText::stringInformationAudioEqualizerRF, dalmirt},
  };
  for (const Case& c : cases) {
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string_view text = helpText(c.entry, language);
      for (LocalizedTitle item : c.items) {
        // Each item only needs to appear as a substring somewhere in the text; its order and
        // position are not checked.
        EXPECT_NE(text.find(localizedTitle(item, language)), std::string_view::npos)
            << localizedTitle(item, language) << " missing in " << text;
      }
    }
  }
}

TEST(HelpTexts, FilledTextsShowTheValuesEachLanguageUses) {
  for (int entry = 0; entry < kHelpTextCount; ++entry) {
    for (int language = 0; language < kLanguageCount; ++language) {
      const int uses = expectedPlaceholders(entry, language);
      // Two markers are always passed. The text may use none, one or both, and no "%@" may survive
      // the fill.
      const std::string text = formatText(help(entry, language), {"<first>", "<second>"});
      EXPECT_EQ(text.find("%@"), std::string::npos) << text;
      // "<first>" must appear exactly when the language uses at least one placeholder, and
      // "<second>" only when it uses two.
      EXPECT_EQ(text.find("<first>") != std::string::npos, uses >= 1) << entry << " " << language;
      EXPECT_EQ(text.find("<second>") != std::string::npos, uses >= 2) << entry << " " << language;
    }
  }
  // The page fills the noise control text with the row title: only the languages that use it
  // change.
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string_view title = localizedTitle(LocalizedTitle::kAdvancedNoiseControl, language);
    const std::string_view text =
        helpText(HelpText::stringInformationAdvancedNoiseControl, language);
    const std::string filled = formatText(text, {title});
    // Filling changes the text only in the seven languages that take the title as "%@". In every
    // language, the filled text must then open with the bracketed title, whether written in or
    // filled in.
    EXPECT_EQ(filled != text, (kAsianSlavicFinnish & languageBit(language)) != 0) << language;
    EXPECT_TRUE(filled.starts_with("[" + std::string(title) + "]\n")) << filled;
  }
  // In Korean, the single value filled into this text must appear wrapped in parentheses.
  EXPECT_NE(formatText(helpText(HelpText::stringInformationEDR43, kKorean), {"support@example.com"})
                .find("(support@example.com)"),
            std::string::npos);
}

TEST(HelpTexts, VideoModeByMainFirmware) {
  for (int language = 0; language < kLanguageCount; ++language) {
    // false selects the text for main firmware before 2.0, and true selects the text from 2.0 on.
    // Each must be the same text as its catalog entry.
    const std::string_view before = stringInformationVideoMode(false, language);
    const std::string_view from2 = stringInformationVideoMode(true, language);
    EXPECT_EQ(before, helpText(HelpText::stringInformationVideoMode, language));
    EXPECT_EQ(from2, helpText(HelpText::stringInformationVideoModeFrom2_0, language));
    EXPECT_NE(before, from2);
    EXPECT_GT(from2.size(), before.size()) << "the three-mode text names one more mode";
  }
  EXPECT_NE(stringInformationVideoMode(true, kEnglish).find("loop recording mode"),
            std::string_view::npos);
  EXPECT_EQ(stringInformationVideoMode(false, kEnglish).find("loop recording"),
            std::string_view::npos);
}

TEST(HelpTexts, NotesAndTimeoutWarningAsGiven) {
  EXPECT_EQ(helpText(HelpText::stringNoteApply, kEnglish),
            "NOTE: Changes will be applied after device restarts.");
  EXPECT_EQ(helpText(HelpText::stringNoteApply, kJapanese),
            "注： デバイスの再起動後に変更が適用されます。");
  EXPECT_EQ(helpText(HelpText::stringNoteEDR, kFinnish),
            "Jos käytät VANTELLE:n alkuperäistä Bluetooth -järjestelmää (VANTELLE TREVANEGT/GTL), "
            "älä käytä tätä asetusta.");
  EXPECT_EQ(helpText(HelpText::stringMessageACT, kGerman),
            "Audiokanal-Timeout sollte zwischen 3 u. 60 liegen. Gültigen Wert eingeben.");
  // The given Russian text with its misspelt infinitive mended ("находиться").
  EXPECT_EQ(helpText(HelpText::stringMessageACT, kRussian),
            "Задержка Звукового Канала должна находиться в диапазоне от 3 до 60. Введите "
            "корректное значение повторно.");
}

// Finnish names the voice prompts with the one term of its setting title ("Äänikomento").
TEST(HelpTexts, FinnishNamesVoicePromptsWithOneTerm) {
  // Entries are picked by a case-insensitive search of their English text. The cast to unsigned
  // char keeps std::tolower defined for UTF-8 bytes above 127.
  int checked = 0;
  for (int entry = 0; entry < kHelpTextCount; ++entry) {
    std::string english(help(entry, kEnglish));
    for (char& c : english) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (english.find("voice prompt") == std::string::npos) continue;
    ++checked;
    const std::string_view finnish = help(entry, kFinnish);
    EXPECT_TRUE(finnish.find("äänikomen") != std::string_view::npos ||
                finnish.find("Äänikomen") != std::string_view::npos)
        << finnish;
  }
  // At least two entries must mention voice prompts, so the Finnish check cannot pass with nothing
  // matched.
  EXPECT_GE(checked, 2);
}

// Japanese and Chinese help texts write the colon after their own words full-width.
TEST(HelpTexts, JapaneseAndChineseColonsAreFullWidth) {
  for (int entry = 0; entry < kHelpTextCount; ++entry) {
    for (int language : {kJapanese, kChinese}) {
      const std::string_view text = help(entry, language);
      for (std::size_t at = text.find(':'); at != std::string_view::npos;
           at = text.find(':', at + 1)) {
        // A colon right after a character of three UTF-8 bytes (kana, kanji) is half-width.
        const bool afterWide = at >= 3 && (static_cast<unsigned char>(text[at - 3]) & 0xF0) == 0xE0;
        EXPECT_FALSE(afterWide) << entry << " in language " << language << ": " << text;
      }
    }
  }
}

TEST(HelpTexts, TimeoutUnitIsTheSecondsWordAndTheRange) {
  // The range is fixed and follows the seconds word after one space. Language -1 falls back to the
  // English word.
  EXPECT_EQ(stringACTUnit(kEnglish), "seconds (3 ~ 60)");
  EXPECT_EQ(stringACTUnit(-1), "seconds (3 ~ 60)");
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(stringACTUnit(language), std::string(vexa_string_seconds_in(language)) + " (3 ~ 60)");
  }
}

}  // namespace
}  // namespace ui_text
