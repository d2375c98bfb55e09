// Notes calls into a simulated backend made from a thread that must not make any, such as the
// main thread while a worker owns the device link. A watched call is refused at once (before any
// lock is taken), so a faulty caller fails instead of waiting on the worker.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

class ThreadWatch {
 public:
  // Calls from `thread` are refused and noted from now on; a default id watches no thread.
  void forbid(std::thread::id thread) {
    std::lock_guard lock(mutex_);
    forbidden_ = thread;
  }
  // True (and the call noted) when the calling thread is the forbidden one.
  bool refuses(const char* call) {
    std::lock_guard lock(mutex_);
    if (forbidden_ == std::thread::id() || std::this_thread::get_id() != forbidden_) return false;
    calls_.emplace_back(call);
    return true;
  }
  std::vector<std::string> refusedCalls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  mutable std::mutex mutex_;
  std::thread::id forbidden_;
  std::vector<std::string> calls_;
};

}  // namespace sim
