/*
 * Sends user messages through one replaceable process-wide handler, which writes to standard error
 * until another is set.
 */
#include "ZyUserMessage.h"

#include <iostream>

namespace {

void ToStandardError(const std::string& text, const std::string& caption)
{
    std::cerr << caption << ": " << text << '\n';
}

ZyUserMessage::Handler g_handler = &ToStandardError;

} // namespace

ZyUserMessage::Handler ZyUserMessage::SetHandler(Handler handler)
{
    Handler previous = g_handler;
    // Null restores the default, so Show always has a handler to call.
    g_handler = handler ? handler : &ToStandardError;
    return previous;
}

void ZyUserMessage::Show(const std::string& text, const std::string& caption)
{
    g_handler(text, caption);
}
