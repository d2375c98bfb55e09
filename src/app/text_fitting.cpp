#include "app/text_fitting.h"

#include "text/catalog.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace app {

namespace {

constexpr double kSizeStep = 0.5;

struct LanguageFamily {
  int language;
  const char* family;
};
constexpr LanguageFamily kLanguageFamilies[] = {{ui_text::kJapanese, "Noto Sans CJK JP"},
                                                {ui_text::kKorean, "Noto Sans CJK KR"},
                                                {ui_text::kChinese, "Noto Sans CJK SC"}};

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

QFont languageFont(QFont base, int language) {
  for (const LanguageFamily& row : kLanguageFamilies) {
    const QString family = QString::fromLatin1(row.family);
    if (row.language == language && QFontDatabase::hasFamily(family)) {
      QStringList families = base.families();
      if (families.isEmpty()) {
        families << base.family();
      }
      families.prepend(family);
      base.setFamilies(families);
    }
  }
  return base;
}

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
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(text), widget);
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

// ---- FittedButton ------------------------------------------------------------------------------

FittedButton::FittedButton(QWidget* parent, Qt::Alignment alignment, const QMargins& margins)
    : QPushButton(parent), alignment_(alignment), margins_(margins) {
  setFlat(true);
}

TextFit FittedButton::titleFit() const {
  return fitText(text(), font(), titleFrame().size(), alignment_);
}

void FittedButton::paintTitle(QPainter& painter) const {
  const TextFit fitted = titleFit();
  painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
  painter.setFont(fitted.font);
  painter.drawText(titleFrame(), fitted.flags, fitted.text);
}

void FittedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintTitle(painter);
}

bool FittedButton::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && showElidedTextTip(this, event, titleFit(), text())) {
    return true;
  }
  return QPushButton::event(event);
}

}  // namespace app
