/*
 * Paints a main button in layers: the state image, then the fitted title, then for a disabled
 * button a white wash over both.
 */
#include "app/main_button.h"

#include "app/resources.h"

#include <QPainter>
#include <QPixmap>

namespace app {

namespace {

constexpr QMargins kTitleMargins{6, 1, 6, 1};

}  // namespace

ORVABluetoothMainButton::ORVABluetoothMainButton(QWidget* parent)
    : FittedButton(parent, Qt::AlignCenter, kTitleMargins) {
  registerAppResources();
  // Checkable so that isChecked() can carry the highlighted state that layerImage reads.
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
}

QString ORVABluetoothMainButton::layerImage() const {
  return isChecked() ? QString::fromLatin1(kHighlightedImage) : QString::fromLatin1(kPlainImage);
}

void ORVABluetoothMainButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), QPixmap(layerImage()));
  paintTitle(painter);
  if (!isEnabled()) {
    painter.setOpacity(kDisabledFade);
    painter.fillRect(rect(), Qt::white);
  }
}

}  // namespace app
