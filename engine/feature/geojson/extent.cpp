#include "engine/feature/geojson/extent.h"

#include <algorithm>

namespace KyC::GeoJson {
namespace {

// WGS 84, and the other common systems of longitude and latitude, by their OGC names and EPSG codes.
constexpr std::string_view kGeographicSystems[] = {
    "CRS84", "CRS84h", "CRS83", "CRS27", "WGS84", "4326", "4979", "4167", "4171", "4258",
    "4267",  "4269",   "4283",  "4490",  "4612",  "4617", "4674", "6318", "6668", "7844"};

// The last word of a name such as "urn:ogc:def:crs:EPSG::4326", or the code that older files give.
std::string GetSystem(const KyJson& crs) {
  const KyJson& properties = Member(crs, "properties");
  const KyJson& name =
      crs.is_string() ? crs : Member(properties, properties.contains("code") ? "code" : "name");
  const std::string text = name.is_string() ? name.get<std::string>() : Dump(name);
  return text.substr(text.find_last_of(":/") + 1);
}

}  // namespace

void CheckCrs(const KyJson& object) {
  const KyJson& crs = Member(object, "crs");
  if (crs.is_null() ||
      std::count(std::begin(kGeographicSystems), std::end(kGeographicSystems), GetSystem(crs)))
    return;
  throw Refusal{"the crs is not longitude and latitude"};
}

bool FitsBox(const KyGeometry& geometry, const KyJson& object) {
  const KyJson& box = Member(object, "bbox");
  if (!box.is_array() || box.size() < 4 ||
      !std::all_of(box.begin(), box.end(), std::mem_fn(&KyJson::is_number)))
    return true;
  const size_t axes = box.size() / 2;
  const auto within = [&](size_t axis, double value) {
    constexpr double kRounding = 1e-6;
    const double low = box[axis].get<double>();
    const double high = box[axes + axis].get<double>();
    const bool under = value < low - kRounding;
    const bool over = value > high + kRounding;
    // A box across the date line starts east of its end.
    return low > high ? !(under && over) : !under && !over;
  };
  bool fits = true;
  geometry.VisitPlaces([&](const KyPoint3d& place) {
    fits = fits && within(0, place.x) && within(1, place.y) && (axes < 3 || within(2, place.z));
  });
  return fits;
}

void DropBox(KyJson& json) {
  KyJson kept = KyJson::object();
  AppendAllBut(kept, json, {"bbox"});
  json = std::move(kept);
}

}  // namespace KyC::GeoJson
