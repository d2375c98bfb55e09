#include "app/main_button.h"

#include "app/resources.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace app {

namespace {

constexpr int kTitleInset = 6;

}  // namespace

ORVABluetoothMainButton::ORVABluetoothMainButton(QWidget* parent) : QPushButton(parent) {
  registerAppResources();
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
}

QString ORVABluetoothMainButton::layerImage() const {
  return isChecked() ? QString::fromLatin1(kHighlightedImage) : QString::fromLatin1(kPlainImage);
}

QRect ORVABluetoothMainButton::titleFrame() const {
  return rect().adjusted(kTitleInset, 1, -kTitleInset, -1);
}

TextFit ORVABluetoothMainButton::titleFit() const {
  return fitText(text(), font(), titleFrame().size(), Qt::AlignCenter);
}

void ORVABluetoothMainButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), QPixmap(layerImage()));
  const TextFit fitted = titleFit();
  painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
  painter.setFont(fitted.font);
  painter.drawText(titleFrame(), fitted.flags, fitted.text);
  if (!isEnabled()) {
    painter.setOpacity(kDisabledFade);
    painter.fillRect(rect(), Qt::white);
  }
}

bool ORVABluetoothMainButton::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && showElidedTextTip(this, event, titleFit(), text())) {
    return true;
  }
  return QPushButton::event(event);
}

}  // namespace app
