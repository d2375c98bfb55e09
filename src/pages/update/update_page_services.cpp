#include "pages/update/update_page_services.h"

#include "app/app_controller.h"
#include "app/qt_text.h"
#include "pages/update/update_view_controller.h"

#include "text/format.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include <QFileDialog>

namespace app {

UpdatePageServices UpdatePageServices::system() {
  UpdatePageServices services;
  // Until the flashing paths are in place a run ends at once: the unit cannot be used.
  services.updateWorker = [](UpdateViewController& page) {
    auto& controller = *page.appController();
    const int mode = controller.mode();
    const int usbStatus = controller.usbStatus();
    page.setUpdateRestoreError(kResultFailed);
    page.setUpdateStatusTexts([&](int language) {
      return toQString(ui_text::formatText(
          "%@. %@", {ui_text::vexa_status_failure_usb_in(mode, usbStatus, language).value_or(""),
                     ui_text::vexa_string_cannot_use_device_in(language)}));
    });
    page.setUpdateProcessed(0);
    page.setUpdateFinished(true);
  };
  services.chooseFirmwareFile = [](QWidget* parent) -> std::optional<QString> {
    const QString path = QFileDialog::getOpenFileName(parent);
    if (path.isEmpty()) {
      return std::nullopt;
    }
    return path;
  };
  return services;
}

}  // namespace app
