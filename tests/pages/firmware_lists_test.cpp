// Reading the server's firmware lists and the new-version decision.
#include "pages/update/firmware_lists.h"

#include "app/server_access.h"
#include "device_data/device_data.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Every test body goes through serverListLines first, so the cases below rely on it splitting on
// both CRLF and bare LF and keeping a last line that has no line break.
QStringList lines(const char* body) {
  return serverListLines(QByteArray(body));
}

// Flat form of a FirmwareListReading: type is checked against listed.secondaryType, and selected
// is -1 when the model's entry is a single line with no language group, otherwise an index into
// languages.
struct Expected {
  bool found;
  int major, minor, type, secondary;
  const char* file;
  std::vector<const char*> languages;
  int selected;
};

// ASSERT_EQ on the item count stops this helper before the loop indexes items past their end when
// the sizes differ.
void expectReading(const FirmwareListReading& reading, const Expected& e) {
  EXPECT_EQ(reading.found, e.found);
  EXPECT_EQ(reading.listed.major, e.major);
  EXPECT_EQ(reading.listed.minor, e.minor);
  EXPECT_EQ(reading.listed.secondaryType, e.type);
  EXPECT_EQ(reading.listed.secondary, e.secondary);
  EXPECT_EQ(reading.fileName, QString::fromUtf8(e.file));
  ASSERT_EQ(reading.items.size(), e.languages.size());
  for (std::size_t i = 0; i < e.languages.size(); ++i) {
    EXPECT_EQ(reading.items[i].language, QString::fromUtf8(e.languages[i]));
  }
  EXPECT_EQ(reading.selected, e.selected);
}

// The cases show how the reading stops. The first parsable version line for the model decides the
// result. A following "model:number" line sets the secondary, but only when it comes straight
// after and before any other product's line. Another version line or another product's line ends a
// single line or a language group.
TEST(FirmwareList, FirstMatchingLineOrGroupWins) {
  struct Case {
    const char* what;
    const char* body;
    const char* stored;
    Expected expected;
  };
  // In the group cases the stored language is matched without regard to case ("fRENCH" picks
  // French at index 1). A language that is not listed falls back to index 0 and that item's file.
  const Case cases[] = {
      {"one line", "A:v9.9:a.img\r\nX:v2.1:x.img\r\n", "", {true, 2, 1, 0, 0, "x.img", {}, -1}},
      {"LF and a following secondary",
       "X:v2.1:x.img\nX:3\n",
       "",
       {true, 2, 1, 0, 3, "x.img", {}, -1}},
      {"another product's number",
       "X:v2.1:x.img\r\nY:3\r\nX:4\r\n",
       "",
       {true, 2, 1, 0, 0, "x.img", {}, -1}},
      {"secondary before the line is not read",
       "X:3\r\nX:v2.1:x.img\r\n",
       "",
       {true, 2, 1, 0, 0, "x.img", {}, -1}},
      {"second line of the model ends",
       "X:v2.1:x.img\r\nX:v2.2:y.img\r\n",
       "",
       {true, 2, 1, 0, 0, "x.img", {}, -1}},
      {"unparsable version skipped",
       "X:vbad:a.img\r\nX:v:b.img\r\nX::c.img\r\nX:v2.1:x.img",
       "",
       {true, 2, 1, 0, 0, "x.img", {}, -1}},
      {"group, stored language picked",
       "X:v2.1:English:e.img\r\nX:v2.1:French:f.img\r\nX:v2.1:German:g.img\r\nX:7\r\n",
       "fRENCH",
       {true, 2, 1, 0, 7, "f.img", {"English", "French", "German"}, 1}},
      {"group, first item by default",
       "X:v2.1:English:e.img\nX:v2.1:French:f.img\n",
       "Korean",
       {true, 2, 1, 0, 0, "e.img", {"English", "French"}, 0}},
      {"second group of the model ignored",
       "X:v2.1:English:e.img\r\nX:v2.2:English:n.img\r\nX:v2.2:French:m.img\r\n",
       "French",
       {true, 2, 1, 0, 0, "e.img", {"English"}, 0}},
      {"another product's group ends the group",
       "X:v2.1:English:e.img\r\nY:v1.0:French:f.img\r\n",
       "",
       {true, 2, 1, 0, 0, "e.img", {"English"}, 0}},
      {"a single line then a group line ends",
       "X:v2.1:x.img\r\nX:v2.1:French:f.img\r\n",
       "French",
       {true, 2, 1, 0, 0, "x.img", {}, -1}},
      {"no line for the model",
       "A:v9.9:a.img\r\nB:v1.0:English:b.img\r\n",
       "",
       {false, 0, 0, 0, 0, "", {}, -1}},
      {"empty list", "", "", {false, 0, 0, 0, 0, "", {}, -1}},
  };
  // SCOPED_TRACE puts the case name on every failure, since all cases share one loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectReading(
        readFirmwareList(lines(c.body), QStringLiteral("X"), 0x4D10, QString::fromUtf8(c.stored)),
        c.expected);
  }
  // The camera model's versions have four parts.
  expectReading(readFirmwareList(lines("C:v3.4:old.img\r\nC:v1.2.3.4:c.img\r\n"),
                                 QStringLiteral("C"), 0x3020, QString()),
                {true, 3, 4, 1, 2, "c.img", {}, -1});
}

// readRevisionsList looks for the entry whose version equals the backed-up unit's, here 4.2,
// rather than taking the first one. Lines it cannot parse are passed over. A model that has no
// such entry reads as not found with empty fields.
TEST(RevisionsList, BackedUpVersionMustBeListed) {
  // Only the model and the 4.2 version are set, so these cases never depend on a secondary
  // version.
  device_data::ORVABluetoothDeviceData backup;
  backup.setDeviceRecognized(0x5020);
  backup.setDeviceVersionMajor(4);
  backup.setDeviceVersionMinor(2);
  struct Case {
    const char* what;
    const char* body;
    const char* stored;
    Expected expected;
  };
  // The "group ended by a line" case skips the 4.1 group and returns the 4.2 group. "German" is
  // not in it, so the "group at the very end" case selects index 0.
  const Case cases[] = {
      {"single line",
       "P:v4.1:a.img\r\nP:v4.2:b.img\r\nP:v4.3:c.img\r\n",
       "",
       {true, 4, 2, 0, 0, "b.img", {}, -1}},
      {"group ended by a line",
       "P:v4.1:English:o.img\r\nP:v4.2:English:e.img\r\nP:v4.2:French:f.img\r\n",
       "french",
       {true, 4, 2, 0, 0, "f.img", {"English", "French"}, 1}},
      {"group at the very end",
       "P:v4.2:English:e.img\nP:v4.2:French:f.img",
       "German",
       {true, 4, 2, 0, 0, "e.img", {"English", "French"}, 0}},
      {"unparsable line passed over",
       "P:vx:a.img\r\nP:v4.2:b.img\r\n",
       "",
       {true, 4, 2, 0, 0, "b.img", {}, -1}},
      {"unparsable version",
       "P:vx:a.img\r\nP::English:e.img\r\n",
       "",
       {false, 0, 0, 0, 0, "", {}, -1}},
      {"not listed", "P:v4.1:a.img\r\nQ:v4.2:b.img\r\n", "", {false, 0, 0, 0, 0, "", {}, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectReading(readRevisionsList(lines(c.body), QStringLiteral("P"), 0x5020, backup,
                                    QString::fromUtf8(c.stored)),
                  c.expected);
  }

  device_data::ORVABluetoothDeviceData camera;
  camera.setDeviceRecognized(0x3020);
  camera.setDeviceVersionMajor(3);
  camera.setDeviceVersionMinor(4);
  camera.setDeviceSecondaryVersionType(1);
  camera.setDeviceSecondaryVersion(2);
  expectReading(readRevisionsList(lines("C:v1.2.3.5:English:x.img\r\nC:v1.2.3.4:English:c.img"),
                                  QStringLiteral("C"), 0x3020, camera, QString()),
                {true, 3, 4, 1, 2, "c.img", {"English"}, 0});
}

// The expected results differ by model. 0x4D10 compares major and minor, and on a tie it uses type
// and secondary. 0x3110 with a listed secondary above 0 reports true for a type 0 or type 1 unit,
// but false for type 2. 0x5060 is decided by the unit's address even when the unit's 9.9 is above
// the listed 1.0. 0x3020 compares the secondary pair before major and minor.
TEST(NewFirmware, DecisionByModelFamily) {
  struct Case {
    const char* what;
    int model;
    int major, minor, type, secondary;  // the unit
    ListedFirmware listed;
    const char* address;
    bool newer;
  };
  const Case cases[] = {
      {"older minor", 0x4D10, 2, 0, 0, 0, {2, 1, 0, 0}, "000000", true},
      {"same version", 0x4D10, 2, 1, 0, 0, {2, 1, 0, 0}, "000000", false},
      {"newer unit", 0x4D10, 3, 0, 0, 0, {2, 9, 0, 0}, "000000", false},
      {"release candidate of the listed", 0x4D10, 2, 1, 1, 5, {2, 1, 0, 0}, "000000", true},
      {"release candidate of a newer", 0x4D10, 2, 2, 1, 0, {2, 1, 0, 0}, "000000", false},
      {"same secondary", 0x4D10, 2, 1, 2, 3, {2, 1, 0, 3}, "000000", false},
      {"lower secondary", 0x4D10, 2, 1, 2, 3, {2, 1, 0, 4}, "000000", true},
      {"listed secondary, any own", 0x3110, 2, 1, 0, 9, {2, 1, 0, 1}, "000000", true},
      {"listed secondary 0", 0x3110, 2, 1, 0, 0, {2, 1, 0, 0}, "000000", false},
      {"listed secondary, type 2 general", 0x3110, 2, 1, 2, 5, {2, 1, 0, 1}, "000000", false},
      {"listed secondary, type 1", 0x3110, 2, 1, 1, 0, {2, 1, 0, 0}, "000000", true},
      {"address range", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, "3323F1", true},
      {"address range end", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, "333584", true},
      {"outside the range", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, "333585", false},
      {"range is 0x5060's only", 0x5010, 9, 9, 0, 0, {1, 0, 0, 0}, "3323F1", false},
      {"camera: secondary pair first", 0x3020, 9, 9, 1, 2, {1, 0, 1, 3}, "000000", true},
      {"camera: then major and minor", 0x3020, 3, 5, 1, 3, {3, 4, 1, 3}, "000000", false},
      {"camera: older major", 0x3020, 3, 3, 1, 3, {3, 4, 1, 3}, "000000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh unit for each case keeps values set by one case out of the next.
    device_data::ORVABluetoothDeviceData unit;
    unit.setDeviceRecognized(c.model);
    unit.setDeviceVersionMajor(c.major);
    unit.setDeviceVersionMinor(c.minor);
    unit.setDeviceSecondaryVersionType(c.type);
    unit.setDeviceSecondaryVersion(c.secondary);
    unit.setLastSixBDAddress(c.address);
    // The model is passed separately from the unit's own setDeviceRecognized value, and every case
    // sets both to the same number.
    EXPECT_EQ(haveNewFirmware(c.model, unit, c.listed), c.newer);
  }
}

// Both bounds are inclusive. Hex digits match in either case ("3323f1" passes). An empty or
// non-hex address is rejected.
TEST(AddressRanges, InclusiveBoundsOfTheFirstSixDigits) {
  EXPECT_TRUE(changePSKeyWYVASKTAZUMWith(0x5060, QStringLiteral("3323f1")));
  EXPECT_FALSE(changePSKeyWYVASKTAZUMWith(0x5060, QStringLiteral("3323F0")));
  EXPECT_FALSE(changePSKeyWYVASKTAZUMWith(0x5060, QString()));
  EXPECT_FALSE(changePSKeyWYVASKTAZUMWith(0x5060, QStringLiteral("zz")));
  // Each pair tests one side of a bound: the last value inside and the first value outside. The
  // lowercase "75a76d" sits one below a bound that "75A76E" passes.
  const std::pair<const char*, bool> addresses[] = {
      {"73B084", true}, {"73B083", false}, {"73B91B", true},  {"73B91C", false},
      {"7586BA", true}, {"759049", true},  {"75904A", false}, {"75A76E", true},
      {"75B1F9", true}, {"75B1FA", false}, {"75a76d", false}, {"", false}};
  for (const auto& [address, inRange] : addresses) {
    // Streaming the address names the failing entry, since the loop has no SCOPED_TRACE.
    EXPECT_EQ(checkPSKeySABRENKO_RWith(QString::fromLatin1(address)), inRange) << address;
  }
}

}  // namespace
}  // namespace app
