#pragma once

#include "ZyCreateCmd.h"

class ZyStaticObjectGraph;

// What every node create tool does: a press counts, the release places a
// new node of the tool's kind with its top-left corner at the release point
// and its kind's default size, binds it to a new element and graphic object
// and draws it once. Nothing is drawn while the mouse moves. The new graph
// goes to the view with the result; the tool never deletes it.
class ZyCreateNodeCmd : public ZyCreateCmd
{
public:
    ZyCreateNodeCmd();
    ~ZyCreateNodeCmd() override;

    // A null context is refused (0) and the one held stays.
    int SetDC(ZyDrawContext* dc) override;

    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonDblClk(unsigned flags, const ZyDrawPoint& point) override;
    int Cancel() override;

protected:
    // A new, unbound graph of the tool's kind.
    virtual ZyStaticObjectGraph* MakeGraph() = 0;
    // Sets the new graph's start point; the lane and lifeline tools also fit
    // it among the graphs present, before its graphic object is made.
    virtual void PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point);
    // The layer the new graph takes once its graphic object exists.
    virtual int CreatedLayer() const;
    virtual int CreatedResult() const;
};
