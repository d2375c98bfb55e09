// Arbitrary answers of a simulated unit to the recognition worker.
#include "page_fuzz_target.h"

ODM_PAGE_FUZZ_TARGET("recognition_replies", sim::recognitionSeeds, sim::fuzzRecognitionReplies)
