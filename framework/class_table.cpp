#include "framework/class_table.h"

#include <algorithm>

namespace FB {
namespace {

// All our compilers write a class's name as its length and its letters: "13KyAPoint3dAPI", "N2FB9JSAPIAutoE".
std::string_view UnqualifiedName(std::string_view mangled) {
  std::string_view name;
  if (mangled.starts_with('N')) mangled.remove_prefix(1);
  while (const size_t length = std::strtoul(mangled.data(), nullptr, 10)) {
    mangled.remove_prefix(mangled.find_first_not_of("0123456789"));
    name = mangled.substr(0, length);
    mangled.remove_prefix(length);
  }
  return name;
}

variant EmptyValueOf(const ScriptType& type) {
  switch (type.kind) {
    case ScriptType::kNone:
    case ScriptType::kVariant:
      return {};
    case ScriptType::kBool:
      return false;
    case ScriptType::kString:
      return "";
    case ScriptType::kObject:
      return FBNull{};
    default:
      return 0;
  }
}

void Collect(const ClassTable& table, std::vector<const ClassTable*>& found) {
  if (std::find(found.begin(), found.end(), &table) != found.end()) return;
  found.push_back(&table);
  const auto follow = [&](std::span<const ScriptType> types) {
    for (const ScriptType& type : types) {
      if (type.table) Collect(type.table(), found);
    }
  };
  if (table.GetBase()) Collect(*table.GetBase(), found);
  for (const auto* members : {&table.GetOwnMethods(), &table.GetOwnProperties()}) {
    for (const auto& [name, member] : *members) {
      follow({&member.function.result, 1});
      follow(member.function.parameters);
    }
  }
  for (const Event& event : table.GetEvents()) follow(event.values);
}

}  // namespace

ClassTable::ClassTable(const std::type_info& type, const ClassTable* base, void (*declare)(ClassTable&))
    : name_(UnqualifiedName(type.name())), base_(base) {
  declare(*this);
}

bool ClassTable::IsA(const ClassTable& other) const { return this == &other || (base_ && base_->IsA(other)); }

Member& ClassTable::AddMethod(std::string_view name, const Function& function) {
  return methods_[name] = {function, {}, EmptyValueOf(function.result)};
}

Member& ClassTable::AddProperty(std::string_view name, const Function& getter, const Function& setter) {
  return properties_[name] = {getter, setter, EmptyValueOf(getter.result)};
}

const Member* ClassTable::Find(Members ClassTable::*members, std::string_view name) const {
  const auto found = (this->*members).find(name);
  if (found != (this->*members).end()) return &found->second;
  return base_ ? base_->Find(members, name) : nullptr;
}

std::vector<const ClassTable*> ClassesReachedFrom(const ClassTable& root) {
  std::vector<const ClassTable*> found;
  Collect(root, found);
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->GetName() < b->GetName(); });
  return found;
}

}  // namespace FB
