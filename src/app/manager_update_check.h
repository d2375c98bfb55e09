// The application-update check: once per run the server's Software list is read, and the newest
// version of this application that it names for this edition, with its download address, goes to
// the main controller.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace app {

class HttpTransfer;
struct HttpResult;
class ZADIDivezidizAzerideAppController;

// The name of the list on the server.
inline constexpr const char* kSoftwareListName = "Software";

// The newest release of the application that a Software list names.
struct ManagerRelease {
  int major = 0;
  int minor = 0;
  int secondary = 0;
  QString fileName;  // relative to the server base
};

// Reads a Software list for the edition key `key`. Lines are cut into fields at ":"; a line of
// three fields (key, version, file) gives the version, written as one leading letter and
// "major.minor" (0.0 when it is not), and the file; a line of two fields (key, number) gives the
// secondary number, wherever it stands before the walk ends. The first three-field line of the key
// wins, and the line after it is the last one read. Nothing when no three-field line names the key.
std::optional<ManagerRelease> readSoftwareList(const QByteArray& body, const QString& key);

class ManagerUpdateCheck : public QObject {
  Q_OBJECT

 public:
  // Told, once the check has ended, whether a newer version was found.
  using Finished = std::function<void(bool newer)>;

  explicit ManagerUpdateCheck(ZADIDivezidizAzerideAppController& controller);
  ~ManagerUpdateCheck() override;

  // Sets onProcessing and refreshes the controller's controls. When the check ran already in this
  // run, clears onProcessing again, refreshes and returns false. Otherwise starts it and returns
  // true: the controller's latest version becomes this application's own until the list says
  // otherwise, and at the end (an answer, a failure or the time-out) onProcessing is cleared, the
  // controls are refreshed and `finished` runs. Without a server the check ends at once.
  bool start(Finished finished);

  bool ran() const { return ran_; }
  bool running() const { return running_; }

 private:
  void finish(const HttpResult& result);

  ZADIDivezidizAzerideAppController& controller_;
  std::unique_ptr<HttpTransfer> transfer_;
  Finished finished_;
  bool ran_ = false;
  bool running_ = false;
};

}  // namespace app
