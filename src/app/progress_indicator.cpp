/*
 * Draws a ring of twelve spokes whose brightness trails around the circle. A QTimer advances the
 * leading spoke every 80 ms and triggers a repaint. The start and stop calls only start or stop
 * that timer, and paintEvent draws nothing while the timer is stopped.
 */
#include "app/progress_indicator.h"

#include <QPainter>

namespace app {

namespace {

constexpr int kSpokes = 12;
constexpr int kStepMilliseconds = 80;

}  // namespace

CircularProgressIndicator::CircularProgressIndicator(QWidget* parent) : QWidget(parent) {
  timer_.setInterval(kStepMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Wraps within 0..11; for example, step 11 goes back to 0.
    step_ = (step_ + 1) % kSpokes;
    update();
  });
}

void CircularProgressIndicator::startAnimation() {
  if (!timer_.isActive()) {
    timer_.start();
  }
  update();
}

void CircularProgressIndicator::stopAnimation() {
  timer_.stop();
  update();
}

// Drawn only while it turns, as a stopped indicator is not shown.
void CircularProgressIndicator::paintEvent(QPaintEvent*) {
  if (!timer_.isActive()) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal side = qMin(width(), height());
  painter.translate(width() / 2.0, height() / 2.0);
  QPen pen(palette().color(QPalette::WindowText));
  pen.setWidthF(side / 10.0);
  pen.setCapStyle(Qt::RoundCap);
  for (int i = 0; i < kSpokes; ++i) {
    QColor color = pen.color();
    // Alpha runs from 0.15 to 1.0 by each spoke's offset from step_; with step_ at 0, spoke 11 is
    // opaque and spoke 0 is faintest.
    color.setAlphaF(0.15 + 0.85 * ((i + kSpokes - step_) % kSpokes) / (kSpokes - 1.0));
    pen.setColor(color);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, side / 4.0), QPointF(0, side / 2.0 - pen.widthF()));
    painter.rotate(360.0 / kSpokes);
  }
}

}  // namespace app
