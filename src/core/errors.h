#ifndef CORVANE_CORE_ERRORS_H_
#define CORVANE_CORE_ERRORS_H_

#include <stdexcept>

namespace corvane {

// Anything that ends an operation after its input checks: a file that cannot
// be read or written, or data the operation cannot use. Operations catch it
// once, at their edge, and answer with their own failure message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace corvane

#endif  // CORVANE_CORE_ERRORS_H_
