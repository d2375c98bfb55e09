// Debug lines of the device link layer. Production writes them to stdout/stderr; tests capture
// them.
#pragma once

#include <string_view>

namespace device_link {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void out(std::string_view text) = 0;  // standard output
  virtual void err(std::string_view text) = 0;  // standard error
};

LogSink& stdioLog();

// printf-style helpers that format into a stack buffer (no allocation) and hand the text to the
// sink.
void logOut(LogSink& sink, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logErr(LogSink& sink, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace device_link
