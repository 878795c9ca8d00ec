#ifndef CORVANE_CORE_TEXT_CODEC_H_
#define CORVANE_CORE_TEXT_CODEC_H_

#include <bit>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

// Turns a file's 8-bit text into characters (one char32_t per code point) and
// back. A byte that does not decode becomes the escape U+DC00 + byte and is
// written back as the same byte, so any byte sequence survives a round trip.
class TextCodec {
 public:
  virtual ~TextCodec() = default;
  virtual std::u32string Decode(std::string_view bytes) const = 0;
  // Characters the code page cannot hold are written as "?".
  std::string Encode(std::u32string_view text) const;
  // Encode, appending to bytes, so that a writer can gather many lines in
  // one buffer.
  void EncodeTo(std::u32string_view text, std::string& bytes) const;
  bool CanEncode(char32_t character) const;
  virtual bool IsUtf8() const = 0;

 protected:
  // Appends the bytes of one character that is not an escape; false when
  // the code page cannot hold it.
  virtual bool AppendEncoded(char32_t character, std::string& bytes) const = 0;
  // Whether every character below 0x80 is written as the byte of the same
  // value: true of UTF-8 and the usual 8-bit sets, not of UTF-16.
  virtual bool WritesAsciiAsItself() const { return false; }
};

std::unique_ptr<TextCodec> MakeUtf8Codec();
std::unique_ptr<TextCodec> MakeUtf16Codec(std::endian order);
// A codec for any character set name iconv knows (UTF-16 and UTF-32
// included); nullptr for a name it does not know.
std::unique_ptr<TextCodec> MakeCodecForName(std::string_view name);
// The codec for the locale's character set: UTF-8 when the set is unknown,
// plain ASCII, or cannot hold the program's Chinese texts.
std::unique_ptr<TextCodec> MakeCodecForCharset(std::string_view charset);

// The code page of every file the program writes, and of the work files it
// reads back: the locale's character set, chosen once.
const TextCodec& SystemCodec();

// The encoding of the user's files that carry no byte-order mark: the
// locale's (SystemCodec()) until the user names another, once for the whole
// process (the command line's --encoding, the Options dialog). An empty name
// goes back to the locale's; a name iconv does not know changes nothing and
// gives false. A reference from InputCodec() lasts until the next change.
bool SetInputEncoding(std::string_view name);
bool IsKnownEncoding(std::string_view name);
const TextCodec& InputCodec();

// Shorthands through SystemCodec().
std::u32string Decode(std::string_view bytes);
std::string Encode(std::u32string_view text);
std::filesystem::path ToNativePath(std::u32string_view path_text);

// The program's own literals and messages are UTF-8 in the source.
std::u32string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);

}  // namespace corvane

#endif  // CORVANE_CORE_TEXT_CODEC_H_
