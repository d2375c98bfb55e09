/*
 * Parses and runs GPIO sequence texts step by step: nextStep reads an optional '-', a line name or
 * number and its separator, gpio_run_sequence drives each named line through the port, and
 * gpio_check_sequence walks the same steps without touching the port or the clock. Entry uses the
 * text before the first ':', exit the text after it, and an exit with no ':' resets the target
 * instead.
 */
#include "flasher/gpio.h"

#include <cstring>
#include <limits>

namespace flasher {
namespace {

// kind starts as kEnd, so a read at the end of the text returns kEnd untouched; level 1 asserts
// the line and 0, set by a leading '-', releases it.
struct Step {
  enum Kind { kLine, kNumbered, kEnd, kError } kind = kEnd;
  int level = 1;
  std::uint32_t line = 0;
};

struct NamedLine {
  const char* name;
  int line;
};
constexpr NamedLine kLines[] = {{"rts", kGpioRts}, {"dtr", kGpioDtr}, {"brk", kGpioBreak}};

// Reads the step at `pos` within `length` characters, printing the message of a bad step.
Step nextStep(const char* text, std::size_t length, std::size_t& pos, const Env& env) {
  Step step;
  // A step ends at `length` or at a terminator, whichever comes first, so a length reaching past
  // the string still stops at its end.
  auto ended = [&](std::size_t at) { return at >= length || text[at] == '\0'; };
  if (ended(pos)) return step;
  if (text[pos] == '-') {
    step.level = 0;
    ++pos;
  }
  const char c = ended(pos) ? '\0' : text[pos];
  if (c >= '0' && c <= '9') {
    std::uint64_t number = 0;
    const std::size_t start = pos;
    while (!ended(pos) && text[pos] >= '0' && text[pos] <= '9') {
      number = number * 10 + static_cast<std::uint64_t>(text[pos] - '0');
      // Checked after every digit, so the 64-bit sum never wraps: "4294967296" is refused at its
      // tenth digit.
      if (number > std::numeric_limits<std::uint32_t>::max()) {
        say(env, "GPIO line number %.*s is too large\n", static_cast<int>(pos + 1 - start),
            text + start);
        step.kind = Step::kError;
        return step;
      }
      ++pos;
    }
    step.kind = Step::kNumbered;
    step.line = static_cast<std::uint32_t>(number);
  } else {
    step.kind = Step::kError;
    for (const NamedLine& named : kLines) {
      // Only the first three characters are compared, so "rtsx" matches rts and then fails at the
      // separator check.
      if (pos + 3 <= length && std::strncmp(text + pos, named.name, 3) == 0) {
        step.kind = Step::kLine;
        step.line = static_cast<std::uint32_t>(named.line);
        pos += 3;
        break;
      }
    }
    if (step.kind == Step::kError) {
      say(env, "Character '%c' is not a digit\n", c);
      return step;
    }
  }
  // One ',' is consumed after a step, so a trailing comma ends the text cleanly, while ",," makes
  // the next step start at ',' and fail.
  if (!ended(pos)) {
    if (text[pos] != ',') {
      say(env, "Character '%c' is not a separator\n", text[pos]);
      step.kind = Step::kError;
      return step;
    }
    ++pos;
  }
  return step;
}

void refuseNumbered(std::uint32_t line, const Env& env) {
  say(env, "GPIO line %u: numbered GPIO lines are not supported\n", line);
}

// The part of a sequence text after its first ':', or null when there is no ':'.
const char* exitPart(const char* text) {
  const char* colon = std::strchr(text, ':');
  return colon != nullptr ? colon + 1 : nullptr;
}

}  // namespace

int gpio_run_sequence(port_record& port, const char* text, std::size_t length, const Env& env) {
  std::size_t pos = 0;
  // Every return path first waits kGpioSequenceEndUs, and every driven line is followed by
  // kGpioStepWaitUs even when the port call fails.
  for (;;) {
    const Step step = nextStep(text, length, pos, env);
    switch (step.kind) {
      case Step::kEnd:
        env.clock->sleepUs(kGpioSequenceEndUs);
        return 1;
      case Step::kError:
        env.clock->sleepUs(kGpioSequenceEndUs);
        return 0;
      case Step::kNumbered:
        refuseNumbered(step.line, env);
        env.clock->sleepUs(kGpioStepWaitUs);
        env.clock->sleepUs(kGpioSequenceEndUs);
        return 0;
      case Step::kLine: {
        const port_err result = port.gpio(static_cast<int>(step.line), step.level);
        env.clock->sleepUs(kGpioStepWaitUs);
        if (result != PORT_ERR_OK) {
          env.clock->sleepUs(kGpioSequenceEndUs);
          return 0;
        }
        break;
      }
    }
  }
}

int gpio_enter_bootloader(port_record& port, const char* text, const Env& env) {
  // A null text or one starting with ':' has no entry part: success without waiting.
  if (text == nullptr || text[0] == ':') return 1;
  const char* colon = std::strchr(text, ':');
  const std::size_t length =
      colon != nullptr ? static_cast<std::size_t>(colon - text) : std::strlen(text);
  return gpio_run_sequence(port, text, length, env);
}

int gpio_exit_bootloader(const stm32_handle* handle, port_record& port, const char* text,
                         const Env& env) {
  const char* part = text != nullptr ? exitPart(text) : nullptr;
  // No ':' at all means no exit sequence, so the target is reset through `handle`; "rts:" instead
  // drives nothing and succeeds.
  if (part == nullptr) {
    return handle != nullptr && stm32_reset_device(*handle) == STM32_ERR_OK ? 1 : 0;
  }
  if (*part == '\0') return 1;
  return gpio_run_sequence(port, part, std::strlen(part), env);
}

int gpio_check_sequence(const char* text, const Env& env) {
  if (text == nullptr) return 1;
  const char* colon = std::strchr(text, ':');
  const std::size_t entryLength =
      colon != nullptr ? static_cast<std::size_t>(colon - text) : std::strlen(text);
  // Without a ':' the exit part is empty, so only the entry steps are checked.
  const struct {
    const char* start;
    std::size_t length;
  } parts[] = {{text, entryLength},
               {colon != nullptr ? colon + 1 : "", colon != nullptr ? std::strlen(colon + 1) : 0}};
  for (const auto& part : parts) {
    std::size_t pos = 0;
    for (;;) {
      const Step step = nextStep(part.start, part.length, pos, env);
      if (step.kind == Step::kEnd) break;
      if (step.kind == Step::kError) return 0;
      if (step.kind == Step::kNumbered) {
        refuseNumbered(step.line, env);
        return 0;
      }
    }
  }
  return 1;
}

}  // namespace flasher
