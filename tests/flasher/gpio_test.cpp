// GPIO entry and exit sequences on the simulated port's lines, on fake time.
#include "flasher/gpio.h"
#include "sim/flasher/rig.h"

#include <gtest/gtest.h>

namespace {

using namespace flasher;
using sim::BootloaderRig;
using Lines = std::vector<sim::LineEvent>;

// These are the pauses after each step and after the whole entry part; the expected sleep lists
// are built from them.
constexpr std::uint64_t kStep = kGpioStepWaitUs;
constexpr std::uint64_t kEnd = kGpioSequenceEndUs;

struct SequenceCase {
  const char* text;
  int entered;
  std::vector<std::pair<int, int>> entryLines;  // line, level
  std::vector<std::uint64_t> entryWaits;
  std::string err;
};

TEST(Gpio, EntrySequences) {
  // Only the text before ':' runs on entry. ":dtr" drives and sleeps nothing, yet an empty text
  // still waits kEnd. Steps run until one is bad, so "rts,12" sets rts before rejecting 12, and
  // every failure still ends with the kEnd wait.
  const SequenceCase cases[] = {
      {"-rts,dtr", 1, {{1, 0}, {2, 1}}, {kStep, kStep, kEnd}, ""},
      {"brk,-brk:rts", 1, {{3, 1}, {3, 0}}, {kStep, kStep, kEnd}, ""},
      {"rts,", 1, {{1, 1}}, {kStep, kEnd}, ""},
      {":dtr", 1, {}, {}, ""},
      {"", 1, {}, {kEnd}, ""},
      {"-3,-2,2:3,-2,2",
       0,
       {},
       {kStep, kEnd},
       "GPIO line 3: numbered GPIO lines are not supported\n"},
      {"rts,12",
       0,
       {{1, 1}},
       {kStep, kStep, kEnd},
       "GPIO line 12: numbered GPIO lines are not supported\n"},
      {"rts;dtr", 0, {}, {kEnd}, "Character ';' is not a separator\n"},
      {"dtr,RTS", 0, {{2, 1}}, {kStep, kEnd}, "Character 'R' is not a digit\n"},
      {"rt", 0, {}, {kEnd}, "Character 'r' is not a digit\n"},
      {"99999999999", 0, {}, {kEnd}, "GPIO line number 9999999999 is too large\n"},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.text);
    BootloaderRig rig;
    const std::uint64_t start = rig.fx.clock.nowUs();
    EXPECT_EQ(gpio_enter_bootloader(rig.port, c.text, rig.fx.env), c.entered);
    std::vector<std::pair<int, int>> lines;
    for (const sim::LineEvent& e : rig.port.lines) lines.emplace_back(e.line, e.level);
    EXPECT_EQ(lines, c.entryLines);
    EXPECT_EQ(rig.fx.clock.sleeps, c.entryWaits);
    EXPECT_EQ(rig.err(), c.err);
    // Each line is set after the waits of the steps before it.
    for (std::size_t i = 0; i < rig.port.lines.size(); ++i) {
      // Because each step's wait comes before the next step, line i is driven at start plus i
      // steps.
      EXPECT_EQ(rig.port.lines[i].atUs, start + i * kStep);
    }
  }
}

// Exit runs the text after ':'. An empty exit part drives and writes nothing. With no ':' or a
// null text, the unit is reset by one go command to the chip's RAM start instead. A chip without
// room for that stub makes the exit return 0.
TEST(Gpio, ExitSequenceOrResetThroughRam) {
  {
    BootloaderRig rig;
    auto h = rig.opened();
    EXPECT_EQ(gpio_exit_bootloader(h.get(), rig.port, "rts:-dtr,rts", rig.fx.env), 1);
    EXPECT_EQ(rig.port.lines,
              (Lines{{2, 0, rig.port.lines[0].atUs}, {1, 1, rig.port.lines[0].atUs + kStep}}));
    EXPECT_EQ(rig.unit.resets, 0);
  }
  for (const char* text : {"rts:", ":"}) {
    BootloaderRig rig;
    auto h = rig.opened();
    EXPECT_EQ(gpio_exit_bootloader(h.get(), rig.port, text, rig.fx.env), 1);
    EXPECT_TRUE(rig.port.lines.empty());
    EXPECT_TRUE(rig.port.written.empty());
  }
  // The cast gives both elements type const char*, so the list's element type can be deduced.
  for (const char* text : {"rts", static_cast<const char*>(nullptr)}) {
    BootloaderRig rig;
    auto h = rig.opened();
    EXPECT_EQ(gpio_exit_bootloader(h.get(), rig.port, text, rig.fx.env), 1);
    EXPECT_TRUE(rig.port.lines.empty());
    EXPECT_EQ(rig.unit.resets, 1);
    EXPECT_EQ(rig.unit.goAddresses, (std::vector<std::uint32_t>{rig.unit.chip().ram_start}));
  }
  {
    sim::BootloaderSetup setup;
    setup.productId = 0x445;  // no RAM for the reset stub
    BootloaderRig rig(setup);
    auto h = rig.opened();
    EXPECT_EQ(gpio_exit_bootloader(h.get(), rig.port, "dtr", rig.fx.env), 0);
  }
}

// After a failing line the remaining steps are skipped; only the first step's wait and the final
// kEnd are slept.
TEST(Gpio, FailingLineEndsTheSequence) {
  BootloaderRig rig;
  rig.port.failGpio = true;
  EXPECT_EQ(gpio_enter_bootloader(rig.port, "rts,dtr", rig.fx.env), 0);
  EXPECT_EQ(rig.fx.clock.sleeps, (std::vector<std::uint64_t>{kStep, kEnd}));
}

// gpio_check_sequence parses both parts and reports the same messages as the drivers, but it
// drives no line and sleeps nothing.
TEST(Gpio, CheckFindsBadStepsInEitherPartWithoutDrivingAnything) {
  struct Case {
    const char* text;
    int ok;
    std::string err;
  };
  const Case cases[] = {
      {"-rts,dtr:rts,-dtr", 1, ""},
      {":", 1, ""},
      {"rts:-dtr,4", 0, "GPIO line 4: numbered GPIO lines are not supported\n"},
      {"rts:dtr;", 0, "Character ';' is not a separator\n"},
      {"x:dtr", 0, "Character 'x' is not a digit\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    sim::FlasherEnv fx;
    EXPECT_EQ(gpio_check_sequence(c.text, fx.env), c.ok);
    EXPECT_EQ(fx.err.text, c.err);
    EXPECT_TRUE(fx.clock.sleeps.empty());
  }
}

}  // namespace
