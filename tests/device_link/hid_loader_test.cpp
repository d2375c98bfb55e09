// The HID firmware loader against a simulated unit that takes DFU requests in feature reports.
#include "device_link/hid_loader.h"

#include "sim/firmware_builders.h"
#include "sim/hid_loader_unit.h"
#include "sim/hid_rig.h"
#include "sim/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

using sim::Bytes;
using sim::DfuStatus;
using ::testing::ElementsAre;

// Views the characters of `text` as bytes without a copy, so the span is valid only while `text`
// is; the tests pass string literals, which outlive it.
std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Builds the line the loader prints for a file whose CRC checks out: the stored value, the file's
// last four bytes read little-endian, printed in upper-case hex as both the computed and the
// stored value.
std::string crcLine(const Bytes& file) {
  char line[64];
  const std::uint32_t stored = *device_link::le32At(file, file.size() - 4);
  std::snprintf(line, sizeof line, "CRC %X %X \n", stored, stored);
  return line;
}

// ---- CRC helpers against published check values ----

TEST(HidLoaderCrc, Crc16IsXmodem) {
  // These are the CRC-16/XMODEM check values: initial value 0, polynomial 0x1021, no reflection
  // and no final XOR.
  EXPECT_EQ(device_link::Crc16Ccitt(asBytes("abc")), 0x9DD6);
  EXPECT_EQ(device_link::Crc16Ccitt(asBytes("123456789")), 0x31C3);
  EXPECT_EQ(device_link::Crc16Ccitt({}), 0);
  // The update form given no bytes returns the value it was given, so it can be seeded with any
  // running CRC.
  EXPECT_EQ(device_link::Crc16CcittUpdate(0x1234, {}), 0x1234);
  const auto input = asBytes("123456789");
  // Feeding the first five bytes to one call and the other four to the update gives the one-pass
  // value, so a CRC carries across pieces in its return value alone.
  EXPECT_EQ(
      device_link::Crc16CcittUpdate(device_link::Crc16Ccitt(input.first(5)), input.subspan(5)),
      0x31C3);
}

// 0xCBF43926 is the CRC-32 check value of "123456789"; starting from 0xFFFFFFFF without the final
// inversion leaves its complement, 0x340BC6D9.
TEST(HidLoaderCrc, RunningCrc32HasNoFinalInversion) {
  sim::HidRig rig;  // the running value lives in the current device link
  const auto input = asBytes("123456789");
  // Seeds the running register that the following updates continue from.
  device_link::Crc32Set(0xFFFFFFFFu);
  device_link::Crc32UpdateBuffer(input.first(3));
  EXPECT_EQ(device_link::Crc32UpdateBuffer(input.subspan(3)), ~0xCBF43926u);
  // The returned value and the one held in the link agree, and splitting after three bytes changes
  // nothing, so the register is state kept between calls.
  EXPECT_EQ(rig.link.hidLoader.crc32, ~0xCBF43926u);
}

// Bytes 10 to 13 are read little-endian: 78 56 34 12 gives 0x12345678.
TEST(HidLoaderCrc, ValueAtOffset10) {
  Bytes buffer(14, 0);
  buffer[10] = 0x78;
  buffer[11] = 0x56;
  buffer[12] = 0x34;
  buffer[13] = 0x12;
  EXPECT_EQ(device_link::HidDfuGetU32At10(buffer), 0x12345678u);
  // With only 13 bytes, byte 13 is missing and the result is 0 instead of a read past the end.
  EXPECT_EQ(device_link::HidDfuGetU32At10(std::span(buffer).first(13)), 0u);
}

// ---- The loader against the simulated unit ----

class HidLoader : public ::testing::Test {
 protected:
  // Opens the unit by its path, giving the handle the loader functions take directly.
  void SetUp() override {
    device = rig.hid.openPath(unit.path());
    ASSERT_NE(device, nullptr);
  }
  // The handle is closed before the misuse list is checked, so anything the simulated library
  // recorded as misuse fails the test.
  void TearDown() override {
    rig.hid.close(device);
    EXPECT_TRUE(rig.hid.misuse().empty());
  }

  // A DFU file whose firmware part is `firmwareSize` bytes (at least 26).
  sim::DfuFileSpec specOfSize(std::size_t firmwareSize) {
    // The builder adds 25 bytes to the body, so the firmware part is `firmwareSize` bytes and the
    // whole file 16 more with the suffix: specOfSize(3000) gives the 3016 bytes that the
    // whole-file count below sends.
    return {.productName = "HID-UNIT", .body = sim::patternBytes(firmwareSize - 25, 5)};
  }
  std::filesystem::path write(const Bytes& file) { return dir.write("firmware.dfu", file); }
  std::string out() const { return rig.log.stdoutText(); }

  sim::HidRig rig;
  // Members are built in declaration order, so `rig` exists before `unit` and `dfu`, which refer
  // into it.
  sim::HidUnit& unit = rig.hid.addUnit(0x3310);
  // The simulated DFU side shares the rig's clock, so its 1 ms reads and the loader's sleeps both
  // show up in rig.timing.
  sim::HidLoaderUnit dfu{unit, rig.timing};
  sim::TempDir dir;
  device_link::HidDevice* device = nullptr;
};

// 2500 bytes at 1017 a block: blocks of 1017, 1017 and 466, then an empty block 3 that marks the
// end; a status read comes before each block and one after the last.
TEST_F(HidLoader, SendsTheFileInBlocksWithAWaitBeforeEach) {
  const Bytes file = sim::buildDfuFile(specOfSize(2500));
  // Every status answer reports a 40 ms poll time-out, the value the final wait sleeps once.
  dfu.setIdleStatus({.pollTimeoutMs = 40});
  EXPECT_EQ(device_link::HidDfuDownloadFile(device, write(file)), 0);

  EXPECT_THAT(dfu.events(), ElementsAre("status", "block 0 1017", "status", "block 1 1017",
                                        "status", "block 2 466", "status", "block 3 0", "status"));
  EXPECT_EQ(dfu.downloaded(), Bytes(file.begin(), file.begin() + 2500));
  // After the CRC line the loader prints "Clear CRC", then "Complete" once the empty block is
  // taken, then its result.
  EXPECT_EQ(out(), crcLine(file) + "Clear CRC\nCompleteFinished (noerr 0)\n");
  // Only the final wait sleeps: for the poll time-out the unit last reported.
  EXPECT_EQ(rig.timing.sleptMs(), 40u);
  EXPECT_EQ(rig.timing.sleepCount(), 1u);
}

// The byte count stored in the file, not the file's size, sets how much is sent; each case
// rebuilds a 3000-byte firmware file with only that count changed.
TEST_F(HidLoader, ByteCountAtOffset10DecidesTheBlocks) {
  struct Case {
    std::uint32_t count;
    std::vector<std::uint16_t> lengths;  // of the blocks sent, the final empty one included
  };
  // 3016 = 1017 + 1017 + 982; a count of 0 still sends block 0, empty, before the closing empty
  // block 1.
  const Case cases[] = {
      {2034, {1017, 1017, 0}},  // a whole number of blocks
      {0, {0, 0}},              // block 0 goes out empty all the same
      {1, {1, 0}},
      {3000 + 16, {1017, 1017, 982, 0}},  // the whole file, suffix included
  };
  for (const Case& c : cases) {
    sim::DfuFileSpec plan = specOfSize(3000);
    plan.sendCount = c.count;
    const Bytes file = sim::buildDfuFile(plan);
    // The fixture's simulated unit lives across the loop, so what it recorded is cleared for each
    // case.
    dfu.reset();
    EXPECT_EQ(device_link::HidDfuDownloadFile(device, write(file)), 0) << c.count;
    std::vector<std::uint16_t> lengths;
    std::vector<std::uint16_t> numbers;
    for (const sim::DfuBlock& block : dfu.blocks()) {
      lengths.push_back(block.length);
      numbers.push_back(block.number);
    }
    EXPECT_EQ(lengths, c.lengths) << c.count;
    // Block numbers start at 0 and rise by one, so the last is one less than the number of blocks.
    EXPECT_EQ(numbers.back(), c.lengths.size() - 1) << c.count;
    // What the unit stored is exactly the first `count` bytes of the file.
    EXPECT_EQ(dfu.downloaded(), Bytes(file.begin(), file.begin() + c.count));
  }
}

// 3017 is one byte past the 3016-byte file.
TEST_F(HidLoader, ByteCountBeyondTheFileIsRefusedBeforeTheUnitIsTouched) {
  sim::DfuFileSpec plan = specOfSize(3000);
  plan.sendCount = 3000 + 16 + 1;
  const Bytes file = sim::buildDfuFile(plan);
  EXPECT_EQ(device_link::HidDfuDownloadFile(device, write(file)), device_link::kHidDfuReadFailed);
  EXPECT_TRUE(dfu.events().empty());
  // The CRC is checked and cleared before the count is refused.
  EXPECT_EQ(out(), crcLine(file) + "Clear CRCread_failedFinished (err -7)\n");

  // The largest 32-bit count is refused the same way, before the unit is touched.
  plan.sendCount = 0xFFFFFFFFu;
  EXPECT_EQ(device_link::HidDfuDownloadFile(device, write(sim::buildDfuFile(plan))),
            device_link::kHidDfuReadFailed);
  EXPECT_TRUE(dfu.events().empty());
}

// The count passes the check against the file's size at the start; cutting the file afterwards
// fails only when a block's read comes up short.
TEST_F(HidLoader, AFileThatShrinksUnderwayFailsOnTheShortRead) {
  const Bytes file = sim::buildDfuFile(specOfSize(3000));
  const auto path = write(file);
  dfu.onBlock([&](const sim::DfuBlock& block) {
    // Runs as block 0 reaches the unit, leaving 1500 bytes, fewer than the 2034 the first two
    // blocks need.
    if (block.number == 0) std::filesystem::resize_file(path, 1500);
  });
  EXPECT_EQ(device_link::HidDfuDownloadFile(device, path), device_link::kHidDfuReadFailed);
  // The status read before block 1 still happens; the short read of block 1's data then ends the
  // download with no block 1 sent.
  EXPECT_THAT(dfu.events(), ElementsAre("status", "block 0 1017", "status"));
  EXPECT_THAT(out(), ::testing::EndsWith("Clear CRCread failedFinished (err -7)\n"));
}

// Each bad file is refused with kHidDfuFileProblem and a single message, before any CRC line.
TEST_F(HidLoader, RefusesFilesWithoutAValidSuffix) {
  struct Case {
    const char* what;
    Bytes file;
    const char* line;
  };
  // Builds a file with a 100-byte firmware part and one suffix field changed by `change`, so each
  // case differs from a valid file in that field alone.
  auto withSuffix = [&](auto change) {
    sim::DfuFileSpec plan = specOfSize(100);
    change(plan);
    return sim::buildDfuFile(plan);
  };
  // 15 bytes is shorter than the 16-byte suffix; a suffix length of 15 is below that size, and 255
  // is more than the whole 116-byte file.
  const Case cases[] = {
      {"too short", Bytes(15, 0), "file too short"},
      {"bLength 15", withSuffix([](auto& s) { s.suffixLength = 15; }), "file suffix is invalid"},
      {"bLength past the file", withSuffix([](auto& s) { s.suffixLength = 255; }),
       "file suffix is invalid"},
      {"signature", withSuffix([](auto& s) {
         s.signature = {'D', 'F', 'U'};
       }),
       "file suffix is invalid"},
      {"bcdDFU", withSuffix([](auto& s) { s.bcdDfu = 0x011A; }), "file suffix is invalid"},
  };
  for (const Case& c : cases) {
    // Cleared for each case so out() holds only that case's message, which ends without a newline.
    rig.log.clear();
    EXPECT_EQ(device_link::HidDfuDownloadFile(device, write(c.file)),
              device_link::kHidDfuFileProblem)
        << c.what;
    EXPECT_EQ(out(), c.line) << c.what;
  }
  rig.log.clear();
  // A path never written gets its own message, "no file".
  EXPECT_EQ(device_link::HidDfuDownloadFile(device, dir.path() / "missing.dfu"),
            device_link::kHidDfuFileProblem);
  EXPECT_EQ(out(), "no file");
  EXPECT_TRUE(dfu.events().empty());
}

// Only the stored CRC differs: a file built from the same spec without the override holds the CRC
// the loader computes.
TEST_F(HidLoader, CrcMismatchStopsBeforeTheUnit) {
  sim::DfuFileSpec plan = specOfSize(100);
  plan.crc = 0x1234ABCD;
  const Bytes good = sim::buildDfuFile(specOfSize(100));
  // The builder puts the CRC in the file's last four bytes, so this reads the computed value.
  const std::uint32_t computed = *device_link::le32At(good, good.size() - 4);
  EXPECT_EQ(device_link::HidDfuDownloadFile(device, write(sim::buildDfuFile(plan))),
            device_link::kHidDfuCrcMismatch);
  char expected[96];
  // The mismatch line prints the computed value, then the stored one, and the download ends with
  // -6 before "Clear CRC".
  std::snprintf(expected, sizeof expected, "CRC %X 1234ABCD \nFinished (err -6)\n", computed);
  EXPECT_EQ(out(), expected);
  EXPECT_TRUE(dfu.events().empty());
}

// A first status of 10 is cleared with request 4 and read again before block 0; 100 bytes fit in
// one block, followed by the empty block 1.
TEST_F(HidLoader, ClearsStatus10BeforeTheFirstBlock) {
  const Bytes file = sim::buildDfuFile(specOfSize(100));
  dfu.scriptStatus({{.status = 10, .state = 10}});
  EXPECT_EQ(device_link::HidDfuDownloadFile(device, write(file)), 0);
  EXPECT_THAT(dfu.events(), ElementsAre("status", "request 4", "status", "block 0 100", "status",
                                        "block 1 0", "status"));
  EXPECT_EQ(out(), crcLine(file) + "Clear CRCCLRSTATUS\nCompleteFinished (noerr 0)\n");
}

// Each case scripts one fault; 2500 bytes means blocks 0 to 3 and five status reads.
TEST_F(HidLoader, FailuresEndTheDownloadWithTheirResult) {
  struct Case {
    const char* what;
    std::function<void(sim::HidLoaderUnit&)> script;  // set up after a reset
    int result;
    const char* tail;  // the end of the printed lines
  };
  // A refused CLRSTATUS request gives -15.
  const Case cases[] = {
      {"CLRSTATUS not taken",
       [](auto& u) { u.scriptStatus({{.status = 10, .state = 10}}).failRequests(1); }, -15,
       "CLRSTATUSFinished (err -15)\n"},
      {"still status 10 after clearing",
       [](auto& u) {
         // Status 10 again on the read after the clear gives -16.
         u.scriptStatus({{.status = 10}, {.status = 10}});
       },
       -16, "CLRSTATUSFinished (err -16)\n"},
      {"error status before a block",
       [](auto& u) {
         // The first status is fine; the second, before block 1, carries status 3 and gives -8
         // with status and state printed.
         u.scriptStatus({{}, {.status = 3, .state = 10}});
       },
       -8, "\nstatus 3 / state = 10\nFinished (err -8)\n"},
      {"second block not taken", [](auto& u) { u.failBlock(1); }, -12,
       "SetFeature errorFinished (err -12)\n"},
      {"final block not taken", [](auto& u) { u.failBlock(3); }, -12,
       "\nCompletewrite device failedFinished (err -12)\n"},
      {"status unreadable", [](auto& u) { u.failStatusReads(sim::kAlways); }, -12,
       "failed to get statusFinished (err -12)\n"},
      {"final status wrong",
       [](auto& u) {
         // The fifth read is the one after the empty block 3, so state 7 there fails the download
         // after every block was taken.
         u.scriptStatus({{}, {}, {}, {}, {.state = 7}});
       },
       -8, "\nstatus 0 / state = 7\nFinished (err -8)\n"},
  };
  for (const Case& c : cases) {
    rig.log.clear();
    dfu.reset();
    // The script is applied after the reset, which would otherwise undo it.
    c.script(dfu);
    const int result =
        device_link::HidDfuDownloadFile(device, write(sim::buildDfuFile(specOfSize(2500))));
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_THAT(out(), ::testing::EndsWith(c.tail)) << c.what;
  }
}

// A null device is refused with kHidDfuReportFailed though the file is valid, and the unit sees no
// report.
TEST_F(HidLoader, NullDeviceFailsWithoutTouchingTheBackend) {
  EXPECT_EQ(device_link::HidDfuDownloadFile(nullptr, write(sim::buildDfuFile(specOfSize(100)))),
            device_link::kHidDfuReportFailed);
  EXPECT_TRUE(dfu.events().empty());
}

// ---- Waiting for the unit ----

TEST_F(HidLoader, WaitAcceptsIdleStatesAndRefusesOthers) {
  struct Case {
    DfuStatus answer;
    int result;
    const char* printed;
  };
  // States 0, 2 and 5 are accepted; state 3, or a nonzero status even in state 2, gives -8 with
  // both printed; status 10 gives -16 with nothing printed.
  const Case cases[] = {
      {{.state = 0}, 0, ""},
      {{.state = 2}, 0, ""},
      {{.state = 5}, 0, ""},
      {{.state = 3}, -8, "\nstatus 0 / state = 3\n"},
      {{.status = 1, .state = 2}, -8, "\nstatus 1 / state = 2\n"},
      {{.status = 10, .state = 4}, -16, ""},
  };
  for (const Case& c : cases) {
    rig.log.clear();
    dfu.scriptStatus({c.answer});
    // false asks for the ordinary wait, which retries a busy unit, not the final one.
    EXPECT_EQ(device_link::HidDfuWaitStatus(device, false), c.result) << int(c.answer.state);
    EXPECT_EQ(out(), c.printed);
  }
}

// A busy answer (state 4) with a 30 ms poll time-out: the 1 ms read counts against it, the wait
// sleeps the other 29 and reads again, 31 ms in all.
TEST_F(HidLoader, BusyUnitIsGivenWhatIsLeftOfItsPollTimeout) {
  dfu.scriptStatus({{.pollTimeoutMs = 30, .state = 4}, {.pollTimeoutMs = 5, .state = 2}});
  const std::uint64_t start = rig.timing.nowMs();
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, false), 0);
  // The read took 1 ms of the 30; the wait slept the other 29.
  EXPECT_EQ(rig.timing.sleptMs(), 29u);
  EXPECT_EQ(rig.timing.nowMs() - start, 31u);
  // The poll time-out kept is the latest answer's, 5 ms, for later waits.
  EXPECT_EQ(rig.link.hidLoader.pollTimeoutMs, 5u);

  // Busy on both reads: the second pass is the last, and busy there is an error.
  dfu.scriptStatus({{.pollTimeoutMs = 30, .state = 4}, {.pollTimeoutMs = 30, .state = 4}});
  // Busy on the second read too is -8, printed with that read's status and state.
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, false), device_link::kHidDfuBadStatus);
  EXPECT_EQ(out(), "\nstatus 0 / state = 4\n");
}

TEST_F(HidLoader, FailedStatusReadsAreRetriedForThePollTimeout) {
  // The poll time-out the unit reported last bounds the retries: a read (1 ms) every 100 ms, the
  // last one when the time-out is up (at 0, 101, ..., 909 and 1000 ms).
  dfu.scriptStatus({{.pollTimeoutMs = 1'000}});
  // This first answer only stores the 1000 ms poll time-out that bounds the retries below.
  ASSERT_EQ(device_link::HidDfuWaitStatus(device, false), 0);
  dfu.failStatusReads(sim::kAlways);
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, false), device_link::kHidDfuReportFailed);
  // One read from the first wait plus 11 failed reads: ten at 0, 101, ..., 909 ms, each 1 ms and a
  // 100 ms pause, and a last at 1000 ms.
  EXPECT_EQ(dfu.events().size(), 1u + 11u);

  // Three failures, then an answer within the time-out.
  dfu.reset();
  dfu.failStatusReads(3);
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, false), 0);
  EXPECT_EQ(dfu.events().size(), 4u);

  // A report shorter than the seven status bytes is a failed read.
  dfu.reset();
  // With a poll time-out of 0 there is no retry, so the 6-byte report fails after one read.
  rig.link.hidLoader.pollTimeoutMs = 0;
  dfu.setStatusReportLength(6);
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, false), device_link::kHidDfuReportFailed);
  EXPECT_EQ(dfu.events().size(), 1u);
}

// A unit that stopped answering fails its status reads at once: they are tried once per poll
// interval for the whole poll time-out, not as fast as the unit fails them.
TEST_F(HidLoader, AUnitThatStopsAnsweringIsAskedOncePerPollInterval) {
  // A poll time-out of 0xFFFFFF ms would run for hours; the wait is capped at
  // kHidDfuPollWaitLimitMs.
  rig.link.hidLoader.pollTimeoutMs = 0xFFFFFF;
  dfu.failStatusReads(sim::kAlways);
  const std::uint64_t start = rig.timing.nowMs();
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, false), device_link::kHidDfuReportFailed);
  const std::size_t reads = dfu.events().size();
  // Reads come at most once per retry interval, plus the first and the last, and at least once per
  // interval plus the 1 ms a read takes.
  EXPECT_LE(reads, 2u + device_link::kHidDfuPollWaitLimitMs / device_link::kHidDfuStatusRetryMs);
  EXPECT_GE(reads, device_link::kHidDfuPollWaitLimitMs / (device_link::kHidDfuStatusRetryMs + 1));
  // One log line per read.
  std::size_t lines = 0;
  for (std::size_t at = out().find("failed to get status"); at != std::string::npos;
       at = out().find("failed to get status", at + 1)) {
    ++lines;
  }
  // Each failed read logs exactly one line.
  EXPECT_EQ(lines, reads);
  // The whole wait stays within the cap, plus up to 2 ms of reads.
  EXPECT_LE(rig.timing.nowMs() - start, device_link::kHidDfuPollWaitLimitMs + 2);
}

// true asks for the final wait: one sleep for the whole stored poll time-out, then a single read
// with no retry.
TEST_F(HidLoader, FinalWaitSleepsThenReadsOnce) {
  rig.link.hidLoader.pollTimeoutMs = 250;
  dfu.failStatusReads(sim::kAlways);
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, true), device_link::kHidDfuReportFailed);
  EXPECT_EQ(rig.timing.sleptMs(), 250u);
  EXPECT_EQ(dfu.events().size(), 1u);
  EXPECT_EQ(out(), "failed to get status");

  // A unit that asks for hours is waited for at most the limit.
  dfu.reset();
  rig.link.hidLoader.pollTimeoutMs = 0xFFFFFF;
  const std::uint64_t slept = rig.timing.sleptMs();
  dfu.failStatusReads(sim::kAlways);
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, true), device_link::kHidDfuReportFailed);
  // The final sleep is capped at kHidDfuPollWaitLimitMs as well.
  EXPECT_EQ(rig.timing.sleptMs() - slept, device_link::kHidDfuPollWaitLimitMs);

  // Busy in the final wait is an error: there is no further pass.
  dfu.reset();
  // State 4 in the final wait is -8, as no later pass follows.
  dfu.scriptStatus({{.state = 4}});
  EXPECT_EQ(device_link::HidDfuWaitStatus(device, true), device_link::kHidDfuBadStatus);
}

// ---- Single reports ----

TEST_F(HidLoader, SendBlockAndRequests) {
  device_link::HidRequest report{};
  // Bytes from 6 on hold their own index, so data[0] == 6 shows a block's data starts at byte 6 of
  // the report.
  for (std::size_t i = 6; i < report.size(); ++i) report[i] = static_cast<std::uint8_t>(i);
  std::uint32_t remaining = 5000;
  // The report carries the low 16 bits, 0xFFFF, while the counter itself goes on to 0x20000.
  std::uint32_t block = 0x1FFFF;  // the 16-bit field wraps
  EXPECT_EQ(device_link::HidDfuSendBlock(device, 100, report, remaining, block), 0);
  EXPECT_EQ(remaining, 4900u);
  EXPECT_EQ(block, 0x20000u);
  ASSERT_EQ(dfu.blocks().size(), 1u);
  EXPECT_EQ(dfu.blocks()[0].number, 0xFFFF);
  EXPECT_EQ(dfu.blocks()[0].length, 100);
  EXPECT_EQ(dfu.blocks()[0].data[0], 6);

  // A refused block returns -12, prints "SetFeature error" and leaves `remaining` unchanged.
  dfu.failBlock(1);
  EXPECT_EQ(device_link::HidDfuSendBlock(device, 100, report, remaining, block), -12);
  EXPECT_EQ(remaining, 4900u);
  EXPECT_EQ(out(), "SetFeature error");

  // Command 0xFF returns 0 when taken and kHidDfuBadStatus when refused; after the two sends only
  // one request is on record.
  EXPECT_EQ(device_link::HidDfuSendCommandFF(device), 0);
  dfu.failRequests(1);
  EXPECT_EQ(device_link::HidDfuSendCommandFF(device), device_link::kHidDfuBadStatus);
  EXPECT_EQ(dfu.requests(), Bytes{0xFF});
}

// The exchange puts the unit's version bytes 1 to 4 into reply bytes 3 to 6, returns 1 and prints
// the command, last command and status.
TEST_F(HidLoader, TransactIsTheCommandExchangeOnTheDevice) {
  unit.setVersion({1, 2, 3, 4});
  device_link::HidRequest request{};
  request[0] = 1;
  request[1] = 0x01;
  device_link::HidReply reply{};
  EXPECT_EQ(device_link::HidDfuTransact(device, request, reply), 1);
  EXPECT_EQ(reply[3], 1);
  EXPECT_EQ(reply[6], 4);
  EXPECT_EQ(out(), "com[1] lsatcom[1] status[0]\n");
  // With the unit's status for command 0x01 set to 2, the same exchange returns 0.
  unit.setStatus(0x01, 2);
  EXPECT_EQ(device_link::HidDfuTransact(device, request, reply), 0);
}

}  // namespace
