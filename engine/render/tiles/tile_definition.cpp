/*
 * Reads and writes tile-layer definitions as XML and makes file names for them. Parse loads the
 * text into a property tree, and Read takes the fields from it, with defaults for absent ones, and
 * refuses an unknown grid or senseless bounds. Write puts out the same element names that Read
 * looks up, so a change to one needs the same change in the other. File names are built from the
 * last component of a path and reduced to a small set of characters.
 */
#include "engine/render/tiles/tile_definition.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/system.h"

namespace KyC {
namespace {

namespace pt = boost::property_tree;

// Applies to the stem and the extension separately, so a whole name has at most 201 characters
// with its dot.
constexpr size_t kMaxBaseLength = 100;

// Compares backwards from the last character; the length test comes first so that the text is not
// read past its beginning.
bool EndsWithNoCase(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// Works through the source character by character, so the ampersands that it adds are not escaped
// again. The cast in the control-character test matters: where char is signed, the bytes of UTF-8
// letters are negative and would pass for control characters.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else if (c == '"')
      escaped += "&quot;";
    else if (c == '\'')
      escaped += "&apos;";
    else if (static_cast<unsigned char>(c) < 0x20)  // kept as they are, line ends too
      escaped += "&#" + std::to_string(static_cast<int>(c)) + ";";
    else
      escaped += c;
  }
  return escaped;
}

// Six digits after the point, as the file has always had them.
std::string Fixed(double value) {
  // Rounds, so 0.1234567 is written as 0.123457, and a bound may shift by up to half a millionth
  // of a degree when it is written and read again.
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(6);
  text << value;
  return text.str();
}

std::string Element(const char* name, const std::string& text, const char* indent = "  ") {
  return std::string(indent) + "<" + name + ">" + Escaped(text) + "</" + name + ">\n";
}

bool IsSafe(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

// No folders, no parent, no hidden file, nothing that a shell or a file system reads otherwise.
std::string Sanitized(std::string text, std::string_view instead) {
  // The order matters: separators become underscores first, then leading dots go, then the length
  // is cut. "../a b" becomes ".._a_b" and then "_a_b". A text of dots alone ends up empty and
  // gives the substitute.
  std::replace_if(text.begin(), text.end(), std::not_fn(IsSafe), '_');
  text.erase(0, text.find_first_not_of('.'));
  text.resize(std::min(text.size(), kMaxBaseLength));
  return text.empty() ? std::string(instead) : text;
}

std::string LastComponent(const std::string& path) {
  // Both kinds of slash count on every platform, since a definition may come from another one.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtensionOf(const std::string& path) {
  const std::string last = LastComponent(path);
  const size_t dot = last.rfind('.');
  // The dot is part of the result, and a leading dot does not begin an extension: "map.lrc" gives
  // ".lrc", ".map" gives nothing.
  return dot == std::string::npos || dot == 0 ? "" : last.substr(dot);
}

std::string StemOf(const std::string& path) {
  const std::string last = LastComponent(path);
  return last.substr(0, last.size() - ExtensionOf(path).size());
}

// The numbers are the enum's values, which Write puts out. Another number is refused, as its tiles
// would land in the wrong places.
std::optional<KyTileGrid> GridOf(int number) {
  if (number == 0) return KyTileGrid::kWebMercator;
  if (number == 1) return KyTileGrid::kGeographic;
  return std::nullopt;
}

std::optional<KyTileDefinition> Read(const pt::ptree& root) {
  // Throws if the element is absent, which Parse catches. The reads below do not throw: a missing
  // or unreadable value takes the default given.
  const pt::ptree& define = root.get_child("DataDefine");
  KyTileDefinition definition;
  definition.name = define.get("Name", "");
  definition.version = define.get("Version", 0);
  const std::optional<KyTileGrid> grid = GridOf(define.get("GeoGridType", 0));
  if (!grid) return std::nullopt;
  definition.grid = *grid;
  definition.sampleSize = define.get("SampleSize", 256);
  definition.fileExt = define.get("FileExt", "");
  definition.dataType = define.get("DataType", "");
  definition.localPath = define.get("LocalPath", "");
  definition.netPath = define.get("NetPath", "");
  definition.west = define.get("Range.West", -180.0);
  definition.east = define.get("Range.East", 180.0);
  definition.south = define.get("Range.South", -90.0);
  definition.north = define.get("Range.North", 90.0);
  definition.levelBegin = define.get("Range.LevelBegin", 0);
  definition.levelEnd = define.get("Range.LevelEnd", 18);
  // A sum with an infinity or a NaN in it is not finite, so one test covers the four bounds. Equal
  // bounds are refused, but equal levels are a definition of a single level.
  const bool sensible =
      std::isfinite(definition.west + definition.east + definition.south + definition.north) &&
      definition.west < definition.east && definition.south < definition.north &&
      definition.levelBegin >= 0 && definition.levelBegin <= definition.levelEnd;
  return sensible ? std::optional(definition) : std::nullopt;
}

}  // namespace

bool KyTileDefinition::LooksLikeOne(const std::string& text) {
  // Skips white space and the bytes of a UTF-8 byte order mark.
  const size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return first != std::string::npos && text[first] == '<';
}

std::optional<KyTileDefinition> KyTileDefinition::Parse(const std::string& text) {
  try {
    std::istringstream stream(text);
    pt::ptree root;
    pt::read_xml(stream, root);  // texts as they are: a folder may end in a space
    // Without a result it falls through to the same report as a parse error.
    if (std::optional<KyTileDefinition> definition = Read(root)) return definition;
  } catch (const pt::ptree_error&) {
  }
  Platform::Report("not a tile-layer definition, or one with an unknown grid, bounds or levels");
  return std::nullopt;
}

// BagSubRows and BagSubCols are constants here and Read ignores them, so other values in a parsed
// file are not carried over.
std::string KyTileDefinition::Write() const {
  const char* const inner = "    ";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataDefine>\n" + Element("Name", name) +
         Element("Version", std::to_string(version)) +
         Element("GeoGridType", std::to_string(static_cast<int>(grid))) +
         Element("SampleSize", std::to_string(sampleSize)) + Element("BagSubRows", "4") +
         Element("BagSubCols", "4") + Element("FileExt", fileExt) + Element("DataType", dataType) +
         Element("LocalPath", localPath) + Element("NetPath", netPath) + "  <Range>\n" +
         Element("West", Fixed(west), inner) + Element("East", Fixed(east), inner) +
         Element("South", Fixed(south), inner) + Element("North", Fixed(north), inner) +
         Element("LevelBegin", std::to_string(levelBegin), inner) +
         Element("LevelEnd", std::to_string(levelEnd), inner) + "  </Range>\n</DataDefine>\n";
}

bool KyTileDefinition::HoldsTerrain() const {
  // The length makes the match a whole one: "Terrain" passes, "myterrain" does not.
  return EndsWithNoCase(dataType, "terrain") && dataType.size() == 7;
}

KyString TileDefinitionFileName(const std::string& name, const std::string& fileExt,
                                const std::string& netPath) {
  // Sanitized also strips the dot that ExtensionOf leaves in front, so one is added back below.
  // "maps/My Map.lrc" gives "My_Map.lrc", and a name of ".." gives "layer.lrc".
  const std::string extension = EndsWithNoCase(fileExt, "vtpt") ? "vtc" : Sanitized(ExtensionOf(name), "lrc");
  return KyString(Sanitized(name.empty() ? netPath : StemOf(name), "layer") + "." + extension);
}

}  // namespace KyC
