// A test program that drives the flasher end to end as its usage text describes: open the port, run
// the GPIO entry sequence, open the bootloader connection, run the action, start execution, run
// the GPIO exit sequence (-R) and close. Built with the tests, never installed.
#pragma once

#include "flasher/env.h"
#include "flasher/options.h"
#include "flasher/port.h"

#include <functional>
#include <memory>

namespace flash_tool {

struct ToolEnv {
  // Opens the port for the options; null when it cannot be opened (after its messages).
  std::function<std::unique_ptr<flasher::port_record>(const flasher::port_options&)> openPort;
  flasher::Env env;          // clock and standard error
  flasher::TextSink* out;    // standard output (device information, CRC)
  flasher::MessageLog* log;  // messages of the option parser
  int stdinFd = 0;           // what "-" reads for -w
  int stdoutFd = 1;          // what "-" writes for -r
};

// The real port, clock, streams and system log.
ToolEnv systemToolEnv();

// Runs one command line; 0 on success, 1 on failure. `-h` returns 0 after the usage text.
int run(int argc, char* const argv[], const ToolEnv& env);

}  // namespace flash_tool
