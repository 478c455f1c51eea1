#pragma once

#include <QSyntaxHighlighter>

#include <string>
#include <vector>

class EditorSettings;
struct ParseRules;
class SyntaxKeywordList;

// Colours the blocks of one editor's document with the tokenizers. Each
// block's state is the tokenizer state at its end, so Qt recolours the lines
// after an edit exactly as far as that state changes.
class SynEditHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // The rules, keywords and colours belong to the editor and outlive this.
    SynEditHighlighter(QTextDocument* document, const ParseRules& rules, const SyntaxKeywordList& keywords,
                       const EditorSettings& settings);

    // The UTF-8 bytes of a line and, for each byte and one past the end, the
    // QString position it belongs to. A lone surrogate becomes U+FFFD (three
    // bytes), so every position maps.
    static std::string LineBytes(const QString& text, std::vector<int>* positionOfByte);

protected:
    void highlightBlock(const QString& text) override;

private:
    const ParseRules& m_rules;
    const SyntaxKeywordList& m_keywords;
    const EditorSettings& m_settings;
};
