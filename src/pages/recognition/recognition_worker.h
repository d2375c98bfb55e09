// One recognition of the attached unit, run on a worker thread: find it over HID (and, when no
// HID unit answers, over USB), identify it, write a restored settings backup into it, read its
// name, versions and settings into a record of its own, and leave a result code with status texts
// in every UI language.
//
// The worker touches nothing of the application while it talks to the unit: it starts from a copy
// of what it needs (RecognitionRequest) and hands back everything it would change
// (RecognitionOutcome), which the page commits in one step.
#pragma once

#include "app/tab_sets.h"
#include "device_data/device_data.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace recognition {

inline constexpr int kLanguageCount = 13;
using StatusTexts = std::array<std::string, kLanguageCount>;  // empty: no text

// Result codes.
inline constexpr int kRunning = 0;
inline constexpr int kOtherModel = 1;
inline constexpr int kRecognized = 2;
inline constexpr int kFailed = 3;

inline constexpr int kFirmwareManagementUsbStatus = 0x8000;

// The deadline of a whole recognition on the link's clock: three opens, a mesh module's search, the
// USB probe and open take well under a minute; exchanges with a unit that answers take
// milliseconds. A unit that stops answering (no reply to a command, busy past an exchange's bound,
// a read whose reply missed its window twice, replies missed kMissedRepliesInARow times in a row)
// ends the recognition at once, which then fails keeping nothing it read
// (device_link/operation_deadline.h); a read whose first reply is only late is asked again and
// takes the unit's value.
inline constexpr std::uint64_t kRecognitionDeadlineMs = 90'000;

// Bounds of the waits. A unit asked to show its mesh module needs a moment before the module
// appears; it is looked for once a second for at most kMeshOpenAttempts tries.
inline constexpr int kHidOpenAttempts = 3;
inline constexpr unsigned kHidOpenPauseMs = 1000;
inline constexpr unsigned kMeshModeSettleMs = 2000;
inline constexpr int kMeshOpenAttempts = 20;
inline constexpr unsigned kMeshOpenPauseMs = 1000;

// The settings tabs of a recognized model.
using TabSet = app::TabSet;

using Backup = std::shared_ptr<const device_data::ORVABluetoothDeviceData>;

struct RecognitionRequest {
  int callerMode = 0;    // 0: the user started the recognition on its page
  int deviceTarget = 0;  // the selected model
  int mode = 4;          // the application's mode (the recognition page's)
  int usbStatus = 0;
  int fmRadioShowAndHide = 0;
  bool isFirst = true;  // the page was prepared anew since the last firmware-management probe
  Backup backup;        // a restored settings backup to write into the unit, or none
  device_data::ORVABluetoothDeviceData record;  // the application's record as it stands

  // The settings tabs of a model with its firmware version and FM radio code.
  std::function<TabSet(int model, int major, int minor, int fmRadio)> tabSet;
  // Whether a unit of model `model` counts as the selected model `target`.
  std::function<bool(int target, int model)> sameModel;
  // The mounted card of a camera model, or none.
  std::function<std::optional<std::string>(int model)> cameraCardPath;
};

struct RecognitionOutcome {
  int code = kRunning;
  StatusTexts status;
  bool warning = false;
  bool goOn = false;  // recognized: the page may hand over to its caller
  bool isFirst = true;

  // Fields of the application the worker set; an empty one stays as it is.
  bool restartToRecover = false;
  int modeRestartToRecover = 0;
  std::optional<int> deviceTarget;
  std::optional<int> usbStatus;
  std::optional<bool> recognized;
  std::optional<int> fmRadioShowAndHide;
  std::optional<int> motionSensorShowAndHide;
  std::optional<int> device50SpeakerType;
  std::optional<int> deviceInfoStatus;
  std::optional<TabSet> tabs;
  std::optional<device_data::ORVABluetoothDeviceData> record;
};

// Runs one recognition on the calling thread, within kRecognitionDeadlineMs. Always ends with a
// code other than kRunning; a unit that stopped answering (or left), or that answered none of the
// run's requests, fails it with nothing of it kept.
RecognitionOutcome recognize(const RecognitionRequest& request);

}  // namespace recognition
