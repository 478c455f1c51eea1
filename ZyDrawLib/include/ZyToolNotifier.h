#pragma once

#include <string>

// How a mouse tool tells the user something (the second start state): the
// main program installs one that shows an information box, tests one that
// records. A tool never opens a box of its own.
class ZyToolNotifier
{
public:
    virtual ~ZyToolNotifier();
    virtual void Inform(const std::string& text, const std::string& caption) = 0;
};
