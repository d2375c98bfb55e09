// Files the worker writes outside the firmware image: the settings backup, the parts of an image
// it keeps in the archive folder and the files it places on a camera card.
#pragma once

#include "device_data/device_data.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace update_worker {

// Writes the settings backup of the unit that `unit` (recognition's record) describes, as an update
// keeps it before it flashes: the record made into a backup (configureWithSource) in a settings
// backup file with its digest, the file's folder made first.
bool writeSettingsBackup(const std::filesystem::path& path,
                         const device_data::ORVABluetoothDeviceData& unit);

// Writes `bytes` to a temporary file beside `path`, flushed, then renamed over `path`.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Moves a file, also to another volume (copied to a temporary name there, renamed into place,
// then the source removed); an existing file at `to` is replaced.
bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace update_worker
