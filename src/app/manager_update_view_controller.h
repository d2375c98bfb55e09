// Stand-in for the application-update page (mode 2): its title and a No button that goes on to
// device selection. The offer of the newer version and its buttons replace it.
#pragma once

#include "app/detail_view_controller.h"

#include <QLabel>
#include <QPushButton>

namespace app {

class ManagerUpdateViewController : public DetailViewController {
  Q_OBJECT

 public:
  ManagerUpdateViewController();

  void initializeObject();
  // No: device selection without updating.
  void cancelUpdate();
  QPushButton* btnNo() const { return btnNo_; }

  void setControls() override;
  void setShortcuts() override;

 private:
  QLabel* heading_ = nullptr;
  QPushButton* btnNo_ = nullptr;
};

}  // namespace app
