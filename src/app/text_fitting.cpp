/*
 * Shrinks, wraps and elides text so it fits a widget's frame, and gives labels, buttons, radio
 * buttons and pop-up buttons a paint path that draws the fitted result. fitText tries each size
 * from the font's own down to smallestFontSize in half steps, first on one line and then wrapped.
 * It elides at the smallest size only when neither layout fits at any size. Each widget works out
 * its frame and calls fitText in paintEvent to draw. It calls it again in event, so that
 * showElidedTextTip can decide whether a tooltip shows the whole text; the fit is worked out anew
 * each time instead of being cached.
 */
#include "app/text_fitting.h"

#include "text/catalog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace app {

namespace {

// Each retry shrinks the font by half a unit; withSize truncates pixel-sized fonts to whole
// pixels, so two half steps can give the same pixel size.
constexpr double kSizeStep = 0.5;

struct LanguageFamily {
  int language;
  const char* family;
};
// For these languages the listed family is put first in the font when it is installed.
constexpr LanguageFamily kLanguageFamilies[] = {{ui_text::kJapanese, "Noto Sans CJK JP"},
                                                {ui_text::kKorean, "Noto Sans CJK KR"},
                                                {ui_text::kChinese, "Noto Sans CJK SC"}};

// Qt reports pointSizeF() as -1 for a font sized in pixels, so the pixel size is used instead;
// sizes here stay in the font's own unit.
double fontSize(const QFont& font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

QFont withSize(QFont font, double size) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(size);
  } else {
    // The size is truncated toward zero, so for example 11.5 becomes 11 pixels.
    font.setPixelSize(static_cast<int>(size));
  }
  return font;
}

}  // namespace

double smallestFontPointSize() {
  const QFont body = QApplication::font();
  // When the application font is sized in pixels, the point size resolved by QFontInfo is used
  // instead.
  const double bodyPoints =
      body.pointSizeF() > 0 ? body.pointSizeF() : QFontInfo(body).pointSizeF();
  return bodyPoints - kFontFloorBelowBody;
}

double smallestFontSize(const QFont& font) {
  const double size = fontSize(font);
  double floor = smallestFontPointSize();
  if (font.pointSizeF() <= 0) {
    const QFontInfo info(font);
    // The point floor is turned into pixels by the font's own pixels-per-point ratio; for example,
    // a 9-point floor with a 16 px font that resolves to 12 pt gives 12 px.
    floor = floor * info.pixelSize() / info.pointSizeF();
  }
  // A font already below the floor keeps its size, so fitText then tries only that one size.
  return std::min(size, floor);
}

QFont languageFont(QFont base, int language) {
  for (const LanguageFamily& row : kLanguageFamilies) {
    const QString family = QString::fromLatin1(row.family);
    // A matching family goes in front of the base families, and the base families stay behind it
    // as fallbacks.
    if (row.language == language && QFontDatabase::hasFamily(family)) {
      QStringList families = base.families();
      // An empty families() list means the font uses only family(), which is kept as the fallback.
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
  // The text is measured inside a rect of the frame's size; it fits only when both its width and
  // its height stay inside, so with word wrap a text with too many lines fails on height.
  const QRect bounds = metrics.boundingRect(QRect(QPoint(0, 0), frame), flags, text);
  return bounds.width() <= frame.width() && bounds.height() <= frame.height();
}

TextFit fitText(const QString& text, const QFont& font, const QSize& frame,
                Qt::Alignment alignment) {
  const int oneLine = static_cast<int>(alignment) | Qt::TextSingleLine;
  const int wrapped = static_cast<int>(alignment) | Qt::TextWordWrap;
  const double size = fontSize(font);
  const double smallest = smallestFontSize(font);
  // The small epsilon keeps the floor size itself in the loop despite rounding in the repeated 0.5
  // subtractions; for example, a size of 13 with a floor of 10 tries 13, 12.5 and so on down to
  // 10.
  for (double trial = size; trial >= smallest - 1e-9; trial -= kSizeStep) {
    const QFont trialFont = withSize(font, trial);
    // A text with a line break is never tried on one line, because TextSingleLine would join its
    // lines.
    if (!text.contains(QLatin1Char('\n')) && textFitsFrame(text, trialFont, frame, oneLine)) {
      return {trialFont, text, oneLine, false};
    }
    if (textFitsFrame(text, trialFont, frame, wrapped)) {
      return {trialFont, text, wrapped, false};
    }
  }
  // When nothing fits, line breaks become spaces and the text is elided on one line to the frame
  // width, at the smallest size.
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QFont smallestFont = withSize(font, smallest);
  return {smallestFont, QFontMetrics(smallestFont).elidedText(line, Qt::ElideRight, frame.width()),
          oneLine, true};
}

bool showElidedTextTip(QWidget* widget, QEvent* event, const TextFit& fit, const QString& text) {
  // Only tooltip events of widgets without a tooltip of their own are taken over; returning false
  // leaves the event to the widget's normal handling.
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
  // The indent counts only when it is not negative, and it is taken off both the left and the
  // right side.
  const int inset = margin() + std::max(0, indent());
  return contentsRect().adjusted(inset, margin(), -inset, -margin());
}

TextFit FittedLabel::fit() const {
  return fitText(text(), font(), textFrame().size(), alignment());
}

void FittedLabel::paintEvent(QPaintEvent* event) {
  // QFrame draws the frame, and QLabel's own text painting is skipped so the text is not drawn
  // twice.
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

// Only the fitted title is painted, with no bevel or background drawn by the style.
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

// ---- FittedRadioButton -------------------------------------------------------------------------

QRect FittedRadioButton::titleFrame() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

TextFit FittedRadioButton::titleFit() const {
  return fitText(text(), font(), titleFrame().size(), Qt::AlignLeft | Qt::AlignVCenter);
}

void FittedRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The text is cleared so the style draws only the indicator; the fitted title is then drawn into
  // the contents rect.
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);
  const TextFit fitted = titleFit();
  painter.setFont(fitted.font);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawText(titleFrame(), fitted.flags, fitted.text);
}

bool FittedRadioButton::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && showElidedTextTip(this, event, titleFit(), text())) {
    return true;
  }
  return QRadioButton::event(event);
}

// ---- FittedComboBox ----------------------------------------------------------------------------

QRect FittedComboBox::itemFrame() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

TextFit FittedComboBox::itemFit(int item) const {
  return fitText(itemText(item < 0 ? currentIndex() : item), font(), itemFrame().size(),
                 Qt::AlignLeft | Qt::AlignVCenter);
}

void FittedComboBox::showPopup() {
  // The menu shows every item whole, however narrow the button.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  QComboBox::showPopup();
}

void FittedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The current text is cleared so the style draws only the box and arrow, and the fitted item is
  // drawn over it.
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // With no current item nothing more is drawn, so itemFit is never asked for item -1 here.
  if (currentIndex() < 0) return;
  const TextFit fitted = itemFit();
  painter.setFont(fitted.font);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(itemFrame(), fitted.flags, fitted.text);
}

bool FittedComboBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip &&
      showElidedTextTip(this, event, itemFit(), currentText())) {
    return true;
  }
  return QComboBox::event(event);
}

}  // namespace app
