// Stand-in for the update page (mode 5) and the restore page (mode 6), one class in two modes: the
// operations the main controller, the message box and the language sheet call, with the results
// they rely on. The firmware lists, downloads, the update worker and the backup display replace
// it.
#pragma once

#include "app/detail_view_controller.h"
#include "app/standin_view.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <atomic>

namespace app {

class UpdateViewController : public DetailViewController {
  Q_OBJECT

 public:
  // `mode` 5 gives the update page, any other the restore page.
  explicit UpdateViewController(int mode);

  int pageMode() const { return mode_; }

  // Called by the page switch once the view is in place: records whether the page may show the
  // default status, resets progress and the finished flag and turns the shortcut display off.
  void initializeObjectWithDefaultStatus(bool defaultStatus);
  bool defaultStatus() const { return defaultStatus_; }
  int updateProcessed() const { return updateProcessed_; }
  bool finished() const { return finished_; }
  bool malvoranUpdateComplete() const { return malvoranUpdateComplete_; }

  // YES when the restore page has a settings backup it can restore.
  bool restorePossible() const { return restorePossible_; }
  void setRestorePossible(bool possible) { restorePossible_ = possible; }

  // The restore page's own tab set (kinds 1 basic, 2 speed dial, 3 FM radio).
  int tabCount() const { return tabCount_; }
  void setTabCount(int count) { tabCount_ = count; }
  int tabAt(int index) const;
  void setTabAt(int kind, int index);
  int tabIndexSelected() const { return tabIndexSelected_; }
  void setTabIndexSelected(int index) { tabIndexSelected_ = index; }

  void setControls() override;
  void setShortcuts() override;
  void setControlsFirmwareRestore();
  void readLatest();

  QPushButton* btnNext() const { return bar_.next; }
  QPushButton* btnBack() const { return bar_.back; }
  void moveToBack();
  void moveToNext();
  // Ends a camera firmware update: progress 100, finished, camera update complete.
  void endMalvoranUpdate();
  // The flag the update worker polls while its question box is open.
  void setOpenedMessageBox(bool opened) { openedMessageBox_.store(opened); }
  bool openedMessageBox() const { return openedMessageBox_.load(); }

 private:
  int mode_;
  bool defaultStatus_ = false;
  std::atomic<int> updateProcessed_{-1};
  std::atomic<bool> finished_{false};
  std::atomic<bool> malvoranUpdateComplete_{false};
  std::atomic<bool> openedMessageBox_{false};
  bool restorePossible_ = false;
  int tabCount_ = 0;
  std::array<int, 3> tabs_{};
  int tabIndexSelected_ = 0;
  StandInBar bar_;
};

}  // namespace app
