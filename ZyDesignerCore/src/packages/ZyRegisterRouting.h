#pragma once

#include <string>

class ZyObjectRoot;
class ZyPackage;

// The registers of a package reached by type code: the table behind the
// package's TheObject, Relation and ObjectRoot operations. A route is taken
// only when the element's real class matches its code as well, so a forged
// code never reaches the register of another class. A code outside the
// groups asked for, or a null element, reaches nothing (null or 0).
class ZyRegisterRouting
{
public:
    enum Group
    {
        kNodeKinds = 1,
        kRelationKinds = 2,
        kAllKinds = kNodeKinds | kRelationKinds,
    };

    // Whether some register of the groups takes elements of this one's code.
    static bool Takes(const ZyObjectRoot* element, int groups);
    static ZyObjectRoot* Search(const ZyPackage& package, ZyObjectRoot* element, int groups);
    // By name, a class or interface code searches both registers.
    static ZyObjectRoot* SearchByName(const ZyPackage& package, const std::string& name, int code, int groups);
    static int Add(ZyPackage& package, ZyObjectRoot* element, bool rename, int groups);
    static ZyObjectRoot* Cut(ZyPackage& package, ZyObjectRoot* element, int groups);
    static int Del(ZyPackage& package, ZyObjectRoot* element, int groups);
};
