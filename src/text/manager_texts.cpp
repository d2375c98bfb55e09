/*
 * Holds the manager's texts in the thirteen UI languages, one entry per language in the order en,
 * fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl. Each of four accessors hands its table to pick
 * from catalog.h with the caller's language index. Three of the texts are patterns whose %@ and %d
 * placeholders the caller fills with formatText. formatText fills placeholders strictly in order,
 * so every translation of a pattern must keep the same sequence of placeholders as its English
 * entry. The fourth text is a plain label.
 */
#include "text/manager_texts.h"

#include "text/catalog.h"
#include "text/messages.h"

namespace ui_text {

namespace messages {

// One %@, filled with the download address. The newline before it puts the address on a line of
// its own in every language. With no argument given, formatText leaves "%@" in the text as it
// stands.
const Texts kMessageBrowserNotStarted = {
    // en
    "The web browser could not be started to download the update. Open this address in a web "
    "browser to download it:\n%@",
    // fr
    "Le navigateur web n'a pas pu être lancé pour télécharger la mise à jour. Ouvrez cette "
    "adresse dans un navigateur web pour la télécharger :\n%@",
    // de
    "Der Webbrowser konnte nicht gestartet werden, um das Update herunterzuladen. Öffnen Sie "
    "diese Adresse in einem Webbrowser, um es herunterzuladen:\n%@",
    // it
    "Impossibile avviare il browser web per scaricare l'aggiornamento. Aprire questo indirizzo in "
    "un browser web per scaricarlo:\n%@",
    // ja
    "アップデートをダウンロードするための Web ブラウザを起動できませんでした。次のアドレスを Web "
    "ブラウザで開いてダウンロードしてください：\n%@",
    // ko
    "업데이트를 다운로드할 웹 브라우저를 시작할 수 없습니다. 웹 브라우저에서 다음 주소를 열어 "
    "다운로드하십시오.\n%@",
    // es
    "No se ha podido iniciar el navegador web para descargar la actualización. Abra esta "
    "dirección en un navegador web para descargarla:\n%@",
    // nl
    "De webbrowser kon niet worden gestart voor het bijwerken van het beheerprogramma. Open dit "
    "adres in een webbrowser om de nieuwe versie te downloaden:\n%@",
    // ru
    "Не удалось запустить веб-браузер для загрузки обновления. Откройте этот адрес в "
    "веб-браузере, чтобы загрузить обновление:\n%@",
    // zh
    "无法启动网页浏览器来下载更新。请在网页浏览器中打开以下地址进行下载：\n%@",
    // fi
    "Verkkoselainta ei voitu käynnistää päivityksen lataamista varten. Avaa tämä osoite "
    "verkkoselaimessa ja lataa päivitys:\n%@",
    // cs
    "Webový prohlížeč se nepodařilo spustit ke stažení aktualizace. Otevřete tuto adresu ve "
    "webovém prohlížeči a aktualizaci stáhněte:\n%@",
    // pl
    "Nie udało się uruchomić przeglądarki internetowej, aby pobrać aktualizację. Otwórz ten adres "
    "w przeglądarce internetowej, aby ją pobrać:\n%@",
};

// One %@, filled with the name the log was to be saved as. The Korean entry writes "(으)로" after it
// because the particle depends on how the inserted name ends.
const Texts kMessageDiagnosticLogNotSaved = {
    // en
    "The diagnostic log could not be saved as %@. Choose another folder and try again.",
    // fr
    "Impossible d'enregistrer le journal de diagnostic sous %@. Choisissez un autre dossier et "
    "réessayez.",
    // de
    "Das Diagnoseprotokoll konnte nicht als %@ gespeichert werden. Wählen Sie einen anderen "
    "Ordner und versuchen Sie es erneut.",
    // it
    "Impossibile salvare il registro diagnostico come %@. Scegliere un'altra cartella e riprovare.",
    // ja
    "診断ログを %@ として保存できませんでした。別のフォルダを選んで、もう一度お試しください。",
    // ko
    "진단 로그를 %@(으)로 저장할 수 없습니다. 다른 폴더를 선택한 후 다시 시도하십시오.",
    // es
    "No se ha podido guardar el registro de diagnóstico como %@. Elija otra carpeta e inténtelo "
    "de nuevo.",
    // nl
    "Het diagnoselogboek kan niet worden opgeslagen als %@. Kies een andere map en probeer het "
    "opnieuw.",
    // ru
    "Не удалось сохранить журнал диагностики как %@. Выберите другую папку и повторите попытку.",
    // zh
    "无法将诊断日志保存为 %@。请选择其他文件夹后重试。",
    // fi
    "Vianmäärityslokia ei voitu tallentaa nimellä %@. Valitse toinen kansio ja yritä uudelleen.",
    // cs
    "Diagnostický protokol se nepodařilo uložit jako %@. Vyberte jinou složku a zkuste to znovu.",
    // pl
    "Nie udało się zapisać dziennika diagnostycznego jako %@. Wybierz inny folder i spróbuj "
    "ponownie.",
};

}  // namespace messages

namespace {

// The instruction of the application-update page as the edition writes it.
constexpr Texts kManagerUpdateInstruction = {
    // en
    "Newer version of %@ is available. Would you like to update %@ to v%d.%d%@?\n\nPressing the "
    "[%@] button will close this program and start downloading the update. Install the update "
    "after downloading.\nPressing the [%@] button will start %@ v%d.%d%@ without updating.",
    // fr
    "Nouvelle version du %@ disponible. Voulez-vous mettre à jour le %@ vers la v%d.%d%@ ?\n\nSi "
    "vous appuyez sur le bouton [%@] le programme se ferme et le téléchargement de la mise à jour "
    "démarre. Effectuez la mise à jour après le téléchargement. Si vous appuyez sur le bouton "
    "[%@], le %@ v%d.%d%@ démarre sans mise à jour.",
    // de
    "Neuere Version von %@ ist verfügbar. %@ auf Version %d.%d%@ aktualisieren?\n\nDrücken der "
    "[%@]-Taste schließt das Programm und startet Download des Updates. Update nach Download "
    "installieren. Drücken der [%@]-Taste startet %@ Version %d.%d%@ ohne Update.",
    // it
    "Nuova versione %@ disponibile. Aggiornare il %@ alla v%d.%d%@?\n\nPremendo [%@] si chiude il "
    "programma e si avvia il download dell'aggiornamento. Installare l'aggiornamento dopo il "
    "download.\nPremendo [%@] si avvia il %@ v%d.%d%@ non aggiornato.",
    // ja
    "%@の最新バージョン利用可能です。%@をv%d.%d%@に更新しますか？\n\n[%@]ボタンを押すとこのプロ"
    "グラムが終了し、更新のダウンロードが始まります。ダウンロード後に更新をインストールしてくだ"
    "さい。\n%@]ボタンを押すと更新せずに%@ v%d.%d%@を起動します。",
    // ko
    "최신 버전의 %@가 제공됩니다. %@를 v%d.%d%@로 업데이트 하시겠습니까?\n\n[%@] 버튼을 누르면 "
    "이 프로그램이 종료되고 업데이트 다운로드가 시작됩니다. 다운로드한 후 업데이트를 "
    "설치하십시오.\n[%@] 버튼을 누르면 업데이트 없이 %@ v%d.%d%@이 시작됩니다.",
    // es
    "Hay una versión más reciente del %@. ¿Actualizar el %@ a v%d.%d%@?\n\nSi pulsa [%@] se "
    "cerrará el progr. y se empezará a descargar la actualización. Instale actualiz. tras la "
    "descarga.\nSi pulsa [%@] se iniciará %@ v%d.%d%@ sin actualizar.",
    // nl
    "Nieuwere versie van %@ is beschikbaar. Wilt u het %@ bijwerken naar v%d.%d%@?\n\nDoor op de "
    "knop [%@] te drukken wordt dit programma afgesloten en de update gedownload. Installeer de "
    "update na het downloaden.\nDoor op de knop [%@] te drukken zal van het %@ v%d.%d%@ worden "
    "opgestart zonder bij te werken.",
    // ru
    "Доступна новая версия %@ Хотите обновить %@ до версии v%d.%d%@?\n\nНажатие кнопки [%@] "
    "закрывает программу и начинает загрузку обновления. Установите обновления после загрузки. "
    "Нажатие кнопки [%@] запускает %@ версии v%d.%d%@ без обновлений.",
    // zh
    "最新版本的 %@ 现在可用。是否要将 %@ 更新至 v%d.%d%@？\n\n按下 [%@] 按钮将关闭该程序并开始下"
    "载更新。将在下载后安装更新。\n按下 [%@] 按钮将在不更新的状态下启动 %@ v%d.%d%@。",
    // fi
    "Uusi %@ -versio on saatavilla.  Haluatko päivittää kohteen %@ kohteeseen v%d.%d%@?\n\n"
    "Painaessasi [%@] -painiketta ohjelma sulkeutuu ja alkaa ladata päivitystä. Asenna päivitys "
    "tallennuksen jälkeen.\nPainaessasi [%@] -painiketta %@ v%d.%d%@。 avautuu ilman päivitystä.",
    // cs
    "Je k dispozici novější verze %@. Chcete aktualizovat %@ na verzi v%d.%d%@?\n\nStisknutím "
    "tlačítka [%@] zavřete tento program a spustíte stahování aktualizace. Po stažení aktualizaci "
    "nainstalujte. \nStisknutím tlačítka [%@] spustíte %@ verze v%d.%d%@ bez aktualizace.",
    // pl
    "Dostępna jest nowsza wersja %@. Czy chcesz zaktualizować %@ do wersji v%d.%d%@?\n\n"
    "Naciśnięcie przycisku [%@] zamknie ten program i uruchomi pobieranie aktualizacji. "
    "Zainstaluj aktualizację po pobraniu.\nNaciśnięcie przycisku [%@] uruchomi %@ w wersji "
    "v%d.%d%@ bez aktualizacji.",
};

// A plain label with no placeholders, so it needs no formatText call.
constexpr Texts kApplyToLanguageFirmware = {
    "Apply To Firmware Language",                // en
    "Appliquer à la langue du micrologiciel",    // fr
    "Auf Firmware-Sprache anwenden",             // de
    "Applicazione a Lingua Firmware",            // it
    "音声プロンプト言語に適用",                  // ja
    "음성안내 언어에 적용",                      // ko
    "Aplicar a idioma del mensaje de voz",       // es
    "Toepassen op firmwaretaal",                 // nl
    "Применить Язык Прошивки",                   // ru
    "应用至固件语言",                            // zh
    "Aseta laiteohjelmiston kieli",              // fi
    "Použít na jazyk firmwaru",                  // cs
    "Dotyczy języka oprogramowania układowego",  // pl
};

}  // namespace

// Returns the update pattern unfilled. It takes eleven arguments in this order: a name, a name, a
// %d, a %d and a %@ for a version, the first button label, the second button label, then a name
// and another version as %d, %d and %@. For example, with 2, 5 and "b" in one version slot,
// formatText writes "v%d.%d%@" as "v2.5b". Surplus arguments are ignored, and missing ones leave
// their placeholders as written, so a short argument list shows raw "%@" to the user.
std::string_view stringManagerUpdateInstruction(int language) {
  return pick(kManagerUpdateInstruction, language);
}

// Returns the pattern unfilled; the caller passes the address as the single argument to
// formatText.
std::string_view stringMessageBrowserNotStarted(int language) {
  return pick(messages::kMessageBrowserNotStarted, language);
}

// Returns the pattern unfilled; the caller passes the file name as the single argument to
// formatText.
std::string_view stringMessageDiagnosticLogNotSaved(int language) {
  return pick(messages::kMessageDiagnosticLogNotSaved, language);
}

// Returns the label as it stands; no formatting step is needed.
std::string_view stringApplyToLanguageFirmware(int language) {
  return pick(kApplyToLanguageFirmware, language);
}

}  // namespace ui_text
