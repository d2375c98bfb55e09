#include "pages/update/update_page_services.h"

#include "pages/update/page_worker_context.h"
#include "pages/update/update_view_controller.h"

#include <QFileDialog>

namespace app {

UpdatePageServices UpdatePageServices::system() {
  UpdatePageServices services;
  // The server lists come with the firmware-list reader; until then no data comes back.
  services.fetchList = [](const QString&) { return std::optional<QByteArray>(); };
  services.updateWorker = [](UpdateViewController& page) { runPageUpdateWorker(page); };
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
