// Setting titles in the form that the sentences naming them need.
#include "text/catalog.h"
#include "text/settings_texts.h"

#include <cstddef>
#include <span>

namespace ui_text {
namespace {

using LT = LocalizedTitle;

struct TitleForm {
  LocalizedTitle title;
  std::string_view form;
};

// The forms one language gives its titles in one kind of sentence; a title not listed reads as
// it stands.
struct LanguageForms {
  Language language;
  std::span<const TitleForm> forms;
};

// Russian "сохранить %@" and "восстановить %@" take the accusative; mid-sentence the setting is
// named in sentence case.
constexpr TitleForm kRussianAccusative[] = {
    {LT::kDeviceSetting, "настройки устройства"},
    {LT::kVoxIntercom, "голосовую активацию связи"},
    {LT::kVoxPhone, "голосовую активацию телефона"},
    {LT::kFmRadioSetting, "настройки радио"},
    {LT::kAudioChannelTimeout, "задержку звукового канала"},
    {LT::kRadioTransmitGain, "уровень радиопередачи"},
    {LT::kSpeedDialSetting, "настройки быстрого набора"},
    {LT::kSpeedDial, "быстрый набор"},
};

// German "Speichern der %@" takes a feminine title in the genitive.
constexpr TitleForm kGermanFeminine[] = {
    {LT::kVoxPhone, "VOX-Telefon-Einstellung"},
    {LT::kAudioChannelTimeout, "Audiokanal-Time-out-Einstellung"},
};

// Czech "uložit %@" takes the accusative.
constexpr TitleForm kCzechAccusative[] = {
    {LT::kAudioChannelTimeout, "Prodlevu zvukového kanálu"},
};

// Polish "Nie można zapisać %@": the negated verb takes the genitive.
constexpr TitleForm kPolishGenitive[] = {
    {LT::kDeviceSetting, "Ustawień urządzenia"},
    {LT::kVoxIntercom, "Interkomu VOX"},
    {LT::kVoxPhone, "Telefonu VOX"},
    {LT::kFmRadioSetting, "Ustawień radia FM"},
    {LT::kAudioChannelTimeout, "Limitu czasu kanału audio"},
    {LT::kRadioTransmitGain, "Wzmocnienia sygnału radiowego"},
    {LT::kSpeedDialSetting, "Ustawień szybkiego wybierania"},
};

// German "%@-Zurücksetzung" makes the title the first part of a compound: with its linking "s"
// or "n", hyphens throughout and no abbreviation.
constexpr TitleForm kGermanCompound[] = {
    {LT::kDeviceSetting, "Geräteeinstellungs"},
    {LT::kVoxIntercom, "VOX-Sprechanlagen"},
    {LT::kFmRadioSetting, "FM-Radio-Einstellungs"},
    {LT::kAudioChannelTimeout, "Audiokanal-Time-out"},
    {LT::kRadioTransmitGain, "Radio-Übertragungsverstärkungs"},
};

constexpr LanguageForms kCannotSave[] = {
    {kGerman, kGermanFeminine},
    {kRussian, kRussianAccusative},
    {kCzech, kCzechAccusative},
    {kPolish, kPolishGenitive},
};
// Czech and Polish show the English sentence, with the title as it stands.
constexpr LanguageForms kCannotRestore[] = {
    {kGerman, kGermanCompound},
    {kRussian, kRussianAccusative},
};

// By TitleSentence.
constexpr std::span<const LanguageForms> kFormsBySentence[] = {kCannotSave, kCannotRestore};

}  // namespace

std::string_view titleInSentence(LocalizedTitle title, TitleSentence sentence, int language) {
  const int effective = effectiveLanguage(language);
  for (const LanguageForms& forms : kFormsBySentence[static_cast<std::size_t>(sentence)]) {
    if (forms.language != effective) continue;
    for (const TitleForm& row : forms.forms) {
      if (row.title == title) return row.form;
    }
  }
  return localizedTitle(title, language);
}

}  // namespace ui_text
