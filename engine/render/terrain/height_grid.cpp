/*
 * Reads an ASCII grid of heights into memory and interpolates between its cells. Parsing goes once
 * through the text, word by word: first the header's pairs, in any order, then checks on the size
 * they give, then the heights. A refusal at any step reports its reason and yields nothing, so no
 * half-filled grid gets out. A cell without data is stored as NaN, and the lookup counts on that
 * to notice it.
 */
#include "engine/render/terrain/height_grid.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/system.h"

namespace KyC {
namespace {

// 67,108,864 cells, which take 256 MiB as floats. The bound also keeps both counts well within an
// int.
constexpr double kMaxCells = 1 << 26;

// Splits a text at white space without copying it. The words are views into the text, which must
// outlive them.
class Words {
 public:
  explicit Words(std::string_view text) : text_(text) {}

  std::string_view Next() {
    const std::string_view word = Peek();
    // Measured from the end of the word, so the white space before it is passed too. At the end of
    // the text the word is empty and the position stays at the end.
    at_ = static_cast<size_t>(word.data() + word.size() - text_.data());
    return word;
  }
  std::string_view Peek() const {
    // The minimum turns "not found" into the end of the text, so that the substring below is empty
    // rather than out of range.
    const size_t start = std::min(text_.find_first_not_of(" \t\r\n", at_), text_.size());
    const size_t end = std::min(text_.find_first_of(" \t\r\n", start), text_.size());
    return text_.substr(start, end - start);
  }
  // Left to read, at the least.
  size_t Remaining() const { return text_.size() - at_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

std::optional<double> NumberOf(std::string_view word) {
  if (word.empty() || word.size() > 64) return std::nullopt;
  // strtod needs a terminating zero, which a view into the text does not have.
  const std::string copy(word);
  char* end = nullptr;
  const double number = std::strtod(copy.c_str(), &end);
  // The whole word must be a number: 12abc stops at the a and is refused, and so are inf and nan.
  if (end != copy.c_str() + copy.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// This is what ends the header: the first height starts with a digit, a sign or a point, not with
// a letter.
bool IsKeyWord(std::string_view word) {
  return !word.empty() && std::isalpha(static_cast<unsigned char>(word.front()));
}

// Ignores the case of the word only; the key must be given in lower case.
bool IsKey(std::string_view word, std::string_view key) {
  if (word.size() != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(word[i])) != key[i]) return false;
  }
  return true;
}

std::nullopt_t Refuse(const char* why) {
  Platform::Report(std::string("not an ASCII grid of heights: ") + why);
  return std::nullopt;
}

// The values that the header gives.
struct Header {
  std::optional<double> columns;
  std::optional<double> rows;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> cellSize;
  double noData = -9999;
  bool centred = false;
};

// False if the key is not one of the header's.
bool SetHeaderValue(Header& header, std::string_view key, double value) {
  if (IsKey(key, "ncols"))
    header.columns = value;
  else if (IsKey(key, "nrows"))
    header.rows = value;
  else if (IsKey(key, "xllcorner") || IsKey(key, "xllcenter"))
    header.x = value, header.centred = IsKey(key, "xllcenter");
  else if (IsKey(key, "yllcorner") || IsKey(key, "yllcenter"))
    header.y = value;
  else if (IsKey(key, "cellsize"))
    header.cellSize = value;
  else if (IsKey(key, "nodata_value"))
    header.noData = value;
  else
    return false;
  return true;
}

}  // namespace

std::optional<KyHeightGrid> KyHeightGrid::ParseAscii(std::string_view text) {
  Words words(text);
  Header header;
  while (IsKeyWord(words.Peek())) {
    const std::string_view key = words.Next();
    const std::optional<double> value = NumberOf(words.Next());
    if (!value) return Refuse("a header value is missing");
    if (!SetHeaderValue(header, key, *value)) return Refuse("the header has an unknown key");
  }
  const auto& [columns, rows, x, y, cellSize, noData, centred] = header;
  if (!columns || !rows || !x || !y || !cellSize) return Refuse("the header lacks a value");
  // Tested while still doubles, so that a fractional or huge count is refused before the casts to
  // int. Two each way is the least that interpolation needs.
  const bool whole =
      *columns >= 2 && *rows >= 2 && std::floor(*columns) == *columns && std::floor(*rows) == *rows;
  if (!whole || *cellSize <= 0 || *columns * *rows > kMaxCells) return Refuse("its size is not sensible");
  // Every height takes two characters at least, with the space after it.
  if (*columns * *rows * 2 - 1 > static_cast<double>(words.Remaining()))
    return Refuse("it holds fewer heights");

  KyHeightGrid grid;
  grid.columns_ = static_cast<int>(*columns);
  grid.rows_ = static_cast<int>(*rows);
  grid.cellSize_ = *cellSize;
  // A centred header names the middle of the south-western cell, and half a cell less is its outer
  // edge: x = 10 with cells of 0.5 gives 9.75.
  grid.west_ = *x - (centred ? *cellSize / 2 : 0);
  grid.south_ = *y - (centred ? *cellSize / 2 : 0);
  grid.heights_.reserve(static_cast<size_t>(*columns * *rows));
  while (grid.heights_.size() < grid.heights_.capacity()) {
    const std::optional<double> height = NumberOf(words.Next());
    if (!height) return Refuse("a height is missing or not a number");
    // Compared before the narrowing to float, which would make a marker such as -9999.9 differ
    // from the header's double.
    grid.heights_.push_back(*height == noData ? std::numeric_limits<float>::quiet_NaN()
                                              : static_cast<float>(*height));
  }
  return grid;
}

std::optional<double> KyHeightGrid::HeightAt(double longitude, double latitude) const {
  // In cells, from the centre of the north-western one.
  const double across = (longitude - west_) / cellSize_ - 0.5;
  const double down = (south_ + rows_ * cellSize_ - latitude) / cellSize_ - 0.5;
  // Put as a negation so that a NaN place fails too. The outer half of the edge cells is refused,
  // as it does not lie between centres.
  if (!(across >= 0 && down >= 0 && across <= columns_ - 1 && down <= rows_ - 1)) return std::nullopt;
  // On the last centre the cell steps back by one, so that its neighbour exists: with 4 columns,
  // across = 3 gives column 2 and u = 1.
  const int column = std::min(static_cast<int>(across), columns_ - 2);
  const int row = std::min(static_cast<int>(down), rows_ - 2);
  const double u = across - column;
  const double v = down - row;
  const auto at = [&](int c, int r) { return double{heights_[static_cast<size_t>(r) * columns_ + c]}; };
  const double height = (at(column, row) * (1 - u) + at(column + 1, row) * u) * (1 - v) +
                        (at(column, row + 1) * (1 - u) + at(column + 1, row + 1) * u) * v;
  // One NaN among the four cells makes the sum NaN, even where its weight is 0.
  if (std::isnan(height)) return std::nullopt;
  return height;
}

// The cells' outer edges, which lie half a cell beyond the places where HeightAt has an answer.
KyRect2d KyHeightGrid::GetBounds() const {
  return {west_, south_ + rows_ * cellSize_, west_ + columns_ * cellSize_, south_};
}

}  // namespace KyC
