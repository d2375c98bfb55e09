// What the page fuzz targets (and the fuzz-style page tests) run: the real recognition worker,
// update paths and save workers against simulated units whose answers come from the input (see
// sim/reply_script.h), the settings backup reader through the restore summary and the write-back,
// and the camera card update over card files from the input. Everything runs on fake time and must
// end without a crash, a hang or a leak, with every handle closed and a result within its range,
// whatever the input; a broken promise aborts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// Byte 0 chooses the unit (a HID model, or CSR units over USB) and who asks for the recognition: a
// page, a page after a restore (with a backup to write back) or the user; the rest scripts the
// unit's answers.
void fuzzRecognitionReplies(std::span<const std::uint8_t> input);

// Byte 0 chooses the flashing path with its unit and image, an update or a restore, and whether the
// user answers the worker's boxes; the rest scripts the unit's answers.
void fuzzUpdateReplies(std::span<const std::uint8_t> input);

// Byte 0 chooses the save (basic settings, FM radio, speed dial) and the unit; the rest scripts the
// unit's answers.
void fuzzSaveReplies(std::span<const std::uint8_t> input);

// The input is a settings backup file: read and accepted as the restore page does it for a unit of
// its model (what the application writes from a backup it took, it takes again whole), summarised
// for every tab, and, when a simulated unit of its model is at hand, written into it by
// recognition.
void fuzzSettingsBackup(std::span<const std::uint8_t> input);

// Byte 0 chooses the camera model and the form of the update; byte 1 is the length n of the card's
// version file, whose bytes follow; the rest is the version file the camera writes once it has
// applied the firmware. Runs the camera card update against a simulated camera.
void fuzzCameraCard(std::span<const std::uint8_t> input);

// Inputs that get far: every choice of byte 0 with honest answers, and a few with faults.
std::vector<Bytes> recognitionSeeds();
std::vector<Bytes> updateSeeds();
std::vector<Bytes> saveSeeds();
// Backups written by the application for every unit the backup driver simulates.
std::vector<Bytes> settingsBackupSeeds();
std::vector<Bytes> cameraCardSeeds();

}  // namespace sim
