#include "pages/recognition/device_selection_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/manager_update_check.h"
#include "app/qt_text.h"
#include "app/standin_view.h"

#include "text/controller_texts.h"
#include "text/product_names.h"

#include <QSignalBlocker>

namespace app {

namespace {

// The selectable models, in the page's order.
constexpr int kSelectableModels[] = {0x4D10, 0x4D20, 0x2020, 0x4D05, 0x4D15, 0x4020,
                                     0x2010, 0x4030, 0x4010, 0x5010, 0x5020, 0x5030,
                                     0x5040, 0x4110, 0x5210, 0x5310, 0x3010, 0x4120};
constexpr int kModelRole = Qt::UserRole;

}  // namespace

DeviceSelectionViewController::DeviceSelectionViewController() {
  heading_ = addStandInHeading(view(), QString());
  heading_->setGeometry(
      frameFromBottomLeft(kPageSize.height(), {20, 236, kPageSize.width() - 40, 28}));
  models_ = new QListWidget(view());  // owned by the view
  models_->setGeometry(
      frameFromBottomLeft(kPageSize.height(), {60, 40, kPageSize.width() - 120, 190}));
  for (int model : kSelectableModels) {
    const auto name = ui_text::vexa_product_name(model);
    auto* item = new QListWidgetItem(
        name ? toQString(*name) : QStringLiteral("0x%1").arg(model, 4, 16, QLatin1Char('0')),
        models_);  // owned by the list
    item->setData(kModelRole, model);
  }
  connect(models_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    deviceTargetSelected_ = item != nullptr ? item->data(kModelRole).toInt() : 0;
    setControls();
  });
  btnBack_ = addPageButton(view(), page_frames::kBack, QString());
  btnBack_->hide();
  btnNext_ = addPageButton(view(), page_frames::kNext, QString());
  connect(btnNext_, &QPushButton::clicked, this, [this] { targetDeviceSet(); });
}

void DeviceSelectionViewController::initializeObjectOnStartUp(bool onStartUp) {
  lastStartUpFlag_ = onStartUp;
  setDeviceTargetSelected(appController()->deviceTarget());
  if (onStartUp) {
    checkManagerUpdate();
  }
}

void DeviceSelectionViewController::checkManagerUpdate() {
  const bool started = appController()->managerUpdateCheck().start([this](bool newer) {
    setControls();
    if (newer) {
      appController()->setManagerUpdate();
    }
  });
  if (!started) {
    setControls();
  }
}

void DeviceSelectionViewController::setDeviceTargetSelected(int model) {
  {
    const QSignalBlocker quiet(models_);
    models_->setCurrentItem(nullptr);
    for (int row = 0; row < models_->count(); ++row) {
      if (models_->item(row)->data(kModelRole).toInt() == model) {
        models_->setCurrentRow(row);
      }
    }
  }
  deviceTargetSelected_ = model;
  setControls();
}

void DeviceSelectionViewController::targetDeviceSet() {
  auto& controller = *appController();
  if (controller.onProcessing() || deviceTargetSelected_ == 0) {
    return;
  }
  controller.setDeviceTarget(deviceTargetSelected_);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
}

void DeviceSelectionViewController::setControls() {
  setShortcuts();
  btnNext_->setEnabled(!appController()->onProcessing() && deviceTargetSelected_ != 0);
}

void DeviceSelectionViewController::setShortcuts() {
  const int language = appController()->languageManager();
  heading_->setText(toQString(ui_text::vexa_string_mode_in(3, language)));
  btnNext_->setText(toQString(ui_text::vexa_string_next_in(language)));
}

}  // namespace app
