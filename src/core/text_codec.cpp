/*
 * Converts between bytes and char32_t text through three codecs: a built-in UTF-8 one, a UTF-16
 * one for either byte order, and an iconv-backed one for any other named set. Each Decode walks
 * its input, copying plain ASCII runs where bytes stand for themselves, and turns any byte it
 * cannot decode into the escape U+DC00 + byte. TextCodec::EncodeTo writes escapes back as their
 * byte and hands every other character to the subclass's AppendEncoded, writing '?' when it
 * refuses. SystemCodec picks the locale's set once, and InputCodec prefers a codec the user named
 * through SetInputEncoding.
 */
#include "core/text_codec.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <optional>

namespace corvane {
namespace {

// Lone low surrogates never come out of a decoder, so they can stand for
// bytes: U+DC00 + byte.
constexpr char32_t kEscapeBase = 0xDC00;
// Escapes span exactly the 256 values U+DC00..U+DCFF, one per byte value, which is the range
// IsEscape checks.
constexpr char32_t kLastEscape = 0xDCFF;
// The set must hold these, or the program could not write its own labels.
constexpr char32_t kChineseSample[] = U"歌名：手专辑编请输入的数字";

// Checked by EncodeTo and CanEncode, so an escape is always written as its raw byte and never
// passed to AppendEncoded.
bool IsEscape(char32_t c) { return c >= kEscapeBase && c <= kLastEscape; }

// Decodes one UTF-8 sequence at the start of bytes; nullopt when it is not
// well formed (overlong forms, surrogates and values past U+10FFFF included).
std::optional<std::pair<char32_t, size_t>> DecodeUtf8Sequence(
    std::string_view bytes) {
  // Reads bytes as unsigned so that values 0x80..0xFF compare and mask as positive numbers.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  size_t length;
  char32_t value;
  char32_t minimum;
  if (lead < 0x80) return std::make_pair(char32_t{lead}, size_t{1});
  // The lead's high bits give the length and its low bits seed value; minimum is the smallest
  // value that needs this length, so C0 80 decodes to 0, which is below 0x80, and is refused as
  // overlong.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    // Continuation bytes (10xxxxxx) and leads F8..FF cannot begin a sequence.
    return std::nullopt;
  }
  // A sequence cut off by the end of input is not decoded; the caller escapes its lead byte and
  // carries on.
  if (bytes.size() < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation adds six bits: E4 B8 AD gives ((0x4 << 6 | 0x38) << 6) | 0x2D = 0x4E2D.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // Refusing surrogates here keeps U+DC00..U+DCFF free to mean escaped bytes.
  if (value < minimum || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::make_pair(value, length);
}

// Chooses 1 to 4 bytes by the value's range, e.g. U+00E9 gives 0xC0 | 0x3 = C3 and 0x80 | 0x29 =
// A9; its one caller refuses surrogates and values past U+10FFFF first.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// ASCII is the bulk of every file, so where it stands for itself runs of it
// are copied without a call per character.
size_t AsciiRunLength(std::string_view bytes) {
  size_t run = 0;
  while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) {
    ++run;
  }
  return run;
}
// Counts characters below 0x80, which EncodeTo copies straight into bytes when the codec writes
// ASCII as itself.
size_t AsciiRunLength(std::u32string_view text) {
  size_t run = 0;
  while (run < text.size() && text[run] < 0x80) ++run;
  return run;
}

// Decodes UTF-8 strictly, escaping each byte of an ill-formed sequence one at a time.
class Utf8Codec : public TextCodec {
 public:
  std::u32string Decode(std::string_view bytes) const override {
    std::u32string text;
    // Each byte yields at most one character, so this reserve covers the whole result.
    text.reserve(bytes.size());
    while (!bytes.empty()) {
      const size_t ascii = AsciiRunLength(bytes);
      if (ascii > 0) {
        // Grows text first, then widens each ASCII byte into its slot at the end.
        text.resize(text.size() + ascii);
        std::copy_n(bytes.begin(), ascii, text.end() - ascii);
        bytes.remove_prefix(ascii);
      } else if (auto sequence = DecodeUtf8Sequence(bytes)) {
        text += sequence->first;
        bytes.remove_prefix(sequence->second);
      } else {
        // An undecodable byte, e.g. a lone 0xFF, becomes U+DCFF, and decoding resumes at the very
        // next byte.
        text += kEscapeBase + static_cast<unsigned char>(bytes[0]);
        bytes.remove_prefix(1);
      }
    }
    return text;
  }

  bool IsUtf8() const override { return true; }

 protected:
  bool AppendEncoded(char32_t c, std::string& bytes) const override {
    // Surrogates and values past U+10FFFF are refused, so EncodeTo writes '?' for them.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    AppendUtf8(c, bytes);
    return true;
  }
  bool WritesAsciiAsItself() const override { return true; }
};

// Any other character set, through iconv one character at a time, so that
// bytes it cannot decode are kept as escapes.
class IconvCodec : public TextCodec {
 public:
  // Takes ownership of both handles, which the destructor closes. The probe marks the set ASCII
  // compatible only if every byte 0x00..0x7F decodes alone to the same value; for UTF-16 a lone
  // 0x41 decodes to nothing, so the flag turns false and the loop stops there.
  IconvCodec(iconv_t to_text, iconv_t to_bytes)
      : to_text_(to_text), to_bytes_(to_bytes) {
    ascii_compatible_ = true;
    for (int byte = 0; byte < 0x80 && ascii_compatible_; ++byte) {
      const char c = static_cast<char>(byte);
      ascii_compatible_ =
          DecodeExactly(std::string_view(&c, 1)) == static_cast<char32_t>(byte);
    }
  }
  ~IconvCodec() override {
    iconv_close(to_text_);
    iconv_close(to_bytes_);
  }

  std::u32string Decode(std::string_view bytes) const override {
    std::u32string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
      const unsigned char lead = static_cast<unsigned char>(bytes[0]);
      // This fast path is taken only for sets the constructor proved ASCII compatible.
      if (lead < 0x80 && ascii_compatible_) {
        text += lead;
        bytes.remove_prefix(1);
        continue;
      }
      std::optional<char32_t> decoded;
      size_t length = 1;
      // Looks for the shortest prefix, of 1 to 4 bytes, that iconv turns into exactly one
      // character.
      for (; length <= 4 && length <= bytes.size(); ++length) {
        decoded = DecodeExactly(bytes.substr(0, length));
        if (decoded) break;
      }
      // The character must encode back to the very same bytes; otherwise the lead byte is escaped,
      // so the round trip keeps the input as it was.
      if (decoded && EncodeOne(*decoded) == bytes.substr(0, length)) {
        text += *decoded;
        bytes.remove_prefix(length);
      } else {
        // Only the lead is escaped, and the next attempt starts one byte later.
        text += kEscapeBase + lead;
        bytes.remove_prefix(1);
      }
    }
    return text;
  }

  bool IsUtf8() const override { return false; }

 protected:
  bool AppendEncoded(char32_t c, std::string& bytes) const override {
    // Matches the ASCII fast path of Decode, skipping iconv for characters below 0x80.
    if (c < 0x80 && ascii_compatible_) {
      bytes += static_cast<char>(c);
      return true;
    }
    std::optional<std::string> encoded = EncodeOne(c);
    if (!encoded) return false;
    bytes += *encoded;
    return true;
  }
  bool WritesAsciiAsItself() const override { return ascii_compatible_; }

 private:
  // The character that exactly these bytes stand for, if they are one.
  std::optional<char32_t> DecodeExactly(std::string_view bytes) const {
    // Resets the converter's shift state so that each probe starts fresh, whatever an earlier
    // partial or failed call left behind.
    iconv(to_text_, nullptr, nullptr, nullptr, nullptr);
    // Room for two characters, so input that yields more than one is caught by the size check
    // below.
    char32_t out[2];
    char* in_ptr = const_cast<char*>(bytes.data());
    size_t in_left = bytes.size();
    char* out_ptr = reinterpret_cast<char*>(out);
    size_t out_left = sizeof(out);
    // Succeeds only when iconv consumed every input byte and wrote exactly one char32_t; an
    // incomplete prefix, such as the first byte of a two-byte character, fails here, and Decode
    // then tries a longer one.
    if (iconv(to_text_, &in_ptr, &in_left, &out_ptr, &out_left) ==
            static_cast<size_t>(-1) ||
        in_left != 0 || sizeof(out) - out_left != sizeof(char32_t)) {
      return std::nullopt;
    }
    return out[0];
  }

  std::optional<std::string> EncodeOne(char32_t c) const {
    iconv(to_bytes_, nullptr, nullptr, nullptr, nullptr);
    char out[16];
    // Feeds c's own bytes, which are the native-order UTF-32 that MakeCodecForName opened
    // to_bytes_ from.
    char* in_ptr = reinterpret_cast<char*>(&c);
    size_t in_left = sizeof(c);
    char* out_ptr = out;
    size_t out_left = sizeof(out);
    if (iconv(to_bytes_, &in_ptr, &in_left, &out_ptr, &out_left) ==
            static_cast<size_t>(-1) ||
        in_left != 0) {
      return std::nullopt;
    }
    // Flush any shift state so the bytes stand on their own.
    iconv(to_bytes_, nullptr, nullptr, &out_ptr, &out_left);
    return std::string(out, sizeof(out) - out_left);
  }

  iconv_t to_text_;
  iconv_t to_bytes_;
  // Bytes below 0x80 stand for themselves, as in every usual 8-bit set but
  // not in UTF-16 or UTF-32.
  bool ascii_compatible_;
};

// UTF-16 in one byte order, for files that begin with its byte-order mark.
// A unit that is not part of a well-formed character keeps both its bytes
// as escapes, so the rest of the file stays aligned.
class Utf16Codec : public TextCodec {
 public:
  explicit Utf16Codec(std::endian order) : order_(order) {}

  std::u32string Decode(std::string_view bytes) const override {
    std::u32string text;
    // Two bytes make at least one character, so half the byte count is enough room for most input.
    text.reserve(bytes.size() / 2);
    size_t i = 0;
    // Escapes count bytes starting at i and moves i past them.
    auto escape = [&](size_t count) {
      for (size_t k = 0; k < count; ++k) {
        text += kEscapeBase + static_cast<unsigned char>(bytes[i + k]);
      }
      i += count;
    };
    // A unit needs two bytes; a lone final byte is left to the escape after the loop.
    while (i + 1 < bytes.size()) {
      const char32_t unit = Unit(bytes, i);
      if (unit < 0xD800 || unit > 0xDFFF) {
        text += unit;
        i += 2;
      } else if (unit <= 0xDBFF && i + 3 < bytes.size() &&
                 Unit(bytes, i + 2) >= 0xDC00 && Unit(bytes, i + 2) <= 0xDFFF) {
        // A high unit followed by a low one joins into one character: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        text +=
            0x10000 + ((unit - 0xD800) << 10) + (Unit(bytes, i + 2) - 0xDC00);
        i += 4;
      } else {
        // A lone low unit, or a high unit without a low one after it, keeps both of its bytes as
        // escapes.
        escape(2);
      }
    }
    escape(bytes.size() - i);  // an odd last byte
    return text;
  }

  bool IsUtf8() const override { return false; }

 protected:
  bool AppendEncoded(char32_t c, std::string& bytes) const override {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (c >= 0x10000) {
      // Splits c - 0x10000 into its high ten and low ten bits, so U+1F600 is written as D83D and
      // then DE00.
      AppendUnit(0xD800 + ((c - 0x10000) >> 10), bytes);
      AppendUnit(0xDC00 + ((c - 0x10000) & 0x3FF), bytes);
    } else {
      AppendUnit(c, bytes);
    }
    return true;
  }

 private:
  // The caller guarantees that at + 1 is in range; order_ decides which of the two bytes is the
  // high one.
  char32_t Unit(std::string_view bytes, size_t at) const {
    const char32_t first = static_cast<unsigned char>(bytes[at]);
    const char32_t second = static_cast<unsigned char>(bytes[at + 1]);
    return order_ == std::endian::little ? first | (second << 8)
                                         : (first << 8) | second;
  }

  void AppendUnit(char32_t unit, std::string& bytes) const {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    if (order_ == std::endian::little) {
      bytes += low;
      bytes += high;
    } else {
      bytes += high;
      bytes += low;
    }
  }

  std::endian order_;
};

std::string LocaleCharset() {
  // Reads the environment's LC_CTYPE without changing the process's current locale; an empty name
  // comes back when that locale cannot be made, and MakeCodecForCharset turns it into UTF-8.
  locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return "";
  std::string charset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return charset;
}

// "utf_8", "UTF-8" and "utf8" are one name.
std::string CanonicalName(std::string_view charset) {
  // Drops '-' and '_' and upper-cases the rest, so "utf_16le" becomes "UTF16LE".
  std::string upper;
  for (char c : charset) {
    if (c != '-' && c != '_') upper += static_cast<char>(std::toupper(c));
  }
  return upper;
}

// The user's choice of input encoding; empty while the locale's is used.
std::unique_ptr<TextCodec>& NamedInputCodec() {
  // Null until SetInputEncoding sets a codec; replacing it destroys the previous codec.
  static std::unique_ptr<TextCodec> codec;
  return codec;
}

}  // namespace

std::string TextCodec::Encode(std::u32string_view text) const {
  std::string bytes;
  // One byte per character is the exact size of an all-ASCII text.
  bytes.reserve(text.size());
  EncodeTo(text, bytes);
  return bytes;
}

void TextCodec::EncodeTo(std::u32string_view text, std::string& bytes) const {
  // Asked once per call; when it is false, as for UTF-16, every character goes through
  // AppendEncoded.
  const bool ascii_as_itself = WritesAsciiAsItself();
  while (!text.empty()) {
    const size_t ascii = ascii_as_itself ? AsciiRunLength(text) : 0;
    if (ascii > 0) {
      bytes.resize(bytes.size() + ascii);
      std::copy_n(text.begin(), ascii, bytes.end() - ascii);
      text.remove_prefix(ascii);
      continue;
    }
    const char32_t c = text.front();
    text.remove_prefix(1);
    if (IsEscape(c)) {
      // An escape is written back as its original byte, so U+DC9F becomes 0x9F whatever the codec.
      bytes += static_cast<char>(c - kEscapeBase);
    } else if (!AppendEncoded(c, bytes)) {
      bytes += '?';
    }
  }
}

bool TextCodec::CanEncode(char32_t character) const {
  // Encodes into a scratch string that is then discarded; escapes count as not encodable because
  // they stand for raw bytes, not characters.
  std::string ignored;
  return !IsEscape(character) && AppendEncoded(character, ignored);
}

std::unique_ptr<TextCodec> MakeUtf8Codec() {
  return std::make_unique<Utf8Codec>();
}

std::unique_ptr<TextCodec> MakeUtf16Codec(std::endian order) {
  return std::make_unique<Utf16Codec>(order);
}

std::unique_ptr<TextCodec> MakeCodecForName(std::string_view name) {
  const std::string canonical = CanonicalName(name);
  if (canonical == "UTF8") return MakeUtf8Codec();
  if (canonical == "UTF16LE") return MakeUtf16Codec(std::endian::little);
  if (canonical == "UTF16BE") return MakeUtf16Codec(std::endian::big);
  // Empty names and names holding a null are refused before iconv sees them, since c_str() would
  // cut such a name short.
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    return nullptr;
  }
  const std::string name_text(name);
  // UTF-32 in the machine's own byte order.
  const char* wide =
      std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
  iconv_t to_text = iconv_open(wide, name_text.c_str());
  if (to_text == reinterpret_cast<iconv_t>(-1)) return nullptr;
  iconv_t to_bytes = iconv_open(name_text.c_str(), wide);
  // Both directions must open; when the second fails, the first handle is closed before giving up.
  if (to_bytes == reinterpret_cast<iconv_t>(-1)) {
    iconv_close(to_text);
    return nullptr;
  }
  return std::make_unique<IconvCodec>(to_text, to_bytes);
}

std::unique_ptr<TextCodec> MakeCodecForCharset(std::string_view charset) {
  std::unique_ptr<TextCodec> codec = MakeCodecForName(charset);
  // Unknown sets fall back to UTF-8; so does plain ASCII, through the sample test below, since it
  // holds none of those characters.
  if (!codec) return MakeUtf8Codec();
  for (const char32_t* c = kChineseSample; *c; ++c) {
    if (!codec->CanEncode(*c)) return MakeUtf8Codec();
  }
  return codec;
}

const TextCodec& SystemCodec() {
  // Built on first call and kept for the whole process, so a later change of locale does not reach
  // it.
  static const std::unique_ptr<TextCodec> codec =
      MakeCodecForCharset(LocaleCharset());
  return *codec;
}

bool SetInputEncoding(std::string_view name) {
  if (name.empty()) {
    NamedInputCodec().reset();
    return true;
  }
  std::unique_ptr<TextCodec> codec = MakeCodecForName(name);
  // An unknown name leaves the current codec in place.
  if (!codec) return false;
  NamedInputCodec() = std::move(codec);
  return true;
}

bool IsKnownEncoding(std::string_view name) {
  // Builds a codec only to test the name, then drops it.
  return name.empty() || MakeCodecForName(name) != nullptr;
}

const TextCodec& InputCodec() {
  const std::unique_ptr<TextCodec>& named = NamedInputCodec();
  return named ? *named : SystemCodec();
}

std::u32string Decode(std::string_view bytes) {
  return SystemCodec().Decode(bytes);
}

std::string Encode(std::u32string_view text) {
  return SystemCodec().Encode(text);
}

std::filesystem::path ToNativePath(std::u32string_view path_text) {
  // The path's bytes come from SystemCodec(), escapes included, so a name that was decoded from
  // disk maps back to the same bytes.
  return std::filesystem::path(Encode(path_text));
}

std::u32string FromUtf8(std::string_view utf8) {
  // A UTF-8 codec of its own, independent of the locale, built on first use.
  static const std::unique_ptr<TextCodec> codec = MakeUtf8Codec();
  return codec->Decode(utf8);
}

std::string ToUtf8(std::u32string_view text) {
  static const std::unique_ptr<TextCodec> codec = MakeUtf8Codec();
  return codec->Encode(text);
}

}  // namespace corvane
