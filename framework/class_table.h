#pragma once

#include <boost/container/static_vector.hpp>

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string_view>
#include <typeinfo>

#include "framework/variant.h"

namespace FB {

// The arguments of one call. There is room for more than any member takes, so a host may drop the rest.
using Arguments = boost::container::static_vector<variant, 16>;

// Translates between the script's UTF-8 and the text that a member works in.
struct TextCodec {
  std::string (*fromScript)(const std::string&);
  std::string (*toScript)(const std::string&);
};

// A method, getter or setter with its C++ type erased. Names (names.h) makes these.
struct Function {
  // Finds the object that the function works on; null when the wrapper holds none.
  using Locate = void* (*)(JSAPIAuto& self);
  // Receives converted arguments. Answers false, without calling, when one that is needed holds nothing.
  using Call = bool (*)(const Function&, void* target, JSAPIAuto& self, const variant* arguments,
                        variant& result);

  ScriptType result;
  std::span<const ScriptType> parameters;
  Locate locate = nullptr;
  Call call = nullptr;  // null in a setter that ignores its value
  std::array<std::byte, 2 * sizeof(void*)> callable{};
};

struct Member {
  Function function;  // the method, or the property's getter
  Function setter;
  variant whenAbsent;  // the answer when the function could not be called
  const TextCodec* codec = nullptr;
};

struct Event {
  std::string_view name;
  std::span<const ScriptType> values;
};

// The names that one class adds to those of its base. Built once, and shared by all objects and hosts.
class ClassTable {
 public:
  using Members = std::map<std::string_view, Member>;

  ClassTable(const std::type_info& type, const ClassTable* base, void (*declare)(ClassTable&));
  ClassTable(const ClassTable&) = delete;
  ClassTable& operator=(const ClassTable&) = delete;
  ~ClassTable() = default;

  std::string_view GetName() const { return name_; }
  const ClassTable* GetBase() const { return base_; }
  bool IsA(const ClassTable& other) const;

  const Members& GetOwnMethods() const { return methods_; }
  const Members& GetOwnProperties() const { return properties_; }
  const std::vector<Event>& GetEvents() const { return events_; }

  // These look in the bases too.
  const Member* FindMethod(std::string_view name) const { return Find(&ClassTable::methods_, name); }
  const Member* FindProperty(std::string_view name) const { return Find(&ClassTable::properties_, name); }

  // A name that is added again replaces the first.
  Member& AddMethod(std::string_view name, const Function& function);
  Member& AddProperty(std::string_view name, const Function& getter, const Function& setter);
  void AddEvent(const Event& event) { events_.push_back(event); }

 private:
  const Member* Find(Members ClassTable::*members, std::string_view name) const;

  std::string_view name_;
  const ClassTable* base_;
  Members methods_;
  Members properties_;
  std::vector<Event> events_;
};

// Every class that a script can meet when it starts from an object of class `root`, sorted by name.
std::vector<const ClassTable*> ClassesReachedFrom(const ClassTable& root);

}  // namespace FB
