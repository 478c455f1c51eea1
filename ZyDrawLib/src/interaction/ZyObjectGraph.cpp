/*
 * Draws, sizes and moves the box of one object. On an object diagram the box has a divider with
 * attribute values below it, and on a sequence diagram a dotted lifeline hangs from it;
 * m_iDiagramType decides which. Only the lifeline's length is stored: its top is the box's bottom
 * edge and its x is the box's middle, so changing the box shifts the lifeline and whatever sits on
 * it must follow. The handles in m_vecCtrlPoint are derived from the same fields and have to be
 * regenerated before one is read or dragged. Texts come from the ZyObject bound through
 * m_pGraphObj.
 */
#include "ZyObjectGraph.h"

#include <algorithm>
#include <climits>

#include "ElementTypeCode.h"
#include "ZyActivationGraph.h"
#include "ZyApplicationConfig.h"
#include "ZyAttribute.h"
#include "ZyBoxHandles.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyFormat.h"
#include "ZyFormatScope.h"
#include "ZyGraphObject.h"
#include "ZyMessageGraph.h"
#include "ZyObject.h"
#include "ZyObjectLinkGraph.h"
#include "ZyTools.h"

// Shared by all graphs of this class: SetNormalSize affects graphs initialised afterwards and the
// sample, while existing boxes keep their size.
int ZyObjectGraph::m_iNormalWidth = 80;
int ZyObjectGraph::m_iNormalHeight = 60;
// The divider height of DrawSample. A new box takes kNameHeight instead, so changing one value
// does not change the other.
int ZyObjectGraph::m_iNormalNameHeight = 30;

namespace
{
constexpr int kNameHeight = 30;
constexpr int kLifeLineLength = 300;
// The back box of a multiple object.
constexpr int kMultipleOffset = 5;
// The attribute values' inset from the box and the divider.
constexpr int kAttributeInset = 10;
constexpr unsigned kNameFormat =
    ZyDrawContext::TextCenter | ZyDrawContext::TextVCenter | ZyDrawContext::TextSingleLine;

// The reference points into the current configuration, which has to exist before a graph is
// constructed because Init reads its formats from here.
const ZyFormat& ObjectDefFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_ObjectDefFormat;
}

// Both limits count as inside, so a message exactly at the top or the end of a lifeline is still
// on it.
bool Within(int v, int low, int high)
{
    return low <= v && v <= high;
}
} // namespace

// Gives null when there is no graph, when the graph has no graph object yet, and when the bound
// element is not a ZyObject, so callers need a single test.
ZyObject* ZyObjectGraph::BoundObjectOf(ZyObjectGraph* graph)
{
    ZyGraphObject* g = graph != nullptr ? graph->GetUMLGraphObj() : nullptr;
    return g != nullptr ? dynamic_cast<ZyObject*>(g->GetObject()) : nullptr;
}

ZyObjectGraph::ZyObjectGraph()
{
    ZyObjectGraph::Init();
}

ZyObjectGraph::ZyObjectGraph(const ZyDrawPoint& start)
{
    ZyObjectGraph::Init();
    m_ptStart = start;
}

ZyObjectGraph::ZyObjectGraph(const ZyObjectGraph& other)
    : ZyInteractiveObjectGraph(other)
    , m_iNameHeight(other.m_iNameHeight)
    , m_bNameAreaInSize(other.m_bNameAreaInSize)
{
}

// The flag has to travel with the height. A copy with a height that already includes the name
// compartment but with a cleared flag would be enlarged again by SetDiagramType.
ZyObjectGraph& ZyObjectGraph::operator=(const ZyObjectGraph& other)
{
    if (this == &other)
        return *this;
    ZyInteractiveObjectGraph::operator=(other);
    m_iNameHeight = other.m_iNameHeight;
    m_bNameAreaInSize = other.m_bNameAreaInSize;
    return *this;
}

ZyObjectGraph::~ZyObjectGraph() = default;

ZyDrawSize ZyObjectGraph::GetSize()
{
    return ZyDrawSize(m_iWidth, m_iHeight);
}

void ZyObjectGraph::SetSize(const ZyDrawSize& size)
{
    // ChangeSize ignores an index that is not in m_vecCtrlPoint, so without this a graph whose
    // handles were never built would drop the new size.
    GenerateCtrlPoint();
    if (m_iDiagramType == SequenceDiagramCode)
    {
        // The lifeline hangs from the bottom edge, which stays where it is
        // with the messages and activations along the lifeline: the box
        // takes its new size by its top and right edges, and the lifeline
        // follows the box's middle. A box turned inside out would take the
        // lifeline's top with it.
        if (size.cx <= 0 || size.cy <= 0)
            return;
        // Handle 2 is the top right corner. For a box at (100, 50) of 80 x 60 set to 120 x 80 it
        // goes to (220, 30), and the bottom edge stays at 110.
        ChangeSize(2, ZyDrawPoint(m_ptStart.x + size.cx, m_ptStart.y + m_iHeight - size.cy));
        // The lifeline's x depends on the width, so the bars have to be put back on it: widening
        // from 80 to 120 at x 100 shifts the axis from 140 to 160.
        for (ZyActivationGraph* bar : m_listActivation)
            bar->SetAxisOfX(GetAxisOfXOfLifeLine());
        return;
    }
    // Elsewhere the top left corner stays and the bottom right one, handle 4, is dragged to the
    // new size.
    ChangeSize(4, m_ptStart + ZyDrawPoint(size.cx, size.cy));
}

ZyDrawSize ZyObjectGraph::GetNormalSize()
{
    return ZyDrawSize(m_iNormalWidth, m_iNormalHeight);
}

void ZyObjectGraph::SetNormalSize(const ZyDrawSize& size)
{
    m_iNormalWidth = size.cx;
    m_iNormalHeight = size.cy;
}

// The caller owns the returned graph.
ZyDrawRoot* ZyObjectGraph::Copy()
{
    auto* copy = new ZyObjectGraph();
    *copy = *this;
    return copy;
}

// The base runs first so that the values set here stand. The height starts without the name
// compartment, which is why m_bNameAreaInSize is false until SetDiagramType adds it or a stored
// height is read.
void ZyObjectGraph::Init()
{
    ZyInteractiveObjectGraph::Init();
    m_iType = GraphTypeObject;
    m_iWidth = m_iNormalWidth;
    m_iHeight = m_iNormalHeight;
    m_iNameHeight = kNameHeight;
    m_iLifeLineLength = kLifeLineLength;
    m_iDiagramType = ObjectDiagramCode;
    m_pDestructionMarker = nullptr;
    m_bNameAreaInSize = false;
    const ZyFormat& format = ObjectDefFormat();
    m_fmtLine = format.m_LineFormat;
    m_fmtFill = format.m_FillFormat;
    m_fmtFont = format.m_FontFormat;
}

// Returns 1 only when a new graph object was created; a graph that already has one keeps it and
// gets 0.
int ZyObjectGraph::GenerateUMLGraphObj()
{
    if (m_pGraphObj != nullptr)
        return 0;
    ZyFactory factory;
    ZyGraphObject* g = factory.ProduceGraphObject();
    ZyObject* object = factory.ProduceObject();
    if (g == nullptr || object == nullptr)
    {
        // One of the two may have been produced although the other was not, so both are handed
        // back to the factory.
        factory.DestoryGraphObject(&g);
        factory.DestoryObject(&object);
        return 0;
    }
    // Set only after both parts exist: a failed attempt leaves the pointer null, and the call can
    // be repeated.
    m_pGraphObj = g;
    g->SetObject(object);
    ZyInteractiveObjectGraph::GenerateUMLGraphObj();
    // Layer 1 is the slot for the divider's height; SaveToUMLGraphObj writes the same one and
    // ReadFromUMLGraphObj takes it back.
    g->m_iHeightLayer[1] = m_iNameHeight;
    return 1;
}

int ZyObjectGraph::GenerateGraphFromUMLGraphObj()
{
    return ZyObjectGraph::ReadFromUMLGraphObj();
}

int ZyObjectGraph::SaveToUMLGraphObj()
{
    if (ZyInteractiveObjectGraph::SaveToUMLGraphObj() == 0)
        return 0;
    m_pGraphObj->m_iHeightLayer[1] = m_iNameHeight;
    return 1;
}

// The bound element is tested before the base reads, so a graph without a ZyObject keeps its
// present values. After a successful read SetDiagramType leaves the height alone: a box stored
// with 90 comes back with 90, not 120.
int ZyObjectGraph::ReadFromUMLGraphObj()
{
    if (BoundObjectOf(this) == nullptr || ZyInteractiveObjectGraph::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iNameHeight = m_pGraphObj->m_iHeightLayer[1];
    // The stored height already holds the name compartment.
    m_bNameAreaInSize = true;
    return 1;
}

// Adds a ninth handle, index 8, to those of the box: the lifeline's end or the divider's middle.
// For a box at (100, 50) of 80 x 60 with a lifeline of 300 it is (140, 410); with a divider at 30
// it is (140, 80). Other diagram types keep the box handles alone.
void ZyObjectGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    if (m_iDiagramType == SequenceDiagramCode)
    {
        ResizeCtrlPoints(9);
        m_vecCtrlPoint[8] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight + m_iLifeLineLength);
    }
    else if (m_iDiagramType == ObjectDiagramCode)
    {
        ResizeCtrlPoints(9);
        m_vecCtrlPoint[8] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iNameHeight);
    }
}

// Works from back to front: the back box of a multiple object, the filled box, the divider or
// lifeline, the texts and last the shortcut marker. Without a bound object the shapes are still
// drawn, but no texts.
void ZyObjectGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    // The lines of the texts and the lifeline's top are as high as the font is now.
    ReadTextMetrics(dc);
    // An object box is always filled, whatever the hollow flag says.
    dc->SelectBrush(MakeFillBrush());
    const ZyDrawPoint origin = ApplyOffset(m_ptStart, useOffset);
    const int x = origin.x;
    const int y = origin.y;
    const int w = m_iWidth;
    const int h = m_iHeight;

    const ZyObject* object = BoundObjectOf(this);
    // Drawn before the front box, whose fill then covers all of it but a strip along the right and
    // bottom sides.
    if (object != nullptr && object->GetMultiple() != 0)
        dc->Rectangle(x + kMultipleOffset, y + kMultipleOffset, x + w + kMultipleOffset, y + h + kMultipleOffset);
    dc->Rectangle(x, y, x + w, y + h);
    if (m_iDiagramType == ObjectDiagramCode && m_iNameHeight < h)
    {
        // A wide pen's round ends reach half its width past the line's end
        // points: the divider stops short of the box's sides by that much,
        // so that it ends on them instead of sticking out of the box.
        const int inset = GetLineWidth() > 1 ? (GetLineWidth() + 1) / 2 : 0;
        // A pen of width 3 gives an inset of 2, so the line runs from x + 2 to x + w - 3; a pen of
        // width 1 runs from x to x + w.
        dc->MoveTo(x + inset, y + m_iNameHeight);
        dc->LineTo(x + w - (inset > 0 ? 1 + inset : 0), y + m_iNameHeight);
    }
    if (m_iDiagramType == SequenceDiagramCode)
    {
        // SetTopOfLifeLine and SetDiagramType change the box without rebuilding the handles, so
        // they are rebuilt before handle 5, the middle of the bottom edge, is used as the
        // lifeline's top.
        GenerateCtrlPoint();
        const ZyDrawPoint top = ApplyOffset(m_vecCtrlPoint[5], useOffset);
        const ZyPen previous = dc->SelectPen(ZyPen::Make(ZyPen::Dot, 1, GetColor()));
        dc->MoveTo(top.x, top.y);
        dc->LineTo(top.x, top.y + m_iLifeLineLength);
        dc->SelectPen(previous);
    }
    if (object != nullptr)
        DrawTexts(dc, x, y);
    if (m_iShortcut != 0)
        DrawBitmap(dc, ZyShortcutMarkerBitmap, ZyDrawRect(x, y + h - ZyShortcutMarkerSize, x + ZyShortcutMarkerSize, y + h));
}

// Needs a bound object, which Draw has tested. The name block is centred if its lines fit,
// otherwise squeezed into the inner rectangle; the attribute values follow on an object diagram
// only.
void ZyObjectGraph::DrawTexts(ZyDrawContext* dc, int x, int y)
{
    const ZyObject* object = BoundObjectOf(this);
    const int lineHeight = GetLineHeight();
    const std::string& stereotype = object->GetStereoType();
    const bool hasStereotype = !stereotype.empty();
    const std::string stereotypeText = "<<" + stereotype + ">>";
    std::string name;
    object->GetFullObjectName(name);
    ZyLogFont underlined = m_fmtFont.m_LogFont;
    underlined.lfUnderline = 1;
    // The plain font is selected again after the name, because the attribute values are drawn with
    // whatever font is left selected.
    const auto drawName = [&](const ZyDrawRect& r) {
        dc->SelectFont(underlined);
        dc->DrawText(name, r, kNameFormat);
        dc->SelectFont(m_fmtFont.m_LogFont);
    };

    const bool onObjectDiagram = m_iDiagramType == ObjectDiagramCode;
    const ZyDrawRect textBox(x, y, x + m_iWidth, y + (onObjectDiagram ? m_iNameHeight : m_iHeight));
    ZyDrawRect t;
    if (GetCenterTextRect(t, textBox, hasStereotype ? 2 : 1, lineHeight))
    {
        ZyDrawRect r = t;
        int k = 0;
        if (hasStereotype)
        {
            r.bottom = r.top + lineHeight;
            dc->DrawText(stereotypeText, r, kNameFormat);
            k = 1;
        }
        // k is 1 below a stereotype. With t.top at 40 and lines of 14, the stereotype takes 40 to
        // 54 and the name 54 to 68; without one the name takes 40 to 54.
        r.top = t.top + k * lineHeight;
        r.bottom = r.top + lineHeight;
        drawName(r);
    }
    else if (GetInnerRect(t, textBox))
    {
        ZyDrawRect r = t;
        int k = 0;
        if (hasStereotype)
        {
            if (t.Height() <= lineHeight)
            {
                // Room for one line only: the stereotype, and nothing else.
                dc->DrawText(stereotypeText, t, kNameFormat);
                // Leaves the whole method, so the attribute values are not drawn either.
                return;
            }
            r.bottom = r.top + lineHeight;
            dc->DrawText(stereotypeText, r, kNameFormat);
            k = 1;
        }
        r.top = t.top + k * lineHeight;
        // The name gets whatever height remains, which may be less than a full line.
        r.bottom = t.bottom;
        drawName(r);
    }

    if (!onObjectDiagram)
        return;
    const ZyDrawRect area(x + kAttributeInset, y + m_iNameHeight + kAttributeInset, x + m_iWidth - kAttributeInset,
                          y + m_iHeight - kAttributeInset);
    if (!GetInnerRect(t, area))
        return;
    int index = 0;
    for (const ZyAttribute* attribute : object->m_vecAttribute)
    {
        ZyDrawRect r;
        if (attribute != nullptr && GetLineRect(r, index, lineHeight, t))
            dc->DrawText(GetStringFromAttributeOfObject(attribute), r, 0);
        // A null attribute still uses up its line and leaves a gap; AutoAdjust counts such entries
        // too, so the fitted height agrees with the lines used here.
        ++index;
    }
}

// Drops everything up to and including the first "::", so Order::total with the value 5 gives
// "total = 5" and A::B::x keeps B::x. The attribute must not be null.
std::string ZyObjectGraph::GetStringFromAttributeOfObject(const ZyAttribute* attribute)
{
    std::string name = attribute->GetName();
    const std::size_t scope = name.find("::");
    if (scope != std::string::npos)
        name.erase(0, scope + 2);
    return name + " = " + attribute->GetInitialValue();
}

// Collects the name, the stereotype and the attribute lines. The stereotype comes without its
// angle brackets and is added even when empty.
void ZyObjectGraph::ListLineTexts(std::vector<std::string>& texts) const
{
    // Looked up directly because BoundObjectOf takes a non-const graph, which a const method
    // cannot pass.
    const auto* object = m_pGraphObj != nullptr ? dynamic_cast<const ZyObject*>(m_pGraphObj->GetObject()) : nullptr;
    if (object == nullptr)
        return;
    std::string name;
    object->GetFullObjectName(name);
    texts.push_back(name);
    texts.push_back(object->GetStereoType());
    for (const ZyAttribute* attribute : object->m_vecAttribute)
        if (attribute != nullptr)
            texts.push_back(GetStringFromAttributeOfObject(attribute));
}

void ZyObjectGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    const ZyDrawPoint origin = ApplyOffset(m_vecCtrlPoint[0], UseOffsetScrolled);
    const int x = origin.x;
    const int y = origin.y;
    dc->SaveState();
    // With XOR a second call with the same geometry erases the first outline, so the fields must
    // not change between the two calls.
    dc->SetROP2(ZyDrawContext::RopXor);
    dc->SetBkMode(ZyDrawContext::Opaque);
    dc->SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0));
    dc->SelectBrush(ZyBrush::Null());
    dc->Rectangle(x, y, x + m_iWidth, y + m_iHeight);
    if (m_iDiagramType == ObjectDiagramCode)
    {
        dc->MoveTo(x, y + m_iNameHeight);
        dc->LineTo(x + m_iWidth, y + m_iNameHeight);
    }
    else if (m_iDiagramType == SequenceDiagramCode)
    {
        dc->MoveTo(x + m_iWidth / 2, y + m_iHeight);
        dc->LineTo(x + m_iWidth / 2, y + m_iHeight + m_iLifeLineLength);
    }
    dc->RestoreState();
}

// Covers the front box alone: the lifeline and the back box of a multiple object reach beyond it.
void ZyObjectGraph::GetBox(ZyDrawRect* box)
{
    if (box != nullptr)
        *box = ZyDrawRect(m_ptStart.x, m_ptStart.y, m_ptStart.x + m_iWidth, m_ptStart.y + m_iHeight);
}

// Tells whether the box could have its top at newY with its messages still on both lifelines. A
// message's position counts from its sender's lifeline top, so sent messages would move along and
// received ones stay. With a height of 60 and newY 100 the new top is 160: a message sent at 40
// would lie at 200 and has to be on the receiver's lifeline, while one received at y 150 refuses
// the move.
bool ZyObjectGraph::MessagesStayOnLifelines(int newY)
{
    const int newTop = newY + m_iHeight;
    for (ZyMessageGraph* message : m_listMessage)
    {
        // A message to the object itself has both ends on this lifeline and moves with it.
        if (message->GetSelf() != 0)
            continue;
        if (message->GetSource() == this)
        {
            ZyInteractiveObjectGraph* receiver = message->GetDest();
            const int y = newTop + message->GetPosInLifeLine();
            if (receiver != nullptr &&
                !Within(y, receiver->GetTopOfLifeLine(), receiver->GetBottomOfLifeLine()))
                return false;
        }
        else if (ZyInteractiveObjectGraph* sender = message->GetSource(); sender != nullptr)
        {
            const int y = sender->GetTopOfLifeLine() + message->GetPosInLifeLine();
            if (!Within(y, newTop, newTop + m_iLifeLineLength))
                return false;
        }
    }
    return true;
}

// A refused move changes nothing, not even horizontally. Otherwise the box, its relation ends,
// bars, destruction marker and object link ends take the same shift; leaving one out would detach
// it from the box.
void ZyObjectGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    if (m_iDiagramType == SequenceDiagramCode && !MessagesStayOnLifelines(m_ptStart.y + (to.y - from.y)))
        return;
    MovePoint(m_ptStart, from, to);
    MoveRelationEnds(from, to);
    for (ZyActivationGraph* bar : m_listActivation)
        bar->PassiveMove(from, to);
    if (m_pDestructionMarker != nullptr)
        m_pDestructionMarker->PassiveMove(from, to);
    MoveObjectLinkEnds(from, to);
}

// The box stays upright: rotating, mirroring and the two-point resize do nothing, and sizes change
// through the overload that takes a handle index.
void ZyObjectGraph::Rotate(const ZyDrawPoint&, double) {}

void ZyObjectGraph::Mirror(const ZyDrawPoint&, const ZyDrawPoint&) {}

void ZyObjectGraph::ChangeSize(const ZyDrawPoint&, const ZyDrawPoint&) {}

// Drags one handle to point. The handles must be current, because the shift is measured from the
// stored handle position.
void ZyObjectGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    const int dy = point.y - handle.y;

    if (m_iDiagramType == SequenceDiagramCode)
    {
        // The bottom edge is where the lifeline hangs: it does not move.
        if (index >= 4 && index <= 6)
            return;
        // The lifeline's end cannot be dragged while a destruction marker fixes it, nor above the
        // lowest bar or message. Dragging it from 410 to 450 lengthens the lifeline by 40.
        if (index == 8)
        {
            if (m_pDestructionMarker == nullptr && point.y >= GetPossibleBottom())
                m_iLifeLineLength += dy;
            return;
        }
    }
    if (m_iDiagramType == ObjectDiagramCode && index == 8)
    {
        // The divider stays strictly inside the box.
        if (dy >= m_iHeight - m_iNameHeight || dy <= -m_iNameHeight)
            return;
        // With a height of 90 and the divider at 30, shifts from -29 to 59 pass, which keeps the
        // divider between 1 and 89.
        m_iNameHeight += dy;
        return;
    }
    ResizeCarryingEnds(index, point);
}

int ZyObjectGraph::GetSnapPos(ZyDrawPoint&)
{
    return 0;
}

// Fits the box to its texts. Without a bound object there is nothing to measure, and only the flag
// is set.
void ZyObjectGraph::AutoAdjust()
{
    const ZyObject* object = BoundObjectOf(this);
    if (object == nullptr)
    {
        SetAutoAdjust(1);
        return;
    }
    std::string name;
    object->GetFullObjectName(name);
    const long long widest = NameLinesWidth(name, object->GetStereoType());
    const long long nameLines = object->GetStereoType().empty() ? 1 : 2;
    const long long lineHeight = GetLineHeight();
    // The name lines are centred 2 px inside their compartment.
    const long long nameHeight = nameLines * lineHeight + 4;
    long long width = widest + 4;
    long long height = nameHeight;
    if (m_iDiagramType == ObjectDiagramCode)
    {
        long long widestValue = 0;
        for (const ZyAttribute* attribute : object->m_vecAttribute)
            if (attribute != nullptr)
                widestValue = std::max(widestValue, TextWidth(GetStringFromAttributeOfObject(attribute)));
        // The values keep their inset and the inner rectangle's 2 px on every side.
        const long long margins = 2 * kAttributeInset + 4;
        // An object without attributes still gets one empty line below the divider.
        const long long values = std::max<long long>(static_cast<long long>(object->m_vecAttribute.size()), 1);
        width = std::max(width, widestValue + margins);
        // With lines of 14, a stereotype and three attributes, the name part is 2 * 14 + 4 = 32
        // and the rest 3 * 14 + 24 = 66, so the box becomes 98 high.
        height += values * lineHeight + margins;
    }
    else
    {
        // A box of the name alone stays as large as a new one at least, as
        // the other kinds fitted to their labels do.
        width = std::max<long long>(width, m_iNormalWidth);
        height = std::max<long long>(height, m_iNormalHeight);
    }
    // The sums are made in long long and cut only here. The lower limit of 1 matters because
    // SetSize refuses zero on a sequence diagram; the upper one leaves room for adding coordinates
    // in int.
    const auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, 1, INT_MAX / 4)); };
    SetSize(ZyDrawSize(clamp(width), clamp(height)));
    if (m_iDiagramType == ObjectDiagramCode)
        m_iNameHeight = clamp(nameHeight);
    // Needed again after SetSize, since handle 8 depends on the name height set just before.
    GenerateCtrlPoint();
    SetAutoAdjust(1);
}

// The overloads differ in what limits the caller: a message or a bar may go down to the lifeline's
// end, while the end itself or a marker may go up only to the lowest thing on the lifeline.
int ZyObjectGraph::GetPossibleBottom(ZyMessageGraph*)
{
    return GetBottomOfLifeLine();
}

int ZyObjectGraph::GetPossibleBottom()
{
    // The cast picks the overload; a bare nullptr would be ambiguous.
    return GetPossibleBottom(static_cast<ZyDestructionMarkerGraph*>(nullptr));
}

// Takes the lowest of the box's bottom edge, the bars and the messages. With the box ending at
// 110, a bar at 200 and a message of height 20 at 100 below a sender's top of 130, the result is
// 250.
int ZyObjectGraph::GetPossibleBottom(ZyDestructionMarkerGraph*)
{
    int bottom = m_ptStart.y + m_iHeight;
    for (const ZyActivationGraph* bar : m_listActivation)
        bottom = std::max(bottom, bar->GetBottomOfY());
    for (const ZyMessageGraph* message : m_listMessage)
    {
        // A message lies P below its sender's lifeline top, which for a
        // received message need not be this object's top.
        ZyInteractiveObjectGraph* sender = message->GetSource();
        const int top = sender != nullptr && sender != this ? sender->GetTopOfLifeLine() : m_ptStart.y + m_iHeight;
        bottom = std::max(bottom, top + message->GetPosInLifeLine() + message->GetHeight());
    }
    return bottom;
}

int ZyObjectGraph::GetPossibleBottom(ZyActivationGraph*)
{
    return GetBottomOfLifeLine();
}

int ZyObjectGraph::GetAxisOfXOfLifeLine()
{
    return m_ptStart.x + m_iWidth / 2;
}

int ZyObjectGraph::GetTopOfLifeLine()
{
    return m_ptStart.y + m_iHeight;
}

int ZyObjectGraph::GetBottomOfLifeLine()
{
    return m_ptStart.y + m_iHeight + m_iLifeLineLength;
}

// Moves the box and leaves the length alone, so the lifeline's end shifts as well. Bars, messages
// and the marker are not carried along as they are in Move.
void ZyObjectGraph::SetTopOfLifeLine(int top)
{
    m_ptStart.y = top - m_iHeight;
}

// Changes the length only: 410 for a box at y 50 with height 60 gives 300. The value should not
// lie above the box's bottom edge, or the length turns negative.
void ZyObjectGraph::SetBottomOfLifeLine(int bottom)
{
    m_iLifeLineLength = bottom - m_ptStart.y - m_iHeight;
}

void ZyObjectGraph::SetDiagramType(int diagramType)
{
    m_iDiagramType = diagramType;
    // Adding the compartment again on every call (each time a diagram is
    // opened) would grow the stored box by N per open/save cycle.
    if (diagramType == ObjectDiagramCode && !m_bNameAreaInSize)
    {
        // A new box of 60 with a name compartment of 30 becomes 90 on the first call and stays 90
        // on later ones.
        m_iHeight += m_iNameHeight;
        m_bNameAreaInSize = true;
    }
}

// Refuses null and a bar already in the list, which would otherwise be shifted twice by each Move.
// An accepted bar is put on the lifeline's axis and linked back to this object.
int ZyObjectGraph::InsertActivation(ZyActivationGraph* bar)
{
    if (bar == nullptr || std::find(m_listActivation.begin(), m_listActivation.end(), bar) != m_listActivation.end())
        return 0;
    m_listActivation.push_back(bar);
    bar->SetAxisOfX(GetAxisOfXOfLifeLine());
    bar->SetObjectGraph(this);
    return 1;
}

// Only unlinks the bar, without deleting it or clearing its link to this object. A bar must be
// taken out before it is destroyed, because Move and GetPossibleBottom dereference each entry.
void ZyObjectGraph::RemoveActivation(ZyActivationGraph* bar)
{
    const auto it = std::find(m_listActivation.begin(), m_listActivation.end(), bar);
    if (it != m_listActivation.end())
        m_listActivation.erase(it);
}

// An object takes one marker at most, and the lifeline is cut or extended to end at the marker's
// y.
int ZyObjectGraph::AddDestructionMarker(ZyDestructionMarkerGraph* marker)
{
    if (marker == nullptr || m_pDestructionMarker != nullptr)
        return 0;
    SetBottomOfLifeLine(marker->GetAxisOfY());
    m_pDestructionMarker = marker;
    marker->SetObjectGraph(this);
    return 1;
}

// The lifeline keeps the length the marker gave it, and its end can be dragged again.
void ZyObjectGraph::RemoveDestructionMarker()
{
    m_pDestructionMarker = nullptr;
}

int ZyObjectGraph::AddSelfMessage(ZyMessageGraph* message)
{
    return message != nullptr ? 1 : 0;
}

// Where bars overlap, the first one in the list wins; null means that no bar covers y.
ZyActivationGraph* ZyObjectGraph::GetActivationGraphInAPos(int y) const
{
    const auto it = std::find_if(m_listActivation.begin(), m_listActivation.end(), [y](const ZyActivationGraph* bar) {
        return Within(y, bar->GetTopOfY(), bar->GetBottomOfY());
    });
    return it == m_listActivation.end() ? nullptr : *it;
}

std::deque<ZyActivationGraph*> ZyObjectGraph::GetAllActivationGraphs() const
{
    return std::deque<ZyActivationGraph*>(m_listActivation.begin(), m_listActivation.end());
}

// Called for a shift of the marker: from y 410 to 430 the lifeline grows by 20, and the horizontal
// part is ignored.
void ZyObjectGraph::PassiveMoveByDMGraph(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    m_iLifeLineLength += to.y - from.y;
}

// Uses the shared normal sizes and the default format, not this graph's own. The box is centred,
// so 80 x 60 in 200 x 100 starts at (60, 20); in an area too small for it, it starts at 0.
void ZyObjectGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& size)
{
    if (dc == nullptr)
        return;
    ZyFormatScope scope(*dc, ObjectDefFormat());
    const int x = m_iNormalWidth < size.cx ? (size.cx - m_iNormalWidth) / 2 : 0;
    const int y = m_iNormalHeight < size.cy ? (size.cy - m_iNormalHeight) / 2 : 0;
    dc->Rectangle(x, y, x + m_iNormalWidth, y + m_iNormalHeight);
    dc->MoveTo(x, y + m_iNormalNameHeight);
    dc->LineTo(x + m_iNormalWidth, y + m_iNormalNameHeight);
    ZyDrawRect inner;
    if (GetInnerRect(inner, ZyDrawRect(x, y, x + m_iNormalWidth, y + m_iNormalNameHeight)))
        dc->DrawText("Zyvane", inner, kNameFormat);
}
