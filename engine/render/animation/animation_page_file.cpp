// How a page is written as JSON, for its own file and for workspaces.

#include <nlohmann/json.hpp>

#include "engine/common/file.h"
#include "engine/feature/geojson/json.h"
#include "engine/render/animation/animation_page.h"
#include "platform/system.h"

namespace KyC {
namespace {

// A member of a family as an object with its kind.
template <class Member>
KyJson KindOf(const Member& member) {
  // The kind sits beside the member's own fields in one object, where FromKind looks for it before
  // the member exists.
  return KyStream::MakeObject([&](KyStream& stream) {
    stream.Write("kind", static_cast<int>(member.GetType()));
    member.Save(stream);
  });
}

// Null for a kind that this engine does not know.
template <class Family>
std::unique_ptr<Family> FromKind(const KyJson& saved) {
  if (!saved.is_object()) return nullptr;
  KyJson copy = saved;
  const KyStream stream(copy);
  int kind = 0;
  stream.Read("kind", kind);
  // The kind decides which class is created, and only then can that class load its fields from the
  // same stream.
  std::unique_ptr<Family> member = Family::Create(static_cast<typename Family::Type>(kind));
  if (member) member->Load(stream);
  return member;
}

// Gives an empty list for a missing member, one that is not an array, or a `saved` that is not an
// object, so callers can loop without checks. The result is a reference, so kNone is static to
// outlive the call.
const KyJson& ListIn(const KyJson& saved, const char* name) {
  static const KyJson kNone = KyJson::array();
  const auto found = saved.find(name);
  return found != saved.end() && found->is_array() ? *found : kNone;
}

// The named values of an object, as one stream: each is read into what it names, if it is there.
class SavedValues {
 public:
  // Anything but an object counts as an empty one, so each Get then answers with the default it
  // was handed.
  explicit SavedValues(const KyJson& saved) : object_(saved.is_object() ? saved : KyJson::object()) {}
  template <class T>
  T Get(const char* name, T value) const {
    stream_.Read(name, value);
    return value;
  }

 private:
  KyJson object_;
  // Must stay declared after object_: members are initialised in the order of their declaration,
  // and the stream is built on that object.
  const KyStream stream_{object_};
};

KyJson KeyFrameOf(const KyAniKeyFrame& frame) {
  KyJson effects = KyJson::array();
  for (const auto& effect : frame.GetEffects()) effects.push_back(KindOf(*effect));
  // The JSON library makes an object of this list, not an array, because each element is a pair
  // that begins with a string.
  return {
      {"posType", static_cast<int>(frame.GetPosType())}, {"frame", frame.GetFrame()}, {"effects", effects}};
}

std::unique_ptr<KyAniKeyFrame> KeyFrameIn(const KyJson& saved) {
  const SavedValues values(saved);
  auto frame = std::make_unique<KyAniKeyFrame>();
  frame->SetPosType(static_cast<KyAniKeyFrame::PosType>(values.Get("posType", 1)));
  frame->SetFrame(values.Get("frame", 0));
  for (const KyJson& effect : ListIn(saved, "effects")) frame->AddEffect(FromKind<KyAniEffect>(effect));
  return frame;
}

KyJson TimeLineOf(const KyAniObjTimeLine& line) {
  KyJson frames = KyJson::array();
  for (const auto& frame : line.GetKeyFrames()) frames.push_back(KeyFrameOf(*frame));
  KyJson saved = {{"name", line.GetName().Bytes()}, {"active", line.IsActive()}};
  // A line without an object gets no "object" member at all, which TimeLineIn takes to mean that
  // there is none.
  if (const KyAniObject* object = line.GetAniObject()) saved["object"] = KindOf(*object);
  saved["keyFrames"] = std::move(frames);
  return saved;
}

std::unique_ptr<KyAniObjTimeLine> TimeLineIn(const KyJson& saved) {
  const SavedValues values(saved);
  auto line = std::make_unique<KyAniObjTimeLine>();
  line->SetName(values.Get("name", KyString()));
  line->SetActive(values.Get("active", true));
  // An object of unknown kind comes back as null. The line still keeps its name and key frames,
  // but ApplyAt does nothing for it.
  if (const auto object = saved.find("object"); object != saved.end())
    line->SetAniObject(FromKind<KyAniObject>(*object));
  for (const KyJson& frame : ListIn(saved, "keyFrames")) {
    // Needs a name of its own, since AddKeyFrame takes a reference to the pointer and moves the
    // key frame out of it.
    std::unique_ptr<KyAniKeyFrame> read = KeyFrameIn(frame);
    line->AddKeyFrame(read);
  }
  return line;
}

}  // namespace

// Holds only what defines the animation. The ID, the save path, the current frame and the play
// state are left out, so a page read back is stopped at frame 0.
KyJson KyAnimationPage::Write() const {
  KyJson lines = KyJson::array();
  for (const auto& line : GetObjTimeLines()) lines.push_back(TimeLineOf(*line));
  KyJson points = KyJson::array();
  for (const auto& point : GetBreakPoints())
    points.push_back(KyStream::MakeObject([&](KyStream& stream) { point->Save(stream); }));
  return {{"name", name_.Bytes()},
          {"repeatCount", repeatCount_},
          {"frameCount", frameCount_},
          {"fps", fps_},
          {"active", active_},
          {"timeLines", std::move(lines)},
          {"breakPoints", std::move(points)}};
}

// Builds the page through its public setters, so their checks apply to saved values too. A value
// that is absent falls back to the same default that a new page has.
std::unique_ptr<KyAnimationPage> KyAnimationPage::Read(const KyJson& saved) {
  const SavedValues values(saved);
  auto page = std::make_unique<KyAnimationPage>();
  page->SetName(values.Get("name", KyString()));
  page->SetRepeatCount(values.Get("repeatCount", 1));
  page->SetFrameCount(values.Get("frameCount", 1));
  page->SetFPS(values.Get("fps", 60.0f));
  page->SetActive(values.Get("active", true));
  for (const KyJson& line : ListIn(saved, "timeLines")) {
    std::unique_ptr<KyAniObjTimeLine> read = TimeLineIn(line);
    page->AddObjTimeLine(read);
  }
  for (const KyJson& point : ListIn(saved, "breakPoints")) {
    auto read = std::make_unique<KyAniBreakPoint>();
    KyJson copy = point.is_object() ? point : KyJson::object();
    // Loaded before it is added, because AddBreakPoint compares frames: of two saved points at one
    // frame, the first stays and the second is dropped.
    read->Load(KyStream(copy));
    page->AddBreakPoint(read);
  }
  return page;
}

bool KyAnimationPage::SaveAs(const KyString& path) {
  // The path is kept even if writing fails, so a later Save tries the same file again.
  savePath_ = path;
  return Save();
}

bool KyAnimationPage::Save() const {
  if (savePath_.IsEmpty()) {
    Platform::Report("the animation page " + name_.Bytes() +
                     " has no file to be saved in; give it one first");
    return false;
  }
  if (KyFile::Write(savePath_, GeoJson::Dump(Write()))) return true;
  Platform::Report("the animation page " + name_.Bytes() + " could not be written to " + savePath_.Bytes());
  return false;
}

}  // namespace KyC
