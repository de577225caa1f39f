#pragma once

#include "engine/data/data_source.h"
#include "plugin/binding/marshal_objects.h"

// Borrows a data source from the data manager.
class KyADataSourceAPI : public Wrapper<KyADataSourceAPI, KyC::KyDataSource> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyDataSource*> : MarshalPointer<KyADataSourceAPI> {};
