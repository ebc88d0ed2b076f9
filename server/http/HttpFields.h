// The form fields of one request, in the order the operation adds them, and
// the two handlers a caller leaves with the transport.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

using HttpFields = std::vector<std::pair<std::string, std::string>>;
using HttpResponseHandler = std::function<void(const std::string& body)>;
using HttpFailureHandler = std::function<void()>;
