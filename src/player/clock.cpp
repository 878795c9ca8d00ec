#include "player/clock.h"

#include <chrono>

namespace corvane {

// Steady-clock seconds from an unspecified epoch, so only differences between readings matter.
double MonotonicSeconds() {
  return std::chrono::duration<double>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace corvane
