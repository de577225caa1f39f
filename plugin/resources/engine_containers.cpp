// The members of the engine's container templates that the library makes public symbols, beside its entry
// points, for each element type that the engine keeps in them. Each instance has its copy constructor,
// assignment and destructor; some have further members, as listed. An element type that the engine keeps
// only by pointer needs no more than its name here.

#include "engine/common/array.h"
#include "engine/common/ky_string.h"
#include "engine/common/list.h"
#include "engine/common/map.h"
#include "engine/common/points.h"
#include "engine/common/rect2d.h"
#include "engine/feature/field.h"
#include "engine/feature/route.h"

namespace KyC {

// Declarations are enough for these classes because the containers below hold pointers to them,
// and a pointer's size and copying do not depend on the class behind it. An element held by value,
// such as KyPoint3d, needs its full definition from one of the headers above.
class Ky3DWindow;
class KyAniBreakPoint;
class KyAniKeyFrame;
class KyAnimationPage;
class KyDataSource;
class KyDataset;
class KyDownloadData;
class KyDownloadItem;
class KyDownloadThread;
class KyEditHistoryElem;
class KyEditRenderer;
class KyFeature;
class KyFeatureRenderer;
class KyFont;
class KyFontItem;
class KyFontTextureItem;
class KyGeometry;
class KyGGridTile;
class KyGridLevelInfo;
class KyImageData;
class KyLayer;
class KyLayerTileTerrain;
class KyLayerTileTexture;
class KyMaterial;
class KyMipmapImageData;
class KyParticle;
class KyParticleEffector;
class KyParticleEmitter;
class KyRawData;
class KyRenderElement;
class KyRenderer;
class KyRenderWindow;
class KyRulerAreaElem;
class KyRulerDistanceElem;
class KyRulerHeightElem;
class KySAnalysisPoints;
class KySimpleMesh;
class KySLayerParam;
class KySMeshUVMoveParam;
class KySocketScene;
class KySTerrainParam;
class KyTerrain;
class KyTexture;
class KyTextureManager;
class KyViewEnvelopeAnalysisElem;
class KyViewport;
class KyViewshedAnalysisElem;

}  // namespace KyC

using namespace KyC;

// `Type` names an instance of the template `Template`, whose constructors only its own name can name.
#define EXPORT_COPYING(Type, Template)         \
  template Type::Template(const Type&);        \
  template Type& Type::operator=(const Type&); \
  template Type::~Template()

// Element is pasted into the alias, so it must be a single identifier: EXPORT_ARRAY(KyRect2d)
// makes Array_KyRect2d. That is why unsigned char and its like get one-word aliases below. The
// last line ends without a semicolon, which the place of use supplies.
#define EXPORT_ARRAY(Element)               \
  using Array_##Element = KyArray<Element>; \
  EXPORT_COPYING(Array_##Element, KyArray)

// The alias has its own prefix, so that an element can be exported both by value and by pointer:
// UnsignedChar gives Array_UnsignedChar and PointerArray_UnsignedChar.
#define EXPORT_POINTER_ARRAY(Element)               \
  using PointerArray_##Element = KyArray<Element*>; \
  EXPORT_COPYING(PointerArray_##Element, KyArray)

// Adds the asterisk itself, so the argument is the class name alone. Lists of values cannot use it
// and are written out further down.
#define EXPORT_LIST(Element)                      \
  using PointerList_##Element = KyList<Element*>; \
  EXPORT_COPYING(PointerList_##Element, KyList)

using UnsignedChar = unsigned char;
using UnsignedShort = unsigned short;
using UnsignedInt = unsigned int;

// Arrays of values.
EXPORT_ARRAY(KyPoint3d);
// Each line instantiates one member, whose definition the header must make visible. The signature
// has to match the declaration exactly, including const and references, or the line does not
// compile. The same member may be explicitly instantiated only once in the program, so an element
// must not be listed twice.
template Array_KyPoint3d::KyArray();
template int Array_KyPoint3d::Add(KyPoint3d);
template KyPoint3d Array_KyPoint3d::GetAt(int) const;
// The const and non-const forms are separate functions with separate symbols, so both are named.
template KyPoint3d& Array_KyPoint3d::operator[](int);
template const KyPoint3d& Array_KyPoint3d::operator[](int) const;
template KyPoint3d* Array_KyPoint3d::GetData();
template int Array_KyPoint3d::GetSize() const;
template void Array_KyPoint3d::SetSize(int);
template void Array_KyPoint3d::InsertAt(int, const KyPoint3d*, int);
template int Array_KyPoint3d::RemoveAt(int, int);
template void Array_KyPoint3d::RemoveAll();
template void Array_KyPoint3d::FreeExtra();
// The set is smaller than for KyPoint3d: the default constructor, element access and size are
// added, but no const operator[].
EXPORT_ARRAY(int);
template Array_int::KyArray();
template int& Array_int::operator[](int);
template int Array_int::GetSize() const;
template void Array_int::SetSize(int);
EXPORT_ARRAY(KyPoint2d);
template Array_KyPoint2d::KyArray();
// The copying members copy elements of this type, so it has to be complete and copyable here; the
// same holds for KyString and KyRoutePoint below.
EXPORT_ARRAY(KyFieldAttr);
template int Array_KyFieldAttr::GetSize() const;
EXPORT_ARRAY(UnsignedChar);
EXPORT_ARRAY(UnsignedShort);
EXPORT_ARRAY(UnsignedInt);
EXPORT_ARRAY(KyRect2d);
EXPORT_ARRAY(KyString);
EXPORT_ARRAY(KyRoutePoint);

// Arrays of pointers.
EXPORT_POINTER_ARRAY(KyFontItem);
template PointerArray_KyFontItem::KyArray();
// The element type is KyFontItem*, so the operator returns a reference to the pointer stored in
// the array, and a caller can replace it.
template KyFontItem*& PointerArray_KyFontItem::operator[](int);
// The const stands after the asterisk because it applies to the stored pointer, not to the font
// item it points to.
template KyFontItem* const& PointerArray_KyFontItem::operator[](int) const;
template int PointerArray_KyFontItem::GetSize() const;
template void PointerArray_KyFontItem::SetSize(int);
template void PointerArray_KyFontItem::RemoveAll();
template void PointerArray_KyFontItem::FreeExtra();
EXPORT_POINTER_ARRAY(KyGGridTile);
template PointerArray_KyGGridTile::KyArray();
// An array of pointers to bytes, distinct from the array of bytes above.
EXPORT_POINTER_ARRAY(UnsignedChar);
EXPORT_POINTER_ARRAY(KyAniBreakPoint);
EXPORT_POINTER_ARRAY(KyAniKeyFrame);
EXPORT_POINTER_ARRAY(KyAnimationPage);
EXPORT_POINTER_ARRAY(KyDataSource);
EXPORT_POINTER_ARRAY(KyDataset);
EXPORT_POINTER_ARRAY(KyFeature);
EXPORT_POINTER_ARRAY(KyGeometry);
EXPORT_POINTER_ARRAY(KyImageData);
EXPORT_POINTER_ARRAY(KyLayerTileTerrain);
EXPORT_POINTER_ARRAY(KyLayerTileTexture);
EXPORT_POINTER_ARRAY(KyMaterial);
EXPORT_POINTER_ARRAY(KyMipmapImageData);
EXPORT_POINTER_ARRAY(KyRenderElement);
EXPORT_POINTER_ARRAY(KySimpleMesh);
EXPORT_POINTER_ARRAY(KyTexture);
EXPORT_POINTER_ARRAY(KyTextureManager);

// Lists of pointers.
EXPORT_LIST(KyDownloadData);
// This list exports the most members of all the lists, covering walking, adding at both ends and
// removal.
template PointerList_KyDownloadData::KyList();
template int PointerList_KyDownloadData::GetCount() const;
// The return type needs the full qualification because it comes before the member's name. In the
// parameter lists below, POSITION alone is enough, as names there are looked up in the class.
template PointerList_KyDownloadData::POSITION PointerList_KyDownloadData::GetHeadPosition() const;
// The non-const form returns a reference to the stored pointer and takes the position by
// reference, so it can move it on.
template KyDownloadData*& PointerList_KyDownloadData::GetNext(POSITION&);
template bool PointerList_KyDownloadData::IsEOF(POSITION) const;
template KyDownloadData*& PointerList_KyDownloadData::GetTail();
template PointerList_KyDownloadData::POSITION PointerList_KyDownloadData::AddHead(KyDownloadData* const&);
template PointerList_KyDownloadData::POSITION PointerList_KyDownloadData::AddTail(KyDownloadData* const&);
template void PointerList_KyDownloadData::RemoveAt(POSITION);
template KyDownloadData* PointerList_KyDownloadData::RemoveTail();
template void PointerList_KyDownloadData::RemoveAll();
EXPORT_LIST(KyRenderer);
template int PointerList_KyRenderer::GetCount() const;
template PointerList_KyRenderer::POSITION PointerList_KyRenderer::GetHeadPosition() const;
// For renderers the const form is exported, which gives read access to the stored pointer; the
// lists of downloads and of analysis points export the non-const one.
template KyRenderer* const& PointerList_KyRenderer::GetNext(POSITION&) const;
template bool PointerList_KyRenderer::IsEOF(POSITION) const;
EXPORT_LIST(KySAnalysisPoints);
template PointerList_KySAnalysisPoints::KyList();
template PointerList_KySAnalysisPoints::POSITION PointerList_KySAnalysisPoints::GetHeadPosition() const;
template KySAnalysisPoints*& PointerList_KySAnalysisPoints::GetNext(POSITION&);
template bool PointerList_KySAnalysisPoints::IsEOF(POSITION) const;
template void PointerList_KySAnalysisPoints::RemoveAll();
EXPORT_LIST(KyLayer);
template int PointerList_KyLayer::GetCount() const;
EXPORT_LIST(KyTerrain);
template int PointerList_KyTerrain::GetCount() const;
EXPORT_LIST(Ky3DWindow);
EXPORT_LIST(KyDownloadItem);
EXPORT_LIST(KyDownloadThread);
EXPORT_LIST(KyEditHistoryElem);
EXPORT_LIST(KyEditRenderer);
EXPORT_LIST(KyFeature);
EXPORT_LIST(KyFeatureRenderer);
EXPORT_LIST(KyFont);
EXPORT_LIST(KyFontTextureItem);
EXPORT_LIST(KyGGridTile);
EXPORT_LIST(KyGridLevelInfo);
EXPORT_LIST(KyParticle);
EXPORT_LIST(KyParticleEffector);
EXPORT_LIST(KyParticleEmitter);
EXPORT_LIST(KyRawData);
EXPORT_LIST(KyRulerAreaElem);
EXPORT_LIST(KyRulerDistanceElem);
EXPORT_LIST(KyRulerHeightElem);
EXPORT_LIST(KySLayerParam);
EXPORT_LIST(KySMeshUVMoveParam);
EXPORT_LIST(KySTerrainParam);
EXPORT_LIST(KySocketScene);
EXPORT_LIST(KyTexture);
EXPORT_LIST(KyViewEnvelopeAnalysisElem);
EXPORT_LIST(KyViewport);
EXPORT_LIST(KyViewshedAnalysisElem);

// Lists of values.
using List_KyPoint2d = KyList<KyPoint2d>;
// Written without EXPORT_LIST, which would make this a list of KyPoint2d*. The alias comes first
// because the macro needs a type name that can be followed by the member's name.
EXPORT_COPYING(List_KyPoint2d, KyList);
using List_KyString = KyList<KyString>;
EXPORT_COPYING(List_KyString, KyList);

// Maps.
using Downloads = KyMap<KyString, KyDownloadData*>;
// The alias is required: the comma in KyMap<KyString, KyDownloadData*> would split it into two
// macro arguments.
EXPORT_COPYING(Downloads, KyMap);
template Downloads::KyMap();
template int Downloads::GetCount() const;
// The result arrives through the second parameter, a reference to a pointer, while the return
// value is a bool.
template bool Downloads::Lookup(const KyString&, KyDownloadData*&) const;
template void Downloads::SetAt(const KyString&, KyDownloadData* const&);
// Gives a reference to the mapped pointer, so a caller can assign through it; SetAt takes the
// pointer by const reference instead.
template KyDownloadData*& Downloads::operator[](const KyString&);
template bool Downloads::RemoveKey(const KyString&);
template void Downloads::RemoveAll();
template Downloads::POSITION Downloads::GetStartPosition() const;
template bool Downloads::IsEOF(POSITION) const;
// The position, key and value are all passed by non-const reference, so one call can both hand out
// an entry and move the position.
template void Downloads::GetNextAssoc(POSITION&, KyString&, KyDownloadData*&) const;
using NamedWindows = KyMap<KyString, KyRenderWindow*>;
EXPORT_COPYING(NamedWindows, KyMap);
using NumberedWindows = KyMap<unsigned char, KyRenderWindow*>;
// Keyed by unsigned char, so it is a different instance from NamedWindows although both hold
// KyRenderWindow pointers.
EXPORT_COPYING(NumberedWindows, KyMap);
using FontItems = KyMap<int, KyFontItem*>;
EXPORT_COPYING(FontItems, KyMap);
