// Status texts of the status line: ready forms, and the in-progress, succeeded and failed texts
// by page (mode).
#include "text/messages.h"

namespace ui_text::messages {

// Ready text, filled with the page title.
const Texts kReadyFor = {
    "Ready for %@",          // en
    "Prêt pour %@",          // fr
    "Bereit für %@",         // de
    "Pronto per %@",         // it
    "%@の準備ができました",  // ja
    "%@ 준비 완료",          // ko
    "Listo para %@",         // es
    "Gereed voor %@",        // nl
    "Готово: %@",            // ru
    "%@已就绪",              // zh
    "Valmis: %@",            // fi
    "Připraveno: %@",        // cs
    "Gotowe: %@",            // pl
};

// Ready text of update and restore for a unit in firmware-management mode: the page title,
// then the cannot-make-backup text.
const Texts kReadyForWarning = {
    "Ready for %@. %@",          // en
    "Prêt pour %@. %@",          // fr
    "Bereit für %@. %@",         // de
    "Pronto per %@. %@",         // it
    "%@の準備ができました。%@",  // ja
    "%@ 준비 완료. %@",          // ko
    "Listo para %@. %@",         // es
    "Gereed voor %@. %@",        // nl
    "Готово: %@. %@",            // ru
    "%@已就绪。%@",              // zh
    "Valmis: %@. %@",            // fi
    "Připraveno: %@. %@",        // cs
    "Gotowe: %@. %@",            // pl
};

// Ready text of the device selection, filled with the NEXT button's word.
const Texts kPressToProceed = {
    "Press %@ to proceed.",                // en
    "Appuyez sur %@ pour continuer.",      // fr
    "Zum Fortfahren %@ drücken.",          // de
    "Premere %@ per procedere.",           // it
    "[%@]を押して続行してください。",      // ja
    "계속하려면 %@을 누르십시오.",         // ko
    "Pulse %@ para continuar.",            // es
    "Druk op %@ om door te gaan.",         // nl
    "Нажмите %@, чтобы продолжить.",       // ru
    "按 [%@] 继续。",                      // zh
    "Jatka painamalla %@.",                // fi
    "Pokračujte stisknutím tlačítka %@.",  // cs
    "Naciśnij %@, aby kontynuować.",       // pl
};

// Manager update (mode 2).
const Texts kProcessingManager = {
    "On updating manager.",                   // en
    "Mise à jour du gestionnaire en cours.",  // fr
    "Manager wird aktualisiert.",             // de
    "Aggiornamento del gestore in corso.",    // it
    "マネージャーをアップデート中です。",     // ja
    "매니저 업데이트 중입니다.",              // ko
    "Actualizando el administrador.",         // es
    "Beheerprogramma wordt bijgewerkt.",      // nl
    "Обновление менеджера.",                  // ru
    "正在更新管理器。",                       // zh
    "Hallintaohjelmaa päivitetään.",          // fi
    "Probíhá aktualizace správce.",           // cs
    "Trwa aktualizacja menedżera.",           // pl
};

const Texts kSuccessManager = {
    "Manager not updated",                       // en
    "Gestionnaire non mis à jour",               // fr
    "Manager nicht aktualisiert",                // de
    "Gestore non aggiornato",                    // it
    "マネージャーはアップデートされていません",  // ja
    "매니저가 업데이트되지 않았습니다",          // ko
    "Administrador no actualizado",              // es
    "Beheerprogramma niet bijgewerkt",           // nl
    "Менеджер не обновлён",                      // ru
    "管理器未更新",                              // zh
    "Hallintaohjelmaa ei päivitetty",            // fi
    "Správce nebyl aktualizován",                // cs
    "Menedżer nie został zaktualizowany",        // pl
};

const Texts kFailureManager = {
    "Failed to update manager",                  // en
    "Échec de la mise à jour du gestionnaire",   // fr
    "Manager-Update fehlgeschlagen",             // de
    "Aggiornamento del gestore non riuscito",    // it
    "マネージャーのアップデートに失敗しました",  // ja
    "매니저 업데이트 실패",                      // ko
    "Error al actualizar el administrador",      // es
    "Bijwerken van beheerprogramma mislukt",     // nl
    "Не удалось обновить менеджер",              // ru
    "管理器更新失败",                            // zh
    "Hallintaohjelman päivitys epäonnistui",     // fi
    "Aktualizace správce se nezdařila",          // cs
    "Nie udało się zaktualizować menedżera",     // pl
};

// Device selection (mode 3); the succeeded text is a format: the selection, then the ready
// text of the following page. There is no failed text.
const Texts kProcessingSelecting = {
    "On selecting device.",                 // en
    "Sélection de l'appareil en cours.",    // fr
    "Gerät wird ausgewählt.",               // de
    "Selezione del dispositivo in corso.",  // it
    "デバイスを選択中です。",               // ja
    "장치 선택 중입니다.",                  // ko
    "Seleccionando el dispositivo.",        // es
    "Apparaat wordt geselecteerd.",         // nl
    "Выбор устройства.",                    // ru
    "正在选择设备。",                       // zh
    "Laitetta valitaan.",                   // fi
    "Probíhá výběr zařízení.",              // cs
    "Trwa wybieranie urządzenia.",          // pl
};

const Texts kSuccessSelecting = {
    "%@ selected. %@",         // en
    "%@ sélectionné. %@",      // fr
    "%@ ausgewählt. %@",       // de
    "%@ selezionato. %@",      // it
    "%@が選択されました。%@",  // ja
    "%@ 선택됨. %@",           // ko
    "%@ seleccionado. %@",     // es
    "%@ geselecteerd. %@",     // nl
    "Выбрано: %@. %@",         // ru
    "已选择 %@。%@",           // zh
    "%@ valittu. %@",          // fi
    "Vybráno: %@. %@",         // cs
    "Wybrano: %@. %@",         // pl
};

// Recognition (mode 4); the succeeded text is a format: the recognition result, then the
// ready text of the following page.
const Texts kProcessingRecognizing = {
    "On recognizing device.",                    // en
    "Reconnaissance de l'appareil en cours.",    // fr
    "Gerät wird erkannt.",                       // de
    "Riconoscimento del dispositivo in corso.",  // it
    "デバイスを認識中です。",                    // ja
    "장치 인식 중입니다.",                       // ko
    "Reconociendo el dispositivo.",              // es
    "Apparaat wordt herkend.",                   // nl
    "Распознавание устройства.",                 // ru
    "正在识别设备。",                            // zh
    "Laitetta tunnistetaan.",                    // fi
    "Probíhá rozpoznávání zařízení.",            // cs
    "Trwa rozpoznawanie urządzenia.",            // pl
};

const Texts kSuccessRecognizing = {
    "%@. %@",  // en
    "%@. %@",  // fr
    "%@. %@",  // de
    "%@. %@",  // it
    "%@。%@",  // ja
    "%@. %@",  // ko
    "%@. %@",  // es
    "%@. %@",  // nl
    "%@. %@",  // ru
    "%@。%@",  // zh
    "%@. %@",  // fi
    "%@. %@",  // cs
    "%@. %@",  // pl
};

const Texts kFailureRecognizing = {
    "Failed to recognize device",                   // en
    "Échec de la reconnaissance de l'appareil",     // fr
    "Geräteerkennung fehlgeschlagen",               // de
    "Riconoscimento del dispositivo non riuscito",  // it
    "デバイスの認識に失敗しました",                 // ja
    "장치 인식 실패",                               // ko
    "Error al reconocer el dispositivo",            // es
    "Herkennen van apparaat mislukt",               // nl
    "Не удалось распознать устройство",             // ru
    "设备识别失败",                                 // zh
    "Laitteen tunnistus epäonnistui",               // fi
    "Rozpoznání zařízení se nezdařilo",             // cs
    "Nie udało się rozpoznać urządzenia",           // pl
};

// Firmware update (mode 5).
const Texts kProcessingUpdating = {
    "On updating firmware.",                         // en
    "Mise à jour du micrologiciel en cours.",        // fr
    "Firmware wird aktualisiert.",                   // de
    "Aggiornamento del firmware in corso.",          // it
    "ファームウェアをアップデート中です。",          // ja
    "펌웨어 업데이트 중입니다.",                     // ko
    "Actualizando el firmware.",                     // es
    "Firmware wordt bijgewerkt.",                    // nl
    "Обновление прошивки.",                          // ru
    "正在更新固件。",                                // zh
    "Laiteohjelmistoa päivitetään.",                 // fi
    "Probíhá aktualizace firmwaru.",                 // cs
    "Trwa aktualizacja oprogramowania układowego.",  // pl
};

const Texts kSuccessUpdating = {
    "Firmware updated successfully",                   // en
    "Micrologiciel mis à jour avec succès",            // fr
    "Firmware erfolgreich aktualisiert",               // de
    "Firmware aggiornato correttamente",               // it
    "ファームウェアのアップデートが完了しました",      // ja
    "펌웨어 업데이트 성공",                            // ko
    "Firmware actualizado correctamente",              // es
    "Firmware is bijgewerkt",                          // nl
    "Прошивка успешно обновлена",                      // ru
    "固件更新成功",                                    // zh
    "Laiteohjelmisto päivitetty onnistuneesti",        // fi
    "Firmware byl úspěšně aktualizován",               // cs
    "Oprogramowanie układowe zostało zaktualizowane",  // pl
};

const Texts kFailureUpdating = {
    "Failed to update firmware",                              // en
    "Échec de la mise à jour du micrologiciel",               // fr
    "Firmware-Update fehlgeschlagen",                         // de
    "Aggiornamento del firmware non riuscito",                // it
    "ファームウェアのアップデートに失敗しました",             // ja
    "펌웨어 업데이트 실패",                                   // ko
    "Error al actualizar el firmware",                        // es
    "Bijwerken van firmware mislukt",                         // nl
    "Не удалось обновить прошивку",                           // ru
    "固件更新失败",                                           // zh
    "Laiteohjelmiston päivitys epäonnistui",                  // fi
    "Aktualizace firmwaru se nezdařila",                      // cs
    "Nie udało się zaktualizować oprogramowania układowego",  // pl
};

// Firmware restore (mode 6).
const Texts kProcessingRestoring = {
    "On restoring firmware.",                        // en
    "Restauration du micrologiciel en cours.",       // fr
    "Firmware wird zurückgesetzt.",                  // de
    "Ripristino del firmware in corso.",             // it
    "ファームウェアを復旧中です。",                  // ja
    "펌웨어 복구 중입니다.",                         // ko
    "Restaurando el firmware.",                      // es
    "Firmware wordt hersteld.",                      // nl
    "Восстановление прошивки.",                      // ru
    "正在还原固件。",                                // zh
    "Laiteohjelmistoa palautetaan.",                 // fi
    "Probíhá obnovení firmwaru.",                    // cs
    "Trwa przywracanie oprogramowania układowego.",  // pl
};

const Texts kSuccessRestoring = {
    "Firmware restored successfully",               // en
    "Micrologiciel restauré avec succès",           // fr
    "Firmware erfolgreich zurückgesetzt",           // de
    "Firmware ripristinato correttamente",          // it
    "ファームウェアの復旧が完了しました",           // ja
    "펌웨어 복구 성공",                             // ko
    "Firmware restaurado correctamente",            // es
    "Firmware is hersteld",                         // nl
    "Прошивка успешно восстановлена",               // ru
    "固件还原成功",                                 // zh
    "Laiteohjelmisto palautettu onnistuneesti",     // fi
    "Firmware byl úspěšně obnoven",                 // cs
    "Oprogramowanie układowe zostało przywrócone",  // pl
};

const Texts kFailureRestoring = {
    "Failed to restore firmware",                          // en
    "Échec de la restauration du micrologiciel",           // fr
    "Zurücksetzen der Firmware fehlgeschlagen",            // de
    "Ripristino del firmware non riuscito",                // it
    "ファームウェアの復旧に失敗しました",                  // ja
    "펌웨어 복구 실패",                                    // ko
    "Error al restaurar el firmware",                      // es
    "Herstellen van firmware mislukt",                     // nl
    "Не удалось восстановить прошивку",                    // ru
    "固件还原失败",                                        // zh
    "Laiteohjelmiston palautus epäonnistui",               // fi
    "Obnovení firmwaru se nezdařilo",                      // cs
    "Nie udało się przywrócić oprogramowania układowego",  // pl
};

// Settings pages (modes 7, 8 and 9).
const Texts kProcessingSaving = {
    "On saving device setting.",                                 // en
    "Enregistrement des paramètres de l'appareil en cours.",     // fr
    "Geräteeinstellung wird gespeichert.",                       // de
    "Salvataggio delle impostazioni del dispositivo in corso.",  // it
    "デバイス設定を保存中です。",                                // ja
    "장치 설정 저장 중입니다.",                                  // ko
    "Guardando la configuración del dispositivo.",               // es
    "Apparaatinstelling wordt opgeslagen.",                      // nl
    "Сохранение настроек устройства.",                           // ru
    "正在保存设备设置。",                                        // zh
    "Laiteasetuksia tallennetaan.",                              // fi
    "Probíhá ukládání nastavení zařízení.",                      // cs
    "Trwa zapisywanie ustawień urządzenia.",                     // pl
};

const Texts kSuccessSaving = {
    "Device setting saved successfully",                     // en
    "Paramètres de l'appareil enregistrés avec succès",      // fr
    "Geräteeinstellung erfolgreich gespeichert",             // de
    "Impostazioni del dispositivo salvate correttamente",    // it
    "デバイス設定を保存しました",                            // ja
    "장치 설정 저장 성공",                                   // ko
    "Configuración del dispositivo guardada correctamente",  // es
    "Apparaatinstelling is opgeslagen",                      // nl
    "Настройки устройства успешно сохранены",                // ru
    "设备设置保存成功",                                      // zh
    "Laiteasetukset tallennettu onnistuneesti",              // fi
    "Nastavení zařízení bylo úspěšně uloženo",               // cs
    "Ustawienia urządzenia zostały zapisane",                // pl
};

const Texts kFailureSaving = {
    "Failed to save device setting",                                // en
    "Échec de l'enregistrement des paramètres de l'appareil",       // fr
    "Speichern der Geräteeinstellung fehlgeschlagen",               // de
    "Salvataggio delle impostazioni del dispositivo non riuscito",  // it
    "デバイス設定の保存に失敗しました",                             // ja
    "장치 설정 저장 실패",                                          // ko
    "Error al guardar la configuración del dispositivo",            // es
    "Opslaan van apparaatinstelling mislukt",                       // nl
    "Не удалось сохранить настройки устройства",                    // ru
    "设备设置保存失败",                                             // zh
    "Laiteasetusten tallennus epäonnistui",                         // fi
    "Uložení nastavení zařízení se nezdařilo",                      // cs
    "Nie udało się zapisać ustawień urządzenia",                    // pl
};

// By mode 2..9; null where a mode has no text.
const std::array<const Texts*, kLastMode - kFirstMode + 1> kStatusProcessing = {
    &kProcessingManager,   &kProcessingSelecting, &kProcessingRecognizing, &kProcessingUpdating,
    &kProcessingRestoring, &kProcessingSaving,    &kProcessingSaving,      &kProcessingSaving};
const std::array<const Texts*, kLastMode - kFirstMode + 1> kStatusSuccess = {
    &kSuccessManager,   &kSuccessSelecting, &kSuccessRecognizing, &kSuccessUpdating,
    &kSuccessRestoring, &kSuccessSaving,    &kSuccessSaving,      &kSuccessSaving};
const std::array<const Texts*, kLastMode - kFirstMode + 1> kStatusFailure = {
    &kFailureManager,   nullptr,         &kFailureRecognizing, &kFailureUpdating,
    &kFailureRestoring, &kFailureSaving, &kFailureSaving,      &kFailureSaving};

}  // namespace ui_text::messages
