/*
 * Holds the per-language texts for device recognition, status messages, restore failures and the
 * product guides, and builds UI strings from them on request. Simple getters return a table entry
 * through pick. Formatted getters fill the "%d" and "%@" slots through formatText with step
 * numbers, button labels, setting titles or card sizes. A restore message goes from a
 * persistent-store key through kPsKeyTitles to a LocalizedTitle, then to the wording for that
 * language. The Orva guide is assembled line by line from the language's GuideTexts row, the model
 * groups and the camera rows, and every table is constant, so call order does not matter.
 */
#include "text/recognition_texts.h"

#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/product_names.h"
#include "text/settings_texts.h"

#include <edition.h>

#include <array>
#include <cstddef>

namespace ui_text {
namespace {

// First instruction step. The unit is connected to this computer, named in each language's word.
const Texts kInstructionFirstStep = {
    "1. Power off your product and connect it to your computer using the supplied USB\n"
    "     cable.\n\n",
    "1. Éteignez votre produit et branchez-le sur votre ordinateur à l’aide du câble USB.\n\n",
    "1. Schalten Sie Ihr Produkt aus und schließen Sie es mit dem mitgelieferten\n"
    "     USB-Kabel an einen Computer an.\n\n",
    "1. Spegnere il prodotto e collegarlo al computer tramite il cavo USB in dotazione.\n\n",
    "1. 機器の電源をオフにしてから、同梱されたUSBケーブルでコンピューターに接続してください。\n\n",
    "1. 제품의 전원을 끄고 USB 케이블로 컴퓨터에 연결하세요.\n\n",
    "1. Apague su producto y conéctelo al ordenador con el cable USB incluido.\n\n",
    "1. Schakel uw product uit en sluit dit aan op uw computer met de bijgeleverde\n"
    "     USB-kabel.\n\n",
    "1. Выключите питание устройства и подключите его к компьютеру через кабель USB,\n"
    "     поставляемый в комплекте с устройством.\n\n",
    "1.将产品关机并使用提供的USB 数据线将其连接至电脑。\n\n",
    "1. Kytke virta pois laitteesta ja yhdistä se tietokoneeseen käyttämällä mukana\n"
    "     olevaa USB -kaapelia.\n\n",
    "1. Vypněte svůj produkt a připojte jej pomocí dodaného kabelu USB k počítači.\n\n",
    "1. Wyłącz produkt i podłącz go do swojego komputera kablem USB.\n\n",
};

// "%d" takes the step number and "%@" the next-button label, both filled by
// stringInstructionPressNextButtonAt; the Japanese entry uses "。" after the number instead of a
// period.
const Texts kPressNextButtonAt = {
    "%d. Press the [%@ >] button.",
    "%d. Appuyez sur le bouton [%@ >].",
    "%d. Drücken Sie die Taste [%@ >].",
    "%d. Premere [%@ >].",
    "%d。[%@ >]ボタンを押します。",
    "%d. [%@ >] 버튼을 누르십시오.",
    "%d. Pulse [%@ >].",
    "%d. Druk op de knop [%@ >].",
    "%d. Нажмите кнопку [%@ >].",
    "%d. 按下 [%@ >] 按钮。",
    "%d. Paina [%@ >] painiketta.",
    "%d. Stiskněte tlačítko [%@ >].",
    "%d. Naciśnij przycisk [%@ >].",
};

// Returned by vexa_string_for_status only when the status message equals kDeviceRecognizedKey
// exactly.
const Texts kDeviceRecognized = {
    "Device recognized successfully",
    "Périph. détecté avec succès.",
    "Geräteerkennung erfolgreich",
    "Dispositivo riconosciuto correttamente",
    "デバイスが認識されました",
    "장치 인식 성공",
    "Dispositivo reconocido",
    "Apparaat is herkend.",
    "Устройство успешно распознано.",
    "已成功识别设备。",
    "Laite tunnistettu onnistuneesti.",
    "Zařízení bylo úspěšně rozpoznáno.",
    "Urządzenie rozpoznane z powodzeniem.",
};

// Returned unformatted by stringMessageDeviceOtherThan, so the caller must fill the single "%@"
// with the expected device's name.
const Texts kDeviceOtherThan = {
    "A device other than the %@ is recognized. Select the appropriate device.",
    "Un appareil autre que le %@ est détecté. Choisissez un appareil approprié.",
    "Anderes Gerät als %@ erkannt. Geeignetes Gerät auswählen.",
    "Riconosciuto dispositivo diverso da %@. Selezionare il dispositivo corretto.",
    "%@以外のデバイスが認識されました。適切なデバイスを選んでください。",
    "%@ 이외 장치가 인식되었습니다. 해당 장치를 선택하십시오.",
    "Se recon. un dispos. distinto de %@. Elija dispos. adecuado.",
    "Een ander apparaat dan de %@ is herkend. Selecteer het juiste apparaat.",
    "Обнаружено устройство, отличающееся от %@. Выберите подходящее устройство.",
    "已识别到除 %@ 之外的另一设备。选择合适的设备。",
    "Laite, muu kuin %@ on tunnistettu. Valitse sopiva laite.",
    "Je rozpoznáno jiné zařízení než %@. Vyberte odpovídající zařízení.",
    "Zostało rozpoznane urządzenie inne niż %@. Wybierz właściwe urządzenie.",
};

// The page carries the restart proposal and the cannot-restore sentence in eleven languages;
// Czech and Polish read the English ones.
constexpr std::string_view kRestartingManagerEnglish =
    "Restarting %@ may fix this problem.\nWould you like to restart %@?\n";
// Each entry holds two "%@" slots, and stringMessageRestartingManager returns it unformatted, so
// the caller supplies both.
const Texts kRestartingManager = {
    kRestartingManagerEnglish,
    "Le redémarrage du %@ peut résoudre ce problème.\nVoulez-vous redémarrer le %@?\n",
    "Neustart des %@  könnte das Problem beheben.\n%@ neu starten?\n",
    "Il riavvio del %@ può risolvere il problema.\nRiavviare il %@?\n",
    "%@の再起動で問題が解決されることがあります。\n%@を再起動しますか？\n",
    "%@를 재시작하면 이 문제가 해결될 수 있습니다.\n%@를 재시작하시겠습니까?\n",
    "Reiniciar el %@ puede solucionar el problema.\n¿Reiniciar el %@?\n",
    "Het opnieuw opstarten van %@ kan dit probleem mogelijk oplossen.\nWilt u %@ opnieuw "
    "opstarten?\n",
    "Перезапуск %@ может решить проблему.\nХотите перезапустить %@?\n",
    "重启 %@ 可能会解决此问题。\n是否要重启 %@？\n",
    "Sovelluksen %@ uudelleenkäynnistys saattaa korjata vian.\n Haluatko käynnistää ohjelman %@ "
    "uudelleen?\n",
    kRestartingManagerEnglish,
    kRestartingManagerEnglish,
};

// Its "%@" is filled with the setting title in its cannot-restore sentence form, by
// vexa_string_cannot_restore or stringCannotRestoreSpeedDial.
constexpr std::string_view kCannotRestoreEnglish = "Cannot restore %@";
const Texts kCannotRestore = {
    kCannotRestoreEnglish,
    "Restauration %@ impossible",
    "%@-Zurücksetzung nicht möglich",
    "Impossibile ripristinare %@",
    "%@を復旧できません",
    "%@ 복구 실패",
    "Impos. rest. %@",
    "Kan %@ niet herstellen",
    "Не удалось восстановить %@",
    "无法还原 %@",
    "Ei voi palauttaa kohdetta %@",
    kCannotRestoreEnglish,
    kCannotRestoreEnglish,
};

// The OEM guide exists in ten languages; Finnish, Czech and Polish read the English one.
constexpr std::string_view kOemEnglish =
    "[Orva OEM Products]\n"
    "- RIZZOL for Ostavik Mellune: Hold down the [-] Button for more than 5 seconds.\n"
    "- RIZZOL for Carrowin Bindlemere: Hold down the [-] Button for more than 5 seconds.\n"
    "- Trundlemark PELQUIN-5: Power it on.\n"
    "- TOVASK for Glimmarch-Pellowyn: Leave it powered off.\n";
// Has no placeholders and is returned as it is by stringOEMProduct.
const Texts kOemProductGuide = {
    kOemEnglish,
    "[Produits OEM Orva]\n"
    "- RIZZOL for Ostavik Mellune : appuyez sur le bouton (-) pendant plus de 5 secondes.\n"
    "- RIZZOL for Carrowin Bindlemere : appuyez sur le bouton (-) pendant plus de 5 secondes.\n"
    "- Trundlemark PELQUIN-5 : allumez-les.\n"
    "- TOVASK for Glimmarch-Pellowyn : allumez-les.\n",
    "[OEM-Produkte von Orva]\n"
    "- RIZZOL for Ostavik Mellune: Halten Sie die Taste (-) mindestens 5 Sekunden lang "
    "gedrückt.\n"
    "- RIZZOL for Carrowin Bindlemere: Halten Sie die Taste (-) mindestens 5 Sekunden lang "
    "gedrückt.\n"
    "- Trundlemark PELQUIN-5: Schalten Sie das Gerät ein.\n"
    "- TOVASK for Glimmarch-Pellowyn: Schalten Sie das Gerät ein.\n",
    "[Prodotti OEM Orva]\n"
    "- RIZZOL for Ostavik Mellune: tenere premuto il pulsante [-] per più di 5 secondi.\n"
    "- RIZZOL for Carrowin Bindlemere: tenere premuto il pulsante [-] per più di 5 secondi.\n"
    "- Trundlemark PELQUIN-5: accendere.\n"
    "- TOVASK for Glimmarch-Pellowyn: accendere.\n",
    "[OrvaOEM製品]\n"
    "- RIZZOL for Ostavik Mellune: "
    "電源オフのまま、メインユニットにある（-）ボタンを5秒以上押し続けて"
    "ください。\n"
    "- RIZZOL for Carrowin Bindlemere: "
    "電源オフのまま、メインユニットにある（-）ボタンを5秒以上押し続けてください。\n"
    "- Trundlemark PELQUIN-5:製品の電源をオンにしてください。\n"
    "- TOVASK for Glimmarch-Pellowyn: 製品の電源をオンにしてください。\n",
    "[Orva OEM 제품]\n"
    "- RIZZOL for Ostavik Mellune: [-] 버튼을 5초 이상 누르십시오.\n"
    "- RIZZOL for Carrowin Bindlemere: [-] 버튼을 5초 이상 누르십시오.\n"
    "- Trundlemark PELQUIN-5: 전원을 켜십시오.\n"
    "- TOVASK for Glimmarch-Pellowyn: 전원을 꺼두십시오.\n",
    "[Productos OEM de Orva]\n"
    "- RIZZOL for Ostavik Mellune: mantenga pulsado el botón [-] durante más de 5 segundos.\n"
    "- RIZZOL for Carrowin Bindlemere: mantenga pulsado el botón [-] durante más de 5 segundos.\n"
    "- Trundlemark PELQUIN-5: enciéndalo.\n"
    "- TOVASK for Glimmarch-Pellowyn: encienda el dispositivo.\n",
    "[Orva OEM-producten]\n"
    "- RIZZOL for Ostavik Mellune: houd de toets [-] langer dan 5 seconden ingedrukt.\n"
    "- RIZZOL for Carrowin Bindlemere: houd de toets [-] langer dan 5 seconden ingedrukt.\n"
    "- Trundlemark PELQUIN-5: schakel het in.\n"
    "- TOVASK for Glimmarch-Pellowyn: Schakel het product in.\n",
    "[Устройства OEM Orva]\n"
    "- RIZZOL for Ostavik Mellune: удерживайте кнопку [-] дольше 5 секунд.\n"
    "- RIZZOL for Carrowin Bindlemere: удерживайте кнопку [-] дольше 5 секунд.\n"
    "- Trundlemark PELQUIN-5: включите.\n"
    "- TOVASK for Glimmarch-Pellowyn: включите.\n",
    "[Orva OEM 产品]\n"
    "- RIZZOL for Ostavik Mellune：按住 [-] 按钮 5 秒以上。\n"
    "- RIZZOL for Carrowin Bindlemere：按住 [-] 按钮 5 秒以上。\n"
    "- Trundlemark PELQUIN-5：开机。\n"
    "- TOVASK for Glimmarch-Pellowyn：开机。\n",
    kOemEnglish,
    kOemEnglish,
    kOemEnglish,
};

// The settings a restore writes, by persistent-store key, and their titles.
struct PsKeyTitle {
  // Compared exactly by titleOfPsKey; every key in kPsKeyTitles is distinct, so at most one row
  // matches.
  int psKey;
  // The title key passed to localizedTitle for a plain title, or to titleInSentence for the
  // cannot-restore sentence.
  LocalizedTitle title;
};
// Searched linearly; a key that is not listed gives nullopt from settingTitleForPsKey and an empty
// title in vexa_string_cannot_restore.
constexpr PsKeyTitle kPsKeyTitles[] = {
    {0x00EF, LocalizedTitle::kEdr},
    {0x028E, LocalizedTitle::kDeviceSetting},
    {0x0298, LocalizedTitle::kVoxIntercom},
    {0x0299, LocalizedTitle::kVoxPhone},
    {0x029F, LocalizedTitle::kFmRadioSetting},
    {0x02AA, LocalizedTitle::kAudioChannelTimeout},
    {0x02AC, LocalizedTitle::kRadioTransmitGain},
};

// ---- The guide of the maker's own products ----------------------------------------------------

// Its sentences per language. Group lines read "- <models>: <action>"; the camera lines name the
// largest card each camera takes.
struct GuideTexts {
  // heading, firstStep and secondStep carry their own trailing newline and are appended unchanged,
  // in that order, at the top of the guide.
  std::string_view heading;
  std::string_view firstStep;
  std::string_view secondStep;
  // leaveOff, holdMinus and holdPhone have no newline; stringOrvaProduct appends one after each
  // group line.
  std::string_view leaveOff;
  std::string_view holdMinus;
  std::string_view holdPhone;
  std::string_view cardThenLeaveOff;   // "%@": the card size
  std::string_view cardThenHoldPhone;  // "%@": the card size
  std::string_view cardThenPowerOn;    // "%@": the card size
  std::string_view otherProducts;      // the whole line
  std::string_view cameraHeading;
  std::string_view cameraNote;  // "%@": the address of the camera firmware guides
  std::string_view colon;       // between the models and the action
};

// Rows follow the same language order as the Texts tables above (English first, Polish last) and
// are indexed by effectiveLanguage, so there must be a row for every value that function returns.
const std::array<GuideTexts, kLanguageCount> kGuide = {{
    {"[Orva Products]\n",
     "1. Power off your product and connect it to your computer using the supplied USB cable.\n",
     "2. Follow the instruction for your product:\n", "Leave it powered off.",
     "Hold down the [-] Button for more than 5 seconds.",
     "Hold down the Phone Button for more than 5 seconds.",
     "Make sure a microSD card of up to %@ is inserted, then leave it powered off.",
     "Make sure a microSD card of up to %@ is inserted, then hold down the Phone Button for more "
     "than 5 seconds.",
     "Make sure a microSD card of up to %@ is inserted, then power it on.",
     "- Other products: Power it on.\n", "[Camera firmware]\n",
     "The camera firmware is not updated with this application. The firmware upgrade guides are "
     "at:\n%@\n",
     ": "},
    {"[Produits Orva]\n",
     "1. Éteignez votre produit et branchez-le sur votre ordinateur à l’aide du câble USB "
     "fourni.\n",
     "2. Suivez l’instruction correspondant à votre produit :\n", "laissez-le éteint.",
     "maintenez le bouton [-] enfoncé pendant plus de 5 secondes.",
     "maintenez le bouton Téléphone enfoncé pendant plus de 5 secondes.",
     "vérifiez qu’une carte microSD de %@ maximum est insérée, puis laissez-le éteint.",
     "vérifiez qu’une carte microSD de %@ maximum est insérée, puis maintenez le bouton "
     "Téléphone enfoncé pendant plus de 5 secondes.",
     "vérifiez qu’une carte microSD de %@ maximum est insérée, puis allumez-le.",
     "- Autres produits : allumez-les.\n", "[Micrologiciel des caméras]\n",
     "Le micrologiciel des caméras ne se met pas à jour avec cette application. Les guides de "
     "mise à jour se trouvent à l’adresse :\n%@\n",
     " : "},
    {"[Orva-Produkte]\n",
     "1. Schalten Sie Ihr Produkt aus und schließen Sie es mit dem mitgelieferten USB-Kabel an "
     "den Computer an.\n",
     "2. Folgen Sie der Anweisung für Ihr Produkt:\n", "Lassen Sie das Gerät ausgeschaltet.",
     "Halten Sie die Taste [-] mindestens 5 Sekunden lang gedrückt.",
     "Halten Sie die Telefontaste mindestens 5 Sekunden lang gedrückt.",
     "Setzen Sie eine microSD-Karte mit höchstens %@ ein und lassen Sie das Gerät "
     "ausgeschaltet.",
     "Setzen Sie eine microSD-Karte mit höchstens %@ ein und halten Sie die Telefontaste "
     "mindestens 5 Sekunden lang gedrückt.",
     "Setzen Sie eine microSD-Karte mit höchstens %@ ein und schalten Sie das Gerät ein.",
     "- Andere Produkte: Schalten Sie das Gerät ein.\n", "[Kamera-Firmware]\n",
     "Die Firmware der Kameras wird nicht mit dieser Anwendung aktualisiert. Die Anleitungen zum "
     "Firmware-Update finden Sie unter:\n%@\n",
     ": "},
    {"[Prodotti Orva]\n",
     "1. Spegnere il prodotto e collegarlo al computer tramite il cavo USB in dotazione.\n",
     "2. Seguire l’istruzione relativa al proprio prodotto:\n", "lasciarlo spento.",
     "tenere premuto il pulsante [-] per più di 5 secondi.",
     "tenere premuto il pulsante Telefono per più di 5 secondi.",
     "verificare che sia inserita una scheda microSD fino a %@, quindi lasciarlo spento.",
     "verificare che sia inserita una scheda microSD fino a %@, quindi tenere premuto il "
     "pulsante Telefono per più di 5 secondi.",
     "verificare che sia inserita una scheda microSD fino a %@, quindi accenderlo.",
     "- Altri prodotti: accendere.\n", "[Firmware delle videocamere]\n",
     "Il firmware delle videocamere non viene aggiornato con questa applicazione. Le guide "
     "all’aggiornamento del firmware si trovano all’indirizzo:\n%@\n",
     ": "},
    {"[Orva製品]\n",
     "1. 製品の電源をオフにしてから、同梱されたUSBケーブルでコンピューターに接続してください。\n",
     "2. お使いの製品に合わせて次の操作を行ってください。\n", "電源をオフのままにしてください。",
     "[-]ボタンを5秒以上押し続けてください。", "電話ボタンを5秒以上押し続けてください。",
     "%@以下のmicroSDカードが挿入されていることを確認し、電源をオフのままにしてください。",
     "%@以下のmicroSDカードが挿入されていることを確認し、電話ボタンを5秒以上押し続けてください。",
     "%@以下のmicroSDカードが挿入されていることを確認し、電源をオンにしてください。",
     "- その他の製品：電源をオンにしてください。\n", "[カメラのファームウェア]\n",
     "カメラのファームウェアはこのアプリケーションではアップデートされません。ファームウェアアップ"
     "デート"
     "ガイドはこちらです：\n%@\n",
     "："},
    {"[Orva 제품]\n", "1. 제품의 전원을 끄고 제공된 USB 케이블로 컴퓨터에 연결하세요.\n",
     "2. 제품에 맞는 안내를 따르십시오.\n", "전원을 꺼두십시오.", "[-] 버튼을 5초 이상 누르십시오.",
     "전화 버튼을 5초 이상 누르십시오.",
     "%@ 이하의 microSD 카드가 삽입되어 있는지 확인한 후 전원을 꺼두십시오.",
     "%@ 이하의 microSD 카드가 삽입되어 있는지 확인한 후 전화 버튼을 5초 이상 누르십시오.",
     "%@ 이하의 microSD 카드가 삽입되어 있는지 확인한 후 전원을 켜십시오.",
     "- 기타 제품: 전원을 켜십시오.\n", "[카메라 펌웨어]\n",
     "카메라 펌웨어는 이 애플리케이션으로 업데이트되지 않습니다. 펌웨어 업데이트 안내는 다음 "
     "주소에 "
     "있습니다.\n%@\n",
     ": "},
    {"[Productos Orva]\n",
     "1. Apague su producto y conéctelo al ordenador con el cable USB incluido.\n",
     "2. Siga la instrucción correspondiente a su producto:\n", "déjelo apagado.",
     "mantenga pulsado el botón [-] durante más de 5 segundos.",
     "mantenga pulsado el botón Teléfono durante más de 5 segundos.",
     "asegúrese de que hay insertada una tarjeta microSD de hasta %@ y déjelo apagado.",
     "asegúrese de que hay insertada una tarjeta microSD de hasta %@ y mantenga pulsado el "
     "botón Teléfono durante más de 5 segundos.",
     "asegúrese de que hay insertada una tarjeta microSD de hasta %@ y enciéndalo.",
     "- Otros productos: enciéndalos.\n", "[Firmware de las cámaras]\n",
     "El firmware de las cámaras no se actualiza con esta aplicación. Las guías de actualización "
     "del firmware están en:\n%@\n",
     ": "},
    {"[Orva-producten]\n",
     "1. Schakel uw product uit en sluit het aan op uw computer met de bijgeleverde USB-kabel.\n",
     "2. Volg de instructie voor uw product:\n", "laat het uitgeschakeld.",
     "houd de toets [-] langer dan 5 seconden ingedrukt.",
     "houd de telefoontoets langer dan 5 seconden ingedrukt.",
     "controleer of er een microSD-kaart van maximaal %@ in zit en laat het uitgeschakeld.",
     "controleer of er een microSD-kaart van maximaal %@ in zit en houd de telefoontoets langer "
     "dan 5 seconden ingedrukt.",
     "controleer of er een microSD-kaart van maximaal %@ in zit en schakel het in.",
     "- Andere producten: schakel het in.\n", "[Firmware van de camera’s]\n",
     "De firmware van de camera’s wordt niet met deze toepassing bijgewerkt. De handleidingen "
     "voor het bijwerken van de firmware staan op:\n%@\n",
     ": "},
    {"[Устройства Orva]\n",
     "1. Выключите питание устройства и подключите его к компьютеру через кабель USB из "
     "комплекта.\n",
     "2. Выполните указание для своего устройства:\n", "оставьте выключенным.",
     "удерживайте кнопку [-] дольше 5 секунд.", "удерживайте кнопку телефона дольше 5 секунд.",
     "убедитесь, что вставлена карта microSD объёмом не более %@, и оставьте выключенным.",
     "убедитесь, что вставлена карта microSD объёмом не более %@, и удерживайте кнопку телефона "
     "дольше 5 секунд.",
     "убедитесь, что вставлена карта microSD объёмом не более %@, и включите.",
     "- Другие устройства: включите.\n", "[Прошивка камер]\n",
     "Прошивка камер не обновляется этим приложением. Инструкции по обновлению прошивки "
     "находятся по адресу:\n%@\n",
     ": "},
    {"[Orva 产品]\n", "1. 将产品关机并使用提供的 USB 数据线将其连接至电脑。\n",
     "2. 按照与您的产品对应的说明操作：\n", "保持关机。", "按住 [-] 按钮 5 秒以上。",
     "按住电话按钮 5 秒以上。", "确认已插入不超过 %@ 的 microSD 卡，然后保持关机。",
     "确认已插入不超过 %@ 的 microSD 卡，然后按住电话按钮 5 秒以上。",
     "确认已插入不超过 %@ 的 microSD 卡，然后开机。", "- 其他产品：开机。\n", "[摄像机固件]\n",
     "摄像机固件不通过本应用程序更新。固件更新指南位于：\n%@\n", "："},
    {"[Orva-tuotteet]\n",
     "1. Kytke virta pois laitteesta ja yhdistä se tietokoneeseen mukana olevalla "
     "USB-kaapelilla.\n",
     "2. Noudata tuotteesi ohjetta:\n", "Jätä virta pois päältä.",
     "Pidä [-]-painiketta painettuna yli 5 sekuntia.",
     "Pidä puhelinpainiketta painettuna yli 5 sekuntia.",
     "Varmista, että laitteessa on enintään %@:n microSD-kortti, ja jätä virta pois päältä.",
     "Varmista, että laitteessa on enintään %@:n microSD-kortti, ja pidä puhelinpainiketta "
     "painettuna yli 5 sekuntia.",
     "Varmista, että laitteessa on enintään %@:n microSD-kortti, ja kytke virta päälle.",
     "- Muut tuotteet: Kytke virta päälle.\n", "[Kameroiden laiteohjelmisto]\n",
     "Kameroiden laiteohjelmistoa ei päivitetä tällä sovelluksella. Laiteohjelmiston "
     "päivitysohjeet ovat osoitteessa:\n%@\n",
     ": "},
    {"[Produkty Orva]\n",
     "1. Vypněte svůj produkt a připojte jej pomocí dodaného kabelu USB k počítači.\n",
     "2. Postupujte podle pokynu pro svůj produkt:\n", "nechte jej vypnutý.",
     "podržte tlačítko [-] déle než 5 sekund.", "podržte tlačítko telefonu déle než 5 sekund.",
     "zkontrolujte, zda je vložena karta microSD o velikosti nejvýše %@, a nechte jej vypnutý.",
     "zkontrolujte, zda je vložena karta microSD o velikosti nejvýše %@, a podržte tlačítko "
     "telefonu déle než 5 sekund.",
     "zkontrolujte, zda je vložena karta microSD o velikosti nejvýše %@, a zapněte jej.",
     "- Ostatní produkty: zapněte je.\n", "[Firmware kamer]\n",
     "Firmware kamer se touto aplikací neaktualizuje. Návody k aktualizaci firmwaru najdete na "
     "adrese:\n%@\n",
     ": "},
    {"[Produkty Orva]\n", "1. Wyłącz produkt i podłącz go do komputera dołączonym kablem USB.\n",
     "2. Postępuj zgodnie z instrukcją dla swojego produktu:\n", "pozostaw go wyłączony.",
     "przytrzymaj przycisk [-] dłużej niż 5 sekund.",
     "przytrzymaj przycisk telefonu dłużej niż 5 sekund.",
     "upewnij się, że włożona jest karta microSD o pojemności do %@, i pozostaw go wyłączony.",
     "upewnij się, że włożona jest karta microSD o pojemności do %@, i przytrzymaj przycisk "
     "telefonu dłużej niż 5 sekund.",
     "upewnij się, że włożona jest karta microSD o pojemności do %@, i włącz go.",
     "- Inne produkty: włącz je.\n", "[Oprogramowanie układowe kamer]\n",
     "Oprogramowanie układowe kamer nie jest aktualizowane tą aplikacją. Instrukcje aktualizacji "
     "oprogramowania układowego znajdują się pod adresem:\n%@\n",
     ": "},
}};

// The guide's model groups: which of the maker's units takes which action.
enum class GuideAction { kLeaveOff, kHoldMinus, kHoldPhone };
// One guide line per group: every model's display name, then the action sentence chosen by action.
struct GuideGroup {
  // Selects leaveOff, holdMinus or holdPhone from the language's GuideTexts row.
  GuideAction action;
  // Named in the order listed, joined with ", " by modelNames.
  std::initializer_list<int> models;
};
// Emitted in array order before the camera lines; no model id appears in more than one group.
const GuideGroup kGuideGroups[] = {
    {GuideAction::kLeaveOff, {0x4D10, 0x4D20, 0x4D05, 0x4D15, 0x5010, 0x5020, 0x5030, 0x5040}},
    {GuideAction::kHoldMinus, {0x2020, 0x2010, 0x4020, 0x4030, 0x4110, 0x4120}},
    {GuideAction::kHoldPhone, {0x5210, 0x5310, 0x3010}},
};
// Cameras: model, largest card, action after inserting it.
struct GuideCamera {
  // Gets a line of its own, because each camera has its own card size.
  int model;
  // Substituted as it is into "%@", so the size reads the same in every language.
  std::string_view card;
  // Member pointer into GuideTexts; applied to the current language's row as g.*camera.action, so
  // one camera table serves all languages.
  std::string_view GuideTexts::*action;
};
// Example: 0x3060 in English gives "- <name>: Make sure a microSD card of up to 32GB is inserted,
// then hold down the Phone Button for more than 5 seconds.".
const GuideCamera kGuideCameras[] = {
    {0x3020, "128GB", &GuideTexts::cardThenLeaveOff},
    {0x3060, "32GB", &GuideTexts::cardThenHoldPhone},
    {0x3232, "64GB", &GuideTexts::cardThenPowerOn},
};
// Appended directly to edition::kServerBase with nothing inserted between them.
constexpr std::string_view kCameraGuidePage = "camera_firmware_upgrade.html";

// Linear scan returning the title of the first row whose key matches, or nullopt when no row does.
std::optional<LocalizedTitle> titleOfPsKey(int psKey) {
  for (const PsKeyTitle& row : kPsKeyTitles) {
    if (row.psKey == psKey) return row.title;
  }
  return std::nullopt;
}

// Builds a comma-separated list of display names. Ids with no product name are skipped, and the
// separator is added only once a name is present. For {A, B} where only B has a name, the result
// is "B" with no leading comma. If no id has a name, the result is empty.
std::string modelNames(std::initializer_list<int> models) {
  std::string names;
  for (int model : models) {
    const auto name = vexa_product_name(model);
    if (!name) continue;
    if (!names.empty()) names += ", ";
    names += *name;
  }
  return names;
}

}  // namespace

// The English step ends in "\n\n", so a following step 2 starts after a blank line.
std::string_view stringInstructionFirstStep(int language) {
  return pick(kInstructionFirstStep, language);
}

// The step number fills "%d" and the next-button label for the same language fills "%@". For
// example, step 2 in English gives "2. Press the [<label> >] button." with no trailing newline.
std::string stringInstructionPressNextButtonAt(int step, int language) {
  return formatText(pick(kPressNextButtonAt, language), {step, vexa_string_next_in(language)});
}

// Two-step instruction: the first step, then "Press next" as step 2. The blank line between them
// comes from the first step's trailing "\n\n".
std::string stringInstruction(int language) {
  return std::string(stringInstructionFirstStep(language)) +
         stringInstructionPressNextButtonAt(2, language);
}

// Only two status keys are translated, both compared exactly. Any other message, including one
// that differs only in case, gives nullopt. The firmware-management text comes from
// vexa_string_firmware_management_mode_in, not from a table here.
std::optional<std::string_view> vexa_string_for_status(std::string_view message, int language) {
  if (message == kDeviceRecognizedKey) return pick(kDeviceRecognized, language);
  if (message == kFirmwareManagementKey) return vexa_string_firmware_management_mode_in(language);
  return std::nullopt;
}

// The "%@" is left for the caller to fill.
std::string_view stringMessageDeviceOtherThan(int language) {
  return pick(kDeviceOtherThan, language);
}

// Both "%@" slots are left for the caller.
std::string_view stringMessageRestartingManager(int language) {
  return pick(kRestartingManager, language);
}

// Two-step lookup: the key gives a LocalizedTitle, and that gives the text for the language. For
// example, 0x0298 maps to kVoxIntercom and then to its localized title. An unlisted key stops at
// nullopt.
std::optional<std::string_view> settingTitleForPsKey(int psKey, int language) {
  const auto title = titleOfPsKey(psKey);
  if (!title) return std::nullopt;
  return localizedTitle(*title, language);
}

// Uses the title's cannot-restore sentence form rather than the plain title. For an unlisted key
// the "%@" receives an empty string_view, so only the surrounding words remain, e.g. "Cannot
// restore " in English.
std::string vexa_string_cannot_restore(int psKey, int language) {
  const auto title = titleOfPsKey(psKey);
  return formatText(pick(kCannotRestore, language),
                    {title ? titleInSentence(*title, TitleSentence::kCannotRestore, language)
                           : std::string_view()});
}

// Speed dial has no row in kPsKeyTitles, so its title is passed directly to the same sentence.
std::string stringCannotRestoreSpeedDial(int language) {
  return formatText(
      pick(kCannotRestore, language),
      {titleInSentence(LocalizedTitle::kSpeedDial, TitleSentence::kCannotRestore, language)});
}

// The OEM guide is a fixed text per language with nothing to format.
std::string_view stringOEMProduct(int language) {
  return pick(kOemProductGuide, language);
}

// Composes the whole guide in order: heading, steps 1 and 2, the group lines, the camera lines,
// the other-products line, a blank line, the camera section, and finally step 3.
std::string stringOrvaProduct(int language) {
  // effectiveLanguage chooses the row, and the cast to size_t relies on it returning a valid
  // non-negative index into kGuide.
  const GuideTexts& g = kGuide[static_cast<std::size_t>(effectiveLanguage(language))];
  std::string guide;
  guide += g.heading;
  guide += g.firstStep;
  guide += g.secondStep;
  for (const GuideGroup& group : kGuideGroups) {
    // A group whose action is neither kLeaveOff nor kHoldMinus gets holdPhone.
    const std::string_view action = group.action == GuideAction::kLeaveOff    ? g.leaveOff
                                    : group.action == GuideAction::kHoldMinus ? g.holdMinus
                                                                              : g.holdPhone;
    // For example, in French this gives "- <names> : laissez-le éteint.\n", using that language's
    // own colon string.
    guide += "- " + modelNames(group.models) + std::string(g.colon) + std::string(action) + "\n";
  }
  for (const GuideCamera& camera : kGuideCameras) {
    // The single model is wrapped in a list so that modelNames names it the same way as the
    // groups.
    guide += "- " + modelNames({camera.model}) + std::string(g.colon) +
             formatText(g.*camera.action, {camera.card}) + "\n";
  }
  // otherProducts already ends in "\n", so the extra newline leaves a blank line before the camera
  // heading.
  guide += g.otherProducts;
  guide += "\n";
  guide += g.cameraHeading;
  // The address is the server base followed directly by the guide page, and it fills the
  // cameraNote "%@".
  guide +=
      formatText(g.cameraNote, {std::string(edition::kServerBase) + std::string(kCameraGuidePage)});
  guide += "\n";
  // Step 3 picks its text with the raw language rather than effectiveLanguage, and the guide ends
  // with a newline after it.
  return guide + stringInstructionPressNextButtonAt(3, language) + "\n";
}

}  // namespace ui_text
