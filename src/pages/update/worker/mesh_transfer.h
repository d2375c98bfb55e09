// The mesh module of the mesh headsets, a second HID device beside the main unit (product 0x3120)
// that the main unit brings up for an update with command 0x50. The hand-over sends the mesh
// module its section in chunks of at most 58 bytes, plainly to old mesh firmware and with a
// CRC-16/XMODEM check of every chunk and of the whole section to newer firmware, starts it, and
// brings it up once more; the voice processor behind the mesh module (iM501) can then take its own
// image the same way. The main unit's sections follow over the HID section transfer.
//
// Every failure writes the failure status with its step's tag ("[7]"; a search that ran out adds
// "Try again": "[8]") and returns false; the voice processor's failures are only logged.
#pragma once

#include <cstdint>
#include <span>

namespace update_worker {

struct Section;
class UpdateRun;

// The two mesh paths differ in their log lines and some tags.
enum class MeshFamily {
  kWemblor,     // the WEMBLOR mesh path
  kCameraMesh,  // the camera, mesh and iM501 path
};

// From the main unit (open in slot 0) to the updated mesh module, restarted and open in slot 0.
bool runMeshHandOver(UpdateRun& run, MeshFamily family, const Section& mesh);
// The voice processor's image through the mesh module (open in slot 0). Never fails the run.
void runIm501Update(UpdateRun& run, const Section& im501);
// Finds the main unit, sends it `sections` (every one to slot 0), starts it when a section had
// target 0 and waits until it is back (the run's restart phase); the main unit is then open in
// slot 0.
bool sendMainUnitSections(UpdateRun& run, MeshFamily family, std::span<const Section> sections);

// The mesh module's opener, into slot 0.
bool openMeshModule();
// Opens with `open` until one succeeds (true) or `boundMs` have passed (false), every device closed
// and a second's pause after each miss.
bool findDevice(UpdateRun& run, bool (*open)(), std::uint64_t boundMs);

}  // namespace update_worker
