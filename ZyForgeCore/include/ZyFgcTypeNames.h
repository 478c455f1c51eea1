#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZyFgcIdentifierRules.h"

class ZyClassifier;
class ZyObjectRoot;

// Finds the classes and interfaces of a model (or library) that a type
// text names ("Order Item*", "std::vector<Order Item>", "const Shape&"), by
// their code names, and writes such a type as generated code must: a
// modeller picks "Order Item" from the class sheet's type list, while the
// class is generated as Order_Item. A name is found only as a whole (never
// as part of a longer word), the longest name first, so that "Order Item
// List" is not read as "Order Item" followed by "List". The words of the
// languages' own types ("int", "string") never name a model class.
//
// The classifiers of a document are indexed once and kept: one object
// serves one generation run, over a model that does not change meanwhile.
class ZyFgcTypeNames
{
public:
    // Classifiers of one code name; two packages may each hold one.
    struct Group
    {
        std::string name;
        std::vector<ZyClassifier*> classifiers;
    };
    struct Match
    {
        std::size_t at;
        const Group* group;
    };

    // The names of classifiers of the document that holds `element` in
    // `type`, in the order they stand.
    std::vector<Match> Matches(const ZyObjectRoot& element, std::string_view type);
    // `type` with every classifier name in it written as `rules` write a
    // type name; the rest of the text, and a type that names none, stay as
    // they are.
    std::string Written(const ZyObjectRoot& element, const std::string& type, const ZyFgcIdentifierRules& rules);
    // Whether the texts of `owner`'s header name a standard type that the
    // standard header `header` declares (ZyFgcStandardHeaders::NeededBy),
    // found once per classifier: a template asks for each header in turn.
    bool NeedsStandardHeader(const ZyClassifier& owner, std::string_view header);

private:
    struct Index
    {
        // By the name's first word (its leading run of identifier
        // characters), the longest name first.
        std::unordered_map<std::string, std::vector<Group>> byFirstWord;
        // Names that begin with another character, the longest first.
        std::vector<Group> others;
    };
    const Index* IndexBeside(const ZyObjectRoot& element);

    std::unordered_map<const void*, Index> m_indexes;
    std::unordered_map<const ZyClassifier*, std::vector<std::string_view>> m_standardHeaders;
};
