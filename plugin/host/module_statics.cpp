// The engine is shut down once, when the library unloads and these are destroyed in reverse order.

#include "engine/common/proj_manager.h"
#include "engine/globe/work_space.h"

namespace {

[[maybe_unused]] const KyC::KyProjManagerCleaner cleanersAfterWorkSpace[4];
const KyC::KyWorkSpaceCleaner workSpaceCleaner;
[[maybe_unused]] const KyC::KyProjManagerCleaner cleanersBeforeWorkSpace[2];

}  // namespace
