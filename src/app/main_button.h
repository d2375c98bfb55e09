// The button class of the five main buttons: its background is one of two images, black behind a
// highlighted (on and enabled) button and white behind any other, with the title drawn over it.
#pragma once

#include <QPushButton>
#include <QString>

namespace app {

class ORVABluetoothMainButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ORVABluetoothMainButton(QWidget* parent = nullptr);

  // Resource path of the background image for the button's current state.
  QString layerImage() const;

  static constexpr const char* kHighlightedImage = ":/images/000.png";
  static constexpr const char* kPlainImage = ":/images/255255255.png";

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A click does not toggle the look: the main controller sets it for the current mode.
  void nextCheckState() override {}
};

}  // namespace app
