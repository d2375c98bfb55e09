// Messages of the update and restore pages, their worker, timer and downloads. One table of 13
// texts per message, in the order of Language.
#include "text/update_messages.h"

namespace ui_text::messages {

// ---- Backup, checks and loader messages --------------------------------------------------------

// Restore page without a usable settings backup.
const Texts kNoBackupFirmware = {
    "NO backup firmware",                              // en
    "AUCUNE sauvegarde du micrologiciel",              // fr
    "KEINE Firmware-Sicherung",                        // de
    "NESSUN backup del firmware",                      // it
    "ファームウェアのバックアップがありません",        // ja
    "펌웨어 백업 없음",                                // ko
    "NO hay copia de seguridad del firmware",          // es
    "GEEN back-up van de firmware",                    // nl
    "НЕТ резервной копии прошивки",                    // ru
    "没有固件备份",                                    // zh
    "EI laiteohjelmiston varmuuskopiota",              // fi
    "ŽÁDNÁ záloha firmwaru",                           // cs
    "BRAK kopii zapasowej oprogramowania układowego",  // pl
};

// Restore page with a settings backup it refused: unreadable, a digest that does not match, or a
// value the restore writes missing.
const Texts kBackupFirmwareDamaged = {
    "Backup firmware is damaged or not valid",                                     // en
    "La sauvegarde du micrologiciel est endommagée ou non valide",                 // fr
    "Die Firmware-Sicherung ist beschädigt oder ungültig",                         // de
    "Il backup del firmware è danneggiato o non valido",                           // it
    "ファームウェアのバックアップが破損しているか、無効です",                      // ja
    "펌웨어 백업이 손상되었거나 유효하지 않습니다",                                // ko
    "La copia de seguridad del firmware está dañada o no es válida",               // es
    "De back-up van de firmware is beschadigd of ongeldig",                        // nl
    "Резервная копия прошивки повреждена или недействительна",                     // ru
    "固件备份已损坏或无效",                                                        // zh
    "Laiteohjelmiston varmuuskopio on vioittunut tai virheellinen",                // fi
    "Záloha firmwaru je poškozená nebo neplatná",                                  // cs
    "Kopia zapasowa oprogramowania układowego jest uszkodzona lub nieprawidłowa",  // pl
};

const Texts kCheckingFirmware = {
    "Checking firmware",                      // en
    "Vérification du micrologiciel",          // fr
    "Firmware wird geprüft",                  // de
    "Verifica del firmware",                  // it
    "ファームウェアを確認中",                 // ja
    "펌웨어 확인 중",                         // ko
    "Comprobando el firmware",                // es
    "Firmware controleren",                   // nl
    "Проверка прошивки",                      // ru
    "正在检查固件",                           // zh
    "Tarkistetaan laiteohjelmistoa",          // fi
    "Kontrola firmwaru",                      // cs
    "Sprawdzanie oprogramowania układowego",  // pl
};

const Texts kCheckingBackupFirmware = {
    "Checking backup firmware",                               // en
    "Vérification du micrologiciel de sauvegarde",            // fr
    "Sicherungs-Firmware wird geprüft",                       // de
    "Verifica del firmware di backup",                        // it
    "バックアップファームウェアを確認中",                     // ja
    "백업 펌웨어 확인 중",                                    // ko
    "Comprobando el firmware de la copia de seguridad",       // es
    "Firmware van de back-up controleren",                    // nl
    "Проверка резервной прошивки",                            // ru
    "正在检查备份固件",                                       // zh
    "Tarkistetaan varmuuskopion laiteohjelmistoa",            // fi
    "Kontrola záložního firmwaru",                            // cs
    "Sprawdzanie kopii zapasowej oprogramowania układowego",  // pl
};

const Texts kCannotAccessFirmware = {
    "Cannot access firmware",                     // en
    "Impossible d'accéder au micrologiciel",      // fr
    "Kein Zugriff auf die Firmware",              // de
    "Impossibile accedere al firmware",           // it
    "ファームウェアにアクセスできません",         // ja
    "펌웨어에 액세스할 수 없습니다",              // ko
    "No se puede acceder al firmware",            // es
    "Geen toegang tot de firmware",               // nl
    "Нет доступа к прошивке",                     // ru
    "无法访问固件",                               // zh
    "Laiteohjelmistoon ei päästä käsiksi",        // fi
    "Nelze získat přístup k firmwaru",            // cs
    "Brak dostępu do oprogramowania układowego",  // pl
};

const Texts kCannotAllocateFileBuffer = {
    "Cannot allocate file buffer",                        // en
    "Impossible d'allouer la mémoire tampon du fichier",  // fr
    "Dateipuffer kann nicht angelegt werden",             // de
    "Impossibile allocare il buffer del file",            // it
    "ファイルバッファを確保できません",                   // ja
    "파일 버퍼를 할당할 수 없습니다",                     // ko
    "No se puede asignar el búfer del archivo",           // es
    "Kan geen bestandsbuffer toewijzen",                  // nl
    "Не удаётся выделить буфер файла",                    // ru
    "无法分配文件缓冲区",                                 // zh
    "Tiedostopuskuria ei voi varata",                     // fi
    "Nelze přidělit vyrovnávací paměť souboru",           // cs
    "Nie można przydzielić bufora pliku",                 // pl
};

const Texts kCannotOpenFirmware = {
    "Cannot open firmware",                          // en
    "Impossible d'ouvrir le micrologiciel",          // fr
    "Firmware kann nicht geöffnet werden",           // de
    "Impossibile aprire il firmware",                // it
    "ファームウェアを開けません",                    // ja
    "펌웨어를 열 수 없습니다",                       // ko
    "No se puede abrir el firmware",                 // es
    "Kan de firmware niet openen",                   // nl
    "Не удаётся открыть прошивку",                   // ru
    "无法打开固件",                                  // zh
    "Laiteohjelmistoa ei voi avata",                 // fi
    "Nelze otevřít firmware",                        // cs
    "Nie można otworzyć oprogramowania układowego",  // pl
};

const Texts kCannotLoadFirmware = {
    "Cannot load firmware",                         // en
    "Impossible de charger le micrologiciel",       // fr
    "Firmware kann nicht geladen werden",           // de
    "Impossibile caricare il firmware",             // it
    "ファームウェアを読み込めません",               // ja
    "펌웨어를 불러올 수 없습니다",                  // ko
    "No se puede cargar el firmware",               // es
    "Kan de firmware niet laden",                   // nl
    "Не удаётся загрузить прошивку",                // ru
    "无法加载固件",                                 // zh
    "Laiteohjelmistoa ei voi lukea",                // fi
    "Nelze načíst firmware",                        // cs
    "Nie można wczytać oprogramowania układowego",  // pl
};

const Texts kFirmwareCorrupted = {
    "Firmware corrupted",                       // en
    "Micrologiciel endommagé",                  // fr
    "Firmware beschädigt",                      // de
    "Firmware danneggiato",                     // it
    "ファームウェアが破損しています",           // ja
    "펌웨어가 손상되었습니다",                  // ko
    "Firmware dañado",                          // es
    "Firmware beschadigd",                      // nl
    "Прошивка повреждена",                      // ru
    "固件已损坏",                               // zh
    "Laiteohjelmisto on vioittunut",            // fi
    "Firmware je poškozený",                    // cs
    "Oprogramowanie układowe jest uszkodzone",  // pl
};

const Texts kFinishedCheckingFirmware = {
    "Finished checking firmware",                        // en
    "Vérification du micrologiciel terminée",            // fr
    "Firmware-Prüfung abgeschlossen",                    // de
    "Verifica del firmware completata",                  // it
    "ファームウェアの確認が完了しました",                // ja
    "펌웨어 확인 완료",                                  // ko
    "Comprobación del firmware finalizada",              // es
    "Controle van de firmware voltooid",                 // nl
    "Проверка прошивки завершена",                       // ru
    "固件检查完成",                                      // zh
    "Laiteohjelmiston tarkistus valmis",                 // fi
    "Kontrola firmwaru dokončena",                       // cs
    "Sprawdzanie oprogramowania układowego zakończone",  // pl
};

// Follows the processing text when no settings backup is taken.
const Texts kWithoutBackupFirmware = {
    "without backup firmware",                        // en
    "Sans sauvegarde du micrologiciel",               // fr
    "Ohne Firmware-Sicherung",                        // de
    "Senza backup del firmware",                      // it
    "ファームウェアのバックアップなし",               // ja
    "펌웨어 백업 없이",                               // ko
    "Sin copia de seguridad del firmware",            // es
    "Zonder back-up van de firmware",                 // nl
    "Без резервной копии прошивки",                   // ru
    "不备份固件",                                     // zh
    "Ilman laiteohjelmiston varmuuskopiota",          // fi
    "Bez zálohy firmwaru",                            // cs
    "Bez kopii zapasowej oprogramowania układowego",  // pl
};

// Follows the processing text before the settings backup is written.
const Texts kAboutToMakeBackupFirmware = {
    "about to make backup firmware",                              // en
    "Préparation de la sauvegarde du micrologiciel",              // fr
    "Firmware-Sicherung wird vorbereitet",                        // de
    "Preparazione del backup del firmware",                       // it
    "ファームウェアのバックアップを作成します",                   // ja
    "펌웨어 백업을 준비하는 중",                                  // ko
    "Preparando la copia de seguridad del firmware",              // es
    "Back-up van de firmware wordt voorbereid",                   // nl
    "Подготовка резервной копии прошивки",                        // ru
    "即将备份固件",                                               // zh
    "Laiteohjelmiston varmuuskopiointi alkaa",                    // fi
    "Příprava zálohy firmwaru",                                   // cs
    "Przygotowywanie kopii zapasowej oprogramowania układowego",  // pl
};

// ---- Device and transfer failures ------------------------------------------------------------

const Texts kCannotGetDevice = {
    "Cannot get device",                   // en
    "Impossible de trouver l'appareil",    // fr
    "Gerät nicht gefunden",                // de
    "Impossibile trovare il dispositivo",  // it
    "デバイスが見つかりません",            // ja
    "장치를 찾을 수 없습니다",             // ko
    "No se encuentra el dispositivo",      // es
    "Kan het apparaat niet vinden",        // nl
    "Не удаётся найти устройство",         // ru
    "找不到设备",                          // zh
    "Laitetta ei löydy",                   // fi
    "Zařízení nelze najít",                // cs
    "Nie można znaleźć urządzenia",        // pl
};

const Texts kCannotOpenDevice = {
    "Cannot open device",                 // en
    "Impossible d'ouvrir l'appareil",     // fr
    "Gerät kann nicht geöffnet werden",   // de
    "Impossibile aprire il dispositivo",  // it
    "デバイスを開けません",               // ja
    "장치를 열 수 없습니다",              // ko
    "No se puede abrir el dispositivo",   // es
    "Kan het apparaat niet openen",       // nl
    "Не удаётся открыть устройство",      // ru
    "无法打开设备",                       // zh
    "Laitetta ei voi avata",              // fi
    "Nelze otevřít zařízení",             // cs
    "Nie można otworzyć urządzenia",      // pl
};

const Texts kCannotClaimDevice = {
    "Cannot claim device",                   // en
    "Impossible de réserver l'appareil",     // fr
    "Gerät kann nicht belegt werden",        // de
    "Impossibile acquisire il dispositivo",  // it
    "デバイスを確保できません",              // ja
    "장치를 점유할 수 없습니다",             // ko
    "No se puede reservar el dispositivo",   // es
    "Kan het apparaat niet claimen",         // nl
    "Не удаётся занять устройство",          // ru
    "无法占用设备",                          // zh
    "Laitetta ei voi varata",                // fi
    "Nelze převzít zařízení",                // cs
    "Nie można przejąć urządzenia",          // pl
};

const Texts kCannotGetStatus = {
    "Cannot get status",                   // en
    "Impossible d'obtenir l'état",         // fr
    "Status kann nicht abgefragt werden",  // de
    "Impossibile leggere lo stato",        // it
    "状態を取得できません",                // ja
    "상태를 가져올 수 없습니다",           // ko
    "No se puede obtener el estado",       // es
    "Kan de status niet opvragen",         // nl
    "Не удаётся получить состояние",       // ru
    "无法获取状态",                        // zh
    "Tilaa ei voi lukea",                  // fi
    "Nelze zjistit stav",                  // cs
    "Nie można odczytać stanu",            // pl
};

const Texts kCannotClearStatus = {
    "Cannot clear status",                // en
    "Impossible d'effacer l'état",        // fr
    "Status kann nicht gelöscht werden",  // de
    "Impossibile azzerare lo stato",      // it
    "状態をクリアできません",             // ja
    "상태를 지울 수 없습니다",            // ko
    "No se puede borrar el estado",       // es
    "Kan de status niet wissen",          // nl
    "Не удаётся сбросить состояние",      // ru
    "无法清除状态",                       // zh
    "Tilaa ei voi tyhjentää",             // fi
    "Nelze vymazat stav",                 // cs
    "Nie można wyczyścić stanu",          // pl
};

const Texts kCannotAbortPreviousAction = {
    "Cannot abort previous action",                      // en
    "Impossible d'annuler l'action précédente",          // fr
    "Vorheriger Vorgang kann nicht abgebrochen werden",  // de
    "Impossibile interrompere l'operazione precedente",  // it
    "前の操作を中止できません",                          // ja
    "이전 작업을 중단할 수 없습니다",                    // ko
    "No se puede cancelar la acción anterior",           // es
    "Kan de vorige actie niet afbreken",                 // nl
    "Не удаётся прервать предыдущую операцию",           // ru
    "无法中止上一个操作",                                // zh
    "Edellistä toimintoa ei voi keskeyttää",             // fi
    "Nelze přerušit předchozí akci",                     // cs
    "Nie można przerwać poprzedniej operacji",           // pl
};

const Texts kCannotDetachDevice = {
    "Cannot detach device",                    // en
    "Impossible de détacher l'appareil",       // fr
    "Gerät kann nicht getrennt werden",        // de
    "Impossibile scollegare il dispositivo",   // it
    "デバイスを切り離せません",                // ja
    "장치를 분리할 수 없습니다",               // ko
    "No se puede desconectar el dispositivo",  // es
    "Kan het apparaat niet loskoppelen",       // nl
    "Не удаётся отключить устройство",         // ru
    "无法分离设备",                            // zh
    "Laitetta ei voi irrottaa",                // fi
    "Nelze odpojit zařízení",                  // cs
    "Nie można odłączyć urządzenia",           // pl
};

const Texts kCannotIdentifyDevice = {
    "Cannot identify device",                   // en
    "Impossible d'identifier l'appareil",       // fr
    "Gerät kann nicht identifiziert werden",    // de
    "Impossibile identificare il dispositivo",  // it
    "デバイスを識別できません",                 // ja
    "장치를 식별할 수 없습니다",                // ko
    "No se puede identificar el dispositivo",   // es
    "Kan het apparaat niet identificeren",      // nl
    "Не удаётся определить устройство",         // ru
    "无法识别设备",                             // zh
    "Laitetta ei voi tunnistaa",                // fi
    "Nelze identifikovat zařízení",             // cs
    "Nie można zidentyfikować urządzenia",      // pl
};

const Texts kCannotUseDevice = {
    "Cannot use device",                   // en
    "Impossible d'utiliser l'appareil",    // fr
    "Gerät kann nicht verwendet werden",   // de
    "Impossibile usare il dispositivo",    // it
    "デバイスを使用できません",            // ja
    "장치를 사용할 수 없습니다",           // ko
    "No se puede usar el dispositivo",     // es
    "Kan het apparaat niet gebruiken",     // nl
    "Не удаётся использовать устройство",  // ru
    "无法使用设备",                        // zh
    "Laitetta ei voi käyttää",             // fi
    "Zařízení nelze použít",               // cs
    "Nie można użyć urządzenia",           // pl
};

const Texts kAborting = {
    "aborting",               // en
    "Abandon en cours",       // fr
    "Wird abgebrochen",       // de
    "Interruzione in corso",  // it
    "中止しています",         // ja
    "중단하는 중",            // ko
    "Cancelando",             // es
    "Wordt afgebroken",       // nl
    "Прерывание",             // ru
    "正在中止",               // zh
    "Keskeytetään",           // fi
    "Přerušuje se",           // cs
    "Przerywanie",            // pl
};

const Texts kCannotUpdateNextBlock = {
    "Cannot update next block",                       // en
    "Impossible de mettre à jour le bloc suivant",    // fr
    "Nächster Block kann nicht aktualisiert werden",  // de
    "Impossibile aggiornare il blocco successivo",    // it
    "次のブロックをアップデートできません",           // ja
    "다음 블록을 업데이트할 수 없습니다",             // ko
    "No se puede actualizar el bloque siguiente",     // es
    "Kan het volgende blok niet bijwerken",           // nl
    "Не удаётся обновить следующий блок",             // ru
    "无法更新下一个数据块",                           // zh
    "Seuraavaa lohkoa ei voi päivittää",              // fi
    "Nelze aktualizovat další blok",                  // cs
    "Nie można zaktualizować następnego bloku",       // pl
};

const Texts kCannotSendFinalBlock = {
    "Cannot send final block",                   // en
    "Impossible d'envoyer le dernier bloc",      // fr
    "Letzter Block kann nicht gesendet werden",  // de
    "Impossibile inviare l'ultimo blocco",       // it
    "最後のブロックを送信できません",            // ja
    "마지막 블록을 보낼 수 없습니다",            // ko
    "No se puede enviar el último bloque",       // es
    "Kan het laatste blok niet verzenden",       // nl
    "Не удаётся отправить последний блок",       // ru
    "无法发送最后一个数据块",                    // zh
    "Viimeistä lohkoa ei voi lähettää",          // fi
    "Nelze odeslat poslední blok",               // cs
    "Nie można wysłać ostatniego bloku",         // pl
};

// ---- Server, downloads and buttons -------------------------------------------------------------

const Texts kCannotConnectToTheServer = {
    "Cannot connect to the server",             // en
    "Impossible de se connecter au serveur",    // fr
    "Keine Verbindung zum Server",              // de
    "Impossibile connettersi al server",        // it
    "サーバーに接続できません",                 // ja
    "서버에 연결할 수 없습니다",                // ko
    "No se puede conectar con el servidor",     // es
    "Kan geen verbinding maken met de server",  // nl
    "Не удаётся подключиться к серверу",        // ru
    "无法连接到服务器",                         // zh
    "Palvelimeen ei saada yhteyttä",            // fi
    "Nelze se připojit k serveru",              // cs
    "Nie można połączyć się z serwerem",        // pl
};

// The update button; German keeps the English word, Japanese and Chinese share one.
const Texts kUpdateButton = {
    "UPDATE",       // en
    "MISE À JOUR",  // fr
    "UPDATE",       // de
    "AGGIORNA",     // it
    "更新",         // ja
    "업데이트",     // ko
    "ACTUAL.",      // es
    "BIJWERKEN",    // nl
    "ОБНОВИТЬ",     // ru
    "更新",         // zh
    "PÄIVITÄ",      // fi
    "AKTUALIZACE",  // cs
    "AKTUALIZUJ",   // pl
};

const Texts kRestoreButton = {
    "RESTORE",       // en
    "RESTAURER",     // fr
    "ZURÜCKSETZEN",  // de
    "RIPRISTINA",    // it
    "復旧",          // ja
    "복구",          // ko
    "RESTAURAR",     // es
    "HERSTELLEN",    // nl
    "ВОССТАНОВИТЬ",  // ru
    "还原",          // zh
    "PALAUTA",       // fi
    "OBNOVIT",       // cs
    "PRZYWRÓĆ",      // pl
};

// Filled with the button word of the language; the brackets stay in every language.
const Texts kPressXButton = {
    "Press the [%@] button",       // en
    "Appuyez sur le bouton [%@]",  // fr
    "[%@] Taste drücken.",         // de
    "Premere [%@]",                // it
    "[%@]を押してください",        // ja
    "[%@] 버튼을 누르십시오",      // ko
    "Pulse [%@]",                  // es
    "Druk op de knop [%@].",       // nl
    "Нажмите кнопку [%@].",        // ru
    "按下 [%@] 按钮。",            // zh
    "Paina [%@] -painiketta.",     // fi
    "Stiskněte tlačítko [%@].",    // cs
    "3. Naciśnij przycisk [%@].",  // pl
};

const Texts kFailedToDownloadLatestFirmware = {
    "Failed to download latest firmware",                          // en
    "Échec du téléchargement du dernier micrologiciel",            // fr
    "Download der neuesten Firmware fehlgeschlagen",               // de
    "Download dell'ultimo firmware non riuscito",                  // it
    "最新ファームウェアのダウンロードに失敗しました",              // ja
    "최신 펌웨어 다운로드 실패",                                   // ko
    "Error al descargar el firmware más reciente",                 // es
    "Downloaden van de nieuwste firmware mislukt",                 // nl
    "Не удалось скачать последнюю прошивку",                       // ru
    "最新固件下载失败",                                            // zh
    "Uusimman laiteohjelmiston lataus epäonnistui",                // fi
    "Stažení nejnovějšího firmwaru se nezdařilo",                  // cs
    "Nie udało się pobrać najnowszego oprogramowania układowego",  // pl
};

const Texts kCannotCreateFile = {
    "Cannot create file",                // en
    "Impossible de créer le fichier",    // fr
    "Datei kann nicht erstellt werden",  // de
    "Impossibile creare il file",        // it
    "ファイルを作成できません",          // ja
    "파일을 만들 수 없습니다",           // ko
    "No se puede crear el archivo",      // es
    "Kan het bestand niet maken",        // nl
    "Не удаётся создать файл",           // ru
    "无法创建文件",                      // zh
    "Tiedostoa ei voi luoda",            // fi
    "Nelze vytvořit soubor",             // cs
    "Nie można utworzyć pliku",          // pl
};

const Texts kCannotGetBackupFirmware = {
    "Cannot get backup firmware",                                   // en
    "Impossible d'obtenir le micrologiciel de sauvegarde",          // fr
    "Sicherungs-Firmware nicht verfügbar",                          // de
    "Impossibile ottenere il firmware di backup",                   // it
    "バックアップファームウェアを取得できません",                   // ja
    "백업 펌웨어를 가져올 수 없습니다",                             // ko
    "No se puede obtener el firmware de la copia de seguridad",     // es
    "Kan de firmware van de back-up niet ophalen",                  // nl
    "Не удаётся получить резервную прошивку",                       // ru
    "无法获取备份固件",                                             // zh
    "Varmuuskopion laiteohjelmistoa ei voi hakea",                  // fi
    "Nelze získat záložní firmware",                                // cs
    "Nie można uzyskać kopii zapasowej oprogramowania układowego",  // pl
};

const Texts kCannotOpenFile = {
    "Cannot open file",                  // en
    "Impossible d'ouvrir le fichier",    // fr
    "Datei kann nicht geöffnet werden",  // de
    "Impossibile aprire il file",        // it
    "ファイルを開けません",              // ja
    "파일을 열 수 없습니다",             // ko
    "No se puede abrir el archivo",      // es
    "Kan het bestand niet openen",       // nl
    "Не удаётся открыть файл",           // ru
    "无法打开文件",                      // zh
    "Tiedostoa ei voi avata",            // fi
    "Nelze otevřít soubor",              // cs
    "Nie można otworzyć pliku",          // pl
};

// Follows the processing text while the save panel of a download is open.
const Texts kAboutToDownloadLatestFirmware = {
    "about to download latest firmware",                       // en
    "Préparation du téléchargement du dernier micrologiciel",  // fr
    "Neueste Firmware wird heruntergeladen",                   // de
    "Preparazione del download dell'ultimo firmware",          // it
    "最新ファームウェアをダウンロードします",                  // ja
    "최신 펌웨어를 다운로드하는 중",                           // ko
    "Preparando la descarga del firmware más reciente",        // es
    "Nieuwste firmware wordt gedownload",                      // nl
    "Скачивание последней прошивки",                           // ru
    "即将下载最新固件",                                        // zh
    "Uusin laiteohjelmisto ladataan",                          // fi
    "Stahování nejnovějšího firmwaru",                         // cs
    "Pobieranie najnowszego oprogramowania układowego",        // pl
};

const Texts kAboutToDownloadBackupFirmware = {
    "about to download backup firmware",                             // en
    "Préparation du téléchargement du micrologiciel de sauvegarde",  // fr
    "Sicherungs-Firmware wird heruntergeladen",                      // de
    "Preparazione del download del firmware di backup",              // it
    "バックアップファームウェアをダウンロードします",                // ja
    "백업 펌웨어를 다운로드하는 중",                                 // ko
    "Preparando la descarga del firmware de la copia de seguridad",  // es
    "Firmware van de back-up wordt gedownload",                      // nl
    "Скачивание резервной прошивки",                                 // ru
    "即将下载备份固件",                                              // zh
    "Varmuuskopion laiteohjelmisto ladataan",                        // fi
    "Stahování záložního firmwaru",                                  // cs
    "Pobieranie kopii zapasowej oprogramowania układowego",          // pl
};

const Texts kAboutToRestore = {
    "about to restore",                // en
    "Préparation de la restauration",  // fr
    "Zurücksetzen wird vorbereitet",   // de
    "Preparazione del ripristino",     // it
    "復旧を開始します",                // ja
    "복구를 시작하는 중",              // ko
    "Preparando la restauración",      // es
    "Herstel wordt voorbereid",        // nl
    "Подготовка к восстановлению",     // ru
    "即将还原",                        // zh
    "Palautus alkaa",                  // fi
    "Příprava obnovení",               // cs
    "Przygotowywanie przywracania",    // pl
};

const Texts kCannotDownloadFirmware = {
    "Cannot download firmware",                    // en
    "Impossible de télécharger le micrologiciel",  // fr
    "Firmware kann nicht heruntergeladen werden",  // de
    "Impossibile scaricare il firmware",           // it
    "ファームウェアをダウンロードできません",      // ja
    "펌웨어를 다운로드할 수 없습니다",             // ko
    "No se puede descargar el firmware",           // es
    "Kan de firmware niet downloaden",             // nl
    "Не удаётся скачать прошивку",                 // ru
    "无法下载固件",                                // zh
    "Laiteohjelmistoa ei voi ladata",              // fi
    "Nelze stáhnout firmware",                     // cs
    "Nie można pobrać oprogramowania układowego",  // pl
};

const Texts kCannotDownloadBackupFirmware = {
    "Cannot download backup firmware",                             // en
    "Impossible de télécharger le micrologiciel de sauvegarde",    // fr
    "Sicherungs-Firmware kann nicht heruntergeladen werden",       // de
    "Impossibile scaricare il firmware di backup",                 // it
    "バックアップファームウェアをダウンロードできません",          // ja
    "백업 펌웨어를 다운로드할 수 없습니다",                        // ko
    "No se puede descargar el firmware de la copia de seguridad",  // es
    "Kan de firmware van de back-up niet downloaden",              // nl
    "Не удаётся скачать резервную прошивку",                       // ru
    "无法下载备份固件",                                            // zh
    "Varmuuskopion laiteohjelmistoa ei voi ladata",                // fi
    "Nelze stáhnout záložní firmware",                             // cs
    "Nie można pobrać kopii zapasowej oprogramowania układowego",  // pl
};

const Texts kDownloadCancelled = {
    "Download cancelled",                // en
    "Téléchargement annulé",             // fr
    "Download abgebrochen",              // de
    "Download annullato",                // it
    "ダウンロードをキャンセルしました",  // ja
    "다운로드를 취소했습니다",           // ko
    "Descarga cancelada",                // es
    "Downloaden geannuleerd",            // nl
    "Скачивание отменено",               // ru
    "已取消下载",                        // zh
    "Lataus peruutettu",                 // fi
    "Stahování bylo zrušeno",            // cs
    "Pobieranie anulowane",              // pl
};

const Texts kBrowse = {
    "Browse...",       // en
    "Parcourir...",    // fr
    "Durchsuchen...",  // de
    "Sfoglia...",      // it
    "参照...",         // ja
    "찾아보기...",     // ko
    "Examinar...",     // es
    "Bladeren...",     // nl
    "Обзор...",        // ru
    "浏览...",         // zh
    "Selaa...",        // fi
    "Procházet...",    // cs
    "Przeglądaj...",   // pl
};

// Italian keeps the English word.
const Texts kDownload = {
    "Download...",       // en
    "Télécharger...",    // fr
    "Herunterladen...",  // de
    "Download...",       // it
    "ダウンロード...",   // ja
    "다운로드...",       // ko
    "Descargar...",      // es
    "Downloaden...",     // nl
    "Скачать...",        // ru
    "下载...",           // zh
    "Lataa...",          // fi
    "Stáhnout...",       // cs
    "Pobierz...",        // pl
};

// ---- Boxes, labels and the new-update sheet ----------------------------------------------------

// Closing box after an update of the units that must be paired again.
const Texts kMessageReconfigure = {
    "It is strongly recommended to clear the existing pairing information from the phone and to "
    "perform a Bluetooth pairing again. You need to reconfigure the device setting again according "
    "to your original setting.",  // en
    "Il est vivement recommandé d'effacer les informations de couplage existantes du téléphone et "
    "d'effectuer un nouveau couplage Bluetooth. Vous devez ensuite reconfigurer les paramètres de "
    "l'appareil selon vos réglages d'origine.",  // fr
    "Es wird dringend empfohlen, die vorhandenen Kopplungsinformationen vom Telefon zu löschen und "
    "die Bluetooth-Kopplung erneut durchzuführen. Die Geräteeinstellungen müssen anschließend "
    "wieder gemäß Ihren ursprünglichen Einstellungen vorgenommen werden.",  // de
    "Si consiglia vivamente di cancellare le informazioni di abbinamento esistenti dal telefono e "
    "di eseguire di nuovo l'abbinamento Bluetooth. È necessario riconfigurare le impostazioni del "
    "dispositivo in base alle impostazioni originali.",  // it
    "電話から既存のペアリング情報を消去し、Bluetoothペアリングをやり直すことを強くお勧めします。"
    "デバイス設定を元の設定に合わせて再度行う必要があります。",  // ja
    "휴대폰에서 기존 페어링 정보를 삭제하고 블루투스 페어링을 다시 하실 것을 강력히 권장합니다. "
    "장치 설정을 원래 설정에 맞게 다시 구성해야 합니다.",  // ko
    "Se recomienda encarecidamente borrar la información de emparejamiento existente del teléfono "
    "y volver a realizar el emparejamiento Bluetooth. Deberá volver a configurar el dispositivo "
    "según su configuración original.",  // es
    "Het wordt sterk aanbevolen de bestaande koppelingsgegevens van de telefoon te wissen en "
    "opnieuw een Bluetooth-koppeling uit te voeren. U moet de apparaatinstelling opnieuw "
    "configureren volgens uw oorspronkelijke instelling.",  // nl
    "Настоятельно рекомендуется удалить из телефона имеющиеся данные о сопряжении и выполнить "
    "сопряжение Bluetooth заново. Настройки устройства нужно будет снова задать в соответствии с "
    "исходными.",  // ru
    "强烈建议清除手机中现有的配对信息，然后重新进行蓝牙配对。您需要按照原来的设置"
    "重新配置设备设置。",  // zh
    "On erittäin suositeltavaa poistaa puhelimesta nykyiset laiteparitiedot ja muodostaa "
    "Bluetooth-laitepari uudelleen. Laiteasetukset on määritettävä uudelleen alkuperäisten "
    "asetustesi mukaisesti.",  // fi
    "Důrazně doporučujeme vymazat z telefonu stávající informace o párování a znovu provést "
    "párování Bluetooth. Nastavení zařízení bude nutné znovu nakonfigurovat podle původního "
    "nastavení.",  // cs
    "Zdecydowanie zaleca się usunięcie z telefonu istniejących informacji o parowaniu i ponowne "
    "sparowanie przez Bluetooth. Ustawienia urządzenia trzeba ponownie skonfigurować zgodnie z "
    "pierwotnymi ustawieniami.",  // pl
};

// Closing box of the two-interface unit: the status text, then the internal product name.
const Texts kMessagePowerOnPowerOff = {
    "[%@]\nPower off and power on %@ to apply new firmware.\n",                              // en
    "[%@]\nÉteignez puis rallumez %@ pour appliquer le nouveau micrologiciel.\n",            // fr
    "[%@]\nSchalten Sie %@ aus und wieder ein, um die neue Firmware zu übernehmen.\n",       // de
    "[%@]\nSpegnere e riaccendere %@ per applicare il nuovo firmware.\n",                    // it
    "[%@]\n新しいファームウェアを適用するには、%@の電源を切ってから入れ直してください。\n",  // ja
    "[%@]\n새 펌웨어를 적용하려면 %@의 전원을 껐다가 다시 켜십시오.\n",                      // ko
    "[%@]\nApague y vuelva a encender %@ para aplicar el nuevo firmware.\n",                 // es
    "[%@]\nZet %@ uit en weer aan om de nieuwe firmware toe te passen.\n",                   // nl
    "[%@]\nВыключите и снова включите %@, чтобы применить новую прошивку.\n",                // ru
    "[%@]\n请关闭 %@ 的电源后再重新打开，以应用新固件。\n",                                  // zh
    "[%@]\nSammuta %@ ja käynnistä se uudelleen, jotta uusi laiteohjelmisto otetaan "
    "käyttöön.\n",                                                                       // fi
    "[%@]\nVypněte a znovu zapněte %@, aby se použil nový firmware.\n",                  // cs
    "[%@]\nWyłącz i ponownie włącz %@, aby zastosować nowe oprogramowanie układowe.\n",  // pl
};

// Failure box of the two-interface unit, filled with the internal product name.
const Texts kMessageSwitchOnSwitchOff = {
    "After switching off %@ and switching on again, try once more.",         // en
    "Éteignez %@ puis rallumez-le, et réessayez.",                           // fr
    "Schalten Sie %@ aus und wieder ein und versuchen Sie es dann erneut.",  // de
    "Spegnere e riaccendere %@, quindi riprovare.",                          // it
    "%@の電源を切ってから入れ直し、もう一度お試しください。",                // ja
    "%@의 전원을 껐다가 다시 켠 후 다시 시도하십시오.",                      // ko
    "Apague y vuelva a encender %@, y vuelva a intentarlo.",                 // es
    "Zet %@ uit en weer aan en probeer het nogmaals.",                       // nl
    "Выключите и снова включите %@, затем повторите попытку.",               // ru
    "请关闭 %@ 后再重新打开，然后重试。",                                    // zh
    "Sammuta %@, käynnistä se uudelleen ja yritä sitten uudelleen.",         // fi
    "Vypněte a znovu zapněte %@ a zkuste to znovu.",                         // cs
    "Wyłącz i ponownie włącz %@, a następnie spróbuj jeszcze raz.",          // pl
};

// Failure box when the image failed its check: the status text, then the application title.
const Texts kMessageManagerRestart = {
    "[%@]\n%@ will restart.\nChoose appropriate firmware.\n",                // en
    "[%@]\n%@ va redémarrer.\nChoisissez le micrologiciel approprié.\n",     // fr
    "[%@]\n%@ wird neu gestartet.\nWählen Sie die passende Firmware.\n",     // de
    "[%@]\n%@ verrà riavviato.\nScegliere il firmware appropriato.\n",       // it
    "[%@]\n%@を再起動します。\n適切なファームウェアを選択してください。\n",  // ja
    "[%@]\n%@이(가) 다시 시작됩니다.\n알맞은 펌웨어를 선택하십시오.\n",      // ko
    "[%@]\n%@ se reiniciará.\nElija el firmware adecuado.\n",                // es
    "[%@]\n%@ wordt opnieuw gestart.\nKies de juiste firmware.\n",           // nl
    "[%@]\n%@ будет перезапущен.\nВыберите подходящую прошивку.\n",          // ru
    "[%@]\n%@ 将重新启动。\n请选择合适的固件。\n",                           // zh
    "[%@]\n%@ käynnistyy uudelleen.\nValitse oikea laiteohjelmisto.\n",      // fi
    "[%@]\n%@ se restartuje.\nVyberte vhodný firmware.\n",                   // cs
    "[%@]\n%@ zostanie uruchomiony ponownie.\nWybierz odpowiednie oprogramowanie "
    "układowe.\n",  // pl
};

const Texts kLatestVersion = {
    "Latest Version",    // en
    "Dernière version",  // fr
    "Neueste Version",   // de
    "Ultima versione",   // it
    "最新バージョン",    // ja
    "최신 버전",         // ko
    "Última versión",    // es
    "Nieuwste versie",   // nl
    "Последняя версия",  // ru
    "最新版本",          // zh
    "Uusin versio",      // fi
    "Nejnovější verze",  // cs
    "Najnowsza wersja",  // pl
};

// Label of the update page's file field.
const Texts kFirmwareToUpdate = {
    "Firmware To Update",                       // en
    "Micrologiciel pour la mise à jour",        // fr
    "Firmware für das Update",                  // de
    "Firmware per l'aggiornamento",             // it
    "アップデートするファームウェア",           // ja
    "업데이트할 펌웨어",                        // ko
    "Firmware para actualizar",                 // es
    "Firmware voor het bijwerken",              // nl
    "Прошивка для обновления",                  // ru
    "要更新的固件",                             // zh
    "Päivitettävä laiteohjelmisto",             // fi
    "Firmware k aktualizaci",                   // cs
    "Oprogramowanie układowe do aktualizacji",  // pl
};

// Heading of the restore page.
const Texts kBackupFirmwareInformation = {
    "Backup Firmware Information",               // en
    "Sauvegarde du micrologiciel",               // fr
    "Firmware-Sicherung",                        // de
    "Backup del firmware",                       // it
    "ファームウェアのバックアップ",              // ja
    "펌웨어 백업",                               // ko
    "Copia de seguridad del firmware",           // es
    "Back-up van de firmware",                   // nl
    "Резервная копия прошивки",                  // ru
    "固件备份",                                  // zh
    "Laiteohjelmiston varmuuskopio",             // fi
    "Záloha firmwaru",                           // cs
    "Kopia zapasowa oprogramowania układowego",  // pl
};

const Texts kNewUpdateFoundInformation = {
    "New firmware is now available.\nWould you like to download it from the server and update "
    "onto "
    "it?",  // en
    "Un nouveau micrologiciel est disponible.\nVoulez-vous le télécharger depuis le serveur et "
    "effectuer la mise à jour ?",  // fr
    "Eine neue Firmware ist verfügbar.\nMöchten Sie sie vom Server herunterladen und das "
    "Update "
    "durchführen?",                                                                          // de
    "È disponibile un nuovo firmware.\nScaricarlo dal server ed eseguire l'aggiornamento?",  // it
    "新しいファームウェアが利用可能です。\nサーバーからダウンロードしてアップデートしますか？",  // ja
    "새 펌웨어를 사용할 수 있습니다.\n서버에서 다운로드하여 업데이트하시겠습니까?",  // ko
    "Hay un nuevo firmware disponible.\n¿Desea descargarlo del servidor y realizar la "
    "actualización?",  // es
    "Er is nieuwe firmware beschikbaar.\nWilt u deze van de server downloaden en het apparaat "
    "ermee bijwerken?",                                                        // nl
    "Доступна новая прошивка.\nСкачать её с сервера и выполнить обновление?",  // ru
    "有新固件可用。\n是否从服务器下载并更新到该版本？",                        // zh
    "Uusi laiteohjelmisto on saatavilla.\nHaluatko ladata sen palvelimelta ja päivittää "
    "siihen?",                                                                               // fi
    "Je k dispozici nový firmware.\nChcete jej stáhnout ze serveru a provést aktualizaci?",  // cs
    "Dostępne jest nowe oprogramowanie układowe.\nCzy chcesz je pobrać z serwera i "
    "przeprowadzić "
    "aktualizację?",  // pl
};

const Texts kNewUpdateFoundCurrentVersion = {
    "Current version",   // en
    "Version actuelle",  // fr
    "Aktuelle Version",  // de
    "Versione attuale",  // it
    "現在のバージョン",  // ja
    "현재 버전",         // ko
    "Versión actual",    // es
    "Huidige versie",    // nl
    "Текущая версия",    // ru
    "当前版本",          // zh
    "Nykyinen versio",   // fi
    "Aktuální verze",    // cs
    "Bieżąca wersja",    // pl
};

const Texts kNewUpdateFoundNewVersion = {
    "New version",       // en
    "Nouvelle version",  // fr
    "Neue Version",      // de
    "Nuova versione",    // it
    "新しいバージョン",  // ja
    "새 버전",           // ko
    "Nueva versión",     // es
    "Nieuwe versie",     // nl
    "Новая версия",      // ru
    "新版本",            // zh
    "Uusi versio",       // fi
    "Nová verze",        // cs
    "Nowa wersja",       // pl
};

// Box for the units of model 0x5060 whose firmware this manager must not update.
const Texts kMessageTazumToWyvaskTazum = {
    "This current version of the TAZUM firmware is not supported by this Device Manager. Please "
    "update only this firmware using the Pravik Audio Bluetooth Device Manager for Windows.",  // en
    "Cette version du micrologiciel TAZUM n'est pas prise en charge par ce gestionnaire "
    "d'appareils. Veuillez mettre à jour ce micrologiciel uniquement avec le Pravik Audio "
    "Bluetooth Device Manager pour Windows.",  // fr
    "Diese Version der TAZUM-Firmware wird von diesem Gerätemanager nicht unterstützt. Bitte "
    "aktualisieren Sie diese Firmware nur mit dem Pravik Audio Bluetooth Device Manager für "
    "Windows.",  // de
    "Questa versione del firmware TAZUM non è supportata da questo gestore dei dispositivi. "
    "Aggiornare questo firmware solo con Pravik Audio Bluetooth Device Manager per Windows.",  // it
    "このバージョンのTAZUMファームウェアは、このデバイスマネージャーではサポートされていません。"
    "このファームウェアのアップデートには、Windows版のPravik Audio Bluetooth Device "
    "Managerのみを使用してください。",  // ja
    "이 버전의 TAZUM 펌웨어는 이 장치 관리자에서 지원되지 않습니다. 이 펌웨어는 Windows용 Pravik "
    "Audio Bluetooth Device Manager로만 업데이트하십시오.",  // ko
    "Esta versión del firmware TAZUM no es compatible con este administrador de dispositivos. "
    "Actualice este firmware únicamente con Pravik Audio Bluetooth Device Manager para "
    "Windows.",  // es
    "Deze versie van de TAZUM-firmware wordt niet ondersteund door dit apparaatbeheer. Werk deze "
    "firmware alleen bij met Pravik Audio Bluetooth Device Manager voor Windows.",  // nl
    "Эта версия прошивки TAZUM не поддерживается данным менеджером устройств. Обновите эту "
    "прошивку только с помощью Pravik Audio Bluetooth Device Manager для Windows.",  // ru
    "此设备管理器不支持此版本的 TAZUM 固件。请仅使用 Windows 版 Pravik Audio Bluetooth Device "
    "Manager 更新此固件。",  // zh
    "Tämä laitteen hallintaohjelma ei tue tätä TAZUM-laiteohjelmiston versiota. Päivitä tämä "
    "laiteohjelmisto vain Windows-version Pravik Audio Bluetooth Device Managerilla.",  // fi
    "Tato verze firmwaru TAZUM není tímto správcem zařízení podporována. Aktualizujte tento "
    "firmware pouze pomocí aplikace Pravik Audio Bluetooth Device Manager pro Windows.",  // cs
    "Ta wersja oprogramowania układowego TAZUM nie jest obsługiwana przez ten menedżer urządzeń. "
    "Zaktualizuj to oprogramowanie układowe wyłącznie za pomocą programu Pravik Audio Bluetooth "
    "Device Manager dla systemu Windows.",  // pl
};

// Instructions beside the voice-prompt language choice. The bracketed words are the titles of the
// download and update buttons in the language; the indentation after a line break belongs to the
// text.
const Texts kVoicePromptInformation = {
    "1. To change the language of the voice prompt, click on the drop down menu to\n"
    "    select your desired voice prompt language.\n"
    "2. Press [DOWNLOAD] to download the firmware for your desired voice prompt\n"
    "    language to your computer.\n"
    "3. Press [UPDATE] to proceed with the firmware update.",  // en
    "1. Pour changer la langue des instructions vocales, cliquez sur le menu déroulant\n"
    "    et sélectionnez la langue souhaitée.\n"
    "2. Appuyez sur [TÉLÉCHARGER] pour télécharger sur votre ordinateur le micrologiciel\n"
    "    dans la langue d'instructions vocales souhaitée.\n"
    "3. Appuyez sur [MISE À JOUR] pour lancer la mise à jour du micrologiciel.",  // fr
    "1. Um die Sprache der Sprachansage zu ändern, klicken Sie auf das Aufklappmenü\n"
    "    und wählen Sie die gewünschte Sprache.\n"
    "2. Drücken Sie [HERUNTERLADEN], um die Firmware in der gewünschten Sprache\n"
    "    der Sprachansage auf Ihren Computer herunterzuladen.\n"
    "3. Drücken Sie [UPDATE], um das Firmware-Update durchzuführen.",  // de
    "1. Per cambiare la lingua dei messaggi vocali, fare clic sul menu a discesa e\n"
    "    selezionare la lingua desiderata.\n"
    "2. Premere [DOWNLOAD] per scaricare sul computer il firmware nella lingua\n"
    "    desiderata per i messaggi vocali.\n"
    "3. Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",  // it
    "1. 音声プロンプトの言語を変更するには、ドロップダウンメニューをクリックして\n"
    "    希望する言語を選択します。\n"
    "2. [ダウンロード]を押して、選択した音声プロンプト言語のファームウェアを\n"
    "    コンピューターにダウンロードします。\n"
    "3. [更新]を押してファームウェアのアップデートを開始します。",  // ja
    "1. 음성안내 언어를 변경하려면 드롭다운 메뉴를 클릭하여\n"
    "    원하는 음성안내 언어를 선택하십시오.\n"
    "2. [다운로드]를 눌러 원하는 음성안내 언어의 펌웨어를\n"
    "    컴퓨터에 다운로드하십시오.\n"
    "3. [업데이트]를 눌러 펌웨어 업데이트를 진행하십시오.",  // ko
    "1. Para cambiar el idioma de las instrucciones de voz, haga clic en el menú\n"
    "    desplegable y seleccione el idioma deseado.\n"
    "2. Pulse [DESCARGAR] para descargar en su ordenador el firmware en el idioma\n"
    "    de instrucciones de voz deseado.\n"
    "3. Pulse [ACTUAL.] para continuar con la actualización del firmware.",  // es
    "1. Klik op het vervolgkeuzemenu om de taal van de gesproken aanwijzingen te\n"
    "    wijzigen en selecteer de gewenste taal.\n"
    "2. Druk op [DOWNLOADEN] om de firmware in de gewenste taal van de gesproken\n"
    "    aanwijzingen naar uw computer te downloaden.\n"
    "3. Druk op [BIJWERKEN] om het bijwerken van de firmware te starten.",  // nl
    "1. Чтобы изменить язык голосовых подсказок, щёлкните раскрывающееся меню\n"
    "    и выберите нужный язык.\n"
    "2. Нажмите [СКАЧАТЬ], чтобы скачать на компьютер прошивку с голосовыми\n"
    "    подсказками на нужном языке.\n"
    "3. Нажмите [ОБНОВИТЬ], чтобы начать обновление прошивки.",  // ru
    "1. 要更改语音提示的语言，请点击下拉菜单\n"
    "    选择所需的语音提示语言。\n"
    "2. 按 [下载] 将所需语音提示语言的固件\n"
    "    下载到您的电脑。\n"
    "3. 按 [更新] 开始固件更新。",  // zh
    "1. Vaihda äänikomentojen kieli napsauttamalla avattavaa valikkoa ja\n"
    "    valitsemalla haluamasi kieli.\n"
    "2. Lataa haluamasi äänikomentokielen laiteohjelmisto tietokoneellesi\n"
    "    painamalla [LATAA].\n"
    "3. Aloita laiteohjelmiston päivitys painamalla [PÄIVITÄ].",  // fi
    "1. Chcete-li změnit jazyk hlasových pokynů, klikněte na rozevírací nabídku\n"
    "    a vyberte požadovaný jazyk.\n"
    "2. Stisknutím [STÁHNOUT] stáhnete do počítače firmware v požadovaném jazyce\n"
    "    hlasových pokynů.\n"
    "3. Stisknutím [AKTUALIZACE] spustíte aktualizaci firmwaru.",  // cs
    "1. Aby zmienić język komunikatów głosowych, kliknij menu rozwijane\n"
    "    i wybierz żądany język.\n"
    "2. Naciśnij [POBIERZ], aby pobrać na komputer oprogramowanie układowe\n"
    "    w wybranym języku komunikatów głosowych.\n"
    "3. Naciśnij [AKTUALIZUJ], aby przeprowadzić aktualizację oprogramowania układowego.",  // pl
};

// The same instructions in the wording of the OEM edition (shown by no page).
const Texts kVoicePromptInformationForBrevisk = {
    "1. To change the language of the audio messages, click on the drop down \n"
    "    menu and select the desired language.\n"
    "2. Click on [DOWNLOAD] to download the firmware of the selected language.\n"
    "3. Click on [UPDATE] to proceed with the update of the firmware.",  // en
    "1. Pour changer la langue des messages audio, cliquez sur le menu déroulant \n"
    "    et sélectionnez la langue souhaitée.\n"
    "2. Cliquez sur [TÉLÉCHARGER] pour télécharger le micrologiciel de la langue choisie.\n"
    "3. Cliquez sur [MISE À JOUR] pour procéder à la mise à jour du micrologiciel.",  // fr
    "1. Um die Sprache der Audiomeldungen zu ändern, klicken Sie auf das Aufklappmenü \n"
    "    und wählen Sie die gewünschte Sprache.\n"
    "2. Klicken Sie auf [HERUNTERLADEN], um die Firmware der gewählten Sprache herunterzuladen.\n"
    "3. Klicken Sie auf [UPDATE], um das Update der Firmware durchzuführen.",  // de
    "1. Per cambiare la lingua dei messaggi audio, fare clic sul menu a discesa \n"
    "    e selezionare la lingua desiderata.\n"
    "2. Fare clic su [DOWNLOAD] per scaricare il firmware della lingua selezionata.\n"
    "3. Fare clic su [AGGIORNA] per procedere con l'aggiornamento del firmware.",  // it
    "1. 音声メッセージの言語を変更するには、ドロップダウン \n"
    "    メニューをクリックして希望する言語を選択します。\n"
    "2. [ダウンロード]をクリックして、選択した言語のファームウェアをダウンロードします。\n"
    "3. [更新]をクリックしてファームウェアのアップデートを開始します。",  // ja
    "1. 음성 메시지 언어를 변경하려면 드롭다운 \n"
    "    메뉴를 클릭하여 원하는 언어를 선택하십시오.\n"
    "2. [다운로드]를 클릭하여 선택한 언어의 펌웨어를 다운로드하십시오.\n"
    "3. [업데이트]를 클릭하여 펌웨어 업데이트를 진행하십시오.",  // ko
    "1. Para cambiar el idioma de los mensajes de audio, haga clic en el menú \n"
    "    desplegable y seleccione el idioma deseado.\n"
    "2. Haga clic en [DESCARGAR] para descargar el firmware del idioma seleccionado.\n"
    "3. Haga clic en [ACTUAL.] para continuar con la actualización del firmware.",  // es
    "1. Klik op het vervolgkeuzemenu om de taal van de audioberichten te wijzigen \n"
    "    en selecteer de gewenste taal.\n"
    "2. Klik op [DOWNLOADEN] om de firmware van de geselecteerde taal te downloaden.\n"
    "3. Klik op [BIJWERKEN] om het bijwerken van de firmware te starten.",  // nl
    "1. Чтобы изменить язык звуковых сообщений, щёлкните раскрывающееся \n"
    "    меню и выберите нужный язык.\n"
    "2. Щёлкните [СКАЧАТЬ], чтобы скачать прошивку на выбранном языке.\n"
    "3. Щёлкните [ОБНОВИТЬ], чтобы начать обновление прошивки.",  // ru
    "1. 要更改语音消息的语言，请点击下拉 \n"
    "    菜单并选择所需语言。\n"
    "2. 点击 [下载] 下载所选语言的固件。\n"
    "3. 点击 [更新] 开始固件更新。",  // zh
    "1. Vaihda ääniviestien kieli napsauttamalla avattavaa \n"
    "    valikkoa ja valitsemalla haluamasi kieli.\n"
    "2. Lataa valitun kielen laiteohjelmisto napsauttamalla [LATAA].\n"
    "3. Aloita laiteohjelmiston päivitys napsauttamalla [PÄIVITÄ].",  // fi
    "1. Chcete-li změnit jazyk zvukových zpráv, klikněte na rozevírací \n"
    "    nabídku a vyberte požadovaný jazyk.\n"
    "2. Kliknutím na [STÁHNOUT] stáhnete firmware ve vybraném jazyce.\n"
    "3. Kliknutím na [AKTUALIZACE] spustíte aktualizaci firmwaru.",  // cs
    "1. Aby zmienić język komunikatów dźwiękowych, kliknij menu \n"
    "    rozwijane i wybierz żądany język.\n"
    "2. Kliknij [POBIERZ], aby pobrać oprogramowanie układowe w wybranym języku.\n"
    "3. Kliknij [AKTUALIZUJ], aby przeprowadzić aktualizację oprogramowania układowego.",  // pl
};

// Title of the restore page's date row; French writes the English word.
const Texts kDate = {
    "Date",        // en
    "Date",        // fr
    "Datum",       // de
    "Data",        // it
    "日付",        // ja
    "날짜",        // ko
    "Fecha",       // es
    "Datum",       // nl
    "Дата",        // ru
    "日期",        // zh
    "Päivämäärä",  // fi
    "Datum",       // cs
    "Data",        // pl
};

// The no-backup text split over a summary row's name and value fields.
const Texts kNoBackupFirmwareFirstPart = {
    "NO backup ",                  // en
    "PAS de firmware ",            // fr
    "KEINE Backup-",               // de
    "Nessun backup ",              // it
    "バックアップファームウェア",  // ja
    "백업 펌",                     // ko
    "Sin firmware ",               // es
    "GEEN",                        // nl
    "НЕТ резервной",               // ru
    "无备",                        // zh
    "EI laiteohjelmiston",         // fi
    "ŽÁDNÁ záloha",                // cs
    "BRAK kopii zapasowej",        // pl
};
const Texts kNoBackupFirmwareSecondPart = {
    "firmware",                   // en
    "de secours",                 // fr
    "Firmware",                   // de
    "firmware",                   // it
    "がありません",               // ja
    "웨어 없음",                  // ko
    "respaldo",                   // es
    "back-up-firmware",           // nl
    "копии встроенного ПО",       // ru
    "份固件",                     // zh
    "varmuuskopiota",             // fi
    "firmwaru",                   // cs
    "oprogramowania układowego",  // pl
};

// ---- Formats of the composites -----------------------------------------------------------------

// Filled with the product's display name; where the name goes differs by language.
const Texts kFirmwareNotFor = {
    "Firmware not for %@",                       // en
    "Le micrologiciel n'est pas destiné au %@",  // fr
    "Keine %@ Firmware",                         // de
    "Firmware non per %@",                       // it
    "ファームウェアが%@に対応していません",      // ja
    "%@용 펌웨어 아님",                          // ko
    "Firmware no de %@",                         // es
    "Firmware niet voor %@",                     // nl
    "Прошивка не подходит к %@",                 // ru
    "固件不适用于 %@",                           // zh
    "Ei laiteohjelmistoa laitteelle %@",         // fi
    "Firmware není určen pro %@",                // cs
    "Oprogramowanie układowe dla %@",            // pl
};

// Filled with the cannot-detach text.
const Texts kCannotDetachDeviceNotIdle = {
    "%@(not idle)",                      // en
    "%@ (non inactif)",                  // fr
    "%@ (nicht im Leerlauf)",            // de
    "%@ (non inattivo)",                 // it
    "%@（アイドル状態ではありません）",  // ja
    "%@(유휴 상태 아님)",                // ko
    "%@ (no inactivo)",                  // es
    "%@ (niet inactief)",                // nl
    "%@ (не в режиме ожидания)",         // ru
    "%@（非空闲）",                      // zh
    "%@ (ei valmiustilassa)",            // fi
    "%@ (není nečinné)",                 // cs
    "%@ (nie jest bezczynne)",           // pl
};

// Filled with the press-restore text.
const Texts kPressRestoreAfterSelecting = {
    "%@ after selecting voice prompt language",                         // en
    "%@ après avoir sélectionné la langue des instructions vocales",    // fr
    "Sprache der Sprachansage wählen. %@",                              // de
    "%@ dopo aver selezionato la lingua del messaggio vocale",          // it
    "音声プロンプトの言語を選択してから、%@",                           // ja
    "음성안내 언어를 선택한 후 %@",                                     // ko
    "%@ después de seleccionar el idioma de las instrucciones de voz",  // es
    "Selecteer de taal van de gesproken aanwijzingen. %@",              // nl
    "Выберите язык голосовых подсказок. %@",                            // ru
    "选择语音提示语言后，%@",                                           // zh
    "Valitse äänikomentojen kieli. %@",                                 // fi
    "Vyberte jazyk hlasových pokynů. %@",                               // cs
    "Wybierz język komunikatów głosowych. %@",                          // pl
};

}  // namespace ui_text::messages
