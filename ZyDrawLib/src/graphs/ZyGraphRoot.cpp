/*
 * Gives graphs their shared font format, text metrics, auto-adjust flag and link to a model
 * record, on top of the line and fill handling in ZyDrawRoot. Saving and reading copy these values
 * between the graph and its record, and both report 0 when no record is attached. Text is measured
 * through m_pMeasureDC while a fitting call has set it, and is estimated from the stored metrics
 * at other times. Derived graphs build on this by naming their texts in ListLineTexts and
 * overriding the adjusting methods. The record is referenced, not owned.
 */
#include "ZyGraphRoot.h"

#include <algorithm>

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyFormat.h"
#include "ZyGraphObject.h"
#include "ZyNodeDrawing.h"
#include "ZyTools.h"

namespace
{
constexpr int kSampleBoxSize = 100;

bool SameLine(const ZyLineFormat& a, const ZyLineFormat& b)
{
    return a.m_ulColor == b.m_ulColor && a.m_uiStyle == b.m_uiStyle && a.m_iWidth == b.m_iWidth;
}

bool SameFill(const ZyFillFormat& a, const ZyFillFormat& b)
{
    return a.m_ulColor == b.m_ulColor && a.m_uiStyle == b.m_uiStyle && a.m_iHollow == b.m_iHollow;
}

// A record that no graph has written yet (made by the model core alone, as
// the example model and generated models are) has no kind and still the
// formats every new record starts with, a red fill among them: it has no
// format of its own, and its graph shows the default formats of its kind.
bool HasNoFormatOfItsOwn(const ZyGraphObject& record)
{
    // Comparing with a freshly built record keeps this test in step with the starting formats,
    // wherever they are set. The font is not part of the comparison.
    const ZyGraphObjectRoot fresh;
    return record.GetType() == 0 && SameLine(record.m_LineFormat, fresh.m_LineFormat) &&
           SameFill(record.m_FillFormat, fresh.m_FillFormat);
}
} // namespace

ZyGraphRoot::ZyGraphRoot()
{
    // Inside a constructor no derived override can run, so the call names this class's version; a
    // derived constructor has to call its own Init.
    ZyGraphRoot::Init();
}

// A copy takes the look of the original but neither its record nor its shortcut, so two graphs do
// not end up writing to one record.
ZyGraphRoot::ZyGraphRoot(const ZyGraphRoot& other)
    : ZyDrawRoot(other)
    , m_iAutoAdjust(other.m_iAutoAdjust)
    , m_iShortcut(0)
    , m_tmFont(other.m_tmFont)
    , m_fmtFont(other.m_fmtFont)
    , m_iHot(other.m_iHot)
    , m_pGraphObj(nullptr)
{
}

// Unlike the copy constructor, assignment leaves the target's record and shortcut as they were.
ZyGraphRoot& ZyGraphRoot::operator=(const ZyGraphRoot& other)
{
    if (this == &other)
        return *this;
    ZyDrawRoot::operator=(other);
    m_iHot = other.m_iHot;
    m_tmFont = other.m_tmFont;
    m_iAutoAdjust = other.m_iAutoAdjust;
    m_fmtFont = other.m_fmtFont;
    return *this;
}

ZyGraphRoot::~ZyGraphRoot() = default;

// There is no concrete graph to clone at this level, so the result is null; concrete graphs
// override this.
ZyDrawRoot* ZyGraphRoot::Copy()
{
    return nullptr;
}

void ZyGraphRoot::SetUMLGraphObj(ZyGraphObject* object)
{
    m_pGraphObj = object;
}

ZyGraphObject* ZyGraphRoot::GetUMLGraphObj()
{
    return m_pGraphObj;
}

// Clears the record pointer, so a record must be attached after Init, not before. The font comes
// from the current application configuration, which therefore has to exist by then.
void ZyGraphRoot::Init()
{
    ZyDrawRoot::Init();
    m_fmtFont = GeneralDefFormat().m_FontFormat;
    m_iAutoAdjust = 1;
    m_pGraphObj = nullptr;
    m_iHot = 0;
    m_iShortcut = 0;
    m_tmFont = ZyTextMetric();
}

// The qualified call bypasses overrides of SaveToUMLGraphObj, so a derived class that saves more
// must override this method as well. The reading pair works the same way.
int ZyGraphRoot::GenerateUMLGraphObj()
{
    return ZyGraphRoot::SaveToUMLGraphObj();
}

int ZyGraphRoot::GenerateGraphFromUMLGraphObj()
{
    return ZyGraphRoot::ReadFromUMLGraphObj();
}

int ZyGraphRoot::SaveToUMLGraphObj()
{
    ZyGraphObject* g = m_pGraphObj;
    if (g == nullptr)
        return 0;
    SaveCommonTo(*g);
    g->m_FontFormat = m_fmtFont;
    g->m_TextMetric = m_tmFont;
    g->m_bAutoAdjust = m_iAutoAdjust;
    g->SetShortcut(m_iShortcut);
    return 1;
}

int ZyGraphRoot::ReadFromUMLGraphObj()
{
    const ZyGraphObject* g = m_pGraphObj;
    if (g == nullptr)
        return 0;
    if (HasNoFormatOfItsOwn(*g))
    {
        // The kind, line and fill are put aside because ReadCommonFrom takes them from the record,
        // where the kind is still 0. The font is not read in this branch, so the graph keeps its
        // own.
        const std::int32_t kind = m_iType;
        const ZyLineFormat line = m_fmtLine;
        const ZyFillFormat fill = m_fmtFill;
        ReadCommonFrom(*g);
        m_iType = kind;
        m_fmtLine = line;
        m_fmtFill = fill;
    }
    else
    {
        ReadCommonFrom(*g);
        m_fmtFont = g->m_FontFormat;
    }
    m_tmFont = g->m_TextMetric;
    m_iAutoAdjust = g->m_bAutoAdjust;
    m_iShortcut = g->GetShortcut();
    return 1;
}

void ZyGraphRoot::GenerateCtrlPoint() {}

void ZyGraphRoot::DrawCtrlPoint(ZyDrawContext* dc, int mode, int useOffset)
{
    DrawHandles(dc, mode, useOffset);
}

void ZyGraphRoot::DrawCtrlLine(ZyDrawContext* dc, bool closed)
{
    DrawHandleOutline(dc, closed);
}

void ZyGraphRoot::AutoAdjust()
{
    m_iAutoAdjust = 1;
}

int ZyGraphRoot::GetAutoAdjust()
{
    return m_iAutoAdjust;
}

void ZyGraphRoot::SetAutoAdjust(int autoAdjust)
{
    m_iAutoAdjust = autoAdjust;
}

void ZyGraphRoot::SetFontFormat(const ZyFontFormat& format)
{
    m_fmtFont = format;
}

void ZyGraphRoot::GetFontFormat(ZyFontFormat& format)
{
    format = m_fmtFont;
}

void ZyGraphRoot::SetFormat(const ZyFormat& format)
{
    m_fmtLine = format.m_LineFormat;
    m_fmtFill = format.m_FillFormat;
    m_fmtFont = format.m_FontFormat;
}

void ZyGraphRoot::GetFormat(ZyFormat& format)
{
    format.m_LineFormat = m_fmtLine;
    format.m_FillFormat = m_fmtFill;
    format.m_FontFormat = m_fmtFont;
}

// The scope object applies the default format and must stay alive until the last drawing call.
// When the box leaves no inner rectangle, the square is drawn without text.
void ZyGraphRoot::DrawSample(ZyDrawContext* dc, const ZyDrawSize& size)
{
    if (dc == nullptr)
        return;
    const ZyNodeDrawing::SampleScope scope(*dc, GeneralDefFormat());
    const ZyDrawPoint origin = ZyNodeDrawing::SampleOrigin(size, kSampleBoxSize, kSampleBoxSize);
    const int left = origin.x;
    const int top = origin.y;
    const ZyDrawRect box(left, top, left + kSampleBoxSize, top + kSampleBoxSize);
    dc->Rectangle(box.left, box.top, box.right, box.bottom);
    ZyDrawRect inner;
    if (GetInnerRect(inner, box))
        dc->DrawText("Zyvane", inner, ZyNodeDrawing::kCentred);
}

int ZyGraphRoot::GetLineHeight() const
{
    return m_tmFont.tmHeight + m_tmFont.tmExternalLeading;
}

// The metrics depend on the font selected in the context, so select m_fmtFont before calling this.
void ZyGraphRoot::ReadTextMetrics(ZyDrawContext* dc)
{
    if (dc == nullptr)
        return;
    std::vector<std::string> texts;
    ListLineTexts(texts);
    dc->GetTextMetricsOfLines(texts, m_tmFont);
}

void ZyGraphRoot::ListLineTexts(std::vector<std::string>&) const {}

// Lends the context to TextWidth for one AutoAdjust call, then puts the earlier one back so that
// nested calls work. It neither selects the font nor reads the metrics; the caller does both
// first.
void ZyGraphRoot::AutoAdjustIn(ZyDrawContext& dc)
{
    ZyDrawContext* const previous = m_pMeasureDC;
    m_pMeasureDC = &dc;
    AutoAdjust();
    m_pMeasureDC = previous;
}

// The order matters: the font is selected, the metrics are read with it, and only then is the
// graph fitted. Afterwards both the measuring context and the font are restored.
void ZyGraphRoot::AutoAdjustMeasuredBy(ZyDrawContext& dc)
{
    const ZyLogFont previous = dc.SelectFont(m_fmtFont.m_LogFont);
    ReadTextMetrics(&dc);
    ZyDrawContext* const measuring = m_pMeasureDC;
    m_pMeasureDC = &dc;
    AdjustToText();
    m_pMeasureDC = measuring;
    dc.SelectFont(previous);
}

void ZyGraphRoot::AdjustToText()
{
    AutoAdjust();
}

long long ZyGraphRoot::TextWidth(const std::string& text) const
{
    if (m_pMeasureDC != nullptr)
        return m_pMeasureDC->GetTextWidth(text);
    return ZyDrawContext::EstimateTextWidth(text, m_tmFont);
}

// An empty stereotype takes no line and so adds no width. With a name 40 wide and "<<actor>>" 56
// wide, the result is 56.
long long ZyGraphRoot::NameLinesWidth(const std::string& name, const std::string& stereotype) const
{
    const long long nameWidth = TextWidth(name);
    return stereotype.empty() ? nameWidth : std::max(nameWidth, TextWidth("<<" + stereotype + ">>"));
}

const ZyFormat& ZyGraphRoot::GeneralDefFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_GeneralDefFormat;
}
