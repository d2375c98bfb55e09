// The base of every page: a controller that owns its page view and keeps the back pointer to the
// main controller.
#pragma once

#include <QObject>
#include <QWidget>

#include <memory>

namespace app {

class ZADIDivezidizAzerideAppController;

class DetailViewController : public QObject {
  Q_OBJECT

 public:
  DetailViewController();
  ~DetailViewController() override;
  DetailViewController(const DetailViewController&) = delete;
  DetailViewController& operator=(const DetailViewController&) = delete;

  // Refresh the page's controls from its state; the base does nothing.
  virtual void setControls() {}
  // Show or hide the page's shortcut labels as the main controller's showShortcuts says; the base
  // does nothing.
  virtual void setShortcuts() {}

  ZADIDivezidizAzerideAppController* appController() const { return appController_; }
  void setAppController(ZADIDivezidizAzerideAppController* controller) {
    appController_ = controller;
  }

  // The page view, kPageSize points large; the main controller puts it into the detail box.
  QWidget* view() const { return view_.get(); }

 private:
  ZADIDivezidizAzerideAppController* appController_ = nullptr;
  std::unique_ptr<QWidget> view_;
};

}  // namespace app
