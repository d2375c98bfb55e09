// The page timer while an update or a restore runs (states 3 and 6): the status texts each tick
// and the end of the run once the worker has finished.
#include "pages/update/update_view_controller.h"

namespace app {

void UpdateViewController::timerMethodOperation() {
  auto& controller = *appController();
  const bool finished = updateFinished();
  if (finished) {
    stopTimer();
    joinUpdateWorker();
    setState(kStateIdle);
    controller.setOnProcessing(false);
    controller.setControls();
    controller.setDeviceUpdatedOrRestored(controller.deviceTarget());
  }
  copyUpdateStatusToController();
  controller.setStatus(controller.getStrStatus(), finished && updateProcessed() < 100);
  setControls();
}

}  // namespace app
