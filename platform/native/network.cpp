// Requests with libcurl.

#include "platform/network.h"

#include <curl/curl.h>

#include "platform/fetching/fetch_bytes.h"

namespace Platform {
namespace {

constexpr long kTimeoutSeconds = 30;

// libcurl calls this for each piece that arrives. Exactly kMaxFetchBytes still fits; the piece
// that would pass it is refused whole.
size_t Append(char* data, size_t size, size_t count, void* target) {
  auto& bytes = *static_cast<std::string*>(target);
  if (bytes.size() + size * count > kMaxFetchBytes) return 0;  // which makes libcurl give up
  bytes.append(data, size * count);
  return size * count;
}

int Progress(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Any result but 0 makes libcurl abort the transfer, so a cancelled request ends without waiting
  // for its timeout.
  return *static_cast<const std::atomic<bool>*>(cancelled) ? 1 : 0;
}

// Redirects are followed only without a login.
void SetUpRequest(CURL* curl, const std::string& url, bool withLogin) {
  // libcurl copies the string, so the URL need not outlive this call.
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, withLogin ? 0L : 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its timeouts, which would not work with requests on
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

}  // namespace

void StartFetching() { curl_global_init(CURL_GLOBAL_DEFAULT); }

void StopFetching() { curl_global_cleanup(); }

std::optional<std::string> FetchBytes(const std::string& url, const std::atomic<bool>& cancelled) {
  CURL* curl = curl_easy_init();
  if (!curl) return std::nullopt;
  std::string bytes;
  SetUpRequest(curl, url, false);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes);
  // The progress callback is off by default; without this line Progress would never run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  // The option takes a plain void pointer; Progress puts the const back and only reads the flag.
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // A 404 is CURLE_OK to libcurl, so the status is checked as well. A 204 gives an empty string,
  // not nothing.
  if (result != CURLE_OK || status < 200 || status >= 300) return std::nullopt;
  return bytes;
}

FetchNowAnswer FetchNow(const FetchNowRequest& request) {
  SetUpFetching();  // and so libcurl
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return {};
  const bool withLogin = !request.authorization.empty();
  SetUpRequest(curl.get(), request.url, withLogin);
  const std::string header = "Authorization: " + request.authorization;
  // libcurl does not copy the list, so it has to live until the request is done.
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      withLogin ? curl_slist_append(nullptr, header.c_str()) : nullptr, &curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  // The limit is in milliseconds here: 2.5 seconds become 2500. libcurl takes 0 as no limit.
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  FetchNowAnswer answer;
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.bytes);
  // A fresh answer drops the bytes that came before the failure and leaves the status at 0.
  if (curl_easy_perform(curl.get()) != CURLE_OK) return {};
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  answer.status = static_cast<int>(status);
  return answer;
}

}  // namespace Platform
