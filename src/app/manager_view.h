// The window's content view: a click on it closes the settings tab list, then is handled as usual.
#pragma once

#include <QWidget>

#include <atomic>

namespace app {

class ZADIDivezidizAzerideAppController;

class ZADIDivezidizAzerideView : public QWidget {
  Q_OBJECT

 public:
  explicit ZADIDivezidizAzerideView(QWidget* parent = nullptr) : QWidget(parent) {}

  ZADIDivezidizAzerideAppController* appController() const { return appController_.load(); }
  void setAppController(ZADIDivezidizAzerideAppController* controller) {
    appController_.store(controller);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::atomic<ZADIDivezidizAzerideAppController*> appController_{nullptr};
};

}  // namespace app
