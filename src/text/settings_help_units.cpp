// Help texts of the mesh intercom, light, language, equalizer and brake-light settings of the
// all-settings sheet.
#include "text/settings_help.h"

#include <string_view>

namespace ui_text::help {

// Each Texts initializer here lists thirteen entries in the order the language markers give: en,
// fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl. Slots are matched only by position, so adding or
// dropping one entry shifts every language after it. An entry may be written as several adjacent
// literals, and the compiler joins them into one string, so only the commas separate slots. For
// example, the ja entry is "[ゲストモード]" followed by a literal that starts with "\n", and the two
// join into one title-plus-body string. Every text has the same shape: a bracketed title, then
// "\n", then the body.
const Texts kMeshGuestMode = {
    // en
    "[Guest Mode]\nGuest Mode allows a guest to listen to a closed Mesh conversation. The creator "
    "of the Mesh needs to enable Guest Mode before creating the Mesh to allow guests. Guest Mode "
    "can be enabled when the guest is in Public Mode and the Mesh Network connection information "
    "has been removed. The guest needs to be within range of the Mesh to listen to the closed Mesh "
    "conversation.",
    // fr
    "[Mode invité]\nLe mode invité permet à un invité d'écouter une conversation Mesh fermée. Pour "
    "autoriser les invités, le créateur du Mesh doit activer le mode invité avant de créer le "
    "Mesh. Le mode invité peut être activé lorsque l'invité est en mode public et que les "
    "informations de connexion au réseau Mesh ont été supprimées. L'invité doit se trouver à "
    "portée du Mesh pour écouter la conversation Mesh fermée.",
    // de
    "[Gastmodus]\nIm Gastmodus kann ein Gast ein geschlossenes Mesh-Gespräch mithören. Damit Gäste "
    "zugelassen sind, muss der Ersteller des Mesh den Gastmodus aktivieren, bevor er das Mesh "
    "erstellt. Der Gastmodus kann aktiviert werden, wenn sich der Gast im öffentlichen Modus "
    "befindet und die Verbindungsdaten des Mesh-Netzwerks gelöscht wurden. Der Gast muss sich in "
    "Reichweite des Mesh befinden, um das geschlossene Mesh-Gespräch mitzuhören.",
    // it
    "[Modalità ospite]\nLa modalità ospite consente a un ospite di ascoltare una conversazione "
    "Mesh chiusa. Per consentire gli ospiti, il creatore della Mesh deve attivare la modalità "
    "ospite prima di creare la Mesh. La modalità ospite può essere attivata quando l'ospite è in "
    "modalità pubblica e le informazioni di connessione alla rete Mesh sono state rimosse. Per "
    "ascoltare la conversazione Mesh chiusa, l'ospite deve trovarsi nel raggio della Mesh.",
    // ja
    "[ゲストモード]"
    "\nゲストモードでは、ゲストがクローズドMeshの会話を聞くことができます。ゲストを許可するには、Me"
    "shの作成者がMeshを作成する前にゲストモードを有効にする必要があります。ゲストモードは、ゲストが"
    "パブリックモードにあり、Meshネットワークの接続情報が削除されているときに有効にできます。クロー"
    "ズドMeshの会話を聞くには、ゲストがMeshの範囲内にいる必要があります。",
    // ko
    "[게스트 모드]\n게스트 모드를 사용하면 게스트가 비공개 Mesh 대화를 들을 수 있습니다. 게스트를 "
    "허용하려면 Mesh를 만든 사람이 Mesh를 만들기 전에 게스트 모드를 활성화해야 합니다. 게스트 "
    "모드는 게스트가 공개 모드에 있고 Mesh 네트워크 연결 정보가 삭제된 경우에 활성화할 수 "
    "있습니다. 비공개 Mesh 대화를 들으려면 게스트가 Mesh 범위 안에 있어야 합니다.",
    // es
    "[Modo invitado]\nEl modo invitado permite que un invitado escuche una conversación Mesh "
    "cerrada. Para admitir invitados, el creador de la Mesh debe activar el modo invitado antes de "
    "crear la Mesh. El modo invitado se puede activar cuando el invitado está en modo público y se "
    "ha eliminado la información de conexión de la red Mesh. El invitado debe estar dentro del "
    "alcance de la Mesh para escuchar la conversación Mesh cerrada.",
    // nl
    "[Gastmodus]\nMet de gastmodus kan een gast meeluisteren met een gesloten Mesh-gesprek. Om "
    "gasten toe te laten, moet de maker van de Mesh de gastmodus inschakelen voordat de Mesh wordt "
    "gemaakt. De gastmodus kan worden ingeschakeld wanneer de gast in de openbare modus staat en "
    "de verbindingsgegevens van het Mesh-netwerk zijn verwijderd. De gast moet zich binnen het "
    "bereik van de Mesh bevinden om het gesloten Mesh-gesprek te beluisteren.",
    // ru
    "[Гостевой режим]\nГостевой режим позволяет гостю слушать разговор в закрытой сети Mesh. Чтобы "
    "разрешить подключение гостей, создатель Mesh должен включить гостевой режим перед созданием "
    "Mesh. Гостевой режим можно включить, когда гость находится в открытом режиме и данные "
    "подключения к сети Mesh удалены. Чтобы слушать разговор в закрытой сети Mesh, гость должен "
    "находиться в зоне её действия.",
    // zh
    "[访客模式]\n访客模式允许访客收听封闭的 Mesh 对话。要允许访客加入，Mesh 的创建者需要在创建 "
    "Mesh 之前启用访客模式。当访客处于公共模式且 Mesh "
    "网络连接信息已删除时，可以启用访客模式。访客需要位于 Mesh 的范围内才能收听封闭的 Mesh 对话。",
    // fi
    "[Vierastila]\nVierastilassa vieras voi kuunnella suljettua Mesh-keskustelua. Jotta vieraat "
    "voivat liittyä, Meshin luojan on otettava vierastila käyttöön ennen Meshin luomista. "
    "Vierastilan voi ottaa käyttöön, kun vieras on julkisessa tilassa ja Mesh-verkon yhteystiedot "
    "on poistettu. Vieraan on oltava Meshin kantaman sisällä, jotta hän voi kuunnella suljettua "
    "Mesh-keskustelua.",
    // cs
    "[Režim hosta]\nRežim hosta umožňuje hostovi poslouchat uzavřenou konverzaci Mesh. Aby mohli "
    "být hosté připuštěni, musí tvůrce sítě Mesh zapnout režim hosta ještě před jejím vytvořením. "
    "Režim hosta lze zapnout, když je host ve veřejném režimu a informace o připojení k síti Mesh "
    "byly odstraněny. Aby host mohl poslouchat uzavřenou konverzaci Mesh, musí být v dosahu sítě "
    "Mesh.",
    // pl
    "[Tryb gościa]\nTryb gościa pozwala gościowi słuchać zamkniętej rozmowy Mesh. Aby dopuścić "
    "gości, twórca sieci Mesh musi włączyć tryb gościa przed jej utworzeniem. Tryb gościa można "
    "włączyć, gdy gość jest w trybie publicznym, a informacje o połączeniu z siecią Mesh zostały "
    "usunięte. Aby słuchać zamkniętej rozmowy Mesh, gość musi znajdować się w zasięgu sieci Mesh.",
};

// The English body names three overlaid sources: music, FM radio and GPS. It says their volume
// drops during an intercom conversation, and that turning the setting on stops that drop. Each
// translation keeps this two-sentence shape. The zh literal breaks right after "GPS ", and the
// next literal continues with the text that follows. The join adds nothing between the pieces, so
// when rewrapping such lines, keep any space that sits at the end of a literal.
const Texts kAudioOverlayVolumeManagement = {
    // en
    "[Audio Overlay Volume Management]\nThe music, FM radio and GPS overlaid audio reduce in "
    "volume whenever there is an ongoing intercom conversation. If Audio Overlay Volume Management "
    "is enabled, the volume level of the overlaid audio will not be reduced during an intercom "
    "conversation.",
    // fr
    "[Gestion du volume de superposition audio]\nLe volume de la musique, de la radio FM et du GPS "
    "superposés baisse pendant toute conversation par intercom. Si la gestion du volume de "
    "superposition audio est activée, le volume de l'audio superposé n'est pas réduit pendant une "
    "conversation par intercom.",
    // de
    "[Lautstärkeregelung Audio-Overlay]\nDie Lautstärke von überlagerter Musik, UKW-Radio und GPS "
    "wird während eines laufenden Gesprächs über die Sprechanlage verringert. Wenn die "
    "Lautstärkeregelung Audio-Overlay aktiviert ist, wird die Lautstärke des überlagerten Audios "
    "während eines Gesprächs über die Sprechanlage nicht verringert.",
    // it
    "[Gestione volume sovrapposizione audio]\nIl volume di musica, radio FM e GPS sovrapposti si "
    "abbassa durante una conversazione tramite interfono. Se la gestione volume sovrapposizione "
    "audio è attivata, il volume dell'audio sovrapposto non viene ridotto durante una "
    "conversazione tramite interfono.",
    // ja
    "[オーディオ重ね合わせ音量管理]"
    "\nインターコムで通話している間は、重ね合わせた音楽、FMラジオ、GPSの音量が下がります。オーディ"
    "オ重ね合わせ音量管理を有効にすると、インターコムでの通話中も重ね合わせたオーディオの音量は下が"
    "りません。",
    // ko
    "[오디오 오버레이 볼륨 관리]\n인터콤 통화가 진행되는 동안에는 오버레이된 음악, FM 라디오, GPS "
    "오디오의 볼륨이 낮아집니다. 오디오 오버레이 볼륨 관리를 활성화하면 인터콤 통화 중에도 "
    "오버레이된 오디오의 볼륨이 낮아지지 않습니다.",
    // es
    "[Gestión de volumen de superposición de audio]\nEl volumen de la música, la radio FM y el GPS "
    "superpuestos baja mientras hay una conversación por intercomunicador en curso. Si la gestión "
    "de volumen de superposición de audio está activada, el volumen del audio superpuesto no se "
    "reducirá durante una conversación por intercomunicador.",
    // nl
    "[Volumebeheer audio-overlay]\nHet volume van overlappende muziek, FM-radio en gps wordt "
    "verlaagd zolang er een intercomgesprek loopt. Als Volumebeheer audio-overlay is ingeschakeld, "
    "wordt het volume van de overlappende audio tijdens een intercomgesprek niet verlaagd.",
    // ru
    "[Управление громкостью наложения звука]\nВо время разговора по интеркому громкость наложенных "
    "музыки, FM-радио и GPS снижается. Если управление громкостью наложения звука включено, "
    "громкость наложенного звука во время разговора по интеркому не снижается.",
    // zh
    "[音频叠加音量管理]\n在对讲通话进行期间，叠加的音乐、FM 广播和 GPS "
    "音频的音量会降低。如果启用音频叠加音量管理，对讲通话期间叠加音频的音量将不会降低。",
    // fi
    "[Päällekkäisen äänen voimakkuuden hallinta]\nPäällekkäisen musiikin, radion ja GPS-äänen "
    "voimakkuus laskee aina, kun intercom-keskustelu on käynnissä. Jos päällekkäisen äänen "
    "voimakkuuden hallinta on käytössä, päällekkäisen äänen voimakkuutta ei lasketa "
    "intercom-keskustelun aikana.",
    // cs
    "[Správa hlasitosti překrytí zvuku]\nBěhem probíhajícího hovoru přes interkom se hlasitost "
    "překryté hudby, FM rádia a GPS snižuje. Pokud je správa hlasitosti překrytí zvuku zapnutá, "
    "hlasitost překrytého zvuku se během hovoru přes interkom nesnižuje.",
    // pl
    "[Zarządzanie głośnością nakładania dźwięku]\nPodczas trwającej rozmowy przez interkom "
    "głośność nałożonej muzyki, radia FM i GPS jest obniżana. Jeśli zarządzanie głośnością "
    "nakładania dźwięku jest włączone, głośność nałożonego dźwięku nie jest obniżana podczas "
    "rozmowy przez interkom.",
};

// The bracketed title shown to the user is "White LED Always On" in English, not the constant's
// name. A search for the on-screen wording therefore finds these strings, not this identifier.
// Every entry has two sentences after the title: the status LED stays solid white while the
// setting is on, and turning it on at the headset shortens battery time. The ja entry puts its
// title in a literal of its own, as kMeshGuestMode does. The joined string is the same as if it
// were written in one piece.
const Texts kLedControl = {
    // en
    "[White LED Always On]\nWhen White LED Always On is enabled, the status LED will remain solid "
    "white. Enabling White LED Always On on the headset will reduces battery usage time.",
    // fr
    "[LED blanche toujours allumée]\nLorsque l'option LED blanche toujours allumée est activée, la "
    "LED d'état reste allumée en blanc fixe. L'activation de cette option sur le casque réduit "
    "l'autonomie de la batterie.",
    // de
    "[Weiße LED dauerhaft an]\nWenn „Weiße LED dauerhaft an“ aktiviert ist, leuchtet die "
    "Status-LED dauerhaft weiß. Wenn Sie diese Option am Headset aktivieren, verkürzt sich die "
    "Akkulaufzeit.",
    // it
    "[LED bianco sempre acceso]\nQuando l'opzione LED bianco sempre acceso è attivata, il LED di "
    "stato resta acceso in bianco fisso. L'attivazione di questa opzione sull'auricolare riduce la "
    "durata della batteria.",
    // ja
    "[白色LED常時点灯]"
    "\n白色LED常時点灯を有効にすると、ステータスLEDが白色で点灯し続けます。ヘッドセットで白色LED常"
    "時点灯を有効にすると、バッテリーの使用時間が短くなります。",
    // ko
    "[흰색 LED 항상 켜기]\n흰색 LED 항상 켜기를 활성화하면 상태 LED가 흰색으로 계속 켜져 있습니다. "
    "헤드셋에서 흰색 LED 항상 켜기를 활성화하면 배터리 사용 시간이 줄어듭니다.",
    // es
    "[LED blanco siempre encendido]\nSi la opción LED blanco siempre encendido está activada, el "
    "LED de estado permanecerá encendido en blanco fijo. Activar esta opción en el auricular "
    "reduce la autonomía de la batería.",
    // nl
    "[Witte led altijd aan]\nAls Witte led altijd aan is ingeschakeld, blijft de statusled "
    "constant wit branden. Als u deze optie op de headset inschakelt, gaat de batterij minder lang "
    "mee.",
    // ru
    "[Белый светодиод всегда включён]\nЕсли эта функция включена, индикатор состояния постоянно "
    "горит белым. Включение этой функции на гарнитуре сокращает время работы от батареи.",
    // zh
    "[白色 LED 常亮]\n启用白色 LED 常亮后，状态 LED 将保持白色常亮。在耳机上启用白色 LED "
    "常亮会缩短电池使用时间。",
    // fi
    "[Valkoinen LED aina päällä]\nKun Valkoinen LED aina päällä on käytössä, tilan merkkivalo "
    "palaa jatkuvasti valkoisena. Asetuksen ottaminen käyttöön kuulokkeissa lyhentää akun "
    "käyttöaikaa.",
    // cs
    "[Bílá LED stále svítí]\nPokud je zapnutá funkce Bílá LED stále svítí, stavová LED trvale "
    "svítí bíle. Zapnutí této funkce na náhlavní soupravě zkracuje dobu provozu na baterii.",
    // pl
    "[Biała dioda LED zawsze włączona]\nGdy opcja Biała dioda LED zawsze włączona jest aktywna, "
    "dioda stanu świeci stale na biało. Włączenie tej opcji w zestawie słuchawkowym skraca czas "
    "pracy na baterii.",
};

// Each body has two sentences: certain operations can be done by voice alone, and voice
// recognition allows fully hands-free control. The language texts below refer to the same voice
// commands. kHeadsetLanguage asks for the language of both voice prompts and voice commands, while
// kHeadsetUnitLanguage and kUnitLanguage ask only about voice prompts. A wording change to the
// feature name here may need a matching change there in all thirteen slots.
const Texts kVoiceCommand = {
    // en
    "[Voice Command]\nThe voice command of the headset allows you to operate certain operations by "
    "simply using your voice. You can control the headset completely handsfree using the voice "
    "recognition.",
    // fr
    "[Commande vocale]\nLa commande vocale du casque vous permet d'effectuer certaines opérations "
    "simplement avec la voix. Grâce à la reconnaissance vocale, vous pouvez commander le casque "
    "entièrement en mains libres.",
    // de
    "[Sprachbefehl]\nMit den Sprachbefehlen des Headsets können Sie bestimmte Funktionen einfach "
    "mit Ihrer Stimme bedienen. Dank der Spracherkennung steuern Sie das Headset vollständig "
    "freihändig.",
    // it
    "[Comando vocale]\nIl comando vocale dell'auricolare consente di eseguire determinate "
    "operazioni semplicemente con la voce. Grazie al riconoscimento vocale è possibile controllare "
    "l'auricolare in modalità completamente a mani libere.",
    // ja
    "[音声コマンド]"
    "\nヘッドセットの音声コマンドを使うと、声だけで特定の操作を行うことができます。音声認識により、"
    "ヘッドセットを完全にハンズフリーで操作できます。",
    // ko
    "[음성 명령]\n헤드셋의 음성 명령을 사용하면 목소리만으로 특정 작업을 수행할 수 있습니다. 음성 "
    "인식을 통해 헤드셋을 완전히 핸즈프리로 제어할 수 있습니다.",
    // es
    "[Comando de voz]\nEl comando de voz del auricular le permite realizar determinadas "
    "operaciones simplemente con la voz. Gracias al reconocimiento de voz, puede controlar el "
    "auricular totalmente en manos libres.",
    // nl
    "[Spraakopdracht]\nMet de spraakopdrachten van de headset kunt u bepaalde handelingen "
    "eenvoudig met uw stem uitvoeren. Dankzij de spraakherkenning bedient u de headset volledig "
    "handsfree.",
    // ru
    "[Голосовые команды]\nГолосовые команды гарнитуры позволяют выполнять некоторые действия "
    "просто голосом. Благодаря распознаванию речи гарнитурой можно управлять, не используя рук.",
    // zh
    "[语音命令]"
    "\n使用耳机的语音命令，只需用声音即可执行某些操作。借助语音识别，您可以完全免提地控制耳机。",
    // fi
    "[Puheohjaus]\nKuulokkeiden puheohjauksella voit suorittaa tiettyjä toimintoja pelkällä "
    "äänelläsi. Puheentunnistuksen ansiosta voit ohjata kuulokkeita täysin handsfree-tilassa.",
    // cs
    "[Hlasové ovládání]\nHlasové ovládání náhlavní soupravy umožňuje provádět některé operace "
    "pouhým hlasem. Díky rozpoznávání hlasu můžete náhlavní soupravu ovládat zcela bez použití "
    "rukou.",
    // pl
    "[Polecenia głosowe]\nPolecenia głosowe zestawu słuchawkowego pozwalają wykonywać niektóre "
    "czynności samym głosem. Dzięki rozpoznawaniu mowy możesz sterować zestawem słuchawkowym "
    "całkowicie bez użycia rąk.",
};

// This is the shortest Mesh text. Its single body sentence tells the user to change channel when
// other groups using Mesh cause interference, and unlike kMeshGuestMode it states no conditions.
// Every translation keeps the word Mesh in Latin letters, sometimes inflected, as fi does with
// "Meshiä". The term therefore reads the same here as in the guest mode text.
const Texts kChannelSetting = {
    // en
    "[Channel Setting]\nIf the Mesh intercom communication experiences interference because other "
    "groups are also using Mesh, change the channel.",
    // fr
    "[Paramètre du canal]\nSi la communication par intercom Mesh subit des interférences parce que "
    "d'autres groupes utilisent également Mesh, changez de canal.",
    // de
    "[Kanaleinstellung]\nWenn die Mesh-Kommunikation der Sprechanlage gestört wird, weil auch "
    "andere Gruppen Mesh verwenden, wechseln Sie den Kanal.",
    // it
    "[Impostazione canale]\nSe la comunicazione interfono Mesh subisce interferenze perché anche "
    "altri gruppi usano Mesh, cambiare canale.",
    // ja
    "[チャンネル設定]"
    "\nほかのグループもMeshを使用しているためにMeshインターコムの通信に干渉が発生する場合は、チャン"
    "ネルを変更してください。",
    // ko
    "[채널 설정]\n다른 그룹도 Mesh를 사용하고 있어 Mesh 인터콤 통신에 간섭이 발생하면 채널을 "
    "변경하십시오.",
    // es
    "[Configuración del canal]\nSi la comunicación del intercomunicador Mesh sufre interferencias "
    "porque otros grupos también usan Mesh, cambie el canal.",
    // nl
    "[Kanaalinstelling]\nAls de Mesh-intercomcommunicatie wordt gestoord doordat andere groepen "
    "ook Mesh gebruiken, kiest u een ander kanaal.",
    // ru
    "[Настройка канала]\nЕсли связь по интеркому Mesh подвергается помехам из-за того, что Mesh "
    "используют и другие группы, смените канал.",
    // zh
    "[频道设置]\n如果由于其他群组也在使用 Mesh 而导致 Mesh 对讲通信受到干扰，请更改频道。",
    // fi
    "[Kanava-asetus]\nJos Mesh-intercomyhteydessä on häiriöitä, koska myös muut ryhmät käyttävät "
    "Meshiä, vaihda kanavaa.",
    // cs
    "[Nastavení kanálu]\nPokud je komunikace přes interkom Mesh rušena, protože Mesh používají i "
    "jiné skupiny, změňte kanál.",
    // pl
    "[Ustawienie kanału]\nJeśli komunikacja przez interkom Mesh jest zakłócana, ponieważ z sieci "
    "Mesh korzystają też inne grupy, zmień kanał.",
};

// Of the three language texts, only this one names both voice prompts and voice commands.
// kHeadsetUnitLanguage uses the same "[Headset Language]" title in every language but asks only
// for the voice prompt language. kUnitLanguage has that shorter body under a unit or device title.
// The three differ only in their strings. None of them has a field or flag that marks which kind
// of setting it belongs to.
const Texts kHeadsetLanguage = {
    // en
    "[Headset Language]\nSelect your voice prompt and voice command language.",
    // fr
    "[Langue du casque]\nSélectionnez la langue des instructions vocales et des commandes vocales.",
    // de
    "[Headset-Sprache]\nWählen Sie die Sprache für Sprachansagen und Sprachbefehle aus.",
    // it
    "[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali e dei comandi vocali.",
    // ja
    "[ヘッドセットの言語]\n音声プロンプトと音声コマンドの言語を選択してください。",
    // ko
    "[헤드셋 언어]\n음성안내와 음성 명령의 언어를 선택하십시오.",
    // es
    "[Idioma del auricular]\nSeleccione el idioma de las instrucciones de voz y de los comandos de "
    "voz.",
    // nl
    "[Taal van headset]\nSelecteer de taal van de gesproken aanwijzingen en de spraakopdrachten.",
    // ru
    "[Язык гарнитуры]\nВыберите язык голосовых подсказок и голосовых команд.",
    // zh
    "[耳机语言]\n请选择语音提示和语音命令的语言。",
    // fi
    "[Kuulokkeiden kieli]\nValitse äänikomentojen ja puheohjauksen kieli.",
    // cs
    "[Jazyk náhlavní soupravy]\nVyberte jazyk hlasových pokynů a hlasového ovládání.",
    // pl
    "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych i poleceń głosowych.",
};

// The title matches kHeadsetLanguage in all thirteen slots, so the two texts differ only in their
// bodies. Here the body drops the voice command clause. In en this gives "[Headset
// Language]\nSelect your voice prompt language." against "[Headset Language]\nSelect your voice
// prompt and voice command language." If only one of the two titles is edited, the two texts show
// different headings for what reads as the same setting.
const Texts kHeadsetUnitLanguage = {
    // en
    "[Headset Language]\nSelect your voice prompt language.",
    // fr
    "[Langue du casque]\nSélectionnez la langue des instructions vocales.",
    // de
    "[Headset-Sprache]\nWählen Sie die Sprache der Sprachansagen aus.",
    // it
    "[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali.",
    // ja
    "[ヘッドセットの言語]\n音声プロンプトの言語を選択してください。",
    // ko
    "[헤드셋 언어]\n음성안내 언어를 선택하십시오.",
    // es
    "[Idioma del auricular]\nSeleccione el idioma de las instrucciones de voz.",
    // nl
    "[Taal van headset]\nSelecteer de taal van de gesproken aanwijzingen.",
    // ru
    "[Язык гарнитуры]\nВыберите язык голосовых подсказок.",
    // zh
    "[耳机语言]\n请选择语音提示的语言。",
    // fi
    "[Kuulokkeiden kieli]\nValitse äänikomentojen kieli.",
    // cs
    "[Jazyk náhlavní soupravy]\nVyberte jazyk hlasových pokynů.",
    // pl
    "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych.",
};

// In every slot the body matches kHeadsetUnitLanguage word for word. Only the bracketed title
// changes, from the headset wording to a unit or device wording: de, for example, has
// "[Gerätesprache]" instead of "[Headset-Sprache]". A change to the body of one of these two
// constants needs the same change in the other to keep them in step across all thirteen languages.
const Texts kUnitLanguage = {
    // en
    "[Unit Language]\nSelect your voice prompt language.",
    // fr
    "[Langue de l'appareil]\nSélectionnez la langue des instructions vocales.",
    // de
    "[Gerätesprache]\nWählen Sie die Sprache der Sprachansagen aus.",
    // it
    "[Lingua del dispositivo]\nSelezionare la lingua dei messaggi vocali.",
    // ja
    "[デバイスの言語]\n音声プロンプトの言語を選択してください。",
    // ko
    "[장치 언어]\n음성안내 언어를 선택하십시오.",
    // es
    "[Idioma del dispositivo]\nSeleccione el idioma de las instrucciones de voz.",
    // nl
    "[Taal van apparaat]\nSelecteer de taal van de gesproken aanwijzingen.",
    // ru
    "[Язык устройства]\nВыберите язык голосовых подсказок.",
    // zh
    "[设备语言]\n请选择语音提示的语言。",
    // fi
    "[Laitteen kieli]\nValitse äänikomentojen kieli.",
    // cs
    "[Jazyk zařízení]\nVyberte jazyk hlasových pokynů.",
    // pl
    "[Język urządzenia]\nWybierz język komunikatów głosowych.",
};

// After the intro sentence, five options follow in a fixed order: Off, Balance, Bass Boost, Mid
// Boost, Treble Boost. The three boost ranges meet at their edges: 20 Hz to 250 Hz, 250 Hz to 4
// kHz, and 4 kHz to 20 kHz. Together they cover 20 Hz to 20 kHz, and Balance sets all of them to 0
// dB. Translations keep these figures, and ru writes the units as Гц and кГц. In ja and zh some
// literals break inside a figure; ja, for example, has "(0 " and then "dB)", which join back into
// "(0 dB)".
const Texts kAudioEqualizer = {
    // en
    "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of "
    "audio. Off will not make any changes to the audio. Balance will adjust all of the frequency "
    "ranges to be the same volume level (0 dB). Bass Boost will increase the bass range of audio "
    "(20 Hz - 250 Hz). Mid Boost will increase the mid range of audio (250 Hz - 4 kHz). Treble "
    "Boost will increase the high range of audio (4 kHz - 20 kHz).",
    // fr
    "[Égaliseur audio]\nAugmente ou diminue le niveau en décibels des différentes plages de "
    "fréquences audio. « Arrêt » ne modifie pas le son. « Équilibré » règle toutes les plages de "
    "fréquences au même niveau (0 dB). « Renforcement des basses » augmente les basses fréquences "
    "(20 Hz - 250 Hz). « Renforcement des médiums » augmente les fréquences moyennes (250 Hz - 4 "
    "kHz). « Renforcement des aigus » augmente les hautes fréquences (4 kHz - 20 kHz).",
    // de
    "[Audio-Equalizer]\nErhöht oder verringert den Dezibelpegel verschiedener Frequenzbereiche des "
    "Tons. „Aus“ verändert den Ton nicht. „Ausgewogen“ stellt alle Frequenzbereiche auf denselben "
    "Pegel (0 dB) ein. „Bassverstärkung“ hebt den Bassbereich an (20 Hz - 250 Hz). "
    "„Mittenverstärkung“ hebt den Mittenbereich an (250 Hz - 4 kHz). „Höhenverstärkung“ hebt den "
    "Höhenbereich an (4 kHz - 20 kHz).",
    // it
    "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di "
    "frequenza dell'audio. “Spenta” non apporta alcuna modifica all'audio. “Bilanciato” porta "
    "tutte le gamme di frequenza allo stesso livello (0 dB). “Esaltazione bassi” aumenta la gamma "
    "dei bassi (20 Hz - 250 Hz). “Esaltazione medi” aumenta la gamma dei medi (250 Hz - 4 kHz). "
    "“Esaltazione alti” aumenta la gamma degli alti (4 kHz - 20 kHz).",
    // ja
    "[オーディオイコライザー]"
    "\nオーディオの各周波数帯のデシベルレベルを上げ下げします。「オフ」ではオーディオを変更しません"
    "。「バランス」ではすべての周波数帯を同じ音量レベル(0 "
    "dB)にします。「低音ブースト」では低音域(20 Hz - 250 "
    "Hz)を強調します。「中音ブースト」では中音域(250 Hz - 4 "
    "kHz)を強調します。「高音ブースト」では高音域(4 kHz - 20 kHz)を強調します。",
    // ko
    "[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. ‘끄기’는 "
    "오디오를 변경하지 않습니다. ‘밸런스’는 모든 주파수 대역을 같은 볼륨 레벨(0 dB)로 맞춥니다. "
    "‘저음 강화’는 오디오의 저음역(20 Hz - 250 Hz)을 높입니다. ‘중음 강화’는 오디오의 중음역(250 "
    "Hz - 4 kHz)을 높입니다. ‘고음 강화’는 오디오의 고음역(4 kHz - 20 kHz)을 높입니다.",
    // es
    "[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de los distintos rangos de "
    "frecuencia del audio. «Apagado» no modifica el audio. «Equilibrado» ajusta todos los rangos "
    "de frecuencia al mismo nivel de volumen (0 dB). «Refuerzo de graves» aumenta el rango de "
    "graves (20 Hz - 250 Hz). «Refuerzo de medios» aumenta el rango de medios (250 Hz - 4 kHz). "
    "«Refuerzo de agudos» aumenta el rango de agudos (4 kHz - 20 kHz).",
    // nl
    "[Audio-equalizer]\nVerhoogt of verlaagt het decibelniveau van verschillende "
    "frequentiebereiken van het geluid. ‘Uit’ verandert niets aan het geluid. ‘Gebalanceerd’ zet "
    "alle frequentiebereiken op hetzelfde niveau (0 dB). ‘Basversterking’ versterkt het basbereik "
    "(20 Hz - 250 Hz). ‘Middenversterking’ versterkt het middenbereik (250 Hz - 4 kHz). "
    "‘Hogetonenversterking’ versterkt het hoge bereik (4 kHz - 20 kHz).",
    // ru
    "[Эквалайзер]\nУвеличивает или уменьшает уровень в децибелах для разных частотных диапазонов "
    "звука. «Выкл.» не изменяет звук. «Баланс» выравнивает все частотные диапазоны до одного "
    "уровня громкости (0 дБ). «Усиление басов» усиливает низкие частоты (20 Гц - 250 Гц). "
    "«Усиление средних частот» усиливает средние частоты (250 Гц - 4 кГц). «Усиление высоких "
    "частот» усиливает высокие частоты (4 кГц - 20 кГц).",
    // zh
    "[音频均衡器]"
    "\n提高或降低音频不同频段的分贝级别。“关闭”不会对音频做任何更改。“平衡”将所有频段调整为相同的音"
    "量级别（0 dB）。“低音增强”将提升音频的低音频段（20 Hz - 250 "
    "Hz）。“中音增强”将提升音频的中音频段（250 Hz - 4 kHz）。“高音增强”将提升音频的高音频段（4 kHz "
    "- 20 kHz）。",
    // fi
    "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. ”Pois” ei muuta "
    "ääntä. ”Tasapainoinen” säätää kaikki taajuusalueet samalle tasolle (0 dB). ”Bassokorostus” "
    "korostaa bassoaluetta (20 Hz - 250 Hz). ”Keskiäänikorostus” korostaa keskiäänialuetta (250 Hz "
    "- 4 kHz). ”Diskanttikorostus” korostaa diskanttialuetta (4 kHz - 20 kHz).",
    // cs
    "[Ekvalizér zvuku]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. "
    "„Vypnuto“ zvuk nijak nemění. „Vyvážený“ nastaví všechna frekvenční pásma na stejnou úroveň "
    "hlasitosti (0 dB). „Zesílení basů“ zesílí basové pásmo (20 Hz - 250 Hz). „Zesílení středů“ "
    "zesílí střední pásmo (250 Hz - 4 kHz). „Zesílení výšek“ zesílí vysoké pásmo (4 kHz - 20 kHz).",
    // pl
    "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów "
    "częstotliwości dźwięku. „Wyłączony” nie zmienia dźwięku. „Zrównoważony” ustawia wszystkie "
    "zakresy częstotliwości na ten sam poziom głośności (0 dB). „Wzmocnienie basów” wzmacnia "
    "zakres basów (20 Hz - 250 Hz). „Wzmocnienie tonów średnich” wzmacnia zakres tonów średnich "
    "(250 Hz - 4 kHz). „Wzmocnienie tonów wysokich” wzmacnia zakres tonów wysokich (4 kHz - 20 "
    "kHz).",
};

// Equalizer of the Dallowen Mirtesk speakers.
const Texts kAudioEqualizerDalmirt = {
    // en
    "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of "
    "audio. Music Balance will adjust the frequency response to give the most natural balance "
    "between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. "
    "Voice will increase the midrange frequencies of the human voice and reduce environmental "
    "noise to improve the clarity with voice communication. Bass Boost will increase the bass "
    "range of audio (130 Hz and below). Treble Boost will increase the high range of audio (6 kHz "
    "and above).",
    // fr
    "[Égaliseur audio]\nAugmente ou diminue le niveau en décibels des différentes plages de "
    "fréquences audio. « Musique équilibrée » ajuste la réponse en fréquence pour obtenir "
    "l'équilibre le plus naturel entre graves, médiums et aigus. « Musique améliorée » abaisse "
    "légèrement les fréquences moyennes. « Voix » augmente les fréquences moyennes de la voix "
    "humaine et réduit le bruit ambiant pour une meilleure clarté des communications vocales. « "
    "Basses renforcées » augmente les basses fréquences (130 Hz et moins). « Aigus renforcés » "
    "augmente les hautes fréquences (6 kHz et plus).",
    // de
    "[Audio-Equalizer]\nErhöht oder verringert den Dezibelpegel verschiedener Frequenzbereiche des "
    "Tons. „Musik ausgewogen“ passt den Frequenzgang für die natürlichste Balance zwischen Tiefen, "
    "Mitten und Höhen an. „Musik verbessert“ senkt die mittleren Frequenzen leicht ab. „Sprache“ "
    "hebt die mittleren Frequenzen der menschlichen Stimme an und verringert Umgebungsgeräusche, "
    "damit Gespräche klarer klingen. „Bass-Boost“ hebt den Bassbereich an (130 Hz und darunter). "
    "„Höhen-Boost“ hebt den Höhenbereich an (6 kHz und darüber).",
    // it
    "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di "
    "frequenza dell'audio. “Musica bilanciata” regola la risposta in frequenza per ottenere "
    "l'equilibrio più naturale tra bassi, medi e alti. “Musica potenziata” abbassa leggermente le "
    "frequenze medie. “Voce” aumenta le frequenze medie della voce umana e riduce il rumore "
    "ambientale per migliorare la chiarezza delle comunicazioni vocali. “Bassi potenziati” aumenta "
    "la gamma dei bassi (130 Hz e inferiori). “Alti potenziati” aumenta la gamma degli alti (6 kHz "
    "e superiori).",
    // ja
    "[オーディオイコライザー]"
    "\nオーディオの各周波数帯のデシベルレベルを上げ下げします。「ミュージックバランス」では周波数特"
    "性を調整し、低音、中音、高音の最も自然なバランスにします。「ミュージックエンハンス」では中音域"
    "をわずかに下げます。「ボイス」では人の声の中音域を強調し、周囲の騒音を抑えて音声通話を聞き取り"
    "やすくします。「バスブースト」では低音域(130 "
    "Hz以下)を強調します。「トレブルブースト」では高音域(6 kHz以上)を強調します。",
    // ko
    "[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. ‘음악 "
    "밸런스’는 주파수 응답을 조정하여 저음, 중음, 고음 사이에 가장 자연스러운 균형을 제공합니다. "
    "‘음악 향상’은 중음역 주파수를 약간 낮춥니다. ‘음성’은 사람 목소리의 중음역 주파수를 높이고 "
    "주변 소음을 줄여 음성 통화의 명료도를 높입니다. ‘베이스 부스트’는 오디오의 저음역(130 Hz "
    "이하)을 높입니다. ‘트레블 부스트’는 오디오의 고음역(6 kHz 이상)을 높입니다.",
    // es
    "[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de los distintos rangos de "
    "frecuencia del audio. «Música equilibrada» ajusta la respuesta en frecuencia para lograr el "
    "equilibrio más natural entre graves, medios y agudos. «Música mejorada» reduce ligeramente "
    "las frecuencias medias. «Voz» aumenta las frecuencias medias de la voz humana y reduce el "
    "ruido ambiental para mejorar la claridad de las comunicaciones de voz. «Graves potenciados» "
    "aumenta el rango de graves (130 Hz o menos). «Agudos potenciados» aumenta el rango de agudos "
    "(6 kHz o más).",
    // nl
    "[Audio-equalizer]\nVerhoogt of verlaagt het decibelniveau van verschillende "
    "frequentiebereiken van het geluid. ‘Muziek gebalanceerd’ past de frequentierespons aan voor "
    "de meest natuurlijke balans tussen lage, midden- en hoge tonen. ‘Muziek verbeterd’ verlaagt "
    "de middenfrequenties iets. ‘Spraak’ versterkt de middenfrequenties van de menselijke stem en "
    "vermindert omgevingsgeluid voor duidelijkere spraakcommunicatie. ‘Basboost’ versterkt het "
    "basbereik (130 Hz en lager). ‘Hogetonenboost’ versterkt het hoge bereik (6 kHz en hoger).",
    // ru
    "[Эквалайзер]\nУвеличивает или уменьшает уровень в децибелах для разных частотных диапазонов "
    "звука. «Музыка: баланс» настраивает частотную характеристику для самого естественного баланса "
    "низких, средних и высоких частот. «Музыка: улучшенная» немного снижает средние частоты. "
    "«Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум, чтобы речь "
    "звучала чётче. «Усиленные басы» усиливает низкие частоты (130 Гц и ниже). «Усиленные высокие» "
    "усиливает высокие частоты (6 кГц и выше).",
    // zh
    "[音频均衡器]"
    "\n提高或降低音频不同频段的分贝级别。“音乐平衡”调整频率响应，使低音、中音和高音之间达到最自然的"
    "平衡。“音乐增强”略微降低中频。“人声”提升人声的中频并降低环境噪音，使语音通话更清晰。“低音加强”"
    "将提升音频的低音频段（130 Hz 及以下）。“高音加强”将提升音频的高音频段（6 kHz 及以上）。",
    // fi
    "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. ”Musiikki "
    "tasapainoinen” säätää taajuusvasteen niin, että matalat, keskitaajuiset ja korkeat äänet ovat "
    "mahdollisimman luonnollisessa tasapainossa. ”Musiikki tehostettu” laskee keskitaajuuksia "
    "hieman. ”Puhe” korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jotta puhe "
    "kuuluu selkeämmin. ”Bassotehostus” korostaa bassoaluetta (130 Hz ja alle). "
    "”Diskanttitehostus” korostaa diskanttialuetta (6 kHz ja yli).",
    // cs
    "[Ekvalizér zvuku]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. "
    "„Hudba vyvážená“ upraví frekvenční odezvu tak, aby byl poměr basů, středů a výšek co "
    "nejpřirozenější. „Hudba vylepšená“ mírně sníží střední frekvence. „Hlas“ zesílí střední "
    "frekvence lidského hlasu a sníží okolní hluk, aby byla hlasová komunikace srozumitelnější. "
    "„Posílené basy“ zesílí basové pásmo (130 Hz a nižší). „Posílené výšky“ zesílí vysoké pásmo (6 "
    "kHz a vyšší).",
    // pl
    "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów "
    "częstotliwości dźwięku. „Muzyka zrównoważona” dostosowuje charakterystykę częstotliwościową, "
    "aby uzyskać najbardziej naturalną równowagę między tonami niskimi, średnimi i wysokimi. "
    "„Muzyka wzmocniona” lekko obniża tony średnie. „Głos” wzmacnia średnie częstotliwości "
    "ludzkiego głosu i redukuje hałas otoczenia, aby poprawić wyrazistość komunikacji głosowej. "
    "„Podbicie basów” wzmacnia zakres basów (130 Hz i niżej). „Podbicie tonów wysokich” wzmacnia "
    "zakres tonów wysokich (6 kHz i wyżej).",
};

// The same items without frequency figures.
const Texts kAudioEqualizerRf = {
    // en
    "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of "
    "audio. Music Balance will adjust the frequency response to give the most natural balance "
    "between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. "
    "Voice will increase the midrange frequencies of the human voice and reduce environmental "
    "noise to improve the clarity with voice communication. Bass Boost will increase the bass "
    "range of audio. Treble Boost will increase the high range of audio.",
    // fr
    "[Égaliseur audio]\nAugmente ou diminue le niveau en décibels des différentes plages de "
    "fréquences audio. « Musique équilibrée » ajuste la réponse en fréquence pour obtenir "
    "l'équilibre le plus naturel entre graves, médiums et aigus. « Musique améliorée » abaisse "
    "légèrement les fréquences moyennes. « Voix » augmente les fréquences moyennes de la voix "
    "humaine et réduit le bruit ambiant pour une meilleure clarté des communications vocales. « "
    "Basses renforcées » augmente les basses fréquences. « Aigus renforcés » augmente les hautes "
    "fréquences.",
    // de
    "[Audio-Equalizer]\nErhöht oder verringert den Dezibelpegel verschiedener Frequenzbereiche des "
    "Tons. „Musik ausgewogen“ passt den Frequenzgang für die natürlichste Balance zwischen Tiefen, "
    "Mitten und Höhen an. „Musik verbessert“ senkt die mittleren Frequenzen leicht ab. „Sprache“ "
    "hebt die mittleren Frequenzen der menschlichen Stimme an und verringert Umgebungsgeräusche, "
    "damit Gespräche klarer klingen. „Bass-Boost“ hebt den Bassbereich an. „Höhen-Boost“ hebt den "
    "Höhenbereich an.",
    // it
    "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di "
    "frequenza dell'audio. “Musica bilanciata” regola la risposta in frequenza per ottenere "
    "l'equilibrio più naturale tra bassi, medi e alti. “Musica potenziata” abbassa leggermente le "
    "frequenze medie. “Voce” aumenta le frequenze medie della voce umana e riduce il rumore "
    "ambientale per migliorare la chiarezza delle comunicazioni vocali. “Bassi potenziati” aumenta "
    "la gamma dei bassi. “Alti potenziati” aumenta la gamma degli alti.",
    // ja
    "[オーディオイコライザー]"
    "\nオーディオの各周波数帯のデシベルレベルを上げ下げします。「ミュージックバランス」では周波数特"
    "性を調整し、低音、中音、高音の最も自然なバランスにします。「ミュージックエンハンス」では中音域"
    "をわずかに下げます。「ボイス」では人の声の中音域を強調し、周囲の騒音を抑えて音声通話を聞き取り"
    "やすくします。「バスブースト」では低音域を強調します。「トレブルブースト」では高音域を強調しま"
    "す。",
    // ko
    "[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. ‘음악 "
    "밸런스’는 주파수 응답을 조정하여 저음, 중음, 고음 사이에 가장 자연스러운 균형을 제공합니다. "
    "‘음악 향상’은 중음역 주파수를 약간 낮춥니다. ‘음성’은 사람 목소리의 중음역 주파수를 높이고 "
    "주변 소음을 줄여 음성 통화의 명료도를 높입니다. ‘베이스 부스트’는 오디오의 저음역을 높입니다. "
    "‘트레블 부스트’는 오디오의 고음역을 높입니다.",
    // es
    "[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de los distintos rangos de "
    "frecuencia del audio. «Música equilibrada» ajusta la respuesta en frecuencia para lograr el "
    "equilibrio más natural entre graves, medios y agudos. «Música mejorada» reduce ligeramente "
    "las frecuencias medias. «Voz» aumenta las frecuencias medias de la voz humana y reduce el "
    "ruido ambiental para mejorar la claridad de las comunicaciones de voz. «Graves potenciados» "
    "aumenta el rango de graves. «Agudos potenciados» aumenta el rango de agudos.",
    // nl
    "[Audio-equalizer]\nVerhoogt of verlaagt het decibelniveau van verschillende "
    "frequentiebereiken van het geluid. ‘Muziek gebalanceerd’ past de frequentierespons aan voor "
    "de meest natuurlijke balans tussen lage, midden- en hoge tonen. ‘Muziek verbeterd’ verlaagt "
    "de middenfrequenties iets. ‘Spraak’ versterkt de middenfrequenties van de menselijke stem en "
    "vermindert omgevingsgeluid voor duidelijkere spraakcommunicatie. ‘Basboost’ versterkt het "
    "basbereik. ‘Hogetonenboost’ versterkt het hoge bereik.",
    // ru
    "[Эквалайзер]\nУвеличивает или уменьшает уровень в децибелах для разных частотных диапазонов "
    "звука. «Музыка: баланс» настраивает частотную характеристику для самого естественного баланса "
    "низких, средних и высоких частот. «Музыка: улучшенная» немного снижает средние частоты. "
    "«Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум, чтобы речь "
    "звучала чётче. «Усиленные басы» усиливает низкие частоты. «Усиленные высокие» усиливает "
    "высокие частоты.",
    // zh
    "[音频均衡器]"
    "\n提高或降低音频不同频段的分贝级别。“音乐平衡”调整频率响应，使低音、中音和高音之间达到最自然的"
    "平衡。“音乐增强”略微降低中频。“人声”提升人声的中频并降低环境噪音，使语音通话更清晰。“低音加强”"
    "将提升音频的低音频段。“高音加强”将提升音频的高音频段。",
    // fi
    "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. ”Musiikki "
    "tasapainoinen” säätää taajuusvasteen niin, että matalat, keskitaajuiset ja korkeat äänet ovat "
    "mahdollisimman luonnollisessa tasapainossa. ”Musiikki tehostettu” laskee keskitaajuuksia "
    "hieman. ”Puhe” korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jotta puhe "
    "kuuluu selkeämmin. ”Bassotehostus” korostaa bassoaluetta. ”Diskanttitehostus” korostaa "
    "diskanttialuetta.",
    // cs
    "[Ekvalizér zvuku]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. "
    "„Hudba vyvážená“ upraví frekvenční odezvu tak, aby byl poměr basů, středů a výšek co "
    "nejpřirozenější. „Hudba vylepšená“ mírně sníží střední frekvence. „Hlas“ zesílí střední "
    "frekvence lidského hlasu a sníží okolní hluk, aby byla hlasová komunikace srozumitelnější. "
    "„Posílené basy“ zesílí basové pásmo. „Posílené výšky“ zesílí vysoké pásmo.",
    // pl
    "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów "
    "częstotliwości dźwięku. „Muzyka zrównoważona” dostosowuje charakterystykę częstotliwościową, "
    "aby uzyskać najbardziej naturalną równowagę między tonami niskimi, średnimi i wysokimi. "
    "„Muzyka wzmocniona” lekko obniża tony średnie. „Głos” wzmacnia średnie częstotliwości "
    "ludzkiego głosu i redukuje hałas otoczenia, aby poprawić wyrazistość komunikacji głosowej. "
    "„Podbicie basów” wzmacnia zakres basów. „Podbicie tonów wysokich” wzmacnia zakres tonów "
    "wysokich.",
};

// French, German, Italian, Spanish and Dutch have their own texts; Japanese, Korean, Russian,
// Chinese and Finnish show a second English text, Czech and Polish the first.
constexpr std::string_view kEssStatusEnglish =
    "[ESS Configuration]\nFrom the drop down menu select the desired operating mode.";
// This text fills five slots of kEssStatus, so an edit here changes all five at once. Its title is
// "[ESS Status]", while kEssStatusEnglish and the five translated entries use a configuration
// title. Its body describes the LEDs that flash under sudden braking, not the drop-down menu, so
// these slots explain a different aspect from the others.
constexpr std::string_view kEssStatusHossakl =
    "[ESS Status]\nThe system is equipped with a LED system to assist emergency braking. In case "
    "of sudden braking, the LEDs on the HOSSAKL flash for a few seconds.";

// There are 13 slots in all: three take kEssStatusEnglish, five take kEssStatusHossakl and five
// hold their own literal. Named std::string_view constants and inline literals are mixed here, so
// each slot of Texts must accept both. Defining a shared text once as a constexpr std::string_view
// keeps its repeated copies identical. The fr, de, it, es and nl literals translate the drop-down
// sentence of kEssStatusEnglish. They do not translate the braking-LED sentence, so an edit to the
// English wording only reaches those five by hand.
const Texts kEssStatus = {
    // en
    kEssStatusEnglish,
    // fr
    "[Configuration ESS]\nDans le menu déroulant, sélectionnez le mode de fonctionnement souhaité.",
    // de
    "[ESS-Konfiguration]\nWählen Sie im Dropdown-Menü die gewünschte Betriebsart aus.",
    // it
    "[Configurazione ESS]\nSelezionare dal menu a discesa la modalità di funzionamento desiderata.",
    // ja
    kEssStatusHossakl,
    // ko
    kEssStatusHossakl,
    // es
    "[Configuración de ESS]\nSeleccione en el menú desplegable el modo de funcionamiento que "
    "desee.",
    // nl
    "[ESS-configuratie]\nSelecteer in het vervolgkeuzemenu de gewenste werkingsmodus.",
    // ru
    kEssStatusHossakl,
    // zh
    kEssStatusHossakl,
    // fi
    kEssStatusHossakl,
    // cs
    kEssStatusEnglish,
    // pl
    kEssStatusEnglish,
};

// As the ESS configuration: own texts, a second English text, the first English text.
constexpr std::string_view kEssSensitivityEnglish =
    "[ESS Sensitivity]\nLow level: the brake light is activated only if you brake hard.\nHigh "
    "level: the brake light  is activated even if you brake softly.";
// This second English wording fills the same five slots in kEssSensitivity as kEssStatusHossakl
// does in kEssStatus. Unlike the status pair, both sensitivity constants share the title "[ESS
// Sensitivity]". They differ only in body wording: this one has "Low:" and "High:" with "stop
// signal", the other has "Low level:" and "High level:" with "brake light". The second "\n" puts
// the low and high rules on separate lines.
constexpr std::string_view kEssSensitivityHossakl =
    "[ESS Sensitivity]\nLow: the stop signal turns on during sudden braking only.\nHigh: the stop "
    "signal turns on during slight braking as well.";

// Every entry, including the fr, de, it, es and nl translations, has exactly two "\n": one after
// the title and one between the two levels. The low rule is therefore always the second line and
// the high rule the third. The two levels set the threshold in opposite directions: Low lights the
// brake light only on hard braking, while High also lights it on light braking. The thirteen slots
// split into five own texts, five copies of kEssSensitivityHossakl and three of
// kEssSensitivityEnglish.
const Texts kEssSensitivity = {
    // en
    kEssSensitivityEnglish,
    // fr
    "[Sensibilité ESS]\nNiveau bas : le feu stop ne s'allume qu'en cas de freinage "
    "brusque.\nNiveau élevé : le feu stop s'allume même en cas de freinage léger.",
    // de
    "[ESS-Empfindlichkeit]\nNiedrige Stufe: Das Bremslicht leuchtet nur bei starkem Bremsen "
    "auf.\nHohe Stufe: Das Bremslicht leuchtet auch bei leichtem Bremsen auf.",
    // it
    "[Sensibilità ESS]\nLivello basso: la luce di stop si attiva solo in caso di frenata "
    "brusca.\nLivello alto: la luce di stop si attiva anche in caso di frenata leggera.",
    // ja
    kEssSensitivityHossakl,
    // ko
    kEssSensitivityHossakl,
    // es
    "[Sensibilidad ESS]\nNivel bajo: la luz de freno solo se activa si frena bruscamente.\nNivel "
    "alto: la luz de freno se activa incluso si frena suavemente.",
    // nl
    "[ESS-gevoeligheid]\nLaag niveau: het remlicht gaat alleen aan als u hard remt.\nHoog niveau: "
    "het remlicht gaat ook aan als u zacht remt.",
    // ru
    kEssSensitivityHossakl,
    // zh
    kEssSensitivityHossakl,
    // fi
    kEssSensitivityHossakl,
    // cs
    kEssSensitivityEnglish,
    // pl
    kEssSensitivityEnglish,
};

}  // namespace ui_text::help
