// Where the maker's server is and how long its requests may take.
#pragma once

#include <QString>

#include <chrono>

namespace app {

// How long the application-update check waits for the Software list.
inline constexpr std::chrono::milliseconds kManagerUpdateCheckTimeout = std::chrono::seconds(15);
// How long a firmware list read waits for its list.
inline constexpr std::chrono::milliseconds kFirmwareListTimeout = std::chrono::seconds(30);
// How long a firmware download may go without receiving a byte.
inline constexpr std::chrono::milliseconds kFirmwareDownloadIdleTimeout = std::chrono::seconds(30);

struct ServerSettings {
  // The address that the lists' and files' names are appended to, ending in "/". Empty: there is
  // no server, and nothing is asked.
  QString base;
  std::chrono::milliseconds managerUpdateCheckTimeout = kManagerUpdateCheckTimeout;
  std::chrono::milliseconds listTimeout = kFirmwareListTimeout;
  std::chrono::milliseconds downloadIdleTimeout = kFirmwareDownloadIdleTimeout;

  // The edition's server.
  static ServerSettings edition();
};

}  // namespace app
