/*
 * Turns a settings item's persistent-store key into a localized title through titleOfItem, which
 * checks the speed-dial key range first and then the kItemTitles rows. It then fills the "Cannot
 * save" pattern with that title in its in-sentence form. The remaining functions pick fixed button
 * titles by language from 13-slot tables.
 */
#include "text/settings_frame_texts.h"

#include "text/catalog.h"
#include "text/format.h"
#include "text/settings_texts.h"

#include <optional>

namespace ui_text {
namespace {

struct ItemTitle {
  int item;
  LocalizedTitle title;
};
// Row order does not matter, because titleOfItem returns the first row whose key matches. A key
// listed nowhere has no title.
constexpr ItemTitle kItemTitles[] = {
    {kItemEdr, LocalizedTitle::kEdr},
    {kItemDeviceSetting, LocalizedTitle::kDeviceSetting},
    {kItemVoxIntercom, LocalizedTitle::kVoxIntercom},
    {kItemVoxPhone, LocalizedTitle::kVoxPhone},
    {kItemFmRadioSetting, LocalizedTitle::kFmRadioSetting},
    {kItemAudioChannelTimeout, LocalizedTitle::kAudioChannelTimeout},
    {kItemRadioTransmitGain, LocalizedTitle::kRadioTransmitGain},
};

// Each slot has exactly one "%@", which takes the title. The slots follow the language order that
// pick indexes.
constexpr Texts kCannotSave = {
    "Cannot save %@",
    "Enreg. %@ impossible",
    "Speichern der %@ nicht möglich",
    "Impossibile salvare %@",
    "%@を保存できません",
    "%@을(를) 저장할 수 없음",
    "Impos. gu. %@",
    "Kan %@ niet opslaan.",
    "Не удалось сохранить %@",
    "无法保存 %@",
    "Ei voi tallentaa kohdetta %@",
    "Nelze uložit %@",
    "Nie można zapisać %@",
};

constexpr Texts kSave = {
    "SAVE",    "ENREGISTRER", "SPEICHERN", "SALVA",    "保存",   "저장",   "GUARD.",
    "OPSLAAN", "СОХРАНИТЬ",   "保存",      "TALLENNA", "ULOŽIT", "ZAPISZ",
};

constexpr Texts kDefault = {
    "DEFAULT",   "DÉFAUT",    "STANDARD", "DEFAULT", "初期設定", "기본값",    "PREDEF.",
    "STANDAARD", "ПО УМОЛЧ.", "默认",     "OLETUS",  "VÝCHOZÍ",  "DOMYŚLNIE",
};

constexpr Texts kMoreSettings = {
    "MORE SETTINGS",      "PLUS DE PARAMÈTRES", "WEITERE EINSTELLUNGEN",
    "ALTRE IMPOSTAZIONI", "その他の設定",       "설정 더보기",
    "MÁS AJUSTES",        "MEER INSTELLINGEN",  "ДОПОЛНИТЕЛЬНЫЕ НАСТРОЙКИ",
    "更多设置",           "ENEMMÄN ASETUKSIA",  "MORE SETTINGS",
    "MORE SETTINGS",
};

constexpr Texts kClose = {
    "CLOSE",   "FERMER",  "SCHLIESSEN", "CHIUDI", "閉じる", "닫기",    "CERRAR",
    "SLUITEN", "ЗАКРЫТЬ", "关闭",       "SULJE",  "ZAVŘÍT", "ZAMKNIJ",
};

std::optional<LocalizedTitle> titleOfItem(int item) {
  // Every key from kItemSpeedDialFirst to kItemSpeedDialLast inclusive (0x2280, 0x2281 and 0x2282)
  // shares the one speed-dial title.
  if (item >= kItemSpeedDialFirst && item <= kItemSpeedDialLast) {
    return LocalizedTitle::kSpeedDialSetting;
  }
  for (const ItemTitle& row : kItemTitles) {
    if (row.item == item) return row.title;
  }
  return std::nullopt;
}

}  // namespace

std::string_view settingsItemTitle(int item, int language) {
  const auto title = titleOfItem(item);
  return title ? localizedTitle(*title, language) : std::string_view();
}

std::string vexa_string_cannot_save_in(int item, int language) {
  const auto title = titleOfItem(item);
  // titleInSentence is asked for the form the title takes inside this message, which may differ
  // from what settingsItemTitle returns. A key without a title fills the place with an empty view.
  return formatText(
      pick(kCannotSave, language),
      {title ? titleInSentence(*title, TitleSentence::kCannotSave, language) : std::string_view()});
}

std::string_view vexa_string_save_in(int language) {
  return pick(kSave, language);
}

std::string_view vexa_string_default_in(int language) {
  return pick(kDefault, language);
}

std::string_view vexa_string_more_settings_in(int language) {
  return pick(kMoreSettings, language);
}

std::string_view vexa_string_close_in(int language) {
  return pick(kClose, language);
}

}  // namespace ui_text
