#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ZyStaticObject.h"

class ZyMethod;

// Common base of classes and interfaces: the elements that objects and
// states are typed by and that generalizations and realizations connect.
// Holds the operations, which the kinds own.
class ZyClassifier : public ZyStaticObject
{
public:
    ZyClassifier() = default;
    // A copy starts without operations.
    ZyClassifier(const ZyClassifier& other) : ZyStaticObject(other) {}
    // Assigns the element part only; the operations stay as they are.
    ZyClassifier& operator=(const ZyClassifier& other);
    ~ZyClassifier() override;

    using ZyStaticObject::ExportXMI;
    using ZyStaticObject::Save;
    void Save(xercesc::DOMElement* element) override;
    void ExportXMI(xercesc::DOMElement*, int) override {}
    ZyObjectRoot* Copy() override { return nullptr; }
    void Init() override;

    // A generalization to a class or an interface.
    int HasBaseClass() const;
    // A realization of an interface.
    int HasBaseInterface() const;
    int HasBase() const;

    // Operations; positions count from 1.
    ZyMethod* SearchMethod(const std::string& name) const;
    // The same operation, or one with the same signature (see ZyMethod::operator==).
    ZyMethod* SearchMethod(ZyMethod* method) const;
    // Refuses null and an operation whose signature is there already.
    int AddMethod(ZyMethod* method);
    ZyMethod* CutMethod(int position);
    int DelMethod(int position);
    int GetMethodCount() const { return static_cast<int>(m_vecMethods.size()); }
    // Takes the operations in this order; one no longer listed is the
    // caller's to free.
    void SetMethods(std::vector<ZyMethod*> methods) { m_vecMethods = std::move(methods); }
    // Width in characters of the widest operation line of the element's box.
    int GetMaxLengthOfMethod() const;

    // Appends copies of the own virtual operations, abstract ones among them,
    // whose names the vector lacks.
    void GetSelfVirtualMethod(std::vector<ZyMethod*>& methods) const;
    // Appends copies of the ancestors' virtual operations, depth first in
    // relation order; the first operation of a name wins. The caller owns them.
    void GetAllOverrideMethod(std::vector<ZyMethod*>& methods) const;

    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element) { ZyStaticObject::Read(object, element); }
    static void ImportXMI(ZyObjectRoot*, const xercesc::DOMElement*, int) {}

    std::vector<ZyMethod*> m_vecMethods;

protected:
    // Classes inherit from classes and interfaces, interfaces from interfaces only.
    virtual bool InheritsFromClasses() const = 0;
    // The classifier that a generalization or realization of this element
    // leads to, when it is one this element can inherit from.
    const ZyClassifier* ParentThrough(const ZyRelation* relation) const;
    // True when `start` is this element or has it among the ancestors that
    // generalizations and realizations reach, following only classes
    // (`overClasses`) or only interfaces.
    bool IsReachedFrom(const ZyClassifier* start, bool overClasses) const;
    void DeleteMethods();
    // Appends copies of this element's operations to `copy`'s.
    void DuplicateMethodsInto(ZyClassifier& copy) const;

private:
    // Each ancestor is visited once, so a cyclic hierarchy read from a file ends.
    void CollectOverrideMethods(std::vector<ZyMethod*>& methods, std::set<const ZyClassifier*>& visited) const;
};
