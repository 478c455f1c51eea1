#pragma once

// Helpers for tests of the configuration singleton: every test starts from
// the state it found and puts it back, and environment variables changed by
// a test are restored.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "XmlTestSupport.h"
#include "ZyApplicationConfig.h"
#include "ZyEnCrypt.h"
#include "ZyUserMessage.h"

namespace zytest {

class EnvironmentGuard
{
public:
    EnvironmentGuard() = default;
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;
    ~EnvironmentGuard()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

    // Sets the variable, or removes it when `value` is empty.
    void Set(const std::string& name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name.c_str());
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// The singleton, its static folders and the message reporter as the test
// found them, put back afterwards. Messages shown during the test are kept.
class ConfigTest : public ::testing::Test
{
protected:
    ConfigTest()
        : m_saved(*ZyApplicationConfig::GetCurrConfig())
        , m_savedTempDir(ZyApplicationConfig::GetTempDir())
        , m_savedDocumentDir(ZyApplicationConfig::GetMyDocumentDir())
    {
        s_messages.clear();
        m_previousReporter = ZyUserMessage::SetHandler(&Capture);
    }

    ~ConfigTest() override
    {
        *ZyApplicationConfig::GetCurrConfig() = m_saved;
        ZyApplicationConfig::SetTempDir(m_savedTempDir.c_str());
        ZyApplicationConfig::SetMyDocumentDir(m_savedDocumentDir.c_str());
        ZyUserMessage::SetHandler(m_previousReporter);
    }

    ZyApplicationConfig& Config() { return *ZyApplicationConfig::GetCurrConfig(); }
    // The configuration as it was before the test.
    const ZyApplicationConfig& Saved() const { return m_saved; }

    static std::wstring Wide(const std::string& text) { return ZyEnCrypt::ToWide(text); }

    static std::vector<std::pair<std::string, std::string>> s_messages;

private:
    static void Capture(const std::string& text, const std::string& caption) { s_messages.emplace_back(text, caption); }

    ZyApplicationConfig m_saved;
    std::wstring m_savedTempDir;
    std::wstring m_savedDocumentDir;
    ZyUserMessage::Handler m_previousReporter = nullptr;
};

inline std::vector<std::pair<std::string, std::string>> ConfigTest::s_messages;

// A format's whole content as XML, so that two formats compare field by field.
inline std::string FormatXml(const ZyFormat& format)
{
    ZyXml::DocumentPtr doc = NewDoc();
    return ToXml(format.Save(doc.get()));
}

inline std::string LogFontXml(const ZyLogFont& font)
{
    ZyXml::DocumentPtr doc = NewDoc();
    return ToXml(font.Save(doc.get()));
}

inline ZyFormat MakeFormat(std::uint32_t lineColor, std::int32_t lineWidth, std::uint32_t fillColor)
{
    ZyFormat format;
    format.m_LineFormat.m_ulColor = lineColor;
    format.m_LineFormat.m_iWidth = lineWidth;
    format.m_FillFormat.m_ulColor = fillColor;
    return format;
}

} // namespace zytest
