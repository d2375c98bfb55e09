// The main controller's menu items, button tooltips and the save prompt of the settings pages.
#include "text/messages.h"

namespace ui_text::messages {

// Title of the Help menu; Dutch writes the same word as English.
const Texts kMenuHelp = {
    "Help",      // en
    "Aide",      // fr
    "Hilfe",     // de
    "Aiuto",     // it
    "ヘルプ",    // ja
    "도움말",    // ko
    "Ayuda",     // es
    "Help",      // nl
    "Справка",   // ru
    "帮助",      // zh
    "Ohje",      // fi
    "Nápověda",  // cs
    "Pomoc",     // pl
};

// Menu items filled with the edition's title.
const Texts kMenuItemAbout = {
    "About %@",               // en
    "À propos de %@",         // fr
    "Über %@",                // de
    "Informazioni su %@",     // it
    "%@について",             // ja
    "%@ 정보",                // ko
    "Acerca de %@",           // es
    "Over %@",                // nl
    "О программе %@",         // ru
    "关于 %@",                // zh
    "Tietoja ohjelmasta %@",  // fi
    "O aplikaci %@",          // cs
    "O programie %@",         // pl
};

const Texts kMenuItemHideThis = {
    "Hide %@",        // en
    "Masquer %@",     // fr
    "%@ ausblenden",  // de
    "Nascondi %@",    // it
    "%@を非表示",     // ja
    "%@ 가리기",      // ko
    "Ocultar %@",     // es
    "Verberg %@",     // nl
    "Скрыть %@",      // ru
    "隐藏 %@",        // zh
    "Piilota %@",     // fi
    "Skrýt %@",       // cs
    "Ukryj %@",       // pl
};

const Texts kMenuItemQuit = {
    "Quit %@",       // en
    "Quitter %@",    // fr
    "%@ beenden",    // de
    "Esci da %@",    // it
    "%@を終了",      // ja
    "%@ 종료",       // ko
    "Salir de %@",   // es
    "Stop %@",       // nl
    "Завершить %@",  // ru
    "退出 %@",       // zh
    "Lopeta %@",     // fi
    "Ukončit %@",    // cs
    "Zakończ %@",    // pl
};

// Other menu items.
const Texts kMenuItemHideOthers = {
    "Hide Others",         // en
    "Masquer les autres",  // fr
    "Andere ausblenden",   // de
    "Nascondi altre",      // it
    "ほかを非表示",        // ja
    "기타 가리기",         // ko
    "Ocultar otros",       // es
    "Verberg andere",      // nl
    "Скрыть остальные",    // ru
    "隐藏其他",            // zh
    "Piilota muut",        // fi
    "Skrýt ostatní",       // cs
    "Ukryj pozostałe",     // pl
};

const Texts kMenuItemShowAll = {
    "Show All",         // en
    "Tout afficher",    // fr
    "Alle einblenden",  // de
    "Mostra tutte",     // it
    "すべてを表示",     // ja
    "모두 보기",        // ko
    "Mostrar todo",     // es
    "Toon alles",       // nl
    "Показать все",     // ru
    "全部显示",         // zh
    "Näytä kaikki",     // fi
    "Zobrazit vše",     // cs
    "Pokaż wszystkie",  // pl
};

const Texts kMenuItemOnlineHelp = {
    "Online Help",          // en
    "Aide en ligne",        // fr
    "Online-Hilfe",         // de
    "Guida online",         // it
    "オンラインヘルプ",     // ja
    "온라인 도움말",        // ko
    "Ayuda en línea",       // es
    "Online-help",          // nl
    "Справка в Интернете",  // ru
    "在线帮助",             // zh
    "Verkko-ohje",          // fi
    "Online nápověda",      // cs
    "Pomoc online",         // pl
};

const Texts kMenuItemDiagnosticLog = {
    "Diagnostic Log",           // en
    "Journal de diagnostic",    // fr
    "Diagnoseprotokoll",        // de
    "Registro diagnostico",     // it
    "診断ログ",                 // ja
    "진단 로그",                // ko
    "Registro de diagnóstico",  // es
    "Diagnostisch logboek",     // nl
    "Журнал диагностики",       // ru
    "诊断日志",                 // zh
    "Diagnostiikkaloki",        // fi
    "Diagnostický protokol",    // cs
    "Dziennik diagnostyczny",   // pl
};

const Texts kMenuItemShowPrecaution = {
    "Show Precaution",               // en
    "Afficher la mise en garde",     // fr
    "Vorsichtshinweis anzeigen",     // de
    "Mostra avvertenza",             // it
    "注意事項を表示",                // ja
    "주의 사항 보기",                // ko
    "Mostrar advertencia",           // es
    "Waarschuwing tonen",            // nl
    "Показать предупреждение",       // ru
    "显示注意事项",                  // zh
    "Näytä varoitus",                // fi
    "Zobrazit bezpečnostní pokyny",  // cs
    "Pokaż środki ostrożności",      // pl
};

// Keyboard-shortcut item: the form, and the word for showing (shortcuts hidden) or hiding
// (shortcuts shown).
const Texts kMenuItemKeyboardShortcut = {
    "%@ Keyboard Shortcut",          // en
    "%@ les raccourcis clavier",     // fr
    "Tastenkürzel %@",               // de
    "%@ scorciatoie da tastiera",    // it
    "キーボードショートカットを%@",  // ja
    "키보드 단축키 %@",              // ko
    "%@ atajos de teclado",          // es
    "Sneltoetsen %@",                // nl
    "%@ сочетания клавиш",           // ru
    "%@键盘快捷键",                  // zh
    "%@ pikanäppäimet",              // fi
    "%@ klávesové zkratky",          // cs
    "%@ skróty klawiaturowe",        // pl
};

const Texts kWordShow = {
    "Show",        // en
    "Afficher",    // fr
    "einblenden",  // de
    "Mostra",      // it
    "表示",        // ja
    "보기",        // ko
    "Mostrar",     // es
    "tonen",       // nl
    "Показать",    // ru
    "显示",        // zh
    "Näytä",       // fi
    "Zobrazit",    // cs
    "Pokaż",       // pl
};

const Texts kWordHide = {
    "Hide",        // en
    "Masquer",     // fr
    "ausblenden",  // de
    "Nascondi",    // it
    "非表示",      // ja
    "가리기",      // ko
    "Ocultar",     // es
    "verbergen",   // nl
    "Скрыть",      // ru
    "隐藏",        // zh
    "Piilota",     // fi
    "Skrýt",       // cs
    "Ukryj",       // pl
};

// Question of the settings pages when they are left with unsaved changes, filled with the
// settings page title.
const Texts kPromptSave = {
    "Would you like to save %@ changes?",                              // en
    "Voulez-vous enregistrer les modifications apportées à « %@ » ?",  // fr
    "Möchten Sie die Änderungen unter „%@“ speichern?",                // de
    "Salvare le modifiche in “%@”?",                                   // it
    "%@の変更を保存しますか？",                                        // ja
    "%@ 변경 사항을 저장하시겠습니까?",                                // ko
    "¿Desea guardar los cambios de «%@»?",                             // es
    "Wilt u de wijzigingen in %@ opslaan?",                            // nl
    "Сохранить изменения в разделе «%@»?",                             // ru
    "是否保存对%@的更改？",                                            // zh
    "Haluatko tallentaa kohteen %@ muutokset?",                        // fi
    "Chcete uložit změny v %@?",                                       // cs
    "Czy zapisać zmiany w sekcji %@?",                                 // pl
};

}  // namespace ui_text::messages
