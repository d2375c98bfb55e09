#include "app/main_button.h"

#include "app/resources.h"

#include <QPainter>
#include <QPixmap>

namespace app {

ORVABluetoothMainButton::ORVABluetoothMainButton(QWidget* parent) : QPushButton(parent) {
  registerAppResources();
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
}

QString ORVABluetoothMainButton::layerImage() const {
  return isEnabled() && isChecked() ? QString::fromLatin1(kHighlightedImage)
                                    : QString::fromLatin1(kPlainImage);
}

void ORVABluetoothMainButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), QPixmap(layerImage()));
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace app
