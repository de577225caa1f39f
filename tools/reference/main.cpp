// Writes docs/reference.md, from the class tables, to the standard output.

#include <iostream>

#include "plugin/host/orvane_plugin_api.h"

namespace {

// The anchor is the class name in lower case, as Markdown viewers commonly derive it from the
// heading that WriteClass writes: Ab links to #ab.
std::string Link(std::string_view className) {
  std::string anchor(className);
  for (char& letter : anchor) letter = static_cast<char>(std::tolower(letter));
  return "[" + std::string(className) + "](#" + anchor + ")";
}

std::string Types(std::span<const FB::ScriptType> types) {
  std::string text;
  for (const FB::ScriptType& type : types) {
    // A kNone entry adds neither text nor comma, so a function without a result leaves its cell
    // empty.
    if (type.kind == FB::ScriptType::kNone) continue;
    text += (text.empty() ? "" : ", ") + (type.table ? Link(type.Name()) : std::string(type.Name()));
  }
  return text;
}

// Views the one result as a span of length 1, so that Types formats it just like a list of
// arguments.
std::string Result(const FB::Member& member) { return Types({&member.function.result, 1}); }

void WriteClass(const FB::ClassTable& table) {
  std::cout << "\n## " << table.GetName() << '\n';
  // The property and method tables below hold only the class's own members, so the reader is sent
  // to the base for the rest.
  if (table.GetBase()) std::cout << "\nAlso has the names of " << Link(table.GetBase()->GetName()) << ".\n";

  // Each table's heading is written only when at least one row will follow.
  if (!table.GetOwnProperties().empty()) std::cout << "\n| Property | Type | Writes |\n|---|---|---|\n";
  for (const auto& [name, member] : table.GetOwnProperties()) {
    std::cout << "| `" << name << "` | " << Result(member) << " | " << (member.setter.call ? "" : "ignored")
              << " |\n";
  }
  if (!table.GetOwnMethods().empty()) std::cout << "\n| Method | Arguments | Result |\n|---|---|---|\n";
  for (const auto& [name, member] : table.GetOwnMethods()) {
    std::cout << "| `" << name << "` | " << Types(member.function.parameters) << " | " << Result(member)
              << " |\n";
  }
  if (!table.GetEvents().empty()) std::cout << "\n| Event | Values |\n|---|---|\n";
  for (const FB::Event& event : table.GetEvents()) {
    std::cout << "| `" << event.name << "` | " << Types(event.values) << " |\n";
  }
}

}  // namespace

int main() {
  const FB::ClassTable& root = OrvanePluginAPI::Table();
  std::cout << "# Reference\n\n"
               "Every class and script name with its types. `make reference` writes this page from the class "
               "tables;\n"
               "[the scripting guide](scripting.md) says what the values mean. The plug-in element is an "
            << Link(root.GetName()) << ".\n";
  // Sections come in the order that ClassesReachedFrom gives, after the introduction has linked to
  // the root.
  for (const FB::ClassTable* table : FB::ClassesReachedFrom(root)) WriteClass(*table);
}
