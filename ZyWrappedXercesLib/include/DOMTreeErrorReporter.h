#pragma once

#include <string>

#include <xercesc/sax/ErrorHandler.hpp>

// Collects parse problems without printing them: the caller decides who is
// told. Errors and fatal errors make a read fail; warnings do not.
class DOMTreeErrorReporter : public xercesc::ErrorHandler
{
public:
    DOMTreeErrorReporter() = default;
    ~DOMTreeErrorReporter() override = default;

    void warning(const xercesc::SAXParseException& e) override;
    void error(const xercesc::SAXParseException& e) override;
    void fatalError(const xercesc::SAXParseException& e) override;
    void resetErrors() override;

    bool getSawErrors() const { return m_sawErrors; }
    // "line L, column C: message" of the first error or fatal error; empty
    // while there is none. Later errors usually follow from the first.
    const std::string& getFirstError() const { return m_firstError; }

private:
    bool m_sawErrors = false;
    std::string m_firstError;
};
