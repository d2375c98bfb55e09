// A flat, typed key -> value archive with the name of the archived class, kept as a binary
// property list. The settings backup (the device record) and the configuration archive (the main
// controller) are both stored this way.
//
// Writing replaces the file atomically: a crash leaves either the old file or the new one, never
// half a file. Reading takes a binary or an XML property list and never throws: a missing file, an
// unreadable, truncated or foreign file, XML that is not well-formed, or a file whose dictionary
// names a key twice, comes back as a status with a reason, and the caller falls back to its
// defaults.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace device_data {

using ArchiveDate = std::chrono::system_clock::time_point;

// One archived value: int (32-bit signed), float, text, date or boolean.
using ArchiveValue = std::variant<std::int32_t, double, std::string, ArchiveDate, bool>;

class KeyedArchive {
 public:
  KeyedArchive() = default;
  explicit KeyedArchive(std::string className) : className_(std::move(className)) {}

  // Name of the class whose values the archive holds.
  const std::string& className() const { return className_; }
  void setClassName(std::string name) { className_ = std::move(name); }

  // Encoding. A key keeps the place of its first encoding; encoding it again replaces its value.
  void encodeInt(std::string_view key, std::int32_t value);
  void encodeFloat(std::string_view key, double value);
  void encodeBool(std::string_view key, bool value);
  // An absent text or date writes nothing: decoding the key gives absent again. Bytes of a text
  // that are not UTF-8, and NULs, are kept as U+FFFD.
  void encodeText(std::string_view key, std::optional<std::string> value);
  void encodeDate(std::string_view key, std::optional<ArchiveDate> value);
  void erase(std::string_view key);

  // Decoding never fails. A missing key reads as 0, 0.0, false or absent; so does a value of
  // another kind, except that ints, floats and booleans read as one another (a float as an int
  // is cut toward zero, and reads as 0 when it does not fit).
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  std::int32_t decodeInt(std::string_view key) const;
  double decodeFloat(std::string_view key) const;
  bool decodeBool(std::string_view key) const;
  std::optional<std::string> decodeText(std::string_view key) const;
  std::optional<ArchiveDate> decodeDate(std::string_view key) const;

  // The entries in the order they were encoded (or stored in the file).
  const std::vector<std::pair<std::string, ArchiveValue>>& entries() const { return entries_; }
  std::vector<std::string> keys() const;

  friend bool operator==(const KeyedArchive&, const KeyedArchive&) = default;

 private:
  const ArchiveValue* find(std::string_view key) const;
  void set(std::string_view key, ArchiveValue value);

  std::string className_;
  std::vector<std::pair<std::string, ArchiveValue>> entries_;
};

enum class ArchiveReadStatus {
  kOk,
  kMissing,     // no file at the path
  kCannotRead,  // the file exists but is unreadable, truncated, too large or not a keyed archive
};

struct ArchiveReadResult {
  ArchiveReadStatus status = ArchiveReadStatus::kCannotRead;
  KeyedArchive archive;  // empty unless status is kOk
  std::string error;     // why the file could not be read (empty when kOk)

  bool ok() const { return status == ArchiveReadStatus::kOk; }
};

struct ArchiveWriteResult {
  bool ok = false;
  std::string error;  // why the file could not be written (empty when ok)
};

// Largest file the reader accepts, and the writer writes; archives of this system are a few
// kilobytes. The property-list parser recurses once per level of nesting, so the bound also keeps
// a deeply nested foreign file from exhausting the stack.
inline constexpr std::uintmax_t kMaxArchiveFileSize = 64u << 10;

// The archive as a binary property list, and back. A foreign or damaged property list, or one
// whose class is not `expectedClass` (when given), is kCannotRead.
std::vector<std::uint8_t> archiveToBytes(const KeyedArchive& archive);
ArchiveReadResult archiveFromBytes(std::span<const std::uint8_t> bytes,
                                   std::string_view expectedClass = {});

// Writes the archive to `path` through a temporary file in the same folder (written, flushed to
// disk, then renamed over the old file). The folder must exist.
ArchiveWriteResult writeKeyedArchive(const std::filesystem::path& path,
                                     const KeyedArchive& archive);

// Reads an archive written by writeKeyedArchive.
ArchiveReadResult readKeyedArchive(const std::filesystem::path& path,
                                   std::string_view expectedClass = {});

// Before an archive is written over a file that is there but cannot be read (a file of a newer
// version of this system, a damaged one), the file is kept beside it: renamed to
// "<name>.unreadable", or "<name>.unreadable-2" and so on up to kMaxKeptArchives when that is
// taken. A missing or readable file is left alone.
inline constexpr int kMaxKeptArchives = 100;

struct ArchiveKeepResult {
  bool mayWrite = true;          // false: the unreadable file could not be moved and is in place
  std::filesystem::path keptAs;  // where an unreadable file now is, else empty
  std::string readError;         // why the file could not be read (when it was kept or is in place)
  std::string error;             // why it could not be kept (when mayWrite is false)
};

ArchiveKeepResult keepUnreadableArchive(const std::filesystem::path& path,
                                        std::string_view expectedClass = {});

}  // namespace device_data
