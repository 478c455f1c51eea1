#pragma once

#include <optional>
#include <string>
#include <string_view>

// One attribute of a document's root element, taken from the start of the
// document's text without parsing the rest: a caller can refuse a large file
// by what its root says before paying for the whole parse. It answers only
// where the parser would certainly give the same value; anything else (a
// declared encoding other than UTF-8, a document type declaration, which may
// give attributes defaults or define entities, a value the parser would
// normalize, a start tag that is not well formed or cut short) gives no
// answer, and the caller parses the file as usual.
class ZyXmlRootScan
{
public:
    // The value, UTF-8 with its references resolved, when the root element is
    // named `rootName` and carries `attribute` once.
    static std::optional<std::string> RootAttribute(std::string_view text, std::string_view rootName,
                                                    std::string_view attribute);
};
