/*
 * Builds the localized instructions for bringing a headset unit back during flashing, and the
 * backup-failure message. Each model number is looked up in lists of models, and that picks a
 * sentence and the control or product name that fills its %@ placeholders. Sentences are
 * 13-language Texts tables read through pick with the UI language index, and formatText fills
 * them. A control name comes in one of three forms, chosen by the kind of sentence it goes into,
 * because some languages inflect it differently in each. Each of the three per-model text
 * functions returns nullopt for a model that none of its lists contains.
 */
#include "text/flashing_texts.h"

#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/product_names.h"

#include <edition.h>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace ui_text {
namespace {

// ---- Sentences ---------------------------------------------------------------------------------

const Texts kUnplug = {
    "Unplug the USB cable from the USB port and plug it back in.",        // en
    "Débranchez le câble USB du port USB et branchez-le de nouveau.",     // fr
    "USB-Kabel vom USB-Port trennen und wieder einstecken.",              // de
    "Staccare il cavo USB dalla porta USB e ricollegarlo.",               // it
    "USBポートからUSBケーブルを外し、再度接続してください。",             // ja
    "USB 케이블을 USB 포트에서 뺐다가 다시 연결하십시오.",                // ko
    "Quite el cable USB del puerto y conéct. de nuevo.",                  // es
    "Verwijder de USB-kabel uit de USB-poort en steek deze er weer in.",  // nl
    "Отсоедините USB-кабель от USB-порта и подсоедините снова.",          // ru
    "将 USB 电缆从 USB 端口拔下，然后再插上。",                           // zh
    "Kytke irti USB -kaapeli USB -portista ja kytke se uudelleen.",       // fi
    "Odpojte kabel USB od portu USB a znovu jej zapojte.",                // cs
    "Odłącz kabel USB od portu USB i podłącz go ponownie.",               // pl
};

// One placeholder, filled with the hold-one form of a control name. Where this sentence already
// has the article (English "the %@", Italian "il %@"), that form leaves it out.
const Texts kHoldOne = {
    "Press and hold the %@ until this message disappears.",              // en
    "Maintenez %@ enfoncé jusqu'à ce que ce message disparaisse.",       // fr
    "%@ gedrückt halten, bis diese Meldung nicht mehr angezeigt wird.",  // de
    "Premere il %@ fino alla scomparsa del messaggio.",                  // it
    "このメッセージが消えるまで%@を押し続けてください。",                // ja
    "이 메시지가 사라질 때까지 %@을 누르십시오.",                        // ko
    "Pulse %@ hasta que desaparezca este mensaje.",                      // es
    "Houd de %@ ingedrukt totdat dit bericht wordt getoond.",            // nl
    "Нажмите и удерживайте %@, пока данное сообщение не исчезнет.",      // ru
    "按住 %@，直至此消息消失。",                                         // zh
    "Pidä %@ painettuna kunnes tämä viesti katoaa.",                     // fi
    "Stiskněte a držte %@, dokud tato zpráva nezmizí.",                  // cs
    "Naciśnij i przytrzymaj %@, do momentu gdy zniknie ten komunikat.",  // pl
};

// Finnish writes "%@ -painiketta" and Czech "stisknutím a držením %@", so the replug form of a
// control name drops "painike" in Finnish and takes the genitive in Czech.
const Texts kReplugHolding = {
    "Unplug the USB cable from the USB port and plug it back by pressing and holding the "
    "%@ until this message disappears.",  // en
    "Retirez le câble USB du port puis rebranchez-le et appuyez et maintenez enfoncé en "
    "même temps %@ jusqu'à ce que le message disparaisse.",  // fr
    "USB-Kabel vom USB-Port trennen und wieder einstecken, dann %@ gedrückt halten, bis "
    "diese Meldung verschwindet.",  // de
    "Staccare il cavo USB dalla porta USB e ricollegarlo premendo il %@ fino alla "
    "scomparsa del messaggio.",  // it
    "USBポートからUSBケーブルを外し、再び接続し、このメッセージが消えるまで%@"
    "を押し続けます。",  // ja
    "이 메시지가 사라질 때까지 %@을 누른채로 USB 케이블을 USB 포트에서 뺐다가 다시 "
    "연결하십시오.",  // ko
    "Desenchufe el cable USB del puerto y conéctelo de nuevo presionando y manteniendo %@ "
    "hasta que desaparezca este mensaje.",  // es
    "Verwijder de USB-kabel uit de USB-poort en sluit deze weer aan door de %@ ingedrukt "
    "te houden totdat dit bericht verdwijnt.",  // nl
    "Отсоедините USB-кабель от USB-порта и подсоедините снова, нажимая и удерживая %@, "
    "пока не исчезнет данное сообщение.",                                   // ru
    "通过按住 %@，将 USB 电缆从 USB 端口拔下并重新插上，直至此消息消失。",  // zh
    "Irrota USB-kaapeli USB-väylästä ja kytke se takaisin pitämällä %@ -painiketta "
    "painettuna kunnes tämä viesti häviää.",  // fi
    "Odpojte kabel USB od portu USB a znovu jej zapojte stisknutím a držením %@, dokud "
    "tato zpráva nezmizí.",  // cs
    "Odłącz kabel USB od portu USB i podłącz z powrotem naciskając i przytrzymując %@, do "
    "momentu gdy zniknie ten komunikat.",  // pl
};

// The placeholder takes the product name of the model, not a control name.
const Texts kPowerCycle = {
    "Switch off %@ and switch it back on.",   // en
    "Éteignez le %@ et rallumez-le.",         // fr
    "%@ ausschalten und wieder anschalten.",  // de
    "Spegnere e riaccendere %@.",             // it
    "%@のスイッチ入れ直してください。",       // ja
    "%@의 스위치를 껐다가 다시 켜십시오.",    // ko
    "Apague y encienda el %@.",               // es
    "Zet de %@ uit en weer aan.",             // nl
    "Отключите %@ и включите повторно.",      // ru
    "关闭 %@，然后重新打开。",                // zh
    "Käynnistä %@ uudelleen.",                // fi
    "Vypněte %@ a znovu jej zapněte.",        // cs
    "Wyłącz %@ i włącz ponownie.",            // pl
};

// Filled in order: first control, then second. The Italian sentence has no article ("Premere %@ e
// %@"), so the hold-two forms of the names carry it ("il tasto ...").
const Texts kHoldTwo = {
    "Press and hold the %@ and %@ until this message disappears.",               // en
    "Maintenez %@ et %@ enfoncés jusqu'à ce que ce message disparaisse.",        // fr
    "%@ und %@ gedrückt halten, bis diese Meldung nicht mehr angezeigt wird.",   // de
    "Premere %@ e %@ fino alla scomparsa del messaggio.",                        // it
    "このメッセージが消えるまで、%@と%@を押し続けます。",                        // ja
    "이 메시지가 사라질 때까지 %@ 및 %@을 동시에 누르십시오.",                   // ko
    "Pulse %@ y %@ hasta que desaparezca este mensaje.",                         // es
    "Houd de %@ en %@ ingedrukt totdat dit bericht wordt weergegeven.",          // nl
    "Нажмите и удерживайте %@ и %@, пока данное сообщение не исчезнет.",         // ru
    "按住 %@ 和 %@，直至此消息消失。",                                           // zh
    "Pidä %@ ja %@ painettuna kunnes tämä viesti katoaa.",                       // fi
    "Stiskněte a držte %@ a %@, dokud tato zpráva nezmizí.",                     // cs
    "Naciśnij i przytrzymaj %@ oraz %@, do momentu gdy zniknie ten komunikat.",  // pl
};

// Has no placeholders and is returned as it stands for kCameraModel only.
const Texts kCameraSteps = {
    "1. Disconnect the USB cable from the MALVORAN.\n2. Wait until the MALVORAN completes "
    "update and powers off.\n3. Connect USB cable to the MALVORAN and then power on it.\n4. "
    "Press [OK] button.",  // en
    "1. Débranchez le câble USB du MALVORAN.\n2. Attendez que le MALVORAN termine la mise à "
    "jour et s'éteigne.\n3. Connectez le câble USB au MALVORAN, puis mettez-le en marche.\n4. "
    "Appuyez sur le bouton [OK].",  // fr
    "1. Trennen Sie das USB-Kabel von der MALVORAN.\n2. Warten Sie, bis die MALVORAN die "
    "Aktualisierung abgeschlossen hat und sich ausschaltet.\n3. Schließen Sie das USB-Kabel an "
    "die MALVORAN an und schalten Sie sie dann ein.\n4. Drücken Sie die Taste [OK].",  // de
    "1. Scollegare il cavo USB da MALVORAN.\n2. Attendere finché MALVORAN non completa "
    "l'aggiornamento e si spegne.\n3. Collegare il cavo USB a MALVORAN e quindi "
    "accenderla.\n4. Premere il tasto [OK].",  // it
    "1. MALVORANからUSBケーブルを取り外します。\n2. "
    "MALVORANがアップデートを完了し、電源オフになるまで待ちます。\n3. "
    "USBケーブルをMALVORANに接続してから電源を入れます。\n4. [OK]ボタンを押します。",  // ja
    "1. MALVORAN에서 USB 케이블을 분리하세요.\n2. MALVORAN이 업데이트를 완료하고 전원이 꺼질 "
    "때까지 기다려주세요.\n3. USB 케이블을 연결한 다음 전원을 켜세요.\n4. [OK] 버튼을 "
    "누르세요.",  // ko
    "1. Desconectar el cable USB del MALVORAN.\n2. Espere hasta que el MALVORAN complete la "
    "actualización y se apague.\n3. Conecte el cable USB al MALVORAN y luego enciéndalo.\n4. "
    "Apretar el botón [OK].",  // es
    "1. Verwijder de USB-kabel uit de MALVORAN.\n2. Wacht totdat de MALVORAN de update "
    "voltooit en wordt uitgeschakeld.\n3. Steek de USB-kabel in de MALVORAN en zet deze "
    "aan.\n4. Druk op de knop [OK].",  // nl
    "1. Отсоедините USB-кабель от устройства MALVORAN.\n2. Дождитесь, пока устройство MALVORAN "
    "не закончит процедуру обновления и выключится.\n3. Соедините USB-кабель с устройством "
    "MALVORAN и затем включите его.\n4. Нажмите кнопку [OK].",  // ru
    "1.将 USB 电缆从 MALVORAN 上断开连接。\n2.等待 MALVORAN 完成更新并关闭电源。\n3.将 USB "
    "电缆连接至 MALVORAN，然后打开电源。\n4.按下 [确定] 按钮。",  // zh
    "1. Irrota USB-kaapeli MALVORAN -kamerasta.\n2. Odota kunnes MALVORAN lopettaa päivityksen "
    "ja sammuu.\n3. Yhdistä USB-kaapeli MALVORAN-kameraan ja kytke se sitten päälle.\n4. Paina "
    "[OK] -painiketta.",  // fi
    "1. Odpojte kabel USB od kamery MALVORAN.\n2. Počkejte na dokončení aktualizace kamery "
    "MALVORAN a vypněte napájení.\n3. Připojte USB kabel ke kameře MALVORAN, a poté ji "
    "zapněte.\n4. Stiskněte tlačítko [OK].",  // cs
    "1. Odłącz kabel USB od urządzenia MALVORAN.\n2. Czekaj aż MALVORAN ukończy aktualizację i "
    "wyłącz.\n3. Podłącz kabel USB do urządzenia MALVORAN i włącz je ponownie.\n4. Naciśnij "
    "przycisk [OK].",  // pl
};

// First half of the backup-failure sentence, ending where the web address is inserted. Most
// languages hold three %@ here, but Korean and Chinese hold two and move the firmware word into
// the second half. For every language, this half and its second half together hold five %@.
const Texts kBackupFailedBefore = {
    "Creating a backup file for %@ has failed. For %@, download the previous %@ file from ",  // en
    "Échec de création d'un fichier de sauvegarde pour la %@. Pour la %@, téléchargez la "
    "version précédente du %@ sur le site ",  // fr
    "Die Erstellung einer Sicherungsdatei für %@ ist fehlgeschlagen. Laden Sie für %@ die "
    "vorherige %@-Datei von ",  // de
    "Creazione di un file di backup per %@ non riuscita. Per %@, scaricare il file del %@ "
    "precedente da ",                                                                  // it
    "%@用のバックアップファイルの作成に失敗しました。%@に関して、以前の%@ファイルを",  // ja
    "%@에 사용할 백업 파일을 생성하지 못했습니다. %@를 하려면 ",                       // ko
    "Error al crear un archivo de copia de seguridad para %@. Para %@, descargue el archivo %@ "
    "anterior en ",  // es
    "Het maken van een back-upbestand voor %@ is mislukt. Voor %@ downloadt u het vorige "
    "bestand %@ van ",  // nl
    "Не удалось создать файл резервной копии для %@. Для %@ загрузите файл предыдущей %@ с "
    "сайта ",                                      // ru
    "无法创建用于 %@ 的备份文件。如需 %@，请从 ",  // zh
    "Varmuuskopion luonti kohdassa %@ epäonnistui. Palauttaaksesi laiteohjelmiston %@ lataa "
    "aiempi %@ osoitteesta ",  // fi
    "Vytvoření záložního souboru pro %@ se nepodařilo. Chcete-li provést %@, stáhněte si "
    "předchozí soubor %@ z webu ",  // cs
    "Tworzenie pliku kopii zapasowej dla %@ nie powiodło się. W przypadku %@ pobierz "
    "poprzedni plik %@ z serwisu ",  // pl
};

// Follows the web address directly, so the French, German and Spanish halves begin with a path
// ("/fr", "/de", "/es") that is appended straight onto the address.
const Texts kBackupFailedAfter = {
    ", and update the file manually using the Device Manager's %@. To continue, click the [%@] "
    "button below.",  // en
    "/fr, et mettez le fichier à jour manuellement à l'aide de l'option %@ de Device Manager. "
    "Pour continuer, cliquez sur le bouton [%@] ci-dessous.",  // fr
    "/de herunter und aktualisieren Sie die Datei manuell über %@ im Device Manager. Klicken "
    "Sie zum Fortfahren unten auf die Schaltfläche [%@].",  // de
    ", quindi aggiornare il file manualmente tramite %@ di Device Manager. Per continuare, "
    "fare clic sul pulsante [%@] in basso.",  // it
    "からダウンロードし、そのファイルをDevice "
    "Managerの%@を使用して手動で更新してください。続けるには、下部の[%@]"
    "ボタンをクリックします。",  // ja
    "에서 기존 %@ 파일을 다운로드한 후, Device Manager를 이용하여 수동으로 %@를 해야합니다. "
    "계속 진행하시려면 아래 [%@] 버튼을 누르세요.",  // ko
    "/es y actualice el archivo manualmente utilizando la función %@ de Device Manager. Para "
    "continuar, haga clic en el botón [%@] que aparece a continuación.",  // es
    " en werkt u het bestand handmatig bij met de %@ van Apparaatbeheer. Als u wilt doorgaan, "
    "klikt u hieronder op de knop [%@].",  // nl
    " и обновите файл вручную, используя %@ в «Диспетчере устройств». Для продолжения нажмите "
    "кнопку [%@] ниже.",  // ru
    " 网站下载 %@ 文件，然后使用设备管理器的 %@ 手动更新文件。如需继续，请单击下方的 [%@] "
    "按钮。",  // zh
    " ja päivitä tiedosto manuaalisesti käyttäen laitteen hallintaohjelman toimintoa %@. "
    "Jatka valitsemalla [%@].",  // fi
    " a aktualizujte soubor ručně pomocí %@ ve Správci zařízení. Chcete-li pokračovat, "
    "klepněte na tlačítko [%@] níže.",  // cs
    " i zaktualizuj plik ręcznie za pomocą %@ Menedżera urządzenia. Aby kontynuować, kliknij "
    "przycisk [%@] poniżej.",  // pl
};

// The page titles and the firmware word that fill the backup-failure sentence, in order: the
// restore page (twice), the firmware, the update page and the OK button.
enum BackupFailureFill : int {
  // These values index the fills array in getMessageBoxFileCreationFailed. That array's
  // initializer lists the default texts in this same order, and kBackupFailureFillCount (five)
  // gives its size.
  kFillRestoreFirst,
  kFillRestoreSecond,
  kFillFirmware,
  kFillUpdate,
  kFillOk,
  kBackupFailureFillCount,
};

// Where a language's sentence needs a page title in another form than the title itself: Russian
// "для %@" and Polish "dla %@", "W przypadku %@", "za pomocą %@" take the genitive; the Finnish
// sentence already says "to restore the firmware" ("Palauttaaksesi laiteohjelmiston %@"), so its
// second place says how: without a backup, by hand, since the restore page cannot do it.
struct BackupFailureForm {
  // The slot of the fills array that this row overwrites.
  BackupFailureFill fill;
  Language language;
  std::string_view form;
};
// Rows are applied in order, and each row whose language equals the effective UI language
// overwrites its slot. A language with no rows keeps the page titles as they are, and if two rows
// share a slot and language, the later one wins.
constexpr BackupFailureForm kBackupFailureForms[] = {
    {kFillRestoreFirst, kRussian, "ВОССТАНОВЛЕНИЯ ПРОШИВКИ"},
    {kFillRestoreSecond, kRussian, "ВОССТАНОВЛЕНИЯ ПРОШИВКИ"},
    {kFillRestoreFirst, kPolish, "PRZYWRACANIA OPROGRAMOWANIA UKŁADOWEGO"},
    {kFillRestoreSecond, kPolish, "PRZYWRACANIA OPROGRAMOWANIA UKŁADOWEGO"},
    {kFillUpdate, kPolish, "AKTUALIZACJI OPROGRAMOWANIA UKŁADOWEGO"},
    {kFillRestoreSecond, kFinnish, "ilman varmuuskopiota"},
};

// ---- Control names, one form per sentence kind
// ---------------------------------------------------

// Forms for the one-control sentence, the replug sentence and the two-control sentence.
using ControlForms = std::array<Texts, 3>;

// The outer array is indexed by the HeadsetControl value, so the row order must follow that enum.
// Each row's three Texts are indexed by ControlSentence: hold-one, replug, hold-two. For example,
// the Finnish replug form of the phone button is "puhelin", which the sentence turns into "puhelin
// -painiketta".
const std::array<ControlForms, kHeadsetControlCount> kControlForms = {{
    // kJogDial
    {{
        {"Jog Dial", "la molette", "Drehregler", "comando a rotella", "ジョグダイヤル",
         "조그 다이얼", "el dial giratorio", "draaiknop", "поворотный регулятор", "旋钮",
         "säätörulla", "otočný ovladač", "pokrętło"},
        {"Jog Dial", "la molette", "Drehregler", "comando a rotella", "ジョグダイヤル",
         "조그 다이얼", "el dial giratorio", "draaiknop", "поворотный регулятор", "旋钮",
         "säätörulla", "otočného ovladače", "pokrętło"},
        {"Jog Dial", "la molette", "Drehregler", "la rotella", "ジョグダイヤル", "조그 다이얼",
         "el dial giratorio", "draaiknop", "поворотный регулятор", "旋钮", "säätörulla",
         "otočný ovladač", "pokrętło"},
    }},
    // kPhoneButton
    {{
        {"Phone Button", "le bouton Téléphone", "Telefontaste", "tasto Telefono", "電話ボタン",
         "전화 버튼", "el botón de teléfono", "telefoonknop", "кнопку телефона", "电话按钮",
         "puhelinpainike", "tlačítko telefonu", "przycisk telefonu"},
        {"Phone Button", "le bouton Téléphone", "Telefontaste", "tasto Telefono", "電話ボタン",
         "전화 버튼", "el botón de teléfono", "telefoonknop", "кнопку телефона", "电话按钮",
         "puhelin", "tlačítka telefonu", "przycisk telefonu"},
        {"Phone Button", "le bouton Téléphone", "Telefontaste", "il tasto Telefono", "電話ボタン",
         "전화 버튼", "el botón de teléfono", "telefoonknop", "кнопку телефона", "电话按钮",
         "puhelinpainike", "tlačítko telefonu", "przycisk telefonu"},
    }},
    // kCenterButton
    {{
        {"Center Button", "le bouton central", "Mitteltaste", "tasto centrale", "センターボタン",
         "센터 버튼", "el botón central", "middelste knop", "центральную кнопку", "中央按钮",
         "keskipainike", "prostřední tlačítko", "przycisk środkowy"},
        {"Center Button", "le bouton central", "Mitteltaste", "tasto centrale", "センターボタン",
         "센터 버튼", "el botón central", "middelste knop", "центральную кнопку", "中央按钮",
         "keski", "prostředního tlačítka", "przycisk środkowy"},
        {"Center Button", "le bouton central", "Mitteltaste", "il tasto centrale", "センターボタン",
         "센터 버튼", "el botón central", "middelste knop", "центральную кнопку", "中央按钮",
         "keskipainike", "prostřední tlačítko", "przycisk środkowy"},
    }},
    // kPlusButton
    {{
        {"[+] Button", "le bouton [+]", "[+]-Taste", "tasto [+]", "[+]ボタン", "[+] 버튼",
         "el botón [+]", "[+]-knop", "кнопку [+]", "[+] 按钮", "[+]-painike", "tlačítko [+]",
         "przycisk [+]"},
        {"[+] Button", "le bouton [+]", "[+]-Taste", "tasto [+]", "[+]ボタン", "[+] 버튼",
         "el botón [+]", "[+]-knop", "кнопку [+]", "[+] 按钮", "[+]", "tlačítka [+]",
         "przycisk [+]"},
        {"[+] Button", "le bouton [+]", "[+]-Taste", "il tasto [+]", "[+]ボタン", "[+] 버튼",
         "el botón [+]", "[+]-knop", "кнопку [+]", "[+] 按钮", "[+]-painike", "tlačítko [+]",
         "przycisk [+]"},
    }},
    // kMinusButton
    {{
        {"[-] Button", "le bouton [-]", "[-]-Taste", "tasto [-]", "[-]ボタン", "[-] 버튼",
         "el botón [-]", "[-]-knop", "кнопку [-]", "[-] 按钮", "[-]-painike", "tlačítko [-]",
         "przycisk [-]"},
        {"[-] Button", "le bouton [-]", "[-]-Taste", "tasto [-]", "[-]ボタン", "[-] 버튼",
         "el botón [-]", "[-]-knop", "кнопку [-]", "[-] 按钮", "[-]", "tlačítka [-]",
         "przycisk [-]"},
        {"[-] Button", "le bouton [-]", "[-]-Taste", "il tasto [-]", "[-]ボタン", "[-] 버튼",
         "el botón [-]", "[-]-knop", "кнопку [-]", "[-] 按钮", "[-]-painike", "tlačítko [-]",
         "przycisk [-]"},
    }},
    // kLeftButton
    {{
        {"[L] Button", "le bouton [L]", "[L]-Taste", "tasto [L]", "[L]ボタン", "[L] 버튼",
         "el botón [L]", "[L]-knop", "кнопку [L]", "[L] 按钮", "[L]-painike", "tlačítko [L]",
         "przycisk [L]"},
        {"[L] Button", "le bouton [L]", "[L]-Taste", "tasto [L]", "[L]ボタン", "[L] 버튼",
         "el botón [L]", "[L]-knop", "кнопку [L]", "[L] 按钮", "[L]", "tlačítka [L]",
         "przycisk [L]"},
        {"[L] Button", "le bouton [L]", "[L]-Taste", "il tasto [L]", "[L]ボタン", "[L] 버튼",
         "el botón [L]", "[L]-knop", "кнопку [L]", "[L] 按钮", "[L]-painike", "tlačítko [L]",
         "przycisk [L]"},
    }},
    // kRightButton
    {{
        {"[R] Button", "le bouton [R]", "[R]-Taste", "tasto [R]", "[R]ボタン", "[R] 버튼",
         "el botón [R]", "[R]-knop", "кнопку [R]", "[R] 按钮", "[R]-painike", "tlačítko [R]",
         "przycisk [R]"},
        {"[R] Button", "le bouton [R]", "[R]-Taste", "tasto [R]", "[R]ボタン", "[R] 버튼",
         "el botón [R]", "[R]-knop", "кнопку [R]", "[R] 按钮", "[R]", "tlačítka [R]",
         "przycisk [R]"},
        {"[R] Button", "le bouton [R]", "[R]-Taste", "il tasto [R]", "[R]ボタン", "[R] 버튼",
         "el botón [R]", "[R]-knop", "кнопку [R]", "[R] 按钮", "[R]-painike", "tlačítko [R]",
         "przycisk [R]"},
    }},
    // kPttButton
    {{
        {"PTT Button", "le bouton PTT", "PTT-Taste", "tasto PTT", "PTTボタン", "PTT 버튼",
         "el botón PTT", "PTT-knop", "кнопку PTT", "PTT 按钮", "PTT-painike", "tlačítko PTT",
         "przycisk PTT"},
        {"PTT Button", "le bouton PTT", "PTT-Taste", "tasto PTT", "PTTボタン", "PTT 버튼",
         "el botón PTT", "PTT-knop", "кнопку PTT", "PTT 按钮", "PTT", "tlačítka PTT",
         "przycisk PTT"},
        {"PTT Button", "le bouton PTT", "PTT-Taste", "il tasto PTT", "PTTボタン", "PTT 버튼",
         "el botón PTT", "PTT-knop", "кнопку PTT", "PTT 按钮", "PTT-painike", "tlačítko PTT",
         "przycisk PTT"},
    }},
    // kPairingButton
    {{
        {"Pairing Button", "le bouton d'appairage", "Kopplungstaste", "tasto di abbinamento",
         "ペアリングボタン", "페어링 버튼", "el botón de emparejamiento", "koppelknop",
         "кнопку сопряжения", "配对按钮", "pariliitospainike", "tlačítko párování",
         "przycisk parowania"},
        {"Pairing Button", "le bouton d'appairage", "Kopplungstaste", "tasto di abbinamento",
         "ペアリングボタン", "페어링 버튼", "el botón de emparejamiento", "koppelknop",
         "кнопку сопряжения", "配对按钮", "pariliitos", "tlačítka párování", "przycisk parowania"},
        {"Pairing Button", "le bouton d'appairage", "Kopplungstaste", "il tasto di abbinamento",
         "ペアリングボタン", "페어링 버튼", "el botón de emparejamiento", "koppelknop",
         "кнопку сопряжения", "配对按钮", "pariliitospainike", "tlačítko párování",
         "przycisk parowania"},
    }},
}};

// ---- Models ------------------------------------------------------------------------------------

using Models = std::initializer_list<int>;

// Linear search of the list; an empty list never matches.
bool isOneOf(int model, Models models) {
  // Every model lookup in this file goes through this comparison, which tests for exact equality
  // with no masking of the model number.
  return std::find(models.begin(), models.end(), model) != models.end();
}

// Units that come back once the cable is replugged.
constexpr Models kUnplugModels = {0x3010, 0x3020, 0x4120, 0x5310};

// Shared by kHoldOneControl (phone button alone) and kHoldTwoControls (jog dial with phone
// button), so adding a model here changes both messages.
constexpr Models kPhoneButtonModels = {
    0x4D05, 0x4D06, 0x4D10, 0x4D15, 0x4D16, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D55, 0x4D65,
    0x4D75, 0x4D85, 0x4D86, 0x5010, 0x5011, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061,
    0x5070, 0x5080, 0x5510, 0x5530, 0x5532, 0x5550, 0x5570, 0x5580, 0x5710};
// Used only for the one-control message. The center-and-plus list in kHoldTwoControls is separate
// and also holds 0x4120, 0x5520, 0x6112 and 0x6114.
constexpr Models kCenterButtonModels = {0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4D20, 0x4D21,
                                        0x4D50, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121};
// Used only for the one-control message. The plus-and-minus list in kHoldTwoControls leaves out
// 0x3300, 0x5520, 0x6112 and 0x6114. Of these, 0x5520, 0x6112 and 0x6114 hold the center and plus
// buttons in the second message, and 0x3300 has no second message.
constexpr Models kMinusButtonModels = {
    0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3300, 0x4010, 0x4020,
    0x4021, 0x4030, 0x5520, 0x5522, 0x5524, 0x5526, 0x5536, 0x5560, 0x5562, 0x5610, 0x5611, 0x5612,
    0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210};

// A control held alone, with the models that hold it.
struct OneControl {
  // Selects the row of kControlForms whose name goes into the one-control or replug sentence.
  HeadsetControl control;
  Models models;
};
// The control held to bring the unit back.
const OneControl kHoldOneControl[] = {
    {HeadsetControl::kPhoneButton, kPhoneButtonModels},
    {HeadsetControl::kCenterButton, kCenterButtonModels},
    {HeadsetControl::kMinusButton, kMinusButtonModels},
    {HeadsetControl::kLeftButton, {0x4040}},
    {HeadsetControl::kPairingButton, {0x5210}},
};
// Units without an instruction for when they do not come back.
constexpr Models kNoFailureInstructionModels = {0x4D06, 0x4D16, 0x4D86, 0x3300};
// Units replugged while holding the center button rather than the one they hold otherwise.
constexpr Models kFailureCenterButtonModels = {0x5520, 0x6112, 0x6114};

// Two controls named in sentence order, with the models that hold them together.
struct TwoControls {
  HeadsetControl first;
  HeadsetControl second;
  Models models;
};
// getMessageBoxSecondButton takes the first row whose list contains the model. For example, 0x2010
// matches the plus-and-minus row and gets the plus button and minus button in that order.
const TwoControls kHoldTwoControls[] = {
    {HeadsetControl::kJogDial, HeadsetControl::kPhoneButton, kPhoneButtonModels},
    {HeadsetControl::kCenterButton,
     HeadsetControl::kPlusButton,
     {0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x5520, 0x6000,
      0x6110, 0x6111, 0x6112, 0x6114, 0x6120, 0x6121}},
    {HeadsetControl::kPlusButton,
     HeadsetControl::kMinusButton,
     {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x4010, 0x4020,
      0x4021, 0x4030, 0x5522, 0x5524, 0x5526, 0x5536, 0x5560, 0x5562, 0x5610, 0x5611, 0x5612,
      0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5720, 0x5910, 0x5920, 0x6210}},
    {HeadsetControl::kLeftButton, HeadsetControl::kRightButton, {0x4040}},
    {HeadsetControl::kPttButton, HeadsetControl::kPairingButton, {0x5210}},
};
// This model is also in kUnplugModels, so its first message is the unplug sentence and its second
// is the camera steps.
constexpr int kCameraModel = 0x3020;
// Units that are switched off and on, named by their product name.
constexpr Models kPowerCycleModels = {0x3010, 0x5310};

// Returns a pointer into the static table, so it stays valid for the whole program. Rows are tried
// in table order and the first match wins; a model in no list gives nullptr.
const OneControl* holdOneControlOf(int model) {
  // The shown lists share no model, so the row order only starts to matter if a model is added to
  // two of them.
  for (const OneControl& row : kHoldOneControl) {
    if (isOneOf(model, row.models)) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace

// Both enum values index the tables directly, with no range check. HeadsetControl picks the row,
// ControlSentence the form, and pick the language.
std::string_view headsetControlName(HeadsetControl control, ControlSentence sentence,
                                    int language) {
  const ControlForms& forms = kControlForms[static_cast<std::size_t>(control)];
  // pick answers in English for a language index outside 1..12, like every other table read in
  // this file.
  return pick(forms[static_cast<std::size_t>(sentence)], language);
}

std::string holdOneControlText(HeadsetControl control, int language) {
  // The hold-one form fills the only placeholder; for example, language 2 gives "... %@ gedrückt
  // halten ..." with "Drehregler".
  return formatText(pick(kHoldOne, language),
                    {headsetControlName(control, ControlSentence::kHoldOne, language)});
}

std::string replugHoldingControlText(HeadsetControl control, int language) {
  // Uses the replug form, so Czech gets "otočného ovladače" and Finnish "puhelin" where the
  // one-control text has the nominative.
  return formatText(pick(kReplugHolding, language),
                    {headsetControlName(control, ControlSentence::kReplugHolding, language)});
}

std::string holdTwoControlsText(HeadsetControl first, HeadsetControl second, int language) {
  // Both names use the hold-two form, and formatText fills them in argument order.
  return formatText(pick(kHoldTwo, language),
                    {headsetControlName(first, ControlSentence::kHoldTwo, language),
                     headsetControlName(second, ControlSentence::kHoldTwo, language)});
}

// The unplug check runs before the control search, so a model in kUnplugModels gets the unplug
// sentence even if it is also in a control list. For example, 0x4120 gets "Unplug the USB cable
// ..." and 0x4040 gets the hold sentence with the [L] button.
std::optional<std::string> getMessageBoxFirstButton(int model, int language) {
  // kUnplugModels covers 0x3010, 0x3020, 0x4120 and 0x5310, which hold no control in this message.
  if (isOneOf(model, kUnplugModels)) {
    return std::string(pick(kUnplug, language));
  }
  if (const OneControl* row = holdOneControlOf(model)) {
    return holdOneControlText(row->control, language);
  }
  // Reached for any model in no list, such as 0x4D06's neighbours that are not listed; the caller
  // then gets no text.
  return std::nullopt;
}

// The order of the checks matters. 0x4D06, 0x4D16 and 0x4D86 are phone-button models and 0x3300 is
// a minus-button model, so the no-instruction check must come before the control search or they
// would get a replug sentence.
std::optional<std::string> getMessageBoxFailureFirstButton(int model, int language) {
  if (isOneOf(model, kUnplugModels)) {
    return std::string(pick(kUnplug, language));
  }
  // For these four models this function gives nullopt while getMessageBoxFirstButton still gives a
  // hold sentence.
  if (isOneOf(model, kNoFailureInstructionModels)) {
    return std::nullopt;
  }
  // 0x5520, 0x6112 and 0x6114 would otherwise be found as minus-button models, so this check
  // precedes holdOneControlOf. For example, 0x5520 gets "... plug it back by pressing and holding
  // the Center Button ...".
  if (isOneOf(model, kFailureCenterButtonModels)) {
    return replugHoldingControlText(HeadsetControl::kCenterButton, language);
  }
  // The remaining models replug while holding the same control that getMessageBoxFirstButton names
  // for them.
  if (const OneControl* row = holdOneControlOf(model)) {
    return replugHoldingControlText(row->control, language);
  }
  return std::nullopt;
}

// Tries the camera first, then the power-cycle models, then the two-control rows. 0x3010 and
// 0x5310 get the power-cycle sentence here after the unplug sentence first, and 0x4120 gets the
// center and plus buttons.
std::optional<std::string> getMessageBoxSecondButton(int model, int language) {
  if (model == kCameraModel) {
    return std::string(pick(kCameraSteps, language));
  }
  if (isOneOf(model, kPowerCycleModels)) {
    // The product name comes from vexa_product_name. If that has no value, an empty view fills the
    // placeholder, and the sentence keeps a gap where the name would be.
    return formatText(pick(kPowerCycle, language),
                      {vexa_product_name(model).value_or(std::string_view())});
  }
  // Rows are tried in table order, and the first list containing the model decides the pair.
  for (const TwoControls& row : kHoldTwoControls) {
    if (isOneOf(model, row.models)) {
      return holdTwoControlsText(row.first, row.second, language);
    }
  }
  // Reached, for example, by 0x3300, which is in no two-control list.
  return std::nullopt;
}

// The address stands between the two parts of the sentence. It is inserted as an argument, so
// nothing in it is read as a placeholder.
std::string getMessageBoxFileCreationFailed(int language) {
  // The chosen language's first half. Its %@ count below decides where the address falls among the
  // arguments.
  const std::string_view before = pick(kBackupFailedBefore, language);
  std::string pattern(before);
  // This placeholder sits between the halves and receives the web address.
  pattern += "%@";
  pattern += pick(kBackupFailedAfter, language);
  // Mode 6 is the restore page and mode 5 the update page; the restore title fills two places.
  const std::string_view restoreTitle = vexa_string_mode_in(6, language);
  // Defaults in BackupFailureFill order; kBackupFailureForms may then replace some of them.
  std::array<std::string_view, kBackupFailureFillCount> fills = {
      restoreTitle, restoreTitle, vexa_string_firmware_in(language),
      vexa_string_mode_in(5, language), vexa_string_ok_in(language)};
  for (const BackupFailureForm& row : kBackupFailureForms) {
    // The comparison uses effectiveLanguage(language), so that the inflected forms are chosen for
    // the same language that pick answered in.
    if (row.language == effectiveLanguage(language)) fills[row.fill] = row.form;
  }
  // Counts the %@ in the first half only, since the address placeholder comes right after them.
  std::size_t placeholdersBefore = 0;
  // The search resumes two characters past each hit, so hits never overlap and each %@ counts
  // once.
  for (std::size_t at = before.find("%@"); at != std::string_view::npos;
       at = before.find("%@", at + 2)) {
    ++placeholdersBefore;
  }
  // kWebSite comes from the edition header and is passed as an argument, so a % in it is not read
  // as a placeholder.
  const std::string_view site = edition::kWebSite;
  // Six arguments: the five fills plus the address.
  std::array<std::string_view, 6> arguments{};
  std::size_t next = 0;
  // The address goes in at position placeholdersBefore and the fills keep their order around it.
  // English has 3, giving restore, restore, firmware, site, update, OK. Korean has 2, giving
  // restore, restore, site, firmware, update, OK.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    arguments[i] = i == placeholdersBefore ? site : fills[next++];
  }
  // The pattern holds exactly six placeholders: five from the two halves and one for the address.
  // Every argument is therefore used once.
  return formatText(pattern, {arguments[0], arguments[1], arguments[2], arguments[3], arguments[4],
                              arguments[5]});
}

}  // namespace ui_text
