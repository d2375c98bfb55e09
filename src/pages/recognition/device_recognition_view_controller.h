// Stand-in for the recognition page (mode 4): it takes its caller mode, counts the recognitions it
// is asked to start and, with no recognition worker yet, reports a failed recognition on its
// 1-second timer. The recognition worker and its hand-over replace it.
#pragma once

#include "app/app_controller.h"
#include "app/detail_view_controller.h"
#include "app/standin_view.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace app {

class DeviceRecognitionViewController : public DetailViewController {
  Q_OBJECT

 public:
  DeviceRecognitionViewController();

  int callerMode() const { return callerMode_; }
  void setCallerMode(int mode) { callerMode_ = mode; }
  void initializeObject();

  // Starts a recognition; `info` is the settings backup a restore hands over, or null.
  void doRecognize(RecognitionInfo info);
  // Next: doRecognize with no info.
  void recognize();
  // Back: the device-selection page.
  void targetDevice();

  int recognitionsStarted() const { return recognitionsStarted_; }
  const RecognitionInfo& lastInfo() const { return lastInfo_; }

  QPushButton* btnNext() const { return bar_.next; }
  QPushButton* btnBack() const { return bar_.back; }

  void setControls() override;
  void setShortcuts() override;

 private:
  void timerMethodRecognize();

  int callerMode_ = 0;
  int recognitionsStarted_ = 0;
  RecognitionInfo lastInfo_;
  QTimer timer_;
  StandInBar bar_;
};

}  // namespace app
