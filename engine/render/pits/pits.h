#pragma once

#include <vector>

#include "engine/common/ky_string.h"
#include "engine/feature/geometry/pit.h"

namespace KyC {

// The pits dug in a scene's ground, by ID and by name. The scene keeps its own copy of each, so a change to
// the pit that was added does not reach it; a change to the copy does, and redraws.
class KyPits : public KyTracked {
 public:
  // Answers the copy's ID, which is unique in the process. Names need not be unique.
  std::int64_t AddPit(const KyString& name, const KyGeoPit& pit);
  // The scene's own pit, or null. By name: the first added of that name.
  KyGeoPit* GetPitByID(std::int64_t id) const;
  KyGeoPit* GetPitByName(const KyString& name) const;
  void RemovePitByID(std::int64_t id);
  // Every pit of that name.
  void RemovePitByName(const KyString& name);
  void RemoveAllPits();

  std::vector<const KyGeoPit*> GetList() const;
  // With their names, in the order added.
  std::vector<std::pair<KyString, const KyGeoPit*>> GetNamedList() const;
  // Changes whenever a pit may have.
  unsigned GetVersion() const { return version_; }

 protected:
  void OnPartChanged(KyTracked& part) override;

 private:
  struct Entry {
    KyString name;
    KyRef<KyGeoPit> pit;
  };

  void Touch();
  template <class Predicate>
  void RemoveIf(Predicate predicate);

  std::vector<Entry> entries_;
  unsigned version_ = 0;
};

}  // namespace KyC
