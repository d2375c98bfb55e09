// Arbitrary answers of simulated units to the update worker on its flashing paths.
#include "page_fuzz_target.h"

ODM_PAGE_FUZZ_TARGET("update_replies", sim::updateSeeds, sim::fuzzUpdateReplies)
