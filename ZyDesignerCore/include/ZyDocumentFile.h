#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "ZyXml.h"

class ZyLoadReport;

// The one way every document file of the model core is written and read.
//
// Writing: the document is serialized to memory (UTF-8 declaration, no
// indentation), scrambled in memory for the scrambled kinds, and written to a
// new file in the target's folder that replaces the target only once it is
// complete and flushed. Reading: the file is read into memory, unscrambled
// there and parsed from memory, so no plain copy ever reaches the disk; the
// parser loads no external DTD or entity and limits entity expansion.
class ZyDocumentFile
{
public:
    // The folder cannot be written (the target cannot be created there).
    static constexpr int kSaveFailedNoAuthority = 5000;
    // The file could be created but writing, flushing or replacing failed.
    static constexpr int kSaveFailedIO = 5001;
    // The file exists and its permission bits deny writing it: it is not
    // replaced, and nothing is said here (the caller names the file).
    static constexpr int kSaveFailedReadOnly = 5002;

    // 1 on success; 0 for an empty path or a document that cannot be
    // serialized (nothing written); kSaveFailedNoAuthority after telling the
    // user once; kSaveFailedReadOnly; kSaveFailedIO. On every failure the old
    // file is untouched and no temporary file is left; new files that a save
    // killed midway left beside the target are removed first. A written file
    // is remembered as this process last saw it (ZyFileStamp).
    static int Write(const xercesc::DOMDocument* doc, const std::string& path,
                     std::optional<unsigned short> scrambleKey, std::string* error = nullptr);
    // The same for bytes already serialized.
    static int WriteBytes(const std::string& bytes, const std::string& path,
                          std::optional<unsigned short> scrambleKey, std::string* error = nullptr);

    // Starts the XML library (once for the whole process); false after
    // telling the standard error stream why it could not start.
    static bool StartXml();

    // Why the last failed write of this process failed (the system's reason,
    // such as "No space left on device"), empty after a success.
    static const std::string& LastWriteError();

    // The parsed document, or null when the file cannot be read, is not a
    // scrambled file although it should be, or does not parse; the reason
    // goes to `error` when it is given, else to the standard error stream.
    static ZyXml::DocumentPtr Read(const std::string& path, std::optional<unsigned short> scrambleKey,
                                   std::uintmax_t limit = UINTMAX_MAX, std::string* error = nullptr);
    // The file's plain bytes (unscrambled when a key is given); false with
    // the reason in `error` when it is not a regular file of at most `limit`
    // bytes (as stored), cannot be read or is not a scrambled file.
    static bool ReadBytes(const std::string& path, std::optional<unsigned short> scrambleKey, std::string& plain,
                          std::uintmax_t limit = UINTMAX_MAX, std::string* error = nullptr);
    // ReadBytes for the scrambled file a user opens: the reason for a failure
    // goes to the report when one is given, else to the standard error stream.
    static bool ReadOpenedFile(const std::string& path, unsigned short scrambleKey, std::string& plain,
                               std::uintmax_t limit, ZyLoadReport* report);
    // A document file the user opened was read: its look is remembered for
    // the next save, and new files that a save killed midway left beside it
    // are removed.
    static void RememberOpened(const std::string& path);
    // Why a file the user opens could not be read: to the report when one is
    // given, else to the standard error stream.
    static void ReportUnreadable(const std::string& path, const std::string& why, ZyLoadReport* report);
};
