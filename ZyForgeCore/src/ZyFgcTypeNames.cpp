/*
 * Finds the names of model classes and interfaces inside type texts and rewrites them as
 * identifiers. IndexBeside gathers the classifiers visible to an element and files them by the
 * first word of their name; Matches scans a text against that index, and Written replaces what
 * Matches found. Indexes and lists of standard headers are cached in the object on first use, so a
 * later change to the model does not reach an entry already built.
 */
#include "ZyFgcTypeNames.h"

#include <algorithm>
#include <map>
#include <set>

#include "ZyClass.h"
#include "ZyFgcStandardHeaders.h"
#include "ZyInterface.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

bool IdentifierByte(char ch)
{
    // Makes the bytes of UTF-8 letters compare as 0x80 or more, also where char is signed.
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// Words of the languages' own types: a type text that holds one means the
// language's type, also where a model class bears that name.
bool IsLanguageWord(std::string_view word)
{
    // The match is exact and minds case: "string" is the language's, while "String" can still be a
    // model class.
    static const std::set<std::string_view> words = {
        "auto",   "bool",     "char",   "const", "double",   "float",   "int",       "long",   "short",
        "signed", "unsigned", "void",   "std",   "string",   "size_t",  "volatile",  "wchar_t", "int8_t",
        "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t", "vector", "map",
        "set",    "list",     "array",  "unique_ptr", "shared_ptr", "optional"};
    return words.count(word) != 0;
}

std::size_t WordEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && IdentifierByte(text[at]))
        ++at;
    return at;
}

// Classes come before interfaces and a package before its children; classifiers of the same name
// keep this order within their group.
void Collect(ZyPackage* package, std::vector<ZyClassifier*>& out)
{
    for (ZyClass* cls : package->m_listClass)
        out.push_back(cls);
    for (ZyInterface* face : package->m_listInterface)
        out.push_back(face);
    for (ZyPackage* child : package->GetChildrenPackageList())
        Collect(child, out);
}

// The first group of `groups` whose name stands at `at` of `type` and ends
// at a word's end.
const ZyFgcTypeNames::Group* FirstAt(const std::vector<ZyFgcTypeNames::Group>& groups, std::string_view type,
                                     std::size_t at)
{
    for (const ZyFgcTypeNames::Group& group : groups)
    {
        // `end` may lie beyond the text, but then compare has already failed, so type[end] is not
        // read out of range. "Shape" is refused at the start of "Shaper", while a name ending in a
        // symbol, such as "Box<int>", needs no word end.
        const std::size_t end = at + group.name.size();
        if (type.compare(at, group.name.size(), group.name) == 0 &&
            (end == type.size() || !IdentifierByte(group.name.back()) || !IdentifierByte(type[end])))
            return &group;
    }
    return nullptr;
}

} // namespace

// Null for an element without a package. Elements of one model share an index; a library, or a
// package outside a model, has one for its own top package.
const ZyFgcTypeNames::Index* ZyFgcTypeNames::IndexBeside(const ZyObjectRoot& element)
{
    ZyPackage* package = element.GetParentPkg();
    if (!package)
        return nullptr;
    ZyPackage* top = package->GetTopPackage();
    ZyvaneModel* model = top->GetModel();
    const bool wholeModel = model && !top->IsLibrary();
    const void* key = wholeModel ? static_cast<const void*>(model) : static_cast<const void*>(top);
    const auto known = m_indexes.find(key);
    if (known != m_indexes.end())
        return &known->second;

    std::vector<ZyClassifier*> all;
    if (wholeModel)
        for (ZyPackage* root : model->GetPackageList())
            Collect(root, all);
    else
        Collect(top, all);
    std::map<std::string, std::vector<ZyClassifier*>> byName;
    for (ZyClassifier* classifier : all)
    {
        const std::string& name = classifier->GetCodeName();
        if (!name.empty() && !IsLanguageWord(name))
            byName[name].push_back(classifier);
    }
    // Created even if no name qualified, so an empty model is not searched again.
    Index& index = m_indexes[key];
    for (auto& [name, classifiers] : byName)
    {
        Group group{name, std::move(classifiers)};
        // name[0] exists because empty names were dropped above. "Box<int>" is filed under "Box";
        // a name that starts with a symbol has no first word and goes to `others`.
        if (IdentifierByte(name[0]))
            index.byFirstWord[name.substr(0, WordEnd(name, 0))].push_back(std::move(group));
        else
            index.others.push_back(std::move(group));
    }
    // FirstAt takes the first fit, so "Box<int>" must come before "Box" or it would never be
    // found.
    const auto longestFirst = [](const Group& a, const Group& b) { return a.name.size() > b.name.size(); };
    for (auto& [word, groups] : index.byFirstWord)
        std::stable_sort(groups.begin(), groups.end(), longestFirst);
    std::stable_sort(index.others.begin(), index.others.end(), longestFirst);
    return &index;
}

// Matches come in ascending order and do not overlap, as Written requires. They point to groups in
// the cached index and are valid no longer than it is.
std::vector<ZyFgcTypeNames::Match> ZyFgcTypeNames::Matches(const ZyObjectRoot& element, std::string_view type)
{
    std::vector<Match> matches;
    const Index* index = type.empty() ? nullptr : IndexBeside(element);
    if (!index)
        return matches;
    for (std::size_t at = 0; at < type.size();)
    {
        const Group* found = nullptr;
        std::size_t next = at + 1;
        if (IdentifierByte(type[at]))
        {
            // Only at a word's start: a name is never part of a longer word.
            next = WordEnd(type, at);
            const auto groups = index->byFirstWord.find(std::string(type.substr(at, next - at)));
            if (groups != index->byFirstWord.end())
                found = FirstAt(groups->second, type, at);
        }
        else if (!index->others.empty())
            found = FirstAt(index->others, type, at);
        if (found)
        {
            matches.push_back({at, found});
            // Jumps past the whole name, which may reach beyond the first word, so its inner words
            // are not matched again.
            next = at + found->name.size();
        }
        at = next;
    }
    return matches;
}

// Copies the text between matches unchanged. In "const Shape&" the match is at 6: "const " is
// copied, the identifier for "Shape" follows, `done` becomes 11 and the "&" is added at the end.
std::string ZyFgcTypeNames::Written(const ZyObjectRoot& element, const std::string& type,
                                    const ZyFgcIdentifierRules& rules)
{
    std::string text;
    std::size_t done = 0;
    for (const Match& match : Matches(element, type))
    {
        text.append(type, done, match.at - done);
        text += rules.Identifier(match.group->name, ZyFgcIdentifierRules::Place::Type);
        done = match.at + match.group->name.size();
    }
    // Names are not empty, so `done` is still 0 only if nothing matched.
    if (done == 0)
        return type;
    text.append(type, done);
    return text;
}

// `header` is the bare name, "vector" without brackets. The owner's list is worked out on the
// first question and kept under its address.
bool ZyFgcTypeNames::NeedsStandardHeader(const ZyClassifier& owner, std::string_view header)
{
    auto known = m_standardHeaders.find(&owner);
    if (known == m_standardHeaders.end())
        known = m_standardHeaders.emplace(&owner, ZyFgcStandardHeaders::NeededBy(owner)).first;
    return std::find(known->second.begin(), known->second.end(), header) != known->second.end();
}
