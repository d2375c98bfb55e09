// Language names: the 21 languages (13 UI languages and the further voice-prompt languages of
// the firmware) written in each UI language, and the title of the language selection.
#include "text/messages.h"

namespace ui_text::messages {

// By language-name index; the English names are the keys under which languages are stored.
const std::array<Texts, 21> kLanguageNames = {{
    // 0 English
    {
        "English",     // en
        "Anglais",     // fr
        "Englisch",    // de
        "Inglese",     // it
        "英語",        // ja
        "영어",        // ko
        "Inglés",      // es
        "Engels",      // nl
        "Английский",  // ru
        "英语",        // zh
        "Englanti",    // fi
        "Angličtina",  // cs
        "Angielski",   // pl
    },
    // 1 French
    {
        "French",         // en
        "Français",       // fr
        "Französisch",    // de
        "Francese",       // it
        "フランス語",     // ja
        "프랑스어",       // ko
        "Francés",        // es
        "Frans",          // nl
        "Французский",    // ru
        "法语",           // zh
        "Ranska",         // fi
        "Francouzština",  // cs
        "Francuski",      // pl
    },
    // 2 German
    {
        "German",     // en
        "Allemand",   // fr
        "Deutsch",    // de
        "Tedesco",    // it
        "ドイツ語",   // ja
        "독일어",     // ko
        "Alemán",     // es
        "Duits",      // nl
        "Немецкий",   // ru
        "德语",       // zh
        "Saksa",      // fi
        "Němčina",    // cs
        "Niemiecki",  // pl
    },
    // 3 Italian
    {
        "Italian",      // en
        "Italien",      // fr
        "Italienisch",  // de
        "Italiano",     // it
        "イタリア語",   // ja
        "이탈리아어",   // ko
        "Italiano",     // es
        "Italiaans",    // nl
        "Итальянский",  // ru
        "意大利语",     // zh
        "Italia",       // fi
        "Italština",    // cs
        "Włoski",       // pl
    },
    // 4 Japanese
    {
        "Japanese",    // en
        "Japonais",    // fr
        "Japanisch",   // de
        "Giapponese",  // it
        "日本語",      // ja
        "일본어",      // ko
        "Japonés",     // es
        "Japans",      // nl
        "Японский",    // ru
        "日语",        // zh
        "Japani",      // fi
        "Japonština",  // cs
        "Japoński",    // pl
    },
    // 5 Korean
    {
        "Korean",      // en
        "Coréen",      // fr
        "Koreanisch",  // de
        "Coreano",     // it
        "韓国語",      // ja
        "한국어",      // ko
        "Coreano",     // es
        "Koreaans",    // nl
        "Корейский",   // ru
        "韩语",        // zh
        "Korea",       // fi
        "Korejština",  // cs
        "Koreański",   // pl
    },
    // 6 Spanish
    {
        "Spanish",      // en
        "Espagnol",     // fr
        "Spanisch",     // de
        "Spagnolo",     // it
        "スペイン語",   // ja
        "스페인어",     // ko
        "Español",      // es
        "Spaans",       // nl
        "Испанский",    // ru
        "西班牙语",     // zh
        "Espanja",      // fi
        "Španělština",  // cs
        "Hiszpański",   // pl
    },
    // 7 Dutch
    {
        "Dutch",           // en
        "Néerlandais",     // fr
        "Niederländisch",  // de
        "Olandese",        // it
        "オランダ語",      // ja
        "네덜란드어",      // ko
        "Neerlandés",      // es
        "Nederlands",      // nl
        "Нидерландский",   // ru
        "荷兰语",          // zh
        "Hollanti",        // fi
        "Nizozemština",    // cs
        "Niderlandzki",    // pl
    },
    // 8 Russian
    {
        "Russian",   // en
        "Russe",     // fr
        "Russisch",  // de
        "Russo",     // it
        "ロシア語",  // ja
        "러시아어",  // ko
        "Ruso",      // es
        "Russisch",  // nl
        "Русский",   // ru
        "俄语",      // zh
        "Venäjä",    // fi
        "Ruština",   // cs
        "Rosyjski",  // pl
    },
    // 9 Chinese
    {
        "Chinese",     // en
        "Chinois",     // fr
        "Chinesisch",  // de
        "Cinese",      // it
        "中国語",      // ja
        "중국어",      // ko
        "Chino",       // es
        "Chinees",     // nl
        "Китайский",   // ru
        "中文",        // zh
        "Kiina",       // fi
        "Čínština",    // cs
        "Chiński",     // pl
    },
    // 10 Finnish
    {
        "Finnish",         // en
        "Finnois",         // fr
        "Finnisch",        // de
        "Finlandese",      // it
        "フィンランド語",  // ja
        "핀란드어",        // ko
        "Finés",           // es
        "Fins",            // nl
        "Финский",         // ru
        "芬兰语",          // zh
        "Suomi",           // fi
        "Finština",        // cs
        "Fiński",          // pl
    },
    // 11 Czech
    {
        "Czech",        // en
        "Tchèque",      // fr
        "Tschechisch",  // de
        "Ceco",         // it
        "チェコ語",     // ja
        "체코어",       // ko
        "Checo",        // es
        "Tsjechisch",   // nl
        "Чешский",      // ru
        "捷克语",       // zh
        "Tšekki",       // fi
        "Čeština",      // cs
        "Czeski",       // pl
    },
    // 12 Polish
    {
        "Polish",        // en
        "Polonais",      // fr
        "Polnisch",      // de
        "Polacco",       // it
        "ポーランド語",  // ja
        "폴란드어",      // ko
        "Polaco",        // es
        "Pools",         // nl
        "Польский",      // ru
        "波兰语",        // zh
        "Puola",         // fi
        "Polština",      // cs
        "Polski",        // pl
    },
    // 13 Danish
    {
        "Danish",        // en
        "Danois",        // fr
        "Dänisch",       // de
        "Danese",        // it
        "デンマーク語",  // ja
        "덴마크어",      // ko
        "Danés",         // es
        "Deens",         // nl
        "Датский",       // ru
        "丹麦语",        // zh
        "Tanska",        // fi
        "Dánština",      // cs
        "Duński",        // pl
    },
    // 14 Norwegian
    {
        "Norwegian",     // en
        "Norvégien",     // fr
        "Norwegisch",    // de
        "Norvegese",     // it
        "ノルウェー語",  // ja
        "노르웨이어",    // ko
        "Noruego",       // es
        "Noors",         // nl
        "Норвежский",    // ru
        "挪威语",        // zh
        "Norja",         // fi
        "Norština",      // cs
        "Norweski",      // pl
    },
    // 15 Swedish
    {
        "Swedish",         // en
        "Suédois",         // fr
        "Schwedisch",      // de
        "Svedese",         // it
        "スウェーデン語",  // ja
        "스웨덴어",        // ko
        "Sueco",           // es
        "Zweeds",          // nl
        "Шведский",        // ru
        "瑞典语",          // zh
        "Ruotsi",          // fi
        "Švédština",       // cs
        "Szwedzki",        // pl
    },
    // 16 Turkish
    {
        "Turkish",    // en
        "Turc",       // fr
        "Türkisch",   // de
        "Turco",      // it
        "トルコ語",   // ja
        "터키어",     // ko
        "Turco",      // es
        "Turks",      // nl
        "Турецкий",   // ru
        "土耳其语",   // zh
        "Turkki",     // fi
        "Turečtina",  // cs
        "Turecki",    // pl
    },
    // 17 Hungarian
    {
        "Hungarian",     // en
        "Hongrois",      // fr
        "Ungarisch",     // de
        "Ungherese",     // it
        "ハンガリー語",  // ja
        "헝가리어",      // ko
        "Húngaro",       // es
        "Hongaars",      // nl
        "Венгерский",    // ru
        "匈牙利语",      // zh
        "Unkari",        // fi
        "Maďarština",    // cs
        "Węgierski",     // pl
    },
    // 18 Portuguese
    {
        "Portuguese",     // en
        "Portugais",      // fr
        "Portugiesisch",  // de
        "Portoghese",     // it
        "ポルトガル語",   // ja
        "포르투갈어",     // ko
        "Portugués",      // es
        "Portugees",      // nl
        "Португальский",  // ru
        "葡萄牙语",       // zh
        "Portugali",      // fi
        "Portugalština",  // cs
        "Portugalski",    // pl
    },
    // 19 Hebrew
    {
        "Hebrew",       // en
        "Hébreu",       // fr
        "Hebräisch",    // de
        "Ebraico",      // it
        "ヘブライ語",   // ja
        "히브리어",     // ko
        "Hebreo",       // es
        "Hebreeuws",    // nl
        "Иврит",        // ru
        "希伯来语",     // zh
        "Heprea",       // fi
        "Hebrejština",  // cs
        "Hebrajski",    // pl
    },
    // 20 Greek
    {
        "Greek",       // en
        "Grec",        // fr
        "Griechisch",  // de
        "Greco",       // it
        "ギリシャ語",  // ja
        "그리스어",    // ko
        "Griego",      // es
        "Grieks",      // nl
        "Греческий",   // ru
        "希腊语",      // zh
        "Kreikka",     // fi
        "Řečtina",     // cs
        "Grecki",      // pl
    },
}};

// Title of the language selection, its menu item and the tooltip of the language button.
const Texts kLanguageManager = {
    "Manager Software Language",          // en
    "Langue du logiciel gestionnaire",    // fr
    "Sprache der Manager-Software",       // de
    "Lingua del software gestore",        // it
    "マネージャーソフトウェアの言語",     // ja
    "매니저 소프트웨어 언어",             // ko
    "Idioma del software administrador",  // es
    "Taal van het beheerprogramma",       // nl
    "Язык программы-менеджера",           // ru
    "管理器软件语言",                     // zh
    "Hallintaohjelman kieli",             // fi
    "Jazyk softwaru správce",             // cs
    "Język oprogramowania menedżera",     // pl
};

}  // namespace ui_text::messages
