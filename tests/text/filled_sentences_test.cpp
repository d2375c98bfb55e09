// Every sentence that code fills with a word or puts together from two sentences, in every
// language, with every word it can receive: the languages that decline read exactly as the table
// says, and no language doubles a word, starts a sentence in lower case after a full stop, or
// joins Japanese and Chinese sentences with a Latin stop.
#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/flashing_texts.h"
#include "text/menu_texts.h"
#include "text/recognition_texts.h"
#include "text/sentences.h"
#include "text/settings_frame_texts.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include "letters.h"

#include <edition.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui_text {
namespace {

// A sentence filled in the way the application fills it, named for the expected-text table.
struct Filled {
  // Key under which the text is looked up in kExpected and shown in failure traces; names must be
  // unique within one language, since the declining test stores texts in a map by name.
  std::string name;
  // The filled text exactly as the catalogs and joining helpers return it.
  std::string text;
};

// The status catalogs return an optional; an empty optional becomes the empty string, so every
// call below still has a string to join.
std::string status(std::optional<std::string> text) {
  return text.value_or("");
}

// Produces, for one UI language, every filled or joined sentence under an English name that does
// not depend on the language. The same name can therefore be compared across languages and against
// kExpected.
std::vector<Filled> everyFilledSentence(int language) {
  std::vector<Filled> all;
  // Captures by reference and appends to the local vector, moving both strings in.
  const auto add = [&](std::string name, std::string text) {
    all.push_back({std::move(name), std::move(text)});
  };
  // The save failures of the settings pages: the reason alone and after the failed text.
  const struct {
    const char* name;
    int item;
  } items[] = {
      {"EDR", kItemEdr},
      {"device setting", kItemDeviceSetting},
      {"VOX intercom", kItemVoxIntercom},
      {"VOX phone", kItemVoxPhone},
      {"FM radio setting", kItemFmRadioSetting},
      {"audio channel timeout", kItemAudioChannelTimeout},
      {"radio transmit gain", kItemRadioTransmitGain},
      {"speed dial", kItemSpeedDialFirst},
  };
  for (const auto& item : items) {
    // The reason alone is one entry; the same reason placed after the mode-7 failure status with
    // USB status 0 is another.
    const std::string reason = vexa_string_cannot_save_in(item.item, language);
    add(std::string("cannot save ") + item.name, reason);
    // The status goes first and the reason second; joinSentences receives the language so the join
    // can follow that language's rules.
    add(std::string("save failed, ") + item.name,
        joinSentences(status(vexa_status_failure_usb_in(7, 0, language)), reason, language));
  }
  // The restore failures of recognition: the reason alone and after the failed text.
  const struct {
    // Each row pairs a table name with the key whose restore-failure reason is requested; the
    // names match those of the save rows so both kinds line up in kExpected.
    const char* name;
    int psKey;
  } keys[] = {
      {"EDR", 0x00EF},
      {"device setting", 0x028E},
      {"VOX intercom", 0x0298},
      {"VOX phone", 0x0299},
      {"FM radio setting", 0x029F},
      {"audio channel timeout", 0x02AA},
      {"radio transmit gain", 0x02AC},
  };
  // Computed once because the mode-4 failure text does not depend on the key.
  const std::string recognitionFailed = status(vexa_status_failure_usb_in(4, 0, language));
  for (const auto& key : keys) {
    // Restore reasons are looked up by key value rather than by settings item.
    const std::string reason = vexa_string_cannot_restore(key.psKey, language);
    add(std::string("cannot restore ") + key.name, reason);
    add(std::string("recognition failed, ") + key.name,
        joinSentences(recognitionFailed, reason, language));
  }
  // Speed dial has a restore text of its own instead of a key row.
  add("cannot restore speed dial", stringCannotRestoreSpeedDial(language));
  // Flashing boxes and prompts filled with page titles and button words.
  add("backup failure", getMessageBoxFileCreationFailed(language));
  add("save prompt", stringPromptSave(language));
  add("show shortcuts", stringMenuItemKeyboradShortcuts(language, false));
  add("hide shortcuts", stringMenuItemKeyboradShortcuts(language, true));
  add("continue update", vexa_string_continue_the_firmware_update_or_restore_in(5, language));
  add("continue restore", vexa_string_continue_the_firmware_update_or_restore_in(6, language));
  // Every mode from 2 to 9 is filled with USB status 0 and with kFirmwareManagementUsbStatus, and
  // the name spells both numbers. Mode 3 with status 0 gives "ready 3 0", a key of kExpected.
  for (int mode = 2; mode <= 9; ++mode) {
    for (int usbStatus : {0, kFirmwareManagementUsbStatus}) {
      add("ready " + std::to_string(mode) + " " + std::to_string(usbStatus),
          status(vexa_status_default_usb_in(mode, usbStatus, language)));
    }
  }
  // The recognition page after a relaunch: its ready text and what it resumes.
  const std::string ready = status(vexa_status_default_usb_in(4, 0x4D10, language));
  add("resume update",
      joinSentences(ready, vexa_string_continue_the_firmware_update_or_restore_in(5, language),
                    language));
  add("resume restore",
      joinSentences(ready, vexa_string_continue_the_firmware_update_or_restore_in(6, language),
                    language));
  // The update page and its worker: what follows the processing text and the failed text.
  for (int mode : {5, 6}) {
    // The processing and failure texts of the mode are computed once per mode and each joined with
    // every fragment or reason below.
    const std::string processing = status(vexa_status_processing_usb_in(mode, 0, language));
    const std::string failed = status(vexa_status_failure_usb_in(mode, 0, language));
    for (auto fragment :
         {vexa_string_checking_firmware_in, vexa_string_checking_backup_firmware_in,
          vexa_string_without_backup_firmware_in, vexa_string_about_to_make_backup_firmware_in,
          vexa_string_about_to_download_latest_firmware_in,
          vexa_string_about_to_download_backup_firmware_in, vexa_string_about_to_restore_in}) {
      // The name takes the English fragment so it stays the same in every language, while the text
      // takes the fragment of the language under test.
      add("processing " + std::to_string(mode) + ": " + std::string(fragment(kEnglish)),
          joinSentences(processing, fragment(language), language));
    }
    // Each reason appears after the mode's failure text; names again use the English reason.
    for (auto reason :
         {vexa_string_aborting_in, vexa_string_cannot_get_status_in,
          vexa_string_cannot_connect_to_the_server_in, vexa_string_no_backup_firmware_in,
          vexa_string_cannot_download_firmware_in, vexa_string_cannot_download_backup_firmware_in,
          vexa_string_not_recognized_device_in, vexa_string_cannot_make_backup_firmware_in,
          vexa_string_check_sd_card_in, vexa_string_camera_update_fail_in,
          vexa_string_backup_firmware_damaged_in}) {
      add("failed " + std::to_string(mode) + ": " + std::string(reason(kEnglish)),
          joinSentences(failed, reason(language), language));
    }
    // Joins three sentences, the failure, the status reason and the try-again text, then closes
    // the result with endSentence.
    add("failed " + std::to_string(mode) + ": search",
        endSentence(joinSentences({failed, vexa_string_cannot_get_status_in(language),
                                   vexa_string_try_again_in(language)},
                                  language),
                    language));
  }
  // Added as the catalog gives it, without joining.
  add("cannot detach, try again", vexa_string_cannot_detach_device_try_again_in(language));
  // The instructions filled with controls and product names.
  for (int model : {0x3010, 0x5310}) {
    add("power cycle " + std::to_string(model), *getMessageBoxSecondButton(model, language));
  }
  // Covers every control alone and in every ordered pair of two different controls. With n
  // controls this adds 2n single texts and n·(n−1) pair texts, e.g. 18 and 72 for n = 9.
  for (int i = 0; i < kHeadsetControlCount; ++i) {
    const auto control = static_cast<HeadsetControl>(i);
    add("hold one " + std::to_string(i), holdOneControlText(control, language));
    add("replug holding " + std::to_string(i), replugHoldingControlText(control, language));
    for (int j = 0; j < kHeadsetControlCount; ++j) {
      // i == j is skipped, so no text asks to hold the same control twice.
      if (i != j) {
        add("hold two " + std::to_string(i) + std::to_string(j),
            holdTwoControlsText(control, static_cast<HeadsetControl>(j), language));
      }
    }
  }
  return all;
}

// ---- What every language must read right ---------------------------------------------------

// The words of a text in lower case: what stands between spaces and line breaks, without the
// punctuation around it.
std::vector<std::u32string> words(std::string_view text) {
  // Punctuation stripped from both ends of a word, including the quotation marks of the tested
  // languages; '-' is not in it, so hyphenated compounds stay one word.
  constexpr std::u32string_view kPunctuation = U".,;:!?()[]«»„“”\"'‘’";
  // Decoding to code points makes each non-ASCII letter one char32_t, so lower-casing and
  // comparing work letter by letter.
  const std::u32string chars = test::decodeUtf8(text);
  std::vector<std::u32string> found;
  for (std::size_t at = 0; at < chars.size();) {
    // Words end at a space or line break; two spaces in a row give an empty word, which is dropped
    // below.
    std::size_t end = chars.find_first_of(U" \n", at);
    if (end == std::u32string::npos) end = chars.size();
    std::u32string word = chars.substr(at, end - at);
    // If the word is all punctuation, find_first_not_of gives npos, min clamps it to the size and
    // the whole word is erased; for "«Активация»," only "«" goes here.
    word.erase(0, std::min(word.size(), word.find_first_not_of(kPunctuation)));
    // With nothing left, find_last_not_of gives npos and npos + 1 wraps to 0, so erase(0) empties
    // the word. For "Активация»," it keeps "Активация", which the next line lowers to "активация".
    word.erase(std::min(word.size(), word.find_last_not_of(kPunctuation) + 1));
    // Lower-casing makes "laiteohjelmiston" and "LAITEOHJELMISTON" equal for the doubled-word
    // check.
    for (char32_t& c : word) c = test::lowerLetter(c);
    if (!word.empty()) found.push_back(std::move(word));
    // Steps past the separator; when end equals the size, the loop ends.
    at = end + 1;
  }
  return found;
}

// Abbreviations of the given titles and sentences: a lower-case word may follow their dot.
constexpr std::string_view kAbbreviations[] = {
    "Enreg.", "param.",   "Param.",         "périph.", "Impos.", "gu.",
    "rest.",  "Zurücks.", "Übertragungsr.", "disp.",   "Gan.",   "transm.",
    "Caduc.", "Config.",  "Impost.",        "Guad.",   "Trasm.",
};
// English fragments that the given English texts write in lower case after a full stop.
constexpr std::string_view kGivenEnglishFragments[] = {
    "continue the firmware", "without backup firmware", "about to", "aborting"};

// stop is the byte index of a '.' followed by a space, and the result is true when a listed
// abbreviation ends at that dot and begins the text or follows a space or hyphen. The first test
// guards the unsigned subtraction, and stop - word.size() is read only when stop + 1 exceeds the
// word size. E.g. "Radio-Übertragungsr. nicht" matches after the hyphen, so lower-case "nicht"
// passes.
bool followsAbbreviation(std::string_view text, std::size_t stop) {
  return std::any_of(std::begin(kAbbreviations), std::end(kAbbreviations), [&](auto word) {
    return stop + 1 >= word.size() && text.substr(stop + 1 - word.size(), word.size()) == word &&
           (stop + 1 == word.size() || text[stop - word.size()] == ' ' ||
            text[stop - word.size()] == '-');
  });
}

// Records a nonfatal failure for every rule a text breaks and then returns normally, so one text
// can report several faults and a caller can catch them with EXPECT_NONFATAL_FAILURE.
void expectReadsRight(const Filled& filled, int language) {
  const std::string& text = filled.text;
  // The trace names the language, entry and full text, so every failure below is tied to one
  // sentence.
  SCOPED_TRACE("language " + std::to_string(language) + ", " + filled.name + ": " + text);
  // A remaining %@ means a sentence was shown without its word.
  EXPECT_EQ(text.find("%@"), std::string::npos);
  // Rejects a double stop, a space before a stop, a Latin stop before "。", a space after or before
  // "。", and a double comma. find compares bytes, which suffices since each sequence is complete
  // UTF-8.
  for (std::string_view wrong : {"..", " .", ".。", "。 ", " 。", ",,"}) {
    EXPECT_EQ(text.find(wrong), std::string::npos) << wrong;
  }
  const std::vector<std::u32string> w = words(text);
  // Compares each word only with its neighbour, so a repeat with another word between is not
  // reported.
  for (std::size_t k = 1; k < w.size(); ++k) {
    EXPECT_NE(w[k], w[k - 1]) << "doubled word";
  }
  // In Japanese and Chinese any Latin stop followed by a space fails, and the lower-case rule
  // below is skipped for them.
  if (language == kJapanese || language == kChinese) {
    // Sentences end with "。"; a Latin stop stands only inside a number or a name.
    for (std::size_t stop = text.find(". "); stop != std::string::npos;
         stop = text.find(". ", stop + 1)) {
      // Reports each such stop separately, by byte offset.
      ADD_FAILURE() << "Latin full stop between sentences at " << stop;
    }
    return;
  }
  for (std::size_t stop = text.find(". "); stop != std::string::npos;
       stop = text.find(". ", stop + 1)) {
    // Four bytes hold any single UTF-8 character, so the first letter after ". " is decoded whole;
    // substr stops at the end of the text, and nothing after the stop gives an empty result.
    const std::u32string next = test::decodeUtf8(text.substr(stop + 2, 4));
    // Anything that is not a lower-case letter passes, and so does a lower-case letter after a
    // listed abbreviation.
    if (next.empty() || !test::isLowerLetter(next[0]) || followsAbbreviation(text, stop)) continue;
    const std::string_view after = std::string_view(text).substr(stop + 2);
    // Only English may go on in lower case, and only with one of the given fragments, e.g. "Ready
    // for DEVICE RECOGNITION. continue the firmware update".
    const bool givenEnglish =
        language == kEnglish &&
        std::any_of(std::begin(kGivenEnglishFragments), std::end(kGivenEnglishFragments),
                    [&](auto fragment) { return after.starts_with(fragment); });
    // The message gives the byte offset of the stop so the place can be found in the traced text.
    EXPECT_TRUE(givenEnglish) << "lower case after the full stop at " << stop;
  }
}

// Runs the checks on every entry for every language index below kLanguageCount.
TEST(FilledSentences, NoLanguageDoublesAWordOrStartsASentenceInLowerCase) {
  for (int language = 0; language < kLanguageCount; ++language) {
    for (const Filled& filled : everyFilledSentence(language)) {
      expectReadsRight(filled, language);
    }
  }
}

// The checks themselves, on the faults they are there to catch.
TEST(FilledSentences, TheChecksCatchTheFaults) {
  // Each text breaks at least one rule. Finnish doubles a word, and German, Russian, Polish and
  // English go on in lower case after a stop. Japanese uses Latin stops, and Chinese puts a space
  // after "。".
  const struct {
    int language;
    const char* text;
  } faulty[] = {
      {kFinnish, "Palauttaaksesi laiteohjelmiston LAITEOHJELMISTON PALAUTUS lataa"},
      {kGerman, "Firmware wird aktualisiert. neueste Firmware wird heruntergeladen"},
      {kRussian, "Обновление прошивки. скачивание последней прошивки"},
      {kPolish, "Trwa aktualizacja. przygotowywanie przywracania"},
      {kJapanese, "デバイスを切り離せません. もう一度お試しください."},
      {kChinese, "正在更新固件。 即将下载最新固件"},
      {kEnglish, "Failed to update firmware. cannot get status"},
  };
  for (const auto& c : faulty) {
    SCOPED_TRACE(c.text);
    // The empty substring matches any failure message, so the expectation holds as soon as
    // expectReadsRight reports at least one nonfatal failure.
    EXPECT_NONFATAL_FAILURE(expectReadsRight({"fault", c.text}, c.language), "");
  }
  // These two must pass without any failure: "param." and "périph." are listed abbreviations after
  // spaces, and the English text starts its second sentence with a given fragment.
  expectReadsRight({"abbreviation", "Restauration param. périph. impossible"}, kFrench);
  expectReadsRight({"given", "Ready for DEVICE RECOGNITION. continue the firmware update"},
                   kEnglish);
}

// ---- The languages that decline ---------------------------------------------------------------

// The sentences whose filled word takes the case, gender or compound form the sentence governs,
// as they must read ("<site>" stands for the maker's web site).
const std::map<int, std::map<std::string, std::string>> kExpected = {
    {kGerman,
     {
         {"cannot save EDR", "Speichern der EDR nicht möglich"},
         {"cannot save device setting", "Speichern der Geräteeinstellung nicht möglich"},
         {"cannot save VOX intercom", "Speichern der VOX-Sprechanlage nicht möglich"},
         {"cannot save VOX phone", "Speichern der VOX-Telefon-Einstellung nicht möglich"},
         {"cannot save FM radio setting", "Speichern der FM-Radio-Einstellung nicht möglich"},
         {"cannot save audio channel timeout",
          "Speichern der Audiokanal-Time-out-Einstellung nicht möglich"},
         {"cannot save radio transmit gain", "Speichern der Radio-Übertragungsr. nicht möglich"},
         {"cannot save speed dial", "Speichern der Kurzwahl-Einstellung nicht möglich"},
         {"cannot restore EDR", "EDR-Zurücksetzung nicht möglich"},
         {"cannot restore device setting", "Geräteeinstellungs-Zurücksetzung nicht möglich"},
         {"cannot restore VOX intercom", "VOX-Sprechanlagen-Zurücksetzung nicht möglich"},
         {"cannot restore VOX phone", "VOX-Telefon-Zurücksetzung nicht möglich"},
         {"cannot restore FM radio setting", "FM-Radio-Einstellungs-Zurücksetzung nicht möglich"},
         {"cannot restore audio channel timeout",
          "Audiokanal-Time-out-Zurücksetzung nicht möglich"},
         {"cannot restore radio transmit gain",
          "Radio-Übertragungsverstärkungs-Zurücksetzung nicht möglich"},
         {"cannot restore speed dial", "Kurzwahl-Zurücksetzung nicht möglich"},
         {"backup failure",
          "Die Erstellung einer Sicherungsdatei für FIRMWARE-ZURÜCKSETZUNG ist fehlgeschlagen. "
          "Laden Sie für FIRMWARE-ZURÜCKSETZUNG die vorherige Firmware-Datei von <site>/de "
          "herunter und aktualisieren Sie die Datei manuell über FIRMWARE-UPDATE im Device "
          "Manager. Klicken Sie zum Fortfahren unten auf die Schaltfläche [OK]."},
         {"save prompt", "Möchten Sie die Änderungen unter „GERÄTEEINSTELLUNG“ speichern?"},
         {"show shortcuts", "Tastenkürzel einblenden"},
         {"hide shortcuts", "Tastenkürzel ausblenden"},
         {"continue update", "Firmware-Update fortsetzen"},
         {"continue restore", "Firmware Zurücks. fortsetzen"},
         {"ready 3 0", "Zum Fortfahren WEITER drücken."},
     }},
    {kRussian,
     {
         {"cannot save EDR", "Не удалось сохранить EDR"},
         {"cannot save device setting", "Не удалось сохранить настройки устройства"},
         {"cannot save VOX intercom", "Не удалось сохранить голосовую активацию связи"},
         {"cannot save VOX phone", "Не удалось сохранить голосовую активацию телефона"},
         {"cannot save FM radio setting", "Не удалось сохранить настройки радио"},
         {"cannot save audio channel timeout", "Не удалось сохранить задержку звукового канала"},
         {"cannot save radio transmit gain", "Не удалось сохранить уровень радиопередачи"},
         {"cannot save speed dial", "Не удалось сохранить настройки быстрого набора"},
         {"cannot restore EDR", "Не удалось восстановить EDR"},
         {"cannot restore device setting", "Не удалось восстановить настройки устройства"},
         {"cannot restore VOX intercom", "Не удалось восстановить голосовую активацию связи"},
         {"cannot restore VOX phone", "Не удалось восстановить голосовую активацию телефона"},
         {"cannot restore FM radio setting", "Не удалось восстановить настройки радио"},
         {"cannot restore audio channel timeout",
          "Не удалось восстановить задержку звукового канала"},
         {"cannot restore radio transmit gain", "Не удалось восстановить уровень радиопередачи"},
         {"cannot restore speed dial", "Не удалось восстановить быстрый набор"},
         {"backup failure",
          "Не удалось создать файл резервной копии для ВОССТАНОВЛЕНИЯ ПРОШИВКИ. Для ВОССТАНОВЛЕНИЯ "
          "ПРОШИВКИ загрузите файл предыдущей прошивки с сайта <site> и обновите файл вручную, "
          "используя ОБНОВЛЕНИЕ ПРОШИВКИ в «Диспетчере устройств». Для продолжения нажмите кнопку "
          "[OK] ниже."},
         {"save prompt", "Сохранить изменения в разделе «НАСТРОЙКИ УСТРОЙСТВА»?"},
         {"show shortcuts", "Показать сочетания клавиш"},
         {"hide shortcuts", "Скрыть сочетания клавиш"},
         {"continue update", "Продолжить обновление прошивки"},
         {"continue restore", "Продолжить восстановление прошивки"},
         {"ready 3 0", "Нажмите ДАЛЕЕ, чтобы продолжить."},
     }},
    {kFinnish,
     {
         {"cannot save EDR", "Ei voi tallentaa kohdetta EDR"},
         {"cannot save device setting", "Ei voi tallentaa kohdetta Laiteasetukset"},
         {"cannot save VOX intercom", "Ei voi tallentaa kohdetta Laiteyhteyden ääniohjaus"},
         {"cannot save VOX phone", "Ei voi tallentaa kohdetta Matkapuhelimen ääniohjaus"},
         {"cannot save FM radio setting", "Ei voi tallentaa kohdetta Radioasetukset"},
         {"cannot save audio channel timeout",
          "Ei voi tallentaa kohdetta Äänikanavan aikakatkaisu"},
         {"cannot save radio transmit gain",
          "Ei voi tallentaa kohdetta Radioyhteyden herkkyyssäätö"},
         {"cannot save speed dial", "Ei voi tallentaa kohdetta Pikavalinta-asetukset"},
         {"cannot restore EDR", "Ei voi palauttaa kohdetta EDR"},
         {"cannot restore device setting", "Ei voi palauttaa kohdetta Laiteasetukset"},
         {"cannot restore VOX intercom", "Ei voi palauttaa kohdetta Laiteyhteyden ääniohjaus"},
         {"cannot restore VOX phone", "Ei voi palauttaa kohdetta Matkapuhelimen ääniohjaus"},
         {"cannot restore FM radio setting", "Ei voi palauttaa kohdetta Radioasetukset"},
         {"cannot restore audio channel timeout",
          "Ei voi palauttaa kohdetta Äänikanavan aikakatkaisu"},
         {"cannot restore radio transmit gain",
          "Ei voi palauttaa kohdetta Radioyhteyden herkkyyssäätö"},
         {"cannot restore speed dial", "Ei voi palauttaa kohdetta Pikavalinta"},
         {"backup failure",
          "Varmuuskopion luonti kohdassa LAITEOHJELMISTON PALAUTUS epäonnistui. Palauttaaksesi "
          "laiteohjelmiston ilman varmuuskopiota lataa aiempi laiteohjelmisto osoitteesta <site> "
          "ja päivitä tiedosto manuaalisesti käyttäen laitteen "
          "hallintaohjelman toimintoa LAITEOHJELMISTON PÄIVITYS. Jatka valitsemalla [OK]."},
         {"save prompt", "Haluatko tallentaa kohteen LAITEASETUKSET muutokset?"},
         {"show shortcuts", "Näytä pikanäppäimet"},
         {"hide shortcuts", "Piilota pikanäppäimet"},
         {"continue update", "Jatka laiteohjelmiston päivitystä"},
         {"continue restore", "Jatka laiteohjelmiston palautusta"},
         {"ready 3 0", "Jatka painamalla SEURAAVA."},
     }},
    {kCzech,
     {
         {"cannot save EDR", "Nelze uložit EDR"},
         {"cannot save device setting", "Nelze uložit Nastavení zařízení"},
         {"cannot save VOX intercom", "Nelze uložit HLASOVÝ interkom"},
         {"cannot save VOX phone", "Nelze uložit HLASOVÝ telefon"},
         {"cannot save FM radio setting", "Nelze uložit Nastavení FM rádia"},
         {"cannot save audio channel timeout", "Nelze uložit Prodlevu zvukového kanálu"},
         {"cannot save radio transmit gain", "Nelze uložit Zesílení rádiového vysílání"},
         {"cannot save speed dial", "Nelze uložit Nastavení rychlého vytáčení"},
         {"cannot restore EDR", "Cannot restore EDR"},
         {"cannot restore device setting", "Cannot restore Nastavení zařízení"},
         {"cannot restore VOX intercom", "Cannot restore HLASOVÝ interkom"},
         {"cannot restore VOX phone", "Cannot restore HLASOVÝ telefon"},
         {"cannot restore FM radio setting", "Cannot restore Nastavení FM rádia"},
         {"cannot restore audio channel timeout", "Cannot restore Prodleva zvukového kanálu"},
         {"cannot restore radio transmit gain", "Cannot restore Zesílení rádiového vysílání"},
         {"cannot restore speed dial", "Cannot restore Rychlé vytáčení"},
         {"backup failure",
          "Vytvoření záložního souboru pro OBNOVENÍ FIRMWARU se nepodařilo. Chcete-li provést "
          "OBNOVENÍ FIRMWARU, stáhněte si předchozí soubor firmwaru z webu <site> a aktualizujte "
          "soubor ručně pomocí AKTUALIZACE FIRMWARU ve Správci zařízení. Chcete-li pokračovat, "
          "klepněte na tlačítko [OK] níže."},
         {"save prompt", "Chcete uložit změny v NASTAVENÍ ZAŘÍZENÍ?"},
         {"show shortcuts", "Zobrazit klávesové zkratky"},
         {"hide shortcuts", "Skrýt klávesové zkratky"},
         {"continue update", "Pokračovat v aktualizaci firmwaru"},
         {"continue restore", "Pokračovat v obnovení firmwaru"},
         {"ready 3 0", "Pokračujte stisknutím tlačítka DALŠÍ."},
     }},
    {kPolish,
     {
         {"cannot save EDR", "Nie można zapisać EDR"},
         {"cannot save device setting", "Nie można zapisać Ustawień urządzenia"},
         {"cannot save VOX intercom", "Nie można zapisać Interkomu VOX"},
         {"cannot save VOX phone", "Nie można zapisać Telefonu VOX"},
         {"cannot save FM radio setting", "Nie można zapisać Ustawień radia FM"},
         {"cannot save audio channel timeout", "Nie można zapisać Limitu czasu kanału audio"},
         {"cannot save radio transmit gain", "Nie można zapisać Wzmocnienia sygnału radiowego"},
         {"cannot save speed dial", "Nie można zapisać Ustawień szybkiego wybierania"},
         {"cannot restore EDR", "Cannot restore EDR"},
         {"cannot restore device setting", "Cannot restore Ustawienia urządzenia"},
         {"cannot restore VOX intercom", "Cannot restore Interkom VOX"},
         {"cannot restore VOX phone", "Cannot restore Telefon VOX"},
         {"cannot restore FM radio setting", "Cannot restore Ustawienia radia FM"},
         {"cannot restore audio channel timeout", "Cannot restore Limit czasu kanału audio"},
         {"cannot restore radio transmit gain", "Cannot restore Wzmocnienie sygnału radiowego"},
         {"cannot restore speed dial", "Cannot restore Szybkie wybieranie"},
         {"backup failure",
          "Tworzenie pliku kopii zapasowej dla PRZYWRACANIA OPROGRAMOWANIA UKŁADOWEGO nie powiodło "
          "się. W przypadku PRZYWRACANIA OPROGRAMOWANIA UKŁADOWEGO pobierz poprzedni plik "
          "oprogramowania układowego z serwisu <site> i zaktualizuj plik ręcznie za pomocą "
          "AKTUALIZACJI OPROGRAMOWANIA UKŁADOWEGO Menedżera urządzenia. Aby kontynuować, kliknij "
          "przycisk [OK] poniżej."},
         {"save prompt", "Czy zapisać zmiany w sekcji USTAWIENIA URZĄDZENIA?"},
         {"show shortcuts", "Pokaż skróty klawiaturowe"},
         {"hide shortcuts", "Ukryj skróty klawiaturowe"},
         {"continue update", "Kontynuuj aktualizację oprogramowania układowego"},
         {"continue restore", "Kontynuuj przywracanie oprogramowania układowego"},
         {"ready 3 0", "Naciśnij DALEJ, aby kontynuować."},
     }},
};

// For each declining language, fills every sentence and compares the entries the table lists;
// sentences the table does not name are checked only by the rules above.
TEST(FilledSentences, DecliningLanguagesReadAsTheTableSays) {
  const std::string site = edition::kWebSite;
  for (const auto& [language, expected] : kExpected) {
    std::map<std::string, std::string> filled;
    // Indexes the texts by name; a repeated name would keep only its last text.
    for (const Filled& f : everyFilledSentence(language)) filled[f.name] = f.text;
    for (const auto& [name, text] : expected) {
      std::string want = text;
      // "<site>" has six characters; only its first occurrence is replaced, and each table text
      // holds at most one.
      if (const std::size_t at = want.find("<site>"); at != std::string::npos) {
        want.replace(at, 6, site);
      }
      // Stops the test at a missing name, since filled[name] would otherwise insert an empty text
      // and compare against that.
      ASSERT_TRUE(filled.contains(name)) << name;
      EXPECT_EQ(filled[name], want) << "language " << language << ", " << name;
    }
  }
}

}  // namespace
}  // namespace ui_text
