// Log sink that keeps every line written to standard output and standard error.
#pragma once

#include "device_link/log_sink.h"

#include <mutex>
#include <string>

namespace sim {

class CaptureLog final : public device_link::LogSink {
 public:
  void out(std::string_view text) override {
    std::lock_guard lock(mutex_);
    out_.append(text);
  }
  void err(std::string_view text) override {
    std::lock_guard lock(mutex_);
    err_.append(text);
  }
  std::string stdoutText() const {
    std::lock_guard lock(mutex_);
    return out_;
  }
  std::string stderrText() const {
    std::lock_guard lock(mutex_);
    return err_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    out_.clear();
    err_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::string out_;
  std::string err_;
};

}  // namespace sim
