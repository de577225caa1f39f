#include <boost/smart_ptr/make_shared_object.hpp>

#include "framework/factory_base.h"
#include "plugin/host/orvane_plugin.h"

namespace {

class PluginFactory : public FB::FactoryBase {
 public:
  PluginFactory()
      : FactoryBase({.name = "OrvanePlugin_",
                     .mimeDescriptions = "application/x-flash::NOTFOUND;",
                     .applicationId = "{9E30ADDC-EE47-493E-ACB0-BF9AD945D6F1}"}) {}

  FB::PluginCorePtr createPlugin(std::string_view /*mimeType*/) override {
    return boost::make_shared<OrvanePlugin>();
  }
};

}  // namespace

FB::FactoryBasePtr getFactoryInstance() {
  static const FB::FactoryBasePtr factory = boost::make_shared<PluginFactory>();
  return factory;
}
