#pragma once

#include <string>
#include <vector>

// What a file read left out or changed: children their owner refused,
// references that named nothing, graphic records that were removed. The
// main program shows it after opening a file, so that the next save does not
// make a silent loss permanent.
class ZyLoadReport
{
public:
    enum class Kind
    {
        RefusedChild,        // an element its owner did not take (a name already taken)
        UnreadableChild,     // an element that could not be read at all
        SkippedElement,      // an element of a kind this reader does not know
        UnresolvedReference, // a classifier or relation end that was not found
        RemovedGraphic,      // a placement, mark or link whose element was not found
        UnreadableFile,      // the file being opened could not be read at all
        UnreadableLibrary,   // a library link whose file could not be read (kept as a placeholder)
        KeptReference,       // references into such a library, kept so that a save does not lose them
        FoundElsewhere,      // a linked file not found where it was stored, read from where it lies relative to the file
        KeptElement,         // an element of a kind this reader does not know, kept and written back as it was read
    };

    struct Entry
    {
        Kind kind;
        // The English sentence, as logs, files and callers use it.
        std::string text;
        // The same sentence without the place, in English, with %1, %2 …
        // where the arguments stand: the main program shows it in the
        // interface language.
        std::string pattern;
        // Names, paths, tags and numbers, as the file and the disk spell them.
        std::vector<std::string> arguments;
        // The package path the entry was read in, or empty.
        std::string place;
    };

    bool IsEmpty() const { return m_vecEntries.empty(); }
    const std::vector<Entry>& GetEntries() const { return m_vecEntries; }
    std::size_t Count(Kind kind) const;
    // The texts of the entries of that kind from entry `first` on.
    std::vector<std::string> TextsOf(Kind kind, std::size_t first = 0) const;
    // The entries of that kind from entry `first` on.
    std::vector<Entry> EntriesOf(Kind kind, std::size_t first = 0) const;
    // `pattern` is an English sentence with %1, %2 … for `arguments`.
    void Add(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments = {});
    void Clear() { m_vecEntries.clear(); }

    // The report of the read under way, or null outside a read.
    static ZyLoadReport* Active() { return s_pActive; }
    // Returns the previous one.
    static ZyLoadReport* SetActive(ZyLoadReport* report);

    // Adds an entry to the active report (if any) and records the error code
    // in the library's error state, once.
    static void Record(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments,
                       int errorCode);
    // Adds an entry to the active report (if any), recording no error code.
    static void Note(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments = {});
    // A child element `tag` of a kind this version does not know, skipped
    // inside the element named `owner` (`pattern` says what kind it is, with
    // %1 for the tag and %2 for the name): recorded, and told unless it lies
    // in a linked library, which is told when it is opened itself.
    static void SkipUnknownChild(const char* pattern, const std::string& tag, const std::string& owner);

    // Where the readers are: the package path that generic entries name.
    class Place
    {
    public:
        explicit Place(const std::string& packageName);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        std::size_t m_previousLength;
    };
    // The place of the read under way: "A/B" while a package is being read,
    // else empty.
    static std::string CurrentPlace();

    // `pattern` with each %1 … %9 replaced by that argument; a number
    // without an argument stays as it stands. Arguments are not searched
    // again, so a name holding "%1" is shown as it is.
    static std::string Fill(const std::string& pattern, const std::vector<std::string>& arguments);
    // An entry's sentence from its pattern (in whatever language), its
    // arguments and the place pattern, the place put in front when it has one.
    static std::string Compose(const Entry& entry, const std::string& pattern, const std::string& placePattern);

    // Listens to the error state while the report is active: codes that the
    // element readers record without an entry of their own become generic entries.
    static void OnErrorRecorded(int code);

private:
    void AddAt(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments,
               const std::string& place);

    std::vector<Entry> m_vecEntries;

    static ZyLoadReport* s_pActive;
    static bool s_bRecording;
    static std::string s_strPlace;
};
