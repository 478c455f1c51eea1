#pragma once

#include <xercesc/sax/ErrorHandler.hpp>

// Collects parse problems. Errors and fatal errors make a read fail;
// warnings are reported but do not.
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

private:
    bool m_sawErrors = false;
};
