// What the flasher needs of the system: a monotonic clock with a sleeper, and the text sinks of its
// diagnostics. Tests hand in fake time and capture the text.
#pragma once

#include <cstdint>
#include <string_view>

namespace flasher {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds on a monotonic clock.
  virtual std::uint64_t nowUs() = 0;
  virtual void sleepUs(std::uint64_t us) = 0;
};

class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void write(std::string_view text) = 0;
  virtual void flush() {}
};

// Everything the flasher's operations reach outside themselves. Not owned.
struct Env {
  Clock* clock;
  TextSink* err;  // standard error
};

// The monotonic clock, the real sleeper and standard error.
const Env& systemEnv();
Clock& systemClock();
TextSink& stderrSink();

// printf-style line to the environment's standard error.
void say(const Env& env, const char* format, ...) __attribute__((format(printf, 2, 3)));

constexpr std::uint64_t kUsPerMs = 1000;
constexpr std::uint64_t kUsPerSecond = 1'000'000;

}  // namespace flasher
