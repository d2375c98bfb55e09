// The FM-presence and speaker-type reads that recognition makes on a freshly opened HID unit.
#include "pages/settings/device_info_reads.h"

#include "device_link/hid_transport.h"
#include "sim/device_rig.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace app {
namespace {

using Words = std::optional<std::vector<std::uint16_t>>;  // none: the key read fails

// Builds a key reply that is present; w({}) is a present key with no words, while a plain {}
// leaves the key unset so its read fails.
Words w(std::initializer_list<std::uint16_t> words) {
  return std::vector<std::uint16_t>(words);
}

// One row of the table, with the model handed to both reads and the words the unit holds under
// keys 0x05, 0x06 and 0x12. It also holds the FM and speaker codes the reads must return and the
// key bytes the unit must have been asked for, in order.
struct InfoCase {
  const char* what;
  int model;
  Words key05;
  Words key06;
  Words key12;
  int fmRadio;
  int speaker;
  // Compared with byte 2 of every record in the unit's transcript, so a row fails if any read is
  // made beyond these or one is missing.
  std::vector<std::uint8_t> keysRead;
};

// The model decides which keys are read. For model 0x4210, key 0x05 comes first: variant 0x1B
// yields speaker 1 without reading 0x12, while 0x2B, an unset key and an empty key all go on to
// read 0x12.
TEST(DeviceInfoReads, CodesByModelAndReply) {
  const InfoCase cases[] = {
      {"a model without reads", 0x4D10, {}, w({2, 1}), {}, 3, 0, {}},
      {"hardware v2 has no FM radio", 0x3124, {}, w({0x0102, 1}), {}, 4, 0, {0x06}},
      {"hardware v1 has one", 0x3124, {}, w({1, 2}), {}, 3, 0, {0x06}},
      {"a three-word hardware reply", 0x3124, {}, w({2, 1, 0}), {}, 3, 0, {0x06}},
      {"no hardware key", 0x3050, {}, {}, {}, 3, 0, {0x06}},
      {"two words are no speaker", 0x5570, {}, w({1, 1}), {}, 3, 0, {0x06}},
      {"an HD speaker", 0x3110, {}, w({1, 1, 0x0301}), {}, 3, 2, {0x06}},
      {"no HD speaker", 0x3110, {}, w({1, 1, 0x0300, 9}), {}, 3, 0, {0x06}},
      {"variant 0x1B", 0x4210, w({0x001B}), {}, w({1, 1}), 3, 1, {0x05}},
      {"variant 0x2B reads the speaker key",
       0x4210,
       w({0x002B}),
       {},
       w({1, 1}),
       3,
       7,
       {0x05, 0x12}},
      {"speaker (0, 1)", 0x4210, {}, {}, w({0, 1}), 3, 6, {0x05, 0x12}},
      {"speaker (1, 0)", 0x4210, {}, {}, w({1, 0}), 3, 2, {0x05, 0x12}},
      {"speaker (0, 0)", 0x4210, {}, {}, w({0, 0}), 3, 0, {0x05, 0x12}},
      {"speaker (0, 5)", 0x4210, {}, {}, w({0, 5}), 3, 2, {0x05, 0x12}},
      {"an empty variant key", 0x4210, w({}), {}, w({0, 1}), 3, 6, {0x05, 0x12}},
      {"a speaker key of one word is no answer", 0x4210, {}, {}, w({1}), 3, 0, {0x05, 0x12}},
      {"no speaker key", 0x4210, {}, {}, {}, 3, 0, {0x05, 0x12}},
  };
  // Each row gets its own rig, so keys and transcripts from earlier rows cannot leak into it.
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::DeviceRig rig;
    // The simulated unit is 0x3310 in every row; only the model argument given to the reads
    // varies.
    sim::HidUnit& unit = rig.addHidUnit(0x3310);
    if (c.key05) unit.setKey(0x05, *c.key05);
    if (c.key06) unit.setKey(0x06, *c.key06);
    if (c.key12) unit.setKey(0x12, *c.key12);
    int pid = 0;
    std::string message;
    // An ASSERT inside the loop returns from the whole test, so a failed open stops all later rows
    // too.
    ASSERT_EQ(device_link::DeviceHidOpen(pid, message), 0);
    EXPECT_EQ(get_device_info_for_fm_radio_with_pskey(c.model), c.fmRadio);
    EXPECT_EQ(get_device_info_for_hd_speaker_with_pskey(c.model), c.speaker);
    std::vector<std::uint8_t> keys;
    // The first row expects an empty list, which shows that the open itself leaves no record in
    // the transcript.
    for (const sim::HidRecord& record : unit.transcript()) keys.push_back(record.bytes[2]);
    EXPECT_EQ(keys, c.keysRead);
  }
}

TEST(DeviceInfoReads, AReplyThatStatesMoreWordsThanItCarriesIsAFailedRead) {
  sim::DeviceRig rig;
  // Sets 40 words of 0x0101 under key 0x12 (18 in decimal), the key named in the expected log line
  // below.
  rig.addHidUnit(0x3310).setKey(0x12, std::vector<std::uint16_t>(40, 0x0101));
  int pid = 0;
  std::string message;
  ASSERT_EQ(device_link::DeviceHidOpen(pid, message), 0);
  EXPECT_EQ(get_device_info_for_hd_speaker_with_pskey(0x4210), 0);
  EXPECT_NE(rig.log.stdoutText().find("Fail Read pskey 18"), std::string::npos);
}

}  // namespace
}  // namespace app
