/*
 * Builds the device-selection page: a hidden button and background label for each selectable model
 * in a three-column grid, a Home button, a progress bar, and Back and Next buttons.
 * initializeObjectOnStartUp loads the controller's saved target, falling back to kDefaultModel
 * when it is 0, then refreshes the controls. Only on start-up does it also begin the update check,
 * whose callback refreshes the controls again. A model button only changes deviceTargetSelected_;
 * Next and Home hand that value to the controller and open recognition unless the controller
 * reports processing.
 */
#include "pages/recognition/device_selection_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/manager_update_check.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "app/resources.h"
#include "app/standin_view.h"

#include "text/controller_texts.h"
#include "text/product_names.h"

#include <QIcon>

namespace app {

namespace {

// One selectable model: its code and the label shown while shortcuts are on. The table below keeps
// one entry per button index, so entry i belongs to modelButtons_[i].
struct ModelButton {
  int model;
  const char* shortcut;  // the label shown while shortcuts are on
};

// The selectable models, in the page's order.
constexpr std::array<ModelButton, DeviceSelectionViewController::kModelButtonCount> kModelButtons{{
    {0x4D10, "[O]-M"},
    {0x4D20, "[S][C]-R"},
    {0x2020, "[O]-X"},
    {0x4D05, "[S][O]-M"},
    {0x4D15, "[O]-F"},
    {0x4020, "[O]-3"},
    {0x2010, "[O]-S"},
    {0x4030, "[O]-1"},
    {0x4010, "[S][O]-1"},
    {0x5010, "[O]-P"},
    {0x5020, "[S][O]-P"},
    {0x5030, "[O]-H"},
    {0x5040, "[S][O]-F"},
    {0x4110, "[O]-N"},
    {0x5210, "[O]-R"},
    {0x5310, "[S][O]-R"},
    {0x3010, "[S][O]-G"},
    {0x4120, "[S][O]-B"},
}};
// A saved model that the page shows and uses as its successor.
constexpr int kRetiredModel = 0x4010;
// setControls rewrites kRetiredModel to this model in both the page and the controller's target,
// and targetDeviceSelected falls back to it when the sender matches no button.
constexpr int kRetiredModelSuccessor = 0x4D10;
// The model a button names differently from the product table.
constexpr int kAudioPackModel = 0x3010;
// setShortcuts shows this title instead of the product-table name for kAudioPackModel, and only
// while shortcuts are off.
constexpr const char* kAudioPackTitle = "Bluetooth Audio Pack";

// Frames here are measured from the page's bottom-left corner and go through frameFromBottomLeft
// before being applied.
constexpr Frame kHomeFrame{151, 66, 220, 170};
constexpr Frame kProcessingFrame{20, 38, 482, 14};
// The hidden model buttons sit in a grid of three columns.
constexpr int kModelButtonWidth = 160;
constexpr int kModelButtonHeight = 22;

// Row 0 sits at y 236, and each later row is 26 lower; columns are 161 apart. Example: index 4 is
// column 1, row 1, which gives {181, 210, 160, 22}.
Frame modelButtonFrame(int index) {
  const int column = index % 3;
  const int row = index / 3;
  return {20 + column * (kModelButtonWidth + 1), 236 - row * (kModelButtonHeight + 4),
          kModelButtonWidth, kModelButtonHeight};
}

}  // namespace

DeviceSelectionViewController::DeviceSelectionViewController() {
  QWidget* page = view();
  const int height = kPageSize.height();
  for (int i = 0; i < kModelButtonCount; ++i) {
    const QRect frame = frameFromBottomLeft(height, modelButtonFrame(i));
    modelBackgrounds_[static_cast<std::size_t>(i)] =
        new PlainLabel(page);  // owned by the page view
    modelBackgrounds_[static_cast<std::size_t>(i)]->setGeometry(frame);
    QPushButton* button = addPageButton(page, modelButtonFrame(i), QString());
    modelButtons_[static_cast<std::size_t>(i)] = button;
    // The lambda captures the button itself, so targetDeviceSelected can match it against
    // modelButtons_ to find its model.
    connect(button, &QPushButton::clicked, this, [this, button] { targetDeviceSelected(button); });
  }
  btnHome_ = addPageButton(page, kHomeFrame, QString());
  btnHome_->setObjectName(QStringLiteral("btnHome"));
  btnHome_->setFlat(true);
  // The icon is inset by 10 pixels from the 220 by 170 frame, which gives a 210 by 160 icon.
  btnHome_->setIconSize(QSize(kHomeFrame.width - 10, kHomeFrame.height - 10));
  connect(btnHome_, &QPushButton::clicked, this, [this] { btnHomeClick(); });
  piProcessing_ = new QProgressBar(page);
  piProcessing_->setGeometry(frameFromBottomLeft(height, kProcessingFrame));
  piProcessing_->setTextVisible(false);
  btnBack_ = addPageButton(page, page_frames::kBack, QString());
  btnBack_->setEnabled(false);
  btnBack_->hide();  // nothing lies before this page
  btnNext_ = addPageButton(page, page_frames::kNext, QString());
  connect(btnNext_, &QPushButton::clicked, this, [this] { targetDeviceSet(); });
}

// Any index outside 0 to kModelButtonCount - 1 returns 0 rather than reading past the table;
// modelButton returns nullptr in the same case.
int DeviceSelectionViewController::modelOfButton(int index) {
  return index >= 0 && index < kModelButtonCount
             ? kModelButtons[static_cast<std::size_t>(index)].model
             : 0;
}

QPushButton* DeviceSelectionViewController::modelButton(int index) const {
  return index >= 0 && index < kModelButtonCount ? modelButtons_[static_cast<std::size_t>(index)]
                                                 : nullptr;
}

void DeviceSelectionViewController::initializeObjectOnStartUp(bool onStartUp) {
  auto& controller = *appController();
  lastStartUpFlag_ = onStartUp;
  // Shortcuts are switched off on every preparation, so setControls and setShortcuts label the
  // buttons with localized names.
  controller.setShowShortcuts(false);
  controller.reflectShortcuts();
  deviceTargetSelected_ = controller.deviceTarget();
  controller.setControls();  // the window title
  // The fallback is applied after controller.setControls, so only this page sees kDefaultModel;
  // the controller's target stays 0 until Next or Home stores the selection.
  if (deviceTargetSelected_ == 0) deviceTargetSelected_ = kDefaultModel;
  setControls();
  if (onStartUp) checkManagerUpdate();
}

void DeviceSelectionViewController::checkManagerUpdate() {
  // The page refreshes once right away and again when the check calls back; the controller is told
  // only when the check reports a newer version.
  appController()->managerUpdateCheck().start([this](bool newer) {
    setControls();
    if (newer) {
      appController()->setManagerUpdate();
    }
  });
  setControls();
}

void DeviceSelectionViewController::targetDeviceSelected(const QObject* sender) {
  // The search starts from the successor model, so a sender that matches no button still leaves a
  // valid selection; a match then overwrites it.
  deviceTargetSelected_ = kRetiredModelSuccessor;
  for (int i = 0; i < kModelButtonCount; ++i) {
    if (sender == modelButtons_[static_cast<std::size_t>(i)])
      deviceTargetSelected_ = modelOfButton(i);
  }
  setControls();
}

void DeviceSelectionViewController::targetDeviceSet() {
  auto& controller = *appController();
  // While the controller is processing, this does nothing, so the target cannot change and
  // recognition cannot open a second time.
  if (controller.onProcessing()) return;
  controller.setDeviceTarget(deviceTargetSelected_);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
}

void DeviceSelectionViewController::btnHomeClick() {
  targetDeviceSet();
}

void DeviceSelectionViewController::setControls() {
  auto& controller = *appController();
  // A saved retired model is replaced here on every refresh, in the page and in the controller
  // alike.
  if (deviceTargetSelected_ == kRetiredModel) {
    deviceTargetSelected_ = kRetiredModelSuccessor;
    controller.setDeviceTarget(kRetiredModelSuccessor);
  }
  // Every model button and background is disabled and hidden on each refresh, so the only way to
  // continue is Home or Next with the stored model.
  for (int i = 0; i < kModelButtonCount; ++i) {
    modelButtons_[static_cast<std::size_t>(i)]->setEnabled(false);
    modelButtons_[static_cast<std::size_t>(i)]->hide();
    modelBackgrounds_[static_cast<std::size_t>(i)]->setEnabled(false);
    modelBackgrounds_[static_cast<std::size_t>(i)]->hide();
  }
  btnHome_->setEnabled(true);
  btnHome_->show();
  btnHome_->setIcon(QIcon(QString::fromLatin1(kHomeImage)));
  setShortcuts();
  btnBack_->setText(toQString(ui_text::vexa_string_back_in(controller.languageManager())));
  // While processing, Next and Home are disabled and the progress bar is shown; both controls are
  // enabled again on the next refresh after processing ends.
  const bool busy = controller.onProcessing();
  btnNext_->setEnabled(!busy);
  btnHome_->setEnabled(!busy);
  showProcessing(piProcessing_, busy);
}

void DeviceSelectionViewController::setShortcuts() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  const bool shortcuts = controller.showShortcuts();
  btnNext_->setText(shortcuts ? QStringLiteral("[C]-▶")
                              : toQString(ui_text::vexa_string_next_in(language)));
  for (int i = 0; i < kModelButtonCount; ++i) {
    const ModelButton& row = kModelButtons[static_cast<std::size_t>(i)];
    QString title;
    if (shortcuts) {
      title = QString::fromLatin1(row.shortcut);
    } else if (row.model == kAudioPackModel) {
      title = QString::fromLatin1(kAudioPackTitle);
    } else {
      title = toQString(ui_text::vexa_product_name(row.model));
    }
    modelButtons_[static_cast<std::size_t>(i)]->setText(title);
  }
}

}  // namespace app
