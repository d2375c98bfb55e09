// The status line: the current status kept in all 13 UI languages, shown in the current one on an
// orange background for a warning and white otherwise.
#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/qt_text.h"

#include "text/status_texts.h"

#include <optional>
#include <string>

namespace app {

namespace {

// Valid indexes run from 0 to kLanguageCount - 1; getStrStatus and setStrStatus check this before
// they index strStatus_.
bool isUiLanguage(int language) {
  return language >= 0 && language < ZADIDivezidizAzerideAppController::kLanguageCount;
}

}  // namespace

// The catalog is asked for the text of the current mode and USB status in every UI language, and
// each text is stored. The text of the current language is returned, so a later language switch
// can show the stored text without asking the catalog again.
QString fillStatusTexts(ZADIDivezidizAzerideAppController& controller, StatusCatalog catalog) {
  const int mode = controller.mode();
  const int usbStatus = controller.usbStatus();
  for (int language = 0; language < ZADIDivezidizAzerideAppController::kLanguageCount; ++language) {
    controller.setStrStatus(toQString(catalog(mode, usbStatus, language)), language);
  }
  return controller.getStrStatus();
}

QColor ZADIDivezidizAzerideAppController::statusBackground(bool warning) {
  // A warning gets orange (255, 128, 0); anything else gets white.
  return warning ? QColor(255, 128, 0) : QColor(Qt::white);
}

QString ZADIDivezidizAzerideAppController::getStrStatus() const {
  // The language is read before the lock is taken; a language out of range returns a null QString.
  const int language = languageManager();
  std::lock_guard lock(fieldsMutex_);
  return isUiLanguage(language) ? strStatus_[static_cast<std::size_t>(language)] : QString();
}

void ZADIDivezidizAzerideAppController::setStrStatus(const QString& text, int language) {
  if (!isUiLanguage(language)) {
    return;
  }
  std::lock_guard lock(fieldsMutex_);
  strStatus_[static_cast<std::size_t>(language)] = text;
}

QString ZADIDivezidizAzerideAppController::getStatusDefault() {
  return fillStatusTexts(*this, &ui_text::vexa_status_default_usb_in);
}

QString ZADIDivezidizAzerideAppController::getStatusProcessing() {
  return fillStatusTexts(*this, &ui_text::vexa_status_processing_usb_in);
}

void ZADIDivezidizAzerideAppController::setStatus(const QString& text, bool withWarning) {
  // The warning flag is recorded so that updateStatusInManagerLanguage can redraw the status later
  // with the same colour.
  setStatusWithWarning(withWarning);
  QLabel* status = window_->tfStatus;
  QPalette palette = status->palette();
  palette.setColor(QPalette::Window, statusBackground(withWarning));
  palette.setColor(QPalette::WindowText, Qt::black);
  status->setPalette(palette);
  status->setText(text);
}

void ZADIDivezidizAzerideAppController::setStatusWithDefault() {
  setStatus(getStatusDefault(), false);
}

void ZADIDivezidizAzerideAppController::updateStatusInManagerLanguage() {
  // The status is redrawn from the stored per-language texts, so it relies on every language
  // having been filled before, for example by getStatusDefault.
  setStatus(getStrStatus(), statusWithWarning());
}

}  // namespace app
