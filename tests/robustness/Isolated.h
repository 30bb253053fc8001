// Tries something on a copy of the running client, so that one state can be the start of many trials.
#pragma once

#include <functional>
#include <string>

// Runs `trial` in a child process and gives what it returns: its complaint, or "" for none.
// A crash, an exception, a hang and a runaway allocation are complaints too.
std::string isolated(const std::function<std::string()>& trial);
