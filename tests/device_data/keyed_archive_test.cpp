/*
 * Exercises KeyedArchive, an ordered set of typed values under a class name, and the code that
 * turns it into property-list bytes and files. Tests round-trip values through files and byte
 * buffers, decode across kinds, and feed the reader damaged, foreign, oversized, deeply nested and
 * crafted inputs, each expected to give kCannotRead with an error text and an empty archive.
 * Binary property lists are hand-built by the bplist helpers and XML variants come from the sim
 * helpers, so each refusal rule is hit by a single flaw. Later tests cover replacing a file whole
 * on write and moving an unreadable file aside first.
 */
#include "device_data/keyed_archive.h"

#include "device_data/device_archive.h"
#include "device_data/device_data.h"
#include "sim/archive_xml.h"

#include <gtest/gtest.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "temp_folder.h"

namespace device_data {
namespace {

using device_data_test::TempFolder;
using namespace std::chrono_literals;

// Wraps a millisecond offset from the Unix epoch; a negative offset gives a date before 1970.
ArchiveDate dateAt(std::chrono::milliseconds sinceUnixEpoch) {
  return ArchiveDate(sinceUnixEpoch);
}

// One entry of each kind plus the int32 extremes, non-ASCII text, an empty text and both booleans,
// so one equality check after reading covers every kind; keyZ comes first to show that keys keep
// insertion order rather than sorting.
KeyedArchive sampleArchive() {
  KeyedArchive archive("ORVABluetoothDeviceData");
  archive.encodeInt("keyZ", -7);
  archive.encodeInt("keyMin", std::numeric_limits<std::int32_t>::min());
  archive.encodeInt("keyMax", std::numeric_limits<std::int32_t>::max());
  archive.encodeFloat("keyFloat", 1.1);
  archive.encodeText("keyText", "Grüße 日本 0123");
  archive.encodeText("keyEmpty", "");
  archive.encodeDate("keyDate", dateAt(1'765'512'345'678ms));  // 2025, milliseconds kept
  archive.encodeDate("keyOldDate", dateAt(-1'234'567'891ms));  // before 2001 and before 1970
  archive.encodeBool("keyYes", true);
  archive.encodeBool("keyNo", false);
  archive.encodeInt("keyA", 1);
  return archive;
}

TEST(KeyedArchive, RoundTripsEveryKindThroughAFileInOrder) {
  TempFolder folder;
  const auto file = folder / "backup.vexaarch";
  const KeyedArchive written = sampleArchive();
  ASSERT_TRUE(writeKeyedArchive(file, written).ok);

  // The class name passed must match the stored one, or the read is refused, as a later test
  // shows.
  const ArchiveReadResult read = readKeyedArchive(file, "ORVABluetoothDeviceData");
  ASSERT_EQ(read.status, ArchiveReadStatus::kOk) << read.error;
  EXPECT_EQ(read.archive, written);  // class name, keys in order, kinds and values
  EXPECT_EQ(read.archive.keys().front(), "keyZ");
  EXPECT_EQ(read.archive.decodeInt("keyMin"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(read.archive.decodeText("keyText"), "Grüße 日本 0123");
  EXPECT_EQ(read.archive.decodeDate("keyOldDate"), dateAt(-1'234'567'891ms));
  // Nothing but the archive is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(KeyedArchive, ReencodingKeepsThePlaceAndAbsentValuesRemoveTheKey) {
  KeyedArchive archive("X");
  archive.encodeInt("a", 1);
  archive.encodeText("b", "text");
  archive.encodeDate("c", dateAt(0ms));
  // Re-encoding a key replaces its value without moving it; the nullopt text and date that follow
  // remove b and c entirely.
  archive.encodeInt("a", 2);
  archive.encodeText("b", std::nullopt);
  archive.encodeDate("c", std::nullopt);
  EXPECT_EQ(archive.keys(), std::vector<std::string>{"a"});
  EXPECT_EQ(archive.decodeInt("a"), 2);
  EXPECT_FALSE(archive.decodeText("b").has_value());
}

TEST(KeyedArchive, TextsThatAreNotUtf8AreKeptWithReplacementCharacters) {
  // Each ill-formed sequence becomes U+FFFD (EF BF BD) at encode time: "ab\xC3" loses only its cut
  // lead byte, the encoded surrogate gives three replacements, an embedded NUL gives one, and a
  // valid four-byte character passes unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"ab\xC3", "ab\xEF\xBF\xBD"},
      {"\xED\xA0\x80x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},
      {std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b"},
      {"\xF0\x9F\x93\x9E", "\xF0\x9F\x93\x9E"},
  };
  for (const auto& [written, kept] : cases) {
    KeyedArchive archive("X");
    archive.encodeText("k", written);
    EXPECT_EQ(archive.decodeText("k"), kept);
    // The replaced text then round-trips through bytes unchanged, so nothing the writer keeps is
    // refused by the reader.
    const ArchiveReadResult read = archiveFromBytes(archiveToBytes(archive));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.archive, archive);
  }
}

TEST(KeyedArchive, DecodesMissingKeysAndOtherKindsWithoutFailing) {
  KeyedArchive archive("X");
  archive.encodeFloat("float", -2.9);
  archive.encodeFloat("huge", 1e12);
  archive.encodeFloat("nan", std::numeric_limits<double>::quiet_NaN());
  archive.encodeBool("bool", true);
  archive.encodeInt("int", 3);
  archive.encodeText("text", "5");
  archive.encodeDate("date", dateAt(1000ms));

  struct Case {
    const char* key;
    std::int32_t asInt;
    double asFloat;
    bool asBool;
  };
  // Float to int truncates toward zero (-2.9 gives -2), a float outside int32 such as 1e12 gives
  // 0, bool reads as 0 or 1, a nonzero number reads as true, and text, a date or a missing key
  // give 0, 0.0 and false.
  const Case cases[] = {
      {"missing", 0, 0.0, false}, {"float", -2, -2.9, true}, {"huge", 0, 1e12, true},
      {"bool", 1, 1.0, true},     {"int", 3, 3.0, true},     {"text", 0, 0.0, false},
      {"date", 0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(archive.decodeInt(c.key), c.asInt);
    EXPECT_EQ(archive.decodeFloat(c.key), c.asFloat);
    EXPECT_EQ(archive.decodeBool(c.key), c.asBool);
  }
  // NaN has no int value and reads as 0.
  EXPECT_EQ(archive.decodeInt("nan"), 0);
  EXPECT_FALSE(archive.decodeText("missing").has_value());
  // decodeText and decodeDate return nullopt both for a missing key and for a key of another kind.
  EXPECT_FALSE(archive.decodeText("int").has_value());
  EXPECT_FALSE(archive.decodeDate("text").has_value());
  EXPECT_EQ(archive.decodeDate("date"), dateAt(1000ms));
}

std::string asText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Foreign property lists of about `size` bytes: arrays nested as deep as the size allows.
std::string nestedXml(std::size_t size) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
  // Each level adds "<array>" and "</array>", 15 bytes, and 8 bytes are the closing tag, so with
  // size 1000 and the 59-byte header depth is 62 and the text is 997 bytes, never above size; size
  // must be at least 67.
  const std::size_t depth = (size - head.size() - 8) / 15;
  std::string text = head;
  for (std::size_t i = 0; i < depth; ++i) text += "<array>";
  for (std::size_t i = 0; i < depth; ++i) text += "</array>";
  return text + "</plist>";
}
std::string nestedBinary(std::size_t size) {
  // Object i is an array holding object i + 1; 4-byte references and offsets.
  const std::size_t depth = (size - 40) / 9;
  const auto bigEndian = [](std::string& out, std::uint64_t v, int bytes) {
    for (int k = bytes - 1; k >= 0; --k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  std::string out = "bplist00";
  std::vector<std::uint64_t> offsets;
  for (std::size_t i = 0; i < depth; ++i) {
    offsets.push_back(out.size());
    if (i + 1 < depth) {
      out.push_back(static_cast<char>(0xA1));
      bigEndian(out, i + 1, 4);
    } else {
      out.push_back(static_cast<char>(0xA0));
    }
  }
  const std::uint64_t table = out.size();
  for (const std::uint64_t offset : offsets) bigEndian(out, offset, 4);
  // Six zero bytes, the two size bytes, then object count, root index 0 and the offset table's
  // start as 8 big-endian bytes each.
  out.append(6, '\0');
  out.push_back(4);  // offset size
  out.push_back(4);  // reference size
  bigEndian(out, depth, 8);
  bigEndian(out, 0, 8);
  bigEndian(out, table, 8);
  return out;
}

TEST(KeyedArchive, DamagedOrForeignFilesCannotBeRead) {
  TempFolder folder;
  const std::string valid = asText(archiveToBytes(sampleArchive()));
  const std::string xmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
  struct Case {
    const char* name;
    std::string bytes;
  };
  // All must fail the same way: formatVersion 2, an array as a value and an integer past 32 bits
  // are each refused, as are the deep cases at 4 MiB and at kMaxArchiveFileSize.
  const Case cases[] = {
      {"empty", ""},
      {"half", valid.substr(0, valid.size() / 2)},
      {"no trailer", valid.substr(0, valid.size() - 1)},
      {"text", "this is not an archive\n"},
      {"foreign array", xmlHeader + "<array><integer>1</integer></array></plist>"},
      {"foreign dict", xmlHeader + "<dict><key>keyA</key><integer>1</integer></dict></plist>"},
      {"newer format", xmlHeader +
                           "<dict><key>format</key><string>keyed-archive</string>"
                           "<key>formatVersion</key><integer>2</integer>"
                           "<key>class</key><string>X</string><key>values</key><dict/></dict>"
                           "</plist>"},
      {"nested value", xmlHeader + "<dict><key>format</key><string>keyed-archive</string>"
                                   "<key>formatVersion</key><integer>1</integer>"
                                   "<key>class</key><string>X</string><key>values</key>"
                                   "<dict><key>a</key><array/></dict></dict></plist>"},
      {"int too wide", xmlHeader +
                           "<dict><key>format</key><string>keyed-archive</string>"
                           "<key>formatVersion</key><integer>1</integer>"
                           "<key>class</key><string>X</string><key>values</key>"
                           "<dict><key>a</key><integer>4294967296</integer></dict></dict></plist>"},
      // Deep nesting would exhaust the parser's stack; the size bound keeps it shallow enough.
      {"deep XML nesting", nestedXml(4u << 20)},
      {"deep binary nesting", nestedBinary(4u << 20)},
      {"deepest XML nesting within the bound", nestedXml(kMaxArchiveFileSize)},
      {"deepest binary nesting within the bound", nestedBinary(kMaxArchiveFileSize)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ArchiveReadResult read = readKeyedArchive(folder.write(c.name, c.bytes));
    EXPECT_EQ(read.status, ArchiveReadStatus::kCannotRead);
    EXPECT_NE(read.error.find("cannot read"), std::string::npos);
    EXPECT_TRUE(read.archive.entries().empty());
  }

  // Every cut of a valid file is refused.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(valid.data()),
                                            valid.size());
  // Every prefix from 0 bytes to one short of the whole must be refused, so no truncation reads as
  // a shorter valid archive.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_EQ(archiveFromBytes(bytes.first(n)).status, ArchiveReadStatus::kCannotRead) << n;
  }
}

// A binary property list built object by object: 1-byte references, 2-byte offsets, the first
// object is the root.
namespace bplist {
std::string ascii(std::string_view text) {
  // Marker 0x5 with the length in the low nibble, then the bytes; the length must stay below 15 or
  // it would spill out of that nibble.
  std::string out(1, static_cast<char>(0x50 | text.size()));
  return out + std::string(text);
}
std::string utf16(std::u16string_view text) {
  // Marker 0x6 with the count of UTF-16 units, then each unit big-endian.
  std::string out(1, static_cast<char>(0x60 | text.size()));
  for (const char16_t c : text) {
    out.push_back(static_cast<char>(c >> 8));
    out.push_back(static_cast<char>(c & 0xFF));
  }
  return out;
}
std::string uint8(std::uint8_t value) {
  // Marker 0x10 is a one-byte integer.
  return {static_cast<char>(0x10), static_cast<char>(value)};
}
// A dictionary of `keys.size()` entries: references to the keys, then to the values.
std::string dict(std::initializer_list<int> keys, std::initializer_list<int> values) {
  // Marker 0xD with the entry count, then one-byte references: all keys first, then all values in
  // the same order.
  std::string out(1, static_cast<char>(0xD0 | keys.size()));
  for (const int k : keys) out.push_back(static_cast<char>(k));
  for (const int v : values) out.push_back(static_cast<char>(v));
  return out;
}
std::string file(const std::vector<std::string>& objects) {
  // Objects go in the given order, so reference i means objects[i]; 2-byte offsets keep the file
  // under 65536 bytes and 1-byte references allow at most 256 objects.
  std::string out = "bplist00";
  std::vector<std::size_t> offsets;
  for (const std::string& object : objects) {
    offsets.push_back(out.size());
    out += object;
  }
  const std::size_t table = out.size();
  for (const std::size_t offset : offsets) {
    out.push_back(static_cast<char>(offset >> 8));
    out.push_back(static_cast<char>(offset & 0xFF));
  }
  const std::uint64_t trailer[] = {objects.size(), 0, table};
  out.append(6, '\0');
  out.push_back(2);  // offset size
  out.push_back(1);  // reference size
  for (const std::uint64_t field : trailer) {
    for (int k = 7; k >= 0; --k) out.push_back(static_cast<char>((field >> (8 * k)) & 0xFF));
  }
  return out;
}
// A keyed archive of class X holding one entry, given as the key and value objects.
std::string archive(const std::string& key, const std::string& value) {
  // Objects 1 to 4 are the root's keys and 5 to 8 its values: format, formatVersion 1, class X and
  // a values dictionary at 8 mapping object 9, the key, to object 10, the value.
  return file({dict({1, 2, 3, 4}, {5, 6, 7, 8}), ascii("format"), ascii("formatVersion"),
               ascii("class"), ascii("values"), ascii("keyed-archive"), uint8(1), ascii("X"),
               dict({9}, {10}), key, value});
}
}  // namespace bplist

TEST(KeyedArchive, CraftedTextsAndKeys) {
  using namespace std::string_literals;
  // UTF-16 strings as key and value; the non-ASCII key must come back as UTF-8.
  const std::string fine = bplist::archive(bplist::utf16(u"keyT\u00e9"), bplist::utf16(u"ab"));
  const ArchiveReadResult read =
      archiveFromBytes({reinterpret_cast<const std::uint8_t*>(fine.data()), fine.size()});
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.archive.decodeText("keyT\u00e9"), "ab");
  // A key that is not UTF-8 is kept with U+FFFD, so the archive writes back as it was read.
  const std::string latin1 = bplist::archive(bplist::ascii("k\xE9"), bplist::ascii("v"));
  const ArchiveReadResult odd =
      archiveFromBytes({reinterpret_cast<const std::uint8_t*>(latin1.data()), latin1.size()});
  ASSERT_TRUE(odd.ok()) << odd.error;
  EXPECT_EQ(odd.archive.keys(), std::vector<std::string>{"k\uFFFD"});
  EXPECT_EQ(archiveFromBytes(archiveToBytes(odd.archive)).archive, odd.archive);

  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case puts one NUL into a text, a key or the class name, in either string encoding; all
  // are refused on read, whereas a NUL passed to encodeText becomes U+FFFD.
  const Case cases[] = {
      {"UTF-16 value", bplist::archive(bplist::ascii("k"), bplist::utf16(u"a\0b"s))},
      {"UTF-16 key", bplist::archive(bplist::utf16(u"k\0"s), bplist::ascii("v"))},
      {"ASCII value", bplist::archive(bplist::ascii("k"), bplist::ascii("a\0b"s))},
      {"ASCII key", bplist::archive(bplist::ascii("\0k"s), bplist::ascii("v"))},
      {"class", bplist::file({bplist::dict({1, 2, 3, 4}, {5, 6, 7, 8}), bplist::ascii("format"),
                              bplist::ascii("formatVersion"), bplist::ascii("class"),
                              bplist::ascii("values"), bplist::ascii("keyed-archive"),
                              bplist::uint8(1), bplist::utf16(u"X\0"s), bplist::dict({}, {})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ArchiveReadResult result =
        archiveFromBytes({reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()});
    EXPECT_EQ(result.status, ArchiveReadStatus::kCannotRead);
    EXPECT_NE(result.error.find("cannot read"), std::string::npos);
  }
}

// No archiver names one key twice in a dictionary; a file that does is damaged (a flipped bit in a
// key's name or in a reference), whichever of the two entries a reader would keep.
TEST(KeyedArchive, ADictionaryNamingAKeyTwiceIsRefused) {
  using bplist::ascii;
  using bplist::dict;
  using bplist::uint8;
  // Fixed objects 0 to 7 as in bplist::archive, then the values dictionary at 8 and the caller's
  // further objects from 9 on.
  const auto withValues = [](std::string values, std::vector<std::string> more) {
    std::vector<std::string> objects = {dict({1, 2, 3, 4}, {5, 6, 7, 8}),
                                        ascii("format"),
                                        ascii("formatVersion"),
                                        ascii("class"),
                                        ascii("values"),
                                        ascii("keyed-archive"),
                                        uint8(1),
                                        ascii("X"),
                                        std::move(values)};
    objects.insert(objects.end(), more.begin(), more.end());
    return bplist::file(objects);
  };
  // Keys ka and kb at 9 and 10, values 1 and 2 at 11 and 12; this file reads, so each case below
  // differs from a readable file only in the repeat.
  const std::string clean =
      withValues(dict({9, 10}, {11, 12}), {ascii("ka"), ascii("kb"), uint8(1), uint8(2)});
  const ArchiveReadResult read =
      archiveFromBytes({reinterpret_cast<const std::uint8_t*>(clean.data()), clean.size()});
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.archive.decodeInt("kb"), 2);

  struct Case {
    const char* name;
    std::string bytes;
  };
  // In the third case the two Latin-1 bytes each become U+FFFD, so both keys end as the same UTF-8
  // name; the last case makes the root name values twice with different dictionaries.
  const Case cases[] = {
      {"one key object referenced twice",
       withValues(dict({9, 9}, {10, 11}), {ascii("ka"), uint8(1), uint8(2)})},
      {"two key objects of one name",
       withValues(dict({9, 10}, {11, 12}), {ascii("ka"), ascii("ka"), uint8(1), uint8(2)})},
      {"two names that read alike once made UTF-8",
       withValues(dict({9, 10}, {11, 12}), {ascii("k\xE9"), ascii("k\xE8"), uint8(1), uint8(2)})},
      {"the root naming its values twice",
       bplist::file({dict({1, 2, 3, 4, 4}, {5, 6, 7, 8, 9}), ascii("format"),
                     ascii("formatVersion"), ascii("class"), ascii("values"),
                     ascii("keyed-archive"), uint8(1), ascii("X"), dict({}, {}), dict({10}, {11}),
                     ascii("ka"), uint8(1)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ArchiveReadResult result =
        archiveFromBytes({reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()});
    EXPECT_EQ(result.status, ArchiveReadStatus::kCannotRead);
    // The error must name the repeat, and no entries are returned.
    EXPECT_NE(result.error.find("appears twice"), std::string::npos) << result.error;
    EXPECT_TRUE(result.archive.entries().empty());
  }
}

// The same rule for an XML archive, whose dictionaries the property-list library would read
// keeping only the last entry of a key named twice; and an XML file that is not well-formed is
// damaged, even where that library would read it.
// A backup as this program writes it, and the same converted to XML.
struct XmlBackup {
  KeyedArchive stored;
  std::string xml;
};

XmlBackup xmlBackup() {
  // The record holds the defaults for model 0x5510 at 2.0 and the backup is configured from it, so
  // the XML carries real setting keys such as keyDeviceRecognized.
  ORVABluetoothDeviceData unit;
  unit.setDeviceRecognized(0x5510);
  unit.initializeObjectWithDevice(0x5510, 2, 0);
  ORVABluetoothDeviceData backup;
  backup.configureWithSource(unit);
  backup.setDateArchived(dateAt(1'765'512'345'000ms));  // XML keeps dates to the second
  XmlBackup made{encodeSettingsBackup(backup), {}};
  // stored is the archive as written; xml is its bytes converted to an XML property list by the
  // sim helper.
  made.xml = sim::asXmlPropertyList(archiveToBytes(made.stored));
  return made;
}

// Reads text as raw archive bytes, whether binary or XML.
ArchiveReadResult readText(const std::string& text) {
  return archiveFromBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(KeyedArchive, AnXmlArchiveNamingAKeyTwiceOrNotWellFormedIsRefused) {
  const auto [stored, xml] = xmlBackup();
  const ArchiveReadResult clean = readText(xml);
  // The untouched XML must read back equal to the archive it came from, so each refused case below
  // differs only in its flaw.
  ASSERT_TRUE(clean.ok()) << clean.error;
  EXPECT_EQ(clean.archive, stored);

  const std::string plain = "<key>keyDeviceRecognized</key>";
  // Repeats the entry, then spells the first copy's key with a character reference; once the
  // reference is resolved both keys carry the same name, so the repeat is caught only if
  // references are read before comparing.
  std::string alike = sim::withEntryRepeated(xml, "keyDeviceRecognized");
  alike.replace(alike.find(plain), plain.size(), "<key>keyDeviceRecognize&#x64;</key>");
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // Each case gives the text its error must contain: a repeated key, or "not a property list" for
  // XML that is not well-formed, such as a misspelt closing tag or trailing junk.
  const Case cases[] = {
      {"the root naming its class twice", sim::withEntryRepeated(xml, "class"), "appears twice"},
      {"the values naming the digest twice",
       sim::withEntryRepeated(xml, std::string(kSettingsDigestKey)), "appears twice"},
      {"the values naming a setting twice", sim::withEntryRepeated(xml, "keyDeviceRecognized"),
       "the key keyDeviceRecognized appears twice"},
      {"two names that read alike once the character reference is read", alike,
       "the key keyDeviceRecognized appears twice"},
      {"a closing tag misspelt", xml.substr(0, xml.rfind("</plist>")) + "</plis>",
       "not a property list"},
      {"junk after the property list", xml + "junk<", "not a property list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ArchiveReadResult result = readText(c.bytes);
    EXPECT_EQ(result.status, ArchiveReadStatus::kCannotRead);
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    EXPECT_TRUE(result.archive.entries().empty());
  }
}

// Well-formed XML that the property-list library reads otherwise than an XML reader does: the walk
// would see a comment or a quoted value where the library reads a copy of the document naming a
// setting twice, and keeps its last entry. Such files are refused; the document type line of XML
// property lists, an empty internal subset and comments between entries are still read.
TEST(KeyedArchive, AnXmlArchiveTheLibraryWouldReadOtherwiseIsRefused) {
  const auto [stored, xml] = xmlBackup();
  for (const sim::HiddenFromXml how : sim::kHiddenFromXml) {
    SCOPED_TRACE(sim::nameOf(how));
    // Each way hides a repeated keyDeviceRecognized entry from a plain XML walk, in a comment or a
    // quoted value, while the library still parses it.
    const std::string crafted = sim::withRepeatHidden(xml, "keyDeviceRecognized", how);
    plist_t parsed = nullptr;  // the library reads the file, its repeated entry included
    // Parsing with libplist first shows the library accepts the crafted file, so the refusal below
    // comes from the archive reader's own check.
    plist_from_memory(crafted.data(), static_cast<std::uint32_t>(crafted.size()), &parsed);
    ASSERT_NE(parsed, nullptr);
    plist_free(parsed);
    const ArchiveReadResult result = readText(crafted);
    EXPECT_EQ(result.status, ArchiveReadStatus::kCannotRead);
    EXPECT_NE(result.error.find("read otherwise"), std::string::npos) << result.error;
    EXPECT_TRUE(result.archive.entries().empty());
  }
  // Positions used to cut out the document type line and to insert before the first key.
  const std::size_t doctypeEnd = xml.find('>', xml.find("<!DOCTYPE"));
  const std::size_t firstEntry = xml.find("<key>");
  const struct {
    const char* name;
    std::string bytes;
  } readable[] = {
      {"as the library writes it", xml},
      {"without a document type",
       xml.substr(0, xml.find("<!DOCTYPE")) + xml.substr(doctypeEnd + 1)},
      {"an empty internal subset", xml.substr(0, doctypeEnd) + " [ ]" + xml.substr(doctypeEnd)},
      {"a comment between entries",
       xml.substr(0, firstEntry) + "<!-- \"a note\" ]> -->" + xml.substr(firstEntry)},
  };
  for (const auto& c : readable) {
    SCOPED_TRACE(c.name);
    const ArchiveReadResult result = readText(c.bytes);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.archive, stored);
  }
}

TEST(KeyedArchive, RandomlyDamagedArchivesAreReadOrRefusedCleanly) {
  KeyedArchive written = sampleArchive();
  written.encodeText("keyWide", "\u65e5\u672c\u8a9e");  // stored as UTF-16
  const std::vector<std::uint8_t> valid = archiveToBytes(written);
  // A fixed seed makes the 3000 rounds the same on every run.
  std::mt19937 random(11);
  // Picks a bit anywhere in the file; each round flips one to four bits, possibly the same bit
  // twice.
  std::uniform_int_distribution<std::size_t> position(0, valid.size() * 8 - 1);
  std::uniform_int_distribution<int> flips(1, 4);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> damaged = valid;
    for (int n = flips(random); n > 0; --n) {
      const std::size_t bit = position(random);
      damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    const ArchiveReadResult result = archiveFromBytes(damaged);
    // A damaged file may still read, and then must carry no error; otherwise status, message and
    // empty archive must match a clean refusal.
    if (result.ok()) {
      EXPECT_TRUE(result.error.empty());
    } else {
      ++refused;
      ASSERT_EQ(result.status, ArchiveReadStatus::kCannotRead);
      EXPECT_NE(result.error.find("cannot read"), std::string::npos);
      EXPECT_TRUE(result.archive.entries().empty());
    }
  }
  // At least one round must be refused, so the damage does reach the checks.
  EXPECT_GT(refused, 0);
}

TEST(KeyedArchive, ReportsMissingWrongClassDirectoryAndOversizedFiles) {
  TempFolder folder;
  // A missing file alone is reported as kMissing; a directory is kCannotRead.
  EXPECT_EQ(readKeyedArchive(folder / "none").status, ArchiveReadStatus::kMissing);
  EXPECT_EQ(readKeyedArchive(folder.path()).status, ArchiveReadStatus::kCannotRead);
  // A named pipe without a writer is refused at once rather than waited on.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(readKeyedArchive(folder / "pipe").status, ArchiveReadStatus::kCannotRead);

  const auto file = folder / "a";
  ASSERT_TRUE(writeKeyedArchive(file, sampleArchive()).ok);
  // With no class name given, any stored class is accepted.
  EXPECT_TRUE(readKeyedArchive(file).ok());  // any class
  const ArchiveReadResult wrong = readKeyedArchive(file, "ZADIDivezidizAzerideAppController");
  EXPECT_EQ(wrong.status, ArchiveReadStatus::kCannotRead);

  // resize_file extends the one-byte file with zero bytes to one past the limit, which the reader
  // refuses by size.
  std::filesystem::resize_file(folder.write("big", "x"), kMaxArchiveFileSize + 1);
  EXPECT_EQ(readKeyedArchive(folder / "big").status, ArchiveReadStatus::kCannotRead);
}

TEST(KeyedArchive, WritingReplacesTheOldFileWholeOrFailsCleanly) {
  TempFolder folder;
  const auto file = folder / "conf";
  KeyedArchive first("X");
  // The first archive is longer, so reading back exactly the second proves the file was replaced
  // and not written over in place with a stale tail.
  first.encodeText("keyLong", std::string(5000, 'a'));
  ASSERT_TRUE(writeKeyedArchive(file, first).ok);
  KeyedArchive second("X");
  second.encodeInt("keyShort", 1);
  ASSERT_TRUE(writeKeyedArchive(file, second).ok);
  EXPECT_EQ(readKeyedArchive(file).archive, second);

  // An archive too large to be read back is not written.
  KeyedArchive huge("X");
  // The text alone is as long as the read limit, so the encoded archive is above it.
  huge.encodeText("keyLong", std::string(kMaxArchiveFileSize, 'a'));
  EXPECT_FALSE(writeKeyedArchive(file, huge).ok);
  EXPECT_EQ(readKeyedArchive(file).archive, second);

  // A path under a folder that does not exist fails with an error text.
  const ArchiveWriteResult noFolder = writeKeyedArchive(folder / "missing" / "conf", second);
  EXPECT_FALSE(noFolder.ok);
  EXPECT_FALSE(noFolder.error.empty());

  // A folder that cannot take the temporary file leaves the old archive as it was.
  if (::geteuid() != 0) {
    // Mode 0500 allows reading and listing but not creating the temporary file; root ignores such
    // bits, so this runs only for other users, and write permission is restored before the check
    // so the folder can be cleaned up.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    EXPECT_FALSE(writeKeyedArchive(file, first).ok);
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(readKeyedArchive(file).archive, second);
  }
  // Only conf remains, so no failed write left a temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(KeyedArchive, UnreadableFilesAreKeptBesideUnderAFreeName) {
  TempFolder folder;
  const auto file = folder / "conf";
  EXPECT_TRUE(keepUnreadableArchive(file).mayWrite);  // missing: nothing to keep
  ASSERT_TRUE(writeKeyedArchive(file, sampleArchive()).ok);
  // A readable file of the expected class stays in place and keptAs is empty.
  const ArchiveKeepResult readable = keepUnreadableArchive(file);
  EXPECT_TRUE(readable.mayWrite);
  EXPECT_TRUE(readable.keptAs.empty());
  EXPECT_TRUE(std::filesystem::exists(file));

  // Of the wrong class, then damaged: each is kept under the next free name.
  const ArchiveKeepResult wrongClass = keepUnreadableArchive(file, "Other");
  EXPECT_TRUE(wrongClass.mayWrite);
  // The first free name is conf.unreadable, and readError says why the file could not be read.
  EXPECT_EQ(wrongClass.keptAs, folder / "conf.unreadable");
  EXPECT_FALSE(wrongClass.readError.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  folder.write("conf", "damaged");
  folder.write("conf.unreadable-2", "taken");
  // conf.unreadable holds the first moved file and conf.unreadable-2 is taken, so the next free
  // suffix is -3.
  const ArchiveKeepResult damaged = keepUnreadableArchive(file);
  EXPECT_EQ(damaged.keptAs, folder / "conf.unreadable-3");
  // The moved file is untouched: it still reads as the sample archive under its right class.
  EXPECT_EQ(readKeyedArchive(folder / "conf.unreadable", "ORVABluetoothDeviceData").archive,
            sampleArchive());
  std::ifstream kept(folder / "conf.unreadable-3");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "damaged");

  // A folder that takes no rename: the file stays and is not to be written over.
  if (::geteuid() != 0) {
    folder.write("conf", "damaged again");
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    // With the rename refused, mayWrite is false, so a caller must not write over the unread file.
    const ArchiveKeepResult stuck = keepUnreadableArchive(file);
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_FALSE(stuck.mayWrite);
    EXPECT_FALSE(stuck.error.empty());
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}

}  // namespace
}  // namespace device_data
