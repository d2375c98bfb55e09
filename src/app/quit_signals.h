// SIGINT and SIGTERM end the application as Quit does. The signal handler only writes the
// signal's number to a pipe, which is all it may safely do; the main thread reads the pipe through
// a socket notifier and calls back there.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace app {

class QuitSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; `onSignal` runs on this object's thread with the signal's number.
  // One instance at a time: a second one installs nothing (installed() is false).
  explicit QuitSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
  // Restores the handlers that were there before and closes the pipe.
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool installed() const { return notifier_ != nullptr; }

 private:
  void readSignals();

  std::function<void(int)> onSignal_;
  int readFd_ = -1;
  int writeFd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace app
