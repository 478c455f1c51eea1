#pragma once

#include <map>
#include <string>
#include <vector>

// The user's settings: integers and strings by section and entry, kept in a
// small text file of the configuration folder. A missing entry reads as the
// default its reader passes; a missing, unreadable or damaged file reads as
// no entries at all, so the program always starts with its defaults. A file
// that exists but cannot be read is never written over: Save refuses until
// a Reload reads it.
//
// File form: "[section]" lines, then "entry=value" lines; the value runs to
// the end of the line (blanks kept) with "\\", "\n", "\r", "\t" and NUL
// ("\0") escaped. Lines of any other form are skipped.
class ZySettingsStore
{
public:
    // The store file of the user: "settings.ini" in $XDG_CONFIG_HOME/zyvane/
    // (~/.config/zyvane/ when that is unset or not absolute).
    static std::string StandardPath();

    ZySettingsStore();  // on StandardPath()
    explicit ZySettingsStore(std::string path);

    const std::string& GetPath() const { return m_strPath; }

    // Reads the file again, dropping entries not saved; false (and no
    // entries) when it is missing or cannot be read.
    bool Reload();
    // Why the last read failed; empty when the file was read or is missing.
    const std::string& GetReadError() const { return m_strReadError; }
    // Writes every entry through a new file renamed over the old one, making
    // the folder when missing; on failure (the last read failed included)
    // the old file stays as it was and `error` tells why.
    bool Save(std::string* error = nullptr) const;

    int GetInt(const std::string& section, const std::string& entry, int defaultValue) const;
    std::string GetString(const std::string& section, const std::string& entry,
                          const std::string& defaultValue = std::string()) const;
    bool Contains(const std::string& section, const std::string& entry) const;

    // In memory until Save. A section or entry name the file form cannot hold
    // (empty, a line end or NUL, "]" in a section, "=" in an entry, blanks
    // around it, a leading "[", or for an entry a leading "#" or ";") is
    // refused with false.
    bool SetInt(const std::string& section, const std::string& entry, int value);
    bool SetString(const std::string& section, const std::string& entry, const std::string& value);
    void Remove(const std::string& section, const std::string& entry);
    void RemoveSection(const std::string& section);
    bool HasSection(const std::string& section) const;
    // The entries of a section, in name order.
    std::vector<std::string> EntryNames(const std::string& section) const;
    // True when no section holds an entry.
    bool IsEmpty() const;

    // The file form of the entries, and the entries of a file form.
    std::string ToText() const;
    void FromText(const std::string& text);

private:
    std::string m_strPath;
    std::string m_strReadError;
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};
