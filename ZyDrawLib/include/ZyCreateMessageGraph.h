#pragma once

#include "ZyCreateOtherGraphCmd.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"

class ZyInteractiveObjectFinder;

// Draws a message. On a sequence diagram a horizontal message runs from the
// lifeline pressed on to the lifeline released over (by a drag or by two
// clicks), or, with the self flag, one click on an object's lifeline makes a
// loop to itself. On a collaboration diagram a path is dragged from one
// actor or object to another, releases on empty space placing bend points;
// the message sits beside the link joining the two, and the path becomes a
// new link when there is none. On any other diagram the tool does nothing.
class ZyCreateMessageGraph : public ZyCreateOtherGraphCmd
{
public:
    ZyCreateMessageGraph();
    ZyCreateMessageGraph(const ZyCreateMessageGraph& other) = default;
    ZyCreateMessageGraph& operator=(const ZyCreateMessageGraph& other) = default;
    ~ZyCreateMessageGraph() override;

    // Returns the finder held before; not owned.
    ZyInteractiveObjectFinder* SetModifyCmd(ZyInteractiveObjectFinder* finder);
    void SetDiagramType(int diagramType);
    // Switching between message and self message keeps the attempt under way.
    void SetSelf(int self);

    int GetType() override;
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    // On a collaboration diagram asks for a repaint when a path was under way.
    int Cancel() override;

    // The distance of a message beside its link, per message already sent
    // the same way, and the length of its arrow.
    static constexpr int kLinkGap = 16;
    static constexpr double kArrowLength = 100.0;

protected:
    int m_iMoved = 0;
    ZyDrawPoint m_ptSegmentStart;
    ZyDrawPoint m_ptLastMouse;
    ZyInteractiveObjectFinder* m_pModifyCmd = nullptr;
    int m_iDiagramType = 7;
    int m_iSelf = 0;
    ZyMessageGraph m_messageGraph;
    ZyObjectLinkGraph m_objectLinkGraph;

private:
    bool OnSequence() const;
    int SequenceDown(const ZyDrawPoint& point);
    int SequenceUp(const ZyDrawPoint& point);
    int SelfUp(const ZyDrawPoint& point);
    int CollaborationDown(const ZyDrawPoint& point);
    int CollaborationMove(const ZyDrawPoint& point);
    int CollaborationUp(const ZyDrawPoint& point);
    // A new message from the echo, bound and listed by both ends.
    ZyMessageGraph* MakeMessage();
    // The new link along the path, its ends on the nearest handles.
    ZyObjectLinkGraph* MakeLink(ZyInteractiveObjectGraph* base, ZyInteractiveObjectGraph* dest);

    void DrawRubberLine();
    void EraseRubberLine();
    void ClearEchoes();

    bool m_bRubberShown = false;
};
