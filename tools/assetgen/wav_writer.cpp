/*
 * Turns float samples into a 16-bit mono PCM WAV byte image and writes it to a file. EncodeWav16
 * writes the 44-byte header through the little-endian helpers, then two bytes per clamped, rounded
 * sample. WriteWav16 encodes first, then hands the whole buffer to WriteFileBytes.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "file_out.h"

namespace assetgen {
namespace {

// Writes the low byte first, as RIFF requires, and keeps only the low 16 bits of v.
void Put16(std::vector<unsigned char>& out, uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(std::vector<unsigned char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

}  // namespace

std::vector<unsigned char> EncodeWav16(std::span<const float> samples, int sample_rate) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + data_bytes);
  PutTag(out, "RIFF");
  // Counts every byte after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the data header,
  // then the data. So 100 samples give 236.
  Put32(out, 36 + data_bytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);  // PCM format chunk size
  Put16(out, 1);   // PCM
  Put16(out, 1);   // mono
  Put32(out, static_cast<uint32_t>(sample_rate));
  Put32(out, static_cast<uint32_t>(sample_rate) * 2);  // bytes per second
  Put16(out, 2);                                       // block align
  Put16(out, 16);                                      // bits per sample
  PutTag(out, "data");
  Put32(out, data_bytes);
  for (float s : samples) {
    // Clamping before scaling keeps v within -32767..32767, so the int16 cast cannot wrap. For
    // example, 0.5 gives 16384, since 16383.5 rounds away from zero.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    // Casting through int16 and then uint16 keeps the two's-complement bits, so -1 is written as
    // 0xFFFF.
    Put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return out;
}

bool WriteWav16(const std::filesystem::path& file, std::span<const float> samples, int sample_rate,
                std::string* error) {
  std::vector<unsigned char> bytes = EncodeWav16(samples, sample_rate);
  return WriteFileBytes(file, bytes, error);
}

}  // namespace assetgen
