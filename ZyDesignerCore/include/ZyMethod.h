#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/dom/DOM.hpp>

class ZyPara;

// One behaviour of a classifier: an operation, a free function, a macro or a
// type definition. Owns its parameters. A value class: changing it marks
// nothing modified; its owner does that.
class ZyMethod
{
public:
    // Kinds: 0 operation (also any value other than 1 to 3), 1 free function,
    // 2 macro, 3 type definition. Macros and type definitions start with an
    // empty return type.
    explicit ZyMethod(int kind = 0);
    ZyMethod(const std::string& name, const std::string& returnType);
    // A full copy, as assignment makes it (parameters copied, no code name).
    ZyMethod(const ZyMethod& other);
    ZyMethod& operator=(const ZyMethod& other);
    virtual ~ZyMethod();

    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc);
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument* doc, int mode);
    // Same name, flags, body, return type and parameter copies; no code name.
    virtual ZyMethod* Copy();
    // A copy for an editor's working list or clipboard: the parameters keep
    // their names and no temporary number is drawn, so looking at a model
    // leaves its saved counters as they were.
    ZyMethod* Duplicate() const;
    virtual void Init() {}

    // Same code name (the name when it has none) and the same parameter
    // types; fills the left-hand side's empty code name from its name.
    bool operator==(const ZyMethod& other) const;
    bool operator!=(const ZyMethod& other) const { return !(*this == other); }

    void ZyRelease();

    const std::string& GetName() const { return m_strName; }
    // Refuses an empty name (returns 0).
    int SetName(const std::string& name);
    // Filled from the name at first use, and kept after a later rename.
    const std::string& GetCodeName() const;
    int SetCodeName(const std::string& codeName);
    const std::string& GetReturnType() const { return m_strReturnType; }
    int SetReturnType(const std::string& returnType);
    const std::string& GetContent() const { return m_strContent; }
    int SetContent(const std::string& content);
    int GetAttr() const { return m_iVisual; }
    int SetAttr(int flags);
    int TestAttr(int mask) const;

    // "int a,char b"; in a buffer shared by all operations, overwritten by the next call.
    const std::string& GetParaList() const;

    // Positions count from 1; the number of parameters plus 1 appends.
    int InsertPara(int position, ZyPara* para);
    ZyPara* CutPara(int position);
    int DelPara(int position);
    // Takes the parameters in this order; one no longer listed is the
    // caller's to free.
    void SetParas(std::vector<ZyPara*> paras) { m_vecParas = std::move(paras); }

    static std::string GetTempName(int kind);
    static unsigned long GetTempNumber() { return m_ulTempNumber; }
    static unsigned long SetTempNumber(unsigned long number);

    static ZyMethod* Read(const xercesc::DOMNode* node);
    static ZyMethod* ImportXMI(const xercesc::DOMNode*, int) { return nullptr; }

    std::vector<ZyPara*> m_vecParas;
    std::string m_strName;
    // Mutable: reading the code name fills an empty one from the name.
    mutable std::string m_strCodeName;
    std::string m_strReturnType;
    int m_iVisual = 3;
    std::string m_strContent;

private:
    int CreateMethod(const std::string& name, const std::string& returnType);
    void CopyFrom(const ZyMethod& other);
    void DeleteParas();

    static std::uint32_t m_ulTempNumber;
    static std::string m_strMethodTemp;
};
