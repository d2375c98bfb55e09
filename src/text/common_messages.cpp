// Controller-wide messages: buttons, headset controls, page titles, completed entries and status
// fragments. One table of 13 texts per message, in the order of Language.
#include "text/messages.h"

namespace ui_text::messages {

// ---- Buttons and headset controls -------------------------------------------------------------

// OK buttons; every language but Korean writes "OK".
const Texts kOk = {
    "OK",    // en
    "OK",    // fr
    "OK",    // de
    "OK",    // it
    "OK",    // ja
    "확인",  // ko
    "OK",    // es
    "OK",    // nl
    "OK",    // ru
    "OK",    // zh
    "OK",    // fi
    "OK",    // cs
    "OK",    // pl
};

// Send-e-mail button of the message box.
const Texts kSendEmail = {
    "SEND Email",         // en
    "ENVOYER un e-mail",  // fr
    "E-Mail SENDEN",      // de
    "INVIA e-mail",       // it
    "メールを送信",       // ja
    "이메일 보내기",      // ko
    "ENVIAR correo",      // es
    "E-mail VERZENDEN",   // nl
    "ОТПРАВИТЬ письмо",   // ru
    "发送电子邮件",       // zh
    "LÄHETÄ sähköposti",  // fi
    "ODESLAT e-mail",     // cs
    "WYŚLIJ e-mail",      // pl
};

// Cancel buttons.
const Texts kCancel = {
    "CANCEL",      // en
    "ANNULER",     // fr
    "ABBRECHEN",   // de
    "ANNULLA",     // it
    "キャンセル",  // ja
    "취소",        // ko
    "CANCELAR",    // es
    "ANNULEREN",   // nl
    "ОТМЕНА",      // ru
    "取消",        // zh
    "PERUUTA",     // fi
    "ZRUŠIT",      // cs
    "ANULUJ",      // pl
};

// Question boxes.
const Texts kYes = {
    "YES",    // en
    "OUI",    // fr
    "JA",     // de
    "SÌ",     // it
    "はい",   // ja
    "예",     // ko
    "SÍ",     // es
    "JA",     // nl
    "ДА",     // ru
    "是",     // zh
    "KYLLÄ",  // fi
    "ANO",    // cs
    "TAK",    // pl
};

// Question boxes; Italian and Spanish write the same word as English.
const Texts kNo = {
    "NO",      // en
    "NON",     // fr
    "NEIN",    // de
    "NO",      // it
    "いいえ",  // ja
    "아니요",  // ko
    "NO",      // es
    "NEE",     // nl
    "НЕТ",     // ru
    "否",      // zh
    "EI",      // fi
    "NE",      // cs
    "NIE",     // pl
};

// Main button.
const Texts kBack = {
    "BACK",      // en
    "RETOUR",    // fr
    "ZURÜCK",    // de
    "INDIETRO",  // it
    "戻る",      // ja
    "뒤로",      // ko
    "ATRÁS",     // es
    "TERUG",     // nl
    "НАЗАД",     // ru
    "返回",      // zh
    "TAKAISIN",  // fi
    "ZPĚT",      // cs
    "WSTECZ",    // pl
};

// Main button; also named in the device-selection ready text.
const Texts kNext = {
    "NEXT",       // en
    "SUIVANT",    // fr
    "WEITER",     // de
    "AVANTI",     // it
    "次へ",       // ja
    "다음",       // ko
    "SIGUIENTE",  // es
    "VOLGENDE",   // nl
    "ДАЛЕЕ",      // ru
    "下一步",     // zh
    "SEURAAVA",   // fi
    "DALŠÍ",      // cs
    "DALEJ",      // pl
};

// Main button.
const Texts kNewDevice = {
    "NEW DEVICE",         // en
    "NOUVEL APPAREIL",    // fr
    "NEUES GERÄT",        // de
    "NUOVO DISPOSITIVO",  // it
    "新しいデバイス",     // ja
    "새 장치",            // ko
    "NUEVO DISPOSITIVO",  // es
    "NIEUW APPARAAT",     // nl
    "НОВОЕ УСТРОЙСТВО",   // ru
    "新设备",             // zh
    "UUSI LAITE",         // fi
    "NOVÉ ZAŘÍZENÍ",      // cs
    "NOWE URZĄDZENIE",    // pl
};

// Headset controls, as names that stand alone. The flashing instructions that hold a control as
// their object put it in the form each sentence needs (flashing_texts.h).
const Texts kJogDial = {
    "Jog Dial",              // en
    "Molette",               // fr
    "Drehregler",            // de
    "Rotella",               // it
    "ジョグダイヤル",        // ja
    "조그 다이얼",           // ko
    "Dial giratorio",        // es
    "Draaiknop",             // nl
    "Поворотный регулятор",  // ru
    "旋钮",                  // zh
    "Säätörulla",            // fi
    "Otočný ovladač",        // cs
    "Pokrętło",              // pl
};

const Texts kPhoneButton = {
    "Phone Button",       // en
    "Bouton Téléphone",   // fr
    "Telefontaste",       // de
    "Tasto Telefono",     // it
    "電話ボタン",         // ja
    "전화 버튼",          // ko
    "Botón de teléfono",  // es
    "Telefoonknop",       // nl
    "Кнопка телефона",    // ru
    "电话按钮",           // zh
    "Puhelinpainike",     // fi
    "Tlačítko telefonu",  // cs
    "Przycisk telefonu",  // pl
};

const Texts kCenterButton = {
    "Center Button",        // en
    "Bouton central",       // fr
    "Mitteltaste",          // de
    "Tasto centrale",       // it
    "センターボタン",       // ja
    "센터 버튼",            // ko
    "Botón central",        // es
    "Middelste knop",       // nl
    "Центральная кнопка",   // ru
    "中央按钮",             // zh
    "Keskipainike",         // fi
    "Prostřední tlačítko",  // cs
    "Przycisk środkowy",    // pl
};

const Texts kPlusButton = {
    "[+] Button",    // en
    "Bouton [+]",    // fr
    "[+]-Taste",     // de
    "Tasto [+]",     // it
    "[+]ボタン",     // ja
    "[+] 버튼",      // ko
    "Botón [+]",     // es
    "[+]-knop",      // nl
    "Кнопка [+]",    // ru
    "[+] 按钮",      // zh
    "[+]-painike",   // fi
    "Tlačítko [+]",  // cs
    "Przycisk [+]",  // pl
};

const Texts kMinusButton = {
    "[-] Button",    // en
    "Bouton [-]",    // fr
    "[-]-Taste",     // de
    "Tasto [-]",     // it
    "[-]ボタン",     // ja
    "[-] 버튼",      // ko
    "Botón [-]",     // es
    "[-]-knop",      // nl
    "Кнопка [-]",    // ru
    "[-] 按钮",      // zh
    "[-]-painike",   // fi
    "Tlačítko [-]",  // cs
    "Przycisk [-]",  // pl
};

const Texts kLeftButton = {
    "[L] Button",    // en
    "Bouton [L]",    // fr
    "[L]-Taste",     // de
    "Tasto [L]",     // it
    "[L]ボタン",     // ja
    "[L] 버튼",      // ko
    "Botón [L]",     // es
    "[L]-knop",      // nl
    "Кнопка [L]",    // ru
    "[L] 按钮",      // zh
    "[L]-painike",   // fi
    "Tlačítko [L]",  // cs
    "Przycisk [L]",  // pl
};

const Texts kRightButton = {
    "[R] Button",    // en
    "Bouton [R]",    // fr
    "[R]-Taste",     // de
    "Tasto [R]",     // it
    "[R]ボタン",     // ja
    "[R] 버튼",      // ko
    "Botón [R]",     // es
    "[R]-knop",      // nl
    "Кнопка [R]",    // ru
    "[R] 按钮",      // zh
    "[R]-painike",   // fi
    "Tlačítko [R]",  // cs
    "Przycisk [R]",  // pl
};

const Texts kPttButton = {
    "PTT Button",    // en
    "Bouton PTT",    // fr
    "PTT-Taste",     // de
    "Tasto PTT",     // it
    "PTTボタン",     // ja
    "PTT 버튼",      // ko
    "Botón PTT",     // es
    "PTT-knop",      // nl
    "Кнопка PTT",    // ru
    "PTT 按钮",      // zh
    "PTT-painike",   // fi
    "Tlačítko PTT",  // cs
    "Przycisk PTT",  // pl
};

const Texts kPairingButton = {
    "Pairing Button",           // en
    "Bouton d'appairage",       // fr
    "Kopplungstaste",           // de
    "Tasto di abbinamento",     // it
    "ペアリングボタン",         // ja
    "페어링 버튼",              // ko
    "Botón de emparejamiento",  // es
    "Koppelknop",               // nl
    "Кнопка сопряжения",        // ru
    "配对按钮",                 // zh
    "Pariliitospainike",        // fi
    "Tlačítko párování",        // cs
    "Przycisk parowania",       // pl
};

// Recognition-page buttons: the maker's own products and the OEM products.
const Texts kOrvaProduct = {
    "Orva Standard Products",       // en
    "Produits standard Orva",       // fr
    "Orva-Standardprodukte",        // de
    "Prodotti standard Orva",       // it
    "Orva標準製品",                 // ja
    "Orva 표준 제품",               // ko
    "Productos estándar de Orva",   // es
    "Standaardproducten van Orva",  // nl
    "Стандартные продукты Orva",    // ru
    "Orva 标准产品",                // zh
    "Orvan vakiotuotteet",          // fi
    "Standardní produkty Orva",     // cs
    "Produkty standardowe Orva",    // pl
};

const Texts kOemProduct = {
    "Orva OEM Products",      // en
    "Produits OEM Orva",      // fr
    "OEM-Produkte von Orva",  // de
    "Prodotti OEM Orva",      // it
    "OrvaOEM製品",            // ja
    "Orva OEM 제품",          // ko
    "Productos OEM de Orva",  // es
    "Orva OEM-producten",     // nl
    "Устройства OEM Orva",    // ru
    "Orva OEM 产品",          // zh
    "Orvan OEM-tuotteet",     // fi
    "Produkty OEM Orva",      // cs
    "Produkty OEM Orva",      // pl
};

// ---- Page titles, modes 2 to 9 ----------------------------------------------------------------

// Mode 2, application update.
const Texts kTitleManagerUpdate = {
    "MANAGER UPDATE",                   // en
    "MISE À JOUR DU GESTIONNAIRE",      // fr
    "MANAGER-UPDATE",                   // de
    "AGGIORNAMENTO DEL GESTORE",        // it
    "マネージャーのアップデート",       // ja
    "매니저 업데이트",                  // ko
    "ACTUALIZACIÓN DEL ADMINISTRADOR",  // es
    "BEHEERPROGRAMMA-UPDATE",           // nl
    "ОБНОВЛЕНИЕ МЕНЕДЖЕРА",             // ru
    "管理器更新",                       // zh
    "HALLINTAOHJELMAN PÄIVITYS",        // fi
    "AKTUALIZACE SPRÁVCE",              // cs
    "AKTUALIZACJA MENEDŻERA",           // pl
};

// Mode 3, device selection.
const Texts kTitleWelcome = {
    "WELCOME",           // en
    "BIENVENUE",         // fr
    "WILLKOMMEN",        // de
    "BENVENUTO",         // it
    "ようこそ",          // ja
    "환영합니다",        // ko
    "BIENVENIDO",        // es
    "WELKOM",            // nl
    "ДОБРО ПОЖАЛОВАТЬ",  // ru
    "欢迎",              // zh
    "TERVETULOA",        // fi
    "VÍTEJTE",           // cs
    "WITAMY",            // pl
};

// Mode 4, recognition.
const Texts kTitleDeviceRecognition = {
    "DEVICE RECOGNITION",              // en
    "RECONNAISSANCE DE L'APPAREIL",    // fr
    "GERÄTEERKENNUNG",                 // de
    "RICONOSCIMENTO DEL DISPOSITIVO",  // it
    "デバイスの認識",                  // ja
    "장치 인식",                       // ko
    "RECONOCIMIENTO DEL DISPOSITIVO",  // es
    "APPARAATHERKENNING",              // nl
    "РАСПОЗНАВАНИЕ УСТРОЙСТВА",        // ru
    "设备识别",                        // zh
    "LAITTEEN TUNNISTUS",              // fi
    "ROZPOZNÁNÍ ZAŘÍZENÍ",             // cs
    "ROZPOZNAWANIE URZĄDZENIA",        // pl
};

// Mode 5, firmware update.
const Texts kTitleFirmwareUpdate = {
    "FIRMWARE UPDATE",                         // en
    "MISE À JOUR DU MICROLOGICIEL",            // fr
    "FIRMWARE-UPDATE",                         // de
    "AGGIORNAMENTO DEL FIRMWARE",              // it
    "ファームウェアのアップデート",            // ja
    "펌웨어 업데이트",                         // ko
    "ACTUALIZACIÓN DEL FIRMWARE",              // es
    "FIRMWARE-UPDATE",                         // nl
    "ОБНОВЛЕНИЕ ПРОШИВКИ",                     // ru
    "固件更新",                                // zh
    "LAITEOHJELMISTON PÄIVITYS",               // fi
    "AKTUALIZACE FIRMWARU",                    // cs
    "AKTUALIZACJA OPROGRAMOWANIA UKŁADOWEGO",  // pl
};

// Mode 6, firmware restore.
const Texts kTitleFirmwareRestore = {
    "FIRMWARE RESTORE",                        // en
    "RESTAURATION DU MICROLOGICIEL",           // fr
    "FIRMWARE-ZURÜCKSETZUNG",                  // de
    "RIPRISTINO DEL FIRMWARE",                 // it
    "ファームウェアの復旧",                    // ja
    "펌웨어 복구",                             // ko
    "RESTAURACIÓN DEL FIRMWARE",               // es
    "FIRMWAREHERSTEL",                         // nl
    "ВОССТАНОВЛЕНИЕ ПРОШИВКИ",                 // ru
    "固件还原",                                // zh
    "LAITEOHJELMISTON PALAUTUS",               // fi
    "OBNOVENÍ FIRMWARU",                       // cs
    "PRZYWRACANIE OPROGRAMOWANIA UKŁADOWEGO",  // pl
};

// Modes 7, 8 and 9, the settings pages.
const Texts kTitleDeviceSetting = {
    "DEVICE SETTING",                 // en
    "PARAMÈTRES DE L'APPAREIL",       // fr
    "GERÄTEEINSTELLUNG",              // de
    "IMPOSTAZIONI DEL DISPOSITIVO",   // it
    "デバイス設定",                   // ja
    "장치 설정",                      // ko
    "CONFIGURACIÓN DEL DISPOSITIVO",  // es
    "APPARAATINSTELLING",             // nl
    "НАСТРОЙКИ УСТРОЙСТВА",           // ru
    "设备设置",                       // zh
    "LAITEASETUKSET",                 // fi
    "NASTAVENÍ ZAŘÍZENÍ",             // cs
    "USTAWIENIA URZĄDZENIA",          // pl
};

const std::array<const Texts*, kLastMode - kFirstMode + 1> kModeTitles = {
    &kTitleManagerUpdate,   &kTitleWelcome,       &kTitleDeviceRecognition, &kTitleFirmwareUpdate,
    &kTitleFirmwareRestore, &kTitleDeviceSetting, &kTitleDeviceSetting,     &kTitleDeviceSetting};

// Any other mode: English in every language.
const Texts kModeNotAvailable = {
    "MODE NOT AVAILABLE",  // en
    "MODE NOT AVAILABLE",  // fr
    "MODE NOT AVAILABLE",  // de
    "MODE NOT AVAILABLE",  // it
    "MODE NOT AVAILABLE",  // ja
    "MODE NOT AVAILABLE",  // ko
    "MODE NOT AVAILABLE",  // es
    "MODE NOT AVAILABLE",  // nl
    "MODE NOT AVAILABLE",  // ru
    "MODE NOT AVAILABLE",  // zh
    "MODE NOT AVAILABLE",  // fi
    "MODE NOT AVAILABLE",  // cs
    "MODE NOT AVAILABLE",  // pl
};

// ---- Completed entries -------------------------------------------------------------------------

// Recognition page after a relaunch: the form and the word it takes, update (mode 5) or
// restore (any other mode). In German the word carries its own separator.
const Texts kContinueFirmware = {
    "continue the firmware %@",                // en
    "Continuer la %@ du micrologiciel",        // fr
    "Firmware%@ fortsetzen",                   // de
    "Continuare %@ del firmware",              // it
    "ファームウェアの%@を続行",                // ja
    "펌웨어 %@ 계속",                          // ko
    "Continuar la %@ del firmware",            // es
    "Doorgaan met het %@ van de firmware",     // nl
    "Продолжить %@ прошивки",                  // ru
    "继续%@固件",                              // zh
    "Jatka laiteohjelmiston %@",               // fi
    "Pokračovat v %@ firmwaru",                // cs
    "Kontynuuj %@ oprogramowania układowego",  // pl
};

const Texts kWordUpdate = {
    "update",           // en
    "mise à jour",      // fr
    "-Update",          // de
    "l'aggiornamento",  // it
    "アップデート",     // ja
    "업데이트",         // ko
    "actualización",    // es
    "bijwerken",        // nl
    "обновление",       // ru
    "更新",             // zh
    "päivitystä",       // fi
    "aktualizaci",      // cs
    "aktualizację",     // pl
};

const Texts kWordRestore = {
    "restore",         // en
    "restauration",    // fr
    " Zurücks.",       // de
    "il ripristino",   // it
    "復旧",            // ja
    "복구",            // ko
    "restauración",    // es
    "herstellen",      // nl
    "восстановление",  // ru
    "还原",            // zh
    "palautusta",      // fi
    "obnovení",        // cs
    "przywracanie",    // pl
};

// ---- Status fragments and other controller-wide messages --------------------------------------

// Status fragments.
const Texts kCannotOpenUsb = {
    "Cannot open USB",                        // en
    "Impossible d'ouvrir l'USB",              // fr
    "USB kann nicht geöffnet werden",         // de
    "Impossibile aprire la connessione USB",  // it
    "USBを開けません",                        // ja
    "USB를 열 수 없습니다",                   // ko
    "No se puede abrir el USB",               // es
    "Kan USB niet openen",                    // nl
    "Не удаётся открыть USB",                 // ru
    "无法打开 USB",                           // zh
    "USB-yhteyttä ei voi avata",              // fi
    "Nelze otevřít USB",                      // cs
    "Nie można otworzyć USB",                 // pl
};

const Texts kFirmwareManagementMode = {
    "Firmware management mode",                    // en
    "Mode de gestion du micrologiciel",            // fr
    "Firmware-Verwaltungsmodus",                   // de
    "Modalità di gestione del firmware",           // it
    "ファームウェア管理モード",                    // ja
    "펌웨어 관리 모드",                            // ko
    "Modo de gestión del firmware",                // es
    "Firmwarebeheermodus",                         // nl
    "Режим управления прошивкой",                  // ru
    "固件管理模式",                                // zh
    "Laiteohjelmiston hallintatila",               // fi
    "Režim správy firmwaru",                       // cs
    "Tryb zarządzania oprogramowaniem układowym",  // pl
};

const Texts kNotRecognizedDevice = {
    "Not the recognized device",          // en
    "Ce n'est pas l'appareil reconnu",    // fr
    "Nicht das erkannte Gerät",           // de
    "Non è il dispositivo riconosciuto",  // it
    "認識されたデバイスではありません",   // ja
    "인식된 장치가 아닙니다",             // ko
    "No es el dispositivo reconocido",    // es
    "Niet het herkende apparaat",         // nl
    "Это не распознанное устройство",     // ru
    "不是已识别的设备",                   // zh
    "Tämä ei ole tunnistettu laite",      // fi
    "Nejde o rozpoznané zařízení",        // cs
    "To nie jest rozpoznane urządzenie",  // pl
};

// A unit that stopped answering during a recognition or a save.
const Texts kDeviceNotAnswering = {
    "The device does not respond. Reconnect it and try again",                                // en
    "L'appareil ne répond pas. Reconnectez-le et réessayez",                                  // fr
    "Das Gerät reagiert nicht. Schließen Sie es erneut an und versuchen Sie es noch einmal",  // de
    "Il dispositivo non risponde. Ricollegarlo e riprovare",                                  // it
    "デバイスが応答しません。接続し直してから、もう一度お試しください",                       // ja
    "장치가 응답하지 않습니다. 다시 연결한 후 다시 시도하십시오",                             // ko
    "El dispositivo no responde. Vuelva a conectarlo e inténtelo de nuevo",                   // es
    "Het apparaat reageert niet. Sluit het opnieuw aan en probeer het nog eens",              // nl
    "Устройство не отвечает. Подключите его заново и повторите попытку",                      // ru
    "设备无响应。请重新连接设备后重试",                                                       // zh
    "Laite ei vastaa. Kytke laite uudelleen ja yritä sitten uudestaan",                       // fi
    "Zařízení neodpovídá. Připojte ho znovu a zkuste to ještě jednou",                        // cs
    "Urządzenie nie odpowiada. Podłącz je ponownie i spróbuj jeszcze raz",                    // pl
};

const Texts kCannotMakeBackupFirmware = {
    "Cannot make backup firmware",                                   // en
    "Impossible de sauvegarder le micrologiciel",                    // fr
    "Firmware-Sicherung nicht möglich",                              // de
    "Impossibile eseguire il backup del firmware",                   // it
    "ファームウェアのバックアップを作成できません",                  // ja
    "펌웨어를 백업할 수 없습니다",                                   // ko
    "No se puede hacer la copia de seguridad del firmware",          // es
    "Kan geen back-up van de firmware maken",                        // nl
    "Не удаётся создать резервную копию прошивки",                   // ru
    "无法备份固件",                                                  // zh
    "Laiteohjelmistoa ei voi varmuuskopioida",                       // fi
    "Nelze zálohovat firmware",                                      // cs
    "Nie można utworzyć kopii zapasowej oprogramowania układowego",  // pl
};

const Texts kTryAgain = {
    "Try again",               // en
    "Réessayez",               // fr
    "Erneut versuchen",        // de
    "Riprovare",               // it
    "もう一度お試しください",  // ja
    "다시 시도하십시오",       // ko
    "Inténtelo de nuevo",      // es
    "Probeer het opnieuw",     // nl
    "Повторите попытку",       // ru
    "请重试",                  // zh
    "Yritä uudelleen",         // fi
    "Zkuste to znovu",         // cs
    "Spróbuj ponownie",        // pl
};

// Update page.
const Texts kCameraUpdateFail = {
    "Camera firmware update failed",                                 // en
    "Échec de la mise à jour du micrologiciel de la caméra",         // fr
    "Kamera-Firmware-Update fehlgeschlagen",                         // de
    "Aggiornamento del firmware della videocamera non riuscito",     // it
    "カメラのファームウェアのアップデートに失敗しました",            // ja
    "카메라 펌웨어 업데이트 실패",                                   // ko
    "Error al actualizar el firmware de la cámara",                  // es
    "Bijwerken van camerafirmware mislukt",                          // nl
    "Не удалось обновить прошивку камеры",                           // ru
    "相机固件更新失败",                                              // zh
    "Kameran laiteohjelmiston päivitys epäonnistui",                 // fi
    "Aktualizace firmwaru kamery se nezdařila",                      // cs
    "Nie udało się zaktualizować oprogramowania układowego kamery",  // pl
};

// Unicode date-format pattern of backup dates.
const Texts kDateFormat = {
    "MM/dd/yyyy HH:mm:ss",  // en
    "dd/MM/yyyy HH:mm:ss",  // fr
    "dd.MM.yyyy HH:mm:ss",  // de
    "dd/MM/yyyy HH:mm:ss",  // it
    "yyyy/MM/dd HH:mm:ss",  // ja
    "yyyy.MM.dd HH:mm:ss",  // ko
    "dd/MM/yyyy HH:mm:ss",  // es
    "MM/dd/yyyy HH:mm:ss",  // nl
    "MM/dd/yyyy HH:mm:ss",  // ru
    "MM/dd/yyyy HH:mm:ss",  // zh
    "MM/dd/yyyy HH:mm:ss",  // fi
    "dd/MM/yyyy HH:mm:ss",  // cs
    "dd/MM/yyyy HH:mm:ss",  // pl
};

// Settings pop-up items.
const Texts kEnable = {
    "Enable",        // en
    "Activer",       // fr
    "Aktivieren",    // de
    "Attiva",        // it
    "有効にする",    // ja
    "켜기",          // ko
    "Activar",       // es
    "Inschakelen",   // nl
    "Включить",      // ru
    "启用",          // zh
    "Ota käyttöön",  // fi
    "Povolit",       // cs
    "Włącz",         // pl
};

const Texts kDisable = {
    "Disable",          // en
    "Désactiver",       // fr
    "Deaktivieren",     // de
    "Disattiva",        // it
    "無効にする",       // ja
    "끄기",             // ko
    "Desactivar",       // es
    "Uitschakelen",     // nl
    "Выключить",        // ru
    "禁用",             // zh
    "Poista käytöstä",  // fi
    "Zakázat",          // cs
    "Wyłącz",           // pl
};

// Values in a backup listing.
const Texts kEnabled = {
    "Enabled",       // en
    "Activé",        // fr
    "Aktiviert",     // de
    "Attivato",      // it
    "有効",          // ja
    "켜짐",          // ko
    "Activado",      // es
    "Ingeschakeld",  // nl
    "Включено",      // ru
    "已启用",        // zh
    "Käytössä",      // fi
    "Povoleno",      // cs
    "Włączone",      // pl
};

const Texts kDisabled = {
    "Disabled",       // en
    "Désactivé",      // fr
    "Deaktiviert",    // de
    "Disattivato",    // it
    "無効",           // ja
    "꺼짐",           // ko
    "Desactivado",    // es
    "Uitgeschakeld",  // nl
    "Выключено",      // ru
    "已禁用",         // zh
    "Pois käytöstä",  // fi
    "Zakázáno",       // cs
    "Wyłączone",      // pl
};

// Unit word.
const Texts kSeconds = {
    "seconds",   // en
    "secondes",  // fr
    "Sekunden",  // de
    "secondi",   // it
    "秒",        // ja
    "초",        // ko
    "segundos",  // es
    "seconden",  // nl
    "секунд",    // ru
    "秒",        // zh
    "sekuntia",  // fi
    "sekund",    // cs
    "sekund",    // pl
};

// Settings and update pages.
const Texts kRecognizedDeviceNotSelected = {
    "Recognized device is not connected or is not the same as the connected "
    "device.\nSelect appropriate device.",  // en
    "L'appareil reconnu n'est pas connecté ou ne correspond pas à l'appareil "
    "connecté.\nSélectionnez l'appareil approprié.",  // fr
    "Das erkannte Gerät ist nicht angeschlossen oder entspricht nicht dem angeschlossenen "
    "Gerät.\nWählen Sie das passende Gerät aus.",  // de
    "Il dispositivo riconosciuto non è collegato o non corrisponde al dispositivo "
    "collegato.\nSelezionare il dispositivo appropriato.",  // it
    "認識されたデバイスが接続されていないか、接続されているデバイスと異なります。\n適切なデ"
    "バイスを選択してください。",  // ja
    "인식된 장치가 연결되어 있지 않거나 연결된 장치와 다릅니다.\n올바른 장치를 "
    "선택하십시오.",  // ko
    "El dispositivo reconocido no está conectado o no coincide con el dispositivo "
    "conectado.\nSeleccione el dispositivo adecuado.",  // es
    "Het herkende apparaat is niet aangesloten of komt niet overeen met het aangesloten "
    "apparaat.\nSelecteer het juiste apparaat.",  // nl
    "Распознанное устройство не подключено или не совпадает с подключённым "
    "устройством.\nВыберите подходящее устройство.",                     // ru
    "已识别的设备未连接，或与所连接的设备不一致。\n请选择正确的设备。",  // zh
    "Tunnistettu laite ei ole liitettynä tai se ei ole sama kuin liitetty laite.\nValitse "
    "oikea laite.",  // fi
    "Rozpoznané zařízení není připojeno nebo se liší od připojeného zařízení.\nVyberte "
    "odpovídající zařízení.",  // cs
    "Rozpoznane urządzenie nie jest podłączone lub różni się od podłączonego "
    "urządzenia.\nWybierz właściwe urządzenie.",  // pl
};

// About box, update page; French and German write the same word as English.
const Texts kVersion = {
    "Version",     // en
    "Version",     // fr
    "Version",     // de
    "Versione",    // it
    "バージョン",  // ja
    "버전",        // ko
    "Versión",     // es
    "Versie",      // nl
    "Версия",      // ru
    "版本",        // zh
    "Versio",      // fi
    "Verze",       // cs
    "Wersja",      // pl
};

// The word for firmware inside the flashing messages ("the previous %@ file"), in the case that
// sentence needs; Italian, Spanish and Dutch write the same word as English.
const Texts kFirmware = {
    "firmware",                   // en
    "micrologiciel",              // fr
    "Firmware",                   // de
    "firmware",                   // it
    "ファームウェア",             // ja
    "펌웨어",                     // ko
    "firmware",                   // es
    "firmware",                   // nl
    "прошивки",                   // ru
    "固件",                       // zh
    "laiteohjelmisto",            // fi
    "firmwaru",                   // cs
    "oprogramowania układowego",  // pl
};

// Update page.
const Texts kCannotUpdateZoraviraz = {
    "Firmware version is not supported by the TOVASK EVO. Update to the latest version of TOVASK "
    "EVO firmware.",  // en
    "Cette version du micrologiciel n'est pas prise en charge par le TOVASK EVO. Mettez à jour le "
    "micrologiciel du TOVASK EVO vers la dernière version.",  // fr
    "Diese Firmware-Version wird von TOVASK EVO nicht unterstützt. Aktualisieren Sie TOVASK EVO "
    "auf die neueste Firmware-Version.",  // de
    "La versione del firmware non è supportata dal TOVASK EVO. Aggiornare il firmware del TOVASK "
    "EVO all'ultima versione.",  // it
    "このファームウェアバージョンはTOVASK EVOでサポートされていません。TOVASK "
    "EVOのファームウェアを最新バージョンにアップデートしてください。",  // ja
    "이 펌웨어 버전은 TOVASK EVO에서 지원되지 않습니다. TOVASK EVO 펌웨어를 최신 버전으로 "
    "업데이트하십시오.",  // ko
    "El TOVASK EVO no admite esta versión del firmware. Actualice el firmware del TOVASK EVO a la "
    "última versión.",  // es
    "Deze firmwareversie wordt niet ondersteund door de TOVASK EVO. Werk de firmware van de TOVASK "
    "EVO bij naar de nieuwste versie.",  // nl
    "Эта версия прошивки не поддерживается устройством TOVASK EVO. Обновите прошивку TOVASK EVO до "
    "последней версии.",                                                  // ru
    "TOVASK EVO 不支持此固件版本。请将 TOVASK EVO 固件更新到最新版本。",  // zh
    "TOVASK EVO ei tue tätä laiteohjelmistoversiota. Päivitä TOVASK EVO:n laiteohjelmisto "
    "uusimpaan versioon.",  // fi
    "Tato verze firmwaru není zařízením TOVASK EVO podporována. Aktualizujte firmware TOVASK EVO "
    "na nejnovější verzi.",  // cs
    "Ta wersja oprogramowania układowego nie jest obsługiwana przez TOVASK EVO. Zaktualizuj "
    "oprogramowanie układowe TOVASK EVO do najnowszej wersji.",  // pl
};

// Camera update, recognition.
const Texts kCheckSdCard = {
    "Check your SD Card",            // en
    "Vérifiez votre carte SD",       // fr
    "Überprüfen Sie Ihre SD-Karte",  // de
    "Controllare la scheda SD",      // it
    "SDカードを確認してください",    // ja
    "SD 카드를 확인하십시오",        // ko
    "Compruebe la tarjeta SD",       // es
    "Controleer uw SD-kaart",        // nl
    "Проверьте SD-карту",            // ru
    "请检查 SD 卡",                  // zh
    "Tarkista SD-kortti",            // fi
    "Zkontrolujte kartu SD",         // cs
    "Sprawdź kartę SD",              // pl
};

}  // namespace ui_text::messages
