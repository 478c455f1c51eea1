#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ZyFgcRequestNodeInfo.h"
#include "ZyGuid.h"

class ZyFgcNode;

// What one read of a template file keeps while it walks the document: the
// nodes read so far, the links still waiting for their targets and the
// report of what was left out. Each read has its own, so reads never
// disturb one another.
class ZyFgcReadState
{
public:
    ZyFgcReadState() = default;
    ZyFgcReadState(const ZyFgcReadState&) = delete;
    ZyFgcReadState& operator=(const ZyFgcReadState&) = delete;

    // Complete nodes by identifier; with equal identifiers the first stays.
    std::map<ZyGuid, ZyFgcNode*> m_mapIDWithNode;
    // Every pending link, in document order.
    std::vector<ZyFgcRequestNodeInfo> m_listRequestInfo;
    // Nesting of the node elements being read.
    int m_iDepth = 0;

    void Report(const std::string& line) { m_listReport.push_back(line); }
    const std::vector<std::string>& GetReport() const { return m_listReport; }
    std::vector<std::string> TakeReport() { return std::move(m_listReport); }

    // The identifier as the file writes it, for report lines.
    static std::string GuidText(const ZyGuid& guid);

private:
    std::vector<std::string> m_listReport;
};
