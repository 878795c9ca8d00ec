/*
 * Defines SharedText's destructor out of line, in this one file.
 */
#include "core/shared_text.h"

namespace corvane {

SharedText::~SharedText() = default;

}  // namespace corvane
