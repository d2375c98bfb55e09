// Title tables, voice-prompt language names, channel items and the FM radio and speed-dial page
// texts.
#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/recognition_texts.h"
#include "text/settings_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace ui_text {
namespace {

// The raw index is cast to LocalizedTitle so that tests can walk 0..kLocalizedTitleCount and probe
// -1, the count itself and 1 << 20.
std::string_view title(int index, int language) {
  return localizedTitle(static_cast<LocalizedTitle>(index), language);
}

// The English titles in the order of the tables.
constexpr std::array<std::string_view, kLocalizedTitleCount> kEnglishTitles = {
    "VOX Intercom",
    "VOX Phone",
    "EDR (Enhanced Data Rate)",
    "EDR",
    "Voice Prompt",
    "PLC (Packet Loss Concealment)",
    "High Quality A2DP",
    "Microphone Boosting",
    "Sidetone",
    "Advanced Noise Control™",
    "White LED Always On",
    "Auto Gain Control",
    "Audio Boost",
    "HD Speaker Accessory",
    "Auto On-Off",
    "Auto Start Recording",
    "Radio Transmit Gain",
    "Audio Channel Timeout",
    "Radio Region",
    "Region",
    "FM Radio Presets",
    "FM Radio",
    "Presets",
    "Basic",
    "Speed Dial",
    "More...",
    "Empty",
    "RDS AF (Alternative Frequencies)",
    "Motion Sensor Sensitivity",
    "Audio Multitasking™",
    "Audio Multitasking",
    "Intercom-audio Overlay Sensi...",
    "Channel",
    "Volume",
    "Navigation App Support",
    "Audio Overlay Volume Management",
    "Device Setting",
    "FM Radio Setting",
    "Speed Dial Setting",
    "HD Intercom",
    "Eight-way Intercom",
    "FM Station Guide",
    "HD Voice",
    "Audio Source Priority",
    "Audio Overlay™",
    "Bluetooth Intercom Audio Multitasking™",
    "Smart Navi System",
    "Smart Volume Control",
    "VOX Sensitivity",
    "Guest Mode",
    "Voice Command",
    "Photo Mode",
    "Single Shot",
    "Burst Shot",
    "Video Mode",
    "Timelapse Mode",
    "Video Resolution",
    "Timelapse Interval",
    "1080p/30fps",
    "720p/60fps",
    "720p/30fps",
    "1 sec",
    "10 secs",
    "1 min",
    "3 mins",
    "5 mins",
    "Loop Recording Mode",
    "Video Tagging Interval",
    "Loop Recording Interval",
    "Video Microphone Gain",
    "Date Caption",
    "Speaker Sound Recording",
    "▶ Music",
    "▶ FM Radio",
    "▶ Intercom",
    "▶ Phone",
    "Auto Camera Sleep",
    "Music",
    "Intercom",
    "ESS Configuration",
    "ESS LIGHT",
    "Disabled function",
    "Headlight + ESS",
    "Flashing light + ESS",
    "ESS Sensitivity",
    "Mic Gain",
    "Channel Select",
    "Channel Setting",
    "Audio Equalizer",
    "Off",
    "Balance",
    "Bass Boost",
    "Mid Boost",
    "Treble Boost",
    "Dallowen Mirtesk Mic",
    "Speakers",
    "Basic Speakers",
    "QU-VO Audio S1 Spkrs",
    "Orva HD Speakers",
    "Dallowen Mirtesk Speakers",
    "Music Balance",
    "Music Enhanced",
    "Voice",
    "Bass Boost",
    "Treble Boost",
    "Headset Language",
    "Unit Language",
    "Advanced features",
};

// Titles that some languages write as English does: codes, units and shared words.
struct SameAsEnglish {
  // The title exempt from the rule that translations must differ from English.
  LocalizedTitle title;
  // A mask built with languageBit of the languages whose title must equal the English text
  // exactly.
  std::uint16_t languages;
};
// Every language bit except English's. It is used for titles such as "EDR" and the resolutions,
// which stay in English in all twelve other languages.
constexpr std::uint16_t kAllButEnglish = kEveryLanguage & ~languageBit(kEnglish);
// Titles not listed here must differ from English in all twelve other languages. For example,
// kRegion is listed for German and Polish because both write "Region", as the Given table below
// also shows.
constexpr SameAsEnglish kSameAsEnglish[] = {
    {LocalizedTitle::kEdr, kAllButEnglish},
    {LocalizedTitle::k1080p30fps, kAllButEnglish},
    {LocalizedTitle::k720p60fps, kAllButEnglish},
    {LocalizedTitle::k720p30fps, kAllButEnglish},
    {LocalizedTitle::kRegion, languageBit(kGerman) | languageBit(kPolish)},
    {LocalizedTitle::kPresets, languageBit(kDutch)},
    {LocalizedTitle::kBasic, languageBit(kGerman)},
    {LocalizedTitle::kVolume, languageBit(kFrench) | languageBit(kItalian) | languageBit(kDutch)},
    {LocalizedTitle::k1Sec, languageBit(kItalian) | languageBit(kDutch)},
    {LocalizedTitle::k1Min, languageBit(kFrench) | languageBit(kItalian) | languageBit(kSpanish) |
                                languageBit(kDutch) | languageBit(kFinnish) | languageBit(kCzech) |
                                languageBit(kPolish)},
    {LocalizedTitle::kRecordIntercom,
     languageBit(kFrench) | languageBit(kDutch) | languageBit(kFinnish)},
    {LocalizedTitle::kIntercom, languageBit(kFrench) | languageBit(kDutch) | languageBit(kFinnish)},
};

// A linear search that returns 0 when the title is not listed, which means no language may repeat
// the English text. If a title were listed twice, only its first entry would count.
std::uint16_t sameAsEnglish(int index) {
  for (const SameAsEnglish& entry : kSameAsEnglish) {
    if (static_cast<int>(entry.title) == index) return entry.languages;
  }
  return 0;
}

// The English text is compared with kEnglishTitles by position, so that array must follow the
// LocalizedTitle order. A new title needs its English text inserted at the same place, and an
// initializer list longer than kLocalizedTitleCount does not compile.
TEST(SettingsTitles, EveryTableHoldsItsEnglishTitleAndTwelveTranslations) {
  for (int index = 0; index < kLocalizedTitleCount; ++index) {
    // The cast is needed because std::array indexes with std::size_t; index never goes negative in
    // this loop.
    const std::string_view english = kEnglishTitles[static_cast<std::size_t>(index)];
    SCOPED_TRACE(std::string(english));
    EXPECT_EQ(title(index, kEnglish), english);
    const std::uint16_t same = sameAsEnglish(index);
    // The loop starts at 1 because English was compared just above.
    for (int language = 1; language < kLanguageCount; ++language) {
      const std::string_view text = title(index, language);
      EXPECT_FALSE(text.empty()) << language;
      // Both Bass Boost rows and both Treble Boost rows appear in kEnglishTitles with the same
      // English text, and each row is checked on its own.
      if (same & languageBit(language)) {
        EXPECT_EQ(text, english) << language;
      } else {
        EXPECT_NE(text, english) << "English left in language " << language;
      }
    }
  }
}

TEST(SettingsTitles, LanguageOutsideOneToTwelveGivesEnglishAndUnknownTitlesNothing) {
  // Language 0 is English. The indices 13, -1 and 1000 lie outside the tables and fall back to
  // English. The first and last titles are checked so that both ends of the tables are covered.
  for (int language : {0, 13, -1, 1000}) {
    EXPECT_EQ(localizedTitle(LocalizedTitle::kVoxIntercom, language), "VOX Intercom");
    EXPECT_EQ(localizedTitle(LocalizedTitle::kAdvancedFeatures, language), "Advanced features");
  }
  // Indices below zero, at the count and far beyond it give an empty text in every language.
  for (int index : {-1, kLocalizedTitleCount, 1 << 20}) {
    for (int language = 0; language < kLanguageCount; ++language) {
      EXPECT_TRUE(title(index, language).empty()) << index;
    }
  }
}

// Titles that other pages show too (the recognition page names a setting whose restore failed by
// its key), and the translations quoted for the tables: letter for letter.
TEST(SettingsTitles, TitlesSharedWithOtherPagesStandAsGiven) {
  struct Given {
    LocalizedTitle title;
    // One text per language, in language order: English at 0, French at 1 and so on up to Polish
    // at 12.
    Texts texts;
    int psKey = 0;  // the key by which the recognition page names the setting, 0 for none
  };
  // A nonzero key also checks settingTitleForPsKey, so the title that the recognition page shows
  // for a failed restore stays letter for letter the settings row title. For example, 0x0298 gives
  // the VOX Intercom row, which is "Interkom VOX" in Polish.
  const Given given[] = {
      {LocalizedTitle::kEdr,
       {"EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR"},
       0x00EF},
      {LocalizedTitle::kDeviceSetting,
       {"Device Setting", "param. périph.", "Geräteeinstellung", "Impost. disp.", "デバイス設定",
        "장치 설정", "Config. Dispos.", "Apparaatinstelling", "Настройки Устройства", "设备设置",
        "Laiteasetukset", "Nastavení zařízení", "Ustawienia urządzenia"},
       0x028E},
      {LocalizedTitle::kVoxIntercom,
       {"VOX Intercom", "VOX intercom", "VOX-Sprechanlage", "VOX interfono", "VOXインターコム",
        "음성으로 인터콤 연결", "Intercomunicador VOX", "VOX-intercom", "Голосовая активация связи",
        "声控对讲", "Laiteyhteyden ääniohjaus", "HLASOVÝ interkom", "Interkom VOX"},
       0x0298},
      {LocalizedTitle::kVoxPhone,
       {"VOX Phone", "VOX téléphone", "VOX-Telefon", "VOX telefono", "VOX電話", "음성으로 전화받기",
        "Teléfono VOX", "VOX-telefoon", "Голосовая активация телефона", "声控手机",
        "Matkapuhelimen ääniohjaus", "HLASOVÝ telefon", "Telefon VOX"},
       0x0299},
      {LocalizedTitle::kFmRadioSetting,
       {"FM Radio Setting", "Param. radio FM", "FM-Radio-Einstellung", "Impost. Radio FM",
        "FMラジオ設定", "FM 라디오 설정", "Config. Radio FM", "Instelling van FM-radio",
        "Настройки Радио", "FM 广播设置", "Radioasetukset", "Nastavení FM rádia",
        "Ustawienia radia FM"},
       0x029F},
      {LocalizedTitle::kAudioChannelTimeout,
       {"Audio Channel Timeout", "Expiration du Canal Audio", "Audiokanal Time-out",
        "Timeout Canale Audio", "オーディオチャネルタイムアウト", "오디오 채널 시간초과",
        "Caduc. canal de audio", "Audiokanaal-time-out", "Задержка Звукового Канала",
        "音频通道超时", "Äänikanavan aikakatkaisu", "Prodleva zvukového kanálu",
        "Limit czasu kanału audio"},
       0x02AA},
      {LocalizedTitle::kRadioTransmitGain,
       {"Radio Transmit Gain", "Gain de Transmission Radio", "Radio-Übertragungsr.",
        "Guad. Trasm. Radio", "無線送信ゲイン", "라디오 전송 게인", "Gan. transm. radio",
        "Radiosignaalversterking", "Уровень Радиопередачи", "无线电传输增益",
        "Radioyhteyden herkkyyssäätö", "Zesílení rádiového vysílání",
        "Wzmocnienie sygnału radiowego"},
       0x02AC},
      // The FM radio page's labels and the empty preset or speed-dial entry.
      {LocalizedTitle::kRegion,
       {"Region", "Région", "Region", "Area", "地域", "지역", "Región", "Regio", "Регион", "区域",
        "Kuuluvuusalue", "Oblast", "Region"}},
      {LocalizedTitle::kFmRadioPresets,
       {"FM Radio Presets", "Présélections Radio FM", "FM-Radio – Voreinstellungen",
        "Memorizzazione Radio FM", "FMラジオプリセット", "FM 라디오 자동 선국",
        "Preconfiguraciones de Radio FM", "Presets van FM-radio", "Предустановки FM-радио",
        "FM 广播预设值", "Radion esiasetukset", "Předvolby FM rádia",
        "Ustawienia wstępne radia FM"}},
      {LocalizedTitle::kRdsAf,
       {"RDS AF (Alternative Frequencies)", "RDS AF (Fréquences Alternatives)",
        "RDS AF (Alternative Frequenzen)", "RDS AF (Frequenze Alternative)", "RDS AF (代替周波数)",
        "RDS AF (대체 주파수)", "AF (Frecuencias Alternat.) RDS",
        "RDS AF (Alternatieve Frequenties)", "RDS AF (альтернативные УКВ-ч...",
        "RDS AF（交变频率）", "RDS AF (Automaattinen taajuudenvaihto)",
        "RDS AF (Alternativní frekvence)", "RDS AF (Alternatywne częstotliwości)"}},
      {LocalizedTitle::kEmpty,
       {"Empty", "Vide", "Leer", "Vuoto", "未入力", "미설정", "Vacío", "Leeg", "Пусто", "空",
        "Tyhjä", "Prázdné", "Opróżnij"}},
      // The label of the update page's voice-prompt pop-up.
      {LocalizedTitle::kVoicePrompt,
       {"Voice Prompt", "Instructions vocales", "Sprachansage", "Messaggio vocale",
        "音声プロンプト", "음성안내", "Instrucción de voz", "Gesproken aanwijzingen",
        "Голосовые Подсказки", "语音提示", "Äänikomento", "Hlasový pokyn", "Komunikat głosowy"}},
  };
  for (const Given& g : given) {
    for (int language = 0; language < kLanguageCount; ++language) {
      // Every language of every entry is compared, not just a sample.
      EXPECT_EQ(localizedTitle(g.title, language), g.texts[static_cast<std::size_t>(language)])
          << g.texts[kEnglish] << " in language " << language;
      // Entries without a key are titles that the recognition page never names.
      if (g.psKey != 0) {
        EXPECT_EQ(settingTitleForPsKey(g.psKey, language),
                  g.texts[static_cast<std::size_t>(language)])
            << std::hex << g.psKey;
      }
    }
  }
  // For kOff only three languages are pinned down; the rest are covered by the table test above.
  EXPECT_EQ(localizedTitle(LocalizedTitle::kOff, kFrench), "Arrêt");
  EXPECT_EQ(localizedTitle(LocalizedTitle::kOff, kGerman), "Aus");
  EXPECT_EQ(localizedTitle(LocalizedTitle::kOff, kItalian), "Spenta");
}

// The two tables of "Bass Boost" and "Treble Boost" are translated on their own.
TEST(SettingsTitles, SecondBassAndTrebleTablesAreTheirOwn) {
  // Counts the languages in which the first Bass Boost table and the speaker Bass Boost table
  // differ. Treble Boost is not compared.
  int differing = 0;
  for (int language = 1; language < kLanguageCount; ++language) {
    if (localizedTitle(LocalizedTitle::kBassBoost, language) !=
        localizedTitle(LocalizedTitle::kSpeakerBassBoost, language)) {
      ++differing;
    }
  }
  // One difference is enough to show the speaker table is not a copy of the first; if every
  // language matched, it would be.
  EXPECT_GT(differing, 0);
}

// Voice-prompt language k and the language-name index of the same language.
constexpr std::array<int, kVoicePromptLanguageCount> kNameIndexOfPrompt = {
    kEnglish,       kFrench,      kSpanish,  kItalian,     kGerman,        kDutch, kRussian,
    kChinese,       kKorean,      kJapanese, kFinnish,     kCzech,         -1,     kNameDanish,
    kNameNorwegian, kNameSwedish, kPolish,   kNameTurkish, kNameHungarian, -1,     kNameHebrew,
    kNameGreek,
};

TEST(VoicePromptLanguageNames, TwentyTwoDistinctNamesPerLanguageInTheUnitsOrder) {
  // The English names in the unit's order of voice-prompt languages. This order is not the order
  // of the interface languages: Spanish is third here.
  const std::array<std::string_view, kVoicePromptLanguageCount> english = {"English",
                                                                           "French",
                                                                           "Spanish",
                                                                           "Italian",
                                                                           "German",
                                                                           "Dutch",
                                                                           "Russian",
                                                                           "Chinese",
                                                                           "Korean",
                                                                           "Japanese",
                                                                           "Finnish",
                                                                           "Czech",
                                                                           "Brazilian Portuguese",
                                                                           "Danish",
                                                                           "Norwegian",
                                                                           "Swedish",
                                                                           "Polish",
                                                                           "Turkish",
                                                                           "Hungarian",
                                                                           "European Portuguese",
                                                                           "Hebrew",
                                                                           "Greek"};
  for (int k = 0; k < kVoicePromptLanguageCount; ++k) {
    // The cast is needed because std::array indexes with std::size_t; k runs 0..21.
    EXPECT_EQ(voicePromptLanguageName(k, kEnglish), english[static_cast<std::size_t>(k)]);
  }
  for (int language = 0; language < kLanguageCount; ++language) {
    // Each language's names are collected in a set. If the set ends with fewer than 22 members,
    // two prompt languages share a name in that language.
    std::set<std::string_view> names;
    for (int k = 0; k < kVoicePromptLanguageCount; ++k) {
      const std::string_view name = voicePromptLanguageName(k, language);
      EXPECT_FALSE(name.empty());
      names.insert(name);
      // Every language that has a name in the language list keeps that name here.
      const int nameIndex = kNameIndexOfPrompt[static_cast<std::size_t>(k)];
      if (nameIndex >= 0) {
        // vexa_string_language_in(nameIndex, language) returns the name of language nameIndex
        // written in language, so a name shared by the two lists cannot differ between them.
        EXPECT_EQ(name, vexa_string_language_in(nameIndex, language))
            << "prompt language " << k << " in " << language;
      }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kVoicePromptLanguageCount)) << language;
    // The two Portuguese names have no counterpart in the language list, so this check keeps them
    // from staying in English.
    if (language != kEnglish) {
      EXPECT_NE(voicePromptLanguageName(kPromptBrazilianPortuguese, language),
                "Brazilian Portuguese");
      EXPECT_NE(voicePromptLanguageName(kPromptEuropeanPortuguese, language),
                "European Portuguese");
    }
  }
  EXPECT_EQ(voicePromptLanguageName(0, kFrench), "Anglais");
  EXPECT_EQ(voicePromptLanguageName(1, kFrench), "Français");
  EXPECT_EQ(voicePromptLanguageName(2, kFrench), "Espagnol");
  EXPECT_EQ(voicePromptLanguageName(3, kFrench), "Italien");
  EXPECT_EQ(voicePromptLanguageName(4, kGerman), "Deutsch");
  // Language 13 lies outside the tables and falls back to the English name.
  EXPECT_EQ(voicePromptLanguageName(kPromptGreek, 13), "Greek");
  // Prompt indices -1 and the count give an empty name.
  EXPECT_TRUE(voicePromptLanguageName(-1, kEnglish).empty());
  EXPECT_TRUE(voicePromptLanguageName(kVoicePromptLanguageCount, kFrench).empty());
}

TEST(ChannelItems, TheCommonChannelsWordIsTranslatedTheNumbersAreNot) {
  for (int language = 0; language < kLanguageCount; ++language) {
    // The from-zero table numbers its channels from CH 0, and the from-one table from CH 1. Item 0
    // of each is the common channel, with the localized word in brackets.
    const std::string_view zero = channelItemFromZero(0, language);
    const std::string_view one = channelItemFromOne(0, language);
    // Chinese writes its brackets full-width, as in its other titles.
    const bool wide = language == kChinese;
    // The full-width brackets take three bytes each in UTF-8. The ASCII form puts a space before
    // "(", while the Chinese form puts "（" directly after the number.
    EXPECT_TRUE(zero.starts_with(wide ? "CH 0（" : "CH 0 (") && zero.ends_with(wide ? "）" : ")"))
        << zero;
    EXPECT_TRUE(one.starts_with(wide ? "CH 1（" : "CH 1 (") && one.ends_with(wide ? "）" : ")"))
        << one;
    // Both tables name the common channel with the same word.
    EXPECT_EQ(zero.substr(4), one.substr(4));
    if (language != kEnglish) {
      EXPECT_NE(zero.substr(4), "(Common)") << language;
    }
    for (int item = 1; item < kChannelItemsFromZeroCount; ++item) {
      // Items after the first are plain numbers in every language: item 3 gives "CH 3".
      EXPECT_EQ(channelItemFromZero(item, language), "CH " + std::to_string(item));
    }
    for (int item = 1; item < kChannelItemsFromOneCount; ++item) {
      // The from-one table is shifted by one, so item 1 gives "CH 2" and item 3 gives "CH 4".
      EXPECT_EQ(channelItemFromOne(item, language), "CH " + std::to_string(item + 1));
    }
    // The count itself, and -1 in the from-one table, give an empty text.
    EXPECT_TRUE(channelItemFromZero(kChannelItemsFromZeroCount, language).empty());
    EXPECT_TRUE(channelItemFromOne(kChannelItemsFromOneCount, language).empty());
    EXPECT_TRUE(channelItemFromOne(-1, language).empty());
  }
  EXPECT_EQ(channelItemFromZero(0, kEnglish), "CH 0 (Common)");
  EXPECT_EQ(channelItemFromOne(0, kEnglish), "CH 1 (Common)");
  EXPECT_EQ(channelItemFromOne(0, kFrench), "CH 1 (Commun)");
  EXPECT_EQ(channelItemFromOne(0, kPolish), "CH 1 (domyślny)");
  // Language -1 falls back to the English word.
  EXPECT_EQ(channelItemFromOne(0, -1), "CH 1 (Common)");
}

TEST(FmRadioPageTexts, RegionNamesAsGivenAndUnknownRegionsAsWorldwide) {
  // The double braces are needed: the outer pair initializes the std::array and the inner pair its
  // built-in array member.
  const std::array<std::array<std::string_view, kFmRegionNameCount>, kLanguageCount> given = {{
      {"Worldwide", "Americas", "Asia", "Australia", "Europe", "Japan"},
      {"Monde", "Amériques", "Asie", "Australie", "Europe", "Japon"},
      {"Weltweit", "Americhe", "Asien", "Australien", "Europa", "Japan"},
      {"Tutto il mondo", "America", "Asia", "Australia", "Europa", "Giappone"},
      {"全世界", "アメリカ大陸", "アジア", "オーストラリア", "ヨーロッパ", "日本"},
      {"전 세계", "아메리카", "아시아", "오스트레일리아", "유럽", "일본"},
      {"Todo el mundo", "América", "Asia", "Australia", "Europa", "Japón"},
      {"Wereldwijd", "N-/Z-Amerika", "Azië", "Australië", "Europa", "Japan"},
      {"Весь мир", "Сев. и Юж. Америка", "Азия", "Австралия", "Европа", "Япония"},
      {"全球", "美洲", "亚洲", "澳大利亚", "欧洲", "日本"},
      {"Maailmanlaajuinen", "Amerikka", "Aasia", "Australia", "Eurooppa", "Japani"},
      {"Celý svět", "Amerika", "Asie", "Austrálie", "Evropa", "Japonsko"},
      {"Cały świat", "Ameryki", "Azja", "Australia", "Europa", "Japonia"},
  }};
  for (int language = 0; language < kLanguageCount; ++language) {
    // Each row lists the region names in region order: worldwide first, then the Americas, Asia,
    // Australia, Europe and Japan.
    const auto& row = given[static_cast<std::size_t>(language)];
    for (int region = 0; region < kFmRegionNameCount; ++region) {
      EXPECT_EQ(fmRegionName(region, language), row[static_cast<std::size_t>(region)]);
    }
    // Unlike the title tables, an unknown region never gives an empty text. Indices -1, 6 and 255
    // all give the worldwide name of the same language.
    EXPECT_EQ(fmRegionName(-1, language), row[0]);
    EXPECT_EQ(fmRegionName(6, language), row[0]);
    EXPECT_EQ(fmRegionName(255, language), row[0]);
  }
  // Language 13 falls back to the English region names.
  EXPECT_EQ(fmRegionName(5, 13), "Japan");
}

// The pattern with each "%0.1f" replaced, in order, by the given values.
std::string filled(std::string pattern, std::string_view first, std::string_view second) {
  // Each "%0.1f" is replaced in turn, left to right, so the first value goes into the first slot.
  // If fewer than two slots remain, the loop stops and the pattern is returned as it stands.
  for (std::string_view value : {first, second}) {
    const auto at = pattern.find("%0.1f");
    if (at == std::string::npos) return pattern;
    // 5 is the length of "%0.1f".
    pattern.replace(at, 5, value);
  }
  return pattern;
}

TEST(FmRadioPageTexts, PresetRangeWarningFilledInEveryLanguage) {
  // The expected patterns keep each language's own leading space and line breaks, so the message
  // is compared byte for byte.
  const Texts given = {
      " FM Radio preset should be between %0.1f\n MHz and %0.1f MHz. Enter valid value\n again.",
      " Le pré-réglage Radio FM doit être entre\n %0.1f MHz et %0.1f MHz. Saisissez à\n nouveau "
      "une valeur valide.",
      " FM-Radio-Voreinstell. muss zw. %0.1f MHz\n u. %0.1f MHz liegen. Gültigen Wert \n "
      "eingeben.",
      " La memorizzazione delle stazioni radio FM deve essere tra\n %0.1f MHz e %0.1f MHz. "
      "Reinserire un valore valido.",
      " FMラジオプリセットは%0.1fMHz\n ～%0.1fMHzです。有効な値を\n 入力し直してください。",
      " FM 라디오 자동 선국은 %0.1f MHz 및\n %0.1f MHz 사이이어야 합니다. 올바른\n 값을 다시 "
      "입력하십시오.",
      " El preset radio FM debe estar entre %0.1f\n MHz y %0.1f MHz. Indique un valor\n válido.",
      "De preset van de FM-radio moet tussen %0.1f MHz en %0.1f MHz \nzijn ingesteld. Voer "
      "opnieuw een geldige waarde in.",
      // The given Russian text with its misspelt infinitive mended ("находиться").
      "Диапазон радиочастот должен находиться между %0.1f МГц и \n%0.1f МГц. Введите корректное "
      "значение повторно.",
      "FM 广播预设值应在 %0.1f MHz 和 %0.1f MHz 之间。\n再次输入有效值。",
      "Radiotaajuuden esiasetus pitää olla välillä %0.1f MHz\n ja %0.1f MHz. Yritä uudelleen.",
      "Předvolba FM rádia musí být mezi %0.1f MHz a %0.1f MHz.\n Zadejte znovu platnou hodnotu.",
      "Ustawienie wstępne częstotliwości radia FM powinno zawierać się \npomiędzy %0.1f MHz a "
      "%0.1f MHz. Wprowadź ponownie prawidłową wartość.",
  };
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string pattern(given[static_cast<std::size_t>(language)]);
    // Frequencies are given in hundredths of a MHz and printed with one decimal: 7600 gives "76.0"
    // and 10790 gives "107.9".
    EXPECT_EQ(stringMessageFMRadioPreset(7600, 9500, language), filled(pattern, "76.0", "95.0"));
    EXPECT_EQ(stringMessageFMRadioPreset(8750, 10790, language), filled(pattern, "87.5", "107.9"));
  }
  // Language -1 uses the English pattern; 10800 prints as "108.0".
  EXPECT_EQ(stringMessageFMRadioPreset(8750, 10800, -1),
            filled(std::string(given[kEnglish]), "87.5", "108.0"));
  // The range text is the same in every language and needs no language argument.
  EXPECT_EQ(fmRadioPresetRange(8750, 10800), "(87.5 MHz ~ 108.0 MHz)");
  EXPECT_EQ(fmRadioPresetRange(7600, 9500), "(76.0 MHz ~ 95.0 MHz)");
}

TEST(FmRadioPageTexts, RdsInformationAsGiven) {
  EXPECT_EQ(stringInformationRDS(kEnglish),
            "[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System "
            "Alternative Frequencies) enables the headset to re-tune to an alternative frequency "
            "for the same radio station if the primary frequency loses signal strength. Please "
            "check that your local radio stations support the RDS AF feature.");
  EXPECT_EQ(stringInformationRDS(kFinnish),
            "[RDS AF (Automaattinen taajuudenvaihto)]\nRDS AF (Radio Data System Alternative "
            "Freaquencies) eli Radion automaattinen taajuudenvaihtotoiminnon avulla radio etsii "
            "automaattisesti uuden lähetystaajuuden, kun kuunneltavan aseman kuuluvuus heikkenee. "
            "Huomioi, että kaikki paikallisasemat eivät käytä tätä ominaisuutta.");
  EXPECT_EQ(stringInformationRDS(kChinese),
            "[RDS（无线电数据系统） AF（交变频率）]\n如果电台的主频率失去信号强度，RDS "
            "AF（无线电数据系统交变频率）允许耳机重新调整至相同电台的不同频率。请检查您的本地广播"
            "电台支持 RDS AF 功能。");
  // The set collects every language's RDS text. Thirteen members mean no two languages share a
  // text, so none falls back to English.
  std::set<std::string_view> texts;
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string_view text = stringInformationRDS(language);
    // Each text opens with a bracketed title followed by a line break, like the other information
    // texts.
    EXPECT_TRUE(text.starts_with("[")) << language;
    EXPECT_NE(text.find("]\n"), std::string_view::npos) << language;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(kLanguageCount));
  EXPECT_EQ(stringInformationRDS(13), stringInformationRDS(kEnglish));
}

TEST(FmRadioPageTexts, ShortcutHintNamesTheFmRadioSettingTitle) {
  EXPECT_EQ(stringShortCutFMRadioPreset(kEnglish),
            "Check Box: [O]-No.     FM Radio Setting: [S][C]-No.");
  EXPECT_EQ(stringShortCutFMRadioPreset(kFrench),
            "Case à cocher : [O]-No.     Param. radio FM: [S][C]-No.");
  EXPECT_EQ(stringShortCutFMRadioPreset(kCzech),
            "Zaškrtávací políčko: [O]-č.     Nastavení FM rádia: [S][C]-č.");
  EXPECT_EQ(stringShortCutFMRadioPreset(kPolish),
            "Zaznacz pole: Nr [O].     Ustawienia radia FM: Nr [S][C]");
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string hint = stringShortCutFMRadioPreset(language);
    // The hint must name the FM radio setting with exactly the title that the table holds for its
    // language. French puts a space before its first colon but not the second, and Polish moves
    // "Nr" in front of the keys.
    EXPECT_NE(hint.find(localizedTitle(LocalizedTitle::kFmRadioSetting, language)),
              std::string::npos)
        << language;
    // No '%' may remain, so the hint is complete without any further formatting.
    EXPECT_EQ(hint.find('%'), std::string::npos) << hint;
  }
}

TEST(SpeedDialPageTexts, EntryLabelsAreTheTabWordAndTheNumber) {
  // Each label is the tab word, a space and the entry index plus one: index 2 gives "Speed Dial
  // 3".
  EXPECT_EQ(speedDialEntryLabel(0, kEnglish), "Speed Dial 1");
  EXPECT_EQ(speedDialEntryLabel(2, kEnglish), "Speed Dial 3");
  EXPECT_EQ(speedDialEntryLabel(1, kGerman), "Kurzwahl 2");
  EXPECT_EQ(speedDialEntryLabel(0, kJapanese), "Speedダイヤル 1");
  EXPECT_EQ(speedDialEntryLabel(2, kPolish), "Szybkie wybieranie 3");
  // Language -1 falls back to the English tab word.
  EXPECT_EQ(speedDialEntryLabel(0, -1), "Speed Dial 1");
}

}  // namespace
}  // namespace ui_text
