// Ogg Vorbis encoding of mono music through libvorbisenc.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace assetgen {

// Variable bit rate at `quality` (-0.1 .. 1.0). The stream serial number is
// fixed by the caller so that the same samples give the same bytes.
bool EncodeOggVorbis(std::span<const float> samples, int sample_rate, float quality, int serial,
                     std::vector<unsigned char>* out, std::string* error);

bool WriteOggVorbis(const std::filesystem::path& file, std::span<const float> samples,
                    int sample_rate, float quality, int serial, std::string* error);

}  // namespace assetgen
