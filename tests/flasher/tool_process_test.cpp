// The test program run as a process against the simulated bootloader on the other side of a
// pseudo-terminal.
#include "sim/flasher/bootloader_unit.h"
#include "sim/flasher/image_builders.h"
#include "sim/flasher/pty_link.h"
#include "sim/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <fstream>

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kProcessDeadlineMs = 60'000;  // a hung program is killed, never waited for

// status is the child's exit status, or -1 when it did not exit normally (for example when it was
// killed at the deadline).
struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built program as a child process with a pipe for each standard stream, feeds it input,
// then collects both outputs until they close or the deadline passes.
Result runTool(const std::vector<std::string>& args, const std::string& input = "") {
  int in[2], out[2], err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> all = {FLASH_TOOL_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // execv needs mutable char pointers; they point into all, which the forked child has its own
  // copy of.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    // Closes every other inherited descriptor, including the original pipe ends, so the child
    // holds only its standard streams and the pipes reach end-of-file once it exits.
    for (int fd = 3; fd < 1024; ++fd) ::close(fd);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  std::size_t done = 0;
  // A failed or zero write stops the feeding; closing in[1] afterwards gives the child end-of-file
  // on standard input.
  while (done < input.size()) {
    const ssize_t n = ::write(in[1], input.data() + done, input.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(in[1]);
  Result result;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kProcessDeadlineMs);
  int open = 2;
  // Polls both pipes in 100 ms steps; a read of zero or an error closes that pipe, and the loop
  // ends once both are closed.
  while (open > 0 && std::chrono::steady_clock::now() < deadline) {
    if (::poll(fds, 2, 100) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      // A closed pipe gets fd -1, which poll ignores and this loop skips.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // A pipe still open at the deadline means the child hung; killing it keeps waitpid from blocking
  // forever.
  if (open > 0) ::kill(pid, SIGKILL);
  for (pollfd& fd : fds) {
    if (fd.fd >= 0) ::close(fd.fd);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal reports -1, which never equals an expected exit status.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

Bytes fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A simulated bootloader behind a pseudo-terminal, and a folder for files.
struct Bench {
  // link is built from unit, and members start in declaration order, so unit must stay declared
  // before link.
  explicit Bench(sim::BootloaderSetup setup = {}) : unit(std::move(setup)), link(unit) {}
  Result run(std::vector<std::string> args, const std::string& input = "") {
    // The device path goes last, as the program's positional argument.
    args.push_back(link.path());
    return runTool(args, input);
  }
  // Between two runs: the unit as after a power cycle, so the next run syncs again at once.
  void powerCycle() {
    link.withUnit([](sim::BootloaderUnit& u) { u.powerCycle(); });
  }
  sim::TempDir dir;
  sim::BootloaderUnit unit;
  sim::PtyLink link;
};

TEST(ToolProcess, DeviceInformation) {
  Bench b;
  const Result r = b.run({});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Interface serial_posix: 115200 8E1\n"
            "Version      : 0x22\n"
            "Option 1     : 0x00\n"
            "Option 2     : 0x00\n"
            "Device ID    : 0x0410 (STM32F10xxx Medium-density)\n"
            "- RAM        : 0x20000200 to 0x20005000\n"
            "- Flash      : 0x08000000 to 0x08020000 (128 pages)\n"
            "- Options    : 0x1ffff800 to 0x1ffff80f\n"
            "- System     : 0x1ffff000 to 0x1ffff800\n");
  // The standard error text is fixed exactly, so any new message on this path fails the test.
  EXPECT_EQ(r.err, "---------------1.argv[c] = [" + b.link.path() + "]\n1.p_err(0), byte(79).\n");
}

TEST(ToolProcess, WriteVerifyThenReadBack) {
  sim::BootloaderSetup setup;
  setup.productId = 0x444;  // 32 KiB of flash
  Bench b(setup);
  const Bytes image = sim::pattern(3001);
  const auto in = b.dir.write("image.bin", image);
  Result r = b.run({"-w", in.string(), "-v"});
  ASSERT_EQ(r.status, 0) << r.err;
  // 3001 bytes span three pages on this chip, and only those three are erased before writing.
  EXPECT_NE(r.err.find("Erasing pages 0 to 2\n"), std::string::npos);
  EXPECT_TRUE(r.err.ends_with("Done.\n"));

  b.powerCycle();
  const auto out = b.dir.path() / "out.bin";
  r = b.run({"-r", out.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes back = fileBytes(out);
  // A read without -S or -s covers the whole flash, so the file holds all 0x8000 bytes: the image,
  // then erased 0xFF bytes.
  ASSERT_EQ(back.size(), 0x8000u);
  EXPECT_EQ(Bytes(back.begin(), back.begin() + 3001), image);
  EXPECT_EQ(Bytes(back.begin() + 3001, back.end()), Bytes(0x8000 - 3001, 0xFF));
}

TEST(ToolProcess, HexImageAtItsBaseWithAGap) {
  Bench b;
  // Pre-filled with zeros so that erased areas show up as 0xFF.
  b.unit.set(0x08000000, Bytes(0x200, 0x00));  // old contents everywhere the image reaches
  const Bytes a = sim::pattern(16, 1);
  const Bytes c = sim::pattern(16, 2);
  // The type 4 record with 0x0800 sets the upper half of the address, so the data records land at
  // 0x08000000 and 0x08000100.
  const std::string hex = sim::hexRecord(4, 0, {0x08, 0x00}) + sim::hexRecord(0, 0, a) +
                          sim::hexRecord(0, 0x100, c) + sim::hexEndOfFile();
  const auto path = b.dir.write("image.hex", Bytes(hex.begin(), hex.end()));
  const Result r = b.run({"-w", path.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // The link is stopped before the unit is inspected directly.
  b.link.stop();
  EXPECT_EQ(b.unit.memory(0x08000000, 16), a);
  // The gap between the two records reads as erased flash, not as the old zeros.
  EXPECT_EQ(b.unit.memory(0x08000010, 0xF0), Bytes(0xF0, 0xFF));
  EXPECT_EQ(b.unit.memory(0x08000100, 16), c);
  EXPECT_EQ(b.unit.memory(0x08000110, 0xF0), Bytes(0xF0, 0xFF));
}

TEST(ToolProcess, ReadToStandardOutput) {
  Bench b;
  const Bytes contents = sim::pattern(100, 7);
  b.unit.set(0x08001000, contents);
  // With -r, "-" sends the memory to standard output; the 100 after the colon in -S is the length.
  const Result r = b.run({"-r", "-", "-S", "0x08001000:100"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Bytes(r.out.begin(), r.out.end()), contents);
}

TEST(ToolProcess, WriteFromStandardInputAtAStartPage) {
  Bench b;
  const Bytes image = sim::pattern(5000, 3);
  const Result r =
      b.run({"-e", "4", "-s", "2", "-w", "-"}, std::string(image.begin(), image.end()));
  ASSERT_EQ(r.status, 0) << r.err;
  b.link.stop();
  EXPECT_EQ(b.unit.erasedPages, (std::vector<std::uint32_t>{2, 3, 4, 5}));
  EXPECT_EQ(b.unit.memory(0x08000800, 5000), image);
}

TEST(ToolProcess, EraseOnly) {
  {
    Bench b;
    // A plain -o on this chip becomes one mass erase.
    ASSERT_EQ(b.run({"-o"}).status, 0);
    b.link.stop();
    EXPECT_EQ(b.unit.globalErases, 1);
  }
  {
    sim::BootloaderSetup setup;
    setup.productId = 0x416;  // no mass erase: 512 pages, one batch
    Bench b(setup);
    ASSERT_EQ(b.run({"-o"}).status, 0);
    b.link.stop();
    EXPECT_EQ(b.unit.globalErases, 0);
    EXPECT_EQ(b.unit.erasedPages.size(), 512u);
  }
}

TEST(ToolProcess, CrcWithAndWithoutTheDeviceCommand) {
  // The expected CRC is the same whether or not the unit offers the extra command, so the tool's
  // output must not depend on how the CRC is computed.
  for (bool deviceCrc : {true, false}) {
    SCOPED_TRACE(deviceCrc);
    sim::BootloaderSetup setup;
    if (deviceCrc) setup.commands.push_back(0xA1);
    Bench b(setup);
    b.unit.set(0x08000000, sim::pattern(1024));
    const Result r = b.run({"-C", "-S", "0x08000000:1024"});
    ASSERT_EQ(r.status, 0) << r.err;
    char expected[64];
    std::snprintf(expected, sizeof expected, "CRC of 0x08000000 to 0x08000400: 0x%08x\n",
                  b.unit.crc(0x08000000, 1024));
    EXPECT_EQ(r.out, expected);
  }
}

TEST(ToolProcess, StartExecutionAndProtection) {
  Bench b;
  // -g 0x0 starts execution at the flash start; each of the three protection runs after it makes
  // the unit reset, three resets in all.
  ASSERT_EQ(b.run({"-g", "0x0"}).status, 0);
  b.powerCycle();
  ASSERT_EQ(b.run({"-j"}).status, 0);
  b.powerCycle();
  ASSERT_EQ(b.run({"-k"}).status, 0);
  b.powerCycle();
  ASSERT_EQ(b.run({"-u"}).status, 0);
  b.link.stop();
  EXPECT_EQ(b.unit.goAddresses, (std::vector<std::uint32_t>{0x08000000}));
  EXPECT_EQ(b.unit.resets, 3);
  EXPECT_FALSE(b.unit.readoutProtected);
  EXPECT_FALSE(b.unit.writeProtected);
}

TEST(ToolProcess, ResumesAnAlreadySyncedBootloader) {
  sim::BootloaderSetup setup;
  // The unit starts already synced, as if an earlier run had not been followed by a power cycle.
  setup.synced = true;
  Bench b(setup);
  const Result r = b.run({"-c"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "---------------2.argv[c] = [" + b.link.path() + "]\n");
  b.link.stop();
  EXPECT_EQ(b.unit.transcript.front(), (Bytes{0x01, 0xFE}));
}

TEST(ToolProcess, RetriesARefusedFrameAndVerifyCatchesACorruptOne) {
  const Bytes image = sim::pattern(1024);
  {
    Bench b;
    // One write command is refused, and the default retry count is enough to recover.
    b.unit.faults.nackWrites = {1};
    const Result r = b.run({"-w", b.dir.write("a.bin", image).string()});
    ASSERT_EQ(r.status, 0) << r.err;
    b.link.stop();
    EXPECT_EQ(b.unit.memory(0x08000000, 1024), image);
  }
  {
    Bench b;
    b.unit.faults.corruptWrites = {1};
    const Result r = b.run({"-v", "-w", b.dir.write("a.bin", image).string()});
    EXPECT_EQ(r.status, 1);
    // The corrupted frame is the one at 0x08000100; the write itself was accepted, so the message
    // reports a verify failure.
    EXPECT_TRUE(r.err.ends_with("Failed to verify memory at address 0x08000100\n")) << r.err;
  }
}

TEST(ToolProcess, BadOptionsSendNothing) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-b", "14400"}, {"-x"}, {"-e", "300"}, {"-v"}}) {
    SCOPED_TRACE(args[0]);
    Bench b;
    const Result r = b.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.empty());
    b.link.stop();
    EXPECT_TRUE(b.unit.transcript.empty());
  }
}

}  // namespace
