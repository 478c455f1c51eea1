/*
 * Answers questions about an element kind from its row number: label, default format, restoring
 * that format, sample drawing and whether it has a font. One constant table holds the facts, and
 * each function checks the row with IsRow before it indexes the table. The formats themselves live
 * in the current ZyApplicationConfig, which is fetched anew at each call.
 */
#include "FormatKindRow.h"

#include <QCoreApplication>

#include "ZyActivationGraph.h"
#include "ZyActivityGraph.h"
#include "ZyActorGraph.h"
#include "ZyApplicationConfig.h"
#include "ZyClassGraph.h"
#include "ZyComponentGraph.h"
#include "ZyDecisionGraph.h"
#include "ZyDeviceGraph.h"
#include "ZyEndGraph.h"
#include "ZyGraphRoot.h"
#include "ZyInterfaceGraph.h"
#include "ZyNodeGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObjectGraph.h"
#include "ZyPackageGraph.h"
#include "ZyStartGraph.h"
#include "ZyStateGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZySynchronizationGraph.h"
#include "ZyUseCaseGraph.h"
#include "ZyLanguageExports.h"

namespace {

struct FormatKindRowEntry
{
    // Source text for the translation; Text looks it up at each call, so the table holds no
    // translated string.
    const char* text;
    // A pointer to member rather than an address, so the table is a constant and works with
    // whichever configuration is current.
    ZyFormat ZyApplicationConfig::*member;
    // The activation bar is a shape: its restore goes by shape code.
    bool restoresShape;
    // Its meaning depends on restoresShape, which decides the function that receives it; a code
    // must not be moved between the two groups.
    int restoreCode;
    void (*drawSample)(ZyDrawContext*, const ZyDrawSize&);
    bool hasFont;
};

// The row number is the index, so the order here must match the numbering of the rows. With fewer
// entries than kCount the rest would be zero-filled, leaving null pointers for Text and DrawSample
// to use.
constexpr FormatKindRowEntry kFormatKindRowTable[FormatKindRows::kCount] = {
    {"General", &ZyApplicationConfig::m_GeneralDefFormat, false, 0, &ZyGraphRoot::DrawSample, true},
    {"Package", &ZyApplicationConfig::m_PackageDefFormat, false, 44, &ZyPackageGraph::DrawSample, true},
    {"Class", &ZyApplicationConfig::m_ClassDefFormat, false, 33, &ZyClassGraph::DrawSample, true},
    {"Note", &ZyApplicationConfig::m_NoteDefFormat, false, 43, &ZyNoteGraph::DrawSample, true},
    {"Actor", &ZyApplicationConfig::m_ActorDefFormat, false, 31, &ZyActorGraph::DrawSample, true},
    {"UseCase", &ZyApplicationConfig::m_UseCaseDefFormat, false, 32, &ZyUseCaseGraph::DrawSample, true},
    {"Interface", &ZyApplicationConfig::m_InterfaceDefFormat, false, 34, &ZyInterfaceGraph::DrawSample, true},
    {"Object", &ZyApplicationConfig::m_ObjectDefFormat, false, 35, &ZyObjectGraph::DrawSample, true},
    {"State", &ZyApplicationConfig::m_StateDefFormat, false, 36, &ZyStateGraph::DrawSample, true},
    {"Start", &ZyApplicationConfig::m_StartDefFormat, false, 45, &ZyStartGraph::DrawSample, false},
    {"End", &ZyApplicationConfig::m_EndDefFormat, false, 46, &ZyEndGraph::DrawSample, false},
    {"Activity", &ZyApplicationConfig::m_ActivityDefFormat, false, 37, &ZyActivityGraph::DrawSample, true},
    {"Decision", &ZyApplicationConfig::m_DecisionDefFormat, false, 38, &ZyDecisionGraph::DrawSample, true},
    {"Synchronization", &ZyApplicationConfig::m_SynchronizationDefFormat, false, 47,
     &ZySynchronizationGraph::DrawSample, false},
    {"Swimlane", &ZyApplicationConfig::m_SwimlaneDefFormat, false, 39, &ZySwimlaneGraph::DrawSample, true},
    {"Activation", &ZyApplicationConfig::m_ActivationDefFormat, true, 10, &ZyActivationGraph::DrawSample, false},
    {"Component", &ZyApplicationConfig::m_ComponentDefFormat, false, 40, &ZyComponentGraph::DrawSample, true},
    {"Node", &ZyApplicationConfig::m_NodeDefFormat, false, 41, &ZyNodeGraph::DrawSample, true},
    {"Device", &ZyApplicationConfig::m_DeviceDefFormat, false, 42, &ZyDeviceGraph::DrawSample, true},
};

} // namespace

QString FormatKindRows::Text(FormatKindRow row)
{
    return IsRow(row) ? QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, kFormatKindRowTable[row].text)
                      : QString();
}

// Returns the configuration's own record, not a copy: writing through the pointer changes the
// default format at once. The caller does not own it and must expect null for a value that is no
// row.
ZyFormat* FormatKindRows::DefaultFormat(FormatKindRow row)
{
    if (!IsRow(row))
        return nullptr;
    // The table lookup binds tighter than the member access, so row 2 first yields
    // m_ClassDefFormat and then its address in the current configuration.
    return &(ZyApplicationConfig::GetCurrConfig()->*kFormatKindRowTable[row].member);
}

void FormatKindRows::RestoreDefault(FormatKindRow row)
{
    if (!IsRow(row))
        return;
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    const FormatKindRowEntry& entry = kFormatKindRowTable[row];
    // Row 15, Activation, calls RestoreOtherGraphObjectOrigFormat with 10; row 2, Class, calls
    // RestoreGraphObjectOrigFormat with 33.
    if (entry.restoresShape)
        config->RestoreOtherGraphObjectOrigFormat(entry.restoreCode);
    else
        config->RestoreGraphObjectOrigFormat(entry.restoreCode);
}

void FormatKindRows::DrawSample(FormatKindRow row, ZyDrawContext* dc, const ZyDrawSize& size)
{
    if (IsRow(row))
        kFormatKindRowTable[row].drawSample(dc, size);
}

bool FormatKindRows::HasFont(FormatKindRow row)
{
    // The row check must stand first, as it keeps the index inside the table; a value that is no
    // row has no font.
    return IsRow(row) && kFormatKindRowTable[row].hasFont;
}
