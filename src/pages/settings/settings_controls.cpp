#include "pages/settings/settings_controls.h"

#include <QHBoxLayout>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

RadioRow::RadioRow(int columns, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);  // owned by the row, as the cells
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  for (int column = 0; column < columns; ++column) {
    auto* cell = new QRadioButton(this);
    group_.addButton(cell, column);
    layout->addWidget(cell);
    cells_.push_back(cell);
  }
  connect(&group_, &QButtonGroup::idClicked, this, &RadioRow::columnClicked);
}

int RadioRow::selectedColumn() const {
  return group_.checkedId();
}

void RadioRow::selectColumn(int column) {
  if (column >= 0 && column < columnCount()) {
    cell(column)->setChecked(true);
    return;
  }
  group_.setExclusive(false);
  for (QRadioButton* cell : cells_) cell->setChecked(false);
  group_.setExclusive(true);
}

QSize WrappingButton::sizeHint() const {
  const int width =
      std::min(fontMetrics().boundingRect(QRect(), Qt::AlignLeft, text()).width(), kLongestLine) +
      kMargins.left() + kMargins.right();
  return {width, heightForWidth(width)};
}

QSize WrappingButton::minimumSizeHint() const {
  return sizeHint();
}

int WrappingButton::heightForWidth(int width) const {
  const int textWidth = std::max(1, width - kMargins.left() - kMargins.right());
  return fontMetrics().boundingRect(QRect(0, 0, textWidth, 0), kTitleFlags, text()).height() +
         kMargins.top() + kMargins.bottom();
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(titleFrame(), kTitleFlags, text());
}

Stepper::Stepper(double minimum, double maximum, double increment, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      increment_(increment),
      value_(minimum),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* arrow : {up_, down_}) {
    arrow->setArrowType(arrow == up_ ? Qt::UpArrow : Qt::DownArrow);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(arrow);
  }
  connect(up_, &QToolButton::clicked, this, [this] { step(increment_); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-increment_); });
}

void Stepper::setLimits(double minimum, double maximum, double increment) {
  minimum_ = minimum;
  maximum_ = maximum;
  increment_ = increment;
}

void Stepper::step(double by) {
  value_ = std::clamp(value_ + by, minimum_, maximum_);
  emit stepped();
}

}  // namespace app
