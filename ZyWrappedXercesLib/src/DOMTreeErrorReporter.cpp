/*
 * Records what the parser reports: errors and fatal errors share one path that keeps the position
 * and message of the first, warnings are dropped, and resetErrors clears the record for another
 * parse.
 */
#include "DOMTreeErrorReporter.h"

#include <string>

#include <xercesc/sax/SAXParseException.hpp>

#include "StrX.h"

using namespace xercesc;

namespace {
std::string DescribeParseProblem(const SAXParseException& e)
{
    return "line " + std::to_string(e.getLineNumber()) + ", column " + std::to_string(e.getColumnNumber()) + ": " +
           StrX(e.getMessage()).str();
}
}

void DOMTreeErrorReporter::warning(const SAXParseException&)
{
}

void DOMTreeErrorReporter::error(const SAXParseException& e)
{
    // Must be tested before the flag is set below, or no message would be kept.
    if (!m_sawErrors)
        m_firstError = DescribeParseProblem(e);
    m_sawErrors = true;
}

void DOMTreeErrorReporter::fatalError(const SAXParseException& e)
{
    error(e);
}

void DOMTreeErrorReporter::resetErrors()
{
    m_sawErrors = false;
    m_firstError.clear();
}
