// Properties of objects shared by the main thread and worker threads.
//
// A worker and the 1-second timer that polls it share fields; every such field is an atomic
// (numbers, flags) or is guarded by its owner's mutex (strings, URLs), so reading and writing
// them from different threads is free of data races.
#pragma once

#include <atomic>
#include <mutex>

// A number or flag with a getter `name()` and a setter `setter(value)`. `setterIfStill(expected,
// value)` writes only while the field still holds `expected` (one compare-exchange), so a value
// computed from an earlier reading never overwrites what another thread wrote since; it returns
// false when such a write came first.
#define APP_ATOMIC_PROPERTY(Type, name, setter, initial)     \
 public:                                                     \
  Type name() const {                                        \
    return name##_.load();                                   \
  }                                                          \
  void setter(Type value) {                                  \
    name##_.store(value);                                    \
  }                                                          \
  bool setter##IfStill(Type expected, Type value) {          \
    return name##_.compare_exchange_strong(expected, value); \
  }                                                          \
                                                             \
 private:                                                    \
  std::atomic<Type> name##_ {                                \
    initial                                                  \
  }

// A value guarded by the owner's `fieldsMutex_`; the getter returns a copy.
#define APP_GUARDED_PROPERTY(Type, name, setter) \
 public:                                         \
  Type name() const {                            \
    std::lock_guard lock(fieldsMutex_);          \
    return name##_;                              \
  }                                              \
  void setter(Type value) {                      \
    std::lock_guard lock(fieldsMutex_);          \
    name##_ = std::move(value);                  \
  }                                              \
                                                 \
 private:                                        \
  Type name##_
