/*
 * Turns decoded image files and raw surfaces into Picture values that share one immutable pixel
 * buffer through a shared_ptr. Each value carries its own clipped rectangle into that buffer and a
 * cached flag saying whether every pixel in it has alpha 0xFF. Load and Decode hand an SDL surface
 * to FromSdlSurface, which converts it to ARGB and builds the picture through the Surface
 * constructor. Sub and PictureStrip::Cell derive further views that copy no pixels.
 */
#include "ui/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <iostream>

namespace ui {
namespace {

// Precondition: the rectangle lies inside s. The scan stops at the first pixel whose top byte is
// below 0xFF, and a rectangle with no pixels counts as opaque.
bool RegionOpaque(const Surface& s, int x, int y, int w, int h) {
  for (int row = y; row < y + h; ++row) {
    const Argb* p = &s.pixels[size_t(row) * s.width + x];
    for (int i = 0; i < w; ++i) {
      if ((p[i] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// Takes the pixels of a loaded surface (and frees it) as an ARGB picture.
Picture FromSdlSurface(SDL_Surface* loaded, const std::string& name, std::string* error) {
  // The loaded surface is freed before the result is checked, so it is released on both paths.
  // Converting first means each row can be read as Argb words.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    const std::string why = SDL_GetError();
    std::cerr << "Cannot convert picture " << name << ": " << why << "\n";
    if (error) *error = why;
    return Picture();
  }
  Surface s(argb->w, argb->h);
  SDL_LockSurface(argb);
  // Rows are copied one at a time because SDL's pitch may be wider than w * 4 bytes.
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Argb*>(static_cast<const Uint8*>(argb->pixels) +
                                                    size_t(y) * argb->pitch);
    std::copy(row, row + argb->w, &s.at(0, y));
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return Picture(std::move(s));
}

}  // namespace

Picture::Picture(Surface s) {
  // Example: width 2 and height 3 with 5 pixels is rejected with a message, while the default 0 x
  // 0 surface gives the empty picture silently.
  if (s.width <= 0 || s.height <= 0 || s.pixels.size() != size_t(s.width) * s.height) {
    if (s.width != 0 || s.height != 0) std::cerr << "Picture: inconsistent pixel buffer ignored\n";
    return;
  }
  w_ = s.width;
  h_ = s.height;
  opaque_ = RegionOpaque(s, 0, 0, w_, h_);
  pixels_ = std::make_shared<const Surface>(std::move(s));
}

Picture::Picture(std::shared_ptr<const Surface> pixels, int x, int y, int w, int h) {
  if (!pixels) return;
  // Clip the rectangle to the buffer so that no later read can leave it.
  const int x0 = std::clamp(x, 0, pixels->width), y0 = std::clamp(y, 0, pixels->height);
  const int x1 = std::clamp(x + w, 0, pixels->width), y1 = std::clamp(y + h, 0, pixels->height);
  // Example: for a 100-wide buffer, x = 90 and w = 20 clamp to x0 = 90 and x1 = 100, so w_ = 10.
  // With x = -5 and w = 10, columns 0..4 of the buffer are kept.
  if (x1 <= x0 || y1 <= y0) return;
  x_ = x0;
  y_ = y0;
  w_ = x1 - x0;
  h_ = y1 - y0;
  opaque_ = RegionOpaque(*pixels, x_, y_, w_, h_);
  pixels_ = std::move(pixels);
}

Argb Picture::At(int x, int y) const {
  // Coordinates are relative to the view. Outside it, or on an empty picture, the result is fully
  // clear.
  if (empty() || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return pixels_->at(x_ + x, y_ + y);
}

Picture Picture::Sub(int x, int y, int w, int h) const {
  if (empty()) return Picture();
  // Clips in this picture's own coordinates, then shifts by x_, y_ into the buffer.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
  if (x1 <= x0 || y1 <= y0) return Picture();
  if (opaque_) {
    // Cells of an opaque strip are opaque: no need to scan them again.
    Picture p;
    p.pixels_ = pixels_;
    p.x_ = x_ + x0;
    p.y_ = y_ + y0;
    p.w_ = x1 - x0;
    p.h_ = y1 - y0;
    p.opaque_ = true;
    return p;
  }
  // Part of a non-opaque picture may itself be opaque, so the constructor scans it again.
  return Picture(pixels_, x_ + x0, y_ + y0, x1 - x0, y1 - y0);
}

Picture Picture::Load(const std::filesystem::path& file) {
  // IMG_Load looks at the content, so a PNG named ".D07" loads as well.
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    std::cerr << "Cannot load picture " << file.string() << ": " << IMG_GetError() << "\n";
    return Picture();
  }
  return FromSdlSurface(loaded, file.string(), nullptr);
}

Picture Picture::Decode(std::span<const std::uint8_t> bytes, const std::string& name,
                        std::string* error) {
  const auto fail = [&](const std::string& why) {
    std::cerr << "Cannot load picture " << name << ": " << why << "\n";
    if (error) *error = why;
    return Picture();
  };
  // SDL_RWFromConstMem takes an int size, hence the bound.
  if (bytes.size() > size_t(INT_MAX)) return fail("too large");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return fail(SDL_GetError());
  // Like IMG_Load, by content; the stream is freed here whatever happens.
  SDL_Surface* loaded = IMG_Load_RW(rw, /*freesrc=*/1);
  if (!loaded) return fail(IMG_GetError());
  return FromSdlSurface(loaded, name, error);
}

bool Picture::SavePng(const std::filesystem::path& file) const {
  if (empty()) {
    std::cerr << "Cannot save " << file.string() << ": the picture is empty\n";
    return false;
  }
  // A view on our own pixels; SDL only reads them.
  auto* first = const_cast<Argb*>(&pixels_->pixels[size_t(y_) * pixels_->width + x_]);
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
      first, w_, h_, 32, pixels_->width * int(sizeof(Argb)), SDL_PIXELFORMAT_ARGB8888);
  if (!view) {
    std::cerr << "Cannot save " << file.string() << ": " << SDL_GetError() << "\n";
    return false;
  }
  const bool ok = IMG_SavePNG(view, file.c_str()) == 0;
  if (!ok) std::cerr << "Cannot save " << file.string() << ": " << IMG_GetError() << "\n";
  SDL_FreeSurface(view);
  return ok;
}

Picture PictureStrip::Cell(int n) const {
  if (picture_.empty() || rows_ < 1 || cols_ < 1 || n < 0 || n >= CellCount()) return Picture();
  // Integer division leaves the pixels on the right and bottom that belong to no cell. Example:
  // 100 x 40 cut into 3 columns and 2 rows gives 33 x 20 cells, and cell 4 starts at (33, 20).
  const int w = picture_.Width() / cols_, h = picture_.Height() / rows_;
  return picture_.Sub((n % cols_) * w, (n / cols_) * h, w, h);
}

}  // namespace ui
