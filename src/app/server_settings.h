// Where the maker's server is and how long and how large its requests may be.
#pragma once

#include "device_link/firmware_image.h"

#include <QString>
#include <QtGlobal>

#include <chrono>

namespace app {

// How long the application-update check waits for the Software list.
inline constexpr std::chrono::milliseconds kManagerUpdateCheckTimeout = std::chrono::seconds(15);
// How long a firmware list read waits for its list.
inline constexpr std::chrono::milliseconds kFirmwareListTimeout = std::chrono::seconds(30);
// How long a firmware download may go without receiving a byte.
inline constexpr std::chrono::milliseconds kFirmwareDownloadIdleTimeout = std::chrono::seconds(30);
// A firmware download that brings fewer than kFirmwareDownloadMinimumBytes in any window of
// kFirmwareDownloadRateWindow (about 1 KiB a second) fails, however often single bytes come.
inline constexpr std::chrono::milliseconds kFirmwareDownloadRateWindow = std::chrono::seconds(60);
inline constexpr qint64 kFirmwareDownloadMinimumBytes = 60 * 1024;
// The largest firmware file a download takes: the largest file the firmware loaders read.
inline constexpr qint64 kFirmwareDownloadMaxBytes =
    static_cast<qint64>(device_link::kMaxFirmwareFileSize);

struct ServerSettings {
  // The address that the lists' and files' names are appended to, ending in "/". Empty: there is
  // no server, and nothing is asked.
  QString base;
  std::chrono::milliseconds managerUpdateCheckTimeout = kManagerUpdateCheckTimeout;
  std::chrono::milliseconds listTimeout = kFirmwareListTimeout;
  std::chrono::milliseconds downloadIdleTimeout = kFirmwareDownloadIdleTimeout;
  std::chrono::milliseconds downloadRateWindow = kFirmwareDownloadRateWindow;
  qint64 downloadMinimumBytes = kFirmwareDownloadMinimumBytes;
  qint64 downloadMaxBytes = kFirmwareDownloadMaxBytes;

  // The edition's server.
  static ServerSettings edition();
};

}  // namespace app
