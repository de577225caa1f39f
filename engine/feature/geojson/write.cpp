/*
 * Writes a feature store as one GeoJSON FeatureCollection. CollectionWriter walks the folders
 * depth first while it is constructed, gathering a line for each feature that is not deleted, and
 * GetText then puts the collection's head around those lines. Members kept in the remainders are
 * written back, but a box that its features or geometry no longer fit is dropped.
 */
#include "engine/feature/geojson/extent.h"
#include "engine/feature/geojson/geojson.h"
#include "engine/feature/geojson/geometries.h"
#include "engine/feature/geojson/properties.h"

namespace KyC::GeoJson {
namespace {

// `settings` comes with what places the feature among the folders.
KyJson WriteFeature(const KyFeature& feature, KyJson settings) {
  const KyJson remainder = Parse(feature.GetRemainder());
  const KyGeometry* geometry = feature.GetGeometry();
  if (!feature.IsVisible()) settings["visible"] = false;

  KyJson written = {{"type", "Feature"}};
  // An id in the remainder wins over the feature's own, and a null one there means that none is
  // written.
  const KyJson id = remainder.value("id", KyJson(feature.GetID()));
  if (!id.is_null()) written["id"] = id;
  written["properties"] = WriteProperties(feature, remainder.value("properties", KyJson::object()));
  written["geometry"] =
      geometry ? WriteGeometry(*geometry, Member(remainder, "geometry"), settings) : KyJson();
  AppendAllBut(written, remainder, {"id", "properties", "geometry"});
  if (geometry && !FitsBox(*geometry, remainder)) DropBox(written);
  // Comes last, since WriteGeometry adds to the settings too. A feature without settings stays
  // plain GeoJSON.
  if (!settings.empty()) Append(written, kOwnMember, std::move(settings));
  return written;
}

// Writes one feature to a line, in one flat list, so that other tools see those in folders too.
class CollectionWriter {
 public:
  CollectionWriter(const KyFeatureStore& store, const KyJsonText& remainder) : remainder_(Parse(remainder)) {
    WriteAll(store.GetAllFeatures(), 0);
  }

  std::string GetText() const {
    KyJson head = {{"type", "FeatureCollection"}};
    AppendAllBut(head, remainder_, {});
    std::string text = Dump(head);
    // Takes off the closing brace so that the features can follow. The head has at least its type,
    // so the comma after it is right.
    text.pop_back();
    return text.append(",\"features\":[").append(lines_).append("\n]}\n");
  }

 private:
  // Folders are numbered from 1.
  void WriteAll(const KyFeatureArray& features, int folderNumber) {
    for (const KyRef<KyFeature>& feature : features) {
      // A deleted folder takes its whole content with it.
      if (feature->IsDeleted()) continue;
      const auto* folder = dynamic_cast<const KyFeatureFolder*>(feature.get());
      KyJson settings = KyJson::object();
      // A folder comes before its content: folder 1 holding folder 2 holding a feature gives
      // {"folder": 1}, {"folder": 2, "in": 1} and {"in": 2}.
      if (folder) settings["folder"] = ++folderCount_;
      if (folderNumber > 0) settings["in"] = folderNumber;
      lines_.append(lines_.empty() ? "\n" : ",\n").append(Dump(WriteFeature(*feature, std::move(settings))));
      // The collection's box has to hold every written feature, so the first that falls outside
      // removes it. GetText writes the head only after the walk and so sees this.
      if (feature->GetGeometry() && !FitsBox(*feature->GetGeometry(), remainder_)) DropBox(remainder_);
      if (folder) WriteAll(folder->GetFeatureArray(), folderCount_);
    }
  }

  KyJson remainder_;
  std::string lines_;
  int folderCount_ = 0;
};

}  // namespace
}  // namespace KyC::GeoJson

std::string KyC::WriteGeoJson(const KyFeatureStore& store) {
  return WriteGeoJson(store, store.GetRemainder());
}

std::string KyC::WriteGeoJson(const KyFeatureStore& store, const KyJsonText& remainder) {
  return GeoJson::CollectionWriter(store, remainder).GetText();
}
