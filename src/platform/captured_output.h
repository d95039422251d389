#pragma once
// Runs library code whose chatter on standard output or error is not the player's business: what it
// writes to the file descriptor meanwhile goes to the engine log instead, one log line per line.
#include <functional>
#include <string>

namespace pv {

// Runs fn with fd (1 or 2) sent to a private buffer; each line written is logged as "tag: line".
void RunWithOutputLogged(int fd, const std::string& tag, const std::function<void()>& fn);

}  // namespace pv
