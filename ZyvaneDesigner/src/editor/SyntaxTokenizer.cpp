/*
 * Scans one line of source, records where each colour kind starts, and returns the parse state
 * that the next line has to be given. Lines therefore have to be parsed in order, as an open
 * string, comment, tag or script element lives on only in that state. HTML and XML go to a scanner
 * of their own that follows tags; other languages use the general one. Both match a delimiter at
 * its last byte and then place the token back at its first. They share the token sink and the
 * helpers for delimiters, words and UTF-8 sequences.
 */
#include "SyntaxTokenizer.h"

#include "ParseRules.h"
#include "SyntaxKeywordList.h"

#include <algorithm>
#include <string>

namespace {

class SyntaxTokenSink
{
public:
    explicit SyntaxTokenSink(std::vector<SyntaxToken>* tokens) : m_tokens(tokens) {}

    void Append(int start, int kind)
    {
        // Without a list the call does nothing, so the scanners can also run just to learn the
        // state at the end of a line.
        if (!m_tokens)
            return;
        // Starts never go backwards. An equal start is accepted because an opener is recognised
        // only at its last byte: in "x//", with "/" outside words, the end of x leaves a normal
        // token at 1, and the comment then adds its own at 1.
        if (m_tokens->empty() || start >= m_tokens->back().start)
            m_tokens->push_back({start, kind});
    }
    void RemoveLast()
    {
        if (m_tokens && !m_tokens->empty())
            m_tokens->pop_back();
    }

private:
    std::vector<SyntaxToken>* m_tokens;
};

// The delimiter's bytes end at i (delimiters are matched looking back, so
// the tokenizer never reads ahead).
bool DelimiterEndsAt(std::string_view line, int i, const std::string& delimiter)
{
    const int length = static_cast<int>(delimiter.size());
    // An empty delimiter never matches, so a rule left empty has no effect. The second test keeps
    // the comparison from starting before the line: a three-byte delimiter ending at 6 is compared
    // from 4, one ending at 1 cannot fit.
    if (length == 0 || i < length - 1)
        return false;
    return line.compare(static_cast<std::size_t>(i - length + 1), delimiter.size(), delimiter) == 0;
}

// The length of the delimiter of the group that ends at i, or 0.
int GroupEndsAt(std::string_view line, int i, const std::array<std::string, 2>& delimiters, int count)
{
    for (int slot = 0; slot < count && slot < 2; ++slot)
        if (DelimiterEndsAt(line, i, delimiters[slot]))
            return static_cast<int>(delimiters[slot].size());
    return 0;
}

// Bytes of the UTF-8 sequence a lead byte at i begins (1 for any other byte),
// cut at the end of the line and at the first byte that does not continue it.
int SequenceLength(std::string_view line, int i)
{
    const auto lead = static_cast<unsigned char>(line[i]);
    const int wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    int length = 1;
    // The bytes C3 A9 give 2, but C3 followed by "A" gives 1, so a broken sequence does not
    // swallow the byte after it.
    while (length < wanted && i + length < static_cast<int>(line.size()) &&
           (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

bool IsWordByte(const ParseRules& rules, std::string_view line, int i, int unitLength)
{
    // A multi-byte character is never part of a word, so it ends the word before it.
    return unitLength == 1 && rules.IsWordChar(static_cast<unsigned char>(line[i]));
}

char ByteBefore(std::string_view line, int position)
{
    return position >= 1 ? line[position - 1] : '\0';
}

bool TwoBytesBeforeAre(std::string_view line, int position, const char* two)
{
    return position >= 2 && line[position - 2] == two[0] && line[position - 1] == two[1];
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    if (text.size() != lowerWord.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k)
    {
        char c = text[k];
        // Only the first argument is folded, and only for ASCII letters; the second has to be
        // lower case already.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[k])
            return false;
    }
    return true;
}

// The escape flag after the byte at i in a string or character literal: a
// backslash escapes the next byte, two backslashes escape each other.
bool NextEscapeFlag(std::string_view line, int i, bool escaped)
{
    // In \" the backslash sets the flag and the quote keeps it, so the quote does not close the
    // string. In \\" the second backslash clears it again and the quote closes. The byte before i
    // is read, so i must be at least 1.
    const bool here = line[i] == '\\';
    if (line[i - 1] != '\\')
        return here;
    return here ? !escaped : escaped;
}

int DueKind(int state, bool markup)
{
    if (state & (kParseInLineComment | kParseInBlockComment))
        return kSyntaxColorComment;
    // In markup, script text between tags is shown in the string kind.
    if (state & kParseInString || (markup && state & kParseInScript))
        return kSyntaxColorString;
    return kSyntaxColorNormal;
}

}  // namespace

int ParseLine(const ParseRules& rules, const SyntaxKeywordList& keywords, int state, std::string_view line,
              std::vector<SyntaxToken>* tokens)
{
    if (rules.language == kSyntaxHtml || rules.language == kSyntaxXml)
        return ParseMarkupLine(rules, keywords, state, line, tokens);
    if (line.empty())
        return state;
    SyntaxTokenSink sink(tokens);
    const int length = static_cast<int>(line.size());
    int wordStart = -1;
    // A position whose token waits for the next pass, so that it takes its kind from the state
    // after the change. Starting at 0 colours the beginning of the line by the state carried in: a
    // line inside a block comment opens with a comment token.
    int due = 0;
    bool escaped = false;
    const auto finishWord = [&](int end) {
        const std::string_view word = line.substr(wordStart, end - wordStart);
        // A word that is neither keyword nor number adds no token and keeps the kind already in
        // force.
        if (keywords.IsKeyword(word))
            sink.Append(wordStart, kSyntaxColorSyntax);
        else if (rules.IsNumber(word))
            sink.Append(wordStart, kSyntaxColorNumber);
        wordStart = -1;
    };

    int i = 0;
    for (;; i += 1)
    {
        // Handled before the test for the end of the line, so a closer in the last byte still adds
        // a token at the line's length.
        if (due >= 0)
        {
            sink.Append(due, DueKind(state, false));
            due = -1;
        }
        if (i >= length)
            break;
        const int unit = SequenceLength(line, i);
        // This function sets the flag but never clears it, so a state passed in with it makes the
        // whole line comment.
        if (state & kParseInLineComment)
        {
            sink.Append(i, kSyntaxColorComment);
            i = length;
            break;
        }
        if (state & (kParseInString | kParseInChar))
        {
            const bool inString = state & kParseInString;
            if (rules.escapeRule && i > 0)
                escaped = NextEscapeFlag(line, i, escaped);
            if (DelimiterEndsAt(line, i, inString ? rules.stringCloser : rules.charCloser) && !escaped)
            {
                state &= inString ? ~kParseInString : ~kParseInChar;
                due = i + 1;
            }
        }
        else if (state & kParseInBlockComment)
        {
            if (GroupEndsAt(line, i, rules.blockCommentClosers, rules.blockCommentCloserCount))
            {
                state &= ~kParseInBlockComment;
                due = i + 1;
            }
        }
        else if (const int opener = GroupEndsAt(line, i, rules.lineCommentOpeners, rules.lineCommentOpenerCount))
        {
            // A word that the comment begins in is comment, not a keyword.
            wordStart = -1;
            sink.Append(i - opener + 1, kSyntaxColorComment);
            state |= kParseInLineComment;
            i = length;
            break;
        }
        else if (DelimiterEndsAt(line, i, rules.stringOpener) || DelimiterEndsAt(line, i, rules.charOpener))
        {
            const bool isString = DelimiterEndsAt(line, i, rules.stringOpener);
            const std::string& opener = isString ? rules.stringOpener : rules.charOpener;
            wordStart = -1;
            sink.Append(i - static_cast<int>(opener.size()) + 1, isString ? kSyntaxColorString : kSyntaxColorChar);
            state |= isString ? kParseInString : kParseInChar;
            escaped = false;
        }
        else if (const int block = GroupEndsAt(line, i, rules.blockCommentOpeners, rules.blockCommentOpenerCount))
        {
            wordStart = -1;
            sink.Append(i - block + 1, kSyntaxColorComment);
            state |= kParseInBlockComment;
            // The opener's last byte must not also begin a closer ("/*/").
            if (block > 1 && ++i >= length)
                break;
        }
        else if (IsWordByte(rules, line, i, unit))
        {
            if (wordStart < 0)
                wordStart = i;
        }
        else if (wordStart >= 0)
        {
            finishWord(i);
            due = i;
        }
        // Steps over the rest of a multi-byte character; the loop adds the last step. With a
        // two-byte character at 4, i becomes 5 here and 6 in the loop.
        i += unit - 1;
    }
    // A word that reaches the end of the line has no byte after it to finish it in the loop.
    if (wordStart >= 0)
        finishWord(std::min(i, length));
    return state;
}

int ParseMarkupLine(const ParseRules& rules, const SyntaxKeywordList& keywords, int state, std::string_view line,
                    std::vector<SyntaxToken>* tokens)
{
    if (rules.blockCommentOpenerCount == 0 && !tokens)
        return state;
    if (line.empty())
        return state;
    SyntaxTokenSink sink(tokens);
    const int length = static_cast<int>(line.size());
    int wordStart = -1;
    int due = 0;
    // A "script" tag name opens or closes the script element; true when it
    // closes it.
    const auto scriptTagAt = [&](int start) {
        // The bytes before the word decide: "<script" sets the flag, "</script" clears it, and the
        // word anywhere else, such as in an attribute, leaves it alone.
        if (ByteBefore(line, start) == '<')
        {
            state |= kParseInScript;
            return false;
        }
        if (!TwoBytesBeforeAre(line, start, "</"))
            return false;
        state &= ~kParseInScript;
        return true;
    };

    int i = 0;
    for (;; ++i)
    {
        if (due >= 0)
        {
            sink.Append(due, DueKind(state, true));
            due = -1;
        }
        if (i >= length)
            break;
        const int unit = SequenceLength(line, i);
        const char byte = line[i];
        // Script text is passed over until "</script" in any letter case. The tag flag is tested
        // too because "<script" sets the script flag while its own tag is still open, and the
        // attributes up to ">" must still be parsed.
        if (!(state & kParseInTag) && (state & kParseInScript))
        {
            if (!(i + 8 <= length && EqualsIgnoringCase(line.substr(i, 8), "</script")))
            {
                i += unit - 1;
                continue;
            }
            state &= ~kParseInScript;
        }
        if (byte == '<')
        {
            state |= kParseInTag;
            sink.Append(i, kSyntaxColorSyntax);
        }
        if (state & kParseInTag)
        {
            if (state & (kParseInString | kParseInChar | kParseInBlockComment))
            {
                int closed = 0;
                if (state & kParseInString)
                    closed = DelimiterEndsAt(line, i, rules.stringCloser) ? kParseInString : 0;
                else if (state & kParseInChar)
                    closed = DelimiterEndsAt(line, i, rules.charCloser) ? kParseInChar : 0;
                else if (GroupEndsAt(line, i, rules.blockCommentClosers, rules.blockCommentCloserCount))
                    closed = kParseInBlockComment;
                if (closed)
                {
                    state &= ~closed;
                    due = i + 1;
                }
                i += unit - 1;
                // Skipping the rest of the pass keeps a ">" inside a quoted value or comment from
                // ending the tag.
                continue;
            }
            if (DelimiterEndsAt(line, i, rules.stringOpener) || DelimiterEndsAt(line, i, rules.charOpener))
            {
                const bool isString = DelimiterEndsAt(line, i, rules.stringOpener);
                const std::string& opener = isString ? rules.stringOpener : rules.charOpener;
                wordStart = -1;
                sink.Append(i - static_cast<int>(opener.size()) + 1, isString ? kSyntaxColorString : kSyntaxColorChar);
                state |= isString ? kParseInString : kParseInChar;
                continue;
            }
            if (const int block = GroupEndsAt(line, i, rules.blockCommentOpeners, rules.blockCommentOpenerCount))
            {
                // The "<" that begins the opener was taken for a tag.
                wordStart = -1;
                sink.RemoveLast();
                sink.Append(i - block + 1, kSyntaxColorComment);
                state |= kParseInBlockComment;
                continue;
            }
            if (IsWordByte(rules, line, i, unit))
            {
                if (wordStart < 0)
                    wordStart = i;
            }
            else if (wordStart >= 0)
            {
                const std::string_view word = line.substr(wordStart, i - wordStart);
                if (rules.IsNumber(word))
                    sink.Append(wordStart, kSyntaxColorNumber);
                else
                {
                    if (EqualsIgnoringCase(word, "script") && scriptTagAt(wordStart))
                        sink.Append(wordStart - 2, kSyntaxColorSyntax);
                    // A word right after "=" is an unquoted value; other words count as tag or
                    // attribute names. In <td width=wide>, td and width get the syntax kind and
                    // wide the normal one, without a look at the keyword list.
                    sink.Append(wordStart, ByteBefore(line, wordStart) == '=' ? kSyntaxColorNormal : kSyntaxColorSyntax);
                }
                due = i;
                wordStart = -1;
            }
        }
        // Comes after the word handling, so that in "<script>" the script flag is already set when
        // ">" at 7 chooses the string kind for what follows from 8.
        if (byte == '>')
        {
            // The word before ">" may have left a token pending at this position; the tokens added
            // here take its place.
            due = -1;
            state &= ~kParseInTag;
            sink.Append(i, kSyntaxColorSyntax);
            if (state & kParseInScript)
                sink.Append(i + 1, kSyntaxColorString);
            else if (TwoBytesBeforeAre(line, i, "--"))
                sink.Append(i, kSyntaxColorComment);
            else
                sink.Append(i + 1, kSyntaxColorNormal);
        }
        i += unit - 1;
    }
    // A tag may go on in the next line, so its last word is finished here. Unlike the words ended
    // inside the line, it is looked up in the keyword list, and a "/" before a keyword is coloured
    // with it.
    if ((state & kParseInTag) && wordStart >= 0)
    {
        const std::string_view word = line.substr(wordStart, std::min(i, length) - wordStart);
        if (keywords.IsKeyword(word))
            sink.Append(ByteBefore(line, wordStart) == '/' ? wordStart - 1 : wordStart, kSyntaxColorSyntax);
        else if (rules.IsNumber(word))
            sink.Append(wordStart, kSyntaxColorNumber);
        // Only the change of state matters here, so that the next line knows whether it is in a
        // script element; the result is not needed.
        if (EqualsIgnoringCase(word, "script"))
            scriptTagAt(wordStart);
    }
    return state;
}
