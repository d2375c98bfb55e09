// Quitting: Quit and the window's close button ask whether to save the unsaved changes of the
// settings page shown before the application ends.
#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/resources.h"
#include "pages/settings/settings_stand_in.h"

#include "text/controller_texts.h"
#include "text/menu_texts.h"

namespace app {

namespace {

constexpr int kPromptIconSize = 48;

}  // namespace

void ZADIDivezidizAzerideAppController::stopManager() {
  if (!beginMainAction() || askToSaveBeforeQuitting()) {
    return;
  }
  quitWithoutAsking();
}

void ZADIDivezidizAzerideAppController::quitWithoutAsking() {
  if (beginMainAction() && services_.quit) {
    // Quitting closes the window, whose close would ask again.
    quitting_ = true;
    services_.quit();
    quitting_ = false;
  }
}

bool ZADIDivezidizAzerideAppController::askToSaveBeforeQuitting() {
  SettingsPage* page = settingsPage(mode());
  if (page == nullptr || shownPageView_ != page->view() || !page->isSettingsChanged()) {
    return false;
  }
  if (quitPrompt_ != nullptr && quitPrompt_->isVisible()) {
    quitPrompt_->raise();
    return true;
  }
  delete quitPrompt_;
  quitPrompt_ = new QMessageBox(window_.get());  // owned by the window
  QMessageBox& prompt = *quitPrompt_;
  prompt.setObjectName(QStringLiteral("quitPrompt"));
  prompt.setWindowModality(Qt::WindowModal);
  prompt.setTextFormat(Qt::PlainText);
  prompt.setIconPixmap(applicationIcon().pixmap(kPromptIconSize, kPromptIconSize));
  const int language = languageManager();
  prompt.setText(toQString(ui_text::stringPromptSave(language)));
  QPushButton* yes =
      prompt.addButton(toQString(ui_text::vexa_string_yes_in(language)), QMessageBox::AcceptRole);
  QPushButton* no = prompt.addButton(toQString(ui_text::vexa_string_no_in(language)),
                                     QMessageBox::DestructiveRole);
  QPushButton* cancel = prompt.addButton(toQString(ui_text::vexa_string_cancel_in(language)),
                                         QMessageBox::RejectRole);
  prompt.setDefaultButton(yes);
  prompt.setEscapeButton(cancel);
  connect(&prompt, &QMessageBox::buttonClicked, this, [this, yes, no](QAbstractButton* answer) {
    if (answer == yes) {
      SettingsPage* shown = settingsPage(mode());
      if (shown == nullptr) return;
      // A save from the all-settings sheet ends the sheet first, as the sheet's own Save does.
      if (shown == deviceSettingsViewController() &&
          deviceSettingsViewController()->sheetDeviceAllSettings()->isVisible()) {
        deviceSettingsViewController()->endSheetDeviceAllSettings();
      }
      shown->saveThenQuit();
    } else if (answer == no) {
      quitWithoutAsking();
    }
  });
  prompt.open();
  return true;
}

}  // namespace app
