/*
 * Default openCardFile: opens the file as a binary input stream and returns null when opening
 * fails.
 */
#include "pages/update/worker/worker_context.h"

#include <fstream>

namespace update_worker {

std::unique_ptr<std::istream> WorkerContext::openCardFile(const std::filesystem::path& file) {
  auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
  if (!in->is_open()) return nullptr;
  return in;
}

}  // namespace update_worker
