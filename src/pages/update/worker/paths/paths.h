// The entries of the flashing paths, one file each in this folder.
#pragma once

namespace update_worker {

class UpdateRun;

void runCsrDfuPath(UpdateRun& run);
void runEnterDownloadPath(UpdateRun& run);
void runStartSequence(UpdateRun& run);

}  // namespace update_worker
