// The test program's run, in-process against the simulated port on fake time: the GPIO sequences
// around the connection, the reset at exit, and what is refused before any byte is sent.
#include "flash_tool.h"
#include "flasher/gpio.h"
#include "sim/flasher/image_builders.h"
#include "sim/flasher/rig.h"
#include "sim/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace flasher;
using Bytes = std::vector<std::uint8_t>;

// Hands the rig's port to the program without giving it away.
class LentPort final : public port_record {
 public:
  // Forwards every call to the rig's port; the program's unique_ptr deletes only this wrapper, so
  // the rig keeps its port for inspection after run.
  explicit LentPort(port_record& to) : port_record(to.name, to.flags), to_(to) {}
  port_err open(const port_options& o) override { return to_.open(o); }
  port_err close() override { return to_.close(); }
  port_err read(std::uint8_t* b, std::size_t n) override { return to_.read(b, n); }
  port_err write(const std::uint8_t* b, std::size_t n) override { return to_.write(b, n); }
  port_err gpio(int line, int level) override { return to_.gpio(line, level); }
  std::string config_string() const override { return to_.config_string(); }

 private:
  port_record& to_;
};

struct ToolRig {
  explicit ToolRig(sim::BootloaderSetup setup = {}) : rig(std::move(setup)) {}

  // Builds a null-terminated argv with a fixed program name; argv points into args, so args must
  // live until run returns.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "flash_tool");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Every port request counts in opens, whatever its options, and gets a new wrapper around the
    // same rig port.
    const flash_tool::ToolEnv env{[this](const port_options&) {
                                    ++opens;
                                    return std::make_unique<LentPort>(rig.port);
                                  },
                                  rig.fx.env, &out, &log};
    return flash_tool::run(static_cast<int>(args.size()), argv.data(), env);
  }

  sim::BootloaderRig rig;
  sim::TextCapture out;
  sim::MessageCapture log;
  int opens = 0;
};

TEST(ToolRun, GpioSequencesAroundTheConnection) {
  ToolRig t;
  // With -R and -i, the part before the colon runs before the connection and the part after it
  // runs at exit.
  ASSERT_EQ(t.run({"-R", "-i", "-rts,dtr:rts,-dtr", "dev"}), 0);
  const auto& lines = t.rig.port.lines;
  ASSERT_EQ(lines.size(), 4u);
  // Entry: before the sync byte; exit: after the last exchange, instead of the reset.
  EXPECT_EQ(t.rig.port.writesBeforeLine,
            (std::vector<std::size_t>{0, 0, t.rig.port.written.size(), t.rig.port.written.size()}));
  EXPECT_EQ(lines[0].line, 1);
  EXPECT_EQ(lines[0].level, 0);
  EXPECT_EQ(lines[1].line, 2);
  EXPECT_EQ(lines[1].level, 1);
  EXPECT_EQ(lines[2].line, 1);
  EXPECT_EQ(lines[2].level, 1);
  EXPECT_EQ(lines[3].line, 2);
  EXPECT_EQ(lines[3].level, 0);
  EXPECT_EQ(t.rig.unit.resets, 0);
  EXPECT_NE(t.out.text.find("Device ID    : 0x0410 (STM32F10xxx Medium-density)\n"),
            std::string::npos);
  // run closes the port once the action is done.
  EXPECT_FALSE(t.rig.port.isOpen());
}

TEST(ToolRun, ResetAtExitThroughTheRamStub) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-R", "dev"}, {"-R", "-i", "rts", "dev"}}) {
    ToolRig t;
    ASSERT_EQ(t.run(args), 0);
    // With -R and no exit sequence, the reset comes from a stub placed in RAM: the unit records
    // one GO to ram_start and the stub bytes at ram_start + 8.
    EXPECT_EQ(t.rig.unit.resets, 1);
    const std::uint32_t ram = t.rig.unit.chip().ram_start;
    EXPECT_EQ(t.rig.unit.goAddresses, (std::vector<std::uint32_t>{ram}));
    EXPECT_EQ(t.rig.unit.memory(ram + 8, 16),
              Bytes(kResetBySystemRequestStub, kResetBySystemRequestStub + 16));
  }
  // Never after GO.
  ToolRig t;
  // The GO to the flash start is the last command, so -R adds no reset.
  ASSERT_EQ(t.run({"-R", "-g", "0", "dev"}), 0);
  EXPECT_EQ(t.rig.unit.goAddresses, (std::vector<std::uint32_t>{0x08000000}));
  EXPECT_EQ(t.rig.unit.resets, 0);
}

TEST(ToolRun, RefusedBeforeAnyByteIsSent) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
    std::string log;
  };
  // Each case fails in run's checks before openPort, so opens stays 0 and no GPIO line is touched.
  const Case cases[] = {
      {{"-i", "-3,-2,2:3,-2,2", "dev"},
       "GPIO line 3: numbered GPIO lines are not supported\n",
       "---------------3.argv[c] = [dev]"},
      {{"-R", "-i", "rts:dtr,5", "dev"},
       "GPIO line 5: numbered GPIO lines are not supported\n",
       "---------------4.argv[c] = [dev]"},
      {{"-w", "/nonexistent/image.bin", "dev"},
       "Error: cannot open \"/nonexistent/image.bin\"\n",
       "---------------3.argv[c] = [dev]"},
      {{"-h"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    ToolRig t;
    // -h returns 0 after printing the usage text to the log; every other case returns 1.
    EXPECT_EQ(t.run(c.args), c.args[0] == "-h" ? 0 : 1);
    EXPECT_EQ(t.opens, 0);
    EXPECT_TRUE(t.rig.port.lines.empty());
    EXPECT_EQ(t.rig.err(), c.err);
    if (c.args[0] == "-h") {
      EXPECT_EQ(t.log.all().rfind("Usage: flash_tool ", 0), 0u);
    } else {
      // The log expectation is the parser's exact output for this command line.
      EXPECT_EQ(t.log.all(), c.log);
    }
  }
}

TEST(ToolRun, ImagesThatCannotBeWrittenAreRefusedBeforeErasing) {
  sim::TempDir dir;
  const auto big = dir.write("big.bin", sim::pattern(0x20001));  // one byte over 128 KiB
  std::string hex = sim::hexFile(0x08000000, sim::pattern(64));
  const auto hexPath = dir.write("image.HEX", Bytes(hex.begin(), hex.end()));
  const auto broken = dir.write("broken.ihx", Bytes{':', '0', '0'});
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"-w", big.string(), "dev"},
       "Error: the image (131073 bytes at 0x08000000) does not fit the flash (0x08000000 to "
       "0x08020000)\n"},
      {{"-S", "0x0801FF00", "-w", dir.write("b.bin", sim::pattern(0x101)).string(), "dev"},
       "Error: the image (257 bytes at 0x0801ff00) does not fit the flash (0x08000000 to "
       "0x08020000)\n"},
      {{"-S", "0x08000400", "-w", hexPath.string(), "dev"},
       "Error: the HEX image starts at 0x08000000, not at 0x08000400 given with -S\n"},
      {{"-w", broken.string(), "dev"},
       "Error: \"" + broken.string() + "\" is not a valid Intel HEX file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    ToolRig t;
    // Old zeros at the flash start would show if anything were written here.
    t.rig.unit.set(0x08000000, Bytes(16, 0x00));
    EXPECT_EQ(t.run(c.args), 1);
    EXPECT_TRUE(t.rig.unit.erasedPages.empty());
    EXPECT_EQ(t.rig.unit.globalErases, 0);
    const std::string& err = t.rig.err();
    // Only the tail of the error text is compared, so earlier messages do not matter, and a short
    // error text is compared whole.
    EXPECT_EQ(err.substr(err.size() - std::min(err.size(), c.err.size())), c.err);
  }
  // A HEX file named in any case is parsed as HEX; -f forces the raw parser.
  ToolRig t;
  // image.HEX is parsed as HEX despite its upper-case extension, so the 64 data bytes land at its
  // base.
  ASSERT_EQ(t.run({"-w", hexPath.string(), "dev"}), 0);
  EXPECT_EQ(t.rig.unit.memory(0x08000000, 64), sim::pattern(64));
  ToolRig raw;
  ASSERT_EQ(raw.run({"-f", "-w", hexPath.string(), "dev"}), 0);
  // With -f the file is written as raw text, so the first flash byte is the record's leading
  // colon.
  EXPECT_EQ(raw.rig.unit.memory(0x08000000, 1), Bytes{':'});
}

TEST(ToolRun, WriteRetriesAndVerifies) {
  sim::TempDir dir;
  const Bytes image = sim::pattern(1000);
  const auto path = dir.write("image.bin", image);
  {
    ToolRig t;
    // The second and third write commands are refused, both for the frame at 0x08000100: -n 2
    // allows a third attempt, while -n 1 does not.
    t.rig.unit.faults.nackWrites = {1, 2};
    ASSERT_EQ(t.run({"-n", "2", "-w", path.string(), "dev"}), 0);
    EXPECT_EQ(t.rig.unit.memory(0x08000000, 1000), image);
    // Only the pages the image covers are erased.
    EXPECT_EQ(t.rig.unit.erasedPages, (std::vector<std::uint32_t>{0}));
  }
  {
    ToolRig t;
    t.rig.unit.faults.nackWrites = {1, 2};
    EXPECT_EQ(t.run({"-n", "1", "-w", path.string(), "dev"}), 1);
    EXPECT_NE(t.rig.err().find("Failed to write memory at address 0x08000100\n"),
              std::string::npos);
  }
  {
    // Small transmit frames: 8 data bytes per frame.
    ToolRig t;
    ASSERT_EQ(t.run({"-F", "20:10", "-v", "-w", path.string(), "dev"}), 0);
    EXPECT_EQ(t.rig.unit.memory(0x08000000, 1000), image);
    // 1000 bytes at 8 per frame take 125 write commands, each one read back because of -v.
    EXPECT_EQ(t.rig.unit.writes, 125);
  }
}

}  // namespace
