// Pictures are cheap shared values: pixels plus a rectangle into them. Taking
// a cell of a strip or assigning a picture to another control copies no
// pixels, and a cell stays valid after its strip gets another picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ui {

// 0xAARRGGBB
using Argb = std::uint32_t;
constexpr Argb Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Argb>(r & 255) << 16) | (static_cast<Argb>(g & 255) << 8) |
         static_cast<Argb>(b & 255);
}

// A plain ARGB pixel buffer (the screen, a loaded picture file, generated art).
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<Argb> pixels;  // row-major, width * height

  Surface() = default;
  Surface(int w, int h, Argb fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  Argb& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  Argb at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

class Picture {
 public:
  Picture() = default;  // the empty picture: draws nothing
  explicit Picture(Surface s);
  Picture(std::shared_ptr<const Surface> pixels, int x, int y, int w, int h);

  // Loads PNG, BMP or JPEG by content, whatever the file's extension. A file that
  // cannot be read gives the empty picture and one message on standard error.
  // The game reads its files with a bound and decodes them with Decode; Load
  // is for tests and tools that read pictures they made themselves.
  static Picture Load(const std::filesystem::path& file);
  // Decodes the bytes of a PNG, BMP or JPEG file by content; `name` only names
  // them in the message. Bytes that are no picture give the empty picture, one
  // message on standard error and, when `error` is given, the reason.
  static Picture Decode(std::span<const std::uint8_t> bytes, const std::string& name,
                        std::string* error = nullptr);

  bool empty() const { return !pixels_ || w_ <= 0 || h_ <= 0; }
  int Width() const { return empty() ? 0 : w_; }
  int Height() const { return empty() ? 0 : h_; }
  // Pixel (x, y) of this picture (0 outside it).
  Argb At(int x, int y) const;
  // A rectangle of this picture, clipped to it; shares the pixels.
  Picture Sub(int x, int y, int w, int h) const;
  // True when both show the same pixels of the same buffer (no pixel compare).
  bool SameAs(const Picture& o) const {
    return pixels_ == o.pixels_ && x_ == o.x_ && y_ == o.y_ && w_ == o.w_ && h_ == o.h_;
  }
  const Surface* surface() const { return pixels_.get(); }
  int x() const { return x_; }
  int y() const { return y_; }
  // Every pixel fully opaque: the renderer copies rows instead of blending.
  bool Opaque() const { return opaque_; }

  bool SavePng(const std::filesystem::path& file) const;

 private:
  std::shared_ptr<const Surface> pixels_;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  bool opaque_ = false;
};

// One picture cut into equal cells, numbered from 0 left to right, then top
// to bottom. A strip without a picture (or asked for a cell it does not have)
// yields the empty picture.
class PictureStrip {
 public:
  std::string Name;

  void SetPicture(Picture p) { picture_ = std::move(p); }
  void Release() { picture_ = Picture(); }
  const Picture& GetPicture() const { return picture_; }
  void SetRows(int rows) { rows_ = rows; }
  void SetColumns(int cols) { cols_ = cols; }
  int Rows() const { return rows_; }
  int Columns() const { return cols_; }
  int CellCount() const { return rows_ * cols_; }
  Picture Cell(int n) const;

 private:
  Picture picture_;
  int rows_ = 1, cols_ = 1;
};

}  // namespace ui
