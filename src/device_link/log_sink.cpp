/*
 * Supplies the process-wide sink that writes to stdout and stderr. logOut and logErr format their
 * arguments into a 512-byte stack buffer and then hand that text to whichever sink they are given.
 */
#include "log_sink.h"

#include <cstdarg>
#include <cstdio>

namespace device_link {
namespace {

class StdioLog final : public LogSink {
 public:
  void out(std::string_view text) override {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // stdout is flushed after each write so every line shows up at once. stderr is not flushed
    // here.
    std::fflush(stdout);
  }
  void err(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stderr); }
};

// Formats into a fixed buffer; a line longer than the buffer is cut, never overrun.
std::string_view format(char (&buffer)[512], const char* fmt, va_list args) {
  int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
  // vsnprintf returns a negative value on an encoding error; that gives empty text.
  if (n < 0) return {};
  std::size_t len =
      static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n) : sizeof buffer - 1;
  return {buffer, len};
}

}  // namespace

LogSink& stdioLog() {
  static StdioLog log;
  return log;
}

void logOut(LogSink& sink, const char* fmt, ...) {
  char buffer[512];
  va_list args;
  va_start(args, fmt);
  std::string_view text = format(buffer, fmt, args);
  va_end(args);
  sink.out(text);
}

void logErr(LogSink& sink, const char* fmt, ...) {
  char buffer[512];
  va_list args;
  va_start(args, fmt);
  std::string_view text = format(buffer, fmt, args);
  va_end(args);
  sink.err(text);
}

}  // namespace device_link
