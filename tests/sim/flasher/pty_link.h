// A simulated bootloader on the far side of a pseudo-terminal: a pump thread reads what the host
// writes to the terminal and writes the bootloader's replies back. The slave side stays open for
// the link's life, in raw mode, so a process may open it by path.
#pragma once

#include "sim/flasher/bootloader_unit.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sim {

class PtyLink {
 public:
  explicit PtyLink(BootloaderUnit& unit);
  ~PtyLink();
  PtyLink(const PtyLink&) = delete;
  PtyLink& operator=(const PtyLink&) = delete;

  const std::string& path() const { return path_; }
  int slaveFd() const { return slave_; }
  // Ends the pump; afterwards the test may read the unit.
  void stop();
  // Runs `change` on the unit between two exchanges of the pump.
  void withUnit(const std::function<void(BootloaderUnit&)>& change);

 private:
  void pump();

  BootloaderUnit& unit_;
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::mutex mutex_;  // the pump holds it while it talks to the unit
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace sim
