/*
 * Reads one attribute of the root element straight from a document's bytes, without building a
 * tree. SkipProlog brings a Cursor to the '<' of the root, RootAttribute then walks the start tag
 * pair by pair, and Resolve decodes the wanted value. Wherever the text takes a form not handled
 * here, the result is empty, so an empty result means either that the attribute is absent or that
 * only a full parse can tell. Nothing after the start tag is examined. The views in between point
 * into the caller's text; the result is a copy.
 */
#include "ZyXmlRootScan.h"

#include <cstdint>

namespace {

// Lists exactly the white space XML knows; std::isspace would also take vertical tab and form
// feed.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters that end a name inside a start tag.
bool EndsName(char c)
{
    return IsSpace(c) || c == '=' || c == '/' || c == '>' || c == '<' || c == '"' || c == '\'';
}

// A position in a text it does not own, moving only forward. Skip checks no bounds, and StartsWith
// would throw from a position past the end, so callers skip only characters they have already
// seen.
class Cursor
{
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Past the end this gives '\0', which matches none of the characters callers look for, so text
    // that is cut short fails their ordinary checks.
    char Peek(std::size_t ahead = 0) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }
    bool StartsWith(std::string_view prefix) const { return m_text.substr(m_pos).substr(0, prefix.size()) == prefix; }
    void Skip(std::size_t count) { m_pos += count; }
    void SkipSpace()
    {
        while (!AtEnd() && IsSpace(m_text[m_pos]))
            ++m_pos;
    }
    // The text up to `end`, which is passed; nothing when the text ends first.
    std::optional<std::string_view> Through(std::string_view end)
    {
        // If `end` is missing the position stays where it was.
        const std::size_t found = m_text.find(end, m_pos);
        if (found == std::string_view::npos)
            return std::nullopt;
        const std::string_view before = m_text.substr(m_pos, found - m_pos);
        m_pos = found + end.size();
        return before;
    }
    // May be empty, when the next character already ends a name.
    std::string_view Name()
    {
        const std::size_t start = m_pos;
        while (!AtEnd() && !EndsName(m_text[m_pos]))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The bytes are read as UTF-8 only when the declaration names no other
// encoding; an encoding written in any other way is left to the parser.
bool DeclaresUtf8(std::string_view declaration)
{
    // No encoding named means UTF-8, the XML default. The 8 below is the length of "encoding".
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return true;
    Cursor cursor(declaration.substr(at + 8));
    cursor.SkipSpace();
    if (cursor.Peek() != '=')
        return false;
    cursor.Skip(1);
    cursor.SkipSpace();
    const char quote = cursor.Peek();
    if (quote != '"' && quote != '\'')
        return false;
    cursor.Skip(1);
    // The closing quote must be the same character as the opening one.
    const std::optional<std::string_view> name = cursor.Through(std::string_view(&quote, 1));
    return name && (EqualsIgnoringCase(*name, "UTF-8") || EqualsIgnoringCase(*name, "UTF8"));
}

// Zero, the surrogates and 0xFFFE and 0xFFFF are outside, so "&#0;" gets no answer.
bool IsXmlChar(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a code that IsXmlChar accepts; surrogates and oversized values are not checked here.
// Example: 0x4E2D takes the three-byte branch and gives E4 B8 AD.
void AppendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// A character reference's code ("#65" or "#x41"), when it is one the parser
// takes.
std::optional<std::uint32_t> CharacterReference(std::string_view reference)
{
    if (reference.size() < 2 || reference[0] != '#')
        return std::nullopt;
    // Only a small x marks hexadecimal. In "#X41" the X is taken for a decimal digit and refused.
    const bool hex = reference[1] == 'x';
    const std::string_view digits = reference.substr(hex ? 2 : 1);
    // Eight digits are at most 0xFFFFFFFF or 99999999, so the sum below cannot wrap. Longer forms,
    // even with leading zeros, get no answer.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t code = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        code = code * (hex ? 16 : 10) + std::uint32_t(digit);
    }
    if (!IsXmlChar(code))
        return std::nullopt;
    return code;
}

// The value as the parser gives it. Literal white space other than blanks is
// normalized by the parser, so such a value is left to it.
std::optional<std::string> Resolve(std::string_view raw)
{
    std::string value;
    // Enough for the whole result, since no reference is shorter than the bytes it stands for.
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '<' || c == '\t' || c == '\n' || c == '\r')
            return std::nullopt;
        if (c != '&') {
            value += c;
            continue;
        }
        // A bare '&' either finds no ';' or picks up text that matches no reference; both end
        // without an answer.
        const std::size_t end = raw.find(';', i);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view reference = raw.substr(i + 1, end - i - 1);
        if (reference == "amp")
            value += '&';
        else if (reference == "lt")
            value += '<';
        else if (reference == "gt")
            value += '>';
        else if (reference == "quot")
            value += '"';
        else if (reference == "apos")
            value += '\'';
        else if (const std::optional<std::uint32_t> code = CharacterReference(reference))
            AppendUtf8(value, *code);
        else
            return std::nullopt;
        // Continues behind the ';', so decoded text is not decoded again: "&amp;lt;" gives "&lt;".
        i = end;
    }
    return value;
}

// Moves past what may stand before the root element: the declaration, white
// space, comments and processing instructions. False where anything else
// stands there, or where the bytes are not read as UTF-8.
bool SkipProlog(Cursor& cursor)
{
    if (cursor.StartsWith("\xEF\xBB\xBF"))
        cursor.Skip(3);
    // The white space test keeps "<?xml-stylesheet" out of this branch; the loop below passes it
    // as an ordinary instruction.
    if (cursor.StartsWith("<?xml") && IsSpace(cursor.Peek(5))) {
        cursor.Skip(5);
        const std::optional<std::string_view> declaration = cursor.Through("?>");
        if (!declaration || !DeclaresUtf8(*declaration))
            return false;
    }
    for (;;) {
        cursor.SkipSpace();
        if (cursor.StartsWith("<!--")) {
            cursor.Skip(4);
            if (!cursor.Through("-->"))
                return false;
        } else if (cursor.StartsWith("<?")) {
            cursor.Skip(2);
            if (!cursor.Through("?>"))
                return false;
        } else {
            // Refuses a document type, which could declare entities or default attributes that
            // change the value. At the end of the text Peek gives '\0', so this is false as well.
            return cursor.Peek() == '<' && !cursor.StartsWith("<!");
        }
    }
}

} // namespace

// A value is not returned as soon as it is found. The tag is walked to its end first, since a
// later repeat or a malformed attribute must still withdraw the answer.
std::optional<std::string> ZyXmlRootScan::RootAttribute(std::string_view text, std::string_view rootName,
                                                        std::string_view attribute)
{
    Cursor cursor(text);
    if (!SkipProlog(cursor))
        return std::nullopt;
    cursor.Skip(1);
    // The whole name is compared, so root "M" does not match "<MM".
    if (cursor.Name() != rootName)
        return std::nullopt;
    std::optional<std::string> found;
    for (;;) {
        // Attributes stand apart from the name and from each other.
        const char next = cursor.Peek();
        if (next == '>' || cursor.StartsWith("/>"))
            return found;
        // Stops at `Name="Shop"Author="A"`, where nothing separates the two, and also at text that
        // ends inside the tag.
        if (!IsSpace(next))
            return std::nullopt;
        cursor.SkipSpace();
        // Checked again because white space may stand before the end of the tag, as in `<M
        // Name="x" >`.
        if (cursor.Peek() == '>' || cursor.StartsWith("/>"))
            return found;
        const std::string_view name = cursor.Name();
        if (name.empty())
            return std::nullopt;
        cursor.SkipSpace();
        if (cursor.Peek() != '=')
            return std::nullopt;
        cursor.Skip(1);
        cursor.SkipSpace();
        const char quote = cursor.Peek();
        if (quote != '"' && quote != '\'')
            return std::nullopt;
        cursor.Skip(1);
        const std::optional<std::string_view> raw = cursor.Through(std::string_view(&quote, 1));
        // Checked for every attribute, not just the wanted one: XML forbids a literal '<' in any
        // value.
        if (!raw || raw->find('<') != std::string_view::npos)
            return std::nullopt;
        if (name != attribute)
            continue;
        // A repeated attribute makes the document one the parser refuses.
        if (found)
            return std::nullopt;
        found = Resolve(*raw);
        if (!found)
            return std::nullopt;
    }
}
