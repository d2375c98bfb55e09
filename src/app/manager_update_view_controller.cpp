#include "app/manager_update_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/qt_text.h"
#include "app/standin_view.h"

#include "text/controller_texts.h"

namespace app {

namespace {

constexpr int kManagerUpdateMode = 2;

}  // namespace

ManagerUpdateViewController::ManagerUpdateViewController() {
  heading_ = addStandInHeading(view(), QString());
  btnNo_ = addPageButton(view(), page_frames::kNext, QString());
  connect(btnNo_, &QPushButton::clicked, this, [this] { cancelUpdate(); });
}

void ManagerUpdateViewController::initializeObject() {
  appController()->setShowShortcuts(false);
  appController()->reflectShortcuts();
  setControls();
}

void ManagerUpdateViewController::cancelUpdate() {
  appController()->setDeviceSelection();
}

void ManagerUpdateViewController::setControls() {
  setShortcuts();
}

void ManagerUpdateViewController::setShortcuts() {
  const int language = appController()->languageManager();
  heading_->setText(toQString(ui_text::vexa_string_mode_in(kManagerUpdateMode, language)));
  btnNo_->setText(toQString(ui_text::vexa_string_no_in(language)));
}

}  // namespace app
