// Texts of the FM radio and speed-dial pages: region names, the preset range warning, the RDS AF
// information, the shortcut hint of the presets label and the speed-dial entry labels.
#include "text/catalog.h"
#include "text/format.h"
#include "text/settings_texts.h"

#include <array>
#include <cstddef>

namespace ui_text {
namespace {

// By UI language, then region 0..5.
constexpr std::array<std::array<std::string_view, kFmRegionNameCount>, kLanguageCount>
    kFmRegionNames{{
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

// Warning of the preset edit sheet; both "%0.1f" take MHz.
constexpr Texts kMessageFmRadioPreset = {
    " FM Radio preset should be between %0.1f\n MHz and %0.1f MHz. Enter valid value\n again.",
    " Le pré-réglage Radio FM doit être entre\n %0.1f MHz et %0.1f MHz. Saisissez à\n nouveau "
    "une valeur valide.",
    " FM-Radio-Voreinstell. muss zw. %0.1f MHz\n u. %0.1f MHz liegen. Gültigen Wert \n eingeben.",
    " La memorizzazione delle stazioni radio FM deve essere tra\n %0.1f MHz e %0.1f MHz. "
    "Reinserire un valore valido.",
    " FMラジオプリセットは%0.1fMHz\n ～%0.1fMHzです。有効な値を\n 入力し直してください。",
    " FM 라디오 자동 선국은 %0.1f MHz 및\n %0.1f MHz 사이이어야 합니다. 올바른\n 값을 다시 "
    "입력하십시오.",
    " El preset radio FM debe estar entre %0.1f\n MHz y %0.1f MHz. Indique un valor\n válido.",
    "De preset van de FM-radio moet tussen %0.1f MHz en %0.1f MHz \nzijn ingesteld. Voer opnieuw "
    "een geldige waarde in.",
    "Диапазон радиочастот должен находиться между %0.1f МГц и \n%0.1f МГц. Введите корректное "
    "значение повторно.",
    "FM 广播预设值应在 %0.1f MHz 和 %0.1f MHz 之间。\n再次输入有效值。",
    "Radiotaajuuden esiasetus pitää olla välillä %0.1f MHz\n ja %0.1f MHz. Yritä uudelleen.",
    "Předvolba FM rádia musí být mezi %0.1f MHz a %0.1f MHz.\n Zadejte znovu platnou hodnotu.",
    "Ustawienie wstępne częstotliwości radia FM powinno zawierać się \npomiędzy %0.1f MHz a %0.1f "
    "MHz. Wprowadź ponownie prawidłową wartość.",
};

// Message of the RDS AF information box.
constexpr Texts kInformationRds = {
    "[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System "
    "Alternative Frequencies) enables the headset to re-tune to an alternative frequency for the "
    "same radio station if the primary frequency loses signal strength. Please check that your "
    "local radio stations support the RDS AF feature.",
    "[RDS (Système de Données Radio) AF (Fréquences Alternatives)]\nLe système RDS AF (système de "
    "transmission de données numériques en fréquences alternatives) permet au casque audio de se "
    "régler sur la seconde fréquence lorsque le premier signal devient trop faible. Vérifiez que "
    "votre station radio locale prend en charge le système RDS AF.",
    "[RDS (Radio Data System) AF (Alternative Frequenzen)]\nDank RDS AF (Radio Data System "
    "Alternative Frequencies) stellt das Headset eine alternative Frequenz für einen Radiosender "
    "ein, wenn das Signal der ursprünglichen Frequenz schwächer wird. Prüfen Sie vor der "
    "Verwendung, ob Ihr lokaler Radiosender die RDS-AF-Funktion unterstützt.",
    "[RDS (Sistema di Radiotrasmissione Dati) AF (Frequenze alternative)]\nRDS (Sistema di "
    "Radiotrasmissione Dati) AF (Frequenze alternative) consente di risintonizzare la stazione "
    "radio su una diversa frequenza se il primo segnale diventa debole. Controllare se le stazioni "
    "radio locali offrono la funzione RDS AF.",
    "[RDS(無線データシステム)AF(代替周波数)]\nRDS "
    "AF(無線データシステム代替周波数)は、一次周波数が信号強度を損失した場合に、ヘッドセットを同"
    "じラジオ局の代替周波数に合わせることができます。地域のラジオ局がRDS "
    "AF機能をサポートしていることをご確認ください。",
    "[RDS (라디오 데이터 시스템) AF (대체 주파수)]\nRDS AF(라디오 데이터 시스템 대체 주파수)를 "
    "사용하면 1차 주파수의 신호 강도가 약해지면 자동으로 동일한 라디오 방송국의 대체 주파수를 "
    "찾아 맞춥니다. 현지 지역의 라디오 방송국이 RDS AF 기능을 지원하는지 확인해 보십시오.",
    "[AF (Frecuencias Alternat.) RDS (Sist. Datos Radio)]\nRDS AF (Frecuencias alternativas del "
    "Sistema de radiodifusión de datos) permite que el auricular se resintonice en una frecuencia "
    "alternativa para la misma emisora de radio, si la frecuencia principal pierde intensidad de "
    "señal. Compruebe que sus emisoras de radio locales admitan la característica RDS AF.",
    "[RDS (Radiogegevenssysteem) AF (Alternatieve Frequenties)]\nMet RDS AF (Radio Data System "
    "Alternative Frequencies alternatieve frequenties voor radiogegevenssysteem) kan de headset "
    "opnieuw afstemmen op een alternatieve frequentie voor dezelfde radiozender als de "
    "signaalsterkte van de primaire frequentie afneemt. Controleer of uw lokale radiozenders "
    "ondersteuning bieden voor de RDS AF-functie.",
    "[RDS (система передачи данных по каналу радиотрансляции) AF (альтернативные "
    "УКВ-частоты)]\nФункция RDS AF (Radio Data System Alternative Frequencies) позволяет "
    "гарнитуре перенастраиваться на альтернативную частоту той же радиостанции, если уровень "
    "сигнала на основной частоте падает. Убедитесь в том, что местные радиостанции поддерживают "
    "функцию RDS AF.",
    "[RDS（无线电数据系统） AF（交变频率）]\n如果电台的主频率失去信号强度，RDS "
    "AF（无线电数据系统交变频率）允许耳机重新调整至相同电台的不同频率。请检查您的本地广播电台支持 "
    "RDS AF 功能。",
    "[RDS AF (Automaattinen taajuudenvaihto)]\nRDS AF (Radio Data System Alternative "
    "Freaquencies) eli Radion automaattinen taajuudenvaihtotoiminnon avulla radio etsii "
    "automaattisesti uuden lähetystaajuuden, kun kuunneltavan aseman kuuluvuus heikkenee. "
    "Huomioi, että kaikki paikallisasemat eivät käytä tätä ominaisuutta.",
    "[RDS (Radio Data System) AF (Alternativní frekvence)]\nRDS AF (Alternativní frekvence "
    "systému rádiových dat) umožňuje náhlavní soupravě přeladit na alternativní frekvenci stejné "
    "rozhlasové stanice v případě, že primární frekvence ztrácí sílu signálu. Zkontrolujte, zda "
    "místní rozhlasové stanice podporují funkci RDS AF.",
    "[RDS (Radio Data System – system informacji radiowych) AF (Alternative Frequencies – "
    "częstotliwości alternatywne)]\nSystem RDS AF umożliwia przestrojenie zestawu słuchawkowego "
    "na alternatywną częstotliwość tej samej stacji, jeśli pierwotna częstotliwość traci sygnał. "
    "Proszę sprawdzić, czy lokalne stacje radiowe obsługują funkcję RDS AF.",
};

// Shortcut hint of the presets label; "%@" takes the "FM Radio Setting" title.
constexpr Texts kShortCutFmRadioPreset = {
    "Check Box: [O]-No.     %@: [S][C]-No.",        "Case à cocher : [O]-No.     %@: [S][C]-No.",
    "Kontrollkäst.: [O]-No.     %@: [S][C]-No.",    "Cas. spunta: [O]-No.     %@: [S][C]-No.",
    "チェックボックス: [O]-No.     %@: [S][C]-No.", "체크 박스: [O]-No.     %@: [S][C]-No.",
    "Casilla: [O]-No.     %@: [S][C]-No.",          "Selectievakje: [O]-No.     %@: [S][C]-No.",
    "Окно флажка: [O]-No.     %@: [S][C]-No.",      "复选框: [O]-No.     %@: [S][C]-No.",
    "Valintaruutu: [O]-No.     %@: [S][C]-No.",     "Zaškrtávací políčko: [O]-č.     %@: [S][C]-č.",
    "Zaznacz pole: Nr [O].     %@: Nr [S][C]",
};

constexpr double kTenKilohertzPerMegahertz = 100.0;

}  // namespace

// Looks up the region's name in the kFmRegionNames row of the UI language. Both indices are
// brought into the table before use, so any pair of ints yields a name.
std::string_view fmRegionName(int region, int language) {
  // A region outside 0..kFmRegionNameCount-1 is shown as row 0, so region 6 and region -1 both
  // come out as "Worldwide" in English and "Weltweit" in German.
  const int row = region >= 0 && region < kFmRegionNameCount ? region : 0;
  // The language index goes through effectiveLanguage before it selects a row, so the raw argument
  // never indexes the outer array directly. The returned view refers to a string literal and stays
  // valid for the whole run.
  return kFmRegionNames[static_cast<std::size_t>(effectiveLanguage(language))]
                       [static_cast<std::size_t>(row)];
}

// Fills the edit-sheet warning of the UI language with the region's bounds in MHz. With minimum
// 8750 and maximum 10800, the English text reads "... between 87.5\n MHz and 108.0 MHz ...". The
// line breaks inside each template belong to the text and differ between languages.
std::string stringMessageFMRadioPreset(int minimum, int maximum, int language) {
  // The two values fill the two "%0.1f" placeholders in order, so the minimum must come first.
  // Every template in kMessageFmRadioPreset holds exactly two such placeholders.
  return formatText(pick(kMessageFmRadioPreset, language),
                    {minimum / kTenKilohertzPerMegahertz, maximum / kTenKilohertzPerMegahertz});
}

// Builds the range label without a language argument, because the template is the same for every
// language: 8750 and 10800 give "(87.5 MHz ~ 108.0 MHz)" everywhere.
std::string fmRadioPresetRange(int minimum, int maximum) {
  // Uses the same division as stringMessageFMRadioPreset, so for the same arguments the label and
  // the warning show the same one-decimal bounds.
  return formatText("(%0.1f MHz ~ %0.1f MHz)",
                    {minimum / kTenKilohertzPerMegahertz, maximum / kTenKilohertzPerMegahertz});
}

// Returns the RDS AF box message as a view into kInformationRds. The message has no placeholders,
// so it needs no formatting and no string is built.
std::string_view stringInformationRDS(int language) {
  return pick(kInformationRds, language);
}

// Builds the presets-label hint by replacing the "%@" of the chosen template with the FM Radio
// Setting title. English gives "Check Box: [O]-No.     FM Radio Setting: [S][C]-No." and German
// gives "Kontrollkäst.: [O]-No.     FM-Radio-Einstellung: [S][C]-No.".
std::string stringShortCutFMRadioPreset(int language) {
  // The same language index goes to pick and to localizedTitle, so the hint and the title inside
  // it come from the same language. The title is read from kTitles in settings_titles.cpp.
  return formatText(pick(kShortCutFmRadioPreset, language),
                    {localizedTitle(LocalizedTitle::kFmRadioSetting, language)});
}

// Labels a speed-dial entry by its zero-based index: entry 0 gives "Speed Dial 1" in English and
// "Kurzwahl 1" in German. The format "%@ %d" places the word before the number in every language.
std::string speedDialEntryLabel(int entry, int language) {
  // The shown number is entry + 1. No range check is made here, so entry 3 yields "Speed Dial 4"
  // and a negative entry yields a number of 0 or below.
  return formatText("%@ %d", {localizedTitle(LocalizedTitle::kSpeedDial, language), entry + 1});
}

}  // namespace ui_text
