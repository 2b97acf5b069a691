#pragma once
// A predicate over one scene entry of a level (a client id, a stage id or a ";"-joined chunk
// list): true keeps the entry.

#include <functional>
#include <string>

using FilterByClientId = std::function<bool(const std::string&)>;
