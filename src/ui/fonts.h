// The two typefaces through SDL_ttf: opened fonts and rendered text blocks
// are kept, because rasterising a caption on every repaint would cost more
// than the whole frame may take.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "ui/controls.h"
#include "ui/picture.h"

typedef struct _TTF_Font TTF_Font;

namespace ui {

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Windows-1252 text laid out in lines: broken at line feeds, and at spaces
  // to fit `wrap_width` when it is above 0. Each line is aligned inside the
  // block, which is as wide as the wider of wrap_width and the longest line.
  // Null for blank text or a font that cannot be opened.
  std::shared_ptr<const Surface> Text(const std::string& text, const Font& font, Argb color,
                                      int wrap_width, Align align);
  // The height of one line and the width of a single-line text, in pixels.
  int LineHeight(const Font& font);
  int TextWidth(const std::string& text, const Font& font);

 private:
  TTF_Font* Get(const Font& font);
  std::shared_ptr<const Surface> Layout(const std::string& text, const Font& font, Argb color,
                                        int wrap_width, Align align);

  bool ttf_ready_ = false;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (file, pixel size) -> font; null: failed
  std::unordered_map<std::string, std::shared_ptr<const Surface>> blocks_;
};

}  // namespace ui
