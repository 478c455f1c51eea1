#pragma once

#include "ZyCreateLinkPathCmd.h"
#include "ZyMessageGraph.h"

// Draws a message. On a sequence diagram a horizontal message runs from the
// lifeline pressed on to the lifeline released over (by a drag or by two
// clicks), or, with the self flag, one click on an object's lifeline makes a
// loop to itself. On a collaboration diagram a path is dragged from one
// actor or object to another, releases on empty space placing bend points;
// the message sits beside the link joining the two, and the path becomes a
// new link when there is none. On any other diagram the tool does nothing.
class ZyCreateMessageGraph : public ZyCreateLinkPathCmd
{
public:
    ZyCreateMessageGraph();
    ZyCreateMessageGraph(const ZyCreateMessageGraph& other) = default;
    ZyCreateMessageGraph& operator=(const ZyCreateMessageGraph& other) = default;
    ~ZyCreateMessageGraph() override;

    void SetDiagramType(int diagramType);
    // Switching between message and self message keeps the attempt under way.
    void SetSelf(int self);

    int GetType() override;
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    // Cancels; on a sequence diagram it first takes its rubber line away,
    // since no repaint follows there.
    int OnRButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    // On a collaboration diagram asks for a repaint when a path was under way.
    int Cancel() override;

    // The distance of a message beside its link, per message already sent
    // the same way, and the length of its arrow.
    static constexpr int kLinkGap = 16;
    static constexpr double kArrowLength = 100.0;

protected:
    int m_iDiagramType = 7;
    int m_iSelf = 0;
    // The message under construction; a new message is made as its copy.
    ZyMessageGraph m_messageGraph;

private:
    bool OnSequence() const;
    int SequenceDown(const ZyDrawPoint& point);
    int SequenceUp(const ZyDrawPoint& point);
    int SelfUp(const ZyDrawPoint& point);
    int CollaborationDown(const ZyDrawPoint& point);
    int CollaborationUp(const ZyDrawPoint& point);
    // A new message from the echo, bound and listed by both ends.
    ZyMessageGraph* MakeMessage();
    // The new link along the path, its ends on the nearest handles.
    ZyObjectLinkGraph* MakeLink(ZyInteractiveObjectGraph* base, ZyInteractiveObjectGraph* dest);

    void ClearEchoes();
};
