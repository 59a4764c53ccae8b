// 16-bit PCM mono WAV, the format every sound player reads.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace assetgen {

// Encodes samples in [-1, 1] (clipped outside) as a RIFF WAVE image.
std::vector<unsigned char> EncodeWav16(std::span<const float> samples, int sample_rate);

// Writes the file whole; on failure returns false with the reason in *error.
bool WriteWav16(const std::filesystem::path& file, std::span<const float> samples, int sample_rate,
                std::string* error);

}  // namespace assetgen
