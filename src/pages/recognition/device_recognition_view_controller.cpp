#include "pages/recognition/device_recognition_view_controller.h"

#include "app/geometry.h"
#include "app/qt_text.h"
#include "app/standin_view.h"

#include "text/controller_texts.h"
#include "text/status_texts.h"

namespace app {

namespace {

constexpr int kRecognitionMode = 4;
constexpr int kPollMilliseconds = 1000;

}  // namespace

DeviceRecognitionViewController::DeviceRecognitionViewController() : bar_(view()) {
  connect(bar_.back, &QPushButton::clicked, this, [this] { targetDevice(); });
  connect(bar_.next, &QPushButton::clicked, this, [this] { recognize(); });
  timer_.setInterval(kPollMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] { timerMethodRecognize(); });
}

void DeviceRecognitionViewController::initializeObject() {
  setControls();
}

void DeviceRecognitionViewController::doRecognize(RecognitionInfo info) {
  auto& controller = *appController();
  ++recognitionsStarted_;
  lastInfo_ = std::move(info);
  controller.setStatus(controller.getStatusProcessing(), false);
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();
  timer_.start();
}

void DeviceRecognitionViewController::recognize() {
  if (!appController()->onProcessing()) {
    doRecognize(nullptr);
  }
}

void DeviceRecognitionViewController::targetDevice() {
  if (!appController()->onProcessing()) {
    appController()->setDeviceSelection();
  }
}

// Without a recognition worker no unit is ever found: the first poll reports the failure.
void DeviceRecognitionViewController::timerMethodRecognize() {
  timer_.stop();
  auto& controller = *appController();
  controller.setOnProcessing(false);
  controller.setStatus(fillStatusTexts(controller, &ui_text::vexa_status_failure_usb_in), true);
  controller.setControls();
  setControls();
}

void DeviceRecognitionViewController::setControls() {
  setShortcuts();
  bar_.setEnabled(!appController()->onProcessing());
}

void DeviceRecognitionViewController::setShortcuts() {
  const int language = appController()->languageManager();
  bar_.setTitles(kRecognitionMode, language, ui_text::vexa_string_next_in(language));
}

}  // namespace app
