// Fake monotonic clock and text capture for the flasher: sleeping advances the clock at once.
#pragma once

#include "flasher/env.h"
#include "flasher/options.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

class FlasherClock final : public flasher::Clock {
 public:
  std::uint64_t nowUs() override { return now_; }
  void sleepUs(std::uint64_t us) override {
    now_ += us;
    sleeps.push_back(us);
  }
  void advance(std::uint64_t us) { now_ += us; }

  std::vector<std::uint64_t> sleeps;

 private:
  std::uint64_t now_ = 1'000'000'000;
};

class TextCapture final : public flasher::TextSink {
 public:
  void write(std::string_view piece) override { text.append(piece); }
  void flush() override { ++flushes; }

  std::string text;
  int flushes = 0;
};

// Messages of the option parser, one entry each.
class MessageCapture final : public flasher::MessageLog {
 public:
  void log(std::string_view message) override { entries.emplace_back(message); }
  std::string all() const {
    std::string text;
    for (const std::string& e : entries) text += e;
    return text;
  }
  std::vector<std::string> entries;
};

// A fake clock and a captured standard error, as the flasher's environment.
struct FlasherEnv {
  FlasherClock clock;
  TextCapture err;
  flasher::Env env{&clock, &err};
};

}  // namespace sim
