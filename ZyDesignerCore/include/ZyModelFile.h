#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "ZyXml.h"

class ZyLoadReport;
class ZyvaneModel;

// The model file (".zvo"): root "UMLModel" with the model's attributes and
// the name and identifier counters, the header block, every top-level
// package but the default one in list order, and the default package last.
// Scrambled on disk.
class ZyModelFile
{
public:
    // Writes the model to its file name (the narrow name, kept as the wide
    // one, when no wide name is set); see ZyvaneModel::SaveModel.
    static int Save(ZyvaneModel& model);
    // Saves under `path` (UTF-8), which becomes the model's file name.
    static int SaveAs(ZyvaneModel& model, const std::string& path);
    // Asked about the model's name as soon as the start of the file gives it;
    // false ends the read.
    using NameCheck = std::function<bool(const std::string& name)>;
    // A new model, or null; see ZyvaneModel::ReadModel.
    static ZyvaneModel* Read(const std::string& path, ZyLoadReport* report, const NameCheck& acceptName = {});

    // The document the model is written as; null when the model holds a text
    // that cannot be written as XML.
    static ZyXml::DocumentPtr BuildDocument(ZyvaneModel& model);
    // The plain bytes the next Save would write to the model's file, and
    // those its file holds now (unscrambled); false when there are none.
    static bool PlainText(ZyvaneModel& model, std::string& text);
    static bool StoredPlainText(const ZyvaneModel& model, std::string& text);
    // Builds a model from a parsed document inside a read session (read lock
    // held, maps empty); null for a wrong root or a missing header. The
    // caller resolves the references (ZyvaneModel::AdjustRelation).
    static ZyvaneModel* ReadDocument(const xercesc::DOMElement* root);

    static constexpr const char* kRootName = "UMLModel";
    // The largest model file read: twice its text, scrambled. The text of a
    // larger one would need tens of gigabytes once parsed.
    static constexpr std::uintmax_t kMaxFileSize = std::uintmax_t(4) << 30;
};
