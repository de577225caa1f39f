#pragma once

#include "framework/jsapi_auto.h"
#include "framework/npapi/npapi.h"

namespace FB::Npapi {

class NpapiHost;

// A wrapper's script object, with one reference for the caller.
NPObject* NewScriptObject(NPP npp, boost::shared_ptr<NpapiHost> host, JSAPIPtr object);

// The wrapper of a script object of this library's, or null for any other or for one the browser has
// invalidated.
JSAPIPtr WrapperOf(NPObject* object);

}  // namespace FB::Npapi
