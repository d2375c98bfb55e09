#include "app/detail_view_controller.h"

#include "app/geometry.h"

namespace app {

DetailViewController::DetailViewController() : view_(std::make_unique<QWidget>()) {
  view_->setFixedSize(kPageSize);
}

// The view may sit in the detail box of a window that outlives the page: deleting it detaches it.
DetailViewController::~DetailViewController() = default;

}  // namespace app
