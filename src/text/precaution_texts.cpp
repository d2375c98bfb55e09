/*
 * Holds the precaution page's texts in one constexpr table, one row of 13 language slots for each
 * PrecautionText value, and looks them up with English standing in for any slot left empty.
 * textsOf turns an enum value straight into a row index, so the rows must stay in the enum's
 * order. precautionText returns a view into a string literal with static storage, so the view
 * stays valid for the whole run. hasOwnPrecautionText tells whether the chosen language has its
 * own wording, so a caller can tell a translated text from the English substitute.
 */
#include "text/precaution_texts.h"

#include "text/catalog.h"

#include <array>

namespace ui_text {

namespace {

// An empty entry: the language shows the English text.
constexpr std::string_view kEnglishShown;

// Rows follow PrecautionText order, as the comment above each row marks; moving or inserting a row
// without the same change to the enum makes every later lookup return another text. Within a row
// the slots run in the language order of the other tables (en, fr, de, it, ja, ko, es, nl, ru, zh,
// fi, cs, pl). So a row ending in three kEnglishShown lacks Finnish, Czech and Polish, and one
// ending in two lacks Czech and Polish. More than kPrecautionTextCount rows fails to compile. The
// "\n" in the error and note texts are line breaks kept in the shown text. The note's leading
// spaces indent the continuation lines of each numbered item.
constexpr std::array<Texts, kPrecautionTextCount> kPrecautionTexts = {{
    // stringPrecaution
    {
        "Orva Bluetooth Device may have the Bluetooth function of the computer disabled and so, "
        "the Bluetooth Keyboard and Mouse may not work. Are you using a Bluetooth Keyboard and "
        "Mouse without alternative built-in or wired input device?",
        "L'appareil Bluetooth Orva peut désactiver la fonction Bluetooth de l'ordinateur ; le "
        "clavier et la souris Bluetooth risquent alors de ne plus fonctionner. Utilisez-vous un "
        "clavier et une souris Bluetooth sans autre périphérique de saisie intégré ou filaire ?",
        "Das Orva Bluetooth-Gerät kann die Bluetooth-Funktion des Computers deaktivieren, sodass "
        "Bluetooth-Tastatur und -Maus möglicherweise nicht mehr funktionieren. Verwenden Sie eine "
        "Bluetooth-Tastatur und -Maus ohne anderes eingebautes oder kabelgebundenes Eingabegerät?",
        "Il dispositivo Bluetooth Orva potrebbe disattivare la funzione Bluetooth del computer e, "
        "di conseguenza, la tastiera e il mouse Bluetooth potrebbero non funzionare. Si utilizzano "
        "una tastiera e un mouse Bluetooth senza un altro dispositivo di input integrato o "
        "cablato?",
        "Orva Bluetooth デバイスによってコンピューターの Bluetooth 機能が無効になり、Bluetooth "
        "キーボードとマウスが使えなくなる場合があります。内蔵または有線の入力デバイスがなく、"
        "Bluetooth キーボードとマウスだけを使用していますか？",
        "Orva Bluetooth 장치가 컴퓨터의 Bluetooth 기능을 비활성화하여 Bluetooth 키보드와 마우스가 "
        "작동하지 않을 수 있습니다. 내장 또는 유선 입력 장치 없이 Bluetooth 키보드와 마우스를 "
        "사용하고 있습니까?",
        "El dispositivo Bluetooth Orva puede desactivar la función Bluetooth del ordenador y, por "
        "tanto, el teclado y el ratón Bluetooth podrían dejar de funcionar. ¿Utiliza un teclado y "
        "un ratón Bluetooth sin otro dispositivo de entrada integrado o con cable?",
        "Het Orva Bluetooth-apparaat kan de Bluetooth-functie van de computer uitschakelen, "
        "waardoor het Bluetooth-toetsenbord en de Bluetooth-muis mogelijk niet werken. Gebruikt u "
        "een Bluetooth-toetsenbord en -muis zonder ander ingebouwd of bekabeld invoerapparaat?",
        "Устройство Bluetooth Orva может отключить функцию Bluetooth компьютера, из-за чего "
        "Bluetooth-клавиатура и мышь могут перестать работать. Вы используете Bluetooth-клавиатуру "
        "и мышь без другого встроенного или проводного устройства ввода?",
        "Orva 蓝牙设备可能会禁用电脑的蓝牙功能，导致蓝牙键盘和鼠标无法使用。您是否在没有其他内置"
        "或有线输入设备的情况下使用蓝牙键盘和鼠标？",
        kEnglishShown,
        kEnglishShown,
        kEnglishShown,
    },
    // stringMakeSafe
    {
        "To keep the device safe from the Bluetooth keyboard and Mouse",
        "Pour sécuriser l'appareil vis-à-vis du clavier et de la souris Bluetooth",
        "Um das Gerät für Bluetooth-Tastatur und -Maus sicher zu machen",
        "Per rendere il dispositivo sicuro per la tastiera e il mouse Bluetooth",
        "Bluetooth キーボードとマウスに対してデバイスを安全にするため",
        "Bluetooth 키보드와 마우스에 대해 장치를 안전하게 유지하려면",
        "Para que el dispositivo sea seguro con el teclado y el ratón Bluetooth",
        "Om het apparaat veilig te maken voor het Bluetooth-toetsenbord en de muis",
        "Чтобы обезопасить устройство при работе с Bluetooth-клавиатурой и мышью",
        "使设备在使用蓝牙键盘和鼠标时保持安全",
        "Laitteen suojaamiseksi Bluetooth-näppäimistön ja -hiiren käytössä",
        kEnglishShown,
        kEnglishShown,
    },
    // stringEnterPassword
    {
        "Enter current user's password.",
        "Saisissez le mot de passe de l'utilisateur actuel.",
        "Passwort des aktuellen Benutzers eingeben.",
        "Inserire la password dell'utente corrente.",
        "現在のユーザーのパスワードを入力してください。",
        "현재 사용자의 암호를 입력하십시오.",
        "Introduzca la contraseña del usuario actual.",
        "Voer het wachtwoord van de huidige gebruiker in.",
        "Введите пароль текущего пользователя.",
        "请输入当前用户的密码。",
        kEnglishShown,
        kEnglishShown,
        kEnglishShown,
    },
    // stringConfirmPassword
    {
        "Confirm current user's password.",
        "Confirmez le mot de passe de l'utilisateur actuel.",
        "Passwort des aktuellen Benutzers bestätigen.",
        "Confermare la password dell'utente corrente.",
        "確認のため、現在のユーザーのパスワードをもう一度入力してください。",
        "현재 사용자의 암호를 다시 입력하여 확인하십시오.",
        "Confirme la contraseña del usuario actual.",
        "Bevestig het wachtwoord van de huidige gebruiker.",
        "Подтвердите пароль текущего пользователя.",
        "请确认当前用户的密码。",
        kEnglishShown,
        kEnglishShown,
        kEnglishShown,
    },
    // stringNote
    {
        "NOTE: The computer may restart automatically.",
        "REMARQUE : l'ordinateur peut redémarrer automatiquement.",
        "HINWEIS: Der Computer wird möglicherweise automatisch neu gestartet.",
        "NOTA: il computer potrebbe riavviarsi automaticamente.",
        "注意：コンピューターが自動的に再起動する場合があります。",
        "참고: 컴퓨터가 자동으로 다시 시작될 수 있습니다.",
        "NOTA: el ordenador puede reiniciarse automáticamente.",
        "OPMERKING: de computer kan automatisch opnieuw opstarten.",
        "ПРИМЕЧАНИЕ: компьютер может перезагрузиться автоматически.",
        "注意：电脑可能会自动重新启动。",
        "HUOMAUTUS: Tietokone saattaa käynnistyä uudelleen automaattisesti.",
        kEnglishShown,
        kEnglishShown,
    },
    // stringShowPrecaution
    {
        "Show precaution at startup",
        "Afficher la mise en garde au démarrage",
        "Vorsichtshinweis beim Start anzeigen",
        "Mostra avvertenza all'avvio",
        "起動時に注意事項を表示",
        "시작할 때 주의 사항 표시",
        "Mostrar advertencia al iniciar",
        "Waarschuwing tonen bij opstarten",
        "Показывать предупреждение при запуске",
        "启动时显示注意事项",
        "Näytä varoitus käynnistettäessä",
        kEnglishShown,
        kEnglishShown,
    },
    // stringMore
    {
        "More...",
        "Plus...",
        "Mehr...",
        "Altro...",
        "詳細...",
        "더 보기...",
        "Más...",
        "Meer...",
        "Больше...",
        "更多...",
        "Lisää...",
        kEnglishShown,
        kEnglishShown,
    },
    // stringErrorMessageEmptyPassword
    {
        "Empty password is not allowed!\nEnter password again.",
        "Un mot de passe vide n'est pas autorisé !\nSaisissez à nouveau le mot de passe.",
        "Ein leeres Passwort ist nicht zulässig!\nPasswort erneut eingeben.",
        "La password non può essere vuota!\nInserire di nuovo la password.",
        "空のパスワードは使用できません。\nパスワードをもう一度入力してください。",
        "빈 암호는 사용할 수 없습니다!\n암호를 다시 입력하십시오.",
        "¡No se permite una contraseña vacía!\nIntroduzca la contraseña de nuevo.",
        "Een leeg wachtwoord is niet toegestaan!\nVoer het wachtwoord opnieuw in.",
        "Пустой пароль не допускается!\nВведите пароль ещё раз.",
        "不允许使用空密码！\n请重新输入密码。",
        kEnglishShown,
        kEnglishShown,
        kEnglishShown,
    },
    // stringErrorMessageConfirmPassword
    {
        "Confirm Password is different!\nEnter password again.",
        "La confirmation du mot de passe est différente !\nSaisissez à nouveau le mot de passe.",
        "Die Passwortbestätigung stimmt nicht überein!\nPasswort erneut eingeben.",
        "La password di conferma è diversa!\nInserire di nuovo la password.",
        "確認用のパスワードが一致しません。\nパスワードをもう一度入力してください。",
        "확인 암호가 다릅니다!\n암호를 다시 입력하십시오.",
        "¡La contraseña de confirmación es distinta!\nIntroduzca la contraseña de nuevo.",
        "Het bevestigde wachtwoord is anders!\nVoer het wachtwoord opnieuw in.",
        "Подтверждение пароля не совпадает!\nВведите пароль ещё раз.",
        "确认密码不一致！\n请重新输入密码。",
        kEnglishShown,
        kEnglishShown,
        kEnglishShown,
    },
    // stringAboutDeviceConversionPrecaution
    {
        "Some Orva Bluetooth Devices can cause problem in using built-in Bluetooth function of the "
        "computer. It results in malfunction of Blutooth Keyboard and Mouse. Before managing these "
        "devices, it is necessary to make them safe for using Bluetooth Keyboard and Mouse. The "
        "process is called the 'Activation'.\n\nManager will activate the Orva Bluetooth Device on "
        "Device Recognition if needed. To activate the device, the current user's password is "
        "required. Please enter the current user's password on the Precaution Page.",
        "Certains appareils Bluetooth Orva peuvent perturber la fonction Bluetooth intégrée de "
        "l'ordinateur, ce qui empêche le clavier et la souris Bluetooth de fonctionner "
        "correctement. Avant de gérer ces appareils, il faut les rendre sûrs pour l'utilisation "
        "d'un clavier et d'une souris Bluetooth. Cette opération s'appelle l'« activation ».\n\nLe "
        "gestionnaire active l'appareil Bluetooth Orva lors de la reconnaissance de l'appareil si "
        "nécessaire. Pour activer l'appareil, le mot de passe de l'utilisateur actuel est requis. "
        "Saisissez-le sur la page de mise en garde.",
        "Einige Orva Bluetooth-Geräte können Probleme mit der eingebauten Bluetooth-Funktion des "
        "Computers verursachen, sodass Bluetooth-Tastatur und -Maus nicht richtig funktionieren. "
        "Bevor diese Geräte verwaltet werden, müssen sie für die Verwendung von Bluetooth-Tastatur "
        "und -Maus sicher gemacht werden. Dieser Vorgang heißt „Aktivierung“.\n\nDer Manager "
        "aktiviert das Orva Bluetooth-Gerät bei Bedarf während der Geräteerkennung. Zum Aktivieren "
        "des Geräts ist das Passwort des aktuellen Benutzers erforderlich. Bitte geben Sie es auf "
        "der Seite mit dem Vorsichtshinweis ein.",
        "Alcuni dispositivi Bluetooth Orva possono causare problemi alla funzione Bluetooth "
        "integrata del computer, con il conseguente malfunzionamento della tastiera e del mouse "
        "Bluetooth. Prima di gestire questi dispositivi, è necessario renderli sicuri per l'uso "
        "della tastiera e del mouse Bluetooth. Questa procedura si chiama “Attivazione”.\n\nSe "
        "necessario, il gestore attiva il dispositivo Bluetooth Orva durante il riconoscimento del "
        "dispositivo. Per attivare il dispositivo è richiesta la password dell'utente corrente. "
        "Inserirla nella pagina delle avvertenze.",
        "一部の Orva Bluetooth デバイスは、コンピューターの内蔵 Bluetooth 機能に問題を起こし、"
        "Bluetooth キーボードとマウスが正しく動作しなくなることがあります。これらのデバイスを管理"
        "する前に、Bluetooth キーボードとマウスを安全に使えるようにする必要があります。この処理を"
        "「アクティベーション」と呼びます。\n\nマネージャーは必要に応じて、デバイスの認識時に Orva "
        "Bluetooth デバイスをアクティベートします。デバイスをアクティベートするには、現在のユーザー"
        "のパスワードが必要です。注意事項ページで現在のユーザーのパスワードを入力してください。",
        "일부 Orva Bluetooth 장치는 컴퓨터의 내장 Bluetooth 기능을 사용하는 데 문제를 일으켜 "
        "Bluetooth 키보드와 마우스가 오작동할 수 있습니다. 이러한 장치를 관리하기 전에 Bluetooth "
        "키보드와 마우스를 안전하게 사용할 수 있도록 해야 합니다. 이 과정을 ‘활성화’라고 "
        "합니다.\n\n매니저는 필요한 경우 장치 인식 중에 Orva Bluetooth 장치를 활성화합니다. 장치를 "
        "활성화하려면 현재 사용자의 암호가 필요합니다. 주의 사항 페이지에서 현재 사용자의 암호를 "
        "입력하십시오.",
        "Algunos dispositivos Bluetooth Orva pueden causar problemas con la función Bluetooth "
        "integrada del ordenador, lo que provoca fallos en el teclado y el ratón Bluetooth. Antes "
        "de gestionar estos dispositivos, es necesario prepararlos para que el teclado y el ratón "
        "Bluetooth puedan usarse con seguridad. Este proceso se denomina «Activación».\n\nEl "
        "administrador activará el dispositivo Bluetooth Orva durante el reconocimiento del "
        "dispositivo si es necesario. Para activar el dispositivo se necesita la contraseña del "
        "usuario actual. Introdúzcala en la página de advertencia.",
        "Sommige Orva Bluetooth-apparaten kunnen problemen veroorzaken met de ingebouwde "
        "Bluetooth-functie van de computer, waardoor het Bluetooth-toetsenbord en de muis niet "
        "goed werken. Voordat u deze apparaten beheert, moeten ze veilig worden gemaakt voor het "
        "gebruik van een Bluetooth-toetsenbord en -muis. Dit proces heet 'Activering'.\n\nHet "
        "beheerprogramma activeert het Orva Bluetooth-apparaat indien nodig tijdens de "
        "apparaatherkenning. Om het apparaat te activeren is het wachtwoord van de huidige "
        "gebruiker nodig. Voer het wachtwoord van de huidige gebruiker in op de "
        "waarschuwingspagina.",
        "Некоторые устройства Bluetooth Orva могут вызывать проблемы со встроенной функцией "
        "Bluetooth компьютера, из-за чего Bluetooth-клавиатура и мышь работают неправильно. Прежде "
        "чем управлять этими устройствами, их необходимо сделать безопасными для работы с "
        "Bluetooth-клавиатурой и мышью. Этот процесс называется «Активация».\n\nПри необходимости "
        "менеджер активирует устройство Bluetooth Orva во время распознавания устройства. Для "
        "активации устройства требуется пароль текущего пользователя. Введите пароль текущего "
        "пользователя на странице предупреждения.",
        "部分 Orva 蓝牙设备可能会导致电脑的内置蓝牙功能出现问题，从而使蓝牙键盘和鼠标无法正常工作。"
        "在管理这些设备之前，需要先使其能够安全地配合蓝牙键盘和鼠标使用。此过程称为“激活”。\n\n如"
        "有需要，管理器会在设备识别时激活 Orva 蓝牙设备。激活设备需要当前用户的密码。请在注意事项"
        "页面输入当前用户的密码。",
        "Jotkin Orva Bluetooth -laitteet voivat aiheuttaa ongelmia tietokoneen sisäisen "
        "Bluetooth-toiminnon käytössä, jolloin Bluetooth-näppäimistö ja -hiiri eivät toimi oikein. "
        "Ennen näiden laitteiden hallintaa ne on tehtävä turvallisiksi Bluetooth-näppäimistön ja "
        "-hiiren käytölle. Tätä toimintoa kutsutaan aktivoinniksi.\n\nHallintaohjelma aktivoi Orva "
        "Bluetooth -laitteen tarvittaessa laitteen tunnistuksen yhteydessä. Laitteen aktivointiin "
        "tarvitaan nykyisen käyttäjän salasana. Anna nykyisen käyttäjän salasana varoitussivulla.",
        kEnglishShown,
        kEnglishShown,
    },
    // stringAboutDeviceConversionNote
    {
        "NOTE:\n"
        "1. The Administrator-level user is required to complete the process. If you are \n"
        "    not an administrator-level user, you have to log off and log in with an\n"
        "    administrator-level account. If you do not have an administrator-level account, \n"
        "    please create one first.\n"
        "2. Please be sure to enter the right password. In case of wrong password input,\n"
        "    you may have to force your computer to restart by pressing the power button.\n"
        "3. During the process, the computer will restart automatically to apply the changes. \n"
        "    Please save all your important data and close other applications before\n"
        "    starting this process.\n"
        "4. Before you perform force-restart, unplug the USB cable from your computer and\n"
        "    turn the device off.\n",
        "REMARQUE :\n"
        "1. Un utilisateur de niveau administrateur est nécessaire pour terminer l'opération.\n"
        "    Si vous n'êtes pas administrateur, fermez la session et ouvrez-en une avec un\n"
        "    compte administrateur. Si vous n'avez pas de compte administrateur, créez-en\n"
        "    un d'abord.\n"
        "2. Veillez à saisir le bon mot de passe. En cas de mot de passe erroné, vous devrez\n"
        "    peut-être forcer le redémarrage de l'ordinateur avec le bouton d'alimentation.\n"
        "3. Pendant l'opération, l'ordinateur redémarre automatiquement pour appliquer les\n"
        "    modifications. Enregistrez toutes vos données importantes et fermez les autres\n"
        "    applications avant de lancer l'opération.\n"
        "4. Avant de forcer le redémarrage, débranchez le câble USB de l'ordinateur et\n"
        "    éteignez l'appareil.\n",
        "HINWEIS:\n"
        "1. Für den Vorgang ist ein Benutzer mit Administratorrechten erforderlich. Wenn Sie\n"
        "    kein Administrator sind, melden Sie sich ab und mit einem Administratorkonto\n"
        "    wieder an. Wenn Sie kein Administratorkonto haben, legen Sie zuerst eines an.\n"
        "2. Achten Sie darauf, das richtige Passwort einzugeben. Bei einem falschen Passwort\n"
        "    müssen Sie den Computer eventuell mit dem Ein-/Ausschalter neu starten.\n"
        "3. Während des Vorgangs wird der Computer automatisch neu gestartet, um die\n"
        "    Änderungen zu übernehmen. Speichern Sie alle wichtigen Daten und schließen Sie\n"
        "    andere Programme, bevor Sie den Vorgang starten.\n"
        "4. Bevor Sie einen Neustart erzwingen, ziehen Sie das USB-Kabel vom Computer ab und\n"
        "    schalten Sie das Gerät aus.\n",
        "NOTA:\n"
        "1. Per completare la procedura è necessario un utente con privilegi di amministratore.\n"
        "    Se non si è amministratori, disconnettersi e accedere con un account di\n"
        "    amministratore. Se non si dispone di un account di amministratore, crearne\n"
        "    prima uno.\n"
        "2. Inserire la password corretta. Se si inserisce una password errata, potrebbe\n"
        "    essere necessario forzare il riavvio del computer premendo il tasto di accensione.\n"
        "3. Durante la procedura il computer si riavvia automaticamente per applicare le\n"
        "    modifiche. Salvare tutti i dati importanti e chiudere le altre applicazioni prima\n"
        "    di avviare la procedura.\n"
        "4. Prima di forzare il riavvio, scollegare il cavo USB dal computer e spegnere il\n"
        "    dispositivo.\n",
        "注意：\n"
        "1. この処理を完了するには管理者レベルのユーザーが必要です。管理者レベルのユーザーで\n"
        "    ない場合は、ログオフしてから管理者レベルのアカウントでログインしてください。\n"
        "    管理者レベルのアカウントがない場合は、先に作成してください。\n"
        "2. 正しいパスワードを入力してください。誤ったパスワードを入力した場合、電源ボタンを\n"
        "    押してコンピューターを強制的に再起動しなければならないことがあります。\n"
        "3. 処理中、変更を適用するためにコンピューターが自動的に再起動します。処理を始める前に\n"
        "    大切なデータをすべて保存し、ほかのアプリケーションを終了してください。\n"
        "4. 強制的に再起動する前に、コンピューターから USB ケーブルを外し、デバイスの電源を\n"
        "    切ってください。\n",
        "참고:\n"
        "1. 이 과정을 완료하려면 관리자 수준의 사용자가 필요합니다. 관리자 수준의 사용자가\n"
        "    아니면 로그오프한 후 관리자 수준의 계정으로 로그인해야 합니다. 관리자 수준의\n"
        "    계정이 없으면 먼저 계정을 만드십시오.\n"
        "2. 올바른 암호를 입력하십시오. 잘못된 암호를 입력하면 전원 버튼을 눌러 컴퓨터를\n"
        "    강제로 다시 시작해야 할 수 있습니다.\n"
        "3. 이 과정 중에 변경 사항을 적용하기 위해 컴퓨터가 자동으로 다시 시작됩니다. 이 과정을\n"
        "    시작하기 전에 중요한 데이터를 모두 저장하고 다른 응용 프로그램을 닫으십시오.\n"
        "4. 강제로 다시 시작하기 전에 컴퓨터에서 USB 케이블을 분리하고 장치의 전원을\n"
        "    끄십시오.\n",
        "NOTA:\n"
        "1. Se necesita un usuario con nivel de administrador para completar el proceso. Si no\n"
        "    es administrador, cierre la sesión e iníciela con una cuenta de administrador.\n"
        "    Si no tiene una cuenta de administrador, cree una primero.\n"
        "2. Asegúrese de introducir la contraseña correcta. Si introduce una contraseña\n"
        "    incorrecta, puede que tenga que forzar el reinicio del ordenador pulsando el\n"
        "    botón de encendido.\n"
        "3. Durante el proceso, el ordenador se reiniciará automáticamente para aplicar los\n"
        "    cambios. Guarde todos sus datos importantes y cierre las demás aplicaciones antes\n"
        "    de iniciar este proceso.\n"
        "4. Antes de forzar el reinicio, desconecte el cable USB del ordenador y apague el\n"
        "    dispositivo.\n",
        "OPMERKING:\n"
        "1. Er is een gebruiker met beheerdersrechten nodig om het proces te voltooien. Als u\n"
        "    geen beheerder bent, moet u zich afmelden en aanmelden met een\n"
        "    beheerdersaccount. Als u geen beheerdersaccount hebt, maak er dan eerst een aan.\n"
        "2. Zorg dat u het juiste wachtwoord invoert. Bij een onjuist wachtwoord moet u de\n"
        "    computer mogelijk geforceerd opnieuw opstarten met de aan/uit-knop.\n"
        "3. Tijdens het proces start de computer automatisch opnieuw op om de wijzigingen toe\n"
        "    te passen. Sla al uw belangrijke gegevens op en sluit andere programma's voordat\n"
        "    u dit proces start.\n"
        "4. Koppel de USB-kabel los van de computer en schakel het apparaat uit voordat u\n"
        "    een geforceerde herstart uitvoert.\n",
        "ПРИМЕЧАНИЕ:\n"
        "1. Для завершения процесса требуется пользователь с правами администратора. Если вы\n"
        "    не администратор, выйдите из системы и войдите с учётной записью администратора.\n"
        "    Если у вас нет учётной записи администратора, сначала создайте её.\n"
        "2. Обязательно введите правильный пароль. При вводе неверного пароля может\n"
        "    потребоваться принудительно перезагрузить компьютер кнопкой питания.\n"
        "3. Во время процесса компьютер автоматически перезагрузится, чтобы применить\n"
        "    изменения. Сохраните все важные данные и закройте другие приложения перед\n"
        "    началом процесса.\n"
        "4. Перед принудительной перезагрузкой отсоедините USB-кабель от компьютера и\n"
        "    выключите устройство.\n",
        "注意：\n"
        "1. 完成此过程需要管理员级别的用户。如果您不是管理员级别的用户，请注销并使用\n"
        "    管理员级别的帐户登录。如果您没有管理员级别的帐户，请先创建一个。\n"
        "2. 请务必输入正确的密码。如果输入了错误的密码，可能需要按电源按钮强制重新启动\n"
        "    电脑。\n"
        "3. 在此过程中，电脑将自动重新启动以应用更改。开始此过程之前，请保存所有重要数据\n"
        "    并关闭其他应用程序。\n"
        "4. 强制重新启动之前，请从电脑上拔下 USB 数据线并关闭设备。\n",
        kEnglishShown,
        kEnglishShown,
        kEnglishShown,
    },
}};

// The enum value is cast and used as the row index with std::array's unchecked operator[]. The
// value must therefore lie in 0..kPrecautionTextCount-1; the table has no guard of its own. The
// reference points into the static table, so callers may keep it.
const Texts& textsOf(PrecautionText text) {
  return kPrecautionTexts[static_cast<std::size_t>(text)];
}

}  // namespace

// Tests the slot pick chooses for the language, before any English substitution. With the rows
// here, stringMore gives true for Finnish ("Lisää...") and false for Czech, whose slot is
// kEnglishShown. An empty translation therefore reads as missing, never as a real text.
bool hasOwnPrecautionText(PrecautionText text, int language) {
  return !pick(textsOf(text), language).empty();
}

std::string_view precautionText(PrecautionText text, int language) {
  // pick's answer is checked first, so a filled slot is used as is, even where it matches the
  // English words.
  const std::string_view own = pick(textsOf(text), language);
  // On an empty slot the English text is read with kEnglish directly rather than through pick, so
  // the fallback does not depend on the language index at all. For example, stringEnterPassword in
  // Polish has an empty slot and returns "Enter current user's password."; in Chinese it returns
  // "请输入当前用户的密码。". Every English slot in the table is filled, so the result is non-empty for every
  // row listed.
  return own.empty() ? textsOf(text)[kEnglish] : own;
}

}  // namespace ui_text
