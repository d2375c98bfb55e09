// The message box: one window-modal dialog of the main window through which every page talks to
// the user. It shows a text, an icon, up to two buttons (Cancel on the left, OK on the right) and
// keeps the follow-up code of the box, which decides what an answer does (the main controller's
// answer table).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSize>
#include <QString>

#include <functional>

namespace app {

// The box's size for a size code; the first box of a run is 20 points higher.
QSize messageBoxSize(int sizeCode, bool firstBox);

// What one box shows.
struct MessageBoxContent {
  QString message;
  bool warning = false;
  QString cancelTitle;  // null: no Cancel button (its place stays empty)
  QString okTitle;      // null: no OK button
  QSize size;
  int forWhat = 0;
};

// What closing a box without a button (the window's close button, Escape) does besides closing it.
enum class WhenDismissed {
  kCloseOnly,
  kOk,      // the OK follow-up runs: a box whose only answer something is waiting for
  kCancel,  // the Cancel follow-up runs: a question something is waiting for
};

// What the answers of a box with one follow-up code do once the box is closed. Empty functions
// do nothing more.
struct MessageBoxAnswers {
  std::function<void()> ok;
  std::function<void()> cancel;
  WhenDismissed dismissed = WhenDismissed::kCloseOnly;
};

class MessageBoxDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MessageBoxDialog(QWidget* parent);

  // Shows `content` (main thread). A box already shown takes the new content in place.
  void present(const MessageBoxContent& content);
  // Hides the box without an answer (main thread).
  void withdraw();
  // The follow-up code of the content shown last.
  int shownCode() const { return shownCode_; }

  QLabel* imgMessageBox = nullptr;
  QLabel* tfMessageBox = nullptr;
  QLabel* tfBackGround = nullptr;
  QScrollArea* textArea = nullptr;
  QPushButton* btnMessageBoxOK = nullptr;
  QPushButton* btnMessageBoxCancel = nullptr;

  // The height a box may grow to when its text does not fit the size asked for.
  static constexpr int kMaximumHeight = 600;

 signals:
  // The user closed a box that has a button without pressing one.
  void dismissed();

 protected:
  // Escape and the window's close button: a box without buttons is closed only by its opener.
  void reject() override;

 private:
  int shownCode_ = 0;
};

}  // namespace app
