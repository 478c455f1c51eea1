/*
 * Holds an identifier of four 32-bit words and converts it to and from a text of 34 characters and
 * a "Guid" XML element. Random words come from one generator that is seeded at the first draw.
 * GetStrGuid returns a shared buffer, and GetRandomGuid and GetGuidFromStr return a shared object,
 * so callers must copy a result before the next such call overwrites it.
 */
#include "ZyGuid.h"

#include <chrono>
#include <iostream>
#include <mutex>
#include <random>

#include <xercesc/util/XMLException.hpp>

#include "StrX.h"
#include "XStr.h"
#include "ZyXml.h"

using namespace xercesc;

namespace {

// Two braces around four words of eight hexadecimal digits: 2 + 4 * 8 = 34.
constexpr int kTextLength = 34;
const char* const kWordAttributes[4] = {"ID1", "ID2", "ID3", "ID4"};

std::mutex& SharedLock()
{
    static std::mutex lock;
    return lock;
}

char g_strGuid[kTextLength + 1];
ZyGuid g_guidTemp;

// A generator of our own, so that other users of rand() are not disturbed.
// Draws are 15-bit numbers, which keeps bits 15 and 31 of every random word clear.
std::uint32_t Draw15()
{
    static std::mt19937 generator([] {
        std::random_device device;
        auto now = std::chrono::system_clock::now().time_since_epoch().count();
        return static_cast<std::uint32_t>(device()) ^ static_cast<std::uint32_t>(now);
    }());
    return generator() & 0x7FFFu;
}

std::uint32_t DrawWord()
{
    std::uint32_t high = Draw15();
    return (high << 16) | Draw15();
}

// '7' gives 55 - 48 = 7 and 'B' gives 66 - 55 = 11. Only 0 to 9 and capital A to F give 0 to 15;
// ParseStrict turns away everything else before it gets here.
int DigitValue(char c)
{
    const int code = static_cast<unsigned char>(c);
    return code <= 64 ? code - 48 : code - 55;
}

void ParseInto(const char* text, ZyGuid& into)
{
    // The zero-filled buffer keeps the loops below within bounds for a null or short text; the
    // highest index they read is 8 * 3 + 1 + 7 = 32.
    char buffer[kTextLength + 1] = {};
    if (text)
        for (int i = 0; i < kTextLength && text[i]; ++i)
            buffer[i] = text[i];
    std::uint32_t words[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 8; ++i)
        {
            const std::uint32_t value = static_cast<std::uint32_t>(DigitValue(buffer[8 * k + 1 + i]));
            // The lowest digit comes first, the reverse of usual hexadecimal: "F1000000" is read
            // as 0x1F.
            words[k] += value << (4 * i);
        }
    into.SetGuid(words[0], words[1], words[2], words[3]);
}

} // namespace

ZyGuid::ZyGuid(unsigned long w1, unsigned long w2, unsigned long w3, unsigned long w4)
    : m_ulWord{static_cast<std::uint32_t>(w1), static_cast<std::uint32_t>(w2), static_cast<std::uint32_t>(w3),
               static_cast<std::uint32_t>(w4)}
{
}

bool ZyGuid::operator==(const ZyGuid& other) const
{
    for (int i = 0; i < 4; ++i)
        if (m_ulWord[i] != other.m_ulWord[i])
            return false;
    return true;
}

int ZyGuid::SetGuid(unsigned long word1)
{
    // unsigned long may have 64 bits; only the low 32 are kept.
    m_ulWord[0] = static_cast<std::uint32_t>(word1);
    for (int i = 1; i < 4; ++i)
        m_ulWord[i] = DrawWord();
    return 1;
}

int ZyGuid::SetGuid(unsigned long w1, unsigned long w2, unsigned long w3, unsigned long w4)
{
    m_ulWord[0] = static_cast<std::uint32_t>(w1);
    m_ulWord[1] = static_cast<std::uint32_t>(w2);
    m_ulWord[2] = static_cast<std::uint32_t>(w3);
    m_ulWord[3] = static_cast<std::uint32_t>(w4);
    return 1;
}

bool ZyGuid::IsNull() const
{
    return m_ulWord[0] == 0 && m_ulWord[1] == 0 && m_ulWord[2] == 0 && m_ulWord[3] == 0;
}

void ZyGuid::Clear()
{
    SetGuid(0, 0, 0, 0);
}

void ZyGuid::Random()
{
    // The first word is drawn here, the other three by SetGuid with one argument.
    SetGuid(DrawWord());
}

const ZyGuid& ZyGuid::GetRandomGuid()
{
    g_guidTemp.Clear();
    g_guidTemp.Random();
    return g_guidTemp;
}

const char* ZyGuid::GetStrGuid() const
{
    std::lock_guard<std::mutex> guard(SharedLock());
    g_strGuid[0] = '{';
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 8; ++i)
        {
            // The lowest four bits are written first, as ParseInto expects them: 0x1F becomes
            // "F1000000".
            const int nibble = static_cast<int>((m_ulWord[k] >> (4 * i)) & 0xF);
            g_strGuid[8 * k + 1 + i] = static_cast<char>(nibble < 10 ? 48 + nibble : 55 + nibble);
        }
    g_strGuid[33] = '}';
    g_strGuid[34] = '\0';
    return g_strGuid;
}

void ZyGuid::SetStrGuid(const char* text)
{
    std::lock_guard<std::mutex> guard(SharedLock());
    ParseInto(text, *this);
}

const ZyGuid& ZyGuid::GetGuidFromStr(const char* text)
{
    std::lock_guard<std::mutex> guard(SharedLock());
    ParseInto(text, g_guidTemp);
    return g_guidTemp;
}

// Accepts just the form that GetStrGuid writes, and leaves into unchanged when the text is
// refused.
bool ZyGuid::ParseStrict(const std::string& text, ZyGuid& into)
{
    if (text.size() != kTextLength || text.front() != '{' || text.back() != '}')
        return false;
    for (int i = 1; i < 33; ++i)
    {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    ParseInto(text.c_str(), into);
    return true;
}

DOMElement* ZyGuid::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("Guid").unicodeForm());
        // The words are passed on as signed numbers, so 0xFFFFFFFF goes out as -1.
        for (int i = 0; i < 4; ++i)
            ZyXml::SetIntAttribute(element, kWordAttributes[i], static_cast<std::int32_t>(m_ulWord[i]));
        return element;
    }
    catch (...)
    {
        // The element has not been attached to the document tree yet, so it is released here.
        // Callers have to expect a null result.
        if (element)
            element->release();
        return nullptr;
    }
}

void ZyGuid::Read(const DOMNode* node, ZyGuid& into)
{
    try
    {
        if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, "Guid"))
            return;
        const auto* element = static_cast<const DOMElement*>(node);
        for (int i = 0; i < 4; ++i)
        {
            std::string text;
            // A missing attribute leaves that word as it was, and a null or foreign node leaves
            // all four, so the caller's starting value matters.
            if (ZyXml::GetAttribute(element, kWordAttributes[i], text))
                into.m_ulWord[i] = ZyXml::ParseWord32(text);
        }
    }
    catch (const XMLException&)
    {
        std::cerr << "An error occurred during creation of output transcoder. ";
    }
    catch (...)
    {
    }
}

// The first word that differs decides, and words count from 1 here, not from 0. The other
// comparisons are built on this one, so they agree with it.
bool operator<(const ZyGuid& a, const ZyGuid& b)
{
    for (int i = 1; i <= 4; ++i)
        if (a.GetWord(i) != b.GetWord(i))
            return a.GetWord(i) < b.GetWord(i);
    return false;
}

bool operator>(const ZyGuid& a, const ZyGuid& b)
{
    return b < a;
}

bool operator<=(const ZyGuid& a, const ZyGuid& b)
{
    return !(b < a);
}

bool operator>=(const ZyGuid& a, const ZyGuid& b)
{
    return !(a < b);
}
