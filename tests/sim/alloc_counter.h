// Counts the heap allocations (operator new) made on the calling thread while a counter lives.
// Linking this file replaces the global operator new and delete of the test program with ones
// that forward to malloc and free.
#pragma once

#include <cstddef>

namespace sim {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  std::size_t count() const;
};

}  // namespace sim
