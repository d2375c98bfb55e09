// What the update worker needs of its page and of the main controller, as a plain interface: the
// run's inputs, the fields the page's 1-second timer reads, the message box, the camera card,
// the hand-over record and the injected clock and random source. The page implements it over its
// own fields (page_worker_context.cpp); tests implement it over plain values.
#pragma once

#include "device_data/device_data.h"
#include "device_link/timing.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace update_worker {

inline constexpr int kLanguageCount = 13;

// One status text per UI language (index 0 English ... 12 Polish).
using StatusTexts = std::array<std::string, kLanguageCount>;

// Page modes the worker runs in.
inline constexpr int kModeUpdate = 5;
inline constexpr int kModeRestore = 6;

// Results (updateRestoreError).
inline constexpr int kResultNone = 0;
inline constexpr int kResultFailed = 1;
inline constexpr int kResultNotRecognized = 2;
inline constexpr int kResultBadImage = 3;
inline constexpr int kResultRestart = 4;

// What a run works on, read once at its start.
struct RunSetup {
  int model = 0;      // deviceTarget
  int mode = 0;       // 5 update, 6 restore
  int usbStatus = 0;  // the USB product id recognition recorded (0x8000 and up: firmware mode)
  std::filesystem::path firmwareFile;  // the file field's path
  std::filesystem::path archiveFolder;
  std::filesystem::path backupFile;             // the settings backup of the model
  device_data::ORVABluetoothDeviceData record;  // the recognized unit
  bool resumed = false;                         // the run resumes a restart-to-recover hand-over
  // The English name of the voice-prompt language chosen for the firmware ("French", ...);
  // empty or "English" for the default.
  std::string languageFirmware;
  // The name on the server of the image a restore downloaded (a restore saves it under the
  // model's name, which carries no language); empty when the image was not downloaded.
  std::string serverFileName;
};

// The main controller's texts a box can show.
enum class BoxText { kFirstButton, kSecondButton, kFailureFirstButton, kFileCreationFailed };
// Button titles, in the current UI language.
enum class BoxButton { kNone, kOk, kYes };

struct BoxRequest {
  BoxText text = BoxText::kFirstButton;
  bool warning = true;
  BoxButton cancel = BoxButton::kNone;
  BoxButton ok = BoxButton::kNone;
  int size = 0;
  int purpose = 0;
};

class WorkerContext {
 public:
  virtual ~WorkerContext() = default;

  virtual RunSetup setup() = 0;
  // The USB product id the main controller keeps (the start sequence's units change it).
  virtual void setUsbStatus(int usbStatus) = 0;

  // ---- Fields the page's timer reads ----
  virtual void setUpdateProcessed(int percent) = 0;
  virtual void setAddUpdateProcessed(int phase) = 0;
  virtual void setUpdateRestoreError(int result) = 0;
  virtual void setUpdateFinished(bool finished) = 0;
  virtual void setUpdateTimerProcessTime(int ticks) = 0;
  virtual void setUpdateTimerPercentToProcess(int percent) = 0;
  virtual void setUpdateTimerProcessed(int percent) = 0;
  virtual void setStatusTexts(const StatusTexts& texts) = 0;
  // Set while a box the worker opened is shown; the box's OK and Cancel clear it.
  virtual bool openedMessageBox() = 0;
  virtual void setOpenedMessageBox(bool opened) = 0;

  // ---- Main controller ----
  // Both are queued to the main thread; the worker never waits for them.
  virtual void openMessageBox(const BoxRequest& box) = 0;
  virtual void closeMessageBox() = 0;
  virtual bool skipRestoreBackupFile() = 0;
  virtual void setSkipRestoreBackupFile(bool skip) = 0;
  // The mounted card of the camera of the model being updated (ending in "/"), or none.
  virtual std::optional<std::string> cameraCardPath() = 0;
  // Opens a file on the camera card for reading back what the worker wrote there; null when it
  // cannot be opened.
  virtual std::unique_ptr<std::istream> openCardFile(const std::filesystem::path& file);
  // Forgets a restart-to-recover hand-over (file, language index, version fields).
  virtual void clearRestartRecord() = 0;
  // The page's circular progress indicator.
  virtual void startAnimation() = 0;
  virtual void stopAnimation() = 0;

  // ---- Injected time and randomness ----
  virtual device_link::Timing& timing() = 0;
  virtual std::uint32_t random() = 0;
  // True once the page wants the worker gone (it is being destroyed): the waits end early.
  virtual bool stopRequested() { return false; }
};

}  // namespace update_worker
