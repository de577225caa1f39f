/*
 * Declares the script wrappers of the engine's animation effects, in a hierarchy that follows how
 * settings are shared. Wrapper takes the class itself, the engine type and, below the root, the
 * wrapper it extends, so a kind adds its own names to its base's. Kinds with nothing to add go
 * through KyAAniPlainEffect. The Marshal specialization at the end ties KyAniEffect* to
 * WrapAniEffect, which chooses among these classes.
 */
#pragma once

#include "engine/render/animation/ani_change_effects.h"
#include "engine/render/animation/ani_placing_effects.h"
#include "engine/render/animation/ani_value_effects.h"
#include "plugin/binding/marshal_objects.h"

// A bare one, from CreateAniEffect, holds nothing.
class KyAAniEffect : public Wrapper<KyAAniEffect, KyC::KyAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// An effect kind with no settings of its own beyond those of `Base`.
template <class Self, class Engine, class Base>
class KyAAniPlainEffect : public Wrapper<Self, Engine, Base> {
 public:
  using Wrapper<Self, Engine, Base>::Wrapper;
  // Empty, so the base's names are the whole set. FB::Names<Self> is written out because the short
  // Names is a member of the base, and a base that depends on template parameters isn't searched
  // for a plain name.
  static void Declare(FB::Names<Self>&) {}
};

// The third argument, KyAAniEffect, is what gives this kind Type, Name, Smooth, RepeatCount and
// FrameCount.
class KyAAniEffectVisibility
    : public Wrapper<KyAAniEffectVisibility, KyC::KyAniEffectVisibility, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniEffectMove : public Wrapper<KyAAniEffectMove, KyC::KyAniEffectMove, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniEffectRot : public Wrapper<KyAAniEffectRot, KyC::KyAniEffectRot, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniEffectScale : public Wrapper<KyAAniEffectScale, KyC::KyAniEffectScale, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Also the base of the six kinds that change one number.
class KyAAniEffectValueChange
    : public Wrapper<KyAAniEffectValueChange, KyC::KyAniEffectValueChange, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Gets StartValue and EndValue from its base and adds nothing. The first argument must be this
// class itself, since its names are declared for that type.
class KyAAniEffectOpaqueChange
    : public KyAAniPlainEffect<KyAAniEffectOpaqueChange, KyC::KyAniEffectOpaqueChange,
                               KyAAniEffectValueChange> {
 public:
  using KyAAniPlainEffect::KyAAniPlainEffect;
};

class KyAAniEffectTerrainExtrude
    : public KyAAniPlainEffect<KyAAniEffectTerrainExtrude, KyC::KyAniEffectTerrainExtrude,
                               KyAAniEffectValueChange> {
 public:
  using KyAAniPlainEffect::KyAAniPlainEffect;
};

class KyAAniEffectLineGrow
    : public KyAAniPlainEffect<KyAAniEffectLineGrow, KyC::KyAniEffectLineGrow, KyAAniEffectValueChange> {
 public:
  using KyAAniPlainEffect::KyAAniPlainEffect;
};

class KyAAniEffectPlay
    : public KyAAniPlainEffect<KyAAniEffectPlay, KyC::KyAniEffectPlay, KyAAniEffectValueChange> {
 public:
  using KyAAniPlainEffect::KyAAniPlainEffect;
};

class KyAAniEffectAudioVolumeChange
    : public KyAAniPlainEffect<KyAAniEffectAudioVolumeChange, KyC::KyAniEffectAudioVolumeChange,
                               KyAAniEffectValueChange> {
 public:
  using KyAAniPlainEffect::KyAAniPlainEffect;
};

// Derives from Wrapper directly, not from KyAAniPlainEffect, because it adds ClipAngle to the
// inherited StartValue and EndValue.
class KyAAniEffectClipGrow
    : public Wrapper<KyAAniEffectClipGrow, KyC::KyAniEffectClipGrow, KyAAniEffectValueChange> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Extends KyAAniEffect, so it has no StartValue or EndValue; StartTime and EndTime are its own.
class KyAAniEffectTimeChange
    : public Wrapper<KyAAniEffectTimeChange, KyC::KyAniEffectTimeChange, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniEffectStyleChange
    : public Wrapper<KyAAniEffectStyleChange, KyC::KyAniEffectStyleChange, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniEffectExtrudeStyleChange
    : public Wrapper<KyAAniEffectExtrudeStyleChange, KyC::KyAniEffectExtrudeStyleChange, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniEffectRoute : public Wrapper<KyAAniEffectRoute, KyC::KyAniEffectRoute, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAAniEffectCameraStateChange
    : public Wrapper<KyAAniEffectCameraStateChange, KyC::KyAniEffectCameraStateChange, KyAAniEffect> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Scripts have no name for the label it changes to.
class KyAAniEffectLabelChange
    : public KyAAniPlainEffect<KyAAniEffectLabelChange, KyC::KyAniEffectLabelChange, KyAAniEffect> {
 public:
  using KyAAniPlainEffect::KyAAniPlainEffect;
};

// A wrapper of the effect's own kind; null for a bare value change, which names no number.
FB::JSAPIPtr WrapAniEffect(const FB::BrowserHostPtr& host, Holder<KyC::KyAniEffect> effect);

// Must be seen before code that marshals a KyAniEffect*, so a file that binds such a method
// includes this header, as time_line.cpp does. It has to follow the declaration of WrapAniEffect,
// whose address it takes.
template <>
struct FB::Marshal<KyC::KyAniEffect*> : MarshalPointer<KyAAniEffect, &WrapAniEffect> {};
