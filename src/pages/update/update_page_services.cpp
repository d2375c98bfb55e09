/*
 * Builds the application's page services: the update worker runs the shared page update routine
 * and Browse opens a plain file dialog, while fetchList stays empty and timerInterval keeps its
 * one-second default.
 */
#include "pages/update/update_page_services.h"

#include "pages/update/page_worker_context.h"
#include "pages/update/update_view_controller.h"

#include <QFileDialog>

namespace app {

UpdatePageServices UpdatePageServices::system() {
  UpdatePageServices services;
  services.updateWorker = [](UpdateViewController& page) { runPageUpdateWorker(page); };
  services.chooseFirmwareFile = [](QWidget* parent) -> std::optional<QString> {
    const QString path = QFileDialog::getOpenFileName(parent);
    // QFileDialog gives an empty path on cancel, which becomes nothing.
    if (path.isEmpty()) {
      return std::nullopt;
    }
    return path;
  };
  return services;
}

}  // namespace app
