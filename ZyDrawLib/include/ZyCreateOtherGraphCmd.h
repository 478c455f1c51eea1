#pragma once

#include "ZyCreateCmd.h"

// The base of the tools that make a graph showing no model element (free
// shapes, sequence marks, object links): it draws on the event's context
// with the scroll offset and hands a finished graph over through GetOtherEntity.
class ZyCreateOtherGraphCmd : public ZyCreateCmd
{
public:
    ZyCreateOtherGraphCmd() = default;
    ZyCreateOtherGraphCmd(const ZyCreateOtherGraphCmd& other) = default;
    ZyCreateOtherGraphCmd& operator=(const ZyCreateOtherGraphCmd& other) = default;
    ~ZyCreateOtherGraphCmd() override;

protected:
    // Draws graph on the event's context in mode, minus the scroll point;
    // nothing outside an event.
    void DrawOnView(ZyDrawRoot& graph, int mode);
    // Makes shape the tool's result: the scroll point as its offset, its
    // graphic object generated, drawn once. The caller owns it from now on.
    void HandOver(ZyDrawRoot* shape);
};
