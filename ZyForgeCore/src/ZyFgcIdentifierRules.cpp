#include "ZyFgcIdentifierRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "ZyEnCrypt.h"

namespace {

using Language = ZyFgcIdentifierRules::Language;
using Place = ZyFgcIdentifierRules::Place;

constexpr std::string_view kCppKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};

constexpr std::string_view kCSharpKeywords[] = {
    "abstract", "as", "base", "bool", "break", "byte", "case", "catch", "char", "checked", "class", "const",
    "continue", "decimal", "default", "delegate", "do", "double", "else", "enum", "event", "explicit", "extern",
    "false", "finally", "fixed", "float", "for", "foreach", "goto", "if", "implicit", "in", "int", "interface",
    "internal", "is", "lock", "long", "namespace", "new", "null", "object", "operator", "out", "override",
    "params", "private", "protected", "public", "readonly", "ref", "return", "sbyte", "sealed", "short", "sizeof",
    "stackalloc", "static", "string", "struct", "switch", "this", "throw", "true", "try", "typeof", "uint",
    "ulong", "unchecked", "unsafe", "ushort", "using", "virtual", "void", "volatile", "while"};

constexpr std::string_view kJavaKeywords[] = {
    "_", "abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class", "const", "continue",
    "default", "do", "double", "else", "enum", "extends", "false", "final", "finally", "float", "for", "goto",
    "if", "implements", "import", "instanceof", "int", "interface", "long", "native", "new", "null", "package",
    "private", "protected", "public", "return", "short", "static", "strictfp", "super", "switch", "synchronized",
    "this", "throw", "throws", "transient", "true", "try", "void", "volatile", "while"};

// Names that Java refuses for a class or interface only.
constexpr std::string_view kJavaTypeOnlyKeywords[] = {"permits", "record", "sealed", "var", "yield"};

// PHP refuses these (in any case) as class, interface and namespace names;
// methods, properties and variables may use them.
constexpr std::string_view kPhpReservedNames[] = {
    "abstract", "and", "array", "as", "bool", "break", "callable", "case", "catch", "class", "clone", "const",
    "continue", "declare", "default", "do", "echo", "else", "elseif", "empty", "enddeclare", "endfor",
    "endforeach", "endif", "endswitch", "endwhile", "enum", "eval", "exit", "extends", "false", "final", "finally",
    "float", "fn", "for", "foreach", "function", "global", "goto", "if", "implements", "include", "include_once",
    "instanceof", "insteadof", "int", "interface", "isset", "iterable", "list", "match", "mixed", "namespace",
    "never", "new", "null", "object", "or", "parent", "print", "private", "protected", "public", "readonly",
    "require", "require_once", "return", "self", "static", "string", "switch", "throw", "trait", "true", "try",
    "unset", "use", "var", "void", "while", "xor", "yield"};

constexpr std::string_view kPythonKeywords[] = {
    "False", "None", "True", "and", "as", "assert", "async", "await", "break", "class", "continue", "def", "del",
    "elif", "else", "except", "finally", "for", "from", "global", "if", "import", "in", "is", "lambda",
    "nonlocal", "not", "or", "pass", "raise", "return", "try", "while", "with", "yield"};

// Ruby's keywords stop a parameter (a local variable); a constant cannot be
// one of the capitalized ones.
constexpr std::string_view kRubyKeywords[] = {
    "BEGIN", "END", "__ENCODING__", "__FILE__", "__LINE__", "alias", "and", "begin", "break", "case", "class",
    "def", "do", "else", "elsif", "end", "ensure", "false", "for", "if", "in", "module", "next", "nil",
    "not", "or", "redo", "rescue", "retry", "return", "self", "super", "then", "true", "undef", "unless", "until",
    "when", "while", "yield"};

// The constants a Ruby program starts with (Ruby 3.1 with its default
// gems): a top-level class of the same name reopens Ruby's own, or fails to.
constexpr std::string_view kRubyTopLevelConstants[] = {
    "ARGF", "ARGV", "ArgumentError", "Array", "BasicObject", "Bignum", "Binding", "CROSS_COMPILING", "Class",
    "ClosedQueueError", "Comparable", "Complex", "ConditionVariable", "DidYouMean", "Dir", "ENV", "EOFError",
    "Encoding", "EncodingError", "Enumerable", "Enumerator", "Errno", "ErrorHighlight", "Exception",
    "FalseClass", "Fiber", "FiberError", "File", "FileTest", "Fixnum", "Float", "FloatDomainError",
    "FrozenError", "GC", "Gem", "Hash", "IO", "IOError", "IndexError", "Integer", "Interrupt", "Kernel",
    "KeyError", "LoadError", "LocalJumpError", "Marshal", "MatchData", "Math", "Method", "Module", "Monitor",
    "MonitorMixin", "Mutex", "NameError", "NilClass", "NoMatchingPatternError", "NoMatchingPatternKeyError",
    "NoMemoryError", "NoMethodError", "NotImplementedError", "Numeric", "Object", "ObjectSpace", "Proc",
    "Process", "Queue", "RUBYGEMS_ACTIVATION_MONITOR", "RUBY_COPYRIGHT", "RUBY_DESCRIPTION", "RUBY_ENGINE",
    "RUBY_ENGINE_VERSION", "RUBY_PATCHLEVEL", "RUBY_PLATFORM", "RUBY_RELEASE_DATE", "RUBY_REVISION",
    "RUBY_VERSION", "Ractor", "Random", "Range", "RangeError", "Rational", "RbConfig", "Refinement", "Regexp",
    "RegexpError", "RubyVM", "RuntimeError", "STDERR", "STDIN", "STDOUT", "ScriptError", "SecurityError",
    "Signal", "SignalException", "SizedQueue", "StandardError", "StopIteration", "String", "Struct", "Symbol",
    "SyntaxError", "SystemCallError", "SystemExit", "SystemStackError", "TOPLEVEL_BINDING", "Thread",
    "ThreadError", "ThreadGroup", "Time", "TracePoint", "TrueClass", "TypeError", "UnboundMethod",
    "UncaughtThrowError", "UnicodeNormalize", "Warning", "ZeroDivisionError"};

// Python's builtins (3.11). Every class is a name of its module, and the
// modules that import it: one named "super" or "NotImplementedError" turns
// the generated super().__init__() and raise against the class itself.
constexpr std::string_view kPythonBuiltins[] = {
    "ArithmeticError", "AssertionError", "AttributeError", "BaseException", "BaseExceptionGroup",
    "BlockingIOError", "BrokenPipeError", "BufferError", "BytesWarning", "ChildProcessError",
    "ConnectionAbortedError", "ConnectionError", "ConnectionRefusedError", "ConnectionResetError",
    "DeprecationWarning", "EOFError", "Ellipsis", "EncodingWarning", "EnvironmentError", "Exception",
    "ExceptionGroup", "FileExistsError", "FileNotFoundError", "FloatingPointError", "FutureWarning",
    "GeneratorExit", "IOError", "ImportError", "ImportWarning", "IndentationError", "IndexError",
    "InterruptedError", "IsADirectoryError", "KeyError", "KeyboardInterrupt", "LookupError", "MemoryError",
    "ModuleNotFoundError", "NameError", "NotADirectoryError", "NotImplemented", "NotImplementedError", "OSError",
    "OverflowError", "PendingDeprecationWarning", "PermissionError", "ProcessLookupError", "RecursionError",
    "ReferenceError", "ResourceWarning", "RuntimeError", "RuntimeWarning", "StopAsyncIteration", "StopIteration",
    "SyntaxError", "SyntaxWarning", "SystemError", "SystemExit", "TabError", "TimeoutError", "TypeError",
    "UnboundLocalError", "UnicodeDecodeError", "UnicodeEncodeError", "UnicodeError", "UnicodeTranslateError",
    "UnicodeWarning", "UserWarning", "ValueError", "Warning", "ZeroDivisionError", "abs", "aiter", "all", "anext",
    "any", "ascii", "bin", "bool", "breakpoint", "bytearray", "bytes", "callable", "chr", "classmethod",
    "compile", "complex", "copyright", "credits", "delattr", "dict", "dir", "divmod", "enumerate", "eval", "exec",
    "exit", "filter", "float", "format", "frozenset", "getattr", "globals", "hasattr", "hash", "help", "hex", "id",
    "input", "int", "isinstance", "issubclass", "iter", "len", "license", "list", "locals", "map", "max",
    "memoryview", "min", "next", "object", "oct", "open", "ord", "pow", "print", "property", "quit", "range",
    "repr", "reversed", "round", "set", "setattr", "slice", "sorted", "staticmethod", "str", "sum", "super",
    "tuple", "type", "vars", "zip"};

// What a parameter cannot be called: the name the language gives the
// object an operation works on (Python and Perl pass it as the first
// parameter, PHP reserves $this), and the variables PHP and Perl keep for
// themselves, which a parameter cannot declare.
constexpr std::string_view kPythonReservedParameters[] = {"self"};
constexpr std::string_view kPerlReservedParameters[] = {"_", "self"};
constexpr std::string_view kPhpReservedParameters[] = {"GLOBALS", "_COOKIE", "_ENV",     "_FILES", "_GET",
                                                       "_POST",   "_REQUEST", "_SERVER", "_SESSION", "this"};

// The packages Perl itself gives a meaning: every class inherits what
// UNIVERSAL holds, CORE names the built-in functions, main is the program's
// own package, DB the debugger's and SUPER the way to a base's method.
constexpr std::string_view kPerlOwnPackages[] = {"CORE", "DB", "SUPER", "UNIVERSAL", "main"};

template <std::size_t N>
bool Listed(const std::string_view (&list)[N], std::string_view word)
{
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Letters, marks and digits of other scripts stand in identifiers in the
// languages that take Unicode names; the punctuation, symbols, spaces and
// emoji that a name may hold do not. The blocks below hold nearly all of
// those a modeller types.
bool MayStandInIdentifier(std::int32_t code)
{
    struct Range
    {
        std::int32_t first;
        std::int32_t last;
    };
    static constexpr Range kRefused[] = {
        {0x80, 0xA9},     {0xAB, 0xB4},     {0xB6, 0xB9},     {0xBB, 0xBF},     {0xD7, 0xD7},
        {0xF7, 0xF7},     {0x2000, 0x2BFF}, {0x2E00, 0x2E7F}, {0x3000, 0x3004}, {0x3008, 0x3020},
        {0x3030, 0x3030}, {0x30FB, 0x30FB}, {0xD800, 0xF8FF}, {0xFD3E, 0xFD3F}, {0xFE10, 0xFE6F},
        {0xFEFF, 0xFEFF}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF3E}, {0xFF40, 0xFF40},
        {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF}, {0x110000, 0x7FFFFFFF},
    };
    return std::none_of(std::begin(kRefused), std::end(kRefused),
                        [code](const Range& range) { return code >= range.first && code <= range.last; });
}

bool IsAsciiWordChar(char ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

// Latin-1 letters change case by 0x20, as ASCII ones do; their UTF-8 form
// is C3 followed by the letter's low byte.
bool IsLatin1Upper(std::string_view text)
{
    return text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC3 &&
           static_cast<unsigned char>(text[1]) >= 0x80 && static_cast<unsigned char>(text[1]) <= 0x9E &&
           static_cast<unsigned char>(text[1]) != 0x97;
}

bool IsLatin1Lower(std::string_view text)
{
    return text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC3 &&
           static_cast<unsigned char>(text[1]) >= 0xA0 && static_cast<unsigned char>(text[1]) <= 0xBE &&
           static_cast<unsigned char>(text[1]) != 0xB7;
}

constexpr std::array<ZyFgcIdentifierRules, 7> kRules = {
    ZyFgcIdentifierRules(Language::Cpp),  ZyFgcIdentifierRules(Language::CSharp),
    ZyFgcIdentifierRules(Language::Java), ZyFgcIdentifierRules(Language::Php),
    ZyFgcIdentifierRules(Language::Python), ZyFgcIdentifierRules(Language::Ruby),
    ZyFgcIdentifierRules(Language::Perl),
};

} // namespace

const ZyFgcIdentifierRules* ZyFgcIdentifierRules::ForLanguage(std::string_view language)
{
    // The Language of the shipped templates, and the plain names a template
    // of one's own may give.
    struct Key
    {
        std::string_view name;
        Language language;
    };
    static constexpr Key kKeys[] = {
        {"c++", Language::Cpp},      {"cpp", Language::Cpp},     {"c#", Language::CSharp},
        {"csharp", Language::CSharp}, {"java", Language::Java},   {"php", Language::Php},
        {"php5", Language::Php},     {"python", Language::Python}, {"ruby", Language::Ruby},
        {"perl", Language::Perl},
    };
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const Key& key : kKeys)
        if (key.name == lower)
            return &kRules[static_cast<std::size_t>(key.language)];
    return nullptr;
}

std::string ZyFgcIdentifierRules::ShownName(std::string_view language)
{
    // In the order of Language.
    static constexpr std::string_view kNames[] = {"C++", "C#", "Java", "PHP", "Python", "Ruby", "Perl"};
    const ZyFgcIdentifierRules* rules = ForLanguage(language);
    return std::string(rules ? kNames[static_cast<std::size_t>(rules->m_language)] : language);
}

std::string ZyFgcIdentifierRules::PlainIdentifier(std::string_view name) const
{
    std::string text;
    text.reserve(name.size());
    // A byte that starts no UTF-8 sequence comes back as U+FFFD, which no
    // identifier takes.
    for (const wchar_t wide : ZyEnCrypt::ToWide(std::string(name)))
    {
        const auto code = static_cast<std::int32_t>(wide);
        if (code < 0x80)
        {
            const char ch = static_cast<char>(code);
            text += IsAsciiWordChar(ch) || (ch == '$' && m_language == Language::Java) ? ch : '_';
        }
        else if (m_language == Language::Perl)
        {
            // Perl reads a source without "use utf8" as Latin-1 and takes no
            // other letters in names; the code point keeps names apart.
            char hex[16];
            std::snprintf(hex, sizeof hex, "_%x", static_cast<unsigned>(code));
            text += hex;
        }
        else if (MayStandInIdentifier(code))
            text += ZyEnCrypt::ToUtf8(std::wstring(1, wide));
        else
            text += '_';
    }
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
        text.insert(0, "_");
    return text;
}

bool ZyFgcIdentifierRules::IsKeyword(std::string_view word, Place place) const
{
    switch (m_language)
    {
    case Language::Cpp: return Listed(kCppKeywords, word);
    case Language::CSharp: return Listed(kCSharpKeywords, word);
    case Language::Java:
        // A class's file is named after the class.
        return Listed(kJavaKeywords, word) ||
               ((place == Place::Type || place == Place::PathPart) && Listed(kJavaTypeOnlyKeywords, word));
    case Language::Python:
        return Listed(kPythonKeywords, word) || (place == Place::Parameter && Listed(kPythonReservedParameters, word));
    case Language::Php:
    {
        if (place == Place::Parameter)
            return Listed(kPhpReservedParameters, word);
        if (place != Place::Type && place != Place::PathPart)
            return false;
        std::string lower(word);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return Listed(kPhpReservedNames, lower);
    }
    case Language::Ruby: return (place == Place::Parameter || place == Place::Type) && Listed(kRubyKeywords, word);
    case Language::Perl: return place == Place::Parameter && Listed(kPerlReservedParameters, word);
    }
    return false;
}

bool ZyFgcIdentifierRules::IsOwnTopLevelName(std::string_view word, Place place) const
{
    switch (m_language)
    {
    case Language::Ruby: return place == Place::TopLevelType && Listed(kRubyTopLevelConstants, word);
    case Language::Perl: return place == Place::TopLevelType && Listed(kPerlOwnPackages, word);
    // A Python module's file is named after its class and imported by
    // that name, so its path keeps clear of the builtins as well.
    case Language::Python:
        return (place == Place::TopLevelType || place == Place::Type || place == Place::PathPart) &&
               Listed(kPythonBuiltins, word);
    default: return false;
    }
}

bool ZyFgcIdentifierRules::IsSpecialForm(std::string_view name, Place place) const
{
    if (place != Place::Method)
        return false;
    const auto plain = [this](std::string_view word) { return !word.empty() && PlainIdentifier(word) == word; };
    switch (m_language)
    {
    case Language::Cpp:
    case Language::CSharp:
    {
        constexpr std::string_view kOperator = "operator";
        if (name.substr(0, kOperator.size()) != kOperator || name.size() == kOperator.size())
            return false;
        std::string_view rest = name.substr(kOperator.size());
        const bool spaced = rest.front() == ' ';
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (rest.empty())
            return false;
        if (rest.find_first_not_of("+-*/%^&|~!=<>,()[]") == std::string_view::npos)
            return true;
        // operator new, operator delete[], and a conversion such as
        // "operator bool".
        if (rest.size() > 2 && rest.substr(rest.size() - 2) == "[]")
            rest.remove_suffix(2);
        return spaced && plain(rest);
    }
    case Language::Ruby:
        return name.size() > 1 && (name.back() == '?' || name.back() == '!') && plain(name.substr(0, name.size() - 1));
    default:
        return false;
    }
}

std::string ZyFgcIdentifierRules::Identifier(std::string_view name, Place place) const
{
    if (place == Place::TopLevelType)
    {
        std::string text = Identifier(name, Place::Type);
        if (IsOwnTopLevelName(text, place))
            text += '_';
        return text;
    }
    if (IsSpecialForm(name, place))
        return std::string(name);
    // A destructor, or a C# verbatim name, which may be a keyword.
    if (place == Place::Method && (m_language == Language::Cpp || m_language == Language::CSharp) &&
        !name.empty() && name.front() == '~')
        return "~" + Identifier(name.substr(1), Place::Type);
    if (m_language == Language::CSharp && name.size() > 1 && name.front() == '@' &&
        PlainIdentifier(name.substr(1)) == name.substr(1))
        return std::string(name);

    std::string text = PlainIdentifier(name);
    if (m_language == Language::Ruby && place == Place::Type)
    {
        // A class or module name is a constant: it starts with a capital.
        if (std::islower(static_cast<unsigned char>(text[0])))
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        else if (IsLatin1Lower(text))
            text[1] = static_cast<char>(text[1] - 0x20);
        else if (!std::isupper(static_cast<unsigned char>(text[0])) && !IsLatin1Upper(text))
            text.insert(0, "C");
    }
    else if (m_language == Language::Ruby && place == Place::Parameter)
    {
        // A parameter is a local variable, which a capital would make a
        // constant.
        if (std::isupper(static_cast<unsigned char>(text[0])))
            text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        else if (IsLatin1Upper(text))
            text[1] = static_cast<char>(text[1] + 0x20);
    }
    if (IsKeyword(text, place) || IsOwnTopLevelName(text, place))
        text += '_';
    return text;
}

std::string ZyFgcIdentifierRules::NamePath(std::string_view path, std::string_view separator, Place place) const
{
    if (separator.empty())
        return Identifier(path, place);
    std::string text;
    text.reserve(path.size() + 8);
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = path.find(separator, start);
        const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty())
            text += Identifier(part, place);
        if (end == std::string_view::npos)
            return text;
        text += separator;
        start = end + separator.size();
    }
}

std::string ZyFgcIdentifierRules::Literal(std::string_view value) const
{
    struct Spelling
    {
        std::string_view truth;
        std::string_view falsity;
        std::string_view nothing;
    };
    // In the order of Language.
    static constexpr Spelling kSpellings[] = {
        {"true", "false", "nullptr"}, {"true", "false", "null"}, {"true", "false", "null"},
        {"true", "false", "null"},    {"True", "False", "None"}, {"true", "false", "nil"},
        {"1", "0", "undef"},
    };
    static constexpr std::string_view kTruths[] = {"true", "True", "TRUE"};
    static constexpr std::string_view kFalsities[] = {"false", "False", "FALSE"};
    static constexpr std::string_view kNothings[] = {"null", "NULL", "nullptr", "None", "nil", "undef"};
    const std::size_t first = value.find_first_not_of(" \t");
    const std::string_view word =
        first == std::string_view::npos ? std::string_view() : value.substr(first, value.find_last_not_of(" \t") - first + 1);
    const Spelling& spelling = kSpellings[static_cast<std::size_t>(m_language)];
    if (Listed(kTruths, word))
        return std::string(spelling.truth);
    if (Listed(kFalsities, word))
        return std::string(spelling.falsity);
    if (Listed(kNothings, word))
        return std::string(spelling.nothing);
    return std::string(value);
}
