/*
 * Moves documents between memory and disk, scrambling or unscrambling the bytes when a key is
 * given. Saving runs from Write, which serializes the XML, to WriteBytes, which replaces the
 * target through ZySafeFile and returns 1 on success or a code for the kind of failure. Loading
 * runs from ReadBytes either to ReadOpenedFile, which hands back plain bytes, or to Read, which
 * parses them. A successful save or ReadOpenedFile also records the file's stamp, and the last
 * write failure is kept in one string shared by all callers.
 */
#include "ZyDocumentFile.h"

#include <iostream>

#include <xercesc/util/XMLException.hpp>

#include "StrX.h"
#include "ZyEnCrypt.h"
#include "ZyFileStamp.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZySafeFile.h"
#include "ZyUserMessage.h"

using namespace xercesc;

// Turns any exception from starting Xerces into false plus a line on stderr, so callers need only
// test the result.
bool ZyDocumentFile::StartXml()
{
    try
    {
        ZyXml::EnsureInitialized();
        return true;
    }
    catch (const XMLException& e)
    {
        std::cerr << "Error during Xerces-c Initialization.\n"
                  << "  Exception message:" << StrX(e.getMessage()).str();
    }
    catch (...)
    {
        std::cerr << "Error during Xerces-c Initialization.\n";
    }
    return false;
}

int ZyDocumentFile::Write(const DOMDocument* doc, const std::string& path, std::optional<unsigned short> scrambleKey,
                          std::string* error)
{
    if (path.empty() || !doc)
        return 0;
    // The whole text is built in memory first, so a document that fails to serialize returns 0
    // before the target is touched.
    std::string text;
    if (!ZyXml::Serialize(doc, text))
    {
        std::cerr << path << ": the document cannot be written as XML\n";
        return 0;
    }
    return WriteBytes(text, path, scrambleKey, error);
}

namespace {

std::string& LastError()
{
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other files.
    static std::string last;
    return last;
}

void NoteFailure(const std::string& why, std::string* error)
{
    std::cerr << why << '\n';
    LastError() = why;
    if (error)
        *error = why;
}

} // namespace

const std::string& ZyDocumentFile::LastWriteError()
{
    return LastError();
}

int ZyDocumentFile::WriteBytes(const std::string& bytes, const std::string& path,
                               std::optional<unsigned short> scrambleKey, std::string* error)
{
    if (path.empty())
        return 0;
    // Cleared at the start, so after a successful save the text is empty rather than left from an
    // earlier failure.
    LastError().clear();
    // What a save killed midway left beside the file goes at the next save.
    ZySafeFile::RemoveStaleTemporaries(path);
    ZySafeFile file(path);
    // Tested before IsOpen so that a read-only target gets its own code and skips the message box
    // shown below.
    if (file.IsTargetReadOnly())
    {
        // The caller names the file and offers another place; the folder is
        // not the reason.
        NoteFailure(file.GetError(), error);
        return kSaveFailedReadOnly;
    }
    if (!file.IsOpen())
    {
        NoteFailure(file.GetError(), error);
        ZyUserMessage::Show(ZyUserMessage::kNoAuthorityText);
        return kSaveFailedNoAuthority;
    }
    // Scrambled before anything is written: a file is never on disk in a
    // form its reader cannot take.
    const bool written = scrambleKey ? file.Write(ZyEnCrypt::EncryptBuffer(bytes, *scrambleKey)) : file.Write(bytes);
    // Commit is tried only after a complete write; a failure of either gives the same I/O code.
    if (!written || !file.Commit())
    {
        NoteFailure(file.GetError(), error);
        return kSaveFailedIO;
    }
    // Comes after Commit, so the stamp is taken from the newly written file.
    ZyFileStamp::Remember(path);
    return 1;
}

bool ZyDocumentFile::ReadBytes(const std::string& path, std::optional<unsigned short> scrambleKey, std::string& plain,
                              std::uintmax_t limit, std::string* error)
{
    if (path.empty())
    {
        if (error)
            *error = "no file name";
        return false;
    }
    // Tests whether a key is present, not its value, so a key of 0 still takes the decrypting
    // path.
    if (!scrambleKey)
        return ZySafeFile::ReadWhole(path, plain, limit, error);
    return ZyEnCrypt::DecryptFileToMemory(path, *scrambleKey, plain, limit, error);
}

bool ZyDocumentFile::ReadOpenedFile(const std::string& path, unsigned short scrambleKey, std::string& plain,
                                    std::uintmax_t limit, ZyLoadReport* report)
{
    std::string why;
    if (ReadBytes(path, scrambleKey, plain, limit, &why))
    {
        RememberOpened(path);
        return true;
    }
    ReportUnreadable(path, why, report);
    return false;
}

void ZyDocumentFile::RememberOpened(const std::string& path)
{
    ZyFileStamp::Remember(path);
    ZySafeFile::RemoveStaleTemporaries(path);
}

void ZyDocumentFile::ReportUnreadable(const std::string& path, const std::string& why, ZyLoadReport* report)
{
    // A caller with a report decides what the user sees: trying a file as one
    // kind before another must not reach the terminal.
    if (report)
        report->Add(ZyLoadReport::Kind::UnreadableFile, ZyLoadReportPatterns::kFileUnreadable, {path, why});
    else
        std::cerr << path << ": " << why << '\n';
}

ZyXml::DocumentPtr ZyDocumentFile::Read(const std::string& path, std::optional<unsigned short> scrambleKey,
                                        std::uintmax_t limit, std::string* error)
{
    std::string plain;
    std::string why;
    ZyXml::DocumentPtr doc;
    // Parsing runs only when the read succeeded, so why holds the reason of the step that failed.
    if (ReadBytes(path, scrambleKey, plain, limit, &why))
        doc = ZyXml::ParseMemory(plain, path, &why);
    if (doc)
        return doc;
    // The reason goes either to the caller or to stderr, not to both.
    if (error)
        *error = why;
    else
        std::cerr << path << ": " << why << '\n';
    return nullptr;
}
