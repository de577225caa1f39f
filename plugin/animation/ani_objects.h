#pragma once

#include "engine/render/animation/ani_objects.h"
#include "plugin/binding/marshal_objects.h"

// A bare one, from CreateAniObject, holds nothing.
class KyAAniObject : public Wrapper<KyAAniObject, KyC::KyAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniLayer : public Wrapper<KyAAniLayer, KyC::KyAniLayer, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniTerrain : public Wrapper<KyAAniTerrain, KyC::KyAniTerrain, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniFeature : public Wrapper<KyAAniFeature, KyC::KyAniFeature, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// The scene, camera, sun and sound have one of each in a scene, and so no settings.
class KyAAniScene : public Wrapper<KyAAniScene, KyC::KyAniScene, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAAniCamera : public Wrapper<KyAAniCamera, KyC::KyAniCamera, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAAniSun : public Wrapper<KyAAniSun, KyC::KyAniSun, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAAniAudio : public Wrapper<KyAAniAudio, KyC::KyAniAudio, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

// Its adding methods keep a copy of what they are given, and answer that copy.
class KyAAniObjGroup : public Wrapper<KyAAniObjGroup, KyC::KyAniObjGroup, KyAAniObject> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// A wrapper of the object's own kind.
FB::JSAPIPtr WrapAniObject(const FB::BrowserHostPtr& host, Holder<KyC::KyAniObject> object);

template <>
struct FB::Marshal<KyC::KyAniObject*> : MarshalPointer<KyAAniObject, &WrapAniObject> {};
