#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace FB {

// A failure that reaches the calling script as an exception with this message.
struct script_error : std::runtime_error {
  using runtime_error::runtime_error;
};

struct invalid_arguments : script_error {
  using script_error::script_error;
};

struct invalid_member : script_error {
  explicit invalid_member(std::string_view name)
      : script_error("The specified member does not exist: " + std::string(name)) {}
};

struct object_invalidated : script_error {
  object_invalidated() : script_error("This object is no longer valid") {}
};

// A variant does not convert. The dispatcher words the message for the script.
struct bad_variant_cast : std::runtime_error {
  bad_variant_cast(std::string_view from, std::string_view to)
      : runtime_error("from " + std::string(from) + " to " + std::string(to)) {}
};

// Every entry from a host runs through here, so that no C++ exception crosses into it. `fail` receives the
// message, which is valid only during that call. Answers whether `action` completed.
template <class Action, class Fail>
bool Guard(Action&& action, Fail&& fail) noexcept {
  try {
    action();
    return true;
  } catch (const std::bad_alloc&) {
    fail("Out of memory");
  } catch (const std::exception& error) {
    fail(error.what());
  } catch (...) {
    fail("Unknown error");
  }
  return false;
}

}  // namespace FB
