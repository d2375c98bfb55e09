// Simulated units for the device-access seams.
#include "sim/capture_log.h"
#include "sim/fake_timing.h"
