#include "app/standin_view.h"

#include "app/geometry.h"
#include "app/plain_text.h"
#include "app/qt_text.h"

#include "text/controller_texts.h"

namespace app {

QLabel* addStandInHeading(QWidget* view, const QString& text) {
  auto* heading = new PlainLabel(text, view);  // owned by the view
  // Spans the page less 20 on each side, 40 high, with its bottom edge 200 above the page's
  // bottom.
  heading->setGeometry(
      frameFromBottomLeft(kPageSize.height(), {20, 200, kPageSize.width() - 40, 40}));
  heading->setAlignment(Qt::AlignCenter);
  heading->setWordWrap(true);
  return heading;
}

QPushButton* addPageButton(QWidget* view, const Frame& frame, const QString& title) {
  auto* button = new QPushButton(title, view);  // owned by the view
  button->setGeometry(frameFromBottomLeft(kPageSize.height(), frame));
  return button;
}

void showProcessing(QProgressBar* indicator, bool busy) {
  // A range of 0 to 0 makes the bar show an indefinite busy indicator; 0 to 100 turns that off
  // again while it is hidden.
  indicator->setRange(0, busy ? 0 : 100);
  indicator->setValue(busy ? 50 : 0);
  indicator->setVisible(busy);
}

StandInBar::StandInBar(QWidget* view)
    : heading(addStandInHeading(view, QString())),
      back(addPageButton(view, page_frames::kBack, QString())),
      next(addPageButton(view, page_frames::kNext, QString())) {}

void StandInBar::setTitles(int mode, int language, std::string_view nextTitle) {
  heading->setText(toQString(ui_text::vexa_string_mode_in(mode, language)));
  back->setText(toQString(ui_text::vexa_string_back_in(language)));
  next->setText(toQString(nextTitle));
}

void StandInBar::setEnabled(bool enabled) {
  back->setEnabled(enabled);
  next->setEnabled(enabled);
}

}  // namespace app
