#pragma once

#include <vector>

#include "ZyCreateCmd.h"

class ZyRelation;
class ZyRelationGraph;
class ZyStaticObject;
class ZyStaticObjectGraph;
class ZyToolGraphs;

// What every relation create tool does: a press on an allowed source starts
// a path, each release on empty space (or on a connector or shape) adds a
// bend point, and a release on an accepted target ends it. The connector then
// gets a new model relation of the tool's kind, or binds an existing relation
// between the two elements that this diagram does not show yet. The model's
// own rules (pair tables, duplicates, cycle checks) refuse a target; a refused
// target changes nothing and the path stays under way.
//
// The scratch connector holds the path only: it is never registered with a
// node, so no node lists a connector the diagram never receives.
class ZyCreateRelationCmd : public ZyCreateCmd
{
public:
    ZyCreateRelationCmd();
    ~ZyCreateRelationCmd() override;

    // Returns the select tool held before; set it before the first event.
    ZyToolGraphs* SetModifyCmd(ZyToolGraphs* modifyCmd);

    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonDblClk(unsigned flags, const ZyDrawPoint& point) override;
    int Cancel() override;

protected:
    // How an existing relation between the two elements is looked up.
    enum class Lookup
    {
        None,       // every target makes a new relation
        SourceToTarget,
        Either,     // target to source first, then source to target
    };
    // How a path end is put on its node's outline.
    enum class Anchor
    {
        Standard,   // actor figure or box
        FromState,  // start centre, decision diamond, else standard
        ToState,    // end circle, decision diamond, else standard
        Any,        // start, decision, end, actor, box
    };

    // The connector under construction, of the tool's kind.
    virtual ZyRelationGraph& Scratch() = 0;
    // A new connector of the tool's kind, copied from the scratch one.
    virtual ZyRelationGraph* MakeConnector() = 0;
    virtual int RelationType() const = 0;
    virtual bool IsSource(ZyStaticObjectGraph* node) const = 0;
    virtual bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const = 0;
    virtual Lookup GetLookup() const;
    // Association-like tools turn a bound connector into the relation's direction.
    virtual bool ReversesBound() const;
    // An existing relation from the target to the source refuses the target.
    virtual bool RefusesOpposite() const;
    // Further model checks before a new relation is made.
    virtual bool AllowsNew(ZyStaticObject* source, ZyStaticObject* target) const;
    virtual Anchor SourceAnchor() const;
    virtual Anchor TargetAnchor() const;
    // The graph under a point for the press and the release.
    virtual ZyDrawRoot* FindGraph(const ZyDrawPoint& point);
    // A node under a release that counts as empty space.
    virtual bool IsPassedOver(ZyStaticObjectGraph* node) const;

    ZyToolGraphs* m_pModifyCmd = nullptr;
    // 1 once a move arrived while drawing; cleared only by Cancel.
    int m_iMoved = 0;
    ZyDrawPoint m_ptSegmentStart;
    ZyDrawPoint m_ptLastMouse;

private:
    enum class Decision
    {
        Refuse,
        Bind,
        Create,
    };
    Decision Decide(ZyStaticObjectGraph* target, ZyRelation** existing) const;
    void Reset();
    void AddPoint(const ZyDrawPoint& point);
    void EraseRubberBand();
    void DrawLine(const ZyDrawPoint& from, const ZyDrawPoint& to, int mode);
    void AnchorEnd(ZyStaticObjectGraph* node, bool first, Anchor anchor);
    int Finish(ZyStaticObjectGraph* target, ZyRelation* existing);

    ZyStaticObjectGraph* m_pSource = nullptr;
};
