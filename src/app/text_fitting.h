// Fitting a text into a fixed frame, so that no text of the window is cut off silently: the text
// stands on one line when it fits, else it wraps at word boundaries, else it is drawn in a smaller
// font (down to three quarters of the size), and only then is it elided, the whole text being
// offered as the tooltip.
#pragma once

#include "app/plain_text.h"

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QSize>
#include <QString>

namespace app {

struct TextFit {
  QFont font;
  QString text;   // the text drawn: the whole text, or an elided line
  int flags = 0;  // alignment and wrapping for QPainter::drawText
  bool elided = false;
};

// `base` with the font family of `language`'s own script put first where one is installed, so that
// Japanese, Korean and Chinese texts are drawn with their own forms of the shared characters;
// other languages get `base` as it is.
QFont languageFont(QFont base, int language);

// The smallest font size a fitted text may take, as a share of its own size.
inline constexpr double kSmallestFontShare = 0.75;

TextFit fitText(const QString& text, const QFont& font, const QSize& frame,
                Qt::Alignment alignment);

// Whether `text` drawn with `flags` in `font` stays inside `frame`.
bool textFitsFrame(const QString& text, const QFont& font, const QSize& frame, int flags);

// Shows the whole `text`, as it is, as the tooltip of `widget` when `fit` had to elide it; for a
// tooltip event of a widget without a tooltip of its own. Returns YES when the event was handled.
bool showElidedTextTip(QWidget* widget, QEvent* event, const TextFit& fit, const QString& text);

// A label that draws its text fitted into its frame, as it is (never as markup). text() stays the
// whole text; when the text had to be elided, hovering shows the whole text.
class FittedLabel : public PlainLabel {
  Q_OBJECT

 public:
  explicit FittedLabel(QWidget* parent = nullptr) : PlainLabel(parent) {}

  // How the current text is drawn in the current frame and font.
  TextFit fit() const;
  // The frame the text is fitted into (contents less margin and indent).
  QRect textFrame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

// A flat button that draws its title fitted into its frame (the button less `margins`), over no
// background of its own. text() stays the whole title; when it had to be elided, hovering shows
// the whole title.
class FittedButton : public QPushButton {
  Q_OBJECT

 public:
  FittedButton(QWidget* parent, Qt::Alignment alignment, const QMargins& margins);

  // How the title is drawn in the button.
  TextFit titleFit() const;
  // The frame the title is fitted into.
  QRect titleFrame() const { return rect().marginsRemoved(margins_); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  // Draws the fitted title in the button's text colour.
  void paintTitle(QPainter& painter) const;

 private:
  Qt::Alignment alignment_;
  QMargins margins_;
};

}  // namespace app
