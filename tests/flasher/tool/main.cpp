/*
 * Runs the tool on the real system environment and returns its status as the exit code.
 */
#include "flash_tool.h"

int main(int argc, char* argv[]) {
  return flash_tool::run(argc, argv, flash_tool::systemToolEnv());
}
