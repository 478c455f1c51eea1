#include "ParseRules.h"

#include "SyntaxBuiltInRules.h"
#include "ZySettingsStore.h"

namespace {

std::string TrimRuleText(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The store's text of a rule entry, or the built-in one, trimmed.
std::string RuleText(const ZySettingsStore* store, const std::string& section, const char* entry,
                     const char* builtIn)
{
    return TrimRuleText(store ? store->GetString(section, entry, builtIn) : std::string(builtIn));
}

bool IsHexDigits(std::string_view digits)
{
    for (char c : digits)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool StartsWith(std::string_view word, std::string_view prefix)
{
    return word.substr(0, prefix.size()) == prefix;
}

}  // namespace

ParseRules ParseRules::Load(SyntaxLanguage index, const ZySettingsStore* store)
{
    ParseRules rules;
    rules.language = IsSyntaxLanguageWithTables(index) ? index : kSyntaxPlainText;
    if (!IsSyntaxLanguageWithTables(index))
        return rules;
    const SyntaxBuiltInRules& builtIn = GetSyntaxBuiltInRules(index);
    const std::string section = SyntaxParseRuleSection(index);
    rules.caseRule = GetSyntaxBuiltInCaseRule(index);
    rules.escapeRule = rules.caseRule;
    if (store)
        rules.caseRule = store->GetInt(section, "g_bCase", rules.caseRule) != 0 ? 1 : 0;

    rules.extraWordChars = RuleText(store, section, "strInString", builtIn.extraWordChars);
    const auto fillGroup = [&](std::array<std::string, 2>& delimiters, int& count, const char* entry0,
                               const char* entry1, const char* const defaults[2]) {
        const char* entries[2] = {entry0, entry1};
        for (int slot = 0; slot < 2; ++slot)
        {
            delimiters[slot] = RuleText(store, section, entries[slot], defaults[slot]);
            if (!delimiters[slot].empty())
                count = slot + 1;
        }
    };
    fillGroup(rules.blockCommentOpeners, rules.blockCommentOpenerCount, "BeginCommentExStr0",
              "BeginCommentExStr1", builtIn.blockCommentOpeners);
    fillGroup(rules.blockCommentClosers, rules.blockCommentCloserCount, "EndCommentExStr0", "EndCommentExStr1",
              builtIn.blockCommentClosers);
    fillGroup(rules.lineCommentOpeners, rules.lineCommentOpenerCount, "LineCommentStr0", "LineCommentStr1",
              builtIn.lineCommentOpeners);
    rules.stringOpener = RuleText(store, section, "BeginStringStr0", builtIn.stringOpener);
    rules.stringCloser = RuleText(store, section, "EndStringStr0", builtIn.stringCloser);
    rules.charOpener = RuleText(store, section, "BeginCharStr0", builtIn.charOpener);
    rules.charCloser = RuleText(store, section, "EndCharStr0", builtIn.charCloser);
    return rules;
}

bool ParseRules::IsWordChar(unsigned char byte) const
{
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_')
        return true;
    return extraWordChars.find(static_cast<char>(byte)) != std::string::npos;
}

bool ParseRules::IsNumber(std::string_view word) const
{
    if (word.empty() || !IsSyntaxLanguageWithTables(language))
        return false;
    switch (language)
    {
    case kSyntaxBasic:
        if (word.size() >= 3 && (StartsWith(word, "&O") || StartsWith(word, "&H")))
            return IsHexDigits(word.substr(2));
        break;
    case kSyntaxCpp:
        if (word.size() >= 3 && StartsWith(word, "0x"))
            return IsHexDigits(word.substr(2));
        break;
    case kSyntaxHtml:
        if (word.size() >= 3 && word[0] == '#')
            return IsHexDigits(word.substr(1));
        break;
    case kSyntaxObjectPascal:
        if (word[0] == '$')
            return IsHexDigits(word.substr(1));
        break;
    default:
        break;
    }
    if (word[0] < '0' || word[0] > '9')
        return false;
    for (char c : word.substr(1))
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    return true;
}

std::string GetSyntaxLineComment(SyntaxLanguage index, const ZySettingsStore* store)
{
    if (!IsSyntaxLanguageWithTables(index))
        return std::string();
    const std::string section = SyntaxParseRuleSection(index);
    const std::string first =
        RuleText(store, section, "LineCommentStr0", GetSyntaxBuiltInRules(index).lineCommentOpeners[0]);
    return first.empty() ? RuleText(store, section, "LineCommentStr1", "") : first;
}
