#pragma once

#include <atomic>
#include <optional>
#include <string>

namespace Platform {

// Each system's own way to get the bytes of a successful answer, on the calling thread. It gives up, with
// nothing, once `cancelled` is set, answers nothing for any status but success, and takes at most
// kMaxFetchBytes.
std::optional<std::string> FetchBytes(const std::string& url, const std::atomic<bool>& cancelled);

// What a system needs done before its first request and after its last: the pool calls these as it starts,
// and once its threads have stopped.
void StartFetching();
void StopFetching();

// Starts the pool, and with it the system's fetching, unless it has started already.
void SetUpFetching();

}  // namespace Platform
