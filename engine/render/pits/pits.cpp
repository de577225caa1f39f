/*
 * Holds the scene's pits as named copies in the order they were added. Adding, removing, or a
 * change reported through OnPartChanged() ends in Touch(), which raises the version that tells
 * users of the list to rebuild what they made from it. All removals go through RemoveIf().
 */
#include "engine/render/pits/pits.h"

#include <algorithm>
#include <functional>

namespace KyC {

std::int64_t KyPits::AddPit(const KyString& name, const KyGeoPit& pit) {
  auto copy = MakeRef<KyGeoPit>(pit);
  // Makes this the copy's owner, the part that OnPartChanged() is there for.
  copy->SetOwner(this);
  entries_.push_back({name, copy});
  Touch();
  return copy->GetID();
}

KyGeoPit* KyPits::GetPitByID(std::int64_t id) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.pit->GetID() == id; });
  return found == entries_.end() ? nullptr : found->pit.get();
}

KyGeoPit* KyPits::GetPitByName(const KyString& name) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : found->pit.get();
}

void KyPits::RemovePitByID(std::int64_t id) {
  RemoveIf([&](const Entry& entry) { return entry.pit->GetID() == id; });
}

void KyPits::RemovePitByName(const KyString& name) {
  RemoveIf([&](const Entry& entry) { return entry.name == name; });
}

void KyPits::RemoveAllPits() {
  RemoveIf([](const Entry&) { return true; });
}

std::vector<std::pair<KyString, const KyGeoPit*>> KyPits::GetNamedList() const {
  std::vector<std::pair<KyString, const KyGeoPit*>> named;
  for (const Entry& entry : entries_) named.emplace_back(entry.name, entry.pit.get());
  return named;
}

std::vector<const KyGeoPit*> KyPits::GetList() const {
  std::vector<const KyGeoPit*> pits;
  for (const Entry& entry : entries_) pits.push_back(entry.pit.get());
  return pits;
}

void KyPits::OnPartChanged(KyTracked& /*part*/) { Touch(); }

void KyPits::Touch() {
  // Raised before Changed(), so that whatever it sets off already reads the new version.
  ++version_;
  Changed();
}

// A removed pit lives on only while a feature or a script keeps it, and no longer as the scene's.
template <class Predicate>
void KyPits::RemoveIf(Predicate predicate) {
  // Stable, so the rest stay in the order added, on which GetPitByName() relies for the first of a
  // name. Unlike std::remove_if, it also leaves the removed entries whole behind the others, and
  // the loop below still needs their pits.
  const auto removed = std::stable_partition(entries_.begin(), entries_.end(), std::not_fn(predicate));
  // Nothing matched, so the version stays and nothing is rebuilt.
  if (removed == entries_.end()) return;
  for (auto entry = removed; entry != entries_.end(); ++entry) entry->pit->SetOwner(nullptr);
  entries_.erase(removed, entries_.end());
  Touch();
}

}  // namespace KyC
