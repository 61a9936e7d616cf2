#pragma once
// Blocking HTTP requests on libcurl, for worker threads. HTTPS verifies certificates.
#include <map>
#include <string>

namespace engine::Http {

struct Response {
  bool ok = false;        // a response arrived (any status)
  long status = 0;
  std::map<std::string, std::string> headers;  // names in lower case; the last value wins
  std::string body;
  std::string error;      // why no response arrived
};

Response Get(const std::string& url, long timeoutMs);
Response PostJson(const std::string& url, const std::string& json, long timeoutMs,
                  const std::map<std::string, std::string>& headers = {});

}  // namespace engine::Http
