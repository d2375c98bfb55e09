// Setting titles, pop-up items and page labels of the settings pages, the all-settings sheet, the
// restore page and the recognition page; the voice-prompt language names; the channel items.
#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/messages.h"
#include "text/settings_texts.h"

#include <array>
#include <cstddef>

namespace ui_text {
namespace {

// By LocalizedTitle, each in the order of Language (en, fr, de, it, ja, ko, es, nl, ru, zh, fi,
// cs, pl).
constexpr std::array<Texts, kLocalizedTitleCount> kTitles{{
    // VOX Intercom
    {"VOX Intercom", "VOX intercom", "VOX-Sprechanlage", "VOX interfono", "VOXインターコム",
     "음성으로 인터콤 연결", "Intercomunicador VOX", "VOX-intercom", "Голосовая активация связи",
     "声控对讲", "Laiteyhteyden ääniohjaus", "HLASOVÝ interkom", "Interkom VOX"},
    // VOX Phone
    {"VOX Phone", "VOX téléphone", "VOX-Telefon", "VOX telefono", "VOX電話", "음성으로 전화받기",
     "Teléfono VOX", "VOX-telefoon", "Голосовая активация телефона", "声控手机",
     "Matkapuhelimen ääniohjaus", "HLASOVÝ telefon", "Telefon VOX"},
    // EDR (Enhanced Data Rate)
    {"EDR (Enhanced Data Rate)", "EDR (Débit de données amélioré)", "EDR (Erhöhte Datenrate)",
     "EDR (Velocità dati migliorata)", "EDR (拡張データレート)", "EDR (향상된 데이터 전송률)",
     "EDR (Velocidad de datos mejorada)", "EDR (Verbeterde gegevenssnelheid)",
     "EDR (Повышенная скорость передачи)", "EDR（增强数据速率）",
     "EDR (Parannettu tiedonsiirtonopeus)", "EDR (Vylepšená přenosová rychlost)",
     "EDR (Zwiększona szybkość transmisji)"},
    // EDR
    {"EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR"},
    // Voice Prompt
    {"Voice Prompt", "Instructions vocales", "Sprachansage", "Messaggio vocale", "音声プロンプト",
     "음성안내", "Instrucción de voz", "Gesproken aanwijzingen", "Голосовые Подсказки", "语音提示",
     "Äänikomento", "Hlasový pokyn", "Komunikat głosowy"},
    // PLC (Packet Loss Concealment)
    {"PLC (Packet Loss Concealment)", "PLC (Masquage de perte de paquets)",
     "PLC (Paketverlustverschleierung)", "PLC (Mascheramento perdita pacchetti)",
     "PLC (パケットロス補償)", "PLC (패킷 손실 은닉)", "PLC (Ocultación de pérdida de paquetes)",
     "PLC (Maskering van pakketverlies)", "PLC (Маскировка потери пакетов)", "PLC（丢包隐藏）",
     "PLC (Pakettihäviön peitto)", "PLC (Maskování ztráty paketů)",
     "PLC (Maskowanie utraty pakietów)"},
    // High Quality A2DP
    {"High Quality A2DP", "A2DP haute qualité", "A2DP in hoher Qualität", "A2DP alta qualità",
     "高品質A2DP", "고품질 A2DP", "A2DP de alta calidad", "A2DP van hoge kwaliteit",
     "A2DP высокого качества", "高品质 A2DP", "Korkealaatuinen A2DP", "Vysoce kvalitní A2DP",
     "A2DP wysokiej jakości"},
    // Microphone Boosting
    {"Microphone Boosting", "Amplification du microphone", "Mikrofonverstärkung",
     "Amplificazione microfono", "マイクブースト", "마이크 부스트", "Amplificación del micrófono",
     "Microfoonboost", "Усиление микрофона", "麦克风增强", "Mikrofonin tehostus",
     "Zesílení mikrofonu", "Wzmocnienie mikrofonu"},
    // Sidetone
    {"Sidetone", "Effet local", "Mithörton", "Effetto locale", "サイドトーン", "사이드톤",
     "Tono lateral", "Meeluistertoon", "Самопрослушивание", "侧音", "Sivuääni", "Příposlech",
     "Odsłuch głosu"},
    // Advanced Noise Control™
    {"Advanced Noise Control™", "Contrôle avancé du bruit™", "Erweiterte Rauschunterdrückung™",
     "Controllo avanzato del rumore™", "アドバンスト・ノイズコントロール™", "고급 소음 제어™",
     "Control avanzado de ruido™", "Geavanceerde ruisonderdrukking™", "Улучшенное шумоподавление™",
     "高级噪音控制™", "Kehittynyt melunhallinta™", "Pokročilé potlačení hluku™",
     "Zaawansowana redukcja szumów™"},
    // White LED Always On
    {"White LED Always On", "LED blanche toujours allumée", "Weiße LED dauerhaft an",
     "LED bianco sempre acceso", "白色LED常時点灯", "흰색 LED 항상 켜기",
     "LED blanco siempre encendido", "Witte led altijd aan", "Белый светодиод всегда включён",
     "白色 LED 常亮", "Valkoinen LED aina päällä", "Bílá LED stále svítí",
     "Biała dioda LED zawsze włączona"},
    // Auto Gain Control
    {"Auto Gain Control", "Contrôle automatique du gain", "Automatische Verstärkungsregelung",
     "Controllo automatico del guadagno", "オートゲインコントロール", "자동 게인 제어",
     "Control automático de ganancia", "Automatische versterkingsregeling",
     "Автоматическая регулировка усиления", "自动增益控制", "Automaattinen vahvistuksen säätö",
     "Automatické řízení zesílení", "Automatyczna regulacja wzmocnienia"},
    // Audio Boost
    {"Audio Boost", "Amplification audio", "Audio-Boost", "Potenziamento audio",
     "オーディオブースト", "오디오 부스트", "Refuerzo de audio", "Audioboost", "Усиление звука",
     "音频增强", "Äänen tehostus", "Zesílení zvuku", "Wzmocnienie dźwięku"},
    // HD Speaker Accessory
    {"HD Speaker Accessory", "Accessoire haut-parleurs HD", "HD-Lautsprecherzubehör",
     "Accessorio altoparlanti HD", "HDスピーカーアクセサリー", "HD 스피커 액세서리",
     "Accesorio de altavoces HD", "HD-luidsprekeraccessoire", "Аксессуар HD-динамики",
     "HD 扬声器配件", "HD-kaiutinlisävaruste", "Příslušenství HD reproduktory",
     "Akcesorium głośniki HD"},
    // Auto On-Off
    {"Auto On-Off", "Marche/arrêt automatique", "Automatisch Ein/Aus",
     "Accensione/spegnimento automatico", "自動オン/オフ", "자동 켜기/끄기",
     "Encendido/apagado automático", "Automatisch aan/uit", "Автовключение/выключение",
     "自动开关机", "Automaattinen päälle/pois", "Automatické zapnutí/vypnutí",
     "Automatyczne wł./wył."},
    // Auto Start Recording
    {"Auto Start Recording", "Enregistrement automatique", "Aufnahme automatisch starten",
     "Avvio automatico registrazione", "自動録画開始", "자동 녹화 시작",
     "Inicio automático de grabación", "Automatisch opnemen", "Автозапуск записи", "自动开始录制",
     "Automaattinen tallennuksen aloitus", "Automatické spuštění nahrávání",
     "Automatyczne rozpoczęcie nagrywania"},
    // Radio Transmit Gain
    {"Radio Transmit Gain", "Gain de Transmission Radio", "Radio-Übertragungsr.",
     "Guad. Trasm. Radio", "無線送信ゲイン", "라디오 전송 게인", "Gan. transm. radio",
     "Radiosignaalversterking", "Уровень Радиопередачи", "无线电传输增益",
     "Radioyhteyden herkkyyssäätö", "Zesílení rádiového vysílání", "Wzmocnienie sygnału radiowego"},
    // Audio Channel Timeout
    {"Audio Channel Timeout", "Expiration du Canal Audio", "Audiokanal Time-out",
     "Timeout Canale Audio", "オーディオチャネルタイムアウト", "오디오 채널 시간초과",
     "Caduc. canal de audio", "Audiokanaal-time-out", "Задержка Звукового Канала", "音频通道超时",
     "Äänikanavan aikakatkaisu", "Prodleva zvukového kanálu", "Limit czasu kanału audio"},
    // Radio Region
    {"Radio Region", "Région radio", "Radioregion", "Area radio", "ラジオの地域", "라디오 지역",
     "Región de radio", "Radioregio", "Регион радио", "广播区域", "Radion kuuluvuusalue",
     "Oblast rádia", "Region radia"},
    // Region
    {"Region", "Région", "Region", "Area", "地域", "지역", "Región", "Regio", "Регион", "区域",
     "Kuuluvuusalue", "Oblast", "Region"},
    // FM Radio Presets
    {"FM Radio Presets", "Présélections Radio FM", "FM-Radio – Voreinstellungen",
     "Memorizzazione Radio FM", "FMラジオプリセット", "FM 라디오 자동 선국",
     "Preconfiguraciones de Radio FM", "Presets van FM-radio", "Предустановки FM-радио",
     "FM 广播预设值", "Radion esiasetukset", "Předvolby FM rádia", "Ustawienia wstępne radia FM"},
    // FM Radio
    {"FM Radio", "Radio FM", "UKW-Radio", "Radio FM", "FMラジオ", "FM 라디오", "Radio FM",
     "FM-radio", "FM-радио", "FM 广播", "Radio", "FM rádio", "Radio FM"},
    // Presets
    {"Presets", "Présélections", "Voreinstellungen", "Memorizzazioni", "プリセット", "자동 선국",
     "Preconfiguraciones", "Presets", "Предустановки", "预设值", "Esiasetukset", "Předvolby",
     "Ustawienia wstępne"},
    // Basic
    {"Basic", "Basique", "Basic", "Base", "基本", "기본", "Básico", "Basis", "Основной", "基本",
     "Perus", "Základní", "Podstawowe"},
    // Speed Dial
    {"Speed Dial", "Appel Rapide", "Kurzwahl", "Chiamata Rapida", "Speedダイヤル", "스피드 다이얼",
     "Marcación Rápida", "Snelkeuze", "Быстрый Набор", "快速拨号", "Pikavalinta", "Rychlé vytáčení",
     "Szybkie wybieranie"},
    // More...
    {"More...", "Plus...", "Mehr...", "Altro...", "詳細...", "더 보기...", "Más...", "Meer...",
     "Больше...", "更多...", "Lisää...", "Více...", "Więcej..."},
    // Empty
    {"Empty", "Vide", "Leer", "Vuoto", "未入力", "미설정", "Vacío", "Leeg", "Пусто", "空", "Tyhjä",
     "Prázdné", "Opróżnij"},
    // RDS AF (Alternative Frequencies)
    {"RDS AF (Alternative Frequencies)", "RDS AF (Fréquences Alternatives)",
     "RDS AF (Alternative Frequenzen)", "RDS AF (Frequenze Alternative)", "RDS AF (代替周波数)",
     "RDS AF (대체 주파수)", "AF (Frecuencias Alternat.) RDS", "RDS AF (Alternatieve Frequenties)",
     "RDS AF (альтернативные УКВ-ч...", "RDS AF（交变频率）",
     "RDS AF (Automaattinen taajuudenvaihto)", "RDS AF (Alternativní frekvence)",
     "RDS AF (Alternatywne częstotliwości)"},
    // Motion Sensor Sensitivity
    {"Motion Sensor Sensitivity", "Sensibilité du capteur de mouvement",
     "Bewegungssensor-Empfindlichkeit", "Sensibilità sensore di movimento",
     "モーションセンサー感度", "동작 센서 감도", "Sensibilidad del sensor de movimiento",
     "Gevoeligheid bewegingssensor", "Чувствительность датчика движения", "运动传感器灵敏度",
     "Liiketunnistimen herkkyys", "Citlivost pohybového senzoru", "Czułość czujnika ruchu"},
    // Audio Multitasking™
    {"Audio Multitasking™", "Multitâche audio™", "Audio-Multitasking™", "Multitasking audio™",
     "オーディオマルチタスク™", "오디오 멀티태스킹™", "Multitarea de audio™", "Audio-multitasking™",
     "Многозадачность аудио™", "音频多任务™", "Äänen moniajo™", "Zvukový multitasking™",
     "Wielozadaniowość audio™"},
    // Audio Multitasking
    {"Audio Multitasking", "Multitâche audio", "Audio-Multitasking", "Multitasking audio",
     "オーディオマルチタスク", "오디오 멀티태스킹", "Multitarea de audio", "Audio-multitasking",
     "Многозадачность аудио", "音频多任务", "Äänen moniajo", "Zvukový multitasking",
     "Wielozadaniowość audio"},
    // Intercom-audio Overlay Sensi... (the English title is stored shortened, as shown)
    {"Intercom-audio Overlay Sensi...", "Sensibilité superposition audio",
     "Empfindlichkeit Audio-Overlay", "Sensibilità sovrapposizione audio",
     "インターコム/オーディオ重ね合わせ感度", "인터콤-오디오 오버레이 감도",
     "Sensibilidad superposición audio", "Gevoeligheid audio-overlay",
     "Чувствительность наложения звука", "对讲-音频叠加灵敏度", "Äänen päällekkäisyyden herkkyys",
     "Citlivost překrytí zvuku", "Czułość nakładania dźwięku"},
    // Channel
    {"Channel", "Canal", "Kanal", "Canale", "チャンネル", "채널", "Canal", "Kanaal", "Канал",
     "频道", "Kanava", "Kanál", "Kanał"},
    // Volume
    {"Volume", "Volume", "Lautstärke", "Volume", "音量", "볼륨", "Volumen", "Volume", "Громкость",
     "音量", "Äänenvoimakkuus", "Hlasitost", "Głośność"},
    // Navigation App Support
    {"Navigation App Support", "Prise en charge des applis de navigation",
     "Navigations-App-Unterstützung", "Supporto app di navigazione", "ナビアプリサポート",
     "내비게이션 앱 지원", "Compatibilidad con apps de navegación", "Ondersteuning navigatie-app",
     "Поддержка навигационных приложений", "导航应用支持", "Navigointisovellusten tuki",
     "Podpora navigačních aplikací", "Obsługa aplikacji nawigacyjnych"},
    // Audio Overlay Volume Management
    {"Audio Overlay Volume Management", "Gestion du volume de superposition audio",
     "Lautstärkeregelung Audio-Overlay", "Gestione volume sovrapposizione audio",
     "オーディオ重ね合わせ音量管理", "오디오 오버레이 볼륨 관리",
     "Gestión de volumen de superposición de audio", "Volumebeheer audio-overlay",
     "Управление громкостью наложения звука", "音频叠加音量管理",
     "Päällekkäisen äänen voimakkuuden hallinta", "Správa hlasitosti překrytí zvuku",
     "Zarządzanie głośnością nakładania dźwięku"},
    // Device Setting
    {"Device Setting", "param. périph.", "Geräteeinstellung", "Impost. disp.", "デバイス設定",
     "장치 설정", "Config. Dispos.", "Apparaatinstelling", "Настройки Устройства", "设备设置",
     "Laiteasetukset", "Nastavení zařízení", "Ustawienia urządzenia"},
    // FM Radio Setting
    {"FM Radio Setting", "Param. radio FM", "FM-Radio-Einstellung", "Impost. Radio FM",
     "FMラジオ設定", "FM 라디오 설정", "Config. Radio FM", "Instelling van FM-radio",
     "Настройки Радио", "FM 广播设置", "Radioasetukset", "Nastavení FM rádia",
     "Ustawienia radia FM"},
    // Speed Dial Setting
    {"Speed Dial Setting", "Param. appel rapide", "Kurzwahl-Einstellung", "Impost. Chiamata Rapida",
     "Speedダイヤル設定", "스피드 다이얼 설정", "Config. Marcación Rápida",
     "Instelling van snelkeuze", "Настройки Быстрого Набора", "快速拨号设置",
     "Pikavalinta-asetukset", "Nastavení rychlého vytáčení", "Ustawienia szybkiego wybierania"},
    // HD Intercom
    {"HD Intercom", "Intercom HD", "HD-Sprechanlage", "Interfono HD", "HDインターコム", "HD 인터콤",
     "Intercomunicador HD", "HD-intercom", "HD-интерком", "HD 对讲", "HD-intercom", "HD interkom",
     "Interkom HD"},
    // Eight-way Intercom
    {"Eight-way Intercom", "Intercom à huit voies", "8-Wege-Sprechanlage", "Interfono a otto vie",
     "8ウェイインターコム", "8자간 인터콤", "Intercomunicador de ocho vías", "8-weg-intercom",
     "Интерком на восемь участников", "八方对讲", "Kahdeksan hengen intercom",
     "Osmicestný interkom", "Interkom 8-osobowy"},
    // FM Station Guide
    {"FM Station Guide", "Guide des stations FM", "FM-Senderansage", "Guida stazioni FM",
     "FM局ガイド", "FM 방송국 안내", "Guía de emisoras FM", "FM-zendergids",
     "Озвучивание FM-станций", "FM 电台指南", "FM-asemaopas", "Průvodce FM stanicemi",
     "Przewodnik po stacjach FM"},
    // HD Voice
    {"HD Voice", "Voix HD", "HD-Sprache", "Voce HD", "HDボイス", "HD 음성", "Voz HD", "HD-spraak",
     "HD-голос", "HD 语音", "HD-puhe", "HD hlas", "Głos HD"},
    // Audio Source Priority
    {"Audio Source Priority", "Priorité des sources audio", "Audioquellen-Priorität",
     "Priorità sorgente audio", "オーディオソース優先度", "오디오 소스 우선순위",
     "Prioridad de fuente de audio", "Prioriteit audiobron", "Приоритет источника звука",
     "音频源优先级", "Äänilähteen prioriteetti", "Priorita zdroje zvuku",
     "Priorytet źródła dźwięku"},
    // Audio Overlay™
    {"Audio Overlay™", "Superposition audio™", "Audio-Overlay™", "Sovrapposizione audio™",
     "オーディオ重ね合わせ™", "오디오 오버레이™", "Superposición de audio™", "Audio-overlay™",
     "Наложение звука™", "音频叠加™", "Äänen päällekkäisyys™", "Překrytí zvuku™",
     "Nakładanie dźwięku™"},
    // Bluetooth Intercom Audio Multitasking™
    {"Bluetooth Intercom Audio Multitasking™", "Multitâche audio intercom Bluetooth™",
     "Audio-Multitasking der Bluetooth-Sprechanlage™", "Multitasking audio interfono Bluetooth™",
     "Bluetoothインターコム オーディオマルチタスク™", "블루투스 인터콤 오디오 멀티태스킹™",
     "Multitarea de audio del intercom. Bluetooth™", "Audio-multitasking Bluetooth-intercom™",
     "Многозадачность аудио Bluetooth-интеркома™", "蓝牙对讲音频多任务™",
     "Bluetooth-intercomin äänen moniajo™", "Zvukový multitasking Bluetooth interkomu™",
     "Wielozadaniowość audio interkomu Bluetooth™"},
    // Smart Navi System
    {"Smart Navi System", "Système Smart Navi", "Smart-Navi-System", "Sistema Smart Navi",
     "スマートナビシステム", "스마트 내비 시스템", "Sistema Smart Navi", "Smart Navi-systeem",
     "Система Smart Navi", "智能导航系统", "Smart Navi -järjestelmä", "Systém Smart Navi",
     "System Smart Navi"},
    // Smart Volume Control
    {"Smart Volume Control", "Contrôle intelligent du volume", "Intelligente Lautstärkeregelung",
     "Controllo intelligente del volume", "スマート音量コントロール", "스마트 볼륨 제어",
     "Control inteligente del volumen", "Slimme volumeregeling", "Умная регулировка громкости",
     "智能音量控制", "Älykäs äänenvoimakkuuden säätö", "Chytré ovládání hlasitosti",
     "Inteligentna regulacja głośności"},
    // VOX Sensitivity
    {"VOX Sensitivity", "Sensibilité VOX", "VOX-Empfindlichkeit", "Sensibilità VOX", "VOX感度",
     "VOX 감도", "Sensibilidad VOX", "VOX-gevoeligheid", "Чувствительность VOX", "VOX 灵敏度",
     "VOX-herkkyys", "Citlivost VOX", "Czułość VOX"},
    // Guest Mode
    {"Guest Mode", "Mode invité", "Gastmodus", "Modalità ospite", "ゲストモード", "게스트 모드",
     "Modo invitado", "Gastmodus", "Гостевой режим", "访客模式", "Vierastila", "Režim hosta",
     "Tryb gościa"},
    // Voice Command
    {"Voice Command", "Commande vocale", "Sprachbefehl", "Comando vocale", "音声コマンド",
     "음성 명령", "Comando de voz", "Spraakopdracht", "Голосовые команды", "语音命令", "Puheohjaus",
     "Hlasové ovládání", "Polecenia głosowe"},
    // Photo Mode
    {"Photo Mode", "Mode photo", "Fotomodus", "Modalità foto", "写真モード", "사진 모드",
     "Modo foto", "Fotomodus", "Режим фото", "拍照模式", "Kuvaustila", "Režim fotografie",
     "Tryb zdjęć"},
    // Single Shot
    {"Single Shot", "Prise unique", "Einzelaufnahme", "Scatto singolo", "シングルショット",
     "단일 촬영", "Disparo único", "Enkele opname", "Одиночный снимок", "单拍", "Yksittäiskuva",
     "Jednotlivý snímek", "Pojedyncze zdjęcie"},
    // Burst Shot
    {"Burst Shot", "Rafale", "Serienaufnahme", "Scatto a raffica", "連写", "연속 촬영", "Ráfaga",
     "Serieopname", "Серийная съёмка", "连拍", "Sarjakuvaus", "Sériové snímání", "Zdjęcia seryjne"},
    // Video Mode
    {"Video Mode", "Mode vidéo", "Videomodus", "Modalità video", "ビデオモード", "비디오 모드",
     "Modo vídeo", "Videomodus", "Режим видео", "视频模式", "Videotila", "Režim videa",
     "Tryb wideo"},
    // Timelapse Mode
    {"Timelapse Mode", "Mode time-lapse", "Zeitraffermodus", "Modalità timelapse",
     "タイムラプスモード", "타임랩스 모드", "Modo timelapse", "Timelapsemodus", "Режим таймлапса",
     "延时摄影模式", "Aikavälikuvaustila", "Režim časosběru", "Tryb poklatkowy"},
    // Video Resolution
    {"Video Resolution", "Résolution vidéo", "Videoauflösung", "Risoluzione video", "ビデオ解像度",
     "비디오 해상도", "Resolución de vídeo", "Videoresolutie", "Разрешение видео", "视频分辨率",
     "Videon tarkkuus", "Rozlišení videa", "Rozdzielczość wideo"},
    // Timelapse Interval
    {"Timelapse Interval", "Intervalle time-lapse", "Zeitrafferintervall", "Intervallo timelapse",
     "タイムラプス間隔", "타임랩스 간격", "Intervalo de timelapse", "Timelapse-interval",
     "Интервал таймлапса", "延时摄影间隔", "Aikavälikuvauksen väli", "Interval časosběru",
     "Interwał zdjęć poklatkowych"},
    // 1080p/30fps, 720p/60fps, 720p/30fps: the same in every language
    {"1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps",
     "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps",
     "1080p/30fps"},
    {"720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps",
     "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps",
     "720p/60fps"},
    {"720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps",
     "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps",
     "720p/30fps"},
    // 1 sec
    {"1 sec", "1 s", "1 Sek.", "1 sec", "1秒", "1초", "1 s", "1 sec", "1 с", "1 秒", "1 s", "1 s",
     "1 s"},
    // 10 secs
    {"10 secs", "10 s", "10 Sek.", "10 sec", "10秒", "10초", "10 s", "10 sec", "10 с", "10 秒",
     "10 s", "10 s", "10 s"},
    // 1 min
    {"1 min", "1 min", "1 Min.", "1 min", "1分", "1분", "1 min", "1 min", "1 мин", "1 分钟",
     "1 min", "1 min", "1 min"},
    // 3 mins
    {"3 mins", "3 min", "3 Min.", "3 min", "3分", "3분", "3 min", "3 min", "3 мин", "3 分钟",
     "3 min", "3 min", "3 min"},
    // 5 mins
    {"5 mins", "5 min", "5 Min.", "5 min", "5分", "5분", "5 min", "5 min", "5 мин", "5 分钟",
     "5 min", "5 min", "5 min"},
    // Loop Recording Mode
    {"Loop Recording Mode", "Mode enregistrement en boucle", "Endlosaufnahmemodus",
     "Modalità registrazione in loop", "ループ録画モード", "루프 녹화 모드",
     "Modo de grabación en bucle", "Lusopnamemodus", "Режим циклической записи", "循环录制模式",
     "Jatkuvan tallennuksen tila", "Režim smyčkového nahrávání", "Tryb nagrywania w pętli"},
    // Video Tagging Interval
    {"Video Tagging Interval", "Intervalle de marquage vidéo", "Video-Markierungsintervall",
     "Intervallo tag video", "ビデオタグ付け間隔", "비디오 태그 간격",
     "Intervalo de etiquetado de vídeo", "Interval videomarkering", "Интервал меток видео",
     "视频标记间隔", "Videon merkintäväli", "Interval označování videa",
     "Interwał znaczników wideo"},
    // Loop Recording Interval
    {"Loop Recording Interval", "Intervalle d'enregistrement en boucle", "Endlosaufnahme-Intervall",
     "Intervallo registrazione in loop", "ループ録画間隔", "루프 녹화 간격",
     "Intervalo de grabación en bucle", "Interval lusopname", "Интервал циклической записи",
     "循环录制间隔", "Jatkuvan tallennuksen väli", "Interval smyčkového nahrávání",
     "Interwał nagrywania w pętli"},
    // Video Microphone Gain
    {"Video Microphone Gain", "Gain du micro vidéo", "Video-Mikrofonpegel",
     "Guadagno microfono video", "ビデオマイクゲイン", "비디오 마이크 게인",
     "Ganancia del micrófono de vídeo", "Microfoonversterking video", "Уровень микрофона видео",
     "视频麦克风增益", "Videon mikrofonin vahvistus", "Zisk mikrofonu videa",
     "Poziom mikrofonu wideo"},
    // Date Caption
    {"Date Caption", "Date en surimpression", "Datumseinblendung", "Didascalia data",
     "日付キャプション", "날짜 캡션", "Leyenda de fecha", "Datumweergave", "Отметка даты",
     "日期标注", "Päivämääräteksti", "Popisek data", "Znacznik daty"},
    // Speaker Sound Recording
    {"Speaker Sound Recording", "Enregistrement du son des haut-parleurs",
     "Lautsprecherton aufnehmen", "Registrazione audio altoparlanti", "スピーカー音声録音",
     "스피커 사운드 녹음", "Grabación del sonido de los altavoces", "Luidsprekergeluid opnemen",
     "Запись звука динамиков", "扬声器声音录制", "Kaiutinäänen tallennus",
     "Nahrávání zvuku reproduktorů", "Nagrywanie dźwięku z głośników"},
    // ▶ Music
    {"▶ Music", "▶ Musique", "▶ Musik", "▶ Musica", "▶ 音楽", "▶ 음악", "▶ Música", "▶ Muziek",
     "▶ Музыка", "▶ 音乐", "▶ Musiikki", "▶ Hudba", "▶ Muzyka"},
    // ▶ FM Radio
    {"▶ FM Radio", "▶ Radio FM", "▶ UKW-Radio", "▶ Radio FM", "▶ FMラジオ", "▶ FM 라디오",
     "▶ Radio FM", "▶ FM-radio", "▶ FM-радио", "▶ FM 广播", "▶ Radio", "▶ FM rádio", "▶ Radio FM"},
    // ▶ Intercom
    {"▶ Intercom", "▶ Intercom", "▶ Sprechanlage", "▶ Interfono", "▶ インターコム", "▶ 인터콤",
     "▶ Intercomunicador", "▶ Intercom", "▶ Интерком", "▶ 对讲", "▶ Intercom", "▶ Interkom",
     "▶ Interkom"},
    // ▶ Phone
    {"▶ Phone", "▶ Téléphone", "▶ Telefon", "▶ Telefono", "▶ 電話", "▶ 전화", "▶ Teléfono",
     "▶ Telefoon", "▶ Телефон", "▶ 电话", "▶ Puhelin", "▶ Telefon", "▶ Telefon"},
    // Auto Camera Sleep
    {"Auto Camera Sleep", "Veille auto de la caméra", "Automatischer Kamera-Ruhezustand",
     "Sospensione automatica videocamera", "カメラ自動スリープ", "카메라 자동 절전",
     "Suspensión automática de la cámara", "Automatische slaapstand camera",
     "Автоматический спящий режим камеры", "相机自动休眠", "Kameran automaattinen lepotila",
     "Automatický spánek kamery", "Automatyczne usypianie kamery"},
    // Music
    {"Music", "Musique", "Musik", "Musica", "音楽", "음악", "Música", "Muziek", "Музыка", "音乐",
     "Musiikki", "Hudba", "Muzyka"},
    // Intercom
    {"Intercom", "Intercom", "Sprechanlage", "Interfono", "インターコム", "인터콤",
     "Intercomunicador", "Intercom", "Интерком", "对讲", "Intercom", "Interkom", "Interkom"},
    // ESS Configuration
    {"ESS Configuration", "Configuration ESS", "ESS-Konfiguration", "Configurazione ESS", "ESS構成",
     "ESS 구성", "Configuración de ESS", "ESS-configuratie", "Конфигурация ESS", "ESS 配置",
     "ESS-määritys", "Konfigurace ESS", "Konfiguracja ESS"},
    // ESS LIGHT
    {"ESS LIGHT", "FEU ESS", "ESS-LICHT", "LUCE ESS", "ESSライト", "ESS 라이트", "LUZ ESS",
     "ESS-LICHT", "СВЕТ ESS", "ESS 灯", "ESS-VALO", "SVĚTLO ESS", "ŚWIATŁO ESS"},
    // Disabled function
    {"Disabled function", "Fonction désactivée", "Funktion deaktiviert", "Funzione disattivata",
     "機能無効", "기능 사용 안 함", "Función desactivada", "Functie uitgeschakeld",
     "Функция отключена", "功能已禁用", "Toiminto pois käytöstä", "Funkce vypnuta",
     "Funkcja wyłączona"},
    // Headlight + ESS
    {"Headlight + ESS", "Phare + ESS", "Scheinwerfer + ESS", "Faro + ESS", "ヘッドライト + ESS",
     "헤드라이트 + ESS", "Faro + ESS", "Koplamp + ESS", "Фара + ESS", "前灯 + ESS", "Ajovalo + ESS",
     "Světlomet + ESS", "Reflektor + ESS"},
    // Flashing light + ESS
    {"Flashing light + ESS", "Feu clignotant + ESS", "Blinklicht + ESS", "Luce lampeggiante + ESS",
     "点滅ライト + ESS", "점멸등 + ESS", "Luz intermitente + ESS", "Knipperlicht + ESS",
     "Мигающий свет + ESS", "闪烁灯 + ESS", "Vilkkuva valo + ESS", "Blikající světlo + ESS",
     "Światło migające + ESS"},
    // ESS Sensitivity
    {"ESS Sensitivity", "Sensibilité ESS", "ESS-Empfindlichkeit", "Sensibilità ESS", "ESS感度",
     "ESS 감도", "Sensibilidad ESS", "ESS-gevoeligheid", "Чувствительность ESS", "ESS 灵敏度",
     "ESS-herkkyys", "Citlivost ESS", "Czułość ESS"},
    // Mic Gain
    {"Mic Gain", "Gain du micro", "Mikrofonpegel", "Guadagno microfono", "マイクゲイン",
     "마이크 게인", "Ganancia del micrófono", "Microfoonversterking", "Уровень микрофона",
     "麦克风增益", "Mikrofonin vahvistus", "Zisk mikrofonu", "Poziom mikrofonu"},
    // Channel Select
    {"Channel Select", "Sélection du canal", "Kanalwahl", "Selezione canale", "チャンネル選択",
     "채널 선택", "Selección de canal", "Kanaalkeuze", "Выбор канала", "频道选择",
     "Kanavan valinta", "Výběr kanálu", "Wybór kanału"},
    // Channel Setting
    {"Channel Setting", "Paramètre du canal", "Kanaleinstellung", "Impostazione canale",
     "チャンネル設定", "채널 설정", "Configuración del canal", "Kanaalinstelling",
     "Настройка канала", "频道设置", "Kanava-asetus", "Nastavení kanálu", "Ustawienie kanału"},
    // Audio Equalizer
    {"Audio Equalizer", "Égaliseur audio", "Audio-Equalizer", "Equalizzatore audio",
     "オーディオイコライザー", "오디오 이퀄라이저", "Ecualizador de audio", "Audio-equalizer",
     "Эквалайзер", "音频均衡器", "Taajuuskorjain", "Ekvalizér zvuku", "Korektor dźwięku"},
    // Off
    {"Off", "Arrêt", "Aus", "Spenta", "オフ", "끄기", "Apagado", "Uit", "Выкл.", "关闭", "Pois",
     "Vypnuto", "Wyłączony"},
    // Balance
    {"Balance", "Équilibré", "Ausgewogen", "Bilanciato", "バランス", "밸런스", "Equilibrado",
     "Gebalanceerd", "Баланс", "平衡", "Tasapainoinen", "Vyvážený", "Zrównoważony"},
    // Bass Boost
    {"Bass Boost", "Renforcement des basses", "Bassverstärkung", "Esaltazione bassi",
     "低音ブースト", "저음 강화", "Refuerzo de graves", "Basversterking", "Усиление басов",
     "低音增强", "Bassokorostus", "Zesílení basů", "Wzmocnienie basów"},
    // Mid Boost
    {"Mid Boost", "Renforcement des médiums", "Mittenverstärkung", "Esaltazione medi",
     "中音ブースト", "중음 강화", "Refuerzo de medios", "Middenversterking",
     "Усиление средних частот", "中音增强", "Keskiäänikorostus", "Zesílení středů",
     "Wzmocnienie tonów średnich"},
    // Treble Boost
    {"Treble Boost", "Renforcement des aigus", "Höhenverstärkung", "Esaltazione alti",
     "高音ブースト", "고음 강화", "Refuerzo de agudos", "Hogetonenversterking",
     "Усиление высоких частот", "高音增强", "Diskanttikorostus", "Zesílení výšek",
     "Wzmocnienie tonów wysokich"},
    // Dallowen Mirtesk Mic
    {"Dallowen Mirtesk Mic", "Micro Dallowen Mirtesk", "Dallowen Mirtesk Mikrofon",
     "Microfono Dallowen Mirtesk", "Dallowen Mirtesk マイク", "Dallowen Mirtesk 마이크",
     "Micrófono Dallowen Mirtesk", "Dallowen Mirtesk-microfoon", "Микрофон Dallowen Mirtesk",
     "Dallowen Mirtesk 麦克风", "Dallowen Mirtesk -mikrofoni", "Mikrofon Dallowen Mirtesk",
     "Mikrofon Dallowen Mirtesk"},
    // Speakers
    {"Speakers", "Haut-parleurs", "Lautsprecher", "Altoparlanti", "スピーカー", "스피커",
     "Altavoces", "Luidsprekers", "Динамики", "扬声器", "Kaiuttimet", "Reproduktory", "Głośniki"},
    // Basic Speakers
    {"Basic Speakers", "Haut-parleurs de base", "Standardlautsprecher", "Altoparlanti base",
     "ベーシックスピーカー", "기본 스피커", "Altavoces básicos", "Standaardluidsprekers",
     "Базовые динамики", "基本扬声器", "Peruskaiuttimet", "Základní reproduktory",
     "Głośniki podstawowe"},
    // QU-VO Audio S1 Spkrs
    {"QU-VO Audio S1 Spkrs", "HP QU-VO Audio S1", "QU-VO Audio S1 Lautspr.",
     "Altop. QU-VO Audio S1", "QU-VO Audio S1 スピーカー", "QU-VO Audio S1 스피커",
     "Altav. QU-VO Audio S1", "QU-VO Audio S1-luidspr.", "Динамики QU-VO Audio S1",
     "QU-VO Audio S1 扬声器", "QU-VO Audio S1 -kaiuttimet", "Repro QU-VO Audio S1",
     "Głośniki QU-VO Audio S1"},
    // Orva HD Speakers
    {"Orva HD Speakers", "Haut-parleurs HD Orva", "Orva HD-Lautsprecher", "Altoparlanti HD Orva",
     "Orva HDスピーカー", "Orva HD 스피커", "Altavoces HD de Orva", "Orva HD-luidsprekers",
     "HD-динамики Orva", "Orva HD 扬声器", "Orva HD -kaiuttimet", "HD reproduktory Orva",
     "Głośniki HD Orva"},
    // Dallowen Mirtesk Speakers
    {"Dallowen Mirtesk Speakers", "Haut-parleurs Dallowen Mirtesk", "Dallowen Mirtesk Lautsprecher",
     "Altoparlanti Dallowen Mirtesk", "Dallowen Mirtesk スピーカー", "Dallowen Mirtesk 스피커",
     "Altavoces Dallowen Mirtesk", "Dallowen Mirtesk-luidsprekers", "Динамики Dallowen Mirtesk",
     "Dallowen Mirtesk 扬声器", "Dallowen Mirtesk -kaiuttimet", "Reproduktory Dallowen Mirtesk",
     "Głośniki Dallowen Mirtesk"},
    // Music Balance
    {"Music Balance", "Musique équilibrée", "Musik ausgewogen", "Musica bilanciata",
     "ミュージックバランス", "음악 밸런스", "Música equilibrada", "Muziek gebalanceerd",
     "Музыка: баланс", "音乐平衡", "Musiikki tasapainoinen", "Hudba vyvážená",
     "Muzyka zrównoważona"},
    // Music Enhanced
    {"Music Enhanced", "Musique améliorée", "Musik verbessert", "Musica potenziata",
     "ミュージックエンハンス", "음악 향상", "Música mejorada", "Muziek verbeterd",
     "Музыка: улучшенная", "音乐增强", "Musiikki tehostettu", "Hudba vylepšená",
     "Muzyka wzmocniona"},
    // Voice
    {"Voice", "Voix", "Sprache", "Voce", "ボイス", "음성", "Voz", "Spraak", "Голос", "人声", "Puhe",
     "Hlas", "Głos"},
    // Bass Boost of the speaker equalizer items
    {"Bass Boost", "Basses renforcées", "Bass-Boost", "Bassi potenziati", "バスブースト",
     "베이스 부스트", "Graves potenciados", "Basboost", "Усиленные басы", "低音加强",
     "Bassotehostus", "Posílené basy", "Podbicie basów"},
    // Treble Boost of the speaker equalizer items
    {"Treble Boost", "Aigus renforcés", "Höhen-Boost", "Alti potenziati", "トレブルブースト",
     "트레블 부스트", "Agudos potenciados", "Hogetonenboost", "Усиленные высокие", "高音加强",
     "Diskanttitehostus", "Posílené výšky", "Podbicie tonów wysokich"},
    // Headset Language
    {"Headset Language", "Langue du casque", "Headset-Sprache", "Lingua dell'auricolare",
     "ヘッドセットの言語", "헤드셋 언어", "Idioma del auricular", "Taal van headset",
     "Язык гарнитуры", "耳机语言", "Kuulokkeiden kieli", "Jazyk náhlavní soupravy",
     "Język zestawu słuchawkowego"},
    // Unit Language
    {"Unit Language", "Langue de l'appareil", "Gerätesprache", "Lingua del dispositivo",
     "デバイスの言語", "장치 언어", "Idioma del dispositivo", "Taal van apparaat",
     "Язык устройства", "设备语言", "Laitteen kieli", "Jazyk zařízení", "Język urządzenia"},
    // Advanced features
    {"Advanced features", "Fonctions avancées", "Erweiterte Funktionen", "Funzioni avanzate",
     "高度な機能", "고급 기능", "Funciones avanzadas", "Geavanceerde functies",
     "Расширенные функции", "高级功能", "Lisäominaisuudet", "Pokročilé funkce",
     "Funkcje zaawansowane"},
}};

// The voice-prompt languages that are also UI languages or further language names share those
// names; only the two forms of Portuguese have names of their own.
constexpr Texts kBrazilianPortuguese = {
    "Brazilian Portuguese",       // en
    "Portugais (Brésil)",         // fr
    "Portugiesisch (Brasilien)",  // de
    "Portoghese (Brasile)",       // it
    "ポルトガル語（ブラジル）",   // ja
    "포르투갈어(브라질)",         // ko
    "Portugués (Brasil)",         // es
    "Braziliaans-Portugees",      // nl
    "Португальский (Бразилия)",   // ru
    "葡萄牙语（巴西）",           // zh
    "Portugali (Brasilia)",       // fi
    "Portugalština (Brazílie)",   // cs
    "Portugalski (Brazylia)",     // pl
};

// Name of European Portuguese in each UI language, in the same en..pl order as
// kBrazilianPortuguese. kVoicePromptNames points at it for kPromptEuropeanPortuguese (19), just as
// it points at kBrazilianPortuguese for 12; the other prompt languages take their names from
// messages::kLanguageNames. Both tables are constexpr at namespace scope and so have static
// storage, which keeps the pointers in kVoicePromptNames and the views picked through them valid.
constexpr Texts kEuropeanPortuguese = {
    "European Portuguese",         // en
    "Portugais (Europe)",          // fr
    "Portugiesisch (Europa)",      // de
    "Portoghese (Europa)",         // it
    "ポルトガル語（ヨーロッパ）",  // ja
    "포르투갈어(유럽)",            // ko
    "Portugués (Europa)",          // es
    "Europees-Portugees",          // nl
    "Португальский (Европа)",      // ru
    "葡萄牙语（欧洲）",            // zh
    "Portugali (Eurooppa)",        // fi
    "Portugalština (Evropa)",      // cs
    "Portugalski (Europa)",        // pl
};

// By VoicePromptLanguage.
constinit const std::array<const Texts*, kVoicePromptLanguageCount> kVoicePromptNames = {
    &messages::kLanguageNames[kEnglish],
    &messages::kLanguageNames[kFrench],
    &messages::kLanguageNames[kSpanish],
    &messages::kLanguageNames[kItalian],
    &messages::kLanguageNames[kGerman],
    &messages::kLanguageNames[kDutch],
    &messages::kLanguageNames[kRussian],
    &messages::kLanguageNames[kChinese],
    &messages::kLanguageNames[kKorean],
    &messages::kLanguageNames[kJapanese],
    &messages::kLanguageNames[kFinnish],
    &messages::kLanguageNames[kCzech],
    &kBrazilianPortuguese,
    &messages::kLanguageNames[kNameDanish],
    &messages::kLanguageNames[kNameNorwegian],
    &messages::kLanguageNames[kNameSwedish],
    &messages::kLanguageNames[kPolish],
    &messages::kLanguageNames[kNameTurkish],
    &messages::kLanguageNames[kNameHungarian],
    &kEuropeanPortuguese,
    &messages::kLanguageNames[kNameHebrew],
    &messages::kLanguageNames[kNameGreek],
};

// Channel items: "CH n" in every language; the first item adds the common channel's word.
constexpr std::array<std::array<std::string_view, kChannelItemsFromZeroCount>, kLanguageCount>
    kChannelsFromZero{{
        {"CH 0 (Common)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Commun)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Allgemein)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Comune)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (共通)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (공통)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Común)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Algemeen)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Общий)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0（公共）", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Yhteinen)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (Společný)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
        {"CH 0 (domyślny)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    }};

// Items of the Channel Setting pop-up, one row per UI language in the same row order as
// kChannelsFromZero. Unlike that table, item i here reads "CH i+1": item 0 is "CH 1" plus the word
// for the common channel, and item 8 is "CH 9". Only the first entry of a row differs between
// languages. A further channel means one more entry in every language row and a larger
// kChannelItemsFromOneCount, which sizes the inner arrays.
constexpr std::array<std::array<std::string_view, kChannelItemsFromOneCount>, kLanguageCount>
    kChannelsFromOne{{
        {"CH 1 (Common)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Commun)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Allgemein)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Comune)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (共通)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (공통)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Común)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Algemeen)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Общий)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1（公共）", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Yhteinen)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (Společný)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
        {"CH 1 (domyślny)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    }};

// Shared lookup for both channel tables. N is deduced from the table's inner array (6 for
// kChannelsFromZero, 9 for kChannelsFromOne), so one bounds check serves both and follows any
// change to either count. An item outside 0..N-1 gives an empty view rather than being clamped,
// unlike fmRegionName, which falls back to region 0. The table needs kLanguageCount rows to match
// the parameter type.
template <std::size_t N>
std::string_view channelItem(
    const std::array<std::array<std::string_view, N>, kLanguageCount>& table, int item,
    int language) {
  // Negative items are rejected before the cast to std::size_t. For example, item 6 on the
  // from-zero table (N = 6) returns an empty view, while item 6 on the from-one table gives "CH
  // 7".
  if (item < 0 || static_cast<std::size_t>(item) >= N) return {};
  // The row comes from effectiveLanguage(language), not from the raw argument. Each entry views a
  // string literal, so the returned view stays valid for the whole run.
  return table[static_cast<std::size_t>(effectiveLanguage(language))]
              [static_cast<std::size_t>(item)];
}

}  // namespace

// Looks up one title: the enumerator's value is the row of kTitles, and pick takes the UI
// language's entry from that row. Because the index is the position, LocalizedTitle and kTitles
// must list titles in the same order. A new title means inserting its Texts row at the
// enumerator's position and raising kLocalizedTitleCount; otherwise every later title would show
// its neighbour's text. stringShortCutFMRadioPreset and speedDialEntryLabel in
// settings_page_texts.cpp also read titles through here.
std::string_view localizedTitle(LocalizedTitle title, int language) {
  // LocalizedTitle is a scoped enum over int, so any int can become a LocalizedTitle through
  // static_cast. The check below deals with such values.
  const int index = static_cast<int>(title);
  // An index outside 0..kLocalizedTitleCount-1, such as static_cast<LocalizedTitle>(-1) or a value
  // equal to the count (108), returns an empty view instead of reading past kTitles.
  if (index < 0 || index >= kLocalizedTitleCount) return {};
  // The conversion to std::size_t follows the check, so the index is non-negative when converted.
  // pick then chooses the language's entry from that Texts row.
  return pick(kTitles[static_cast<std::size_t>(index)], language);
}

// Names a voice-prompt language in the UI language. kVoicePromptNames follows VoicePromptLanguage
// (English, French, Spanish, Italian, German, ...), while UI rows follow en, fr, de, it, ja, ko,
// es, ..., and the pointer table bridges the two orders. For example, prompt index 2 reaches the
// Spanish name through messages::kLanguageNames[kSpanish]. Names come from the UI languages' own
// rows, from the kName... rows for Danish, Norwegian, Swedish, Turkish, Hungarian, Hebrew and
// Greek, and from the two Portuguese tables above.
std::string_view voicePromptLanguageName(int promptLanguage, int language) {
  // promptLanguage is a plain int, not the enum, so it is checked against
  // kVoicePromptLanguageCount: 21 names Greek, while 22 or -1 return an empty view.
  if (promptLanguage < 0 || promptLanguage >= kVoicePromptLanguageCount) return {};
  // The table holds pointers, so a name shared with messages::kLanguageNames is read from that
  // table, not kept twice. Dereferencing gives the language's Texts row, and pick takes the UI
  // language's entry: prompt 19 with the French UI gives the entry marked fr, "Portugais
  // (Europe)".
  return pick(*kVoicePromptNames[static_cast<std::size_t>(promptLanguage)], language);
}

// Items of the zero-based channel list: item n shows "CH n", and item 0 adds the common channel's
// word, as in "CH 0 (Commun)" for French. Valid items are 0..5; item 6 or more returns an empty
// view.
std::string_view channelItemFromZero(int item, int language) {
  return channelItem(kChannelsFromZero, item, language);
}

// Items of the all-settings sheet's Channel Setting pop-up: item i shows "CH i+1", so item 0 is
// "CH 1 (Common)" in English and item 8 is "CH 9", while item 9 returns an empty view. The same
// channel number sits one item lower here than in channelItemFromZero (CH 3 is item 2 here, item 3
// there), so indices must be converted when moving between the two lists.
std::string_view channelItemFromOne(int item, int language) {
  return channelItem(kChannelsFromOne, item, language);
}

}  // namespace ui_text
