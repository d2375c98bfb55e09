// The update worker run by a page: the worker's context implemented over the page's fields and
// the main controller.
#pragma once

#include "pages/update/worker/worker_context.h"

namespace app {

class UpdateViewController;

// Runs one update or restore on the calling thread (the page's worker thread), reading the run's
// inputs from `page` and its controller and writing back the fields the page's timer reads.
void runPageUpdateWorker(UpdateViewController& page);

// What a run started now on `page` works on: the target model, the page's mode, the file field,
// the archive folder and backup file, the recognized unit, whether it resumes a hand-over, the
// firmware's voice-prompt language and, for a restore whose image was downloaded, the image's
// name on the server.
update_worker::RunSetup pageRunSetup(UpdateViewController& page);

}  // namespace app
