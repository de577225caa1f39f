// Makes random calls with hostile values, with input and frames in between. It finds the names in the class
// tables, so a new class is covered as soon as a script can reach it.

#include <unistd.h>

#include <filesystem>
#include <random>

#include "tests/fuzz/choices.h"
#include "tests/support/page.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxObjects = 48;
constexpr size_t kChoiceBytes = 65536;
constexpr int kMaxFrames = 20;
constexpr int kMaxFillingDepth = 3;

// Scripts name files, so each session works in an empty folder, with a copy of the files that Choices knows.
class Scratch {
 public:
  Scratch() {
    fs::copy(FUZZ_FILES, folder_);
    fs::current_path(folder_);
    // Scene servers are asked through a proxy that is not there, so no call leaves the machine.
    for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", 1);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    fs::current_path(before_);
    fs::remove_all(folder_);
  }

 private:
  fs::path before_ = fs::current_path();
  fs::path folder_ = fs::temp_directory_path() / ("orvane_fuzz_" + std::to_string(getpid()));
};

class Session {
 public:
  explicit Session(Choices& choices) : choose_(choices) {
    Page closed(Page::Start::kWithoutWindow);
    objects_ = {page_.Root(), page_.Globe(), closed.Point(1, 2)};
  }

  void Step() {
    switch (choose_.Below(16)) {
      case 0:
        return SendInput();
      case 1:
        return PassTime();
      case 2:
        // The root and the scene stay.
        if (objects_.size() > 3) objects_.erase(objects_.begin() + 3 + choose_.Below(objects_.size() - 3));
        return;
      case 3:
        if (choose_.OneIn(4)) ErrorOf([&] { ShowFeature(); });
        return;
      default:
        // The newest object most often, so that objects get filled in before they are handed on.
        ErrorOf([&] { UseMember(Script(choose_.OneIn(3) ? objects_.back() : choose_.Among(objects_))); });
    }
  }

 private:
  void UseMember(const Script& object) {
    const bool method = choose_.ConsumeBool();
    std::vector<const FB::ClassTable::Members::value_type*> members;
    for (const FB::ClassTable* table = &object.Object().GetClass(); table; table = table->GetBase()) {
      for (const auto& member : method ? table->GetOwnMethods() : table->GetOwnProperties())
        members.push_back(&member);
    }
    const auto& [name, member] = *choose_.Among(members);

    if (method) {
      Page::Values arguments;
      for (const FB::ScriptType& type : member.function.parameters) arguments.push_back(ValueFor(type));
      if (choose_.OneIn(50)) arguments.resize(choose_.Below(15));
      Keep(object.Apply(name, arguments));
    } else if (choose_.ConsumeBool()) {
      Keep(object[std::string(name)]);
    } else {
      object.Set(std::string(name), ValueFor(member.function.result));
    }
  }

  Script ValueFor(const FB::ScriptType& type) {
    if (type.kind == FB::ScriptType::kVariant || choose_.OneIn(20)) {
      const Script any[] = {kNull, kUndefined, choose_.Number(), choose_.Text(), choose_.Among(objects_)};
      return choose_.Among(any);
    }
    if (type.kind == FB::ScriptType::kBool) return choose_.ConsumeBool();
    if (type.kind == FB::ScriptType::kString) return choose_.Text();
    return type.table ? ObjectOf(type.table()) : choose_.Number();
  }

  // One that the script has, or else a new one.
  Script ObjectOf(const FB::ClassTable& wanted) {
    std::vector<Script> fitting;
    for (const Script& object : objects_) {
      if (object.Object().GetClass().IsA(wanted)) fitting.push_back(object);
    }
    if (!fitting.empty() && !choose_.OneIn(4)) return choose_.Among(fitting);

    std::vector<std::string_view> factories;
    for (const auto& [name, member] : page_.Root().Object().GetClass().GetOwnMethods()) {
      const FB::ScriptType& result = member.function.result;
      if (result.table && result.table().IsA(wanted) && member.function.parameters.empty())
        factories.push_back(name);
    }
    return factories.empty() ? kNull : Keep(Filled(page_.Root().Call(choose_.Among(factories))));
  }

  // Uses a new object for a while, so that what is handed on has something in it.
  Script Filled(const Script& object) {
    if (fillingDepth_ == kMaxFillingDepth) return object;
    ++fillingDepth_;
    for (size_t uses = choose_.Below(24); uses > 0; --uses) ErrorOf([&] { UseMember(object); });
    --fillingDepth_;
    return object;
  }

  // By chance alone, few features would get both a shape and a style, and be looked at.
  void ShowFeature() {
    const auto typeOf = [](const Script& object, const char* name) {
      return object.Object().GetClass().FindProperty(name)->function.result;
    };
    const Script feature = page_.Create("Feature");
    Page::Places places(1 + choose_.Below(6));
    for (auto& place : places) place = {choose_.Number(), choose_.Number(), choose_.Number()};
    const char* const kShapes[] = {"GeoPolyline3D", "GeoPolygon3D", "GeoWater"};
    const Script geometry = choose_.ConsumeBool() ? Filled(page_.Shape(choose_.Among(kShapes), {places}))
                                                  : ObjectOf(typeOf(feature, "Geometry").table());
    for (const char* part : {"Style", "ExtrudeStyle"}) {
      if (choose_.ConsumeBool()) geometry.Set(part, ObjectOf(typeOf(geometry, part).table()));
    }
    feature.Set("Geometry", geometry);
    if (choose_.OneIn(3)) feature.Set("Label", ObjectOf(typeOf(feature, "Label").table()));
    Keep(page_.Globe()["MemoryLayer"].Call("AddFeature", feature));
    page_.Globe().Call("JumpToFeature", feature, choose_.Number());
  }

  Script Keep(const Script& value) {
    if (!value.Value().is_of_type<FB::JSAPIPtr>()) return value;
    if (objects_.size() == kMaxObjects) objects_.erase(objects_.begin() + 3);
    return objects_.emplace_back(value);
  }

  void SendInput() {
    const auto coordinate = [&] {
      return choose_.OneIn(10) ? choose_.ConsumeIntegral<int>() : choose_.ConsumeIntegral<std::uint8_t>();
    };
    const FB::MouseButtonEvent press{static_cast<FB::MouseButtonEvent::Button>(choose_.Below(4)),
                                     coordinate(), coordinate(), static_cast<unsigned>(choose_.Below(8))};
    const FB::KeyEvent key{static_cast<unsigned>(choose_.Below(64))};
    const FB::PluginEvent events[] = {FB::MouseDownEvent{press},
                                      FB::MouseUpEvent{press},
                                      FB::MouseDoubleClickEvent{press},
                                      FB::MouseMoveEvent{press.x, press.y},
                                      FB::MouseScrollEvent{press.x, press.y, 0, choose_.Number() * 120},
                                      FB::MouseExitedEvent{},
                                      FB::KeyDownEvent{key},
                                      FB::KeyUpEvent{key}};
    page_.Send(choose_.Among(events));
  }

  void PassTime() {
    static constexpr double kSeconds[] = {0, 0.01, 0.3, 2, 1e6};
    static constexpr Platform::WindowSize kSizes[] = {{0, 0}, {1, 1}, {160, 250, 0.25}, {30, 2, 2}};
    if (choose_.OneIn(8)) page_.window->Resize(choose_.Among(kSizes));
    page_.window->AdvanceClock(choose_.Among(kSeconds));
    if (frames_ < kMaxFrames && choose_.OneIn(40)) {
      ++frames_;
      page_.Tick();
    } else {
      page_.Wait(0.01);
    }
  }

  Choices& choose_;
  Page page_{Page::Start::kAttached, {250, 250, 0.25}};
  std::vector<Script> objects_;
  int frames_ = 0;
  int fillingDepth_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // Short inputs would make few calls, and starting a plug-in is slow. So noise grown from the input follows
  // it. The provider takes its choices from the end.
  std::seed_seq seed(data, data + size);
  std::vector<std::uint8_t> bytes(kChoiceBytes - std::min(size, kChoiceBytes));
  std::generate(bytes.begin(), bytes.end(), std::independent_bits_engine<std::mt19937, 8, unsigned>(seed));
  bytes.insert(bytes.end(), data, data + size);

  const Scratch scratch;
  Choices choices(bytes.data(), bytes.size());
  Session session(choices);
  while (choices.remaining_bytes() > 0) session.Step();
  return 0;
}
