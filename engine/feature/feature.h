#pragma once

#include <optional>
#include <vector>

#include "engine/feature/field.h"
#include "engine/feature/geometry/geometry.h"

namespace KyC {

class KyFeature;
class KyFeatureFolder;
class KyFeatureStore;

using KyFeatureArray = std::vector<KyRef<KyFeature>>;

// How an animation shows a feature at present. 1 everywhere is how it is drawn without one.
struct KyFeatureAnimation {
  double lineGrowth = 1;  // the share of its lines' length that is drawn, from their start
  double clipGrowth = 1;  // the share of its bodies' height that is drawn, from their foot
  float clipAngle = 0;    // degrees by which the plane that cuts the bodies leans, falling toward the north
  double opacity = 1;     // times the alpha of each of its colours

  bool operator==(const KyFeatureAnimation&) const = default;
};

enum class KyEModifyFlag { kDeleted = 8 };

// One object of a map. It is in at most one place: at the top of a store, or in a folder.
class KyFeature : public KyCounted {
 public:
  enum class Type { kPlain = 0, kFolder = 1 };

  KyFeature() = default;
  // Features are shared, and copied only by Clone.
  KyFeature& operator=(const KyFeature&) = delete;
  ~KyFeature() override = default;

  virtual Type GetType() const { return Type::kPlain; }
  // The copy is in no store or folder, and has no id.
  virtual KyRef<KyFeature> Clone() const { return new KyFeature(*this); }

  // Unique in its store, which gives it; 0 until then.
  std::int64_t GetID() const { return place_.id; }
  // Before it is added: the id that it should have, if that is free.
  void WishForID(std::int64_t id);
  // Greater for one that came into its store later.
  std::int64_t GetArrival() const { return place_.arrival; }
  KyFeatureStore* GetStore() const;
  KyFeatureFolder* GetParent() const;

  const KyString& GetName() const { return name_; }
  void SetName(const KyString& value) { Change(name_, value); }
  const KyString& GetDescription() const { return description_; }
  void SetDescription(const KyString& value) { Change(description_, value); }
  bool IsVisible() const { return visible_; }
  virtual void SetVisible(bool value) { Change(visible_, value); }
  bool IsHighlight() const { return highlight_; }
  virtual void SetHighlight(bool value) { Change(highlight_, value); }

  // Lit by the pointer: selected, or under it. Only the scene sets these; they are no part of a copy or file.
  enum class Lit { kSelected = 1, kHovered = 2 };
  bool IsLit() const { return highlight_ || lit_.value != 0; }
  bool IsLit(Lit why) const { return lit_.value & static_cast<int>(why); }
  virtual void SetLit(Lit why, bool value) {
    const int bit = static_cast<int>(why);
    Change(lit_.value, value ? lit_.value | bit : lit_.value & ~bit);
  }

  // Only animations set this; it is no part of a copy or file, nor of an edit.
  const KyFeatureAnimation& GetAnimation() const { return animation_.value; }
  void SetAnimation(const KyFeatureAnimation& value) { Change(animation_.value, value); }

  // A deleted feature keeps its place, but is neither drawn nor saved.
  bool IsDeleted() const { return deleted_; }
  virtual void MarkModifyFlag(KyEModifyFlag flag) {
    Change(deleted_, deleted_ || flag == KyEModifyFlag::kDeleted);
  }

  KyGeometry* GetGeometry() const { return Lend(geometry_); }
  void SetGeometryCopy(const KyGeometry* geometry) { ReplaceByCopy(geometry_, geometry); }
  void SetGeometryDirectly(KyRef<KyGeometry> geometry) { Replace(geometry_, std::move(geometry)); }

  const std::vector<KyField>& GetFields() const { return fields_; }
  void SetFields(std::vector<KyField> fields);
  int GetFieldCount() const { return static_cast<int>(fields_.size()); }
  // Nothing unless that field holds a number, or a text that is one.
  std::optional<double> GetFieldNumber(const KyString& name) const;
  // The field's number, or the number that its text is.
  static std::optional<double> NumberIn(const KyField& field);

  // What its file said of it beyond all the above. Only that file's writer understands it.
  const KyJsonText& GetRemainder() const { return remainder_; }
  void SetRemainder(KyJsonText remainder) { remainder_ = std::move(remainder); }

  // Trades all that it is, but its place and what a folder holds, with another feature: how an edit is
  // undone and redone.
  void SwapState(KyFeature& other);

 protected:
  KyFeature(const KyFeature&) = default;

 private:
  friend class KyFeatureFolder;
  friend class KyFeatureStore;

  // A feature's owner is its store, however deep in folders it lies.
  struct Place {
    Place() = default;
    Place(const Place&) {}
    Place& operator=(const Place&) = delete;
    ~Place() = default;
    std::int64_t id = 0;
    std::int64_t arrival = 0;
    KyHandle<KyFeatureFolder> folder;
  } place_;

  KyString name_;
  KyString description_;
  bool visible_ = true;
  bool highlight_ = false;
  // What belongs to this very feature: a copy starts without it.
  template <class T>
  struct Own {
    Own() = default;
    Own(const Own&) {}
    Own& operator=(const Own&) { return *this; }
    ~Own() = default;
    T value{};
  };
  Own<int> lit_;  // bits of Lit
  Own<KyFeatureAnimation> animation_;
  bool deleted_ = false;
  KyPart<KyGeometry> geometry_;
  std::vector<KyField> fields_;
  KyJsonText remainder_;
};

}  // namespace KyC
