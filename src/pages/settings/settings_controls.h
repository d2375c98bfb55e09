// Small controls of the settings pages: a row of radio cells (an on/off pair or a three-choice
// radio) and a stepper beside a number field; titling a button with its key.
#pragma once

#include "app/text_fitting.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyCombination>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <vector>

namespace app {

// Sets a button's text and then its key (a new text drops the key); an empty `key` sets none.
void setTextAndKey(QAbstractButton* button, const QString& text, QKeyCombination key);
// The same with the key hint `hint` as the text while the window shows key hints (`hints`).
void setTitleAndKey(QAbstractButton* button, bool hints, const char* hint, const QString& text,
                    QKeyCombination key);

// A one-row matrix of radio cells. Selecting a cell from code sends nothing; a click on a cell
// sends columnClicked. The cells share the row equally while every title fits its share; else each
// takes a share of the row in proportion to what its title needs, and a title that still does not
// fit is drawn fitted (text_fitting.h).
class RadioRow : public QWidget {
  Q_OBJECT

 public:
  RadioRow(int columns, QWidget* parent);

  int columnCount() const { return static_cast<int>(cells_.size()); }
  FittedRadioButton* cell(int column) const { return cells_.at(static_cast<std::size_t>(column)); }
  // The checked column, or -1.
  int selectedColumn() const;
  // Checks `column`; any other value leaves no cell checked.
  void selectColumn(int column);

 signals:
  void columnClicked(int column);

 protected:
  bool event(QEvent* event) override;

 private:
  // Gives the cells their shares of the row for their current titles.
  void placeCells();

  QButtonGroup group_;
  std::vector<FittedRadioButton*> cells_;
};

// A push button whose title is drawn whole, wrapped at word boundaries inside the button: a
// layout gives it the height its title needs for the width it has.
class WrappingButton : public QPushButton {
  Q_OBJECT

 public:
  // The title is wrapped before it grows the button wider than this.
  static constexpr int kLongestLine = 460;

  explicit WrappingButton(QWidget* parent) : QPushButton(parent) {}

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  // Where the title is drawn, and how.
  QRect titleFrame() const { return rect().marginsRemoved(kMargins); }
  static constexpr int kTitleFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr QMargins kMargins{10, 6, 10, 6};
};

// Up and down arrows that step a value within its limits; a click sends stepped.
class Stepper : public QWidget {
  Q_OBJECT

 public:
  Stepper(double minimum, double maximum, double increment, QWidget* parent);

  double value() const { return value_; }
  void setValue(double value) { value_ = value; }
  // New limits and step; the value is left as it is until the next step.
  void setLimits(double minimum, double maximum, double increment);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double increment() const { return increment_; }
  QToolButton* up() const { return up_; }
  QToolButton* down() const { return down_; }

 signals:
  void stepped();

 private:
  void step(double by);

  double minimum_;
  double maximum_;
  double increment_;
  double value_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace app
