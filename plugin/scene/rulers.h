#pragma once

#include "engine/globe/ruler_area.h"
#include "engine/globe/ruler_distance.h"
#include "engine/globe/ruler_height.h"
#include "plugin/binding/marshal_objects.h"

// Each borrows one of the scene's rulers. All that is measured stays in the ruler, so every wrapper of it
// sees the same measurement.
class KyARulerDistance : public Wrapper<KyARulerDistance, KyC::KyRulerDistance> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyARulerArea : public Wrapper<KyARulerArea, KyC::KyRulerArea> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyARulerHeight : public Wrapper<KyARulerHeight, KyC::KyRulerHeight> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};
