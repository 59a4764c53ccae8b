/*
 * Parses the editable text form of a layout into its number, name and tiles, collecting every
 * error with its line number instead of stopping at the first. Parser reads line by line: 'layout'
 * and 'layer' lines change its state, and other lines are kept in rows_ until the next 'layer'
 * line or the end of the text. Then FlushLayer checks their characters and sizes, and CollectTiles
 * turns each 'X' and its three 'x' half-cells into a tile while marking claimed half-cells. Each
 * Parser is used for one text, since Run moves its result out; ParseLayoutText makes a fresh one
 * per call.
 */
#include "board/layout_text.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace {

constexpr int kMaxColumns = 25;
constexpr int kMaxRows = 16;
constexpr int kMaxLayer = 9;

// Each row keeps its source line so errors found when the layer is flushed still name the right
// line.
struct Row {
  int line;
  std::string text;
};

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  return s;
}

// The next blank-separated word of s, removed from it.
std::string_view TakeWord(std::string_view& s) {
  s = TrimLeft(s);
  std::size_t n = 0;
  while (n < s.size() && !std::isspace(static_cast<unsigned char>(s[n]))) ++n;
  std::string_view word = s.substr(0, n);
  s.remove_prefix(n);
  return word;
}

// Accepts only a word that is wholly a number: "12a" fails because the parse ends before the last
// character, and a value out of int's range fails on its error code.
bool ToInt(std::string_view s, int& value) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

class Parser {
 public:
  ParsedLayoutText Run(std::string_view text) {
    int line_no = 0;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view raw = text.substr(0, end);
      // Without a newline, end is npos and the rest of the text is taken and dropped, which ends
      // the loop; a final '\n' leaves the text empty, so no extra empty line is counted.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      Line(++line_no, TrimRight(raw));
    }
    // The last layer has no following 'layer' line to flush it.
    FlushLayer();
    if (!have_header_) Error(line_no, "no 'layout N Name' line");
    return std::move(out_);
  }

 private:
  void Error(int line, const std::string& what) {
    out_.errors.push_back("line " + std::to_string(line) + ": " + what);
  }

  void Line(int n, std::string_view line) {
    // Only a '#' in the first character marks a comment; trailing spaces are already trimmed,
    // leading ones are not.
    if (!line.empty() && line.front() == '#') return;
    std::string_view rest = line;
    const std::string_view keyword = TakeWord(rest);
    if (keyword == "layout") return Header(n, rest);
    if (keyword == "layer") return Layer(n, rest);
    // Before the first layer a blank line is allowed and anything else is an error; after it every
    // other line, blank or not, becomes a row, so a blank line inside a layer is an empty row.
    if (layer_ == 0) {
      if (!line.empty()) Error(n, "expected 'layout N Name' or 'layer N'");
      return;
    }
    rows_.push_back({n, std::string(line)});
  }

  void Header(int n, std::string_view rest) {
    if (have_header_) return Error(n, "a second 'layout' line");
    // Here have_header_ stays false, so Run also reports at the end that no header line was found.
    if (layer_ != 0) return Error(n, "the 'layout' line must come before the first layer");
    // Set before the number and name are read, so a malformed header still counts as the header
    // and a later one is reported as a second.
    have_header_ = true;
    const std::string_view number = TakeWord(rest);
    const std::string_view name = TrimLeft(rest);
    if (!ToInt(number, out_.layout.number) || name.empty()) {
      return Error(n, "expected 'layout N Name'");
    }
    out_.layout.name = std::string(name);
  }

  void Layer(int n, std::string_view rest) {
    FlushLayer();
    int z = 0;
    if (!ToInt(TakeWord(rest), z) || !TrimLeft(rest).empty() || z < 1 || z > kMaxLayer) {
      Error(n, "expected 'layer N' with N from 1 to " + std::to_string(kMaxLayer));
      // For example, after layer 2 a bad "layer x" is taken as layer 3, so its rows are still
      // checked.
      z = layer_ + 1;  // keep reading so that later errors are found too
    } else if (z <= layer_) {
      Error(n, "layer " + std::to_string(z) + " after layer " + std::to_string(layer_) +
                   "; layers go from the bottom up");
    }
    layer_ = z;
  }

  // Anything above, below or past the end of a row reads as '.', so a tile whose right or lower
  // half-cells fall off the text is reported as incomplete.
  char At(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return '.';
    const std::string& text = rows_[row].text;
    return col >= 0 && col < static_cast<int>(text.size()) ? text[col] : '.';
  }

  void FlushLayer() {
    if (layer_ == 0) return;
    while (!rows_.empty() && rows_.back().text.empty()) rows_.pop_back();
    if (static_cast<int>(rows_.size()) > kMaxRows) {
      // The error names the line of the first row past the limit, the seventeenth row at index 16.
      Error(rows_[kMaxRows].line, "layer " + std::to_string(layer_) + " has more than " +
                                      std::to_string(kMaxRows) + " rows");
    }
    bool form_ok = true;
    for (const Row& row : rows_) {
      if (static_cast<int>(row.text.size()) > kMaxColumns) {
        Error(row.line, "longer than " + std::to_string(kMaxColumns) + " characters");
        form_ok = false;
      }
      for (std::size_t c = 0; c < row.text.size(); ++c) {
        const char ch = row.text[c];
        if (ch != '.' && ch != 'X' && ch != 'x') {
          Error(row.line, "column " + std::to_string(c) + ": '" + std::string(1, ch) +
                              "' is not one of '.', 'X', 'x'");
          form_ok = false;
        }
      }
    }
    // Tiles are collected only from a layer whose rows all have allowed characters and widths; a
    // layer with too many rows is still collected.
    if (form_ok) CollectTiles();
    rows_.clear();
  }

  void CollectTiles() {
    const int rows = static_cast<int>(rows_.size());
    // One row and one column more than the rows present, so a claimed half-cell one to the right
    // or below can be marked.
    std::vector<std::vector<bool>> claimed(rows + 1, std::vector<bool>(kMaxColumns + 1, false));
    for (int r = 0; r < rows; ++r) {
      const std::string& text = rows_[r].text;
      for (int c = 0; c < static_cast<int>(text.size()); ++c) {
        if (text[c] != 'X') continue;
        // The anchor is added before its half-cells are checked, so an incomplete or overlapping
        // tile is still listed, with its error alongside. The anchor cell itself is never marked
        // as claimed.
        out_.layout.tiles.push_back({c, r, layer_});
        const std::string where = "tile at column " + std::to_string(c) + ", row " +
                                  std::to_string(r) + " of layer " + std::to_string(layer_);
        // Checked right, then below, then diagonal: an "Xx" over a row of dots reports half-cell
        // (c, r+1).
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
          const int cc = c + dc, rr = r + dr;
          // One message per tile: the first half-cell that is wrong says enough.
          if (At(cc, rr) != 'x') {
            Error(rows_[r].line, where + " is incomplete: half-cell (" + std::to_string(cc) + "," +
                                     std::to_string(rr) + ") must be 'x'");
            break;
          }
          // A half-cell already claimed by a tile earlier in reading order is shared by two
          // anchors.
          if (claimed[rr][cc]) {
            Error(rows_[r].line, where + " overlaps another tile at half-cell (" +
                                     std::to_string(cc) + "," + std::to_string(rr) + ")");
            break;
          }
          claimed[rr][cc] = true;
        }
      }
    }
    // Run after every tile of the layer has claimed its half-cells, so a stray 'x' is reported
    // only when no tile took it.
    for (int r = 0; r < rows; ++r) {
      const std::string& text = rows_[r].text;
      for (int c = 0; c < static_cast<int>(text.size()); ++c) {
        if (text[c] == 'x' && !claimed[r][c]) {
          Error(rows_[r].line, "column " + std::to_string(c) + ": 'x' belongs to no tile");
        }
      }
    }
  }

  ParsedLayoutText out_;
  bool have_header_ = false;
  int layer_ = 0;
  std::vector<Row> rows_;
};

}  // namespace

ParsedLayoutText ParseLayoutText(std::string_view text) {
  return Parser().Run(text);
}
