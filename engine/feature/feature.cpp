/*
 * Holds what a feature says of itself, and finds its place through its owner, the store, and its
 * folder handle. SwapState trades the contents but leaves the place, the lighting and the
 * animation where they are. Field lookups read numbers out of typed values or text.
 */
#include "engine/feature/feature.h"

#include <cstdlib>
#include <utility>

#include "engine/feature/feature_store.h"

namespace KyC {

// Ignored once the feature is in a store, where its id must not change under it.
void KyFeature::WishForID(std::int64_t id) {
  if (!GetStore()) place_.id = id;
}

KyFeatureStore* KyFeature::GetStore() const { return static_cast<KyFeatureStore*>(GetOwner()); }

KyFeatureFolder* KyFeature::GetParent() const {
  // The store's top is a folder as well, but callers see its children as having no parent.
  const bool atTop = GetStore() && place_.folder.Get() == &GetStore()->GetTop();
  return atTop ? nullptr : place_.folder.Get();
}

void KyFeature::SetFields(std::vector<KyField> fields) {
  fields_ = std::move(fields);
  Changed();
}

void KyFeature::SwapState(KyFeature& other) {
  std::swap(name_, other.name_);
  std::swap(description_, other.description_);
  std::swap(visible_, other.visible_);
  std::swap(highlight_, other.highlight_);
  std::swap(deleted_, other.deleted_);
  std::swap(geometry_, other.geometry_);
  std::swap(fields_, other.fields_);
  std::swap(remainder_, other.remainder_);
  // A geometry tells its new owner of its changes.
  Lend(geometry_);
  other.Lend(other.geometry_);
  Changed();
  other.Changed();
}

std::optional<double> KyFeature::GetFieldNumber(const KyString& name) const {
  for (const KyField& field : fields_) {
    // Several fields may share a name: one that holds no number is passed over for the next.
    if (field.name != name) continue;
    if (const std::optional<double> number = NumberIn(field)) return number;
  }
  return std::nullopt;
}

std::optional<double> KyFeature::NumberIn(const KyField& field) {
  if (const auto* whole = std::get_if<std::int64_t>(&field.value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&field.value)) return *real;
  if (const auto* text = std::get_if<std::string>(&field.value)) {
    char* end = nullptr;
    const double number = std::strtod(text->c_str(), &end);
    // The whole text must be used up: "12.5" counts, while "12 m" and an empty text do not.
    if (end != text->c_str() && *end == '\0') return number;
  }
  return std::nullopt;
}

}  // namespace KyC
