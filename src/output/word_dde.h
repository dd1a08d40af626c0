// Handing a finished report file to the word processor through DDE.
#pragma once

#include <string>

namespace qm {

class DdeClient;
struct Context;

inline constexpr const char* kWordTopic = "WinWord|System";

// Sends one command to a conversation. True when no error is left pending or the
// pending error is the time-out; false without a client.
bool DdeExecute(DdeClient* dde, const std::string& linkTopic, const std::string& command);
// Asks the word processor to open and activate the file at dosPath; false when the
// open command failed (the caller then uses the file association).
bool OpenInWord(Context& ctx, const std::string& dosPath);

}  // namespace qm
