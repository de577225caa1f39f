#pragma once

#include <algorithm>
#include <vector>

#include "engine/common/counted.h"
#include "engine/common/fields.h"

namespace KyC {

// An optional part of an object, such as a geometry's style. Copying the object copies the part.
// T is a KyRecord, or belongs to a family of kinds (see KyKind). KyTracked has the bodies of its accessors.
template <class T>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): its operator= takes a copy or a move
class KyPart {
 public:
  KyPart() = default;
  KyPart(KyOwner<T> object) : object_(std::move(object)) {}
  KyPart(const KyPart& other) : KyPart(CopyOf(other.get())) {}
  KyPart(KyPart&&) noexcept = default;
  KyPart& operator=(KyPart other) {
    std::swap(object_, other.object_);
    return *this;
  }

  // A part with a default object of class `Kind`.
  template <class Kind = T>
  static KyPart Fresh() {
    return KyOwner<T>(new Kind);
  }

  static KyPart CopyOf(const T* original) {
    if (!original) return {};
    if constexpr (HasKinds()) {
      return Narrow(original->Clone());
    } else {
      return KyOwner<T>(new T(*original));
    }
  }

  T* get() const { return object_.get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  void Save(KyStream& owner, const char* name, const KyPart& byDefault) const {
    if (object_) {
      owner.WriteObject(name, GetSaver(), byDefault ? byDefault.GetSaver() : nullptr);
    } else if (byDefault) {
      owner.WriteNull(name);
    }
  }

  // A kind that is unknown, or does not belong here, loads as no part. Without one, the kind stays.
  void Load(const KyStream& owner, const char* name) {
    if (owner.IsNull(name)) object_.reset();
    if (const std::optional<KyStream> stream = owner.ReadObject(name)) LoadFrom(*stream);
  }

 private:
  template <class>
  friend class KyPartList;

  void LoadFrom(const KyStream& stream) {
    if constexpr (HasKinds()) {
      int kind = object_ ? static_cast<int>(object_->GetType()) : 0;
      stream.Read("kind", kind);
      *this = Narrow(T::Create(static_cast<typename T::Type>(kind)));
    } else {
      *this = Fresh();
    }
    if (object_) object_->Load(stream);
  }

  static constexpr bool HasKinds() {
    return requires { typename T::Family; };
  }

  KyStream::Saver GetSaver() const {
    return [this](KyStream& stream) {
      if constexpr (HasKinds()) stream.Write("kind", static_cast<int>(object_->GetType()));
      object_->Save(stream);
    };
  }

  template <class Pointer>
  static KyPart Narrow(Pointer object) {
    T* narrowed = dynamic_cast<T*>(object.get());
    if constexpr (!std::is_base_of_v<KyCounted, T>) {
      if (narrowed) static_cast<void>(object.release());
    }
    return KyOwner<T>(narrowed);
  }

  KyOwner<T> object_;
};

// An ordered list of parts, such as an emitter's effectors. Copying the owner copies each of them.
template <class T>
class KyPartList {
 public:
  std::vector<KyPart<T>>& Items() { return items_; }
  const std::vector<KyPart<T>>& Items() const { return items_; }

  // Where the first item of that name is, or -1.
  int IndexOf(const auto& name) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const KyPart<T>& item) { return item->GetName() == name; });
    return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
  }

  void Save(KyStream& owner, const char* name, const KyPartList& byDefault) const {
    if (items_.empty() && byDefault.items_.empty()) return;
    std::vector<KyStream::Saver> saves;
    for (const KyPart<T>& item : items_) {
      if (item) saves.push_back(item.GetSaver());
    }
    owner.WriteObjects(name, saves);
  }

  // Items of kinds that are unknown are left out. Without a list, the items stay.
  void Load(const KyStream& owner, const char* name) {
    const std::optional<std::vector<KyStream>> streams = owner.ReadObjects(name);
    if (!streams) return;
    items_.clear();
    for (const KyStream& stream : *streams) {
      KyPart<T> item;
      item.LoadFrom(stream);
      if (item) items_.push_back(std::move(item));
    }
  }

 private:
  std::vector<KyPart<T>> items_;
};

// Makes `Self` a kind in a family such as the styles. The family's base class names itself `Family`, has an
// enumeration `Type` and a factory `Create`, and declares the four operations below as pure virtual.
template <class Self, class Base, typename Base::Type kCode>
class KyKind : public Base {
 public:
  using Family = typename Base::Family;
  static constexpr typename Base::Type kType = kCode;

  typename Base::Type GetType() const override { return kType; }
  KyOwner<Family> Clone() const override {
    return KyOwner<Family>(new Self(static_cast<const Self&>(*this)));
  }
  void Save(KyStream& stream) const override { SaveFields(static_cast<const Self&>(*this), stream); }
  void Load(const KyStream& stream) override { LoadFields(static_cast<Self&>(*this), stream); }
};

// A default object of whichever of the kinds has that type; null if none has.
template <class Kind, class... Others>
KyOwner<typename Kind::Family> CreateKind(typename Kind::Type type) {
  if (type == Kind::kType) return KyOwner<typename Kind::Family>(new Kind);
  if constexpr (sizeof...(Others) > 0) return CreateKind<Others...>(type);
  return nullptr;
}

// Copies the whole of `source` into `target` when both are of the same one of the kinds, else only what the
// family's base holds.
template <class Kind, class... Others>
void AssignKind(const typename Kind::Family& source, typename Kind::Family& target) {
  if (source.GetType() == Kind::kType && target.GetType() == Kind::kType) {
    static_cast<Kind&>(target) = static_cast<const Kind&>(source);
  } else if constexpr (sizeof...(Others) > 0) {
    AssignKind<Others...>(source, target);
  } else {
    target = source;
  }
}

}  // namespace KyC
