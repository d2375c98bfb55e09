/*
 * Writes the worker's files so that a destination is replaced only by a complete file: the bytes
 * go first to a ".part" file beside it, are flushed to disk, and are then renamed into place.
 * writeFileAtomically and moveFile share the helpers below and remove their temporary on any
 * failure. writeSettingsBackup hands the writing to the device archive code.
 */
#include "pages/update/worker/worker_files.h"

#include "device_data/device_archive.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace update_worker {
namespace {

// Appends to the whole name, so "backup.bin" gives "backup.bin.part" in the same folder, and the
// final rename stays on one volume.
std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  return temporary;
}

// Reopens the finished file by path to fsync it. fclose still runs after a failed fsync, and only
// both succeeding returns true.
bool flushToDisk(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const bool synced = ::fsync(::fileno(file)) == 0;
  return std::fclose(file) == 0 && synced;
}

}  // namespace

bool writeSettingsBackup(const std::filesystem::path& path,
                         const device_data::ORVABluetoothDeviceData& unit) {
  device_data::ORVABluetoothDeviceData backup;
  backup.configureWithSource(unit);
  std::error_code error;
  // The error is not reported here; if the folder could not be made, the archive write into it
  // fails and returns that instead.
  std::filesystem::create_directories(path.parent_path(), error);
  return device_data::writeDeviceDataArchive(path, backup).ok;
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temporary = temporaryBeside(path);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  if (!flushToDisk(temporary)) error = std::make_error_code(std::errc::io_error);
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(from, error)) return false;
  std::filesystem::rename(from, to, error);
  // Any rename error, not only a cross-volume one, leads to the copy below.
  if (!error) return true;
  // Another volume: copy beside the destination, then take its place.
  const std::filesystem::path temporary = temporaryBeside(to);
  std::error_code ignored;
  if (!std::filesystem::copy_file(from, temporary,
                                  std::filesystem::copy_options::overwrite_existing, error) ||
      !flushToDisk(temporary)) {
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  std::filesystem::rename(temporary, to, error);
  if (error) {
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  // Removal of the source comes last and its failure is ignored, so the move still succeeds with
  // the file at `to`.
  std::filesystem::remove(from, ignored);
  return true;
}

}  // namespace update_worker
