#pragma once

// A class lists its fields once:
//
//   static void Fields(auto&& visit) {
//     visit("tilt", &KyCameraState::tilt);
//     visit("heading", &KyCameraState::heading, KyAngle());
//   }
//
// and the functions here save, load and blend it. A derived class calls its base's Fields first.

#include <cmath>
#include <type_traits>

#include "engine/common/stream.h"
#include "engine/common/tracked.h"

namespace KyC {

template <class T>
class KyPart;
template <class T>
inline constexpr bool kIsPart = false;
template <class T>
inline constexpr bool kIsPart<KyPart<T>> = true;
template <class T>
class KyPartList;
template <class T>
inline constexpr bool kIsPart<KyPartList<T>> = true;

// Marks degrees that wrap around, and so blend the shorter way round.
struct KyAngle {};

// What has nothing in between keeps its first value until the end.
template <class T>
T Blend(const T& from, const T& to, double share) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(from * (1 - share) + to * share);
  } else {
    return share < 1 ? from : to;
  }
}

inline double Blend(double from, double to, double share, KyAngle) {
  return share < 1 ? from + std::remainder(to - from, 360) * share : to;
}

inline KyPoint3d Blend(const KyPoint3d& from, const KyPoint3d& to, double share) {
  return {Blend(from.x, to.x, share), Blend(from.y, to.y, share), Blend(from.z, to.z, share)};
}

inline KyColor3 Blend(const KyColor3& from, const KyColor3& to, double share) {
  return {Blend(from.red, to.red, share), Blend(from.green, to.green, share),
          Blend(from.blue, to.blue, share), Blend(from.alpha, to.alpha, share)};
}

template <class T>
T BlendFields(const T& from, const T& to, double share) {
  T blended = from;
  T::Fields([&](const char*, auto field, auto... marks) {
    blended.*field = Blend(from.*field, to.*field, share, marks...);
  });
  return blended;
}

// Leaves out what is at its default, so load into a new object.
template <class T>
void SaveFields(const T& object, KyStream& stream) {
  const T defaults{};
  T::Fields([&]<class Field, class Of>(const char* name, Field Of::*field, auto...) {
    if constexpr (kIsPart<Field>) {
      (object.*field).Save(stream, name, defaults.*field);
    } else if (object.*field == defaults.*field) {
      return;
    } else if constexpr (std::is_enum_v<Field>) {
      stream.Write(name, static_cast<int>(object.*field));
    } else {
      stream.Write(name, object.*field);
    }
  });
}

template <class T>
void LoadFields(T& object, const KyStream& stream) {
  T::Fields([&]<class Field, class Of>(const char* name, Field Of::*field, auto...) {
    if constexpr (std::is_enum_v<Field>) {
      int number = static_cast<int>(object.*field);
      stream.Read(name, number);
      object.*field = static_cast<Field>(number);
    } else if constexpr (kIsPart<Field>) {
      (object.*field).Load(stream, name);
    } else {
      stream.Read(name, object.*field);
    }
  });
}

template <class T>
bool AreFieldsEqual(const T& a, const T& b) {
  bool equal = true;
  T::Fields([&](const char*, auto field, auto...) { equal = equal && a.*field == b.*field; });
  return equal;
}

template <class T>
bool AreFieldsFinite(const T& object) {
  bool finite = true;
  T::Fields([&](const char*, auto field, auto...) {
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(object.*field)>>) {
      finite = finite && std::isfinite(object.*field);
    }
  });
  return finite;
}

// Gives a class that lists its fields, and has no kinds below it, its Save and Load.
template <class Self>
struct KyRecord : KyTracked {
  void Save(KyStream& stream) const { SaveFields(static_cast<const Self&>(*this), stream); }
  void Load(const KyStream& stream) { LoadFields(static_cast<Self&>(*this), stream); }
};

}  // namespace KyC
