// The button class of the five main buttons: its background is one of two images, black behind a
// highlighted (on) button and white behind any other, with the title drawn over it, fitted into
// the button (wrapped, then smaller, then elided with the whole title as tooltip). A disabled
// button is drawn faded, so it never looks pressable, and a highlighted one keeps a readable
// title.
#pragma once

#include "app/text_fitting.h"

#include <QString>

namespace app {

class ORVABluetoothMainButton : public FittedButton {
  Q_OBJECT

 public:
  explicit ORVABluetoothMainButton(QWidget* parent = nullptr);

  // Resource path of the background image for the button's current state.
  QString layerImage() const;

  static constexpr const char* kHighlightedImage = ":/images/000.png";
  static constexpr const char* kPlainImage = ":/images/255255255.png";
  // Share of white laid over a disabled button.
  static constexpr double kDisabledFade = 0.55;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A click does not toggle the look: the main controller sets it for the current mode.
  void nextCheckState() override {}
};

}  // namespace app
