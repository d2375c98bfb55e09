// Arbitrary answers of a simulated unit to the settings save workers.
#include "page_fuzz_target.h"

ODM_PAGE_FUZZ_TARGET("save_replies", sim::saveSeeds, sim::fuzzSaveReplies)
