/*
 * Builds the whole WAV file in memory, one little-endian field at a time, then writes it in one
 * step.
 */
#include "support/ui/wav_writer.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>

namespace corvane::testing {
namespace {

constexpr uint32_t kSampleRate = 8000;
constexpr uint16_t kBitsPerSample = 16;

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out += static_cast<char>((value >> (8 * i)) & 0xff);
  }
}

}  // namespace

void WriteToneWav(const std::filesystem::path& path, double seconds) {
  // Truncates to whole samples: 1.5 s gives 12000 samples and 24000 data bytes.
  const auto samples = static_cast<uint32_t>(seconds * kSampleRate);
  const uint32_t data_size = samples * (kBitsPerSample / 8);
  std::string wav = "RIFF";
  // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
  PutLittleEndian(wav, 36 + data_size, 4);
  wav += "WAVEfmt ";
  PutLittleEndian(wav, 16, 4);  // format chunk size
  PutLittleEndian(wav, 1, 2);   // PCM
  PutLittleEndian(wav, 1, 2);   // mono
  PutLittleEndian(wav, kSampleRate, 4);
  // 8000 * 16 / 8 = 16000.
  PutLittleEndian(wav, kSampleRate * kBitsPerSample / 8,
                  4);                           // bytes per second
  PutLittleEndian(wav, kBitsPerSample / 8, 2);  // block align
  PutLittleEndian(wav, kBitsPerSample, 2);
  wav += "data";
  PutLittleEndian(wav, data_size, 4);
  for (uint32_t i = 0; i < samples; ++i) {
    const double phase = 2 * std::numbers::pi * 440.0 * i / kSampleRate;
    const auto sample = static_cast<int16_t>(2000 * std::sin(phase));
    // Casting to uint16_t keeps the two's-complement bits, so negative samples are written
    // correctly.
    PutLittleEndian(wav, static_cast<uint16_t>(sample), 2);
  }
  // Binary mode stops newline translation from altering sample bytes.
  std::ofstream(path, std::ios::binary) << wav;
}

}  // namespace corvane::testing
