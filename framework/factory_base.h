#pragma once

#include <string_view>

#include "framework/plugin_core.h"

namespace FB {

// How the library presents itself to browsers.
struct PluginIdentity {
  std::string_view name;
  // Entries "type:extensions:description", each closed by a semicolon.
  std::string_view mimeDescriptions;
  // Where the library is registered as a control, its application identifier, "{…}". The control's other
  // identifiers are those of its type library.
  std::string_view applicationId;
};

class FactoryBase {
 public:
  explicit FactoryBase(const PluginIdentity& identity) : identity_(identity) {}
  virtual ~FactoryBase() = default;

  virtual PluginCorePtr createPlugin(std::string_view mimeType) = 0;

  std::string_view getPluginName() const { return identity_.name; }
  std::string_view getMimeDescriptions() const { return identity_.mimeDescriptions; }
  std::string_view getApplicationId() const { return identity_.applicationId; }
  // Empty for a type that is not in the list.
  std::string_view getPluginDescription(std::string_view mimeType) const;

 private:
  PluginIdentity identity_;
};

using FactoryBasePtr = boost::shared_ptr<FactoryBase>;

}  // namespace FB

// The library's one factory. The product defines this; every host starts from it.
FB::FactoryBasePtr getFactoryInstance();
