#pragma once

#include <cstdint>
#include <string>

// The running counter behind the temporary names of one kind
// ("Actor_1", "Actor_2", ...). Each kind has its own counter, starting at 1.
// `Kind::kTempPrefix` gives the text before the underscore.
template <class Kind>
class ZyTempNamed
{
public:
    static std::string GetTempName()
    {
        std::string name = Kind::kTempPrefix;
        name += '_';
        name += std::to_string(static_cast<std::int32_t>(m_ulTempNumber));
        ++m_ulTempNumber;
        return name;
    }
    static unsigned long GetTempNumber() { return m_ulTempNumber; }
    static unsigned long SetTempNumber(unsigned long number)
    {
        const unsigned long previous = m_ulTempNumber;
        m_ulTempNumber = static_cast<std::uint32_t>(number);
        return previous;
    }

private:
    static std::uint32_t m_ulTempNumber;
};

template <class Kind>
std::uint32_t ZyTempNamed<Kind>::m_ulTempNumber = 1;
