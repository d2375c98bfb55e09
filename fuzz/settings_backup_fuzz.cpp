// An arbitrary settings backup file through the restore summary and the write-back onto a simulated
// unit.
#include "page_fuzz_target.h"

ODM_PAGE_FUZZ_TARGET("settings_backup", sim::settingsBackupSeeds, sim::fuzzSettingsBackup)
