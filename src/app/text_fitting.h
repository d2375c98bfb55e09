// Fitting a text into a fixed frame, so that no text of the window is cut off silently: the text
// stands on one line when it fits, else it wraps at word boundaries, else it is drawn in a smaller
// font (never below the body font less 2 points, where type is still readable), and only then is
// it elided, the whole text being offered as the tooltip.
#pragma once

#include "app/plain_text.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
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

// The smallest type a fitted text may take: the body font (the application's font) less this
// many points. A text whose own font is smaller still is not made smaller.
inline constexpr double kFontFloorBelowBody = 2.0;
// That floor, in points.
double smallestFontPointSize();
// The size `font` may shrink to, in its own unit (points, or pixels for a pixel-sized font).
double smallestFontSize(const QFont& font);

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

// A radio button that draws its title fitted into the room beside its indicator. text() stays the
// whole title; when it had to be elided, hovering shows the whole title.
class FittedRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit FittedRadioButton(QWidget* parent) : QRadioButton(parent) {}

  // How the title is drawn in the button.
  TextFit titleFit() const;
  // The frame the title is fitted into: the button beside its indicator.
  QRect titleFrame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

// A pop-up button that draws its current item fitted into its text field; its menu is as wide as
// its widest item. currentText() stays the whole item; when it had to be elided, hovering shows
// the whole item.
class FittedComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit FittedComboBox(QWidget* parent) : QComboBox(parent) {}

  // How `item` (the current one by default) is drawn in the pop-up button.
  TextFit itemFit(int item = -1) const;
  // The frame the item is fitted into.
  QRect itemFrame() const;

  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace app
