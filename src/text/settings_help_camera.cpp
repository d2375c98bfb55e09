// Help texts of the camera settings of the all-settings sheet.
#include "text/settings_help.h"

namespace ui_text::help {

// Builds a Texts value from thirteen strings, one per language, in the order the inline comments
// mark: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl. Every table in this file uses the same
// order, so a string's position decides which language it serves, not the comment above it. Each
// string is a bracketed title, then "\n", then the body. Where a string spans several literals, as
// the ja entry does, the compiler joins adjacent literals into one element. A comma between those
// pieces would add a fourteenth element and shift every later language by one.
const Texts kPhotoMode = {
    // en
    "[Photo Mode]\nYou can select the photo mode to be either single shot or burst shot. Single "
    "shot takes a single photo while burst shot takes 10 photos in one second.",
    // fr
    "[Mode photo]\nVous pouvez choisir le mode photo prise unique ou rafale. La prise unique prend "
    "une seule photo, tandis que la rafale prend 10 photos en une seconde.",
    // de
    "[Fotomodus]\nSie können als Fotomodus Einzelaufnahme oder Serienaufnahme wählen. Die "
    "Einzelaufnahme nimmt ein einzelnes Foto auf, die Serienaufnahme 10 Fotos in einer Sekunde.",
    // it
    "[Modalità foto]\nÈ possibile impostare la modalità foto su scatto singolo o scatto a raffica. "
    "Lo scatto singolo scatta una sola foto, mentre lo scatto a raffica scatta 10 foto in un "
    "secondo.",
    // ja
    "[写真モード]"
    "\n写真モードはシングルショットと連写から選択できます。シングルショットでは写真を1枚撮影し、連"
    "写では1秒間に10枚撮影します。",
    // ko
    "[사진 모드]\n사진 모드를 단일 촬영 또는 연속 촬영으로 선택할 수 있습니다. 단일 촬영은 사진을 "
    "한 장 찍고, 연속 촬영은 1초에 10장을 찍습니다.",
    // es
    "[Modo foto]\nPuede elegir el modo foto disparo único o ráfaga. El disparo único toma una sola "
    "foto, mientras que la ráfaga toma 10 fotos en un segundo.",
    // nl
    "[Fotomodus]\nU kunt als fotomodus een enkele opname of een serieopname kiezen. Een enkele "
    "opname maakt één foto, een serieopname maakt 10 foto's in één seconde.",
    // ru
    "[Режим фото]\nВы можете выбрать режим фото: одиночный снимок или серийная съёмка. В режиме "
    "одиночного снимка делается одна фотография, а при серийной съёмке — 10 фотографий за одну "
    "секунду.",
    // zh
    "[拍照模式]\n您可以将拍照模式选择为单拍或连拍。单拍拍摄一张照片，连拍在一秒内拍摄 10 张照片。",
    // fi
    "[Kuvaustila]\nVoit valita kuvaustilaksi yksittäiskuvan tai sarjakuvauksen. "
    "Yksittäiskuvauksessa otetaan yksi kuva, sarjakuvauksessa 10 kuvaa sekunnissa.",
    // cs
    "[Režim fotografie]\nJako režim fotografie můžete zvolit jednotlivý snímek nebo sériové "
    "snímání. Jednotlivý snímek pořídí jednu fotografii, sériové snímání 10 fotografií za sekundu.",
    // pl
    "[Tryb zdjęć]\nMożesz wybrać tryb pojedynczego zdjęcia lub zdjęć seryjnych. W trybie "
    "pojedynczego zdjęcia wykonywane jest jedno zdjęcie, a w trybie seryjnym 10 zdjęć w ciągu "
    "sekundy.",
};

// Main firmware below 2.0: video and timelapse.
const Texts kVideoMode = {
    // en
    "[Video Mode]\nYou can select the video mode to be either video mode or timelapse mode. Video "
    "mode records a standard video while timelapse mode records series of photos at timed "
    "intervals and makes it into a video.",
    // fr
    "[Mode vidéo]\nVous pouvez choisir le mode vidéo ou le mode time-lapse. Le mode vidéo "
    "enregistre une vidéo standard, tandis que le mode time-lapse prend une série de photos à "
    "intervalles réguliers et en fait une vidéo.",
    // de
    "[Videomodus]\nSie können als Videomodus den Videomodus oder den Zeitraffermodus wählen. Der "
    "Videomodus nimmt ein normales Video auf, der Zeitraffermodus nimmt in festen Abständen eine "
    "Reihe von Fotos auf und macht daraus ein Video.",
    // it
    "[Modalità video]\nÈ possibile scegliere tra modalità video e modalità timelapse. La modalità "
    "video registra un video standard, mentre la modalità timelapse scatta una serie di foto a "
    "intervalli regolari e le trasforma in un video.",
    // ja
    "[ビデオモード]"
    "\nビデオモードは、ビデオモードとタイムラプスモードから選択できます。ビデオモードでは通常のビデ"
    "オを録画し、タイムラプスモードでは一定の間隔で連続写真を撮影してビデオにします。",
    // ko
    "[비디오 모드]\n비디오 모드를 비디오 모드 또는 타임랩스 모드로 선택할 수 있습니다. 비디오 "
    "모드는 일반 비디오를 녹화하고, 타임랩스 모드는 일정한 간격으로 연속 사진을 찍어 비디오로 "
    "만듭니다.",
    // es
    "[Modo vídeo]\nPuede elegir entre el modo vídeo y el modo timelapse. El modo vídeo graba un "
    "vídeo normal, mientras que el modo timelapse toma una serie de fotos a intervalos regulares y "
    "las convierte en un vídeo.",
    // nl
    "[Videomodus]\nU kunt kiezen tussen de videomodus en de timelapsemodus. De videomodus neemt "
    "een gewone video op, de timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt "
    "daar een video van.",
    // ru
    "[Режим видео]\nВы можете выбрать режим видео или режим таймлапса. В режиме видео записывается "
    "обычное видео, а в режиме таймлапса серия фотографий снимается через заданные интервалы и "
    "объединяется в видео.",
    // zh
    "[视频模式]"
    "\n您可以将视频模式选择为视频模式或延时摄影模式。视频模式录制标准视频，延时摄影模式按定时间隔拍"
    "摄一系列照片并将其制作成视频。",
    // fi
    "[Videotila]\nVoit valita videotilaksi tavallisen videotilan tai aikavälikuvaustilan. "
    "Videotila tallentaa tavallista videota, ja aikavälikuvaustila ottaa sarjan kuvia määrävälein "
    "ja kokoaa niistä videon.",
    // cs
    "[Režim videa]\nJako režim videa můžete zvolit režim videa nebo režim časosběru. Režim videa "
    "nahrává standardní video, režim časosběru pořizuje sérii fotografií v nastavených intervalech "
    "a vytvoří z nich video.",
    // pl
    "[Tryb wideo]\nMożesz wybrać tryb wideo lub tryb poklatkowy. Tryb wideo nagrywa zwykłe wideo, "
    "a tryb poklatkowy wykonuje serię zdjęć w ustalonych odstępach czasu i tworzy z nich wideo.",
};

// Main firmware 2.0 and later: video, timelapse and loop recording.
const Texts kVideoModeFrom2_0 = {
    // en
    "[Video Mode]\nYou can select the video mode to be video mode, timelapse mode, or loop "
    "recording mode. Video mode records a normal video. Timelaspe mode records series of photos at "
    "timed intervals and makes it into a video. Loop recording mode constantly records videos at "
    "timed intervals, replacing old video files when memory is full.",
    // fr
    "[Mode vidéo]\nVous pouvez choisir le mode vidéo, le mode time-lapse ou le mode enregistrement "
    "en boucle. Le mode vidéo enregistre une vidéo normale. Le mode time-lapse prend une série de "
    "photos à intervalles réguliers et en fait une vidéo. Le mode enregistrement en boucle "
    "enregistre des vidéos en continu par intervalles réguliers et remplace les anciens fichiers "
    "vidéo lorsque la mémoire est pleine.",
    // de
    "[Videomodus]\nSie können als Videomodus den Videomodus, den Zeitraffermodus oder den "
    "Endlosaufnahmemodus wählen. Der Videomodus nimmt ein normales Video auf. Der Zeitraffermodus "
    "nimmt in festen Abständen eine Reihe von Fotos auf und macht daraus ein Video. Der "
    "Endlosaufnahmemodus nimmt fortlaufend Videos in festen Abschnitten auf und überschreibt alte "
    "Videodateien, wenn der Speicher voll ist.",
    // it
    "[Modalità video]\nÈ possibile scegliere tra modalità video, modalità timelapse e modalità "
    "registrazione in loop. La modalità video registra un video normale. La modalità timelapse "
    "scatta una serie di foto a intervalli regolari e le trasforma in un video. La modalità "
    "registrazione in loop registra continuamente video a intervalli regolari, sostituendo i file "
    "video meno recenti quando la memoria è piena.",
    // ja
    "[ビデオモード]"
    "\nビデオモードは、ビデオモード、タイムラプスモード、ループ録画モードから選択できます。ビデオモ"
    "ードでは通常のビデオを録画します。タイムラプスモードでは一定の間隔で連続写真を撮影してビデオに"
    "します。ループ録画モードでは一定の間隔でビデオを連続録画し、メモリーがいっぱいになると古いビデ"
    "オファイルを置き換えます。",
    // ko
    "[비디오 모드]\n비디오 모드를 비디오 모드, 타임랩스 모드 또는 루프 녹화 모드로 선택할 수 "
    "있습니다. 비디오 모드는 일반 비디오를 녹화합니다. 타임랩스 모드는 일정한 간격으로 연속 사진을 "
    "찍어 비디오로 만듭니다. 루프 녹화 모드는 일정한 간격으로 비디오를 계속 녹화하며, 메모리가 "
    "가득 차면 오래된 비디오 파일을 교체합니다.",
    // es
    "[Modo vídeo]\nPuede elegir entre el modo vídeo, el modo timelapse y el modo de grabación en "
    "bucle. El modo vídeo graba un vídeo normal. El modo timelapse toma una serie de fotos a "
    "intervalos regulares y las convierte en un vídeo. El modo de grabación en bucle graba vídeos "
    "continuamente en intervalos regulares y sustituye los archivos de vídeo antiguos cuando la "
    "memoria está llena.",
    // nl
    "[Videomodus]\nU kunt kiezen tussen de videomodus, de timelapsemodus en de lusopnamemodus. De "
    "videomodus neemt een gewone video op. De timelapsemodus maakt met vaste tussenpozen een reeks "
    "foto's en maakt daar een video van. De lusopnamemodus neemt voortdurend video's op in vaste "
    "intervallen en vervangt oude videobestanden wanneer het geheugen vol is.",
    // ru
    "[Режим видео]\nВы можете выбрать режим видео, режим таймлапса или режим циклической записи. В "
    "режиме видео записывается обычное видео. В режиме таймлапса серия фотографий снимается через "
    "заданные интервалы и объединяется в видео. В режиме циклической записи видео непрерывно "
    "записывается отрезками заданной длины, а при заполнении памяти старые видеофайлы заменяются "
    "новыми.",
    // zh
    "[视频模式]"
    "\n您可以将视频模式选择为视频模式、延时摄影模式或循环录制模式。视频模式录制普通视频。延时摄影模"
    "式按定时间隔拍摄一系列照片并将其制作成视频。循环录制模式按定时间隔持续录制视频，存储空间已满时"
    "会替换旧的视频文件。",
    // fi
    "[Videotila]\nVoit valita videotilaksi tavallisen videotilan, aikavälikuvaustilan tai jatkuvan "
    "tallennuksen tilan. Videotila tallentaa tavallista videota. Aikavälikuvaustila ottaa sarjan "
    "kuvia määrävälein ja kokoaa niistä videon. Jatkuvan tallennuksen tila tallentaa videota "
    "jatkuvasti määrämittaisina jaksoina ja korvaa vanhat videotiedostot, kun muisti on täynnä.",
    // cs
    "[Režim videa]\nJako režim videa můžete zvolit režim videa, režim časosběru nebo režim "
    "smyčkového nahrávání. Režim videa nahrává běžné video. Režim časosběru pořizuje sérii "
    "fotografií v nastavených intervalech a vytvoří z nich video. Režim smyčkového nahrávání "
    "nepřetržitě nahrává videa v nastavených intervalech a po zaplnění paměti nahrazuje staré "
    "videosoubory.",
    // pl
    "[Tryb wideo]\nMożesz wybrać tryb wideo, tryb poklatkowy lub tryb nagrywania w pętli. Tryb "
    "wideo nagrywa zwykłe wideo. Tryb poklatkowy wykonuje serię zdjęć w ustalonych odstępach czasu "
    "i tworzy z nich wideo. Tryb nagrywania w pętli stale nagrywa wideo w ustalonych odcinkach, "
    "zastępując stare pliki wideo, gdy pamięć jest pełna.",
};

// Holds the help for the video resolution setting. All thirteen strings name the same three
// choices, 1080p/30fps, 720p/60fps and 720p/30fps, in that order. They use Latin digits and the
// same slash form in every language, including ja, ko and zh. The values live only inside plain
// literals, so adding, dropping or reordering a resolution means editing all thirteen strings by
// hand to keep the languages in step. As in the other tables, the text before "\n" is the
// localized setting name in brackets, and the text after it is the body.
const Texts kVideoResolution = {
    // en
    "[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or "
    "720p/30fps.",
    // fr
    "[Résolution vidéo]\nVous pouvez choisir la résolution vidéo 1080p/30fps, 720p/60fps ou "
    "720p/30fps.",
    // de
    "[Videoauflösung]\nSie können als Videoauflösung 1080p/30fps, 720p/60fps oder 720p/30fps "
    "wählen.",
    // it
    "[Risoluzione video]\nÈ possibile impostare la risoluzione video su 1080p/30fps, 720p/60fps o "
    "720p/30fps.",
    // ja
    "[ビデオ解像度]\nビデオ解像度は1080p/30fps、720p/60fps、720p/30fpsから選択できます。",
    // ko
    "[비디오 해상도]\n비디오 해상도를 1080p/30fps, 720p/60fps 또는 720p/30fps로 선택할 수 "
    "있습니다.",
    // es
    "[Resolución de vídeo]\nPuede elegir la resolución de vídeo 1080p/30fps, 720p/60fps o "
    "720p/30fps.",
    // nl
    "[Videoresolutie]\nU kunt als videoresolutie 1080p/30fps, 720p/60fps of 720p/30fps kiezen.",
    // ru
    "[Разрешение видео]\nВы можете выбрать разрешение видео 1080p/30fps, 720p/60fps или "
    "720p/30fps.",
    // zh
    "[视频分辨率]\n您可以将视频分辨率选择为 1080p/30fps、720p/60fps 或 720p/30fps。",
    // fi
    "[Videon tarkkuus]\nVoit valita videon tarkkuudeksi 1080p/30fps, 720p/60fps tai 720p/30fps.",
    // cs
    "[Rozlišení videa]\nJako rozlišení videa můžete zvolit 1080p/30fps, 720p/60fps nebo "
    "720p/30fps.",
    // pl
    "[Rozdzielczość wideo]\nMożesz wybrać rozdzielczość wideo 1080p/30fps, 720p/60fps lub "
    "720p/30fps.",
};

// Holds the help for the timelapse interval, with the same two choices in every language: 1 second
// or 10 seconds. The numbers sit inside grammar that depends on them. For example, de has "1
// Sekunde oder 10 Sekunden", fi has "1 sekunnin tai 10 sekuntia" and pl has "1 sekunda lub 10
// sekund". Changing a value can therefore also mean changing the noun form next to it, not just
// the digit. In ja, ko and zh the digits attach directly to the unit character, while zh puts
// spaces around the number.
const Texts kTimelapseInterval = {
    // en
    "[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 "
    "seconds.",
    // fr
    "[Intervalle time-lapse]\nVous pouvez choisir un intervalle time-lapse de 1 seconde ou de 10 "
    "secondes.",
    // de
    "[Zeitrafferintervall]\nSie können als Zeitrafferintervall 1 Sekunde oder 10 Sekunden wählen.",
    // it
    "[Intervallo timelapse]\nÈ possibile impostare l'intervallo timelapse su 1 secondo o 10 "
    "secondi.",
    // ja
    "[タイムラプス間隔]\nタイムラプス間隔は1秒または10秒から選択できます。",
    // ko
    "[타임랩스 간격]\n타임랩스 간격을 1초 또는 10초로 선택할 수 있습니다.",
    // es
    "[Intervalo de timelapse]\nPuede elegir un intervalo de timelapse de 1 segundo o de 10 "
    "segundos.",
    // nl
    "[Timelapse-interval]\nU kunt als timelapse-interval 1 seconde of 10 seconden kiezen.",
    // ru
    "[Интервал таймлапса]\nВы можете выбрать интервал таймлапса: 1 секунда или 10 секунд.",
    // zh
    "[延时摄影间隔]\n您可以将延时摄影间隔选择为 1 秒或 10 秒。",
    // fi
    "[Aikavälikuvauksen väli]\nVoit valita aikavälikuvauksen väliksi 1 sekunnin tai 10 sekuntia.",
    // cs
    "[Interval časosběru]\nJako interval časosběru můžete zvolit 1 sekundu nebo 10 sekund.",
    // pl
    "[Interwał zdjęć poklatkowych]\nMożesz wybrać interwał zdjęć poklatkowych 1 sekunda lub 10 "
    "sekund.",
};

// Holds the help for the video tagging interval, with three choices in every language: 1, 3 and 5
// minutes. The unit spelling differs between entries: en has "1 min, 3 mins, or 5 mins", de uses
// "Min." with a period, and ja, ko and zh attach the unit directly after the digit. The next
// table, kLoopRecordingInterval, offers the same three values under a different title. The two are
// separate objects with no shared data, so changing one list of minutes leaves the other unchanged
// unless both are edited.
const Texts kVideoTaggingInterval = {
    // en
    "[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 "
    "mins.",
    // fr
    "[Intervalle de marquage vidéo]\nVous pouvez choisir un intervalle de marquage vidéo de 1 min, "
    "3 min ou 5 min.",
    // de
    "[Video-Markierungsintervall]\nSie können als Video-Markierungsintervall 1 Min., 3 Min. oder 5 "
    "Min. wählen.",
    // it
    "[Intervallo tag video]\nÈ possibile impostare l'intervallo tag video su 1 min, 3 min o 5 min.",
    // ja
    "[ビデオタグ付け間隔]\nビデオタグ付け間隔は1分、3分、5分から選択できます。",
    // ko
    "[비디오 태그 간격]\n비디오 태그 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    // es
    "[Intervalo de etiquetado de vídeo]\nPuede elegir un intervalo de etiquetado de vídeo de 1 "
    "min, 3 min o 5 min.",
    // nl
    "[Interval videomarkering]\nU kunt als interval voor videomarkering 1 min, 3 min of 5 min "
    "kiezen.",
    // ru
    "[Интервал меток видео]\nВы можете выбрать интервал меток видео: 1 мин, 3 мин или 5 мин.",
    // zh
    "[视频标记间隔]\n您可以将视频标记间隔选择为 1 分钟、3 分钟或 5 分钟。",
    // fi
    "[Videon merkintäväli]\nVoit valita videon merkintäväliksi 1 min, 3 min tai 5 min.",
    // cs
    "[Interval označování videa]\nJako interval označování videa můžete zvolit 1 min, 3 min nebo 5 "
    "min.",
    // pl
    "[Interwał znaczników wideo]\nMożesz wybrać interwał znaczników wideo 1 min, 3 min lub 5 min.",
};

// Holds the help for the loop recording interval, again as thirteen strings in the file's fixed
// language order. Each lists 1, 3 and 5 minutes, the same values as kVideoTaggingInterval, but
// with its own title and wording. Of the two video mode texts above, only kVideoModeFrom2_0
// describes loop recording mode, so this interval text matches that one. The ru, fi and pl bodies
// describe the mode there as recording in segments of set length, and this table supplies the
// lengths those sentences leave open.
const Texts kLoopRecordingInterval = {
    // en
    "[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or "
    "5 mins.",
    // fr
    "[Intervalle d'enregistrement en boucle]\nVous pouvez choisir un intervalle d'enregistrement "
    "en boucle de 1 min, 3 min ou 5 min.",
    // de
    "[Endlosaufnahme-Intervall]\nSie können als Endlosaufnahme-Intervall 1 Min., 3 Min. oder 5 "
    "Min. wählen.",
    // it
    "[Intervallo registrazione in loop]\nÈ possibile impostare l'intervallo di registrazione in "
    "loop su 1 min, 3 min o 5 min.",
    // ja
    "[ループ録画間隔]\nループ録画間隔は1分、3分、5分から選択できます。",
    // ko
    "[루프 녹화 간격]\n루프 녹화 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    // es
    "[Intervalo de grabación en bucle]\nPuede elegir un intervalo de grabación en bucle de 1 min, "
    "3 min o 5 min.",
    // nl
    "[Interval lusopname]\nU kunt als interval voor lusopname 1 min, 3 min of 5 min kiezen.",
    // ru
    "[Интервал циклической записи]\nВы можете выбрать интервал циклической записи: 1 мин, 3 мин "
    "или 5 мин.",
    // zh
    "[循环录制间隔]\n您可以将循环录制间隔选择为 1 分钟、3 分钟或 5 分钟。",
    // fi
    "[Jatkuvan tallennuksen väli]\nVoit valita jatkuvan tallennuksen väliksi 1 min, 3 min tai 5 "
    "min.",
    // cs
    "[Interval smyčkového nahrávání]\nJako interval smyčkového nahrávání můžete zvolit 1 min, 3 "
    "min nebo 5 min.",
    // pl
    "[Interwał nagrywania w pętli]\nMożesz wybrać interwał nagrywania w pętli 1 min, 3 min lub 5 "
    "min.",
};

// Holds the help for video microphone gain. Every language offers three levels, always listed in
// the order low, medium, high. No numeric gain values appear in any of the strings, only the level
// words. The bodies differ in verb: some, such as fr, de and es, speak of adjusting or setting the
// gain, while others speak of selecting it. The bracketed titles also vary in the term used for
// gain, for example "Mikrofonpegel" in de and "Уровень микрофона" in ru. A translator matching
// titles against the settings sheet should therefore compare by position, not by word.
const Texts kVideoMicrophoneGain = {
    // en
    "[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, "
    "or high.",
    // fr
    "[Gain du micro vidéo]\nVous pouvez régler le gain du microphone de vos vidéos sur faible, "
    "moyen ou élevé.",
    // de
    "[Video-Mikrofonpegel]\nSie können den Mikrofonpegel Ihrer Videos auf niedrig, mittel oder "
    "hoch einstellen.",
    // it
    "[Guadagno microfono video]\nÈ possibile impostare il guadagno del microfono nei video su "
    "basso, medio o alto.",
    // ja
    "[ビデオマイクゲイン]\nビデオのマイクゲインは低、中、高から選択できます。",
    // ko
    "[비디오 마이크 게인]\n비디오의 마이크 게인을 낮음, 보통 또는 높음으로 선택할 수 있습니다.",
    // es
    "[Ganancia del micrófono de vídeo]\nPuede ajustar la ganancia del micrófono de sus vídeos en "
    "baja, media o alta.",
    // nl
    "[Microfoonversterking video]\nU kunt de microfoonversterking van uw video's instellen op "
    "laag, gemiddeld of hoog.",
    // ru
    "[Уровень микрофона видео]\nВы можете выбрать уровень микрофона при записи видео: низкий, "
    "средний или высокий.",
    // zh
    "[视频麦克风增益]\n您可以将视频的麦克风增益选择为低、中或高。",
    // fi
    "[Videon mikrofonin vahvistus]\nVoit valita videoiden mikrofonin vahvistukseksi matalan, "
    "keskisuuren tai korkean.",
    // cs
    "[Zisk mikrofonu videa]\nZisk mikrofonu pro video můžete nastavit na nízký, střední nebo "
    "vysoký.",
    // pl
    "[Poziom mikrofonu wideo]\nMożesz ustawić poziom mikrofonu podczas nagrywania wideo na niski, "
    "średni lub wysoki.",
};

// Holds the help for the date caption setting, which has two states, record or hide. It also adds
// a sentence that the date syncs with the phone when the camera is turned on. Unlike the two
// tables after it, no string here holds a "%@" placeholder. The camera's product name stays in
// Latin letters in every language. In ja the literal breaks inside that name, and in zh it breaks
// just after it. In both, the trailing space at the end of the first piece is the only separator
// kept once the adjacent literals are joined.
const Texts kDateCaption = {
    // en
    "[Date Caption]\nYou can record or hide date caption during video recording. Turn on the "
    "HALMUN Camera and the date will be synced with your phone automatically.",
    // fr
    "[Date en surimpression]\nVous pouvez enregistrer ou masquer la date en surimpression pendant "
    "l'enregistrement vidéo. Allumez la HALMUN Camera : la date sera synchronisée automatiquement "
    "avec votre téléphone.",
    // de
    "[Datumseinblendung]\nSie können das Datum bei der Videoaufnahme einblenden oder ausblenden. "
    "Schalten Sie die HALMUN Camera ein; das Datum wird dann automatisch mit Ihrem Telefon "
    "synchronisiert.",
    // it
    "[Didascalia data]\nÈ possibile registrare o nascondere la didascalia con la data durante la "
    "registrazione video. Accendere la HALMUN Camera: la data verrà sincronizzata automaticamente "
    "con il telefono.",
    // ja
    "[日付キャプション]"
    "\nビデオ録画中に日付キャプションを記録するか非表示にするかを選択できます。HALMUN "
    "Cameraの電源を入れると、日付が電話と自動的に同期されます。",
    // ko
    "[날짜 캡션]\n비디오 녹화 중 날짜 캡션을 기록하거나 숨길 수 있습니다. HALMUN Camera를 켜면 "
    "날짜가 휴대폰과 자동으로 동기화됩니다.",
    // es
    "[Leyenda de fecha]\nPuede grabar u ocultar la leyenda de fecha durante la grabación de vídeo. "
    "Encienda la HALMUN Camera y la fecha se sincronizará automáticamente con su teléfono.",
    // nl
    "[Datumweergave]\nU kunt de datum tijdens het opnemen van video laten vastleggen of verbergen. "
    "Zet de HALMUN Camera aan; de datum wordt dan automatisch met uw telefoon gesynchroniseerd.",
    // ru
    "[Отметка даты]\nВо время записи видео отметку даты можно записывать или скрывать. Включите "
    "HALMUN Camera, и дата автоматически синхронизируется с телефоном.",
    // zh
    "[日期标注]\n您可以在录制视频时记录或隐藏日期标注。开启 HALMUN Camera "
    "后，日期将自动与您的手机同步。",
    // fi
    "[Päivämääräteksti]\nVoit tallentaa tai piilottaa päivämäärätekstin videota tallennettaessa. "
    "Kytke HALMUN Camera päälle, niin päivämäärä synkronoidaan puhelimesi kanssa automaattisesti.",
    // cs
    "[Popisek data]\nBěhem nahrávání videa můžete popisek data zaznamenat nebo skrýt. Zapněte "
    "HALMUN Camera a datum se automaticky synchronizuje s telefonem.",
    // pl
    "[Znacznik daty]\nPodczas nagrywania wideo możesz zapisywać lub ukrywać znacznik daty. Włącz "
    "HALMUN Camera, a data zostanie automatycznie zsynchronizowana z telefonem.",
};

// Both "%@" take the title.
const Texts kSpeakerSoundRecording = {
    // en
    "[Speaker Sound Recording]\nYou can choose to turn on %@ and record everything you hear "
    "through your speakers as well as your voice during video recording. Turn off %@ if you want "
    "to record your voice only.",
    // fr
    "[Enregistrement du son des haut-parleurs]\nVous pouvez activer %@ pour enregistrer, pendant "
    "l'enregistrement vidéo, tout ce que vous entendez dans vos haut-parleurs ainsi que votre "
    "voix. Désactivez %@ si vous souhaitez enregistrer uniquement votre voix.",
    // de
    "[Lautsprecherton aufnehmen]\nSie können %@ einschalten, um bei der Videoaufnahme alles, was "
    "Sie über Ihre Lautsprecher hören, zusammen mit Ihrer Stimme aufzunehmen. Schalten Sie %@ aus, "
    "wenn Sie nur Ihre Stimme aufnehmen möchten.",
    // it
    "[Registrazione audio altoparlanti]\nÈ possibile attivare %@ per registrare durante la "
    "registrazione video tutto ciò che si sente dagli altoparlanti, oltre alla propria voce. "
    "Disattivare %@ per registrare solo la propria voce.",
    // ja
    "[スピーカー音声録音]\n%@"
    "をオンにすると、ビデオ録画中に自分の声に加えて、スピーカーから聞こえるすべての音を録音できます"
    "。自分の声だけを録音したい場合は、%@をオフにしてください。",
    // ko
    "[스피커 사운드 녹음]\n%@을(를) 켜면 비디오 녹화 중에 목소리와 함께 스피커로 들리는 모든 "
    "소리를 녹음할 수 있습니다. 목소리만 녹음하려면 %@을(를) 끄십시오.",
    // es
    "[Grabación del sonido de los altavoces]\nPuede activar %@ para grabar, durante la grabación "
    "de vídeo, todo lo que oye por los altavoces además de su voz. Desactive %@ si solo quiere "
    "grabar su voz.",
    // nl
    "[Luidsprekergeluid opnemen]\nU kunt %@ inschakelen om tijdens het opnemen van video alles wat "
    "u via uw luidsprekers hoort samen met uw stem op te nemen. Schakel %@ uit als u alleen uw "
    "stem wilt opnemen.",
    // ru
    "[Запись звука динамиков]\nВы можете включить функцию «%@», чтобы во время записи видео "
    "записывать всё, что вы слышите в динамиках, вместе с вашим голосом. Отключите функцию «%@», "
    "если хотите записывать только свой голос.",
    // zh
    "[扬声器声音录制]\n您可以开启%@"
    "，在录制视频时录下您通过扬声器听到的所有声音以及您的声音。如果只想录制您的声音，请关闭%@。",
    // fi
    "[Kaiutinäänen tallennus]\nVoit ottaa käyttöön asetuksen %@, jolloin videota kuvattaessa "
    "tallentuu oman äänesi lisäksi kaikki, mitä kuulet kaiuttimista. Poista asetus %@ käytöstä, "
    "jos haluat tallentaa vain oman äänesi.",
    // cs
    "[Nahrávání zvuku reproduktorů]\nMůžete zapnout funkci %@ a během nahrávání videa zaznamenávat "
    "vše, co slyšíte v reproduktorech, spolu se svým hlasem. Pokud chcete nahrávat pouze svůj "
    "hlas, funkci %@ vypněte.",
    // pl
    "[Nagrywanie dźwięku z głośników]\nMożesz włączyć funkcję %@, aby podczas nagrywania wideo "
    "rejestrować wszystko, co słyszysz w głośnikach, oraz swój głos. Wyłącz funkcję %@, jeśli "
    "chcesz nagrywać tylko swój głos.",
};

// Both "%@" take the title.
const Texts kAutoCameraSleep = {
    // en
    "[Auto Camera Sleep]\nYou can choose to turn on %@ and set the camera to automatically power "
    "off after five minutes of inactivity. Turn off %@ if you do not want your camera to turn off "
    "automatically.",
    // fr
    "[Veille auto de la caméra]\nVous pouvez activer %@ pour que la caméra s'éteigne "
    "automatiquement après cinq minutes d'inactivité. Désactivez %@ si vous ne souhaitez pas que "
    "la caméra s'éteigne automatiquement.",
    // de
    "[Automatischer Kamera-Ruhezustand]\nSie können %@ einschalten, damit sich die Kamera nach "
    "fünf Minuten Inaktivität automatisch ausschaltet. Schalten Sie %@ aus, wenn sich Ihre Kamera "
    "nicht automatisch ausschalten soll.",
    // it
    "[Sospensione automatica videocamera]\nÈ possibile attivare %@ per far spegnere "
    "automaticamente la videocamera dopo cinque minuti di inattività. Disattivare %@ se non si "
    "desidera che la videocamera si spenga automaticamente.",
    // ja
    "[カメラ自動スリープ]\n%@"
    "をオンにすると、操作のない状態が5分続いたときにカメラの電源が自動的に切れるように設定できます"
    "。カメラの電源を自動的に切りたくない場合は、%@をオフにしてください。",
    // ko
    "[카메라 자동 절전]\n%@을(를) 켜면 5분 동안 사용하지 않을 때 카메라 전원이 자동으로 꺼지도록 "
    "설정할 수 있습니다. 카메라가 자동으로 꺼지지 않게 하려면 %@을(를) 끄십시오.",
    // es
    "[Suspensión automática de la cámara]\nPuede activar %@ para que la cámara se apague "
    "automáticamente tras cinco minutos de inactividad. Desactive %@ si no quiere que la cámara se "
    "apague automáticamente.",
    // nl
    "[Automatische slaapstand camera]\nU kunt %@ inschakelen zodat de camera na vijf minuten "
    "zonder activiteit automatisch wordt uitgeschakeld. Schakel %@ uit als u niet wilt dat de "
    "camera automatisch wordt uitgeschakeld.",
    // ru
    "[Автоматический спящий режим камеры]\nВы можете включить функцию «%@», чтобы камера "
    "автоматически выключалась после пяти минут бездействия. Отключите функцию «%@», если не "
    "хотите, чтобы камера выключалась автоматически.",
    // zh
    "[相机自动休眠]\n您可以开启%@，让相机在闲置五分钟后自动关机。如果不希望相机自动关机，请关闭%@"
    "。",
    // fi
    "[Kameran automaattinen lepotila]\nVoit ottaa käyttöön asetuksen %@, jolloin kamera sammuu "
    "automaattisesti, kun sitä ei ole käytetty viiteen minuuttiin. Poista asetus %@ käytöstä, jos "
    "et halua kameran sammuvan automaattisesti.",
    // cs
    "[Automatický spánek kamery]\nMůžete zapnout funkci %@, aby se kamera po pěti minutách "
    "nečinnosti automaticky vypnula. Pokud nechcete, aby se kamera vypínala automaticky, funkci %@ "
    "vypněte.",
    // pl
    "[Automatyczne usypianie kamery]\nMożesz włączyć funkcję %@, aby kamera automatycznie "
    "wyłączała się po pięciu minutach bezczynności. Wyłącz funkcję %@, jeśli nie chcesz, aby "
    "kamera wyłączała się automatycznie.",
};

}  // namespace ui_text::help
