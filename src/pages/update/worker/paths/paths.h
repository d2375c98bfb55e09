// The entries of the flashing paths, one file each in this folder.
#pragma once

#include "pages/update/worker/section_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace update_worker {

class UpdateRun;
struct RunSetup;

void runCsrDfuPath(UpdateRun& run);
void runEnterDownloadPath(UpdateRun& run);
void runStartSequence(UpdateRun& run);
void runQccPath(UpdateRun& run);
void runTwoSlotPath(UpdateRun& run);
void runAirohaPath(UpdateRun& run);
void runQccMeshPath(UpdateRun& run);
void runMeshV2Path(UpdateRun& run);
void runSectionedHidPath(UpdateRun& run);
void runWemblorMeshPath(UpdateRun& run);
void runCameraMeshPath(UpdateRun& run);

// Whether the CSR DFU path of `setup` loads its firmware file (flashingPathFor's check for the
// CSR DFU and start-sequence models).
bool csrDfuFileLoads(const RunSetup& setup);

// The firmware version a file's name carries (two-slot path's variant check): the last path
// component without its first ".img" and without a three-character language suffix ("_fr",
// "-fr"), read after its first "v" as a.b or a.b.c (any other count of parts gives 0.0.0).
// Nothing when the name has no "v".
std::optional<std::array<int, 3>> versionInFileName(std::string_view path);

// The QCC unit's main section from its loader on: the section with its last chunk marked, the run
// command, the wait for the restarted unit and its first command. On failure the status names the
// step ("[B][0]" to "[B][6]") and the result is false.
bool sendQccMainSection(UpdateRun& run, std::span<const std::uint8_t> section);

// One block of an Airoha image to the unit in slot 0: begin, 58-byte chunks whose CRC the unit
// echoes, the whole block's CRC and the run command (the unit then restarts). `verifyLine` is the
// log line before the CRC check. On failure the status names the step with the
// block id ("[1][ai][%d]" and the like) and the result is false.
bool sendAirohaBlock(UpdateRun& run, const Section& block, const char* verifyLine);
// Query 0x01 for the block's version: the unit's five version bytes match the block's values.
// Nothing when the query failed (the status then names it).
std::optional<bool> airohaBlockIsCurrent(UpdateRun& run, const Section& block);

}  // namespace update_worker
