// Help texts of the basic settings page: its two notes, the audio channel timeout warning and the
// texts of its information buttons.
#include "text/settings_help.h"

#include <string_view>

namespace ui_text::help {

// Thirteen translations of a note asking the user to switch an option off when a particular
// onboard Bluetooth audio system is in use. The entries follow the en, fr, de, it, ja, ko, es, nl,
// ru, zh, fi, cs, pl order that every table in this file keeps, so the same position selects the
// same language in each. Long entries are split into adjacent literals, which the compiler joins
// into one string. The space at the end of the first ja piece is what keeps two words apart.
// Dropping a comma between entries would merge two languages and move every later entry up one
// place.
const Texts kNoteEdr = {
    // en
    "If you use VANTELLE Bluetooth onboard audio system (e.g. VANTELLE TREVANEGT/GTL), please "
    "disable this option.",
    // fr
    "Si vous utilisez le système audio embarqué Bluetooth VANTELLE (par ex. VANTELLE "
    "TREVANEGT/GTL), désactivez cette option.",
    // de
    "Bei Verwendung des VANTELLE Bluetooth on-Board Audio-System (z.B. VANTELLE TREVANEGT/GTL), "
    "diese Option deaktivieren.",
    // it
    "Se si usa un sistema audio Bluetooth preinstallato su VANTELLE (ad es. VANTELLE "
    "TREVANEGT/GTL), disattivare l'opzione.",
    // ja
    "VANTELLE Bluetooth搭載のオーディオ・システム(VANTELLE "
    "TREVANEGT/GTLなど)を使用する場合、このオプションを無効にしてください。",
    // ko
    "VANTELLE 블루투스 온보드 오디오 시스템(예: VANTELLE TREVANEGT/GTL)을 사용하는 경우 이 옵션을 "
    "비활성화하십시오.",
    // es
    "Si usa un sistema de audio a bordo Bluetooth VANTELLE (como VANTELLE TREVANEGT/GTL), "
    "deshabilítela.",
    // nl
    "Als u het VANTELLE Bluetooth onboard-audiosysteem gebruikt (bijvoorbeeld VANTELLE "
    "TREVANEGT/GTL), schakel deze optie dan uit.",
    // ru
    "Если вы используете штатную аудиосистему с Bluetooth для VANTELLE (напр., VANTELLE "
    "TREVANEGT/GTL), отключите, пожалуйста, эту опцию.",
    // zh
    "如果您使用 VANTELLE 蓝牙车载音响系统（如 VANTELLE TREVANEGT/GTL），请禁用此选项。",
    // fi
    "Jos käytät VANTELLE:n alkuperäistä Bluetooth -järjestelmää (VANTELLE TREVANEGT/GTL), älä "
    "käytä tätä asetusta.",
    // cs
    "Pokud používáte palubní zvukový systém Bluetooth VANTELLE (např. VANTELLE TREVANEGT/GTL), "
    "tuto možnost zakažte.",
    // pl
    "Jeśli stosujesz pokładowy system audio VANTELLE z połączeniem Bluetooth (np. VANTELLE "
    "TREVANEGT/GTL), wyłącz tę opcję.",
};

// Notice that changes on this page take effect after a restart. Unlike the information-button
// texts further down, it has no bracketed title and no newline: each language gets a single
// sentence that starts with a label word. Each entry fits in one literal, so editing a translation
// cannot make it join its neighbour as long as the trailing commas stay. The table holds thirteen
// entries, and adding or removing one would put it out of step with the language order the other
// tables use.
const Texts kNoteApply = {
    // en
    "NOTE: Changes will be applied after device restarts.",
    // fr
    "REMARQUE: les modifications seront appliquées après le redémarrage de l'appareil.",
    // de
    "HINWEIS: Änderungen nach Geräte-Neustart aktiv.",
    // it
    "NOTA: Le modifiche si applicano dopo il riavvio del dispositivo.",
    // ja
    "注： デバイスの再起動後に変更が適用されます。",
    // ko
    "참고: 장치가 재시작된 후 변경 내용이 적용됩니다.",
    // es
    "NOTA: Los cambios se aplicarán tras reiniciar.",
    // nl
    "OPMERKING: De wijzigingen worden toegepast nadat het apparaat opnieuw is opgestart.",
    // ru
    "ПРИМЕЧАНИЕ: изменения будут произведены после перезапуска устройства.",
    // zh
    "注：将在设备重启后应用更改。",
    // fi
    "HUOM: Muutokset astuvat voimaan vasta, kun käynnistät laitteen uudelleen.",
    // cs
    "POZNÁMKA: Změny budou provedeny po restartování zařízení.",
    // pl
    "UWAGA: zmiany zostaną zastosowane po ponownym uruchomieniu urządzenia.",
};

// Warning shown for an out-of-range audio channel timeout. The bounds 3 and 60 are written as
// plain digits inside each of the thirteen strings rather than inserted through a placeholder. A
// change of range therefore means editing every translation by hand. The kAct text below gives a
// default of 5 seconds, which agrees with these bounds only while 5 stays inside them. The ja
// entry adds a seconds unit after the range, while the other entries state the numbers bare.
const Texts kMessageAct = {
    // en
    "Audio Channel Timeout should be between 3 and 60. Enter valid value again.",
    // fr
    "La temporisation du canal audio doit être comprise entre 3 et 60. Saisissez à nouveau une "
    "valeur valide.",
    // de
    "Audiokanal-Timeout sollte zwischen 3 u. 60 liegen. Gültigen Wert eingeben.",
    // it
    "Il Timeout Canale Audio dovrebbe essere tra 3 e 60. Reins. valore valido.",
    // ja
    "オーディオチャネルタイムアウトは3～60秒です。有効な値を入力し直してください。",
    // ko
    "오디오 채널 시간초과는 3 - 60 사이이어야 합니다. 올바른 값을 다시 입력하십시오.",
    // es
    "La Caduc. Canal de Audio debe ser de 3 a 60. Indique un valor válido.",
    // nl
    "De audiokanaal-time-out moet tussen 3 en 60 zijn. Voer opnieuw een geldige waarde in.",
    // ru
    "Задержка Звукового Канала должна находиться в диапазоне от 3 до 60. Введите корректное "
    "значение повторно.",
    // zh
    "音频通道超时应在 3 至 60 之间。再次输入有效值。",
    // fi
    "Äänikanavan Aikakatkaisu pitää olla välillä 3 ja 60. Yritä uudelleen.",
    // cs
    "Prodleva zvukového kanálu by měla být mezi 3 a 60. Zadejte znovu platnou hodnotu.",
    // pl
    "Limit czasu kanału audio powinien zawierać się pomiędzy 3 a 60. Wprowadź ponownie prawidłową "
    "wartość.",
};

// First of the information-button texts. Each entry uses the layout shared by the bracketed texts
// below: a title in square brackets, a \n escape, then the body. In the zh entry the title stands
// alone in its own literal, and the next literal starts with \n. The joined result is still one
// string, but the newline must stay at the front of the second piece or the title runs straight
// into the body. No entry contains a %@ placeholder, so the text needs no argument.
const Texts kPlc = {
    // en
    "[Packet Loss Concealment]\nPLC (Packet Loss Concealment) algorithm is enabled from the "
    "factory. It improves the audio quality of the intercom and mobile phone handsfree in the "
    "presence of data packet errors within the Bluetooth link. It is recommended that this setting "
    "is always enabled. However, if you feel that the audio from the intercom or mobile phone is "
    "distorted in certain circumstances, you may be able to disable this setting and check it.",
    // fr
    "[Masquage de perte de paquets]\nL'algorithme PLC (masquage de perte de paquets) est activé en "
    "usine. Il améliore la qualité audio de l'intercom et du kit mains libres du téléphone mobile "
    "en cas d'erreurs de paquets de données sur la liaison Bluetooth. Il est recommandé de "
    "toujours laisser ce paramètre activé. Toutefois, si le son de l'intercom ou du téléphone "
    "mobile vous semble déformé dans certaines situations, vous pouvez désactiver ce paramètre et "
    "vérifier le résultat.",
    // de
    "[Paketverlustverschleierung]\nDer PLC-Algorithmus (Packet Loss Concealment, "
    "Paketverlustverschleierung) ist ab Werk aktiviert. Er verbessert die Audioqualität der "
    "Sprechanlage und der Freisprechfunktion des Mobiltelefons, wenn in der Bluetooth-Verbindung "
    "Fehler in Datenpaketen auftreten. Es wird empfohlen, diese Einstellung immer aktiviert zu "
    "lassen. Wenn Ihnen der Ton der Sprechanlage oder des Mobiltelefons jedoch in bestimmten "
    "Situationen verzerrt vorkommt, können Sie diese Einstellung deaktivieren und das Ergebnis "
    "prüfen.",
    // it
    "[Mascheramento perdita pacchetti]\nL'algoritmo PLC (mascheramento della perdita di pacchetti) "
    "è attivato di fabbrica. Migliora la qualità audio dell'interfono e del vivavoce del telefono "
    "cellulare in presenza di errori nei pacchetti di dati sul collegamento Bluetooth. Si "
    "consiglia di lasciare sempre attivata questa impostazione. Tuttavia, se in determinate "
    "circostanze l'audio dell'interfono o del telefono cellulare risulta distorto, è possibile "
    "disattivare questa impostazione e verificare il risultato.",
    // ja
    "[パケットロス補償]\nPLC(パケットロス補償)"
    "アルゴリズムは工場出荷時に有効になっています。Bluetoothリンクでデータパケットのエラーが発生し"
    "た場合に、インターコムと携帯電話のハンズフリー通話の音質を改善します。この設定は常に有効にして"
    "おくことをお勧めします。ただし、状況によってインターコムや携帯電話の音声がひずむと感じる場合は"
    "、この設定を無効にして確認してみてください。",
    // ko
    "[패킷 손실 은닉]\nPLC(패킷 손실 은닉) 알고리즘은 출고 시 활성화되어 있습니다. 블루투스 "
    "링크에서 데이터 패킷 오류가 발생할 때 인터콤과 휴대폰 핸즈프리 통화의 음질을 향상시킵니다. 이 "
    "설정은 항상 활성화해 두는 것이 좋습니다. 다만 특정 상황에서 인터콤이나 휴대폰의 음성이 "
    "왜곡된다고 느껴지면 이 설정을 비활성화하고 확인해 보십시오.",
    // es
    "[Ocultación de pérdida de paquetes]\nEl algoritmo PLC (ocultación de pérdida de paquetes) "
    "viene activado de fábrica. Mejora la calidad de audio del intercomunicador y del manos libres "
    "del teléfono móvil cuando se producen errores en los paquetes de datos del enlace Bluetooth. "
    "Se recomienda mantener esta configuración siempre activada. No obstante, si en determinadas "
    "circunstancias nota que el audio del intercomunicador o del teléfono móvil se distorsiona, "
    "puede desactivar esta configuración y comprobar el resultado.",
    // nl
    "[Maskering van pakketverlies]\nHet PLC-algoritme (maskering van pakketverlies) is af fabriek "
    "ingeschakeld. Het verbetert de audiokwaliteit van de intercom en van handsfree bellen met de "
    "mobiele telefoon wanneer er fouten in datapakketten optreden in de Bluetooth-verbinding. Het "
    "wordt aanbevolen deze instelling altijd ingeschakeld te laten. Als het geluid van de intercom "
    "of de mobiele telefoon in bepaalde situaties vervormd klinkt, kunt u deze instelling "
    "uitschakelen en het resultaat controleren.",
    // ru
    "[Маскировка потери пакетов]\nАлгоритм PLC (маскировка потери пакетов) включён на заводе. Он "
    "улучшает качество звука интеркома и громкой связи мобильного телефона при ошибках в пакетах "
    "данных в канале Bluetooth. Рекомендуется всегда держать эту настройку включённой. Однако если "
    "в некоторых ситуациях звук интеркома или мобильного телефона кажется вам искажённым, можно "
    "отключить эту настройку и проверить результат.",
    // zh
    "[丢包隐藏]"
    "\nPLC（丢包隐藏）算法在出厂时已启用。当蓝牙连接中出现数据包错误时，它可改善对讲和手机免提通话"
    "的音质。建议始终启用此设置。但是，如果您在某些情况下感觉对讲或手机的声音失真，可以禁用此设置并"
    "进行检查。",
    // fi
    "[Pakettihäviön peitto]\nPLC-algoritmi (pakettihäviön peitto) on otettu käyttöön tehtaalla. Se "
    "parantaa intercomin ja matkapuhelimen handsfree-puheluiden äänenlaatua, kun "
    "Bluetooth-yhteydessä esiintyy datapakettivirheitä. Tämä asetus on suositeltavaa pitää aina "
    "käytössä. Jos intercomin tai matkapuhelimen ääni kuitenkin kuulostaa joissakin tilanteissa "
    "vääristyneeltä, voit poistaa asetuksen käytöstä ja tarkistaa tuloksen.",
    // cs
    "[Maskování ztráty paketů]\nAlgoritmus PLC (maskování ztráty paketů) je z výroby zapnutý. "
    "Zlepšuje kvalitu zvuku interkomu a hands-free hovorů mobilního telefonu při chybách datových "
    "paketů ve spojení Bluetooth. Doporučujeme ponechat toto nastavení vždy zapnuté. Pokud však "
    "máte pocit, že zvuk z interkomu nebo mobilního telefonu je za určitých okolností zkreslený, "
    "můžete toto nastavení vypnout a výsledek ověřit.",
    // pl
    "[Maskowanie utraty pakietów]\nAlgorytm PLC (maskowanie utraty pakietów) jest fabrycznie "
    "włączony. Poprawia jakość dźwięku interkomu i zestawu głośnomówiącego telefonu komórkowego w "
    "przypadku błędów pakietów danych w połączeniu Bluetooth. Zaleca się, aby to ustawienie było "
    "zawsze włączone. Jeśli jednak w pewnych sytuacjach dźwięk z interkomu lub telefonu "
    "komórkowego wydaje się zniekształcony, możesz wyłączyć to ustawienie i sprawdzić efekt.",
};

// Text for the option whose en title reads High Quality A2DP. It says the option starts enabled
// and should be turned off when music keeps cutting out. It uses the same bracketed title, newline
// and body layout as kPlc. In the ja entry the title sits alone in the first literal, the body
// starts with \n in the next, and the body is then split mid-word across a third literal. The
// compiler joins all three, so pieces may break anywhere as long as no character is lost at the
// joins.
const Texts kBitpoolRate = {
    // en
    "[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are "
    "frequent audio disconnections while listening to music.",
    // fr
    "[A2DP haute qualité]\nCette option est activée par défaut. Désactivez-la si le son est "
    "souvent interrompu pendant l'écoute de musique.",
    // de
    "[A2DP in hoher Qualität]\nDiese Option ist standardmäßig aktiviert. Deaktivieren Sie sie, "
    "wenn der Ton beim Musikhören häufig abbricht.",
    // it
    "[A2DP alta qualità]\nQuesta opzione è attivata per impostazione predefinita. Disattivarla se "
    "durante l'ascolto della musica l'audio si interrompe spesso.",
    // ja
    "[高品質A2DP]"
    "\nこのオプションはデフォルトで有効になっています。音楽を聴いているときに音声が頻繁に途切れる場"
    "合は、無効にしてください。",
    // ko
    "[고품질 A2DP]\n이 옵션은 기본적으로 활성화되어 있습니다. 음악을 듣는 동안 오디오가 자주 "
    "끊기는 경우 비활성화하십시오.",
    // es
    "[A2DP de alta calidad]\nEsta opción está activada de forma predeterminada. Desactívela si el "
    "audio se corta con frecuencia mientras escucha música.",
    // nl
    "[A2DP van hoge kwaliteit]\nDeze optie is standaard ingeschakeld. Schakel deze uit als het "
    "geluid vaak wegvalt tijdens het luisteren naar muziek.",
    // ru
    "[A2DP высокого качества]\nЭта опция включена по умолчанию. Отключите её, если при "
    "прослушивании музыки звук часто прерывается.",
    // zh
    "[高品质 A2DP]\n此选项默认启用。如果收听音乐时音频经常中断，请禁用此选项。",
    // fi
    "[Korkealaatuinen A2DP]\nTämä asetus on oletuksena käytössä. Poista se käytöstä, jos ääni "
    "katkeilee usein musiikkia kuunneltaessa.",
    // cs
    "[Vysoce kvalitní A2DP]\nTato možnost je ve výchozím nastavení zapnutá. Pokud se při poslechu "
    "hudby často přerušuje zvuk, vypněte ji.",
    // pl
    "[A2DP wysokiej jakości]\nTa opcja jest domyślnie włączona. Wyłącz ją, jeśli podczas słuchania "
    "muzyki dźwięk często się przerywa.",
};

// Explains the trade-off of microphone boost in handsfree calls. With boost off, the user may need
// to speak louder, but the lower gain may also pick up less ambient noise. All thirteen entries
// state that the option is on by default, so a change of default would mean editing each one. The
// fr entry puts a space before the semicolon, as French typography does, and the other
// Latin-script entries do not. Both forms are ordinary characters inside the literal.
const Texts kMicrophoneBoost = {
    // en
    "[Microphone Boosting]\nThis option is related with microphone gain setup in handsfree call "
    "and enabled by default. If the microphone boosting is disabled, you may need to speak more "
    "loudly; however, the environmental noise may become less along with the lowered microphone "
    "gain.",
    // fr
    "[Amplification du microphone]\nCette option concerne le gain du microphone pendant les appels "
    "mains libres et est activée par défaut. Si l'amplification du microphone est désactivée, vous "
    "devrez peut-être parler plus fort ; en revanche, le bruit ambiant peut diminuer avec la "
    "baisse du gain du microphone.",
    // de
    "[Mikrofonverstärkung]\nDiese Option betrifft die Mikrofonverstärkung bei Freisprechanrufen "
    "und ist standardmäßig aktiviert. Wenn die Mikrofonverstärkung deaktiviert ist, müssen Sie "
    "eventuell lauter sprechen; dafür können mit der geringeren Mikrofonverstärkung auch die "
    "Umgebungsgeräusche abnehmen.",
    // it
    "[Amplificazione microfono]\nQuesta opzione riguarda il guadagno del microfono durante le "
    "chiamate in vivavoce ed è attivata per impostazione predefinita. Se l'amplificazione del "
    "microfono è disattivata, potrebbe essere necessario parlare a voce più alta; tuttavia, con il "
    "guadagno del microfono ridotto può diminuire anche il rumore ambientale.",
    // ja
    "[マイクブースト]"
    "\nこのオプションはハンズフリー通話時のマイクゲイン設定に関するもので、デフォルトで有効になって"
    "います。マイクブーストを無効にすると、大きな声で話す必要がある場合がありますが、マイクゲインが"
    "下がる分、周囲の騒音も小さくなることがあります。",
    // ko
    "[마이크 부스트]\n이 옵션은 핸즈프리 통화 시 마이크 게인 설정과 관련되며 기본적으로 활성화되어 "
    "있습니다. 마이크 부스트를 비활성화하면 더 크게 말해야 할 수도 있지만, 마이크 게인이 낮아지는 "
    "만큼 주변 소음도 줄어들 수 있습니다.",
    // es
    "[Amplificación del micrófono]\nEsta opción está relacionada con la ganancia del micrófono en "
    "las llamadas manos libres y está activada de forma predeterminada. Si la amplificación del "
    "micrófono está desactivada, es posible que tenga que hablar más alto; sin embargo, el ruido "
    "ambiental también puede disminuir al reducirse la ganancia del micrófono.",
    // nl
    "[Microfoonboost]\nDeze optie heeft betrekking op de microfoonversterking bij handsfree bellen "
    "en is standaard ingeschakeld. Als de microfoonboost is uitgeschakeld, moet u mogelijk luider "
    "spreken; met de lagere microfoonversterking kan het omgevingsgeluid echter ook afnemen.",
    // ru
    "[Усиление микрофона]\nЭта опция относится к настройке усиления микрофона при разговоре по "
    "громкой связи и включена по умолчанию. Если усиление микрофона отключено, возможно, придётся "
    "говорить громче; однако вместе с уменьшением усиления микрофона может снизиться и уровень "
    "окружающего шума.",
    // zh
    "[麦克风增强]"
    "\n此选项与免提通话时的麦克风增益设置有关，默认启用。如果禁用麦克风增强，您可能需要更大声地说话"
    "；但随着麦克风增益降低，环境噪音也可能减少。",
    // fi
    "[Mikrofonin tehostus]\nTämä asetus liittyy mikrofonin vahvistukseen handsfree-puheluissa, ja "
    "se on oletuksena käytössä. Jos mikrofonin tehostus on pois käytöstä, sinun on ehkä puhuttava "
    "kovempaa, mutta pienemmän vahvistuksen ansiosta myös ympäristön melu voi vähentyä.",
    // cs
    "[Zesílení mikrofonu]\nTato možnost souvisí s nastavením zisku mikrofonu při hovorech "
    "hands-free a ve výchozím nastavení je zapnutá. Pokud je zesílení mikrofonu vypnuté, možná "
    "budete muset mluvit hlasitěji; se sníženým ziskem mikrofonu se však může snížit i okolní "
    "hluk.",
    // pl
    "[Wzmocnienie mikrofonu]\nTa opcja dotyczy wzmocnienia mikrofonu podczas rozmów w trybie "
    "głośnomówiącym i jest domyślnie włączona. Jeśli wzmocnienie mikrofonu jest wyłączone, może "
    "być konieczne mówienie głośniej; jednak wraz z mniejszym wzmocnieniem mikrofonu mogą się "
    "zmniejszyć także hałasy otoczenia.",
};

// Shortest of the bracketed option texts: the sidetone title plus one sentence saying that users
// hear their own voice during an intercom or phone conversation. The ja and zh entries fit in a
// single literal, and the others split only inside the body, so no entry breaks between the title
// and its newline. Title wording differs in kind between languages, so a change to the en title
// does not carry over to any other entry, and each must be updated separately.
const Texts kSidetone = {
    // en
    "[Sidetone]\nIf enabled, this function allows the listening of your own voice during an "
    "intercom or phone conversation.",
    // fr
    "[Effet local]\nLorsqu'elle est activée, cette fonction vous permet d'entendre votre propre "
    "voix pendant une conversation par intercom ou par téléphone.",
    // de
    "[Mithörton]\nWenn diese Funktion aktiviert ist, hören Sie Ihre eigene Stimme während eines "
    "Gesprächs über die Sprechanlage oder das Telefon.",
    // it
    "[Effetto locale]\nSe attivata, questa funzione consente di ascoltare la propria voce durante "
    "una conversazione tramite interfono o telefono.",
    // ja
    "[サイドトーン]\n有効にすると、インターコムや電話での通話中に自分の声を聞くことができます。",
    // ko
    "[사이드톤]\n활성화하면 인터콤 또는 전화 통화 중에 자신의 목소리를 들을 수 있습니다.",
    // es
    "[Tono lateral]\nSi está activada, esta función le permite escuchar su propia voz durante una "
    "conversación por intercomunicador o por teléfono.",
    // nl
    "[Meeluistertoon]\nAls deze functie is ingeschakeld, hoort u uw eigen stem tijdens een gesprek "
    "via de intercom of de telefoon.",
    // ru
    "[Самопрослушивание]\nЕсли эта функция включена, вы слышите собственный голос во время "
    "разговора по интеркому или телефону.",
    // zh
    "[侧音]\n启用后，您可以在对讲或电话通话中听到自己的声音。",
    // fi
    "[Sivuääni]\nKun tämä toiminto on käytössä, kuulet oman äänesi intercom- tai "
    "puhelinkeskustelun aikana.",
    // cs
    "[Příposlech]\nPokud je tato funkce zapnutá, slyšíte během hovoru přes interkom nebo telefon "
    "svůj vlastní hlas.",
    // pl
    "[Odsłuch głosu]\nPo włączeniu tej funkcji słyszysz własny głos podczas rozmowy przez interkom "
    "lub telefon.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish take the title as "%@".
const Texts kAdvancedNoiseControl = {
    // en
    "[Advanced Noise Control™]\nIf enabled, this function reduces the background noise during an "
    "intercom conversation.",
    // fr
    "[Contrôle avancé du bruit™]\nLorsqu'elle est activée, cette fonction réduit le bruit de fond "
    "pendant une conversation par intercom.",
    // de
    "[Erweiterte Rauschunterdrückung™]\nWenn diese Funktion aktiviert ist, verringert sie die "
    "Hintergrundgeräusche während eines Gesprächs über die Sprechanlage.",
    // it
    "[Controllo avanzato del rumore™]\nSe attivata, questa funzione riduce il rumore di fondo "
    "durante una conversazione tramite interfono.",
    // ja
    "[%@]\n有効にすると、インターコムでの通話中に周囲の騒音を低減します。",
    // ko
    "[%@]\n활성화하면 인터콤 통화 중 배경 소음을 줄여 줍니다.",
    // es
    "[Control avanzado de ruido™]\nSi está activada, esta función reduce el ruido de fondo durante "
    "una conversación por intercomunicador.",
    // nl
    "[Geavanceerde ruisonderdrukking™]\nAls deze functie is ingeschakeld, vermindert deze het "
    "achtergrondgeluid tijdens een intercomgesprek.",
    // ru
    "[%@]\nЕсли эта функция включена, она снижает фоновый шум во время разговора по интеркому.",
    // zh
    "[%@]\n启用后，此功能可在对讲通话时降低背景噪音。",
    // fi
    "[%@]\nKun tämä toiminto on käytössä, se vähentää taustamelua intercom-keskustelun aikana.",
    // cs
    "[%@]\nPokud je tato funkce zapnutá, snižuje hluk v pozadí během hovoru přes interkom.",
    // pl
    "[%@]\nPo włączeniu ta funkcja redukuje szumy tła podczas rozmowy przez interkom.",
};

// Auto gain control text. Product names are written literally into all thirteen entries rather
// than passed through a %@ placeholder, so renaming a product means editing every string. In the
// ja entry one piece ends with "Bluetooth " and the next begins with "Micを", which join to
// "Bluetooth Micを". Without that trailing space the two words would run together. The zh entry
// depends on trailing spaces in the same way, at the end of the pieces that stop just before a
// product name.
const Texts kAutoGainControl = {
    // en
    "[Auto Gain Control]\nYou can use the auto gain control to keep the volume of recording sounds "
    "constant regardless of the loudness. Auto gain control activates when the Bluetooth Mic "
    "connects to the Orva Bluetooth Audio Pack or the Orva MALVORAN. It is useful when you move a "
    "lot wearing the Bluetooth Mic from the recording device.",
    // fr
    "[Contrôle automatique du gain]\nLe contrôle automatique du gain maintient constant le volume "
    "des sons enregistrés, quelle que soit leur intensité. Il s'active lorsque le Bluetooth Mic "
    "est connecté à l'Orva Bluetooth Audio Pack ou à l'Orva MALVORAN. Il est utile lorsque vous "
    "vous déplacez beaucoup, loin de l'appareil d'enregistrement, en portant le Bluetooth Mic.",
    // de
    "[Automatische Verstärkungsregelung]\nMit der automatischen Verstärkungsregelung bleibt die "
    "Lautstärke der Aufnahme unabhängig davon, wie laut der Ton ist, gleich. Sie wird aktiv, wenn "
    "das Bluetooth Mic mit dem Orva Bluetooth Audio Pack oder der Orva MALVORAN verbunden ist. Das "
    "ist nützlich, wenn Sie sich mit dem Bluetooth Mic viel bewegen und sich dabei vom "
    "Aufnahmegerät entfernen.",
    // it
    "[Controllo automatico del guadagno]\nIl controllo automatico del guadagno mantiene costante "
    "il volume dei suoni registrati, indipendentemente dalla loro intensità. Si attiva quando il "
    "Bluetooth Mic è collegato all'Orva Bluetooth Audio Pack o all'Orva MALVORAN. È utile quando "
    "ci si sposta molto, lontano dal dispositivo di registrazione, indossando il Bluetooth Mic.",
    // ja
    "[オートゲインコントロール]"
    "\nオートゲインコントロールを使うと、音の大きさにかかわらず録音される音量を一定に保つことができ"
    "ます。オートゲインコントロールは、Bluetooth MicがOrva Bluetooth Audio PackまたはOrva "
    "MALVORANに接続されているときに作動します。Bluetooth "
    "Micを装着して録音デバイスから離れて動き回るときに便利です。",
    // ko
    "[자동 게인 제어]\n자동 게인 제어를 사용하면 소리의 크기와 관계없이 녹음되는 음량을 일정하게 "
    "유지할 수 있습니다. 자동 게인 제어는 Bluetooth Mic가 Orva Bluetooth Audio Pack 또는 Orva "
    "MALVORAN에 연결되면 작동합니다. Bluetooth Mic를 착용하고 녹음 장치에서 떨어져 많이 움직일 때 "
    "유용합니다.",
    // es
    "[Control automático de ganancia]\nEl control automático de ganancia mantiene constante el "
    "volumen de los sonidos grabados, independientemente de su intensidad. Se activa cuando el "
    "Bluetooth Mic se conecta al Orva Bluetooth Audio Pack o a la Orva MALVORAN. Resulta útil "
    "cuando se mueve mucho con el Bluetooth Mic puesto, lejos del dispositivo de grabación.",
    // nl
    "[Automatische versterkingsregeling]\nMet de automatische versterkingsregeling blijft het "
    "volume van opgenomen geluid constant, ongeacht hoe luid het is. De automatische "
    "versterkingsregeling wordt actief wanneer de Bluetooth Mic is verbonden met het Orva "
    "Bluetooth Audio Pack of de Orva MALVORAN. Dit is handig als u met de Bluetooth Mic op veel "
    "beweegt, weg van het opnameapparaat.",
    // ru
    "[Автоматическая регулировка усиления]\nАвтоматическая регулировка усиления поддерживает "
    "постоянную громкость записываемых звуков независимо от их силы. Она включается, когда "
    "Bluetooth Mic подключён к Orva Bluetooth Audio Pack или Orva MALVORAN. Это удобно, если вы "
    "много двигаетесь с Bluetooth Mic вдали от записывающего устройства.",
    // zh
    "[自动增益控制]\n使用自动增益控制，无论声音大小，都可保持录音音量恒定。当 Bluetooth Mic 连接到 "
    "Orva Bluetooth Audio Pack 或 Orva MALVORAN 时，自动增益控制将启动。佩戴 Bluetooth Mic "
    "远离录音设备大范围走动时，此功能非常有用。",
    // fi
    "[Automaattinen vahvistuksen säätö]\nAutomaattinen vahvistuksen säätö pitää tallennettavan "
    "äänen voimakkuuden tasaisena riippumatta siitä, kuinka kovaa ääni on. Se toimii, kun "
    "Bluetooth Mic on yhdistetty Orva Bluetooth Audio Packiin tai Orva MALVORANiin. Toiminto on "
    "hyödyllinen, kun liikut Bluetooth Mic mukanasi paljon ja kaukana tallennuslaitteesta.",
    // cs
    "[Automatické řízení zesílení]\nAutomatické řízení zesílení udržuje hlasitost nahrávaných "
    "zvuků stálou bez ohledu na jejich sílu. Aktivuje se, když je Bluetooth Mic připojen k Orva "
    "Bluetooth Audio Pack nebo Orva MALVORAN. Hodí se, když se s Bluetooth Mic hodně pohybujete "
    "daleko od nahrávacího zařízení.",
    // pl
    "[Automatyczna regulacja wzmocnienia]\nAutomatyczna regulacja wzmocnienia utrzymuje stałą "
    "głośność nagrywanych dźwięków niezależnie od ich natężenia. Włącza się, gdy Bluetooth Mic "
    "jest połączony z Orva Bluetooth Audio Pack lub Orva MALVORAN. Przydaje się, gdy dużo się "
    "poruszasz z Bluetooth Mic z dala od urządzenia nagrywającego.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish show a second English text.
constexpr std::string_view kAutoOnOffJubrel =
    "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the JUBREL system goes "
    "into “deep sleep” mode.";

// Auto on-off text. The ja, ko, ru, zh, fi, cs and pl positions all hold kAutoOnOffJubrel, the
// English string defined just above. Those seven languages therefore show English wording that
// gives 60 seconds only, while the six translated entries say 60 or 120 seconds depending on the
// model. kAutoOnOffJubrel must stay declared before this table to be usable here. Editing the en
// entry changes none of the seven shared positions, while editing that constant changes all seven
// at once.
const Texts kAutoOnOff = {
    // en
    "[Auto On-Off]\nIf the helmet is not in use for more than 60 seconds (or 120 seconds, "
    "according to the model), the system enters deep sleep mode.",
    // fr
    "[Marche/arrêt automatique]\nSi le casque n'est pas utilisé pendant plus de 60 secondes (ou "
    "120 secondes selon le modèle), le système passe en mode veille prolongée.",
    // de
    "[Automatisch Ein/Aus]\nWird der Helm länger als 60 Sekunden (je nach Modell 120 Sekunden) "
    "nicht benutzt, wechselt das System in den Tiefschlafmodus.",
    // it
    "[Accensione/spegnimento automatico]\nSe il casco non viene utilizzato per più di 60 secondi "
    "(o 120 secondi, a seconda del modello), il sistema entra in modalità di sospensione profonda.",
    // ja
    kAutoOnOffJubrel,
    // ko
    kAutoOnOffJubrel,
    // es
    "[Encendido/apagado automático]\nSi el casco no se utiliza durante más de 60 segundos (o 120 "
    "segundos, según el modelo), el sistema pasa al modo de reposo profundo.",
    // nl
    "[Automatisch aan/uit]\nAls de helm langer dan 60 seconden (of 120 seconden, afhankelijk van "
    "het model) niet wordt gebruikt, gaat het systeem in de diepe slaapstand.",
    // ru
    kAutoOnOffJubrel,
    // zh
    kAutoOnOffJubrel,
    // fi
    kAutoOnOffJubrel,
    // cs
    kAutoOnOffJubrel,
    // pl
    kAutoOnOffJubrel,
};

// Audio boost text: when enabled, audio can be driven up to its maximum levels. It uses the same
// bracketed title, newline and body layout as the other option texts, and every entry fits in at
// most two adjacent literals. No entry contains a %@ placeholder, so the string is complete
// without a product name or address. Each of the thirteen positions is tied to the fixed language
// order, so a new translation must replace the entry in its own slot.
const Texts kAudioBoost = {
    // en
    "[Audio Boost]\nIf enabled, this function allows the audio exploitation to the maximum levels.",
    // fr
    "[Amplification audio]\nLorsqu'elle est activée, cette fonction permet d'exploiter le son "
    "jusqu'à son niveau maximal.",
    // de
    "[Audio-Boost]\nWenn diese Funktion aktiviert ist, wird der Ton bis zur maximalen Lautstärke "
    "ausgeschöpft.",
    // it
    "[Potenziamento audio]\nSe attivata, questa funzione consente di sfruttare l'audio fino ai "
    "livelli massimi.",
    // ja
    "[オーディオブースト]\n有効にすると、オーディオを最大レベルまで引き出すことができます。",
    // ko
    "[오디오 부스트]\n활성화하면 오디오를 최대 레벨까지 활용할 수 있습니다.",
    // es
    "[Refuerzo de audio]\nSi está activada, esta función permite aprovechar el audio hasta los "
    "niveles máximos.",
    // nl
    "[Audioboost]\nAls deze functie is ingeschakeld, wordt het geluid tot het maximale niveau "
    "benut.",
    // ru
    "[Усиление звука]\nЕсли эта функция включена, звук используется вплоть до максимального "
    "уровня.",
    // zh
    "[音频增强]\n启用后，此功能可将音频发挥到最大水平。",
    // fi
    "[Äänen tehostus]\nKun tämä toiminto on käytössä, ääntä voidaan hyödyntää enimmäistasoille "
    "asti.",
    // cs
    "[Zesílení zvuku]\nPokud je tato funkce zapnutá, umožňuje využít zvuk až do maximální úrovně.",
    // pl
    "[Wzmocnienie dźwięku]\nPo włączeniu ta funkcja pozwala wykorzystać dźwięk aż do maksymalnego "
    "poziomu.",
};

// Auto start recording text: with the setting on, the camera starts recording video when the named
// device powers on. The device name is written directly into every entry instead of being inserted
// through %@ as kRtg does. The de, ru and zh entries quote the setting name with „“, «» and “”
// marks. These are non-ASCII characters and need no escaping, whereas a plain ASCII double quote
// would end the literal early unless written as \". The ja entry splits the hyphenated name across
// two literals, which join back unchanged.
const Texts kAutoStartRecording = {
    // en
    "[Auto Start Recording]\nWhen the Auto Start Recording setting is enabled, the camera will "
    "automatically start recording video when the TRUVIK-VARRIN is powered on.",
    // fr
    "[Enregistrement automatique]\nLorsque le paramètre Enregistrement automatique est activé, la "
    "caméra commence automatiquement à enregistrer une vidéo à la mise sous tension du "
    "TRUVIK-VARRIN.",
    // de
    "[Aufnahme automatisch starten]\nWenn die Einstellung „Aufnahme automatisch starten“ aktiviert "
    "ist, beginnt die Kamera automatisch mit der Videoaufnahme, sobald das TRUVIK-VARRIN "
    "eingeschaltet wird.",
    // it
    "[Avvio automatico registrazione]\nQuando l'impostazione Avvio automatico registrazione è "
    "attivata, la videocamera inizia automaticamente a registrare un video all'accensione del "
    "TRUVIK-VARRIN.",
    // ja
    "[自動録画開始]\n自動録画開始の設定を有効にすると、TRUVIK-"
    "VARRINの電源を入れたときにカメラが自動的にビデオの録画を開始します。",
    // ko
    "[자동 녹화 시작]\n자동 녹화 시작 설정을 활성화하면 TRUVIK-VARRIN의 전원을 켤 때 카메라가 "
    "자동으로 비디오 녹화를 시작합니다.",
    // es
    "[Inicio automático de grabación]\nSi la configuración Inicio automático de grabación está "
    "activada, la cámara empezará a grabar vídeo automáticamente al encender el TRUVIK-VARRIN.",
    // nl
    "[Automatisch opnemen]\nAls de instelling Automatisch opnemen is ingeschakeld, begint de "
    "camera automatisch video op te nemen zodra de TRUVIK-VARRIN wordt ingeschakeld.",
    // ru
    "[Автозапуск записи]\nЕсли настройка «Автозапуск записи» включена, камера автоматически "
    "начинает запись видео при включении TRUVIK-VARRIN.",
    // zh
    "[自动开始录制]\n启用“自动开始录制”设置后，TRUVIK-VARRIN 开机时相机将自动开始录制视频。",
    // fi
    "[Automaattinen tallennuksen aloitus]\nKun automaattisen tallennuksen aloituksen asetus on "
    "käytössä, kamera alkaa tallentaa videota automaattisesti heti, kun TRUVIK-VARRIN kytketään "
    "päälle.",
    // cs
    "[Automatické spuštění nahrávání]\nPokud je zapnuté nastavení Automatické spuštění nahrávání, "
    "kamera po zapnutí TRUVIK-VARRIN automaticky začne nahrávat video.",
    // pl
    "[Automatyczne rozpoczęcie nagrywania]\nGdy ustawienie Automatyczne rozpoczęcie nagrywania "
    "jest włączone, kamera automatycznie rozpoczyna nagrywanie wideo po włączeniu TRUVIK-VARRIN.",
};

// Both "%@" take the product name.
const Texts kRtg = {
    // en
    "[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, "
    "High) for radio output amplification which is audio out from %@ to connected two-way radio. "
    "Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile "
    "phone connected to %@.",
    // fr
    "[Gain de Transmission Radio]\nLe gain de transmission radio règle le gain du microphone "
    "(Faible, Moyen, Élevé) pour l'amplification de la sortie radio, c'est-à-dire du son envoyé "
    "par %@ à la radio bidirectionnelle connectée. La modification du gain de transmission radio "
    "n'affecte pas le volume du téléphone mobile filaire ou sans fil connecté à %@.",
    // de
    "[Radio-Übertragungsverstärkung]\nMit der Radio-Übertragungsverstärkung stellen Sie die "
    "Mikrofonverstärkung (Niedrig, Mittel, Hoch) für den Funkausgang ein, also für den Ton, den %@ "
    "an das angeschlossene Funkgerät ausgibt. Eine Änderung der Radio-Übertragungsverstärkung "
    "wirkt sich nicht auf die Lautstärke eines kabelgebundenen oder drahtlosen Mobiltelefons aus, "
    "das mit %@ verbunden ist.",
    // it
    "[Guadagno trasmissione radio]\nIl guadagno di trasmissione radio regola il guadagno del "
    "microfono (Basso, Medio, Alto) per l'amplificazione dell'uscita radio, ovvero l'audio inviato "
    "da %@ alla radio ricetrasmittente collegata. La modifica del guadagno di trasmissione radio "
    "non influisce sul volume del telefono cellulare, con o senza filo, collegato a %@.",
    // ja
    "[無線送信ゲイン]\n無線送信ゲインは、%@"
    "から接続されたトランシーバーへ出力される音声を増幅するためのマイクゲイン(低、中、高)"
    "を調整します。無線送信ゲインを変更しても、%@"
    "に接続された有線またはワイヤレスの携帯電話の音量には影響しません。",
    // ko
    "[라디오 전송 게인]\n라디오 전송 게인은 %@에서 연결된 양방향 무전기로 출력되는 오디오를 "
    "증폭하기 위한 마이크 게인(낮음, 보통, 높음)을 조정합니다. 라디오 전송 게인을 변경해도 %@에 "
    "연결된 유선 또는 무선 휴대폰의 볼륨에는 영향을 주지 않습니다.",
    // es
    "[Ganancia de transmisión de radio]\nLa ganancia de transmisión de radio ajusta la ganancia "
    "del micrófono (Baja, Media, Alta) para amplificar la salida de radio, es decir, el audio que "
    "sale de %@ hacia la radio bidireccional conectada. Cambiar la ganancia de transmisión de "
    "radio no afecta al volumen del teléfono móvil con cable o inalámbrico conectado a %@.",
    // nl
    "[Radiosignaalversterking]\nMet de radiosignaalversterking stelt u de microfoonversterking "
    "(Laag, Gemiddeld, Hoog) in voor de radio-uitvoer: het geluid dat %@ naar de aangesloten "
    "portofoon stuurt. Het wijzigen van de radiosignaalversterking heeft geen invloed op het "
    "volume van een bekabelde of draadloze mobiele telefoon die met %@ is verbonden.",
    // ru
    "[Уровень Радиопередачи]\nУровень радиопередачи регулирует усиление микрофона (Низкий, "
    "Средний, Высокий) для сигнала, который передаётся с %@ на подключённую рацию. Изменение "
    "уровня радиопередачи не влияет на громкость проводного или беспроводного мобильного телефона, "
    "подключённого к %@.",
    // zh
    "[无线电传输增益]\n无线电传输增益用于调节麦克风增益（低、中、高），以放大从 %@ "
    "输出到所连接对讲机的音频。更改无线电传输增益不会影响连接到 %@ 的有线或无线手机的音量。",
    // fi
    "[Radioyhteyden herkkyyssäätö]\nRadioyhteyden herkkyyssäädöllä säädetään mikrofonin "
    "vahvistusta (Matala, Keskisuuri, Korkea) radiolähtöä varten eli ääntä, joka lähtee laitteesta "
    "%@ liitettyyn radiopuhelimeen. Radioyhteyden herkkyyssäädön muuttaminen ei vaikuta "
    "laitteeseen %@ yhdistetyn langallisen tai langattoman matkapuhelimen äänenvoimakkuuteen.",
    // cs
    "[Zesílení rádiového vysílání]\nZesílení rádiového vysílání nastavuje zisk mikrofonu (Nízká, "
    "Střední, Vysoká) pro zesílení rádiového výstupu, tedy zvuku, který vychází ze zařízení %@ do "
    "připojené vysílačky. Změna zesílení rádiového vysílání nemá vliv na hlasitost kabelového ani "
    "bezdrátového mobilního telefonu připojeného k zařízení %@.",
    // pl
    "[Wzmocnienie sygnału radiowego]\nWzmocnienie sygnału radiowego reguluje wzmocnienie mikrofonu "
    "(Niskie, Średnie, Wysokie) dla sygnału wyjściowego radia, czyli dźwięku przesyłanego z %@ do "
    "podłączonego radiotelefonu. Zmiana wzmocnienia sygnału radiowego nie wpływa na głośność "
    "przewodowego ani bezprzewodowego telefonu komórkowego połączonego z %@.",
};

// "%@" takes the support address.
const Texts kEdr43 = {
    // en
    "[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any "
    "Bluetooth compatibility problems. If there are such problems, please contact technical "
    "support (%@) to disable the EDR setting.",
    // fr
    "[Débit de données amélioré]\nIl est vivement recommandé d'activer cette option, sauf en cas "
    "de problèmes de compatibilité Bluetooth. Si vous rencontrez de tels problèmes, contactez "
    "l'assistance technique (%@) pour désactiver le paramètre EDR.",
    // de
    "[Erhöhte Datenrate]\nEs wird dringend empfohlen, diese Option zu aktivieren, sofern keine "
    "Bluetooth-Kompatibilitätsprobleme auftreten. Treten solche Probleme auf, wenden Sie sich an "
    "den technischen Support (%@), um die EDR-Einstellung zu deaktivieren.",
    // it
    "[Velocità dati migliorata]\nSi consiglia vivamente di attivare questa opzione, a meno che non "
    "si verifichino problemi di compatibilità Bluetooth. In tal caso, contattare l'assistenza "
    "tecnica (%@) per disattivare l'impostazione EDR.",
    // ja
    "[拡張データレート]"
    "\nBluetoothの互換性に問題がない限り、このオプションを有効にすることを強くお勧めします。問題が"
    "ある場合は、テクニカルサポート(%@)に連絡してEDR設定を無効にしてください。",
    // ko
    "[향상된 데이터 전송률]\n블루투스 호환성 문제가 없는 한 이 옵션을 활성화할 것을 적극 "
    "권장합니다. 호환성 문제가 있는 경우 기술 지원(%@)에 문의하여 EDR 설정을 비활성화하십시오.",
    // es
    "[Velocidad de datos mejorada]\nSe recomienda encarecidamente activar esta opción salvo que "
    "haya problemas de compatibilidad Bluetooth. Si los hay, póngase en contacto con el servicio "
    "técnico (%@) para desactivar la configuración EDR.",
    // nl
    "[Verbeterde gegevenssnelheid]\nHet wordt sterk aanbevolen deze optie in te schakelen, tenzij "
    "er Bluetooth-compatibiliteitsproblemen zijn. Neem bij zulke problemen contact op met de "
    "technische ondersteuning (%@) om de EDR-instelling uit te schakelen.",
    // ru
    "[Повышенная скорость передачи]\nНастоятельно рекомендуется включить эту опцию, если нет "
    "проблем с совместимостью Bluetooth. При наличии таких проблем обратитесь в службу технической "
    "поддержки (%@), чтобы отключить настройку EDR.",
    // zh
    "[增强数据速率]"
    "\n除非存在蓝牙兼容性问题，否则强烈建议启用此选项。如果存在此类问题，请联系技术支持（%@"
    "）以禁用 EDR 设置。",
    // fi
    "[Parannettu tiedonsiirtonopeus]\nTämä asetus on erittäin suositeltavaa ottaa käyttöön, ellei "
    "Bluetooth-yhteensopivuudessa ole ongelmia. Jos ongelmia ilmenee, ota yhteyttä tekniseen "
    "tukeen (%@) EDR-asetuksen poistamiseksi käytöstä.",
    // cs
    "[Vylepšená přenosová rychlost]\nDůrazně doporučujeme tuto možnost zapnout, pokud nedochází k "
    "problémům s kompatibilitou Bluetooth. Pokud k takovým problémům dochází, obraťte se na "
    "technickou podporu (%@), aby bylo možné nastavení EDR vypnout.",
    // pl
    "[Zwiększona szybkość transmisji]\nZdecydowanie zaleca się włączenie tej opcji, chyba że "
    "występują problemy ze zgodnością Bluetooth. W takim przypadku skontaktuj się z pomocą "
    "techniczną (%@), aby wyłączyć ustawienie EDR.",
};

// Both "%@" take the product name.
const Texts kAct = {
    // en
    "[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close "
    "Bluetooth Audio Channel between %@ and Bluetooth headset. Audio channel will automatically "
    "close if there is no audio signal coming back from %@ for [Audio Channel Timeout] seconds. "
    "The default value is 5 seconds.",
    // fr
    "[Expiration du Canal Audio]\nL'expiration du canal audio est la durée sans son au terme de "
    "laquelle le canal audio Bluetooth entre %@ et le casque audio Bluetooth est fermé. Le canal "
    "audio se ferme automatiquement si aucun signal audio ne revient de %@ pendant [Expiration du "
    "Canal Audio] secondes. La valeur par défaut est de 5 secondes.",
    // de
    "[Audiokanal Time-out]\nDas Audiokanal-Time-out ist die Zeit ohne Audiosignal, nach der der "
    "Bluetooth-Audiokanal zwischen %@ und dem Bluetooth-Headset geschlossen wird. Der Audiokanal "
    "wird automatisch geschlossen, wenn [Audiokanal Time-out] Sekunden lang kein Audiosignal von "
    "%@ zurückkommt. Der Standardwert beträgt 5 Sekunden.",
    // it
    "[Timeout Canale Audio]\nIl timeout del canale audio è il tempo di inattività audio dopo il "
    "quale si chiude il canale audio Bluetooth tra %@ e l'auricolare Bluetooth. Il canale audio si "
    "chiude automaticamente se per [Timeout Canale Audio] secondi non torna alcun segnale audio da "
    "%@. Il valore predefinito è 5 secondi.",
    // ja
    "[オーディオチャネルタイムアウト]\nオーディオチャネルタイムアウトは、%@"
    "とBluetoothヘッドセットの間のBluetoothオーディオチャネルを閉じるまでの無音時間の条件です。%@"
    "からのオーディオ信号が[オーディオチャネルタイムアウト]"
    "秒間ない場合、オーディオチャネルは自動的に閉じます。デフォルト値は5秒です。",
    // ko
    "[오디오 채널 시간초과]\n오디오 채널 시간초과는 %@와(과) 블루투스 헤드셋 간의 블루투스 오디오 "
    "채널을 닫는 오디오 유휴 시간 조건입니다. %@에서 [오디오 채널 시간초과] 초 동안 오디오 신호가 "
    "돌아오지 않으면 오디오 채널이 자동으로 닫힙니다. 기본값은 5초입니다.",
    // es
    "[Caducidad del canal de audio]\nLa caducidad del canal de audio es el tiempo de inactividad "
    "de audio tras el cual se cierra el canal de audio Bluetooth entre %@ y el auricular "
    "Bluetooth. El canal de audio se cerrará automáticamente si no llega ninguna señal de audio de "
    "%@ durante [Caducidad del canal de audio] segundos. El valor predeterminado es de 5 segundos.",
    // nl
    "[Audiokanaal-time-out]\nDe audiokanaal-time-out is de tijd zonder audio waarna het "
    "Bluetooth-audiokanaal tussen %@ en de Bluetooth-headset wordt gesloten. Het audiokanaal wordt "
    "automatisch gesloten als er gedurende [Audiokanaal-time-out] seconden geen audiosignaal van "
    "%@ terugkomt. De standaardwaarde is 5 seconden.",
    // ru
    "[Задержка Звукового Канала]\nЗадержка звукового канала — это время без звука, после которого "
    "закрывается звуковой канал Bluetooth между %@ и Bluetooth-гарнитурой. Звуковой канал "
    "закрывается автоматически, если от %@ в течение [Задержка Звукового Канала] секунд не "
    "поступает звуковой сигнал. Значение по умолчанию — 5 секунд.",
    // zh
    "[音频通道超时]\n音频通道超时是关闭 %@ 与蓝牙耳机之间蓝牙音频通道的音频空闲时间条件。如果在 "
    "[音频通道超时] 秒内没有来自 %@ 的音频信号，音频通道将自动关闭。默认值为 5 秒。",
    // fi
    "[Äänikanavan aikakatkaisu]\nÄänikanavan aikakatkaisu on aika ilman ääntä, jonka jälkeen "
    "laitteen %@ ja Bluetooth-kuulokkeiden välinen Bluetooth-äänikanava suljetaan. Äänikanava "
    "sulkeutuu automaattisesti, jos laitteesta %@ ei tule äänisignaalia [Äänikanavan aikakatkaisu] "
    "sekuntiin. Oletusarvo on 5 sekuntia.",
    // cs
    "[Prodleva zvukového kanálu]\nProdleva zvukového kanálu je doba bez zvuku, po jejímž uplynutí "
    "se zavře zvukový kanál Bluetooth mezi zařízením %@ a náhlavní soupravou Bluetooth. Zvukový "
    "kanál se automaticky zavře, pokud ze zařízení %@ po dobu [Prodleva zvukového kanálu] sekund "
    "nepřichází žádný zvukový signál. Výchozí hodnota je 5 sekund.",
    // pl
    "[Limit czasu kanału audio]\nLimit czasu kanału audio to czas bez dźwięku, po którym kanał "
    "audio Bluetooth między %@ a zestawem słuchawkowym Bluetooth zostaje zamknięty. Kanał audio "
    "zamyka się automatycznie, jeśli przez [Limit czasu kanału audio] sekund z %@ nie dochodzi "
    "żaden sygnał audio. Wartość domyślna to 5 sekund.",
};

}  // namespace ui_text::help
