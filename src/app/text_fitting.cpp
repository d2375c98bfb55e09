#include "app/text_fitting.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace app {

namespace {

constexpr double kSizeStep = 0.5;

double fontSize(const QFont& font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

QFont withSize(QFont font, double size) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(size);
  } else {
    font.setPixelSize(static_cast<int>(size));
  }
  return font;
}

}  // namespace

bool textFitsFrame(const QString& text, const QFont& font, const QSize& frame, int flags) {
  const QFontMetrics metrics(font);
  const QRect bounds = metrics.boundingRect(QRect(QPoint(0, 0), frame), flags, text);
  return bounds.width() <= frame.width() && bounds.height() <= frame.height();
}

TextFit fitText(const QString& text, const QFont& font, const QSize& frame,
                Qt::Alignment alignment) {
  const int oneLine = static_cast<int>(alignment) | Qt::TextSingleLine;
  const int wrapped = static_cast<int>(alignment) | Qt::TextWordWrap;
  const double size = fontSize(font);
  const double smallest = size * kSmallestFontShare;
  for (double trial = size; trial >= smallest; trial -= kSizeStep) {
    const QFont trialFont = withSize(font, trial);
    if (!text.contains(QLatin1Char('\n')) && textFitsFrame(text, trialFont, frame, oneLine)) {
      return {trialFont, text, oneLine, false};
    }
    if (textFitsFrame(text, trialFont, frame, wrapped)) {
      return {trialFont, text, wrapped, false};
    }
  }
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QFont smallestFont = withSize(font, smallest);
  return {smallestFont, QFontMetrics(smallestFont).elidedText(line, Qt::ElideRight, frame.width()),
          oneLine, true};
}

bool showElidedTextTip(QWidget* widget, QEvent* event, const TextFit& fit, const QString& text) {
  if (event->type() != QEvent::ToolTip || !widget->toolTip().isEmpty()) {
    return false;
  }
  if (fit.elided) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

// ---- FittedLabel -------------------------------------------------------------------------------

QRect FittedLabel::textFrame() const {
  const int inset = margin() + std::max(0, indent());
  return contentsRect().adjusted(inset, margin(), -inset, -margin());
}

TextFit FittedLabel::fit() const {
  return fitText(text(), font(), textFrame().size(), alignment());
}

void FittedLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const TextFit fitted = fit();
  QPainter painter(this);
  painter.setFont(fitted.font);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(textFrame(), fitted.flags, fitted.text);
}

bool FittedLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && showElidedTextTip(this, event, fit(), text())) {
    return true;
  }
  return QLabel::event(event);
}

}  // namespace app
