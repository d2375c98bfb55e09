// Help texts of the speaker, microphone and VOX sensitivity settings of the all-settings sheet.
#include "text/settings_help.h"

namespace ui_text::help {

// Each of the 13 slots holds the setting's title in square brackets, a line break and then the
// explanation. The slots follow the order en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl,
// which pick indexes by language. No slot has a "%@", so helpText's result can be shown as it is.
// The extern declaration in settings_help.h, included above, gives this namespace-scope const
// object external linkage. Without that declaration the const would have internal linkage, and the
// pointer to it in kHelpTexts would not link.
const Texts kHdSpeakerAccessory = {
    // en
    "[HD Speaker Accessory]\nIf the “HD Speaker Accessory” setting is activated, you can hear "
    "optimal sound from the connected HD speakers.",
    // fr
    "[Accessoire haut-parleurs HD]\nSi le paramètre « Accessoire haut-parleurs HD » est activé, "
    "vous profitez d'un son optimal avec les haut-parleurs HD connectés.",
    // de
    "[HD-Lautsprecherzubehör]\nWenn die Einstellung „HD-Lautsprecherzubehör“ aktiviert ist, hören "
    "Sie optimalen Klang über die angeschlossenen HD-Lautsprecher.",
    // it
    "[Accessorio altoparlanti HD]\nSe l'impostazione “Accessorio altoparlanti HD” è attivata, è "
    "possibile ascoltare un suono ottimale dagli altoparlanti HD collegati.",
    // ja
    "[HDスピーカーアクセサリー]"
    "\n「HDスピーカーアクセサリー」の設定を有効にすると、接続したHDスピーカーで最適なサウンドを聞く"
    "ことができます。",
    // ko
    "[HD 스피커 액세서리]\n‘HD 스피커 액세서리’ 설정을 활성화하면 연결된 HD 스피커에서 최적의 "
    "사운드를 들을 수 있습니다.",
    // es
    "[Accesorio de altavoces HD]\nSi la configuración «Accesorio de altavoces HD» está activada, "
    "podrá escuchar un sonido óptimo a través de los altavoces HD conectados.",
    // nl
    "[HD-luidsprekeraccessoire]\nAls de instelling ‘HD-luidsprekeraccessoire’ is ingeschakeld, "
    "hoort u optimaal geluid via de aangesloten HD-luidsprekers.",
    // ru
    "[Аксессуар HD-динамики]\nЕсли настройка «Аксессуар HD-динамики» включена, подключённые "
    "HD-динамики воспроизводят оптимальный звук.",
    // zh
    "[HD 扬声器配件]\n启用“HD 扬声器配件”设置后，您可以通过连接的 HD 扬声器听到最佳音效。",
    // fi
    "[HD-kaiutinlisävaruste]\nKun asetus ”HD-kaiutinlisävaruste” on käytössä, kuulet liitetyistä "
    "HD-kaiuttimista parhaan mahdollisen äänen.",
    // cs
    "[Příslušenství HD reproduktory]\nPokud je zapnuté nastavení „Příslušenství HD reproduktory“, "
    "uslyšíte z připojených HD reproduktorů optimální zvuk.",
    // pl
    "[Akcesorium głośniki HD]\nGdy ustawienie „Akcesorium głośniki HD” jest włączone, z "
    "podłączonych głośników HD słychać optymalny dźwięk.",
};

// A generic speaker-selection text that names no model and lists no options. Its layout is a
// bracketed title, a line break and one sentence per slot. Its sentence closely matches
// kMicAccessorySelect's, but the two tables share no strings, so a wording change must be made in
// both.
const Texts kHdSpeakerAccessorySelect = {
    // en
    "[Speakers]\nSelect your speakers correctly to enjoy optimized audio quality.",
    // fr
    "[Haut-parleurs]\nSélectionnez correctement vos haut-parleurs pour profiter d'une qualité "
    "audio optimisée.",
    // de
    "[Lautsprecher]\nWählen Sie Ihre Lautsprecher richtig aus, um eine optimierte Audioqualität zu "
    "genießen.",
    // it
    "[Altoparlanti]\nSelezionare correttamente gli altoparlanti per una qualità audio ottimizzata.",
    // ja
    "[スピーカー]\n最適な音質を楽しむために、お使いのスピーカーを正しく選択してください。",
    // ko
    "[스피커]\n최적화된 음질을 즐기려면 사용 중인 스피커를 올바르게 선택하십시오.",
    // es
    "[Altavoces]\nSeleccione correctamente sus altavoces para disfrutar de una calidad de audio "
    "optimizada.",
    // nl
    "[Luidsprekers]\nSelecteer de juiste luidsprekers voor een optimale audiokwaliteit.",
    // ru
    "[Динамики]\nПравильно выберите свои динамики, чтобы получить оптимальное качество звука.",
    // zh
    "[扬声器]\n请正确选择您的扬声器，以享受优化的音质。",
    // fi
    "[Kaiuttimet]\nValitse kaiuttimesi oikein, niin saat parhaan äänenlaadun.",
    // cs
    "[Reproduktory]\nSprávně vyberte své reproduktory, abyste si užili optimalizovanou kvalitu "
    "zvuku.",
    // pl
    "[Głośniki]\nWybierz właściwe głośniki, aby cieszyć się zoptymalizowaną jakością dźwięku.",
};

// Every slot's bracketed title carries the microphone's model name, placed before or after that
// language's word for microphone. A change to the name must be made in all 13 slots. The fi slot
// joins the name to the noun with a hyphenated form, so a plain replacement of the name alone
// would not cover it.
const Texts kMicAccessorySelect = {
    // en
    "[Dallowen Mirtesk Mic]\nSelect your microphone correctly to enjoy optimized audio quality.",
    // fr
    "[Micro Dallowen Mirtesk]\nSélectionnez correctement votre microphone pour profiter d'une "
    "qualité audio optimisée.",
    // de
    "[Dallowen Mirtesk Mikrofon]\nWählen Sie Ihr Mikrofon richtig aus, um eine optimierte "
    "Audioqualität zu genießen.",
    // it
    "[Microfono Dallowen Mirtesk]\nSelezionare correttamente il microfono per una qualità audio "
    "ottimizzata.",
    // ja
    "[Dallowen Mirtesk マイク]\n最適な音質を楽しむために、お使いのマイクを正しく選択してください。",
    // ko
    "[Dallowen Mirtesk 마이크]\n최적화된 음질을 즐기려면 사용 중인 마이크를 올바르게 선택하십시오.",
    // es
    "[Micrófono Dallowen Mirtesk]\nSeleccione correctamente su micrófono para disfrutar de una "
    "calidad de audio optimizada.",
    // nl
    "[Dallowen Mirtesk-microfoon]\nSelecteer de juiste microfoon voor een optimale audiokwaliteit.",
    // ru
    "[Микрофон Dallowen Mirtesk]\nПравильно выберите свой микрофон, чтобы получить оптимальное "
    "качество звука.",
    // zh
    "[Dallowen Mirtesk 麦克风]\n请正确选择您的麦克风，以享受优化的音质。",
    // fi
    "[Dallowen Mirtesk -mikrofoni]\nValitse mikrofonisi oikein, niin saat parhaan äänenlaadun.",
    // cs
    "[Mikrofon Dallowen Mirtesk]\nSprávně vyberte svůj mikrofon, abyste si užili optimalizovanou "
    "kvalitu zvuku.",
    // pl
    "[Mikrofon Dallowen Mirtesk]\nWybierz właściwy mikrofon, aby cieszyć się zoptymalizowaną "
    "jakością dźwięku.",
};

// Describes a five-level scale, from 5 (most sensitive) to 1 (least), and ends with a third line,
// after a second "\n", that gives the default 3. The numbers are written as digits in every slot,
// including ja and zh. kVoxSensitivityForBrevisk and kVoxSensitivityForQuindrel are the other
// entries for this setting. They differ in scale and in whether a default line is present, so the
// entry shown must match the scale the unit uses.
const Texts kVoxSensitivity = {
    // en
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX "
    "Intercom. Level 5 is the highest sensitivity setting and 1 is the lowest.\nDefault: 3",
    // fr
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone et du "
    "VOX intercom. Le niveau 5 correspond à la sensibilité la plus élevée et le niveau 1 à la plus "
    "faible.\nPar défaut : 3",
    // de
    "[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeitsstufe für VOX-Telefon und "
    "VOX-Sprechanlage fest. Stufe 5 ist die höchste und Stufe 1 die niedrigste "
    "Empfindlichkeit.\nStandard: 3",
    // it
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità per VOX telefono e VOX "
    "interfono. Il livello 5 è l'impostazione di sensibilità più alta e 1 la più "
    "bassa.\nPredefinito: 3",
    // ja
    "[VOX感度]"
    "\nこの機能は、VOX電話とVOXインターコムの感度レベルを決めます。レベル5が最も高い感度、1が最も低"
    "い感度です。\nデフォルト：3",
    // ko
    "[VOX 감도]\n이 기능은 음성으로 전화받기와 음성으로 인터콤 연결의 감도 레벨을 결정합니다. 레벨 "
    "5가 가장 높은 감도이고 1이 가장 낮은 감도입니다.\n기본값: 3",
    // es
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad del teléfono VOX y del "
    "intercomunicador VOX. El nivel 5 es la sensibilidad más alta y el 1, la más "
    "baja.\nPredeterminado: 3",
    // nl
    "[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon en "
    "VOX-intercom. Niveau 5 is de hoogste gevoeligheid en 1 de laagste.\nStandaard: 3",
    // ru
    "[Чувствительность VOX]\nЭта функция определяет уровень чувствительности голосовой активации "
    "телефона и связи. Уровень 5 — самая высокая чувствительность, 1 — самая низкая.\nПо "
    "умолчанию: 3",
    // zh
    "[VOX 灵敏度]\n此功能决定声控手机和声控对讲的灵敏度级别。级别 5 为最高灵敏度，1 "
    "为最低。\n默认值：3",
    // fi
    "[VOX-herkkyys]\nTämä toiminto määrittää matkapuhelimen ja laiteyhteyden ääniohjauksen "
    "herkkyystason. Taso 5 on herkin ja taso 1 vähiten herkkä.\nOletus: 3",
    // cs
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti HLASOVÉHO telefonu a HLASOVÉHO "
    "interkomu. Úroveň 5 je nejvyšší citlivost a 1 nejnižší.\nVýchozí: 3",
    // pl
    "[Czułość VOX]\nTa funkcja określa poziom czułości funkcji Telefon VOX i Interkom VOX. Poziom "
    "5 to najwyższa czułość, a 1 najniższa.\nDomyślnie: 3",
};

// Uses the same 5-to-1 scale as kVoxSensitivity, but as one sentence with the range in parentheses
// and no default line. Each slot therefore has exactly one line break, after the title. The ja
// slot writes the parentheses as ASCII characters, while the zh slot uses full-width ones.
const Texts kVoxSensitivityForBrevisk = {
    // en
    "[VOX Sensitivity]\nSetting of the sensitivity level for phone VOX and intercom VOX, from 5 "
    "(highest level of sensitivity) to 1 (lowest level).",
    // fr
    "[Sensibilité VOX]\nRéglage du niveau de sensibilité du VOX téléphone et du VOX intercom, de 5 "
    "(sensibilité la plus élevée) à 1 (la plus faible).",
    // de
    "[VOX-Empfindlichkeit]\nEinstellung der Empfindlichkeitsstufe für VOX-Telefon und "
    "VOX-Sprechanlage, von 5 (höchste Empfindlichkeit) bis 1 (niedrigste).",
    // it
    "[Sensibilità VOX]\nImpostazione del livello di sensibilità per VOX telefono e VOX interfono, "
    "da 5 (sensibilità massima) a 1 (minima).",
    // ja
    "[VOX感度]\nVOX電話とVOXインターコムの感度レベルを5(最も高い感度)から1(最も低い感度)"
    "の範囲で設定します。",
    // ko
    "[VOX 감도]\n음성으로 전화받기와 음성으로 인터콤 연결의 감도 레벨을 5(가장 높은 감도)에서 "
    "1(가장 낮은 감도)까지 설정합니다.",
    // es
    "[Sensibilidad VOX]\nAjuste del nivel de sensibilidad del teléfono VOX y del intercomunicador "
    "VOX, de 5 (sensibilidad máxima) a 1 (mínima).",
    // nl
    "[VOX-gevoeligheid]\nInstelling van het gevoeligheidsniveau voor VOX-telefoon en VOX-intercom, "
    "van 5 (hoogste gevoeligheid) tot 1 (laagste).",
    // ru
    "[Чувствительность VOX]\nНастройка уровня чувствительности голосовой активации телефона и "
    "связи: от 5 (самая высокая чувствительность) до 1 (самая низкая).",
    // zh
    "[VOX 灵敏度]\n设置声控手机和声控对讲的灵敏度级别，范围从 5（最高灵敏度）到 1（最低）。",
    // fi
    "[VOX-herkkyys]\nMatkapuhelimen ja laiteyhteyden ääniohjauksen herkkyystason asetus välillä 5 "
    "(herkin) – 1 (vähiten herkkä).",
    // cs
    "[Citlivost VOX]\nNastavení úrovně citlivosti HLASOVÉHO telefonu a HLASOVÉHO interkomu od 5 "
    "(nejvyšší citlivost) do 1 (nejnižší).",
    // pl
    "[Czułość VOX]\nUstawienie poziomu czułości funkcji Telefon VOX i Interkom VOX, od 5 "
    "(najwyższa czułość) do 1 (najniższa).",
};

// The scale here is three named levels (High, Medium and Low) instead of numbers, with Medium
// given as the default on the last line. The level names are translated in each slot, so they
// should match the option labels the same language shows for this setting. The ja and zh slots are
// built from adjacent literals that the compiler joins into one string.
const Texts kVoxSensitivityForQuindrel = {
    // en
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX "
    "Intercom. The sensitivity level can be set to High, Medium or Low.\nDefault setting: Medium",
    // fr
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone et du "
    "VOX intercom. Le niveau de sensibilité peut être réglé sur Élevé, Moyen ou Faible.\nParamètre "
    "par défaut : Moyen",
    // de
    "[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeitsstufe für VOX-Telefon und "
    "VOX-Sprechanlage fest. Die Empfindlichkeit kann auf Hoch, Mittel oder Niedrig eingestellt "
    "werden.\nStandardeinstellung: Mittel",
    // it
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità per VOX telefono e VOX "
    "interfono. Il livello di sensibilità può essere impostato su Alto, Medio o "
    "Basso.\nImpostazione predefinita: Medio",
    // ja
    "[VOX感度]"
    "\nこの機能は、VOX電話とVOXインターコムの感度レベルを決めます。感度レベルは高、中、低に設定でき"
    "ます。\nデフォルト設定：中",
    // ko
    "[VOX 감도]\n이 기능은 음성으로 전화받기와 음성으로 인터콤 연결의 감도 레벨을 결정합니다. 감도 "
    "레벨은 높음, 보통, 낮음으로 설정할 수 있습니다.\n기본 설정: 보통",
    // es
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad del teléfono VOX y del "
    "intercomunicador VOX. El nivel de sensibilidad puede ajustarse en Alta, Media o "
    "Baja.\nConfiguración predeterminada: Media",
    // nl
    "[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon en "
    "VOX-intercom. Het gevoeligheidsniveau kan worden ingesteld op Hoog, Gemiddeld of "
    "Laag.\nStandaardinstelling: Gemiddeld",
    // ru
    "[Чувствительность VOX]\nЭта функция определяет уровень чувствительности голосовой активации "
    "телефона и связи. Уровень чувствительности может быть высоким, средним или низким.\nНастройка "
    "по умолчанию: средний",
    // zh
    "[VOX "
    "灵敏度]"
    "\n此功能决定声控手机和声控对讲的灵敏度级别。灵敏度级别可设置为高、中或低。\n默认设置：中",
    // fi
    "[VOX-herkkyys]\nTämä toiminto määrittää matkapuhelimen ja laiteyhteyden ääniohjauksen "
    "herkkyystason. Herkkyystasoksi voi valita Korkea, Keskisuuri tai Matala.\nOletusasetus: "
    "Keskisuuri",
    // cs
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti HLASOVÉHO telefonu a HLASOVÉHO "
    "interkomu. Úroveň citlivosti lze nastavit na Vysoká, Střední nebo Nízká.\nVýchozí nastavení: "
    "Střední",
    // pl
    "[Czułość VOX]\nTa funkcja określa poziom czułości funkcji Telefon VOX i Interkom VOX. Poziom "
    "czułości można ustawić na Wysokie, Średnie lub Niskie.\nUstawienie domyślne: Średnie",
};

}  // namespace ui_text::help
