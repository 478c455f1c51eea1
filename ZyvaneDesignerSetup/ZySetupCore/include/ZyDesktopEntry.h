#pragma once

#include <string>
#include <vector>

// The Desktop Entry file form: an argument of Exec quoted so that a desktop
// parses it back to exactly the same text, and the escapes of string values.
namespace ZySetup {

// The argument as it goes into an Exec line before the string escapes:
// quoted when it holds a reserved character, with " ` $ \ escaped inside the
// quotes; % doubled.
std::string QuoteExecArgument(const std::string& argument);
// A string value as it stands in the file: \ \n \t \r escaped.
std::string EscapeDesktopString(const std::string& value);

// The arguments of an Exec value as written in the file (string escapes,
// then quoting undone); field codes such as %f stay as they are. Used to
// check the files written.
std::vector<std::string> ParseDesktopExec(const std::string& value);

} // namespace ZySetup
