/*
 * A press anywhere on the view first closes an open settings tab list through the controller, then
 * receives QWidget's usual handling.
 */
#include "app/manager_view.h"

#include "app/app_controller.h"

namespace app {

void ZADIDivezidizAzerideView::mousePressEvent(QMouseEvent* event) {
  if (auto* controller = appController(); controller != nullptr && controller->listTabsOpened()) {
    controller->setListTabsOpened(false);
    controller->enableListTabsTo(false);
  }
  QWidget::mousePressEvent(event);
}

}  // namespace app
