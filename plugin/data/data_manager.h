#pragma once

#include "engine/data/data_manager.h"
#include "plugin/binding/marshal_objects.h"

// Borrows the scene's data manager.
class KyADataManagerAPI : public Wrapper<KyADataManagerAPI, KyC::KyDataManager> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};
