#pragma once

#include <string>

// How the libraries tell the user something. The main program installs a
// handler that shows a message box; without one the text goes to the
// standard error stream, so every command can be tested without a screen.
class ZyUserMessage
{
public:
    using Handler = void (*)(const std::string& text, const std::string& caption);

    static constexpr const char* kCaption = "Zyvane";
    static constexpr const char* kNoAuthorityText =
        "you have no authority to write this folder.\nplease contact Administrator  to get the authority.";

    // Returns the previous handler; null restores the standard error stream.
    static Handler SetHandler(Handler handler);
    static void Show(const std::string& text, const std::string& caption = kCaption);
};
