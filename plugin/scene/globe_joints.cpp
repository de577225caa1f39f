// The scene object's names that join, cut back and link the pipelines that are selected or in a dataset.

#include "engine/feature/toolkit/pipeline_joints.h"
#include "plugin/data/dataset.h"
#include "plugin/features/feature.h"
#include "plugin/features/geometry.h"
#include "plugin/scene/globe.h"
#include "plugin/styles/line_styles.h"

namespace {

using namespace KyC;
using Settings = KyAGlobeAPI::JointSettings;
using SharedStyle = std::shared_ptr<KyPipeLineStyle3D>;

// A style that the scene object shares with the wrappers of it.
struct DefaultJointStyle {
  SharedStyle style;
};

}  // namespace

template <>
struct FB::Marshal<DefaultJointStyle> {
  static constexpr ScriptType kType = Marshal<KyStyle*>::kType;
  static variant Write(const DefaultJointStyle& shared, const BrowserHostPtr& host) {
    return shared.style ? WrapStyle(host, Holder<KyStyle>::Share(shared.style)) : nullptr;
  }
};

namespace {

Ky3DScene* SceneOf(const KyAGlobeAPI& globe) {
  return globe.Get() ? globe.Get()->GetGlobe3DScene() : nullptr;
}

std::vector<KyFeature*> SelectedOf(const KyAGlobeAPI& globe) {
  Ky3DScene* scene = SceneOf(globe);
  return scene ? scene->GetRenderArgs()->GetRenderSelection()->GetList() : std::vector<KyFeature*>{};
}

// Every feature of a dataset of features, those in folders too, in the order of its tree.
std::vector<KyFeature*> FeaturesOf(KyDataset& dataset) {
  std::vector<KyFeature*> features;
  KyFeatureStore* store = dataset.IsFeatureDataset() ? dataset.GetFeatures() : nullptr;
  if (!store) return features;
  for (const KyRef<KyFeature>& top : store->GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) { features.push_back(&feature); });
  }
  return features;
}

KyGeometry* GeometryOf(const KyFeature* feature) { return feature ? feature->GetGeometry() : nullptr; }

// How often each end of each pipeline was joined.
struct EndCounts {
  explicit EndCounts(size_t count) : heads(count), tails(count) {}
  std::vector<int> heads;
  std::vector<int> tails;
};

// Joins each pipeline to every feature after it, and `count`s the ends of the pair (i, j) that the join code
// names. Once the later ones are done, the ends of the pipeline that were joined more often than `most` lose
// their joint, which could reach only one partner.
template <class Count>
void JoinAll(const std::vector<KyFeature*>& features, bool moveEnds, double tolerance, int most,
             Count count) {
  EndCounts counts(features.size());
  for (size_t i = 0; i < features.size(); ++i) {
    KyGeometry* pipeline = GeometryOf(features[i]);
    if (!PipelineStyleOf(pipeline)) continue;
    for (size_t j = i + 1; j < features.size(); ++j) {
      count(counts, i, j, ButtjointPipeline(pipeline, GeometryOf(features[j]), true, moveEnds, tolerance));
    }
    CancelPipelineJoint(pipeline, counts.heads[i] > most, counts.tails[i] > most);
  }
}

// The selection counts only the ends of the earlier pipeline of each pair.
void ButtjointSelPipeline(KyAGlobeAPI& globe, bool moveEnds, double tolerance) {
  const std::vector<KyFeature*> selected = SelectedOf(globe);
  if (selected.size() < 2) return;
  JoinAll(selected, moveEnds, tolerance, 2, [](EndCounts& counts, size_t i, size_t, int code) {
    if (code > 1) ++counts.tails[i];
    if (code == 0 || code == 1) ++counts.heads[i];
  });
  SceneOf(globe)->Refresh();
}

// A dataset counts the ends of both pipelines of each pair.
void ButtjointPipelineDataset(KyDataset& dataset, bool moveEnds, double tolerance) {
  JoinAll(FeaturesOf(dataset), moveEnds, tolerance, 1, [](EndCounts& counts, size_t i, size_t j, int code) {
    if (code < 0 || code > 3) return;
    ++(code >= 2 ? counts.tails : counts.heads)[i];
    ++(code % 2 == 1 ? counts.tails : counts.heads)[j];
  });
}

void CancelPipelineDatasetJoint(KyDataset& dataset, bool head, bool tail) {
  for (KyFeature* feature : FeaturesOf(dataset)) CancelPipelineJoint(GeometryOf(feature), head, tail);
}

void CancelSelPipelineJoint(KyAGlobeAPI& globe, bool head, bool tail) {
  for (KyFeature* feature : SelectedOf(globe)) CancelPipelineJoint(GeometryOf(feature), head, tail);
}

void DecjointSelPipeline(KyAGlobeAPI& globe, double head, double tail) {
  for (KyFeature* feature : SelectedOf(globe)) DecjointPipeline(GeometryOf(feature), head, tail);
}

// The first selected feature with a geometry, and the next after it that has one too.
struct JointPair {
  KyFeature* first = nullptr;
  KyFeature* second = nullptr;
};

std::optional<JointPair> FirstPairOf(const std::vector<KyFeature*>& selected) {
  const auto hasGeometry = [](const KyFeature* feature) { return GeometryOf(feature) != nullptr; };
  const auto first = std::find_if(selected.begin(), selected.end(), hasGeometry);
  if (first == selected.end()) return std::nullopt;
  const auto second = std::find_if(first + 1, selected.end(), hasGeometry);
  if (second == selected.end()) return std::nullopt;
  return JointPair{*first, *second};
}

// A joint piece links the ends of the pair that lie nearest each other.
KyRef<KyGeoPolyline3D> JointPieceOf(const JointPair& pair, const KyPipeLineStyle3D* style) {
  constexpr int kNearestEnds = -1;
  return InsertJointPipeline(pair.first->GetGeometry(), pair.second->GetGeometry(), style, kNearestEnds,
                             true);
}

// In the given style, or the scene object's default one for none.
KyRef<KyGeometry> InsertJointGeometry(KyAGlobeAPI& globe, const KyPipeLineStyle3D* style) {
  const std::optional<JointPair> pair = FirstPairOf(SelectedOf(globe));
  if (!pair) return nullptr;
  return JointPieceOf(*pair, style ? style : globe.GetJointSettings()->defaultStyle.get());
}

// A layer takes no feature that it holds none of, or whose features belong elsewhere.
bool Refuses(KyLayer& layer) { return !layer.GetFeatures() || !layer.AllowsEdits(); }

// A feature with the attributes of the original but no values, and none of what a folder holds.
KyRef<KyFeature> BlankCopyOf(const KyFeature& original) {
  KyRef<KyFeature> copy = original.KyFeature::Clone();
  std::vector<KyField> fields = copy->GetFields();
  for (KyField& field : fields) field.value = std::monostate{};
  copy->SetFields(std::move(fields));
  return copy;
}

// Null when the layer refuses the new feature, whichever layer it is.
KyRef<KyFeature> InsertJointFeature(KyAGlobeAPI& globe, bool toDestination) {
  Ky3DScene* scene = SceneOf(globe);
  const std::optional<JointPair> pair = FirstPairOf(SelectedOf(globe));
  if (!pair) return nullptr;
  KyLayer* layer = toDestination ? scene->GetDestLayerFeatureAdd() : KyLayer::Of(*pair->first);
  if (!layer) layer = toDestination ? nullptr : KyLayer::Of(*pair->second);
  if (!layer || Refuses(*layer)) return nullptr;

  KyRef<KyGeoPolyline3D> piece = JointPieceOf(*pair, globe.GetJointSettings()->defaultStyle.get());
  if (!piece) return nullptr;
  KyRef<KyFeature> feature = BlankCopyOf(*pair->first);
  feature->SetGeometryDirectly(std::move(piece));
  if (!layer->GetFeatures()->AddFeature(feature)) return nullptr;
  scene->Refresh();
  return feature;
}

DefaultJointStyle GetDefaultStyle(const Settings& settings) { return {settings.defaultStyle}; }

// Keeps a copy of a pipe-line style; any other style, or none, clears it.
void SetDefaultStyle(Settings& settings, const KyStyle* style) {
  if (style && style == settings.defaultStyle.get()) return;
  const auto* pipe = dynamic_cast<const KyPipeLineStyle3D*>(style);
  settings.defaultStyle = pipe ? std::make_shared<KyPipeLineStyle3D>(*pipe) : nullptr;
}

}  // namespace

void KyAGlobeAPI::DeclareJoints(Names& names) {
  names.Method("ButtjointSelPipeline", &ButtjointSelPipeline)
      .Method("ButtjointPipelineDataset",
              [](KyAGlobeAPI&, KyDataset& dataset, bool moveEnds, double tolerance) {
                ButtjointPipelineDataset(dataset, moveEnds, tolerance);
              })
      .Method("ButtjointSelPipeline1",
              [](KyAGlobeAPI& globe) {
                ButtjointSelPipeline(globe, false, globe.GetJointSettings()->buttjointTolerance);
              })
      .Method("ButtjointPipelineDataset1",
              [](KyAGlobeAPI& globe, KyDataset& dataset) {
                ButtjointPipelineDataset(dataset, false, globe.GetJointSettings()->buttjointTolerance);
              })
      .Method("InsertJointPipeline1", &InsertJointGeometry)
      .Method("InsertJointPipeline", &InsertJointFeature)
      .Method("CancelSelPipelineJoint", &CancelSelPipelineJoint)
      .Method("CancelPipelineDatasetJoint",
              [](KyAGlobeAPI&, KyDataset& dataset, bool head, bool tail) {
                CancelPipelineDatasetJoint(dataset, head, tail);
              })
      .Method("DecjointSelPipeline", &DecjointSelPipeline);
  names.Via<&KyAGlobeAPI::GetJointSettings>()
      .Field("ButtjointTolerance", &Settings::buttjointTolerance)
      .Field("DecjointValue", &Settings::decjointValue)
      .Property("DefaultJointPipelineStyle", &GetDefaultStyle, &SetDefaultStyle);
}
