// GPIO sequences that put a target into its bootloader before a connection opens and take it out
// afterwards: "[entry][:[exit]]", each part a ','-separated list of steps "[-]line" where the line
// is rts, dtr or brk (a '-' releases it, otherwise it is asserted). Numbered GPIO lines are
// refused: only the port's own lines can be driven. Results: 1 success, 0 failure.
#pragma once

#include "flasher/env.h"
#include "flasher/port.h"
#include "flasher/stm32.h"

#include <cstddef>
#include <cstdint>

namespace flasher {

constexpr std::uint64_t kGpioStepWaitUs = 100'000;     // after every step that reaches a line
constexpr std::uint64_t kGpioSequenceEndUs = 500'000;  // at the end of every sequence run

int gpio_enter_bootloader(port_record& port, const char* text, const Env& env = systemEnv());
// Without an exit part the target is reset through the RAM stub of `handle` (which may be null:
// then the reset fails).
int gpio_exit_bootloader(const stm32_handle* handle, port_record& port, const char* text,
                         const Env& env = systemEnv());
// Runs the steps in the first `length` characters of `text`.
int gpio_run_sequence(port_record& port, const char* text, std::size_t length,
                      const Env& env = systemEnv());
// Checks both parts of a sequence text without driving any line or waiting: 1 when every step
// would run, else 0 with the message the run would print.
int gpio_check_sequence(const char* text, const Env& env = systemEnv());

}  // namespace flasher
