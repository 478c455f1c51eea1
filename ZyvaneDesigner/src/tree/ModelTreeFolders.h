#pragma once

#include <QString>

// The folders that group a package's elements and relations by type code:
// their texts and the picture of the items inside them.
class ModelTreeFolders
{
public:
    struct Folder
    {
        int code;
        const char* text;
        int image;
    };

    // The folder of a type code; null for a code that gets no item.
    static const Folder* Of(int typeCode);
    // Codes whose things are element items (31 to 47 but 44).
    static bool IsElementCode(int typeCode);
    // Codes whose things are relation items (101 to 106, 201 to 203, 301, 302).
    static bool IsRelationCode(int typeCode);
    // The folder's place among a package's folders: the order in which a
    // package's elements and then its relations are walked, kind by kind.
    static int Rank(const Folder& folder);
    // The folder's text in the interface language.
    static QString Text(const Folder& folder);

    static constexpr int kFolderImage = 4;
    static constexpr int kFolderSelectedImage = 5;
    // Diagram pictures follow the diagram type codes.
    static int DiagramImage(int diagramTypeCode) { return diagramTypeCode + 6; }
};
