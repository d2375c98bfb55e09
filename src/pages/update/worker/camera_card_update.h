// The camera card update of the headsets with an action camera. The camera keeps its firmware on
// its memory card: the worker switches the camera on over HID (0x20 on, 0x21 off, 0x22 status),
// waits until the card is mounted, compares the card's version file with the image's camera
// section, writes the section onto the card under the name the camera expects, checks it by MD5
// and size, restarts the camera so that it applies the file and reads the version again.
//
// Two forms exist: the one of the sectioned HID path and the one of the camera and mesh path.
// Each failure writes its tagged status; the run then ends with the result left at failed.
#pragma once

#include <optional>

namespace update_worker {

struct Section;
class UpdateRun;

// The files of a camera model's card, relative to the card's root.
struct CameraCardFiles {
  const char* versionFile;
  const char* temporaryFile;  // written first, then moved to the final name
  const char* finalFile;      // the name the camera applies
};

// The card files of a camera model; none for a model without a camera card.
std::optional<CameraCardFiles> cameraCardFiles(int model);

// Index of the camera section among the image's records.
inline constexpr std::size_t kCameraRecord = 2;

// The form of the sectioned HID path, before the unit's sections.
bool updateCameraCard(UpdateRun& run, const Section& camera);
// The form of the camera and mesh path, before the mesh module.
bool updateCameraCardBeforeMesh(UpdateRun& run, const Section& camera);

}  // namespace update_worker
