// Debug lines of the device data layer (a few accessors log the values they read or write).
// Production writes them to standard output; tests install their own sink.
#pragma once

#include <string_view>

namespace device_data {

using DebugLogSink = void (*)(std::string_view line);

// Installs the sink (null: standard output). Safe to call from any thread.
void setDebugLogSink(DebugLogSink sink);

// Formats one line (printf style, truncated to 255 bytes) and hands it to the sink.
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace device_data
