#pragma once

#include <cstdint>
#include <string>

#include <xercesc/dom/DOM.hpp>

// Identifier of every model thing: four unsigned 32-bit words, the first a
// running counter, the others random. All zero means "no identifier".
class ZyGuid
{
public:
    ZyGuid() = default;
    ZyGuid(unsigned long w1, unsigned long w2, unsigned long w3, unsigned long w4);
    ZyGuid(const ZyGuid&) = default;
    ZyGuid& operator=(const ZyGuid&) = default;
    ~ZyGuid() = default;

    bool operator==(const ZyGuid& other) const;
    bool operator!=(const ZyGuid& other) const { return !(*this == other); }

    // Word 1 becomes `word1`; words 2 to 4 are drawn anew (bits 15 and 31 clear).
    int SetGuid(unsigned long word1);
    int SetGuid(unsigned long w1, unsigned long w2, unsigned long w3, unsigned long w4);
    std::uint32_t GetWord(int index) const { return m_ulWord[index - 1]; }

    bool IsNull() const;
    void Clear();
    void Random();
    static const ZyGuid& GetRandomGuid();

    // Text form: "{" + 8 digits per word, least significant nibble first + "}".
    // The result lives in a shared buffer overwritten by the next call.
    const char* GetStrGuid() const;
    std::string ToString() const { return GetStrGuid(); }
    // Parses a text form without checking it (any 34-character text gives some value).
    void SetStrGuid(const char* text);
    static const ZyGuid& GetGuidFromStr(const char* text);
    // For identifiers a person types: accepts exactly "{" + 32 upper-case
    // hexadecimal digits + "}" and leaves `into` untouched otherwise.
    static bool ParseStrict(const std::string& text, ZyGuid& into);

    // The "Guid" element with "ID1" to "ID4" as signed 32-bit decimals.
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;
    // Reads a "Guid" element; absent words stay, other elements change nothing.
    static void Read(const xercesc::DOMNode* node, ZyGuid& into);

private:
    std::uint32_t m_ulWord[4] = {0, 0, 0, 0};
};

bool operator<(const ZyGuid& a, const ZyGuid& b);
bool operator>(const ZyGuid& a, const ZyGuid& b);
bool operator<=(const ZyGuid& a, const ZyGuid& b);
bool operator>=(const ZyGuid& a, const ZyGuid& b);
