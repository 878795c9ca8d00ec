#ifndef CORVANE_APP_PRODUCT_H_
#define CORVANE_APP_PRODUCT_H_

namespace corvane {

inline constexpr char kProductName[] = "Corvane";
inline constexpr char kVersion[] = "2.88";
// The product name, a blank and the version, as the main window's caption.
inline constexpr char kProductTitle[] = "Corvane 2.88";

}  // namespace corvane

#endif  // CORVANE_APP_PRODUCT_H_
