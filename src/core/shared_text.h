#ifndef CORVANE_CORE_SHARED_TEXT_H_
#define CORVANE_CORE_SHARED_TEXT_H_

#include <memory>
#include <string>
#include <string_view>

namespace corvane {

// A text that never changes once made, so that copies can share it: the
// records a line with many time tags yields all hold that line's one text.
// Reads like a const std::u32string.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::u32string text)
      : text_(std::make_shared<const std::u32string>(std::move(text))) {}
  SharedText(std::u32string_view text) : SharedText(std::u32string(text)) {}
  SharedText(const char32_t* text) : SharedText(std::u32string(text)) {}
  // Out of line: inlined into tables of records, g++ 12 takes the pointer
  // for uninitialized on its unwinding path and warns.
  ~SharedText();
  SharedText(const SharedText&) = default;
  SharedText(SharedText&&) = default;
  SharedText& operator=(const SharedText&) = default;
  SharedText& operator=(SharedText&&) = default;

  const std::u32string& str() const { return text_ ? *text_ : Empty(); }
  operator const std::u32string&() const { return str(); }
  operator std::u32string_view() const { return str(); }

  bool empty() const { return str().empty(); }
  size_t size() const { return str().size(); }
  void clear() { text_.reset(); }
  // Whether both hold the very same text, not just equal texts.
  bool SharesWith(const SharedText& other) const {
    return text_ == other.text_;
  }

  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_ == b.text_ || a.str() == b.str();
  }
  friend std::u32string operator+(std::u32string a, const SharedText& b) {
    return a += b.str();
  }
  friend std::u32string operator+(const SharedText& a, std::u32string_view b) {
    std::u32string sum = a.str();
    return sum += b;
  }

 private:
  static const std::u32string& Empty() {
    static const std::u32string kEmpty;
    return kEmpty;
  }

  std::shared_ptr<const std::u32string> text_;
};

}  // namespace corvane

#endif  // CORVANE_CORE_SHARED_TEXT_H_
