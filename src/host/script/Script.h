// The script front: reads commands a line at a time and plays them on the driver. The README lists them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

class ScriptDriver;

// Plays one line and gives what it prints, if anything. Blank lines and those that start with "#" do nothing.
std::string playCommand(ScriptDriver& driver, std::string_view line);

// Gives the exit code: 0, 1 when the client reported errors, 2 when a command couldn't be carried out.
int playScript(ScriptDriver& driver, std::istream& script, std::string_view scriptName, std::ostream& output,
               bool keepGoing = false);
