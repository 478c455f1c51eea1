/*
 * Tells which standard library headers a type text or a whole classifier needs, by looking its
 * names up in a fixed table. Of takes one text, NeededBy walks a classifier's methods, attributes
 * and realized interfaces; both pass each text to AddHeaders, which splits it into qualified names
 * and asks Find for their entries. Headers come out bare ("vector"), once each, in order of first
 * appearance, while All gives the table's headers sorted. The scan is purely textual: a name that
 * is not in the table adds nothing and reports nothing.
 */
#include "ZyFgcStandardHeaders.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFgcRealized.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPara.h"

namespace ZyFgcStandardHeaders {

namespace {

// Both views refer to string literals, so the headers handed out by Of, All and NeededBy stay
// valid after the vectors that carry them are gone.
struct StandardName
{
    std::string_view name;
    std::string_view header;
    // A C type that C-style code names without "std::".
    bool alsoUnqualified = false;
};

// The name after "std::" that a member type most likely holds, and the
// header that declares it. A nested namespace (std::chrono) stands for
// everything in it.
constexpr StandardName kNames[] = {
    {"any", "any"},
    {"array", "array"},
    {"atomic", "atomic"},
    {"atomic_flag", "atomic"},
    {"bitset", "bitset"},
    {"chrono", "chrono"},
    {"complex", "complex"},
    {"condition_variable", "condition_variable"},
    {"byte", "cstddef"},
    {"max_align_t", "cstddef", true},
    {"nullptr_t", "cstddef"},
    {"ptrdiff_t", "cstddef", true},
    {"size_t", "cstddef", true},
    {"int8_t", "cstdint", true},
    {"int16_t", "cstdint", true},
    {"int32_t", "cstdint", true},
    {"int64_t", "cstdint", true},
    {"int_fast8_t", "cstdint", true},
    {"int_fast16_t", "cstdint", true},
    {"int_fast32_t", "cstdint", true},
    {"int_fast64_t", "cstdint", true},
    {"int_least8_t", "cstdint", true},
    {"int_least16_t", "cstdint", true},
    {"int_least32_t", "cstdint", true},
    {"int_least64_t", "cstdint", true},
    {"intmax_t", "cstdint", true},
    {"intptr_t", "cstdint", true},
    {"uint8_t", "cstdint", true},
    {"uint16_t", "cstdint", true},
    {"uint32_t", "cstdint", true},
    {"uint64_t", "cstdint", true},
    {"uint_fast8_t", "cstdint", true},
    {"uint_fast16_t", "cstdint", true},
    {"uint_fast32_t", "cstdint", true},
    {"uint_fast64_t", "cstdint", true},
    {"uint_least8_t", "cstdint", true},
    {"uint_least16_t", "cstdint", true},
    {"uint_least32_t", "cstdint", true},
    {"uint_least64_t", "cstdint", true},
    {"uintmax_t", "cstdint", true},
    {"uintptr_t", "cstdint", true},
    {"deque", "deque"},
    {"exception", "exception"},
    {"exception_ptr", "exception"},
    {"filesystem", "filesystem"},
    {"forward_list", "forward_list"},
    {"basic_fstream", "fstream"},
    {"basic_ifstream", "fstream"},
    {"basic_ofstream", "fstream"},
    {"fstream", "fstream"},
    {"ifstream", "fstream"},
    {"ofstream", "fstream"},
    {"function", "functional"},
    {"hash", "functional"},
    {"reference_wrapper", "functional"},
    {"future", "future"},
    {"promise", "future"},
    {"shared_future", "future"},
    {"initializer_list", "initializer_list"},
    {"basic_istream", "istream"},
    {"iostream", "istream"},
    {"istream", "istream"},
    {"numeric_limits", "limits"},
    {"list", "list"},
    {"map", "map"},
    {"multimap", "map"},
    {"allocator", "memory"},
    {"enable_shared_from_this", "memory"},
    {"shared_ptr", "memory"},
    {"unique_ptr", "memory"},
    {"weak_ptr", "memory"},
    {"lock_guard", "mutex"},
    {"mutex", "mutex"},
    {"once_flag", "mutex"},
    {"recursive_mutex", "mutex"},
    {"recursive_timed_mutex", "mutex"},
    {"scoped_lock", "mutex"},
    {"timed_mutex", "mutex"},
    {"unique_lock", "mutex"},
    {"nullopt_t", "optional"},
    {"optional", "optional"},
    {"basic_ostream", "ostream"},
    {"ostream", "ostream"},
    {"priority_queue", "queue"},
    {"queue", "queue"},
    {"bernoulli_distribution", "random"},
    {"default_random_engine", "random"},
    {"mt19937", "random"},
    {"mt19937_64", "random"},
    {"normal_distribution", "random"},
    {"random_device", "random"},
    {"uniform_int_distribution", "random"},
    {"uniform_real_distribution", "random"},
    {"ratio", "ratio"},
    {"basic_regex", "regex"},
    {"cmatch", "regex"},
    {"regex", "regex"},
    {"smatch", "regex"},
    {"wregex", "regex"},
    {"multiset", "set"},
    {"set", "set"},
    {"shared_lock", "shared_mutex"},
    {"shared_mutex", "shared_mutex"},
    {"shared_timed_mutex", "shared_mutex"},
    {"basic_istringstream", "sstream"},
    {"basic_ostringstream", "sstream"},
    {"basic_stringstream", "sstream"},
    {"istringstream", "sstream"},
    {"ostringstream", "sstream"},
    {"stringstream", "sstream"},
    {"stack", "stack"},
    {"domain_error", "stdexcept"},
    {"invalid_argument", "stdexcept"},
    {"length_error", "stdexcept"},
    {"logic_error", "stdexcept"},
    {"out_of_range", "stdexcept"},
    {"overflow_error", "stdexcept"},
    {"range_error", "stdexcept"},
    {"runtime_error", "stdexcept"},
    {"underflow_error", "stdexcept"},
    {"basic_string", "string"},
    {"string", "string"},
    {"u16string", "string"},
    {"u32string", "string"},
    {"u8string", "string"},
    {"wstring", "string"},
    {"basic_string_view", "string_view"},
    {"string_view", "string_view"},
    {"u16string_view", "string_view"},
    {"u32string_view", "string_view"},
    {"u8string_view", "string_view"},
    {"wstring_view", "string_view"},
    {"thread", "thread"},
    {"tuple", "tuple"},
    {"type_index", "typeindex"},
    {"type_info", "typeinfo"},
    {"unordered_map", "unordered_map"},
    {"unordered_multimap", "unordered_map"},
    {"unordered_multiset", "unordered_set"},
    {"unordered_set", "unordered_set"},
    {"pair", "utility"},
    {"valarray", "valarray"},
    {"monostate", "variant"},
    {"variant", "variant"},
    {"vector", "vector"},
};

// Looks up the bare name, without "std::", by exact match; null when the table lacks it. The
// result points into kNames and need not be freed.
const StandardName* Find(std::string_view name)
{
    // Built once, on the first call. The keys are views and the values pointers into kNames, which
    // is static, so neither can dangle.
    static const std::unordered_map<std::string_view, const StandardName*> byName = [] {
        std::unordered_map<std::string_view, const StandardName*> names;
        for (const StandardName& entry : kNames)
            names.emplace(entry.name, &entry);
        return names;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// Bytes of UTF-8 letters count as identifier bytes, so that a model name
// such as "Käse" stays one word.
bool IdentifierByte(char ch)
{
    // Where char is signed, a UTF-8 byte would be negative and fail the test against 0x80 without
    // this cast.
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// Returns text.size() when nothing but blanks is left, so callers must check the result before
// they index with it.
std::size_t SkipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    return at;
}

// Where "::" begins at `at`, blanks before it allowed, the position after
// it; else npos.
std::size_t AfterScope(std::string_view text, std::size_t at)
{
    at = SkipBlanks(text, at);
    // `at` may equal text.size(), where compare sees an empty rest and the answer is npos; beyond
    // the size compare would throw. A single ":" is no match either.
    return text.compare(at, 2, "::") == 0 ? at + 2 : std::string_view::npos;
}

// Returns `at` itself when no identifier byte stands there, which AddHeaders uses to ask whether a
// word begins at a place.
std::size_t WordEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && IdentifierByte(text[at]))
        ++at;
    return at;
}

// Reads the text name by name and adds the header of each name found. "std::map<std::string,
// uint8_t>" gives map, string and cstdint: "std::map" ends at "<", "std::string" at the comma, and
// "uint8_t" is a single word that the table accepts without "std". The vector is added to, not
// cleared, so that one list can collect over many texts.
void AddHeaders(std::string_view type, std::vector<std::string_view>& headers)
{
    // Every name of the table holds "_t" or needs "std": most member types
    // ("int", "Shape*") are passed over without a scan.
    if (type.find("std") == std::string_view::npos && type.find("_t") == std::string_view::npos)
        return;
    std::size_t at = 0;
    while (at < type.size())
    {
        if (!IdentifierByte(type[at]))
        {
            // "::std::vector" names what "std::vector" names.
            const std::size_t afterScope = AfterScope(type, at);
            // Without a scope the scan moves on by one byte; with one it lands on the next word,
            // which then starts a new name.
            at = afterScope == std::string_view::npos ? at + 1 : SkipBlanks(type, afterScope);
            continue;
        }
        // A qualified name, read whole: "a::std::vector" is no standard name.
        std::string_view first;
        std::string_view second;
        // Only the first two words are kept, the rest are merely counted:
        // "std::chrono::milliseconds" has three and is looked up as "chrono".
        std::size_t words = 0;
        for (;;)
        {
            const std::size_t end = WordEnd(type, at);
            const std::string_view word = type.substr(at, end - at);
            if (words == 0)
                first = word;
            else if (words == 1)
                second = word;
            ++words;
            at = end;
            const std::size_t afterScope = AfterScope(type, at);
            if (afterScope == std::string_view::npos)
                break;
            const std::size_t next = SkipBlanks(type, afterScope);
            // A "::" with no word after it ends the name. `at` still stands at the end of the last
            // word, so the outer loop steps over the "::" itself.
            if (WordEnd(type, next) == next)
                break;
            at = next;
        }
        const StandardName* entry = nullptr;
        // A second word counts only under "std", so "other::uint8_t" adds nothing. A single word
        // counts only if its entry allows it: "size_t" gives cstddef, a bare "vector" gives
        // nothing.
        if (words >= 2 && first == "std")
            entry = Find(second);
        else if (words == 1)
            if (const StandardName* plain = Find(first); plain && plain->alsoUnqualified)
                entry = plain;
        // A linear search keeps the order of first appearance, which a set would lose.
        if (entry && std::find(headers.begin(), headers.end(), entry->header) == headers.end())
            headers.push_back(entry->header);
    }
}

// Default values are scanned like types, since they can need a header that the type does not:
// "int" with the default "std::numeric_limits<int>::max()" needs limits.
void AddHeaders(const ZyMethod& method, std::vector<std::string_view>& headers)
{
    AddHeaders(method.GetReturnType(), headers);
    for (const ZyPara* para : method.m_vecParas)
    {
        AddHeaders(para->GetType(), headers);
        AddHeaders(para->GetDefaultValue(), headers);
    }
}

} // namespace

// The headers for one type text; empty when it names nothing of the table.
std::vector<std::string_view> Of(std::string_view type)
{
    std::vector<std::string_view> headers;
    AddHeaders(type, headers);
    return headers;
}

std::vector<std::string_view> All()
{
    // Many names share a header, as the integer types share cstdint; the set merges them and sorts
    // the result by name.
    std::set<std::string_view> headers;
    for (const StandardName& entry : kNames)
        headers.insert(entry.header);
    return {headers.begin(), headers.end()};
}

// Collects into one list from the owner's own methods, then its attributes if it is a class, then
// the interfaces it realizes. A header needed in several places stays where it was first met.
std::vector<std::string_view> NeededBy(const ZyClassifier& owner)
{
    std::vector<std::string_view> headers;
    // A typedef's body is the type it aliases.
    const bool aliases = owner.GetStereoType() == "typedef";
    for (const ZyMethod* method : owner.m_vecMethods)
    {
        // The return and parameter types count for a typedef too; its content is scanned in
        // addition to them.
        AddHeaders(*method, headers);
        if (aliases)
            AddHeaders(method->GetContent(), headers);
    }
    if (const auto* cls = dynamic_cast<const ZyClass*>(&owner))
        for (const ZyAttribute* attribute : cls->m_vecAttributes)
        {
            AddHeaders(attribute->GetType(), headers);
            // An initial value may name a standard type that the attribute's own type does not, so
            // it is scanned as well.
            AddHeaders(attribute->GetInitialValue(), headers);
        }
    // Stubs for the operations of realized interfaces belong to the owner, so the types in their
    // signatures count here. Of also returns realized classes; those are passed over by the cast.
    for (const ZyClassifier* realized : ZyFgcRealized::Of(owner))
        if (const auto* face = dynamic_cast<const ZyInterface*>(realized))
            for (const ZyMethod* method : face->m_vecMethods)
                AddHeaders(*method, headers);
    return headers;
}

} // namespace ZyFgcStandardHeaders
