#include "device_data/keyed_archive.h"

#include "device_data/utf8.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/xmlreader.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string_view>
#include <variant>

namespace device_data {
namespace {

// The root of the file: a dictionary with these four entries.
constexpr const char* kFormatKey = "format";
constexpr const char* kFormatName = "keyed-archive";
constexpr const char* kFormatVersionKey = "formatVersion";
constexpr std::uint64_t kFormatVersion = 1;
constexpr const char* kClassKey = "class";
constexpr const char* kValuesKey = "values";

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
constexpr std::int64_t kReferenceEpoch = 978307200;

struct PlistDeleter {
  void operator()(void* node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

struct MallocDeleter {
  void operator()(void* p) const { std::free(p); }
};

// A file descriptor closed when it goes out of scope.
class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded.
  bool reset() {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_;
};

std::string errnoText(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

ArchiveReadResult cannotRead(std::string why) {
  ArchiveReadResult result;
  result.status = ArchiveReadStatus::kCannotRead;
  result.error = "cannot read the archive: " + std::move(why);
  return result;
}

std::int64_t dateToMilliseconds(ArchiveDate date) {
  using namespace std::chrono;
  return duration_cast<milliseconds>(date.time_since_epoch()).count() - kReferenceEpoch * 1000;
}

plist_t newDate(ArchiveDate date) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  std::int64_t ms = dateToMilliseconds(date);
  std::int64_t seconds = ms / 1000;
  std::int64_t micros = (ms % 1000) * 1000;  // same sign as seconds
  if (seconds < kLow || seconds > kHigh) {
    seconds = std::clamp(seconds, kLow, kHigh);
    micros = 0;
  }
  return plist_new_date(static_cast<std::int32_t>(seconds), static_cast<std::int32_t>(micros));
}

// The library reports a date as whole seconds (carrying the sign) and a non-negative fraction in
// microseconds, cut rather than rounded; dates are kept to the millisecond, which absorbs that.
ArchiveDate readDate(plist_t node) {
  std::int32_t seconds = 0;
  std::int32_t micros = 0;
  plist_get_date_val(node, &seconds, &micros);
  const std::int64_t millis = (static_cast<std::int64_t>(micros) + 500) / 1000;
  const std::int64_t total = static_cast<std::int64_t>(seconds) * 1000 +
                             (seconds < 0 ? -millis : millis) + kReferenceEpoch * 1000;
  return ArchiveDate(
      std::chrono::duration_cast<ArchiveDate::duration>(std::chrono::milliseconds(total)));
}

plist_t toNode(const ArchiveValue& value) {
  struct Visitor {
    plist_t operator()(std::int32_t v) const {
      // Stored as a 64-bit two's complement value; negative numbers survive the round trip.
      return plist_new_uint(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    plist_t operator()(double v) const { return plist_new_real(v); }
    plist_t operator()(const std::string& v) const { return plist_new_string(v.c_str()); }
    plist_t operator()(ArchiveDate v) const { return newDate(v); }
    plist_t operator()(bool v) const { return plist_new_bool(v ? 1 : 0); }
  };
  return std::visit(Visitor{}, value);
}

// The library keeps a text's length beside its bytes and aborts the process when a getter that
// copies the text finds a NUL inside it. Texts are read through the pointer and the length, and a
// text holding NUL is not an archived text.
std::optional<std::string> stringOf(plist_t node) {
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  std::uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  if (text == nullptr) return std::string();
  if (std::memchr(text, '\0', length) != nullptr) return std::nullopt;
  return std::string(text, length);
}

// The library has no way to read a dictionary key that does not abort on a NUL inside the key,
// so a binary property list is checked before it is parsed: every text object (ASCII, UTF-16 or
// UTF-8) the offset table points to is free of NUL characters, and lies wholly inside the file.
// Returns why the file cannot be read, or nothing when it may be parsed.
std::optional<std::string> binaryTextsHoldNul(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHeader = 8;
  constexpr std::size_t kTrailer = 32;
  if (bytes.size() < kHeader + kTrailer) return "the file is truncated";
  const std::size_t end = bytes.size() - kTrailer;  // objects and the offset table lie before it
  const auto bigEndian = [&](std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < width; ++k) value = (value << 8) | bytes[at + k];
    return value;
  };
  const std::uint8_t* trailer = bytes.data() + end;
  const std::size_t offsetSize = trailer[6];
  const std::uint64_t objects = bigEndian(end + 8, 8);
  const std::uint64_t table = bigEndian(end + 24, 8);
  if (offsetSize < 1 || offsetSize > 8 || table < kHeader || table > end ||
      objects > (end - table) / offsetSize) {
    return "the object table is damaged";
  }
  for (std::uint64_t i = 0; i < objects; ++i) {
    const std::uint64_t at =
        bigEndian(static_cast<std::size_t>(table + i * offsetSize), offsetSize);
    if (at < kHeader || at >= end) return "an object lies outside the file";
    const std::uint8_t marker = bytes[at];
    const int kind = marker >> 4;
    if (kind != 0x5 && kind != 0x6 && kind != 0x7) continue;  // ASCII, UTF-16, UTF-8
    std::uint64_t count = marker & 0x0F;
    std::size_t start = static_cast<std::size_t>(at) + 1;
    if (count == 0x0F) {  // the length follows as an integer object of 1, 2, 4 or 8 bytes
      if (start >= end || (bytes[start] >> 4) != 0x1 || (bytes[start] & 0x0F) > 3) {
        return "a text has a damaged length";
      }
      const std::size_t width = std::size_t{1} << (bytes[start] & 0x0F);
      if (width > end - start - 1) return "a text has a damaged length";
      count = bigEndian(start + 1, width);
      start += 1 + width;
    }
    const std::size_t unit = kind == 0x6 ? 2 : 1;
    if (count > (end - start) / unit) return "a text lies outside the file";
    const std::uint8_t* text = bytes.data() + start;
    for (std::size_t c = 0; c < count; ++c) {
      if (text[c * unit] == 0 && (unit == 1 || text[c * unit + 1] == 0)) {
        return "a text or key holds a NUL character";
      }
    }
  }
  return std::nullopt;
}

// The keys one dictionary names. No archiver writes a dictionary that names one key twice, so a
// file that does is damaged (a flipped bit that turned one key's name, or a reference of the object
// table, into another's), whichever of the two entries a reader would keep. Keys are compared as
// the archive keeps them: UTF-8, with U+FFFD for what is not.
class DictionaryKeys {
 public:
  // Makes `name` the key as kept; returns why the dictionary cannot be read when it names the key
  // twice.
  std::optional<std::string> add(std::string& name) {
    if (!isValidUtf8(name)) name = toValidUtf8(name);
    if (!seen_.insert(name).second) return "the key " + name + " appears twice";
    return std::nullopt;
  }

 private:
  std::set<std::string> seen_;
};

// A dictionary's entries in order, each key as the archive keeps it with its value node (owned by
// the dictionary), or why they cannot be read: a key is missing or named twice (the library keeps
// both entries of a binary file).
using DictionaryEntries = std::vector<std::pair<std::string, plist_t>>;
std::variant<DictionaryEntries, std::string> dictionaryEntries(plist_t dictionary) {
  DictionaryEntries entries;
  DictionaryKeys keys;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(dictionary, &iter);
  std::unique_ptr<void, MallocDeleter> ownedIter(iter);
  for (;;) {
    char* rawKey = nullptr;
    plist_t node = nullptr;
    plist_dict_next_item(dictionary, iter, &rawKey, &node);
    std::unique_ptr<char, MallocDeleter> key(rawKey);
    if (node == nullptr) break;
    if (rawKey == nullptr) return std::string("a value has no key");
    std::string name = rawKey;
    if (auto why = keys.add(name)) return std::move(*why);
    entries.emplace_back(std::move(name), node);
  }
  return entries;
}

constexpr const char* kNotAPropertyList = "not a property list, or a damaged one";
constexpr const char* kReadOtherwise =
    "XML that the property-list library would read otherwise than it is written";

// The property-list library reads XML with a scanner of its own, which takes some well-formed
// constructs otherwise than XML does: it ends a document type's internal subset at the first "]>"
// (inside a comment or a quoted entity value too), and inside a tag, a document type or a
// processing instruction it skips from one double quote to the next (a single-quoted value may hold
// one). Either way it may read a document the walk never saw. No property-list writer puts such
// constructs in a file, so the walk refuses them: a document type that declares anything or holds a
// comment or processing instruction, one whose identifiers hold a double quote, a bracket or a ">",
// any processing instruction, and an attribute value holding a double quote. The document type line
// of XML property lists (a public identifier, no internal subset) passes.
bool readOtherwiseByTheLibrary(xmlTextReaderPtr reader, int type) {
  const auto holdsAny = [](const xmlChar* text, std::string_view chars) {
    return text != nullptr &&
           std::string_view(reinterpret_cast<const char*>(text)).find_first_of(chars) !=
               std::string_view::npos;
  };
  if (type == XML_READER_TYPE_PROCESSING_INSTRUCTION) return true;
  if (type == XML_READER_TYPE_DOCUMENT_TYPE) {
    // The reader reports the document type once the whole prolog is parsed.
    const auto* dtd = reinterpret_cast<const xmlDtd*>(xmlTextReaderCurrentNode(reader));
    return dtd == nullptr || dtd->children != nullptr || dtd->notations != nullptr ||
           holdsAny(dtd->ExternalID, "\"[]>") || holdsAny(dtd->SystemID, "\"[]>");
  }
  if (type != XML_READER_TYPE_ELEMENT) return false;
  bool quoted = false;
  while (!quoted && xmlTextReaderMoveToNextAttribute(reader) == 1) {
    quoted = holdsAny(xmlTextReaderConstValue(reader), "\"");
  }
  xmlTextReaderMoveToElement(reader);
  return quoted;
}

// The library's XML reader keeps only the last entry of a key a dictionary names twice, so an XML
// file is walked first: every dictionary's keys, by the rule of the binary files, and nothing the
// library would read otherwise (above). The walk loads nothing from outside the file (no network,
// no DTD) and expands no entities. Returns why the file cannot be read, or nothing when it may be
// parsed.
std::optional<std::string> xmlDictionaryDamage(std::span<const std::uint8_t> bytes) {
  [[maybe_unused]] static const bool initialized = (xmlInitParser(), true);
  struct ReaderDeleter {
    void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
  };
  struct XmlDeleter {
    void operator()(xmlChar* text) const { xmlFree(text); }
  };
  // Read as UTF-8 whatever the file declares, as the library reads it.
  std::unique_ptr<xmlTextReader, ReaderDeleter> reader(xmlReaderForMemory(
      reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr, "UTF-8",
      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC));
  if (!reader) return kNotAPropertyList;
  std::vector<DictionaryKeys> open;  // the dictionaries the walk is inside, innermost last
  int step = 0;
  while ((step = xmlTextReaderRead(reader.get())) == 1) {
    const int type = xmlTextReaderNodeType(reader.get());
    if (readOtherwiseByTheLibrary(reader.get(), type)) return kReadOtherwise;
    const auto* rawName = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(reader.get()));
    const std::string_view name = rawName != nullptr ? rawName : "";
    if (type == XML_READER_TYPE_ELEMENT && name == "dict" &&
        xmlTextReaderIsEmptyElement(reader.get()) == 0) {
      open.emplace_back();
    } else if (type == XML_READER_TYPE_END_ELEMENT && name == "dict" && !open.empty()) {
      open.pop_back();
    } else if (type == XML_READER_TYPE_ELEMENT && name == "key" && !open.empty()) {
      std::unique_ptr<xmlChar, XmlDeleter> text(xmlTextReaderReadString(reader.get()));
      std::string key = text ? reinterpret_cast<const char*>(text.get()) : "";
      if (auto why = open.back().add(key)) return why;
    }
  }
  if (step != 0) return kNotAPropertyList;
  return std::nullopt;
}

std::optional<ArchiveValue> fromNode(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_UINT: {
      std::uint64_t raw = 0;
      plist_get_uint_val(node, &raw);
      const auto value = static_cast<std::int64_t>(raw);
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
      }
      return ArchiveValue(static_cast<std::int32_t>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return ArchiveValue(value);
    }
    case PLIST_BOOLEAN: {
      std::uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return ArchiveValue(value != 0);
    }
    case PLIST_STRING: {
      auto text = stringOf(node);
      if (!text) return std::nullopt;
      return ArchiveValue(std::move(*text));
    }
    case PLIST_DATE:
      return ArchiveValue(readDate(node));
    default:
      return std::nullopt;
  }
}

}  // namespace

// --- KeyedArchive ---------------------------------------------------------------------------

const ArchiveValue* KeyedArchive::find(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return &value;
  }
  return nullptr;
}

void KeyedArchive::set(std::string_view key, ArchiveValue value) {
  for (auto& [name, old] : entries_) {
    if (name == key) {
      old = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

void KeyedArchive::encodeInt(std::string_view key, std::int32_t value) {
  set(key, value);
}
void KeyedArchive::encodeFloat(std::string_view key, double value) {
  set(key, value);
}
void KeyedArchive::encodeBool(std::string_view key, bool value) {
  set(key, value);
}

void KeyedArchive::encodeText(std::string_view key, std::optional<std::string> value) {
  if (value) {
    // A property list holds Unicode text: bytes that are not UTF-8 (a name read from a unit, say)
    // are stored as U+FFFD here already, so the file reads back as the archive that was written.
    set(key, isValidUtf8(*value) && value->find('\0') == std::string::npos ? std::move(*value)
                                                                           : toValidUtf8(*value));
  } else {
    erase(key);
  }
}

void KeyedArchive::encodeDate(std::string_view key, std::optional<ArchiveDate> value) {
  if (value) {
    set(key, *value);
  } else {
    erase(key);
  }
}

void KeyedArchive::erase(std::string_view key) {
  std::erase_if(entries_, [key](const auto& entry) { return entry.first == key; });
}

std::int32_t KeyedArchive::decodeInt(std::string_view key) const {
  const ArchiveValue* value = find(key);
  if (value == nullptr) return 0;
  if (const auto* i = std::get_if<std::int32_t>(value)) return *i;
  if (const auto* b = std::get_if<bool>(value)) return *b ? 1 : 0;
  if (const auto* d = std::get_if<double>(value)) {
    const double cut = std::trunc(*d);
    // NaN fails both comparisons and reads as 0 as well.
    if (cut >= std::numeric_limits<std::int32_t>::min() &&
        cut <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(cut);
    }
  }
  return 0;
}

double KeyedArchive::decodeFloat(std::string_view key) const {
  const ArchiveValue* value = find(key);
  if (value == nullptr) return 0.0;
  if (const auto* d = std::get_if<double>(value)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(value)) return *i;
  if (const auto* b = std::get_if<bool>(value)) return *b ? 1.0 : 0.0;
  return 0.0;
}

bool KeyedArchive::decodeBool(std::string_view key) const {
  const ArchiveValue* value = find(key);
  if (value == nullptr) return false;
  if (const auto* b = std::get_if<bool>(value)) return *b;
  if (const auto* i = std::get_if<std::int32_t>(value)) return *i != 0;
  if (const auto* d = std::get_if<double>(value)) return *d != 0.0;
  return false;
}

std::optional<std::string> KeyedArchive::decodeText(std::string_view key) const {
  const ArchiveValue* value = find(key);
  if (const auto* s = value != nullptr ? std::get_if<std::string>(value) : nullptr) return *s;
  return std::nullopt;
}

std::optional<ArchiveDate> KeyedArchive::decodeDate(std::string_view key) const {
  const ArchiveValue* value = find(key);
  if (const auto* d = value != nullptr ? std::get_if<ArchiveDate>(value) : nullptr) return *d;
  return std::nullopt;
}

std::vector<std::string> KeyedArchive::keys() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.first);
  return names;
}

// --- bytes ------------------------------------------------------------------------------------

std::vector<std::uint8_t> archiveToBytes(const KeyedArchive& archive) {
  PlistPtr root(plist_new_dict());
  plist_dict_set_item(root.get(), kFormatKey, plist_new_string(kFormatName));
  plist_dict_set_item(root.get(), kFormatVersionKey, plist_new_uint(kFormatVersion));
  plist_dict_set_item(root.get(), kClassKey, plist_new_string(archive.className().c_str()));
  plist_t values = plist_new_dict();
  for (const auto& [key, value] : archive.entries()) {
    plist_dict_set_item(values, key.c_str(), toNode(value));
  }
  plist_dict_set_item(root.get(), kValuesKey, values);

  char* raw = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(root.get(), &raw, &length);
  std::unique_ptr<char, MallocDeleter> owned(raw);
  if (raw == nullptr) return {};
  return std::vector<std::uint8_t>(raw, raw + length);
}

ArchiveReadResult archiveFromBytes(std::span<const std::uint8_t> bytes,
                                   std::string_view expectedClass) {
  if (bytes.empty()) return cannotRead("the file is empty");
  if (bytes.size() > kMaxArchiveFileSize) return cannotRead("the file is too large");
  if (plist_is_binary(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::uint32_t>(bytes.size())) != 0) {
    if (auto damage = binaryTextsHoldNul(bytes)) return cannotRead(std::move(*damage));
  } else if (auto damage = xmlDictionaryDamage(bytes)) {
    return cannotRead(std::move(*damage));
  }

  plist_t parsed = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::uint32_t>(bytes.size()), &parsed);
  PlistPtr root(parsed);
  if (!root) return cannotRead(kNotAPropertyList);
  if (plist_get_node_type(root.get()) != PLIST_DICT) return cannotRead("not a keyed archive");
  // The root's entries are looked up by name: one named twice would hide the other.
  if (auto rootEntries = dictionaryEntries(root.get());
      auto* why = std::get_if<std::string>(&rootEntries)) {
    return cannotRead(std::move(*why));
  }

  const auto format = stringOf(plist_dict_get_item(root.get(), kFormatKey));
  if (format != kFormatName) return cannotRead("not a keyed archive");
  plist_t versionNode = plist_dict_get_item(root.get(), kFormatVersionKey);
  std::uint64_t version = 0;
  if (versionNode != nullptr && plist_get_node_type(versionNode) == PLIST_UINT) {
    plist_get_uint_val(versionNode, &version);
  }
  if (version != kFormatVersion) return cannotRead("unknown archive format version");
  // Class names and keys that are not UTF-8 are kept with U+FFFD, as texts are, so that the
  // archive writes back as it was read.
  auto className = stringOf(plist_dict_get_item(root.get(), kClassKey));
  if (!className) return cannotRead("the archived class is not named");
  if (!isValidUtf8(*className)) className = toValidUtf8(*className);
  if (!expectedClass.empty() && *className != expectedClass) {
    return cannotRead("it holds a " + *className + ", not a " + std::string(expectedClass));
  }
  plist_t values = plist_dict_get_item(root.get(), kValuesKey);
  if (values == nullptr || plist_get_node_type(values) != PLIST_DICT) {
    return cannotRead("the archive has no values");
  }

  auto entries = dictionaryEntries(values);
  if (auto* why = std::get_if<std::string>(&entries)) return cannotRead(std::move(*why));

  ArchiveReadResult result;
  result.archive.setClassName(*className);
  for (const auto& entry : std::get<DictionaryEntries>(entries)) {
    // A plain reference, not a structured binding: the lambda below captures it.
    const std::string& name = entry.first;
    auto value = fromNode(entry.second);
    if (!value) return cannotRead("the value of " + name + " is of no archived kind");
    std::visit(
        [&](auto&& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int32_t>) result.archive.encodeInt(name, v);
          if constexpr (std::is_same_v<T, double>) result.archive.encodeFloat(name, v);
          if constexpr (std::is_same_v<T, bool>) result.archive.encodeBool(name, v);
          if constexpr (std::is_same_v<T, std::string>) result.archive.encodeText(name, v);
          if constexpr (std::is_same_v<T, ArchiveDate>) result.archive.encodeDate(name, v);
        },
        *value);
  }
  result.status = ArchiveReadStatus::kOk;
  return result;
}

// --- files ------------------------------------------------------------------------------------

ArchiveWriteResult writeKeyedArchive(const std::filesystem::path& path,
                                     const KeyedArchive& archive) {
  ArchiveWriteResult result;
  const std::vector<std::uint8_t> bytes = archiveToBytes(archive);
  if (bytes.empty()) {
    result.error = "cannot write the archive: it could not be encoded";
    return result;
  }
  if (bytes.size() > kMaxArchiveFileSize) {
    result.error = "cannot write the archive: it is too large to be read back";
    return result;
  }
  if (!path.has_filename()) {
    result.error = "cannot write the archive: no file name in " + path.string();
    return result;
  }
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string tempName = (folder / ("." + path.filename().string() + ".XXXXXX")).string();

  UniqueFd fd(::mkostemp(tempName.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    result.error = errnoText("cannot create a temporary file in", folder);
    return result;
  }
  const auto failWith = [&](std::string error) {
    fd.reset();
    ::unlink(tempName.c_str());
    result.error = std::move(error);
    return result;
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failWith(errnoText("cannot write", tempName));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return failWith(errnoText("cannot flush", tempName));
  if (!fd.reset()) return failWith(errnoText("cannot close", tempName));
  if (::rename(tempName.c_str(), path.c_str()) != 0) {
    return failWith(errnoText("cannot replace", path));
  }
  // Make the rename itself durable; the new file is in place either way.
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());

  result.ok = true;
  return result;
}

ArchiveKeepResult keepUnreadableArchive(const std::filesystem::path& path,
                                        std::string_view expectedClass) {
  ArchiveKeepResult result;
  const ArchiveReadResult read = readKeyedArchive(path, expectedClass);
  if (read.status != ArchiveReadStatus::kCannotRead) return result;
  result.readError = read.error;
  for (int n = 1; n <= kMaxKeptArchives; ++n) {
    std::filesystem::path kept = path;
    kept += n == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(n);
    // Never over another kept file: the rename fails when the name is taken.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
      result.keptAs = std::move(kept);
      return result;
    }
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without the no-replace rename: look first, then rename.
      std::error_code ignored;
      if (std::filesystem::symlink_status(kept, ignored).type() !=
          std::filesystem::file_type::not_found) {
        continue;
      }
      if (::rename(path.c_str(), kept.c_str()) == 0) {
        result.keptAs = std::move(kept);
        return result;
      }
    }
    result.mayWrite = false;
    result.error = errnoText("cannot keep", path);
    return result;
  }
  result.mayWrite = false;
  result.error = "cannot keep " + path.string() + ": every name for it is taken";
  return result;
}

ArchiveReadResult readKeyedArchive(const std::filesystem::path& path,
                                   std::string_view expectedClass) {
  // Non-blocking, so that a named pipe in place of the file is refused below instead of
  // waiting for a writer; a regular file reads the same either way.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) {
      ArchiveReadResult result;
      result.status = ArchiveReadStatus::kMissing;
      result.error = "no archive at " + path.string();
      return result;
    }
    return cannotRead(errnoText("cannot open", path));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return cannotRead(errnoText("cannot inspect", path));
  if (!S_ISREG(info.st_mode)) return cannotRead(path.string() + " is not a file");
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxArchiveFileSize) {
    return cannotRead("the file is too large");
  }

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return cannotRead(errnoText("cannot read", path));
    }
    if (n == 0) break;  // the file shrank while being read
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return archiveFromBytes(bytes, expectedClass);
}

}  // namespace device_data
