// Help texts of the intercom and audio-mixing settings of the all-settings sheet (some also on the
// basic page).
#include "text/settings_help.h"

#include <string_view>

namespace ui_text::help {

// The unit is named by a literal in every slot, not through "%@", so this entry needs no filling.
// Renaming the unit means editing all 13 slots, including the fi slot, where a case ending is
// attached to the name. Like every table here, this is a namespace-scope const that gets external
// linkage only through the extern declaration in settings_help.h. kHelpTexts reaches it by its
// position in that array, not by its place in this file.
const Texts kMotionSensorSensitivity = {
    // en
    "[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on "
    "the surface of the TOVASK to enter the voice command mode.",
    // fr
    "[Sensibilité du capteur de mouvement]\nCe paramètre détermine la sensibilité lorsque vous "
    "tapez deux fois sur la surface du TOVASK pour passer en mode commande vocale.",
    // de
    "[Bewegungssensor-Empfindlichkeit]\nDiese Einstellung legt fest, wie empfindlich doppeltes "
    "Tippen auf die Oberfläche des TOVASK erkannt wird, mit dem Sie in den Sprachbefehlsmodus "
    "wechseln.",
    // it
    "[Sensibilità sensore di movimento]\nQuesta impostazione determina la sensibilità quando si "
    "tocca due volte la superficie del TOVASK per entrare nella modalità di comando vocale.",
    // ja
    "[モーションセンサー感度]"
    "\nこの設定は、TOVASKの表面をダブルタップして音声コマンドモードに入るときの感度を決めます。",
    // ko
    "[동작 센서 감도]\n이 설정은 TOVASK 표면을 두 번 탭하여 음성 명령 모드로 들어갈 때의 감도를 "
    "결정합니다.",
    // es
    "[Sensibilidad del sensor de movimiento]\nEsta configuración determina la sensibilidad al "
    "tocar dos veces la superficie del TOVASK para entrar en el modo de comando de voz.",
    // nl
    "[Gevoeligheid bewegingssensor]\nDeze instelling bepaalt de gevoeligheid wanneer u twee keer "
    "op het oppervlak van de TOVASK tikt om de spraakopdrachtmodus te openen.",
    // ru
    "[Чувствительность датчика движения]\nЭта настройка определяет чувствительность при двойном "
    "касании поверхности TOVASK для перехода в режим голосовых команд.",
    // zh
    "[运动传感器灵敏度]\n此设置决定双击 TOVASK 表面进入语音命令模式时的灵敏度。",
    // fi
    "[Liiketunnistimen herkkyys]\nTämä asetus määrittää herkkyyden, kun kaksoisnapautat TOVASKin "
    "pintaa siirtyäksesi puheohjaustilaan.",
    // cs
    "[Citlivost pohybového senzoru]\nToto nastavení určuje citlivost při dvojitém klepnutí na "
    "povrch TOVASK, kterým přejdete do režimu hlasového ovládání.",
    // pl
    "[Czułość czujnika ruchu]\nTo ustawienie określa czułość podwójnego stuknięcia w powierzchnię "
    "TOVASK, które włącza tryb poleceń głosowych.",
};

// Both "%@" take the "Audio Multitasking™" title; Finnish uses one.
const Texts kNavigationAppOverlay = {
    // en
    "[Navigation App Support]\nWhen %@ is enabled, this feature allows you to hear audible "
    "instructions from the smartphone's GPS app without lowering the volume. %@ must be enabled to "
    "use this feature.",
    // fr
    "[Prise en charge des applis de navigation]\nLorsque %@ est activé, cette fonction vous permet "
    "d'entendre les instructions vocales de l'application GPS du smartphone sans baisse du volume. "
    "%@ doit être activé pour utiliser cette fonction.",
    // de
    "[Navigations-App-Unterstützung]\nWenn %@ aktiviert ist, hören Sie mit dieser Funktion die "
    "Sprachanweisungen der GPS-App Ihres Smartphones, ohne dass die Lautstärke abgesenkt wird. Um "
    "diese Funktion zu nutzen, muss %@ aktiviert sein.",
    // it
    "[Supporto app di navigazione]\nQuando %@ è attivato, questa funzione consente di ascoltare le "
    "istruzioni vocali dell'app GPS dello smartphone senza abbassare il volume. Per usare questa "
    "funzione, %@ deve essere attivato.",
    // ja
    "[ナビアプリサポート]\n%@"
    "が有効な場合、この機能によりスマートフォンのGPSアプリの音声案内を音量を下げずに聞くことができ"
    "ます。この機能を使用するには、%@を有効にする必要があります。",
    // ko
    "[내비게이션 앱 지원]\n%@이(가) 활성화되어 있으면 이 기능을 통해 스마트폰 GPS 앱의 음성 안내를 "
    "볼륨을 낮추지 않고 들을 수 있습니다. 이 기능을 사용하려면 %@을(를) 활성화해야 합니다.",
    // es
    "[Compatibilidad con apps de navegación]\nCuando %@ está activado, esta función le permite oír "
    "las indicaciones de la aplicación GPS del smartphone sin que baje el volumen. Para usar esta "
    "función, %@ debe estar activado.",
    // nl
    "[Ondersteuning navigatie-app]\nAls %@ is ingeschakeld, hoort u met deze functie de gesproken "
    "aanwijzingen van de gps-app op uw smartphone zonder dat het volume wordt verlaagd. Om deze "
    "functie te gebruiken, moet %@ zijn ingeschakeld.",
    // ru
    "[Поддержка навигационных приложений]\nЕсли включена функция %@, вы слышите голосовые указания "
    "GPS-приложения смартфона без снижения громкости. Для этого функция %@ должна быть включена.",
    // zh
    "[导航应用支持]\n启用%@后，此功能可让您在不降低音量的情况下收听智能手机 GPS "
    "应用的语音指示。必须启用%@才能使用此功能。",
    // fi
    "[Navigointisovellusten tuki]\nTämä toiminto on käytettävissä vain, kun %@ on käytössä: "
    "silloin kuulet älypuhelimen GPS-sovelluksen ääniohjeet ilman, että äänenvoimakkuutta "
    "lasketaan.",
    // cs
    "[Podpora navigačních aplikací]\nPokud je zapnutá funkce %@, slyšíte hlasové pokyny GPS "
    "aplikace ve smartphonu bez snížení hlasitosti. Aby bylo možné tuto funkci používat, musí být "
    "funkce %@ zapnutá.",
    // pl
    "[Obsługa aplikacji nawigacyjnych]\nGdy włączona jest funkcja %@, słyszysz komunikaty "
    "aplikacji GPS w smartfonie bez obniżania głośności. Do korzystania z tej funkcji wymagane "
    "jest włączenie funkcji %@.",
};

// The first "%@" takes the "Audio Multitasking™" title, the second the FM radio tab label.
const Texts kAudioMultitasking = {
    // en
    "[Audio Multitasking™]\n%@ enables you to have an intercom conversation while listening to "
    "music, %@, or GPS instructions. Other audio sources are played in the background at a lower "
    "volume whenever an intercom conversation starts. When the conversation ends, the other audio "
    "resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom "
    "transmissions will interrupt audio playback.",
    // fr
    "[Multitâche audio™]\n%@ vous permet d'avoir une conversation par intercom tout en écoutant de "
    "la musique, la %@ ou les instructions GPS. Les autres sources audio sont lues en arrière-plan "
    "à un volume réduit dès qu'une conversation par intercom commence. À la fin de la "
    "conversation, les autres sources audio reprennent à un volume normal. Si cette fonction est "
    "désactivée, toute transmission intercom entrante ou sortante interrompt la lecture audio.",
    // de
    "[Audio-Multitasking™]\nMit %@ können Sie ein Gespräch über die Sprechanlage führen und dabei "
    "Musik, %@ oder GPS-Anweisungen hören. Sobald ein Gespräch über die Sprechanlage beginnt, "
    "werden andere Audioquellen mit geringerer Lautstärke im Hintergrund wiedergegeben. Nach dem "
    "Gespräch kehren sie zur normalen Lautstärke zurück. Ist diese Funktion deaktiviert, "
    "unterbrechen alle ein- und ausgehenden Übertragungen der Sprechanlage die Audiowiedergabe.",
    // it
    "[Multitasking audio™]\n%@ consente di avere una conversazione tramite interfono mentre si "
    "ascolta musica, %@ o le istruzioni GPS. Quando inizia una conversazione tramite interfono, le "
    "altre sorgenti audio vengono riprodotte in sottofondo a un volume più basso. Al termine della "
    "conversazione, l'altro audio riprende al volume normale. Se questa funzione è disattivata, "
    "qualsiasi trasmissione interfono in entrata o in uscita interrompe la riproduzione audio.",
    // ja
    "[オーディオマルチタスク™]\n%@を使うと、音楽、%@"
    "、GPSの案内を聞きながらインターコムで通話できます。インターコムでの通話が始まると、ほかのオー"
    "ディオソースは音量を下げてバックグラウンドで再生されます。通話が終わると、ほかのオーディオは通"
    "常の音量に戻ります。この機能を無効にすると、インターコムの送受信のたびにオーディオの再生が中断"
    "されます。",
    // ko
    "[오디오 멀티태스킹™]\n%@을(를) 사용하면 음악, %@ 또는 GPS 안내를 들으면서 인터콤 통화를 할 수 "
    "있습니다. 인터콤 통화가 시작되면 다른 오디오 소스는 낮은 볼륨으로 배경에서 재생됩니다. 통화가 "
    "끝나면 다른 오디오가 정상 볼륨으로 돌아옵니다. 이 기능을 비활성화하면 인터콤 송수신이 있을 "
    "때마다 오디오 재생이 중단됩니다.",
    // es
    "[Multitarea de audio™]\n%@ le permite mantener una conversación por intercomunicador mientras "
    "escucha música, la %@ o las indicaciones del GPS. Cuando empieza una conversación por "
    "intercomunicador, las demás fuentes de audio se reproducen en segundo plano a un volumen más "
    "bajo. Al terminar la conversación, el resto del audio vuelve al volumen normal. Si esta "
    "función está desactivada, cualquier transmisión entrante o saliente del intercomunicador "
    "interrumpirá la reproducción de audio.",
    // nl
    "[Audio-multitasking™]\nMet %@ kunt u een intercomgesprek voeren terwijl u naar muziek, %@ of "
    "gps-aanwijzingen luistert. Zodra een intercomgesprek begint, worden andere audiobronnen met "
    "een lager volume op de achtergrond afgespeeld. Na afloop van het gesprek keert het andere "
    "geluid terug naar het normale volume. Als deze functie is uitgeschakeld, onderbreekt elke "
    "inkomende of uitgaande intercomverbinding het afspelen van audio.",
    // ru
    "[Многозадачность аудио™]\n%@ позволяет разговаривать по интеркому, слушая музыку, %@ или "
    "подсказки GPS. Когда начинается разговор по интеркому, другие источники звука воспроизводятся "
    "в фоновом режиме с пониженной громкостью. После окончания разговора они снова звучат с "
    "обычной громкостью. Если эта функция отключена, любые входящие или исходящие передачи по "
    "интеркому прерывают воспроизведение звука.",
    // zh
    "[音频多任务™]\n%@可让您在收听音乐、%@或 GPS "
    "指示的同时进行对讲通话。每当对讲通话开始时，其他音频源会在后台以较低音量播放。通话结束后，其他"
    "音频恢复正常音量。如果禁用此功能，任何接入或发出的对讲传输都会中断音频播放。",
    // fi
    "[Äänen moniajo™]\n%@ mahdollistaa intercom-keskustelun samalla, kun kuuntelet musiikkia, "
    "GPS-ohjeita tai lähdettä %@. Muut äänilähteet soivat taustalla pienemmällä "
    "äänenvoimakkuudella aina, kun intercom-keskustelu alkaa. Kun keskustelu päättyy, muu ääni "
    "palaa normaaliin voimakkuuteen. Jos tämä toiminto on pois käytöstä, kaikki saapuvat ja "
    "lähtevät intercom-lähetykset keskeyttävät äänentoiston.",
    // cs
    "[Zvukový multitasking™]\n%@ vám umožňuje vést hovor přes interkom a současně poslouchat "
    "hudbu, %@ nebo pokyny GPS. Jakmile začne hovor přes interkom, ostatní zdroje zvuku hrají v "
    "pozadí se sníženou hlasitostí. Po skončení hovoru se ostatní zvuk vrátí na normální "
    "hlasitost. Pokud je tato funkce vypnutá, jakýkoli příchozí nebo odchozí přenos přes interkom "
    "přeruší přehrávání zvuku.",
    // pl
    "[Wielozadaniowość audio™]\n%@ umożliwia prowadzenie rozmowy przez interkom, gdy słuchasz "
    "muzyki lub wskazówek GPS albo gdy działa %@. Gdy rozpoczyna się rozmowa przez interkom, "
    "pozostałe źródła "
    "dźwięku są odtwarzane w tle z mniejszą głośnością. Po zakończeniu rozmowy pozostały dźwięk "
    "wraca do normalnej głośności. Jeśli ta funkcja jest wyłączona, każda przychodząca lub "
    "wychodząca transmisja interkomu przerywa odtwarzanie dźwięku.",
};

// "%@" takes the "Audio Multitasking™" title.
const Texts kIntercomAudioOverlaySensitivity = {
    // en
    "[Intercom-audio Overlay Sensitivity]\nWhen the %@ setting is enabled, if you talk over the "
    "intercom while music is playing, then the music volume will be lowered to play in the "
    "background. You can adjust the intercom sensitivity to activate this background music mode. "
    "Level 1 has the lowest sensitivity and level 10 has the highest.",
    // fr
    "[Sensibilité superposition audio]\nLorsque le paramètre %@ est activé et que vous parlez par "
    "l'intercom pendant la lecture de musique, le volume de la musique baisse et celle-ci continue "
    "en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui active ce mode de "
    "musique en arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau "
    "10 à la plus élevée.",
    // de
    "[Empfindlichkeit Audio-Overlay]\nWenn die Einstellung %@ aktiviert ist und Sie während der "
    "Musikwiedergabe über die Sprechanlage sprechen, wird die Musik leiser im Hintergrund "
    "wiedergegeben. Sie können einstellen, wie empfindlich die Sprechanlage diesen "
    "Hintergrundmusikmodus auslöst. Stufe 1 ist die niedrigste und Stufe 10 die höchste "
    "Empfindlichkeit.",
    // it
    "[Sensibilità sovrapposizione audio]\nQuando l'impostazione %@ è attivata, se si parla tramite "
    "interfono durante la riproduzione di musica, il volume della musica viene abbassato e la "
    "musica continua in sottofondo. È possibile regolare la sensibilità dell'interfono che attiva "
    "questa modalità di musica in sottofondo. Il livello 1 ha la sensibilità più bassa e il "
    "livello 10 la più alta.",
    // ja
    "[インターコム/"
    "オーディオ重ね合わせ感度]\n%@"
    "の設定が有効な場合、音楽の再生中にインターコムで話すと、音楽の音量が下がってバックグラウンドで"
    "再生されます。このバックグラウンドミュージックモードを作動させるインターコムの感度を調整できま"
    "す。レベル1が最も低い感度、レベル10が最も高い感度です。",
    // ko
    "[인터콤-오디오 오버레이 감도]\n%@ 설정이 활성화된 상태에서 음악 재생 중에 인터콤으로 말하면 "
    "음악 볼륨이 낮아져 배경에서 재생됩니다. 이 배경 음악 모드를 작동시키는 인터콤 감도를 조정할 "
    "수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 10이 가장 높은 감도입니다.",
    // es
    "[Sensibilidad superposición audio]\nCuando la configuración %@ está activada, si habla por el "
    "intercomunicador mientras se reproduce música, el volumen de la música bajará y seguirá "
    "sonando en segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este "
    "modo de música en segundo plano. El nivel 1 tiene la sensibilidad más baja y el nivel 10, la "
    "más alta.",
    // nl
    "[Gevoeligheid audio-overlay]\nAls de instelling %@ is ingeschakeld en u via de intercom praat "
    "terwijl er muziek speelt, wordt het muziekvolume verlaagd en speelt de muziek op de "
    "achtergrond. U kunt de gevoeligheid van de intercom instellen waarmee deze "
    "achtergrondmuziekmodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 10 "
    "de hoogste.",
    // ru
    "[Чувствительность наложения звука]\nЕсли настройка %@ включена и вы говорите по интеркому во "
    "время воспроизведения музыки, громкость музыки снижается и она звучит в фоновом режиме. Вы "
    "можете настроить чувствительность интеркома, при которой включается этот режим фоновой "
    "музыки. Уровень 1 соответствует самой низкой чувствительности, уровень 10 — самой высокой.",
    // zh
    "[对讲-音频叠加灵敏度]\n启用%@"
    "设置后，如果您在播放音乐时通过对讲讲话，音乐音量将降低并在后台播放。您可以调整激活此背景音乐模"
    "式的对讲灵敏度。级别 1 灵敏度最低，级别 10 灵敏度最高。",
    // fi
    "[Äänen päällekkäisyyden herkkyys]\nKun asetus %@ on käytössä ja puhut intercomiin musiikin "
    "soidessa, musiikin äänenvoimakkuus laskee ja musiikki soi taustalla. Voit säätää intercomin "
    "herkkyyttä, jolla tämä taustamusiikkitila käynnistyy. Tasolla 1 herkkyys on pienin ja tasolla "
    "10 suurin.",
    // cs
    "[Citlivost překrytí zvuku]\nPokud je zapnuté nastavení %@ a během přehrávání hudby mluvíte "
    "přes interkom, hlasitost hudby se sníží a hudba hraje v pozadí. Můžete nastavit citlivost "
    "interkomu, při které se tento režim hudby v pozadí aktivuje. Úroveň 1 má nejnižší citlivost a "
    "úroveň 10 nejvyšší.",
    // pl
    "[Czułość nakładania dźwięku]\nGdy ustawienie %@ jest włączone i mówisz przez interkom podczas "
    "odtwarzania muzyki, głośność muzyki zostaje obniżona i muzyka gra w tle. Możesz dostosować "
    "czułość interkomu, która uruchamia ten tryb muzyki w tle. Poziom 1 ma najniższą czułość, a "
    "poziom 10 najwyższą.",
};

// kIntercomAudioOverlaySensitivity has ten levels and takes the multitasking title through "%@".
// This variant has no "%@" and describes a five-level scale, from 1 (least sensitive) to 5 (most),
// so it can be shown as helpText returns it. The audio sources are named directly in each slot;
// the fi slot lists music, radio and GPS. The ja and zh slots are split over adjacent literals
// that join into one string, and the line break after the title sits inside that joined string.
const Texts kIntercomAudioOverlaySensitivityWemblor = {
    // en
    "[Intercom-audio Overlay Sensitivity]\nThe music, FM radio and GPS volume will be lowered to "
    "play in the background if you talk over the intercom while the overlaid audio is playing. You "
    "can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the "
    "lowest sensitivity and level 5 has the highest sensitivity.",
    // fr
    "[Sensibilité superposition audio]\nSi vous parlez par l'intercom pendant la lecture de "
    "l'audio superposé, le volume de la musique, de la radio FM et du GPS baisse et ceux-ci "
    "continuent en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui active ce "
    "mode audio en arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le "
    "niveau 5 à la plus élevée.",
    // de
    "[Empfindlichkeit Audio-Overlay]\nWenn Sie über die Sprechanlage sprechen, während "
    "überlagertes Audio wiedergegeben wird, werden Musik, UKW-Radio und GPS leiser im Hintergrund "
    "wiedergegeben. Sie können einstellen, wie empfindlich die Sprechanlage diesen "
    "Hintergrund-Audiomodus auslöst. Stufe 1 ist die niedrigste und Stufe 5 die höchste "
    "Empfindlichkeit.",
    // it
    "[Sensibilità sovrapposizione audio]\nSe si parla tramite interfono durante la riproduzione "
    "dell'audio sovrapposto, il volume di musica, radio FM e GPS viene abbassato e l'audio "
    "continua in sottofondo. È possibile regolare la sensibilità dell'interfono che attiva questa "
    "modalità audio in sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 5 la più "
    "alta.",
    // ja
    "[インターコム/"
    "オーディオ重ね合わせ感度]"
    "\n重ね合わせたオーディオの再生中にインターコムで話すと、音楽、FMラジオ、GPSの音量が下がってバ"
    "ックグラウンドで再生されます。このバックグラウンドオーディオモードを作動させるインターコムの感"
    "度を調整できます。レベル1が最も低い感度、レベル5が最も高い感度です。",
    // ko
    "[인터콤-오디오 오버레이 감도]\n오버레이된 오디오가 재생되는 동안 인터콤으로 말하면 음악, FM "
    "라디오, GPS 볼륨이 낮아져 배경에서 재생됩니다. 이 배경 오디오 모드를 작동시키는 인터콤 감도를 "
    "조정할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.",
    // es
    "[Sensibilidad superposición audio]\nSi habla por el intercomunicador mientras se reproduce el "
    "audio superpuesto, el volumen de la música, la radio FM y el GPS bajará y seguirán sonando en "
    "segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo de "
    "audio en segundo plano. El nivel 1 tiene la sensibilidad más baja y el nivel 5, la más alta.",
    // nl
    "[Gevoeligheid audio-overlay]\nAls u via de intercom praat terwijl er overlappende audio wordt "
    "afgespeeld, wordt het volume van muziek, FM-radio en gps verlaagd en spelen deze op de "
    "achtergrond. U kunt de gevoeligheid van de intercom instellen waarmee deze "
    "achtergrondaudiomodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 5 "
    "de hoogste.",
    // ru
    "[Чувствительность наложения звука]\nЕсли вы говорите по интеркому во время воспроизведения "
    "наложенного звука, громкость музыки, FM-радио и GPS снижается и они звучат в фоновом режиме. "
    "Вы можете настроить чувствительность интеркома, при которой включается этот фоновый режим. "
    "Уровень 1 соответствует самой низкой чувствительности, уровень 5 — самой высокой.",
    // zh
    "[对讲-音频叠加灵敏度]\n如果您在播放叠加音频时通过对讲讲话，音乐、FM 广播和 GPS "
    "的音量将降低并在后台播放。您可以调整激活此后台音频模式的对讲灵敏度。级别 1 灵敏度最低，级别 5 "
    "灵敏度最高。",
    // fi
    "[Äänen päällekkäisyyden herkkyys]\nJos puhut intercomiin päällekkäisen äänen soidessa, "
    "musiikin, radion ja GPS:n äänenvoimakkuus laskee ja ne soivat taustalla. Voit säätää "
    "intercomin herkkyyttä, jolla tämä taustaäänitila käynnistyy. Tasolla 1 herkkyys on pienin ja "
    "tasolla 5 suurin.",
    // cs
    "[Citlivost překrytí zvuku]\nPokud během přehrávání překrytého zvuku mluvíte přes interkom, "
    "hlasitost hudby, FM rádia a GPS se sníží a hrají v pozadí. Můžete nastavit citlivost "
    "interkomu, při které se tento režim zvuku v pozadí aktivuje. Úroveň 1 má nejnižší citlivost a "
    "úroveň 5 nejvyšší.",
    // pl
    "[Czułość nakładania dźwięku]\nJeśli mówisz przez interkom podczas odtwarzania nałożonego "
    "dźwięku, głośność muzyki, radia FM i GPS zostaje obniżona i są one odtwarzane w tle. Możesz "
    "dostosować czułość interkomu, która uruchamia ten tryb dźwięku w tle. Poziom 1 ma najniższą "
    "czułość, a poziom 5 najwyższą.",
};

// Every slot here is finished text with no "%@". kVoxIntercom is different: its ja, ko, ru, zh,
// fi, cs and pl slots have places for a title that must be filled before display. The ko, ru and
// fi titles use descriptive phrases in place of the letters VOX, matching the wording in the same
// slots of kVoxSensitivity. A terminology change in those languages therefore touches both tables.
const Texts kVoxPhone = {
    // en
    "[VOX Phone]\nIf enabled, this function allows to answer incoming calls by uttering any word "
    "sufficiently loudly.",
    // fr
    "[VOX téléphone]\nLorsqu'elle est activée, cette fonction permet de répondre aux appels "
    "entrants en prononçant un mot quelconque suffisamment fort.",
    // de
    "[VOX-Telefon]\nWenn diese Funktion aktiviert ist, können Sie eingehende Anrufe annehmen, "
    "indem Sie ein beliebiges Wort ausreichend laut sprechen.",
    // it
    "[VOX telefono]\nSe attivata, questa funzione consente di rispondere alle chiamate in arrivo "
    "pronunciando una parola qualsiasi a voce sufficientemente alta.",
    // ja
    "[VOX電話]\n有効にすると、何か言葉を十分な大きさの声で発するだけで、着信に応答できます。",
    // ko
    "[음성으로 전화받기]\n활성화하면 아무 단어나 충분히 크게 말하여 걸려 오는 전화를 받을 수 "
    "있습니다.",
    // es
    "[Teléfono VOX]\nSi está activada, esta función permite contestar las llamadas entrantes "
    "pronunciando cualquier palabra con suficiente volumen.",
    // nl
    "[VOX-telefoon]\nAls deze functie is ingeschakeld, kunt u inkomende oproepen aannemen door een "
    "willekeurig woord luid genoeg uit te spreken.",
    // ru
    "[Голосовая активация телефона]\nЕсли эта функция включена, на входящий вызов можно ответить, "
    "произнеся любое слово достаточно громко.",
    // zh
    "[声控手机]\n启用后，只需足够大声地说出任意词语即可接听来电。",
    // fi
    "[Matkapuhelimen ääniohjaus]\nKun tämä toiminto on käytössä, voit vastata saapuviin puheluihin "
    "sanomalla minkä tahansa sanan riittävän kovalla äänellä.",
    // cs
    "[HLASOVÝ telefon]\nPokud je tato funkce zapnutá, můžete příchozí hovory přijmout tak, že "
    "dostatečně hlasitě vyslovíte libovolné slovo.",
    // pl
    "[Telefon VOX]\nPo włączeniu tej funkcji możesz odbierać połączenia przychodzące, wypowiadając "
    "dowolne słowo wystarczająco głośno.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish take the title twice.
const Texts kVoxIntercom = {
    // en
    "[VOX Intercom]\nIf enabled, and with systems already paired up, this function allows the "
    "intercom connection by uttering any word sufficiently loudly.",
    // fr
    "[VOX intercom]\nLorsqu'elle est activée et que les systèmes sont déjà appairés, cette "
    "fonction permet d'établir la connexion intercom en prononçant un mot quelconque suffisamment "
    "fort.",
    // de
    "[VOX-Sprechanlage]\nWenn diese Funktion aktiviert ist und die Systeme bereits gekoppelt sind, "
    "können Sie die Verbindung über die Sprechanlage herstellen, indem Sie ein beliebiges Wort "
    "ausreichend laut sprechen.",
    // it
    "[VOX interfono]\nSe attivata, e con i sistemi già abbinati, questa funzione consente di "
    "avviare la connessione interfono pronunciando una parola qualsiasi a voce sufficientemente "
    "alta.",
    // ja
    "[%@]\n%@"
    "を有効にすると、ペアリング済みのシステム同士で、何か言葉を十分な大きさの声で発するだけでインタ"
    "ーコム接続を開始できます。",
    // ko
    "[%@]\n%@을(를) 활성화하면 이미 페어링된 시스템 간에 아무 단어나 충분히 크게 말하여 인터콤을 "
    "연결할 수 있습니다.",
    // es
    "[Intercomunicador VOX]\nSi está activada y los sistemas ya están emparejados, esta función "
    "permite establecer la conexión del intercomunicador pronunciando cualquier palabra con "
    "suficiente volumen.",
    // nl
    "[VOX-intercom]\nAls deze functie is ingeschakeld en de systemen al zijn gekoppeld, kunt u de "
    "intercomverbinding tot stand brengen door een willekeurig woord luid genoeg uit te spreken.",
    // ru
    "[%@]\nЕсли функция «%@» включена и системы уже сопряжены, связь по интеркому можно "
    "установить, произнеся любое слово достаточно громко.",
    // zh
    "[%@]\n启用%@后，在系统已配对的情况下，只需足够大声地说出任意词语即可建立对讲连接。",
    // fi
    "[%@]\nKun %@ on käytössä ja järjestelmät on jo pariliitetty, voit avata intercom-yhteyden "
    "sanomalla minkä tahansa sanan riittävän kovalla äänellä.",
    // cs
    "[%@]\nPokud je funkce %@ zapnutá a systémy jsou již spárované, můžete navázat spojení přes "
    "interkom tak, že dostatečně hlasitě vyslovíte libovolné slovo.",
    // pl
    "[%@]\nGdy funkcja %@ jest włączona, a systemy są już sparowane, możesz nawiązać połączenie "
    "przez interkom, wypowiadając dowolne słowo wystarczająco głośno.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish take the title as "%@".
const Texts kHdIntercom = {
    // en
    "[HD Intercom]\nIf enabled, this function turns the audio quality of the coupled  intercom "
    "from standard to HD (High Definition).",
    // fr
    "[Intercom HD]\nLorsqu'elle est activée, cette fonction fait passer la qualité audio de "
    "l'intercom couplé de standard à HD (haute définition).",
    // de
    "[HD-Sprechanlage]\nWenn diese Funktion aktiviert ist, wird die Audioqualität der gekoppelten "
    "Sprechanlage von Standard auf HD (High Definition) angehoben.",
    // it
    "[Interfono HD]\nSe attivata, questa funzione porta la qualità audio dell'interfono abbinato "
    "da standard a HD (alta definizione).",
    // ja
    "[%@]\n有効にすると、ペアリングしたインターコムの音質が標準からHD(高精細)に切り替わります。",
    // ko
    "[%@]\n활성화하면 연결된 인터콤의 음질이 표준에서 HD(고음질)로 바뀝니다.",
    // es
    "[Intercomunicador HD]\nSi está activada, esta función cambia la calidad de audio del "
    "intercomunicador emparejado de estándar a HD (alta definición).",
    // nl
    "[HD-intercom]\nAls deze functie is ingeschakeld, verandert de audiokwaliteit van de "
    "gekoppelde intercom van standaard naar HD (High Definition).",
    // ru
    "[%@]\nЕсли эта функция включена, качество звука сопряжённого интеркома повышается со "
    "стандартного до HD (высокой чёткости).",
    // zh
    "[%@]\n启用后，此功能可将已配对对讲的音质从标准提升为 HD（高清）。",
    // fi
    "[%@]\nKun tämä toiminto on käytössä, pariliitetyn intercomin äänenlaatu muuttuu vakiotasosta "
    "HD-tasoon (High Definition).",
    // cs
    "[%@]\nPokud je tato funkce zapnutá, změní se kvalita zvuku spárovaného interkomu ze "
    "standardní na HD (vysoké rozlišení).",
    // pl
    "[%@]\nPo włączeniu ta funkcja zmienia jakość dźwięku sparowanego interkomu ze standardowej na "
    "HD (wysoka rozdzielczość).",
};

// Both "%@" take the title.
const Texts kEightWayIntercom = {
    // en
    "[Eight-way Intercom]\nIf %@ is disabled, the default settings are optimized for four-way "
    "intercom transmission. When %@ is enabled, the intercom settings are enhanced.",
    // fr
    "[Intercom à huit voies]\nSi %@ est désactivé, les paramètres par défaut sont optimisés pour "
    "une transmission intercom à quatre voies. Lorsque %@ est activé, les paramètres de l'intercom "
    "sont "
    "améliorés.",
    // de
    "[8-Wege-Sprechanlage]\nIst %@ deaktiviert, sind die Standardeinstellungen für die Übertragung "
    "über eine 4-Wege-Sprechanlage optimiert. Ist %@ aktiviert, werden die Einstellungen der "
    "Sprechanlage erweitert.",
    // it
    "[Interfono a otto vie]\nSe %@ è disattivato, le impostazioni predefinite sono ottimizzate per "
    "la trasmissione interfono a quattro vie. Quando %@ è attivato, le impostazioni dell'interfono "
    "vengono potenziate.",
    // ja
    "[8ウェイインターコム]\n%@"
    "が無効の場合、デフォルト設定は4ウェイインターコムの通信に最適化されています。%@"
    "を有効にすると、インターコムの設定が強化されます。",
    // ko
    "[8자간 인터콤]\n%@이(가) 비활성화되어 있으면 기본 설정은 4자간 인터콤 전송에 최적화되어 "
    "있습니다. %@을(를) 활성화하면 인터콤 설정이 향상됩니다.",
    // es
    "[Intercomunicador de ocho vías]\nSi %@ está desactivado, la configuración predeterminada está "
    "optimizada para la transmisión del intercomunicador de cuatro vías. Cuando %@ está activado, "
    "la configuración del intercomunicador se amplía.",
    // nl
    "[8-weg-intercom]\nAls %@ is uitgeschakeld, zijn de standaardinstellingen geoptimaliseerd voor "
    "4-weg-intercomverbindingen. Als %@ is ingeschakeld, worden de intercominstellingen "
    "uitgebreid.",
    // ru
    "[Интерком на восемь участников]\nЕсли функция «%@» отключена, настройки по умолчанию "
    "оптимизированы для связи по интеркому с четырьмя участниками. Если функция «%@» включена, "
    "настройки интеркома расширяются.",
    // zh
    "[八方对讲]\n禁用%@时，默认设置针对四方对讲传输进行了优化。启用%@后，对讲设置将得到增强。",
    // fi
    "[Kahdeksan hengen intercom]\nKun %@ on pois käytöstä, oletusasetukset on optimoitu neljän "
    "hengen intercom-yhteyksille. Kun %@ on käytössä, intercomin asetuksia on tehostettu.",
    // cs
    "[Osmicestný interkom]\nPokud je funkce %@ vypnutá, výchozí nastavení je optimalizováno pro "
    "čtyřcestný přenos přes interkom. Pokud je funkce %@ zapnutá, nastavení interkomu se rozšíří.",
    // pl
    "[Interkom 8-osobowy]\nGdy funkcja %@ jest wyłączona, ustawienia domyślne są zoptymalizowane "
    "pod kątem transmisji interkomowej dla czterech osób. Gdy funkcja %@ jest włączona, ustawienia "
    "interkomu zostają rozszerzone.",
};

// One sentence per slot, about what changes when the feature is disabled; no "%@". The fi title
// uses the same word that the fi slot of kFmStationGuide uses for voice prompts, so a change to
// that term should be checked in both tables.
const Texts kVoicePrompt = {
    // en
    "[Voice Prompt]\nIf disabled, the audio messages of the system are reduced to essential and "
    "necessary messages.",
    // fr
    "[Instructions vocales]\nLorsque cette fonction est désactivée, les messages audio du système "
    "se limitent aux messages essentiels et nécessaires.",
    // de
    "[Sprachansage]\nWenn diese Funktion deaktiviert ist, beschränken sich die Audiomeldungen des "
    "Systems auf wesentliche und notwendige Meldungen.",
    // it
    "[Messaggio vocale]\nSe disattivata, i messaggi audio del sistema si riducono a quelli "
    "essenziali e necessari.",
    // ja
    "[音声プロンプト]\n無効にすると、システムの音声メッセージは必要不可欠なものだけになります。",
    // ko
    "[음성안내]\n비활성화하면 시스템의 음성 메시지가 꼭 필요한 메시지로만 줄어듭니다.",
    // es
    "[Instrucción de voz]\nSi está desactivada, los mensajes de audio del sistema se reducen a los "
    "esenciales y necesarios.",
    // nl
    "[Gesproken aanwijzingen]\nAls deze functie is uitgeschakeld, worden de gesproken meldingen "
    "van het systeem beperkt tot de essentiële en noodzakelijke meldingen.",
    // ru
    "[Голосовые Подсказки]\nЕсли эта функция отключена, звуковые сообщения системы сокращаются до "
    "самых важных и необходимых.",
    // zh
    "[语音提示]\n禁用后，系统的语音消息将仅保留基本且必要的消息。",
    // fi
    "[Äänikomento]\nKun toiminto on pois käytöstä, järjestelmän ääniviestit rajoitetaan "
    "välttämättömiin ja tarpeellisiin viesteihin.",
    // cs
    "[Hlasový pokyn]\nPokud je tato funkce vypnutá, zvukové zprávy systému se omezí na základní a "
    "nezbytné zprávy.",
    // pl
    "[Komunikat głosowy]\nPo wyłączeniu tej funkcji komunikaty dźwiękowe systemu zostają "
    "ograniczone do niezbędnych i koniecznych.",
};

// Two sentences per slot, one for the enabled state and one for the disabled state; the exception
// during scanning belongs to the disabled state. No "%@", so the text is shown as stored. The de
// slot's title says FM, but its body uses the German term for VHF radio stations, the same term
// found in the de slots of kUiLayer and kSmartVolumeControl.
const Texts kFmStationGuide = {
    // en
    "[FM Station Guide]\nWhen FM Station Guide is enabled, FM station frequencies are given by "
    "voice prompts. When disabled, FM station frequencies are not given except during scanning.",
    // fr
    "[Guide des stations FM]\nLorsque le guide des stations FM est activé, les fréquences des "
    "stations FM sont annoncées par des instructions vocales. Lorsqu'il est désactivé, les "
    "fréquences ne sont annoncées que pendant la recherche de stations.",
    // de
    "[FM-Senderansage]\nWenn die FM-Senderansage aktiviert ist, werden die Frequenzen der "
    "UKW-Sender per Sprachansage genannt. Ist sie deaktiviert, werden die Frequenzen nur beim "
    "Sendersuchlauf genannt.",
    // it
    "[Guida stazioni FM]\nQuando la guida stazioni FM è attivata, le frequenze delle stazioni FM "
    "vengono annunciate con messaggi vocali. Se è disattivata, le frequenze delle stazioni FM "
    "vengono annunciate solo durante la ricerca.",
    // ja
    "[FM局ガイド]"
    "\nFM局ガイドを有効にすると、FM局の周波数が音声プロンプトで案内されます。無効にすると、スキャン"
    "中以外はFM局の周波数は案内されません。",
    // ko
    "[FM 방송국 안내]\nFM 방송국 안내를 활성화하면 FM 방송국 주파수를 음성안내로 알려 줍니다. "
    "비활성화하면 검색 중일 때를 제외하고 FM 방송국 주파수를 알려 주지 않습니다.",
    // es
    "[Guía de emisoras FM]\nSi la guía de emisoras FM está activada, las frecuencias de las "
    "emisoras FM se anuncian mediante instrucciones de voz. Si está desactivada, las frecuencias "
    "solo se anuncian durante la búsqueda.",
    // nl
    "[FM-zendergids]\nAls de FM-zendergids is ingeschakeld, worden de frequenties van FM-zenders "
    "met gesproken aanwijzingen gemeld. Als deze is uitgeschakeld, worden de frequenties alleen "
    "tijdens het zoeken gemeld.",
    // ru
    "[Озвучивание FM-станций]\nЕсли функция озвучивания FM-станций включена, частоты FM-станций "
    "сообщаются голосовыми подсказками. Если она отключена, частоты сообщаются только во время "
    "поиска станций.",
    // zh
    "[FM 电台指南]\n启用 FM 电台指南后，将通过语音提示播报 FM 电台频率。禁用后，除扫描期间外不播报 "
    "FM 电台频率。",
    // fi
    "[FM-asemaopas]\nKun FM-asemaopas on käytössä, FM-asemien taajuudet kerrotaan äänikomennoilla. "
    "Kun se on pois käytöstä, taajuuksia ei kerrota muulloin kuin asemahaun aikana.",
    // cs
    "[Průvodce FM stanicemi]\nPokud je průvodce FM stanicemi zapnutý, frekvence FM stanic se "
    "oznamují hlasovými pokyny. Pokud je vypnutý, frekvence FM stanic se oznamují pouze během "
    "vyhledávání.",
    // pl
    "[Przewodnik po stacjach FM]\nGdy przewodnik po stacjach FM jest włączony, częstotliwości "
    "stacji FM są podawane w komunikatach głosowych. Gdy jest wyłączony, częstotliwości stacji FM "
    "są podawane tylko podczas wyszukiwania.",
};

// The shortest table in this file: a bracketed title, a line break and one sentence per slot, with
// no "%@". Unlike kHdIntercom, whose title comes in through "%@" in seven languages, the feature
// name here is literal in all 13 slots, so renaming it means editing each slot.
const Texts kHdVoice = {
    // en
    "[HD Voice]\nHD Voice converts Hands-Free audio quality from normal to HD.",
    // fr
    "[Voix HD]\nLa voix HD fait passer la qualité audio des appels mains libres de normale à HD.",
    // de
    "[HD-Sprache]\nHD-Sprache hebt die Audioqualität beim Freisprechen von normal auf HD an.",
    // it
    "[Voce HD]\nVoce HD porta la qualità audio del vivavoce da normale a HD.",
    // ja
    "[HDボイス]\nHDボイスは、ハンズフリー通話の音質を標準からHDに切り替えます。",
    // ko
    "[HD 음성]\nHD 음성은 핸즈프리 통화 음질을 일반에서 HD로 바꿉니다.",
    // es
    "[Voz HD]\nVoz HD cambia la calidad de audio del manos libres de normal a HD.",
    // nl
    "[HD-spraak]\nHD-spraak verbetert de audiokwaliteit van handsfree bellen van normaal naar HD.",
    // ru
    "[HD-голос]\nФункция HD-голос повышает качество звука громкой связи с обычного до HD.",
    // zh
    "[HD 语音]\nHD 语音可将免提通话音质从普通提升为 HD。",
    // fi
    "[HD-puhe]\nHD-puhe parantaa handsfree-puheluiden äänenlaadun normaalista HD-tasoon.",
    // cs
    "[HD hlas]\nFunkce HD hlas zlepší kvalitu zvuku hands-free z běžné na HD.",
    // pl
    "[Głos HD]\nFunkcja Głos HD podnosi jakość dźwięku w trybie głośnomówiącym ze zwykłej do HD.",
};

// The en slot lists its examples in lower case after "such as", while the other slots rephrase
// them as a full clause. The slots are therefore not word-for-word copies, and each must be edited
// by its own wording. In the ja slot the final full stop is a literal of its own; adjacent
// literals join, so the stored string still ends with it.
const Texts kUiLayer = {
    // en
    "[Advanced features]\nAdvanced features activates the advanced features of headset buttons "
    "such as conference call, fm scan.",
    // fr
    "[Fonctions avancées]\nCette option active les fonctions avancées des boutons du casque, comme "
    "l'appel en conférence ou la recherche de stations FM.",
    // de
    "[Erweiterte Funktionen]\nDiese Option aktiviert die erweiterten Funktionen der "
    "Headset-Tasten, etwa Konferenzgespräche oder den UKW-Sendersuchlauf.",
    // it
    "[Funzioni avanzate]\nQuesta opzione attiva le funzioni avanzate dei pulsanti dell'auricolare, "
    "come la chiamata in conferenza e la ricerca FM.",
    // ja
    "[高度な機能]"
    "\n高度な機能では、電話会議やFMスキャンなど、ヘッドセットのボタンの高度な機能が有効になります"
    "。",
    // ko
    "[고급 기능]\n고급 기능은 전화 회의, FM 검색 등 헤드셋 버튼의 고급 기능을 활성화합니다.",
    // es
    "[Funciones avanzadas]\nEsta opción activa las funciones avanzadas de los botones del "
    "auricular, como la llamada de conferencia o la búsqueda de FM.",
    // nl
    "[Geavanceerde functies]\nDeze optie activeert de geavanceerde functies van de headsetknoppen, "
    "zoals vergadergesprekken en FM-zoeken.",
    // ru
    "[Расширенные функции]\nЭта опция включает расширенные функции кнопок гарнитуры, например "
    "конференц-связь и поиск FM-станций.",
    // zh
    "[高级功能]\n高级功能可启用耳机按钮的高级功能，例如电话会议、FM 扫描。",
    // fi
    "[Lisäominaisuudet]\nTämä asetus ottaa käyttöön kuulokkeiden painikkeiden lisäominaisuudet, "
    "kuten neuvottelupuhelun ja FM-asemahaun.",
    // cs
    "[Pokročilé funkce]\nTato možnost zapne pokročilé funkce tlačítek náhlavní soupravy, například "
    "konferenční hovor nebo vyhledávání FM stanic.",
    // pl
    "[Funkcje zaawansowane]\nTa opcja włącza zaawansowane funkcje przycisków zestawu "
    "słuchawkowego, takie jak połączenie konferencyjne czy wyszukiwanie stacji FM.",
};

// Describes a two-way choice, intercom or music first, with one sentence for each outcome; every
// slot keeps that three-sentence order. No "%@". The ja and zh slots are split over adjacent
// literals whose break points fall mid-word, so an edit must be judged on the joined string, not
// on a single literal.
const Texts kAudioSourcePriority = {
    // en
    "[Audio Source Priority]\nAudio Source Priority enables you to select either intercom or music "
    "as a priority. If intercom is selected as the audio source priority, music will be muted "
    "during an intercom conversation. If music is selected as the audio source priority, you "
    "cannot have an intercom conversation while playing music.",
    // fr
    "[Priorité des sources audio]\nLa priorité des sources audio vous permet de donner la priorité "
    "à l'intercom ou à la musique. Si l'intercom est prioritaire, la musique est coupée pendant "
    "une conversation par intercom. Si la musique est prioritaire, vous ne pouvez pas avoir de "
    "conversation par intercom pendant la lecture de musique.",
    // de
    "[Audioquellen-Priorität]\nMit der Audioquellen-Priorität legen Sie fest, ob die Sprechanlage "
    "oder die Musik Vorrang hat. Hat die Sprechanlage Vorrang, wird die Musik während eines "
    "Gesprächs über die Sprechanlage stummgeschaltet. Hat die Musik Vorrang, können Sie während "
    "der Musikwiedergabe kein Gespräch über die Sprechanlage führen.",
    // it
    "[Priorità sorgente audio]\nLa priorità sorgente audio consente di dare la priorità "
    "all'interfono o alla musica. Se la priorità è all'interfono, la musica viene silenziata "
    "durante una conversazione tramite interfono. Se la priorità è alla musica, non è possibile "
    "avere una conversazione tramite interfono durante la riproduzione della musica.",
    // ja
    "[オーディオソース優先度]"
    "\nオーディオソース優先度では、インターコムと音楽のどちらを優先するかを選択できます。インターコ"
    "ムを優先すると、インターコムでの通話中は音楽がミュートされます。音楽を優先すると、音楽の再生中"
    "はインターコムで通話できません。",
    // ko
    "[오디오 소스 우선순위]\n오디오 소스 우선순위를 사용하면 인터콤과 음악 중 무엇을 우선할지 "
    "선택할 수 있습니다. 인터콤을 우선순위로 선택하면 인터콤 통화 중에는 음악이 음소거됩니다. "
    "음악을 우선순위로 선택하면 음악을 재생하는 동안에는 인터콤 통화를 할 수 없습니다.",
    // es
    "[Prioridad de fuente de audio]\nLa prioridad de fuente de audio le permite dar prioridad al "
    "intercomunicador o a la música. Si da prioridad al intercomunicador, la música se silenciará "
    "durante una conversación por intercomunicador. Si da prioridad a la música, no podrá mantener "
    "una conversación por intercomunicador mientras se reproduce música.",
    // nl
    "[Prioriteit audiobron]\nMet Prioriteit audiobron kiest u of de intercom of de muziek voorrang "
    "krijgt. Als de intercom voorrang heeft, wordt de muziek tijdens een intercomgesprek gedempt. "
    "Als de muziek voorrang heeft, kunt u geen intercomgesprek voeren terwijl er muziek speelt.",
    // ru
    "[Приоритет источника звука]\nФункция приоритета источника звука позволяет выбрать, что "
    "важнее: интерком или музыка. Если приоритет у интеркома, во время разговора по интеркому "
    "музыка отключается. Если приоритет у музыки, во время её воспроизведения разговаривать по "
    "интеркому нельзя.",
    // zh
    "[音频源优先级]"
    "\n音频源优先级可让您选择优先对讲或音乐。如果选择对讲为优先音频源，对讲通话期间音乐将被静音。如"
    "果选择音乐为优先音频源，播放音乐时将无法进行对讲通话。",
    // fi
    "[Äänilähteen prioriteetti]\nÄänilähteen prioriteetilla voit valita, onko intercom vai "
    "musiikki etusijalla. Jos intercom on etusijalla, musiikki mykistetään intercom-keskustelun "
    "ajaksi. Jos musiikki on etusijalla, et voi käydä intercom-keskustelua musiikin soidessa.",
    // cs
    "[Priorita zdroje zvuku]\nPriorita zdroje zvuku umožňuje zvolit, zda má přednost interkom, "
    "nebo hudba. Pokud má přednost interkom, hudba se během hovoru přes interkom ztlumí. Pokud má "
    "přednost hudba, nemůžete během přehrávání hudby vést hovor přes interkom.",
    // pl
    "[Priorytet źródła dźwięku]\nPriorytet źródła dźwięku pozwala wybrać, czy pierwszeństwo ma "
    "interkom, czy muzyka. Jeśli pierwszeństwo ma interkom, muzyka jest wyciszana podczas rozmowy "
    "przez interkom. Jeśli pierwszeństwo ma muzyka, nie można prowadzić rozmowy przez interkom "
    "podczas odtwarzania muzyki.",
};

// The multitasking name is written literally here, with its trademark sign, whereas
// kAudioMultitasking takes it through "%@". A renamed feature therefore has to be edited in both
// tables. The bracketed title adds the Bluetooth intercom wording, while the body starts with the
// shorter name. The ja slot splits the title across two literals, and the space that ends the
// first literal is part of the title.
const Texts kBluetoothIntercomAudioMultitasking = {
    // en
    "[Bluetooth Intercom Audio Multitasking™]\nAudio Multitasking™ allows you to have an intercom "
    "conversation while simultaneously listening to music, FM radio, or GPS smartphone app "
    "instructions. The overlaid audio is played in the background with reduced volume whenever "
    "there is an intercom conversation and will return to normal volume once the conversation is "
    "finished. ",
    // fr
    "[Multitâche audio intercom Bluetooth™]\nLe multitâche audio™ vous permet d'avoir une "
    "conversation par intercom tout en écoutant de la musique, la radio FM ou les instructions de "
    "l'application GPS de votre smartphone. L'audio superposé est lu en arrière-plan à un volume "
    "réduit pendant toute conversation par intercom et revient au volume normal une fois la "
    "conversation terminée.",
    // de
    "[Audio-Multitasking der Bluetooth-Sprechanlage™]\nMit Audio-Multitasking™ können Sie ein "
    "Gespräch über die Sprechanlage führen und gleichzeitig Musik, UKW-Radio oder die Anweisungen "
    "der GPS-App Ihres Smartphones hören. Das überlagerte Audio wird während eines Gesprächs über "
    "die Sprechanlage mit geringerer Lautstärke im Hintergrund wiedergegeben und kehrt nach dem "
    "Gespräch zur normalen Lautstärke zurück.",
    // it
    "[Multitasking audio interfono Bluetooth™]\nMultitasking audio™ consente di avere una "
    "conversazione tramite interfono ascoltando contemporaneamente musica, radio FM o le "
    "istruzioni dell'app GPS dello smartphone. Durante una conversazione tramite interfono, "
    "l'audio sovrapposto viene riprodotto in sottofondo a volume ridotto e torna al volume normale "
    "al termine della conversazione.",
    // ja
    "[Bluetoothインターコム "
    "オーディオマルチタスク™]"
    "\nオーディオマルチタスク™を使うと、音楽、FMラジオ、スマートフォンのGPSアプリの案内を聞きながら"
    "同時にインターコムで通話できます。インターコムで通話している間、重ね合わせたオーディオは音量を"
    "下げてバックグラウンドで再生され、通話が終わると通常の音量に戻ります。",
    // ko
    "[블루투스 인터콤 오디오 멀티태스킹™]\n오디오 멀티태스킹™을 사용하면 음악, FM 라디오 또는 "
    "스마트폰 GPS 앱 안내를 들으면서 동시에 인터콤 통화를 할 수 있습니다. 인터콤 통화 중에는 "
    "오버레이된 오디오가 낮은 볼륨으로 배경에서 재생되며, 통화가 끝나면 정상 볼륨으로 돌아옵니다.",
    // es
    "[Multitarea de audio del intercomunicador Bluetooth™]\nLa multitarea de audio™ le permite "
    "mantener una conversación por intercomunicador mientras escucha música, la radio FM o las "
    "indicaciones de la aplicación GPS del smartphone. Durante una conversación por "
    "intercomunicador, el audio superpuesto se reproduce en segundo plano a un volumen más bajo y "
    "vuelve al volumen normal cuando termina la conversación.",
    // nl
    "[Audio-multitasking Bluetooth-intercom™]\nMet audio-multitasking™ kunt u een intercomgesprek "
    "voeren en tegelijkertijd naar muziek, FM-radio of aanwijzingen van de gps-app op uw "
    "smartphone luisteren. Tijdens een intercomgesprek wordt de overlappende audio met een lager "
    "volume op de achtergrond afgespeeld; na het gesprek keert deze terug naar het normale volume.",
    // ru
    "[Многозадачность аудио Bluetooth-интеркома™]\nМногозадачность аудио™ позволяет разговаривать "
    "по интеркому, одновременно слушая музыку, FM-радио или подсказки GPS-приложения смартфона. Во "
    "время разговора по интеркому наложенный звук воспроизводится в фоновом режиме с пониженной "
    "громкостью, а после окончания разговора громкость возвращается к обычной.",
    // zh
    "[蓝牙对讲音频多任务™]\n音频多任务™可让您在进行对讲通话的同时收听音乐、FM 广播或智能手机 GPS "
    "应用的指示。对讲通话期间，叠加的音频会在后台以较低音量播放，通话结束后恢复正常音量。",
    // fi
    "[Bluetooth-intercomin äänen moniajo™]\nÄänen moniajo™ mahdollistaa intercom-keskustelun "
    "samalla, kun kuuntelet musiikkia, radiota tai älypuhelimen GPS-sovelluksen ohjeita. "
    "Päällekkäinen ääni soi intercom-keskustelun aikana taustalla pienemmällä äänenvoimakkuudella "
    "ja palaa normaaliin voimakkuuteen, kun keskustelu päättyy.",
    // cs
    "[Zvukový multitasking Bluetooth interkomu™]\nZvukový multitasking™ umožňuje vést hovor přes "
    "interkom a současně poslouchat hudbu, FM rádio nebo pokyny GPS aplikace ve smartphonu. Během "
    "hovoru přes interkom hraje překrytý zvuk v pozadí se sníženou hlasitostí a po skončení hovoru "
    "se vrátí na normální hlasitost.",
    // pl
    "[Wielozadaniowość audio interkomu Bluetooth™]\nWielozadaniowość audio™ umożliwia prowadzenie "
    "rozmowy przez interkom przy jednoczesnym słuchaniu muzyki, radia FM lub wskazówek aplikacji "
    "GPS w smartfonie. Podczas rozmowy przez interkom nałożony dźwięk jest odtwarzany w tle z "
    "mniejszą głośnością, a po zakończeniu rozmowy wraca do normalnej głośności.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish show the English text.
constexpr std::string_view kAudioMultitaskingOneModuleForBreviskEnglish =
    "[Audio Multitasking]\nThe Audio Multitasking function allows you to simultaneously listen to "
    "audio coming from different sources.";

// Eight of the 13 slots (en, ja, ko, ru, zh, fi, cs and pl) are the same
// kAudioMultitaskingOneModuleForBreviskEnglish constant, so they all show one English text, and
// changing that constant changes all eight. Only fr, de, it, es and nl have their own
// translations. To give one of the eight languages its own text, replace the constant in that slot
// with a literal. The constant must stay defined above this table, which uses it in its
// initializer.
const Texts kAudioMultitaskingOneModuleForBrevisk = {
    // en
    kAudioMultitaskingOneModuleForBreviskEnglish,
    // fr
    "[Multitâche audio]\nLa fonction multitâche audio vous permet d'écouter simultanément des sons "
    "provenant de différentes sources.",
    // de
    "[Audio-Multitasking]\nMit der Funktion Audio-Multitasking können Sie gleichzeitig Audio aus "
    "verschiedenen Quellen hören.",
    // it
    "[Multitasking audio]\nLa funzione multitasking audio consente di ascoltare contemporaneamente "
    "l'audio proveniente da sorgenti diverse.",
    // ja
    kAudioMultitaskingOneModuleForBreviskEnglish,
    // ko
    kAudioMultitaskingOneModuleForBreviskEnglish,
    // es
    "[Multitarea de audio]\nLa función de multitarea de audio le permite escuchar simultáneamente "
    "audio procedente de distintas fuentes.",
    // nl
    "[Audio-multitasking]\nMet de functie audio-multitasking kunt u tegelijkertijd naar audio van "
    "verschillende bronnen luisteren.",
    // ru
    kAudioMultitaskingOneModuleForBreviskEnglish,
    // zh
    kAudioMultitaskingOneModuleForBreviskEnglish,
    // fi
    kAudioMultitaskingOneModuleForBreviskEnglish,
    // cs
    kAudioMultitaskingOneModuleForBreviskEnglish,
    // pl
    kAudioMultitaskingOneModuleForBreviskEnglish,
};

// The body matches kAudioOverlay's in every slot except for the feature name, which here is the
// multitasking name with its trademark sign, written literally. A change to the shared description
// must therefore be made in both tables. The three sentences cover what plays together (intercom,
// music, FM radio and GPS), GPS directions over music or radio, and what interrupts what when the
// feature is off.
const Texts kAudioMultitaskingOneModule = {
    // en
    "[Audio Multitasking™]\nAudio Multitasking™ enables you to have an intercom conversation and "
    "listen to music, the FM radio and GPS directions without interruption. It also allows you to "
    "hear GPS directions while listening to music or the FM radio without interruption. If it is "
    "disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over "
    "the intercom will interrupt music and the FM radio.",
    // fr
    "[Multitâche audio™]\nLe multitâche audio™ vous permet d'avoir une conversation par intercom "
    "et d'écouter de la musique, la radio FM et les indications GPS sans interruption. Il vous "
    "permet aussi d'entendre les indications GPS pendant l'écoute de musique ou de la radio FM "
    "sans interruption. S'il est désactivé, les indications GPS interrompent l'intercom, la "
    "musique et la radio FM, et parler par l'intercom interrompt la musique et la radio FM.",
    // de
    "[Audio-Multitasking™]\nMit Audio-Multitasking™ können Sie ohne Unterbrechung ein Gespräch "
    "über die Sprechanlage führen und Musik, UKW-Radio und GPS-Anweisungen hören. Außerdem hören "
    "Sie GPS-Anweisungen, ohne dass Musik oder UKW-Radio unterbrochen werden. Ist die Funktion "
    "deaktiviert, unterbrechen GPS-Anweisungen die Sprechanlage, die Musik und das UKW-Radio, und "
    "Gespräche über die Sprechanlage unterbrechen die Musik und das UKW-Radio.",
    // it
    "[Multitasking audio™]\nMultitasking audio™ consente di avere una conversazione tramite "
    "interfono e di ascoltare musica, la radio FM e le indicazioni GPS senza interruzioni. "
    "Consente inoltre di sentire le indicazioni GPS mentre si ascolta musica o la radio FM senza "
    "interruzioni. Se è disattivato, le indicazioni GPS interrompono l'interfono, la musica e la "
    "radio FM, e parlare tramite interfono interrompe la musica e la radio FM.",
    // ja
    "[オーディオマルチタスク™]"
    "\nオーディオマルチタスク™を使うと、中断されることなく、インターコムで通話しながら音楽、FMラジ"
    "オ、GPSの道案内を聞くことができます。また、音楽やFMラジオを中断せずにGPSの道案内を聞くこともで"
    "きます。無効にすると、GPSの道案内によってインターコム、音楽、FMラジオが中断され、インターコム"
    "で話すと音楽とFMラジオが中断されます。",
    // ko
    "[오디오 멀티태스킹™]\n오디오 멀티태스킹™을 사용하면 끊김 없이 인터콤 통화를 하면서 음악, FM "
    "라디오, GPS 길 안내를 들을 수 있습니다. 또한 음악이나 FM 라디오를 끊김 없이 들으면서 GPS 길 "
    "안내도 들을 수 있습니다. 비활성화하면 GPS 길 안내가 인터콤, 음악, FM 라디오를 중단시키고, "
    "인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.",
    // es
    "[Multitarea de audio™]\nLa multitarea de audio™ le permite mantener una conversación por "
    "intercomunicador y escuchar música, la radio FM y las indicaciones del GPS sin "
    "interrupciones. También le permite oír las indicaciones del GPS mientras escucha música o la "
    "radio FM sin interrupciones. Si está desactivada, las indicaciones del GPS interrumpirán el "
    "intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpirá la "
    "música y la radio FM.",
    // nl
    "[Audio-multitasking™]\nMet audio-multitasking™ kunt u zonder onderbreking een intercomgesprek "
    "voeren en naar muziek, de FM-radio en gps-aanwijzingen luisteren. U kunt ook gps-aanwijzingen "
    "horen terwijl u zonder onderbreking naar muziek of de FM-radio luistert. Als deze functie is "
    "uitgeschakeld, onderbreken gps-aanwijzingen de intercom, de muziek en de FM-radio, en "
    "onderbreekt praten via de intercom de muziek en de FM-radio.",
    // ru
    "[Многозадачность аудио™]\nМногозадачность аудио™ позволяет без перерывов разговаривать по "
    "интеркому и слушать музыку, FM-радио и указания GPS. Кроме того, вы можете слышать указания "
    "GPS, не прерывая прослушивание музыки или FM-радио. Если функция отключена, указания GPS "
    "прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
    // zh
    "[音频多任务™]\n音频多任务™可让您在进行对讲通话的同时不间断地收听音乐、FM 广播和 GPS "
    "导航指示。它还能让您在不中断音乐或 FM 广播的情况下收听 GPS 导航指示。如果禁用此功能，GPS "
    "导航指示将中断对讲、音乐和 FM 广播，通过对讲讲话将中断音乐和 FM 广播。",
    // fi
    "[Äänen moniajo™]\nÄänen moniajo™ mahdollistaa intercom-keskustelun sekä musiikin, radion ja "
    "GPS-ohjeiden kuuntelun ilman keskeytyksiä. Voit myös kuulla GPS-ohjeet musiikin tai radion "
    "kuuntelun keskeytymättä. Jos toiminto on pois käytöstä, GPS-ohjeet keskeyttävät intercomin, "
    "musiikin ja radion, ja intercomiin puhuminen keskeyttää musiikin ja radion.",
    // cs
    "[Zvukový multitasking™]\nZvukový multitasking™ umožňuje vést hovor přes interkom a bez "
    "přerušení poslouchat hudbu, FM rádio a navigační pokyny GPS. Umožňuje také slyšet navigační "
    "pokyny GPS při poslechu hudby nebo FM rádia bez přerušení. Pokud je vypnutý, navigační pokyny "
    "GPS přeruší interkom, hudbu a FM rádio a mluvení přes interkom přeruší hudbu a FM rádio.",
    // pl
    "[Wielozadaniowość audio™]\nWielozadaniowość audio™ umożliwia prowadzenie rozmowy przez "
    "interkom i słuchanie muzyki, radia FM oraz wskazówek GPS bez przerw. Pozwala też słyszeć "
    "wskazówki GPS podczas słuchania muzyki lub radia FM bez przerywania. Jeśli funkcja jest "
    "wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom "
    "przerywa muzykę i radio FM.",
};

// Same three-sentence structure and wording as kAudioMultitaskingOneModule, with the overlay name
// in place of the multitasking name. In the fr, it and cs slots, the pronoun or participle agrees
// with that name, so those words differ between the two tables even though the sentences otherwise
// match. No "%@".
const Texts kAudioOverlay = {
    // en
    "[Audio Overlay™]\nAudio Overlay™ enables you to have an intercom conversation and listen to "
    "music, the FM radio and GPS directions without interruption. It also allows you to hear GPS "
    "directions while listening to music or the FM radio without interruption. If it is disabled, "
    "GPS directions will interrupt the intercom, music and the FM radio and talking over the "
    "intercom will interrupt music and the FM radio.",
    // fr
    "[Superposition audio™]\nLa superposition audio™ vous permet d'avoir une conversation par "
    "intercom et d'écouter de la musique, la radio FM et les indications GPS sans interruption. "
    "Elle vous permet aussi d'entendre les indications GPS pendant l'écoute de musique ou de la "
    "radio FM sans interruption. Si elle est désactivée, les indications GPS interrompent "
    "l'intercom, la musique et la radio FM, et parler par l'intercom interrompt la musique et la "
    "radio FM.",
    // de
    "[Audio-Overlay™]\nMit Audio-Overlay™ können Sie ohne Unterbrechung ein Gespräch über die "
    "Sprechanlage führen und Musik, UKW-Radio und GPS-Anweisungen hören. Außerdem hören Sie "
    "GPS-Anweisungen, ohne dass Musik oder UKW-Radio unterbrochen werden. Ist die Funktion "
    "deaktiviert, unterbrechen GPS-Anweisungen die Sprechanlage, die Musik und das UKW-Radio, und "
    "Gespräche über die Sprechanlage unterbrechen die Musik und das UKW-Radio.",
    // it
    "[Sovrapposizione audio™]\nSovrapposizione audio™ consente di avere una conversazione tramite "
    "interfono e di ascoltare musica, la radio FM e le indicazioni GPS senza interruzioni. "
    "Consente inoltre di sentire le indicazioni GPS mentre si ascolta musica o la radio FM senza "
    "interruzioni. Se è disattivata, le indicazioni GPS interrompono l'interfono, la musica e la "
    "radio FM, e parlare tramite interfono interrompe la musica e la radio FM.",
    // ja
    "[オーディオ重ね合わせ™]"
    "\nオーディオ重ね合わせ™を使うと、中断されることなく、インターコムで通話しながら音楽、FMラジオ"
    "、GPSの道案内を聞くことができます。また、音楽やFMラジオを中断せずにGPSの道案内を聞くこともでき"
    "ます。無効にすると、GPSの道案内によってインターコム、音楽、FMラジオが中断され、インターコムで"
    "話すと音楽とFMラジオが中断されます。",
    // ko
    "[오디오 오버레이™]\n오디오 오버레이™를 사용하면 끊김 없이 인터콤 통화를 하면서 음악, FM "
    "라디오, GPS 길 안내를 들을 수 있습니다. 또한 음악이나 FM 라디오를 끊김 없이 들으면서 GPS 길 "
    "안내도 들을 수 있습니다. 비활성화하면 GPS 길 안내가 인터콤, 음악, FM 라디오를 중단시키고, "
    "인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.",
    // es
    "[Superposición de audio™]\nLa superposición de audio™ le permite mantener una conversación "
    "por intercomunicador y escuchar música, la radio FM y las indicaciones del GPS sin "
    "interrupciones. También le permite oír las indicaciones del GPS mientras escucha música o la "
    "radio FM sin interrupciones. Si está desactivada, las indicaciones del GPS interrumpirán el "
    "intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpirá la "
    "música y la radio FM.",
    // nl
    "[Audio-overlay™]\nMet audio-overlay™ kunt u zonder onderbreking een intercomgesprek voeren en "
    "naar muziek, de FM-radio en gps-aanwijzingen luisteren. U kunt ook gps-aanwijzingen horen "
    "terwijl u zonder onderbreking naar muziek of de FM-radio luistert. Als deze functie is "
    "uitgeschakeld, onderbreken gps-aanwijzingen de intercom, de muziek en de FM-radio, en "
    "onderbreekt praten via de intercom de muziek en de FM-radio.",
    // ru
    "[Наложение звука™]\nНаложение звука™ позволяет без перерывов разговаривать по интеркому и "
    "слушать музыку, FM-радио и указания GPS. Кроме того, вы можете слышать указания GPS, не "
    "прерывая прослушивание музыки или FM-радио. Если функция отключена, указания GPS прерывают "
    "интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
    // zh
    "[音频叠加™]\n音频叠加™可让您在进行对讲通话的同时不间断地收听音乐、FM 广播和 GPS "
    "导航指示。它还能让您在不中断音乐或 FM 广播的情况下收听 GPS 导航指示。如果禁用此功能，GPS "
    "导航指示将中断对讲、音乐和 FM 广播，通过对讲讲话将中断音乐和 FM 广播。",
    // fi
    "[Äänen päällekkäisyys™]\nÄänen päällekkäisyys™ mahdollistaa intercom-keskustelun sekä "
    "musiikin, radion ja GPS-ohjeiden kuuntelun ilman keskeytyksiä. Voit myös kuulla GPS-ohjeet "
    "musiikin tai radion kuuntelun keskeytymättä. Jos toiminto on pois käytöstä, GPS-ohjeet "
    "keskeyttävät intercomin, musiikin ja radion, ja intercomiin puhuminen keskeyttää musiikin ja "
    "radion.",
    // cs
    "[Překrytí zvuku™]\nPřekrytí zvuku™ umožňuje vést hovor přes interkom a bez přerušení "
    "poslouchat hudbu, FM rádio a navigační pokyny GPS. Umožňuje také slyšet navigační pokyny GPS "
    "při poslechu hudby nebo FM rádia bez přerušení. Pokud je vypnuté, navigační pokyny GPS "
    "přeruší interkom, hudbu a FM rádio a mluvení přes interkom přeruší hudbu a FM rádio.",
    // pl
    "[Nakładanie dźwięku™]\nNakładanie dźwięku™ umożliwia prowadzenie rozmowy przez interkom i "
    "słuchanie muzyki, radia FM oraz wskazówek GPS bez przerw. Pozwala też słyszeć wskazówki GPS "
    "podczas słuchania muzyki lub radia FM bez przerywania. Jeśli funkcja jest wyłączona, "
    "wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa "
    "muzykę i radio FM.",
};

// A shorter form of kAudioOverlay that names only music and GPS directions, with no intercom or FM
// radio. Its first two sentences therefore repeat the same pairing, and the third has a single
// outcome. The bracketed title matches kAudioOverlay's in every slot, so the two entries differ
// only in which HelpText value selects them.
const Texts kAudioOverlayCavrel = {
    // en
    "[Audio Overlay™]\nAudio Overlay™ enables you to listen to music and GPS directions without "
    "interruption. It also allows you to hear GPS directions while listening to music without "
    "interruption. If it is disabled, GPS directions will interrupt the music.",
    // fr
    "[Superposition audio™]\nLa superposition audio™ vous permet d'écouter de la musique et les "
    "indications GPS sans interruption. Elle vous permet aussi d'entendre les indications GPS "
    "pendant l'écoute de musique sans interruption. Si elle est désactivée, les indications GPS "
    "interrompent la musique.",
    // de
    "[Audio-Overlay™]\nMit Audio-Overlay™ können Sie ohne Unterbrechung Musik und GPS-Anweisungen "
    "hören. Außerdem hören Sie GPS-Anweisungen, ohne dass die Musik unterbrochen wird. Ist die "
    "Funktion deaktiviert, unterbrechen GPS-Anweisungen die Musik.",
    // it
    "[Sovrapposizione audio™]\nSovrapposizione audio™ consente di ascoltare musica e indicazioni "
    "GPS senza interruzioni. Consente inoltre di sentire le indicazioni GPS mentre si ascolta "
    "musica senza interruzioni. Se è disattivata, le indicazioni GPS interrompono la musica.",
    // ja
    "[オーディオ重ね合わせ™]"
    "\nオーディオ重ね合わせ™を使うと、音楽とGPSの道案内を中断されることなく聞くことができます。また"
    "、音楽を中断せずにGPSの道案内を聞くこともできます。無効にすると、GPSの道案内によって音楽が中断"
    "されます。",
    // ko
    "[오디오 오버레이™]\n오디오 오버레이™를 사용하면 음악과 GPS 길 안내를 끊김 없이 들을 수 "
    "있습니다. 또한 음악을 끊김 없이 들으면서 GPS 길 안내도 들을 수 있습니다. 비활성화하면 GPS 길 "
    "안내가 음악을 중단시킵니다.",
    // es
    "[Superposición de audio™]\nLa superposición de audio™ le permite escuchar música y las "
    "indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS "
    "mientras escucha música sin interrupciones. Si está desactivada, las indicaciones del GPS "
    "interrumpirán la música.",
    // nl
    "[Audio-overlay™]\nMet audio-overlay™ kunt u zonder onderbreking naar muziek en "
    "gps-aanwijzingen luisteren. U kunt ook gps-aanwijzingen horen terwijl u zonder onderbreking "
    "naar muziek luistert. Als deze functie is uitgeschakeld, onderbreken gps-aanwijzingen de "
    "muziek.",
    // ru
    "[Наложение звука™]\nНаложение звука™ позволяет без перерывов слушать музыку и указания GPS. "
    "Кроме того, вы можете слышать указания GPS, не прерывая прослушивание музыки. Если функция "
    "отключена, указания GPS прерывают музыку.",
    // zh
    "[音频叠加™]\n音频叠加™可让您不间断地收听音乐和 GPS "
    "导航指示。它还能让您在不中断音乐的情况下收听 GPS 导航指示。如果禁用此功能，GPS "
    "导航指示将中断音乐。",
    // fi
    "[Äänen päällekkäisyys™]\nÄänen päällekkäisyys™ mahdollistaa musiikin ja GPS-ohjeiden "
    "kuuntelun ilman keskeytyksiä. Voit myös kuulla GPS-ohjeet musiikin kuuntelun keskeytymättä. "
    "Jos toiminto on pois käytöstä, GPS-ohjeet keskeyttävät musiikin.",
    // cs
    "[Překrytí zvuku™]\nPřekrytí zvuku™ umožňuje bez přerušení poslouchat hudbu a navigační pokyny "
    "GPS. Umožňuje také slyšet navigační pokyny GPS při poslechu hudby bez přerušení. Pokud je "
    "vypnuté, navigační pokyny GPS přeruší hudbu.",
    // pl
    "[Nakładanie dźwięku™]\nNakładanie dźwięku™ umożliwia słuchanie muzyki i wskazówek GPS bez "
    "przerw. Pozwala też słyszeć wskazówki GPS podczas słuchania muzyki bez przerywania. Jeśli "
    "funkcja jest wyłączona, wskazówki GPS przerywają muzykę.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish show the English text.
constexpr std::string_view kSmartNaviSystemEnglish =
    "[Smart Navi System]\nIf Smart Navi System is enabled, the audio Intercom or FM Radio is "
    "interrupted to allow the transmission of the smartphone's navigator directions and "
    "automatically starts again when the directions are finished.";

// As in kAudioMultitaskingOneModuleForBrevisk, the en, ja, ko, ru, zh, fi, cs and pl slots all
// hold kSmartNaviSystemEnglish, while fr, de, it, es and nl have translations. Editing the
// constant updates eight slots at once. The constant is a namespace-scope constexpr string_view in
// this file only, so it has internal linkage and is not visible to other files that include
// settings_help.h.
const Texts kSmartNaviSystem = {
    // en
    kSmartNaviSystemEnglish,
    // fr
    "[Système Smart Navi]\nLorsque le système Smart Navi est activé, le son de l'intercom ou de la "
    "radio FM est interrompu pour permettre la transmission des indications du navigateur du "
    "smartphone, puis reprend automatiquement à la fin des indications.",
    // de
    "[Smart-Navi-System]\nWenn das Smart-Navi-System aktiviert ist, wird der Ton der Sprechanlage "
    "oder des UKW-Radios unterbrochen, damit die Anweisungen der Navigations-App Ihres Smartphones "
    "durchgegeben werden können, und nach den Anweisungen automatisch fortgesetzt.",
    // it
    "[Sistema Smart Navi]\nSe il sistema Smart Navi è attivato, l'audio dell'interfono o della "
    "radio FM viene interrotto per consentire la trasmissione delle indicazioni del navigatore "
    "dello smartphone e riprende automaticamente al termine delle indicazioni.",
    // ja
    kSmartNaviSystemEnglish,
    // ko
    kSmartNaviSystemEnglish,
    // es
    "[Sistema Smart Navi]\nSi el sistema Smart Navi está activado, el audio del intercomunicador o "
    "de la radio FM se interrumpe para permitir la transmisión de las indicaciones del navegador "
    "del smartphone y se reanuda automáticamente cuando terminan las indicaciones.",
    // nl
    "[Smart Navi-systeem]\nAls het Smart Navi-systeem is ingeschakeld, wordt het geluid van de "
    "intercom of de FM-radio onderbroken om de aanwijzingen van de navigatie-app op uw smartphone "
    "door te geven, en na afloop van de aanwijzingen automatisch hervat.",
    // ru
    kSmartNaviSystemEnglish,
    // zh
    kSmartNaviSystemEnglish,
    // fi
    kSmartNaviSystemEnglish,
    // cs
    kSmartNaviSystemEnglish,
    // pl
    kSmartNaviSystemEnglish,
};

// One sentence per slot saying that music and FM radio volume follow the level of ambient noise;
// no "%@". The fi slot says radio without FM, as the fi slots of kAudioOverlay and
// kAudioMultitaskingOneModule also do, which is worth keeping in mind when matching terms across
// tables.
const Texts kSmartVolumeControl = {
    // en
    "[Smart Volume Control]\nWhen Smart Volume Control is enabled, music and FM radio volumes are "
    "controlled automatically based on the level of the environmental noise.",
    // fr
    "[Contrôle intelligent du volume]\nLorsque le contrôle intelligent du volume est activé, le "
    "volume de la musique et de la radio FM est réglé automatiquement en fonction du niveau de "
    "bruit ambiant.",
    // de
    "[Intelligente Lautstärkeregelung]\nWenn die intelligente Lautstärkeregelung aktiviert ist, "
    "wird die Lautstärke von Musik und UKW-Radio automatisch an den Pegel der Umgebungsgeräusche "
    "angepasst.",
    // it
    "[Controllo intelligente del volume]\nQuando il controllo intelligente del volume è attivato, "
    "il volume della musica e della radio FM viene regolato automaticamente in base al livello del "
    "rumore ambientale.",
    // ja
    "[スマート音量コントロール]"
    "\nスマート音量コントロールを有効にすると、周囲の騒音レベルに応じて音楽とFMラジオの音量が自動的"
    "に調整されます。",
    // ko
    "[스마트 볼륨 제어]\n스마트 볼륨 제어를 활성화하면 주변 소음 수준에 따라 음악과 FM 라디오 "
    "볼륨이 자동으로 조절됩니다.",
    // es
    "[Control inteligente del volumen]\nSi el control inteligente del volumen está activado, el "
    "volumen de la música y de la radio FM se ajusta automáticamente según el nivel de ruido "
    "ambiental.",
    // nl
    "[Slimme volumeregeling]\nAls de slimme volumeregeling is ingeschakeld, wordt het volume van "
    "muziek en FM-radio automatisch aangepast aan het niveau van het omgevingsgeluid.",
    // ru
    "[Умная регулировка громкости]\nЕсли умная регулировка громкости включена, громкость музыки и "
    "FM-радио автоматически настраивается в зависимости от уровня окружающего шума.",
    // zh
    "[智能音量控制]\n启用智能音量控制后，音乐和 FM 广播的音量将根据环境噪音水平自动调节。",
    // fi
    "[Älykäs äänenvoimakkuuden säätö]\nKun älykäs äänenvoimakkuuden säätö on käytössä, musiikin ja "
    "radion äänenvoimakkuutta säädetään automaattisesti ympäristön melutason mukaan.",
    // cs
    "[Chytré ovládání hlasitosti]\nPokud je chytré ovládání hlasitosti zapnuté, hlasitost hudby a "
    "FM rádia se automaticky upravuje podle úrovně okolního hluku.",
    // pl
    "[Inteligentna regulacja głośności]\nGdy inteligentna regulacja głośności jest włączona, "
    "głośność muzyki i radia FM jest automatycznie dostosowywana do poziomu hałasu otoczenia.",
};

}  // namespace ui_text::help
