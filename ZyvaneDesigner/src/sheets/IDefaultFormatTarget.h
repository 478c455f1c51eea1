#pragma once

// The page that opened a format sheet for a default format (the Options
// format page): told when a page has stored a default format, so that its
// preview repaints at once.
class IDefaultFormatTarget
{
public:
    virtual ~IDefaultFormatTarget() = default;
    // A target that shows no default format has nothing to repaint.
    virtual void DefaultFormatChanged() {}
};
