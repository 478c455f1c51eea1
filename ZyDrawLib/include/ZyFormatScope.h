#pragma once

class ZyDrawContext;
class ZyFormat;

// What a format preview (DrawSample) draws with: saves the context, draws
// with a transparent background, selects the format's line pen, its fill
// brush (the null brush when hollow), its font and font colour. The context
// gets everything back when the scope ends.
class ZyFormatScope
{
public:
    ZyFormatScope(ZyDrawContext& dc, const ZyFormat& format);
    ~ZyFormatScope();
    ZyFormatScope(const ZyFormatScope&) = delete;
    ZyFormatScope& operator=(const ZyFormatScope&) = delete;

private:
    ZyDrawContext& m_dc;
};
