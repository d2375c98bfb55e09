// Building blocks of the stand-in page views: a heading naming the page and the bottom bar's
// buttons at their layout frames.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <string_view>

namespace app {

struct Frame;

// A label across the upper part of `view` that names the page.
QLabel* addStandInHeading(QWidget* view, const QString& text);
// A push button at `frame` (bottom-left origin in the page view).
QPushButton* addPageButton(QWidget* view, const Frame& frame, const QString& title);

// A page's progress indicator while its operation runs (an indeterminate, moving bar showing 50)
// and while it does not (stopped at 0, not shown).
void showProcessing(QProgressBar* indicator, bool busy);

// The heading and the Back and Next buttons of a stand-in page.
struct StandInBar {
  explicit StandInBar(QWidget* view);

  // The page title of `mode`, the Back word and `nextTitle`, in UI language `language`.
  void setTitles(int mode, int language, std::string_view nextTitle);
  void setEnabled(bool enabled);

  QLabel* heading = nullptr;
  QPushButton* back = nullptr;
  QPushButton* next = nullptr;
};

}  // namespace app
