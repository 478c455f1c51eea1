#include "SynEditHighlighter.h"

#include "EditorSettings.h"
#include "ParseRules.h"
#include "SyntaxKeywordList.h"
#include "SyntaxTokenizer.h"
#include "SynEditColor.h"

SynEditHighlighter::SynEditHighlighter(QTextDocument* document, const ParseRules& rules,
                                       const SyntaxKeywordList& keywords, const EditorSettings& settings)
    : QSyntaxHighlighter(document), m_rules(rules), m_keywords(keywords), m_settings(settings)
{
}

std::string SynEditHighlighter::LineBytes(const QString& text, std::vector<int>* positionOfByte)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) + 1);
    if (positionOfByte)
    {
        positionOfByte->clear();
        positionOfByte->reserve(static_cast<std::size_t>(text.size()) + 2);
    }
    const auto put = [&](char32_t code, int position) {
        const std::size_t before = bytes.size();
        if (code < 0x80)
            bytes += static_cast<char>(code);
        else if (code < 0x800)
        {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
        else if (code < 0x10000)
        {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
        if (positionOfByte)
            positionOfByte->insert(positionOfByte->end(), bytes.size() - before, position);
    };
    const int length = static_cast<int>(text.size());
    for (int k = 0; k < length; ++k)
    {
        const char16_t unit = text[k].unicode();
        if (QChar::isHighSurrogate(unit) && k + 1 < length && QChar::isLowSurrogate(text[k + 1].unicode()))
        {
            put(QChar::surrogateToUcs4(unit, text[k + 1].unicode()), k);
            ++k;
        }
        else if (QChar::isSurrogate(unit))
            put(0xFFFD, k);
        else
            put(unit, k);
    }
    if (positionOfByte)
        positionOfByte->push_back(length);
    return bytes;
}

void SynEditHighlighter::highlightBlock(const QString& text)
{
    int incoming = previousBlockState();
    if (incoming < 0)
        incoming = 0;
    // Every block ends with a line break; only markup carries more than an
    // open block comment over it.
    if (m_rules.language != kSyntaxHtml && m_rules.language != kSyntaxXml)
        incoming &= kParseInBlockComment;

    std::vector<int> positionOfByte;
    // The blank after the text ends a word standing last on the line.
    std::string bytes = LineBytes(text, &positionOfByte) + ' ';
    positionOfByte.push_back(static_cast<int>(text.size()));
    std::vector<SyntaxToken> tokens;
    setCurrentBlockState(ParseLine(m_rules, m_keywords, incoming, bytes, &tokens));

    const int length = static_cast<int>(text.size());
    QTextCharFormat normal;
    normal.setForeground(SynEditColor(m_settings.GetColor(kSyntaxColorNormal)));
    setFormat(0, length, normal);
    for (std::size_t k = 0; k < tokens.size(); ++k)
    {
        const int startByte = tokens[k].start;
        const int endByte = k + 1 < tokens.size() ? tokens[k + 1].start : static_cast<int>(bytes.size());
        const int start = positionOfByte[static_cast<std::size_t>(startByte)];
        const int end = std::min(positionOfByte[static_cast<std::size_t>(endByte)], length);
        if (end <= start || tokens[k].kind == kSyntaxColorNormal)
            continue;
        QTextCharFormat format;
        format.setForeground(SynEditColor(m_settings.GetColor(tokens[k].kind)));
        setFormat(start, end - start, format);
    }
}
