/*
 * Gives the main window's header label and the two device-panel lines in each UI language by
 * picking one entry from a per-language table. The panel functions read two tables at the same
 * index, so a phrase split over two lines keeps its halves together.
 */
#include "text/window_texts.h"

#include "text/catalog.h"

namespace ui_text {

namespace {

// Thirteen entries, index 0 English, then the languages in the order noted beside each. Every
// table here keeps that order.
const Texts kMoreTabs = {
    "More...",     // en
    "Plus...",     // fr
    "Mehr...",     // de
    "Altro...",    // it
    "詳細...",     // ja
    "더 보기...",  // ko
    "Más...",      // es
    "Meer...",     // nl
    "Больше...",   // ru
    "更多...",     // zh
    "Enemmän…",    // fi
    "Více...",     // cs
    "Więcej...",   // pl
};

// First halves of the no-device phrase, paired by index with kRecognized. Where the split falls
// differs by language: French ends here at "appareil" and goes on with "n'est reconnu".
const Texts kNoDevice = {
    "No device",   "Aucun appareil",     "Kein Gerät",     "Nessun dispositivo", "デバイスが",
    "장치 인식",   "Ningún dispositivo", "Geen apparaat",  "Устройство",         "无设备",
    "EI laitetta", "ŽÁDNÉ zařízení",     "BRAK urządzenia"};
const Texts kRecognized = {"recognized",  "n'est reconnu", "erkannt",     "riconosciuto",
                           "ありません",  "안됨",          "reconocido",  "herkend",
                           "НЕ Опознано", "已识别",        "Tunnistettu", "Rozpoznané",
                           "Rozpoznane"};
// Paired by index with kManagement. Word order follows the language, as in French "Gestion du"
// over "micrologiciel".
const Texts kFirmware = {"Firmware",
                         "Gestion du",
                         "Firmware-",
                         "Gestione",
                         "ファームウェア",
                         "펌웨어",
                         "Gestión",
                         "Firmware",
                         "Управление",
                         "固件",
                         "Laiteohjelmisto",
                         "Firmware",
                         "Oprogramowanie układowe"};
const Texts kManagement = {"Management", "micrologiciel", "Management", "Firmware",  "管理",
                           "관리",       "Firmware",      "Beheer",     "Прошивкой", "管理",
                           "Hallinta",   "Správa",        "Zarządzanie"};

}  // namespace

std::string_view headerMoreTabsText(int language) {
  return pick(kMoreTabs, language);
}

PanelLines noDeviceRecognizedLines(int language) {
  return {pick(kNoDevice, language), pick(kRecognized, language)};
}

PanelLines firmwareManagementLines(int language) {
  return {pick(kFirmware, language), pick(kManagement, language)};
}

}  // namespace ui_text
