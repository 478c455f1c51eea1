#include "DOMTreeErrorReporter.h"

#include <iostream>

#include <xercesc/sax/SAXParseException.hpp>

#include "StrX.h"

using namespace xercesc;

namespace {
void Report(const char* kind, const SAXParseException& e)
{
    std::cerr << StrX(e.getSystemId()).str() << ':' << e.getLineNumber() << ':' << e.getColumnNumber()
              << ": " << kind << ": " << StrX(e.getMessage()).str() << '\n';
}
}

void DOMTreeErrorReporter::warning(const SAXParseException& e)
{
    Report("warning", e);
}

void DOMTreeErrorReporter::error(const SAXParseException& e)
{
    m_sawErrors = true;
    Report("error", e);
}

void DOMTreeErrorReporter::fatalError(const SAXParseException& e)
{
    m_sawErrors = true;
    Report("fatal error", e);
}

void DOMTreeErrorReporter::resetErrors()
{
    m_sawErrors = false;
}
