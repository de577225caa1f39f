// Requests with WinHTTP. It checks each server's certificate against the system's store and refuses any that
// does not hold; nothing here switches that off.

#include "platform/network.h"

#include <windows.h>
#include <winhttp.h>

#include <memory>

#include "platform/fetching/fetch_bytes.h"
#include "platform/windows/text.h"

namespace Platform {
namespace {

constexpr DWORD kTimeoutMilliseconds = 30'000;

// Lets unique_ptr close WinHTTP handles on early returns too. It isn't called for null, so a
// handle that never opened needs no check.
struct Closer {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Held = std::unique_ptr<void, Closer>;

// Holds references, so both strings must outlive the call to Get; temporaries written in that
// call, as in FetchBytes, last long enough.
struct Exchange {
  const std::string& url;
  const std::string& authorization;
  DWORD timeout = kTimeoutMilliseconds;
  const std::atomic<bool>* cancelled = nullptr;
};

struct Answer {
  int status = 0;
  std::string bytes;
};

// Only HTTP and HTTPS, over TLS 1.2 where the system has it.
Held Open(const Exchange& exchange, const std::wstring& url, URL_COMPONENTS& parts, Held& session,
          Held& connection) {
  parts.dwStructSize = sizeof(parts);
  // A length of -1 beside a null pointer asks WinHttpCrackUrl for pointers into `url` instead of
  // copies. They aren't null-terminated, so they are read with their lengths, and they hold only
  // while `url` lives.
  parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = DWORD(-1);
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return nullptr;
  const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  if (!secure && parts.nScheme != INTERNET_SCHEME_HTTP) return nullptr;

  session.reset(WinHttpOpen(L"Orvane", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                            WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) return nullptr;
  DWORD protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
  WinHttpSetOption(session.get(), WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof(protocols));
  // The four limits are for resolving the name, connecting, sending and receiving. Each gets the
  // full timeout, so with 30,000 ms a request that is slow in several phases can take over 30
  // seconds.
  WinHttpSetTimeouts(session.get(), static_cast<int>(exchange.timeout), static_cast<int>(exchange.timeout),
                     static_cast<int>(exchange.timeout), static_cast<int>(exchange.timeout));
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  connection.reset(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
  if (!connection) return nullptr;
  // The query directly follows the path in `url`, so one string spans both: for /a/b?x=1 the
  // lengths 4 and 4 give all 8 characters.
  const std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength + parts.dwExtraInfoLength);
  return Held(WinHttpOpenRequest(connection.get(), L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                 WINHTTP_DEFAULT_ACCEPT_TYPES, secure ? WINHTTP_FLAG_SECURE : 0));
}

// A redirect is not followed while a login goes with the request, so that the login reaches no other place.
bool Send(HINTERNET request, const std::string& authorization) {
  std::wstring header;
  if (!authorization.empty()) {
    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof(never));
    header = L"Authorization: " + Wide(authorization);
  }
  return WinHttpSendRequest(request, header.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : header.c_str(),
                            static_cast<DWORD>(header.size()), WINHTTP_NO_REQUEST_DATA, 0, 0, 0) &&
         WinHttpReceiveResponse(request, nullptr);
}

// Status 0 when nothing usable came.
Answer Get(const Exchange& exchange) {
  URL_COMPONENTS parts{};
  Held session;
  Held connection;
  // Declared after the session and the connection, so it is destroyed first: the handles close
  // from the innermost outwards.
  const Held request = Open(exchange, Wide(exchange.url), parts, session, connection);
  if (!request || !Send(request.get(), exchange.authorization)) return {};
  DWORD status = 0;
  DWORD size = sizeof(status);
  if (!WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                           WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
    return {};
  Answer answer{static_cast<int>(status), {}};
  for (DWORD available = 0; WinHttpQueryDataAvailable(request.get(), &available) && available > 0;) {
    // Checked before the buffer grows, so the body may equal kMaxFetchBytes but not exceed it. A
    // cancellation is noticed between chunks, not during a blocking call, and drops what has
    // arrived.
    if ((exchange.cancelled && *exchange.cancelled) || answer.bytes.size() + available > kMaxFetchBytes)
      return {};
    const size_t at = answer.bytes.size();
    answer.bytes.resize(at + available);
    DWORD read = 0;
    if (!WinHttpReadData(request.get(), answer.bytes.data() + at, available, &read)) return {};
    // A read may bring less than was announced, so the unused tail is cut: after 1,000 bytes, 500
    // announced and 300 read leave 1,300.
    answer.bytes.resize(at + read);
  }
  return answer;
}

}  // namespace

// WinHTTP needs nothing set up.
void StartFetching() {}
void StopFetching() {}

std::optional<std::string> FetchBytes(const std::string& url, const std::atomic<bool>& cancelled) {
  Answer answer = Get({.url = url, .authorization = {}, .cancelled = &cancelled});
  // The status 0 that Get gives for a failure or a cancellation ends here too, like a 404. A 204
  // without a body gives an empty string, not nullopt.
  if (answer.status < 200 || answer.status >= 300) return std::nullopt;
  return std::move(answer.bytes);
}

// Passes the status on as it came, so a 404 keeps its body and 0 means that no usable answer
// arrived.
FetchNowAnswer FetchNow(const FetchNowRequest& request) {
  const auto timeout = static_cast<DWORD>(request.timeoutSeconds * 1000);
  Answer answer = Get({.url = request.url, .authorization = request.authorization, .timeout = timeout});
  return {answer.status, std::move(answer.bytes)};
}

}  // namespace Platform
