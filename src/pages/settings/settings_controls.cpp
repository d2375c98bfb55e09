/*
 * Implements the small settings controls: button titling with keys, a radio row that places its
 * own cells, a push button that wraps its title, and an arrow stepper. RadioRow numbers its cells
 * by column in one exclusive QButtonGroup and positions them itself on each resize, show, layout
 * request or font change, with no layout manager. WrappingButton measures its wrapped title for
 * its size and paints that title itself over a text-less push-button frame. Stepper holds a bare
 * value and clamps it only when an arrow steps it.
 */
#include "pages/settings/settings_controls.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace app {

namespace {

// Gap in pixels between neighbouring cells; placeCells takes it count - 1 times from the row
// width.
constexpr int kCellSpacing = 4;

}  // namespace

void setTextAndKey(QAbstractButton* button, const QString& text, QKeyCombination key) {
  button->setText(text);
  // A default combination sets no shortcut, which is how the Back and New device buttons are
  // titled.
  if (key != QKeyCombination()) button->setShortcut(QKeySequence(key));
}

void setTitleAndKey(QAbstractButton* button, bool hints, const char* hint, const QString& text,
                    QKeyCombination key) {
  setTextAndKey(button, hints ? QString::fromUtf8(hint) : text, key);
}

RadioRow::RadioRow(int columns, QWidget* parent) : QWidget(parent) {
  for (int column = 0; column < columns; ++column) {
    auto* cell = new FittedRadioButton(this);  // owned by the row
    group_.addButton(cell, column);
    cells_.push_back(cell);
  }
  // idClicked carries the id given in addButton, so columnClicked reports the column.
  connect(&group_, &QButtonGroup::idClicked, this, &RadioRow::columnClicked);
  placeCells();
}

// A new size, a shown row and a new title (a cell asks its parent for a new layout) all place the
// cells again.
bool RadioRow::event(QEvent* event) {
  // The base class runs first, so the new size is in place when the cells are placed; its result
  // is returned unchanged.
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
      placeCells();
      break;
    default:
      break;
  }
  return handled;
}

void RadioRow::placeCells() {
  const int count = columnCount();
  // Example: a 300-pixel row of 3 cells leaves 300 - 8 = 292, so an equal share is 97.
  const int room = std::max(0, width() - kCellSpacing * (count - 1));
  std::vector<int> needed;
  int neededInAll = 0;
  for (const FittedRadioButton* cell : cells_) {
    // A need of at least 1 keeps neededInAll positive for the proportional division.
    needed.push_back(std::max(1, cell->sizeHint().width()));
    neededInAll += needed.back();
  }
  const bool equalShares =
      std::all_of(needed.begin(), needed.end(), [&](int need) { return need <= room / count; });
  int x = 0;
  for (int column = 0; column < count; ++column) {
    const bool last = column == count - 1;
    const auto at = static_cast<std::size_t>(column);
    // Example: needs 50, 150 and 100 in 292 do not all fit 97, so the shares are 292*50/300 = 48
    // and 292*150/300 = 146.
    int share = equalShares
                    ? room / count
                    : static_cast<int>(static_cast<long long>(room) * needed[at] / neededInAll);
    // The last cell takes what is left, so integer rounding ends at the right edge: 300 -
    // (48+4+146+4) = 98.
    if (last) share = width() - x;
    cells_[at]->setGeometry(x, 0, std::max(0, share), height());
    x += share + kCellSpacing;
  }
}

int RadioRow::selectedColumn() const {
  return group_.checkedId();
}

void RadioRow::selectColumn(int column) {
  if (column >= 0 && column < columnCount()) {
    cell(column)->setChecked(true);
    return;
  }
  // An exclusive group will not uncheck its checked button, so exclusivity is lifted while every
  // cell is cleared.
  group_.setExclusive(false);
  for (QRadioButton* cell : cells_) cell->setChecked(false);
  group_.setExclusive(true);
}

QSize WrappingButton::sizeHint() const {
  // The single-line title width, capped so longer titles wrap, plus the side margins; the height
  // then comes from heightForWidth.
  const int width =
      std::min(fontMetrics().boundingRect(QRect(), Qt::AlignLeft, text()).width(), kLongestLine) +
      kMargins.left() + kMargins.right();
  return {width, heightForWidth(width)};
}

QSize WrappingButton::minimumSizeHint() const {
  // Keeps layouts from shrinking the button below the width its title was measured for.
  return sizeHint();
}

int WrappingButton::heightForWidth(int width) const {
  // A floor of 1 keeps the measuring rectangle valid when the width is smaller than the margins.
  const int textWidth = std::max(1, width - kMargins.left() - kMargins.right());
  return fontMetrics().boundingRect(QRect(0, 0, textWidth, 0), kTitleFlags, text()).height() +
         kMargins.top() + kMargins.bottom();
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws only the frame; the title is then drawn with the same flags heightForWidth
  // measured with.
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
  // A value left outside new limits is pulled back on the next click; stepped is sent even when
  // the clamp leaves the value unchanged.
  value_ = std::clamp(value_ + by, minimum_, maximum_);
  emit stepped();
}

}  // namespace app
