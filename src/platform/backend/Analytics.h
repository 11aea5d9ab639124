#pragma once

#include <string>

/// Plain analytics events: a name and nothing else. They are counted by the backend, sent and forgotten.
namespace Analytics {

void customEvent(const std::string& name);

}  // namespace Analytics
