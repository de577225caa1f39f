#pragma once

#include <cmath>

#include "engine/feature/feature_store.h"
#include "engine/render/features/object_ranges.h"
#include "engine/render/features/pass.h"
#include "engine/render/features/pick_shapes.h"
#include "engine/render/render_args.h"

namespace KyC {

class KyDataset;

// What all kinds of layer share: an identity, and the settings that say whether and how it shows.
class KyLayer : public KyTracked {
 public:
  enum class Type { kMemory = 1, kFeatures = 2, kImageTiles = 3, kPointTiles = 4 };

  // The layer that the feature is in, if any: for a feature of a dataset, the first layer that shows it.
  static KyLayer* Of(const KyFeature& feature);

  explicit KyLayer(const KyString& name);

  virtual Type GetType() const = 0;
  virtual std::unique_ptr<KyLayer> Clone() const = 0;
  // Null for a kind of layer that has no features.
  virtual KyFeatureStore* GetFeatures() = 0;
  virtual KyRect2d GetBounds() const = 0;
  // The levels of its tiles; 0 for a layer without any.
  virtual int GetBeginLevel() const { return 0; }
  virtual int GetEndLevel() const { return 0; }
  virtual bool Save() = 0;
  virtual bool SaveAs(const KyString& path) = 0;
  // The dataset that it shows, if any.
  virtual KyDataset* GetDataset() const { return nullptr; }
  // False for a kind of layer whose features belong elsewhere, whatever IsEditable was set to.
  virtual bool AllowsEdits() const { return true; }

  virtual void Update(double seconds) = 0;
  // For a frame in which the layer is shown: once, and then for each pass.
  virtual void Prepare(KyRenderArgs& args) = 0;
  virtual void Draw(KyPass pass, KyRenderArgs& args) = 0;
  // Among what the last frame drew of it.
  virtual void Pick(const KyPickQuery& /*query*/, std::optional<KyPickHit>& /*best*/) const {}
  bool IsShownIn(const KyView& view) const;

  // Unique in the process.
  int GetID() const { return id_; }
  const KyString& GetName() const { return name_; }
  const KyString& GetCaption() const { return settings_.caption; }
  void SetCaption(const KyString& value) { settings_.caption = value; }

  bool IsVisible() const { return settings_.visible; }
  void SetVisible(bool value) { Change(settings_.visible, value); }
  bool IsSelectable() const { return settings_.selectable; }
  void SetSelectable(bool value) { settings_.selectable = value; }
  bool IsEditable() const { return settings_.editable && AllowsEdits(); }
  void SetEditable(bool value) { settings_.editable = value; }
  float GetOpaque() const { return settings_.opaque; }
  void SetOpaque(float value) {
    if (!std::isnan(value)) Change(settings_.opaque, value);
  }

  // Whether it is its scene's destination for the features that the person draws.
  bool IsDestLayerFeatureAdd() const;

  // Limits. One of 0 or less is none.
  double GetMaxVisibleAltitude() const { return settings_.maxAltitude; }
  void SetMaxVisibleAltitude(double value) { Change(settings_.maxAltitude, value); }
  double GetMinVisibleAltitude() const { return settings_.minAltitude; }
  void SetMinVisibleAltitude(double value) { Change(settings_.minAltitude, value); }
  double GetObjectMaxVisibleDistance() const { return settings_.objects.maxDistance; }
  void SetObjectMaxVisibleDistance(double value) { Change(settings_.objects.maxDistance, value); }
  double GetObjectMinVisibleDistance() const { return settings_.objects.minDistance; }
  void SetObjectMinVisibleDistance(double value) { Change(settings_.objects.minDistance, value); }
  double GetObjectMaxVisiblePixelSize() const { return settings_.objects.maxPixelSize; }
  void SetObjectMaxVisiblePixelSize(float value) { Change(settings_.objects.maxPixelSize, value); }
  double GetObjectMinVisiblePixelSize() const { return settings_.objects.minPixelSize; }
  void SetObjectMinVisiblePixelSize(float value) { Change(settings_.objects.minPixelSize, value); }
  bool IsOnlyShowMostNearRange() const { return settings_.objects.onlyMostNear; }
  void SetOnlyShowMostNearRange(bool value) { Change(settings_.objects.onlyMostNear, value); }

  // All of the above at once, as a workspace keeps them.
  struct Settings {
    KyString caption;
    bool visible = true;
    bool selectable = true;
    bool editable = true;
    float opaque = 1;
    double minAltitude = -1;  // of the eye
    double maxAltitude = -1;
    KyObjectRanges objects = {};

    // The object ranges list theirs.
    static void Fields(auto&& visit) {
      visit("caption", &Settings::caption);
      visit("visible", &Settings::visible);
      visit("selectable", &Settings::selectable);
      visit("editable", &Settings::editable);
      visit("opaque", &Settings::opaque);
      visit("minAltitude", &Settings::minAltitude);
      visit("maxAltitude", &Settings::maxAltitude);
    }
  };
  const Settings& GetSettings() const { return settings_; }
  void SetSettings(const Settings& settings) {
    settings_ = settings;
    Changed();
  }

 protected:
  const KyObjectRanges& GetObjectRanges() const { return settings_.objects; }
  void CopySettingsFrom(const KyLayer& other) { settings_ = other.settings_; }

 private:
  int id_;
  KyString name_;
  Settings settings_;
};

}  // namespace KyC
