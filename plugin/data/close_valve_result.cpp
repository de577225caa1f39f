#include "plugin/data/close_valve_result.h"

void KyACloseValveAnalysisResultAPI::Declare(Names& names) {
  names.WriteIgnored("ResNodeIDs", &KyCloseValveResult::nodes)
      .WriteIgnored("ResValveIDs", &KyCloseValveResult::valves);
}
