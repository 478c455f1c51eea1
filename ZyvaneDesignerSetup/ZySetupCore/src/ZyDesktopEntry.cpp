/*
 * Turns program arguments into the text of a desktop entry's Exec value and back, through two
 * layers of escaping. Writing quotes each argument with QuoteExecArgument first and then passes
 * the finished line through EscapeDesktopString, which doubles the backslashes the quoting added.
 * ParseDesktopExec undoes the layers in reverse order.
 */
#include "ZyDesktopEntry.h"

#include <string_view>

namespace ZySetup {

namespace {

constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

} // namespace

std::string QuoteExecArgument(const std::string& argument)
{
    std::string body;
    // An empty argument needs quotes, or it would vanish between the spaces of the line.
    bool quote = argument.empty();
    for (char c : argument)
    {
        if (kReserved.find(c) != std::string_view::npos)
            quote = true;
        // The backslash goes in before the quotes are decided; this works because all four of
        // these characters are in kReserved too and so force the quotes.
        if (kEscapedInQuotes.find(c) != std::string_view::npos)
            body += '\\';
        body += c;
        // A literal percent sign is doubled to keep it apart from field codes: "50%f" becomes
        // "50%%f".
        if (c == '%')
            body += '%';
    }
    if (!quote)
        return body;
    return "\"" + body + "\"";
}

std::string EscapeDesktopString(const std::string& value)
{
    std::string out;
    for (char c : value)
    {
        switch (c)
        {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<std::string> ParseDesktopExec(const std::string& value)
{
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        if (value[i] != '\\' || i + 1 == value.size())
        {
            unescaped += value[i];
            continue;
        }
        switch (value[++i])
        {
        case 's': unescaped += ' '; break;
        case 'n': unescaped += '\n'; break;
        case 't': unescaped += '\t'; break;
        case 'r': unescaped += '\r'; break;
        default: unescaped += value[i];
        }
    }
    std::vector<std::string> arguments;
    std::string current;
    // Kept apart from `current` so that "" yields an empty argument while a run of spaces yields
    // none.
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i)
    {
        const char c = unescaped[i];
        if (quoted)
        {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < unescaped.size() &&
                     kEscapedInQuotes.find(unescaped[i + 1]) != std::string_view::npos)
                current += unescaped[++i];
            else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%')
                current += unescaped[++i];
            else
                current += c;
            continue;
        }
        if (c == ' ')
        {
            if (inArgument)
                arguments.push_back(current);
            current.clear();
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == '"')
            quoted = true;
        else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%')
            current += unescaped[++i];
        else
            current += c;
    }
    // The last argument has no space after it to end it; an unclosed quote ends here as well.
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}

} // namespace ZySetup
