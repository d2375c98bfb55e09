/*
 * Formats printf-style lines into a 256-byte buffer. Each line goes to the sink that
 * setDebugLogSink stores atomically, or, with no sink, to standard output with a newline.
 */
#include "device_data/debug_log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace device_data {
namespace {

std::atomic<DebugLogSink> gSink{nullptr};

}  // namespace

void setDebugLogSink(DebugLogSink sink) {
  gSink.store(sink);
}

void debugLog(const char* format, ...) {
  std::array<char, 256> line{};
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(line.data(), line.size(), format, args);
  va_end(args);
  if (n < 0) return;
  // vsnprintf returns the untruncated length, so a 300-byte line is cut to the 255 bytes actually
  // written.
  const std::string_view text(line.data(), std::min<std::size_t>(std::size_t(n), line.size() - 1));
  if (DebugLogSink sink = gSink.load()) {
    sink(text);
  } else {
    std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
  }
}

}  // namespace device_data
