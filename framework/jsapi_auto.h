#pragma once

#include <boost/smart_ptr/enable_shared_from_this.hpp>

#include "framework/browser_host.h"
#include "framework/class_table.h"

namespace FB {

template <class Self, class Target>
class Names;

// An object that scripts can touch. It has no behaviour but that of its class's table; derive through
// Scriptable (scriptable.h) to give it one.
class JSAPIAuto : public boost::enable_shared_from_this<JSAPIAuto> {
 public:
  static void Declare(Names<JSAPIAuto, void>& names);
  static const ClassTable& Table();

  // Names that browsers probe on every object. They never become attributes.
  static std::span<const std::string_view> ReservedNames();

  explicit JSAPIAuto(BrowserHostPtr host) : host_(std::move(host)) {}
  JSAPIAuto(const JSAPIAuto&) = delete;
  JSAPIAuto& operator=(const JSAPIAuto&) = delete;
  virtual ~JSAPIAuto();

  const ClassTable& GetClass() const { return *table_; }
  const BrowserHostPtr& GetHost() const { return host_; }
  void RequireValid() const;

  // The dispatcher: checks and converts the arguments in place, then calls. `member` is one of this class's.
  variant Invoke(const Member& member, Arguments& arguments);
  variant GetProperty(const Member& member);
  void SetProperty(const Member& member, variant& value);

  // The same by name, with attributes for the names that the class does not have.
  variant Invoke(std::string_view name, Arguments& arguments);
  variant GetProperty(const std::string& name);
  void SetProperty(const std::string& name, variant value);

 protected:
  void SetClass(const ClassTable& table) { table_ = &table; }
  void FireEvent(std::string_view name, const VariantList& values);

 private:
  variant Call(const Member& member, const Function& function, std::span<variant> arguments);
  bool CanBeAttribute(std::string_view name) const;
  variant GetAttribute(const std::string& name);
  void SetAttribute(const std::string& name, const variant& value);

  const ClassTable* table_ = &Table();
  BrowserHostPtr host_;
};

}  // namespace FB
