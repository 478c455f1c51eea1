#pragma once

// The stored diagrams of the drawing library and the view, scrambled into
// model files at build time. Each model keeps its diagrams in package "Shop".

#include <memory>
#include <string>

#include "ZyDiagram.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace fixtures {

inline std::string FixturePath(const std::string& stem)
{
    return std::string(ZY_DIAGRAM_FIXTURES) + "/" + stem + ".zvo";
}

inline std::unique_ptr<ZyvaneModel> LoadModel(const std::string& stem)
{
    ZyLoadReport report;
    return std::unique_ptr<ZyvaneModel>(ZyvaneModel::ReadModel(FixturePath(stem), &report));
}

// The first diagram of the model's "Shop" package, or null.
inline ZyDiagram* FirstDiagram(ZyvaneModel& model)
{
    ZyDiagram* first = nullptr;
    if (ZyPackage* shop = model.SearchPackage("Shop"))
        shop->TraverseDiagram(
            [](ZyDiagram* diagram, void* slot) {
                auto** kept = static_cast<ZyDiagram**>(slot);
                if (*kept == nullptr)
                    *kept = diagram;
            },
            &first);
    return first;
}

// Element placements and free shapes, marks and links alike.
inline std::size_t RecordCount(const ZyDiagram& diagram)
{
    return diagram.m_listGraphObject.size() + diagram.m_listOtherGraphObject.size();
}

} // namespace fixtures
