/*
 * Opens typefaces through SDL_ttf from fixed file paths and turns Windows-1252 text into ARGB
 * surfaces, keeping both opened fonts, keyed by (file, pixel size), and finished text blocks. Text
 * looks up a block by its text and layout fields; on a miss Layout converts to UTF-8, splits at
 * line feeds, optionally word-wraps with WrapParagraph, measures each line, and composites the
 * rendered lines into one surface. The constructor's TTF_Init must succeed before Get hands out
 * fonts, and the destructor closes every font before TTF_Quit.
 */
#include "ui/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <vector>

#include "ui/text_codec.h"

namespace ui {
namespace {

// Indexed by FileOf: 0 is the regular display face, 1 its bold cut, 2 the bold sans.
constexpr std::array<const char*, 3> kFontFiles = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// The bold-sans face ignores the bold flag and always uses file 2.
int FileOf(const Font& f) {
  if (f.face == Face::kBoldSans) return 2;
  return f.bold ? 1 : 0;
}

// A rendered block is a few kilobytes; a screen shows at most a few hundred.
constexpr size_t kMaxBlocks = 1024;

// An empty string or a failed measurement counts as width 0.
int Utf8Width(TTF_Font* font, const std::string& utf8) {
  int w = 0, h = 0;
  if (utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Steps over one UTF-8 character: one byte, then any continuation bytes (10xxxxxx); for a two-byte
// "é" at 0 it returns 2.
size_t NextCharEnd(const std::string& s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Greedy word wrap of one paragraph; a word wider than the line is broken
// between characters.
void WrapParagraph(TTF_Font* font, const std::string& para, int width,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t i = 0;
  while (i < para.size()) {
    // Words split at single spaces, so two spaces in a row give an empty word.
    size_t end = para.find(' ', i);
    if (end == std::string::npos) end = para.size();
    std::string word = para.substr(i, end - i);
    i = end < para.size() ? end + 1 : end;
    std::string candidate = line.empty() ? word : line + " " + word;
    if (Utf8Width(font, candidate) <= width) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) {
      lines.push_back(line);
      line.clear();
    }
    // The first cut always holds one character, even one wider than the line, so each pass
    // shortens the word and the loop ends.
    while (Utf8Width(font, word) > width) {
      size_t cut = NextCharEnd(word, 0);
      for (size_t next = NextCharEnd(word, cut); next <= word.size();
           next = NextCharEnd(word, next)) {
        if (Utf8Width(font, word.substr(0, next)) > width) break;
        cut = next;
        if (next == word.size()) break;
      }
      lines.push_back(word.substr(0, cut));
      word.erase(0, cut);
    }
    line = std::move(word);
  }
  // Always pushed, even when empty, so a blank paragraph still takes one line of height.
  lines.push_back(line);
}

}  // namespace

int Font::PixelSize() const {
  // 12 points gives round(16.0) = 16 pixels; the floor of 1 keeps zero or negative sizes openable.
  return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

FontCache::FontCache() {
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) std::cerr << "No text: SDL_ttf failed to start: " << TTF_GetError() << "\n";
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttf_ready_) TTF_Quit();
}

TTF_Font* FontCache::Get(const Font& font) {
  if (!ttf_ready_) return nullptr;
  const std::pair<int, int> key{FileOf(font), font.PixelSize()};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // At 72 dpi SDL_ttf's point size is the em height in pixels.
  TTF_Font* f = TTF_OpenFont(kFontFiles[size_t(key.first)], key.second);
  if (!f) {
    std::cerr << "Cannot open font " << kFontFiles[size_t(key.first)] << ": " << TTF_GetError()
              << "\n";
  }
  fonts_[key] = f;  // a failure is remembered: one message, blank text
  return f;
}

int FontCache::LineHeight(const Font& font) {
  TTF_Font* f = Get(font);
  return f ? TTF_FontHeight(f) : font.PixelSize();
}

int FontCache::TextWidth(const std::string& text, const Font& font) {
  TTF_Font* f = Get(font);
  return f ? Utf8Width(f, Cp1252ToUtf8(text)) : 0;
}

std::shared_ptr<const Surface> FontCache::Text(const std::string& text, const Font& font,
                                               Argb color, int wrap_width, Align align) {
  if (text.empty()) return nullptr;
  // The text, a zero byte, then the raw bytes of the five layout ints, so each field change gives
  // a different key.
  std::string key = text;
  key.push_back('\0');
  const int fields[] = {FileOf(font), font.PixelSize(), int(color), wrap_width, int(align)};
  key.append(reinterpret_cast<const char*>(fields), sizeof(fields));
  auto it = blocks_.find(key);
  if (it != blocks_.end()) return it->second;
  auto block = Layout(text, font, color, wrap_width, align);
  // At the limit the whole cache is dropped; surfaces still held by callers survive through their
  // shared pointers.
  if (blocks_.size() >= kMaxBlocks) blocks_.clear();
  // A null block from an unopenable font is stored too, so it is not retried.
  blocks_.emplace(std::move(key), block);
  return block;
}

std::shared_ptr<const Surface> FontCache::Layout(const std::string& text, const Font& font,
                                                 Argb color, int wrap_width, Align align) {
  TTF_Font* f = Get(font);
  if (!f) return nullptr;
  std::vector<std::string> lines;
  const std::string utf8 = Cp1252ToUtf8(text);
  size_t start = 0;
  // The <= makes a trailing line feed yield a final empty paragraph: "a\n" lays out as "a" and "".
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string para = utf8.substr(start, end - start);
    // Drops the carriage return of a CRLF ending.
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (wrap_width > 0) {
      WrapParagraph(f, para, wrap_width, lines);
    } else {
      lines.push_back(para);
    }
    start = end + 1;
  }
  std::vector<int> widths;
  int block_w = std::max(wrap_width, 0);
  for (const auto& l : lines) {
    widths.push_back(Utf8Width(f, l));
    block_w = std::max(block_w, widths.back());
  }
  const int skip = TTF_FontLineSkip(f), height = TTF_FontHeight(f);
  // Lines stand a line skip apart and the last adds one font height: 3 lines, skip 19, height 18
  // give 2*19+18 = 56.
  const int block_h = int(lines.size() - 1) * skip + height;
  // For example all-empty lines with no wrap width give width 0 and no block.
  if (block_w <= 0 || block_h <= 0) return nullptr;
  auto block = std::make_shared<Surface>(block_w, block_h, 0);
  // Alpha is forced to 255 here; the glyph coverage supplies each pixel's alpha.
  const SDL_Color c{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
  for (size_t i = 0; i < lines.size(); ++i) {
    // Zero-width lines are not rendered but keep their place.
    if (widths[i] == 0) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, lines[i].c_str(), c);
    if (!s) continue;
    // Pixels are read as Argb below, so other formats are converted first.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      // Centring a 40-pixel line in a 100-pixel block starts it at x = 30.
      const int x = align == Align::kLeft     ? 0
                    : align == Align::kCenter ? (block_w - widths[i]) / 2
                                              : block_w - widths[i];
      const int top = int(i) * skip;
      SDL_LockSurface(argb);
      for (int y = 0; y < argb->h && top + y < block_h; ++y) {
        const auto* src = reinterpret_cast<const Argb*>(static_cast<const Uint8*>(argb->pixels) +
                                                        size_t(y) * argb->pitch);
        for (int sx = 0; sx < argb->w && x + sx < block_w; ++sx) {
          if (x + sx < 0) continue;
          // Lines may touch when the line skip is tight: keep the stronger ink.
          Argb& d = block->at(x + sx, top + y);
          if ((src[sx] >> 24) > (d >> 24)) d = src[sx];
        }
      }
      SDL_UnlockSurface(argb);
      if (argb != s) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(s);
  }
  return block;
}

}  // namespace ui
