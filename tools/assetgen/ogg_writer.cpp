/*
 * Encodes mono float samples as an Ogg Vorbis stream in memory, then writes the bytes out as one
 * file. Encoder owns the libvorbis and libogg state, and its two flags record what has been set up
 * so its destructor clears just that. The three header packets are flushed onto pages of their
 * own. The samples then go in chunk by chunk, with Drain after each, followed by an end-of-stream
 * mark and a final flush.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "file_out.h"

namespace assetgen {
namespace {

void Append(std::vector<unsigned char>* out, const ogg_page& page) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}

// Owns the libvorbis and libogg state so every exit path frees it.
struct Encoder {
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
  // Set only after the dsp and block state exist. If vorbis_encode_init_vbr fails, the destructor
  // clears just the info and comment.
  bool analysis = false;
  bool stream = false;
  Encoder() {
    vorbis_info_init(&vi);
    vorbis_comment_init(&vc);
  }
  ~Encoder() {
    if (stream) ogg_stream_clear(&os);
    if (analysis) {
      vorbis_block_clear(&vb);
      vorbis_dsp_clear(&vd);
    }
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Moves every finished block into pages.
  void Drain(std::vector<unsigned char>* out) {
    ogg_packet packet;
    ogg_page page;
    // One block can give several packets, and one packet can finish zero or more pages, hence the
    // three nested loops.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) Append(out, page);
      }
    }
  }
};

}  // namespace

bool EncodeOggVorbis(std::span<const float> samples, int sample_rate, float quality, int serial,
                     std::vector<unsigned char>* out, std::string* error) {
  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.vi, 1, sample_rate, quality) != 0) {
    if (error) *error = "the Vorbis encoder refused the settings";
    return false;
  }
  vorbis_analysis_init(&enc.vd, &enc.vi);
  vorbis_block_init(&enc.vd, &enc.vb);
  enc.analysis = true;
  ogg_stream_init(&enc.os, serial);
  enc.stream = true;

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&enc.vd, &enc.vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&enc.os, &header);
  ogg_stream_packetin(&enc.os, &comments);
  ogg_stream_packetin(&enc.os, &codebooks);
  ogg_page page;
  // The audio starts on a fresh page, as the Ogg Vorbis mapping requires.
  while (ogg_stream_flush(&enc.os, &page) != 0) Append(out, page);

  constexpr size_t kChunk = 4096;
  // Example: 10000 samples go in as 4096, 4096 and 1808.
  for (size_t at = 0; at < samples.size(); at += kChunk) {
    size_t n = std::min(kChunk, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&enc.vd, static_cast<int>(n));
    // Mono, so only channel 0 of the analysis buffer is filled.
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
    vorbis_analysis_wrote(&enc.vd, static_cast<int>(n));
    enc.Drain(out);
  }
  vorbis_analysis_wrote(&enc.vd, 0);  // end of stream
  enc.Drain(out);
  while (ogg_stream_flush(&enc.os, &page) != 0) Append(out, page);
  return true;
}

bool WriteOggVorbis(const std::filesystem::path& file, std::span<const float> samples,
                    int sample_rate, float quality, int serial, std::string* error) {
  std::vector<unsigned char> bytes;
  if (!EncodeOggVorbis(samples, sample_rate, quality, serial, &bytes, error)) return false;
  return WriteFileBytes(file, bytes, error);
}

}  // namespace assetgen
