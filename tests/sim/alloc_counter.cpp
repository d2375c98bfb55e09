/*
 * Replaces the global operator new and delete with wrappers around malloc and free. While an
 * AllocationCounter is alive, each new on its thread adds to a thread-local count that the
 * constructor zeroes and count() reads.
 */
#include "sim/alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local std::size_t t_count = 0;

void* allocate(std::size_t size) {
  if (t_counting) ++t_count;
  // A zero-size request asks malloc for one byte, and a null result becomes bad_alloc as operator
  // new requires.
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace sim {

AllocationCounter::AllocationCounter() {
  t_count = 0;
  t_counting = true;
}

AllocationCounter::~AllocationCounter() {
  t_counting = false;
}

std::size_t AllocationCounter::count() const {
  return t_count;
}

}  // namespace sim
