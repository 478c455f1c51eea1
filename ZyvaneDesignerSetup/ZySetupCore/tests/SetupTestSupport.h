/*
 * Gives the setup tests shared tools for preparing files, building archives, running programs and
 * inspecting what they left behind. A test can build an archive in memory with TarWriter, store it
 * with WriteAll below a TempRoot, and read back what RunProgram captured with ReadAll. Several
 * helpers report failure as an empty or zero value instead of failing the test, so the caller has
 * to check.
 */
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZySetupEngine.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ZySetupTest {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, just like an empty file.
inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteAll(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are handed over before
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline unsigned ModeOf(const std::string& path)
{
    struct stat st;
    // A link reports its own mode, not its target's. The mask drops the file type but keeps the
    // setuid, setgid and sticky bits; 0 can also mean that the path is missing.
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Every entry below `root` (links not followed), relative, folders with a
// trailing "/".
inline std::set<std::string> TreeOf(const std::string& root)
{
    std::set<std::string> tree;
    // With an error code a missing root gives an empty set, and an error on the way ends the walk
    // without an exception.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
    {
        const std::string rel = fs::relative(it->path(), root).string();
        tree.insert(it->is_directory() && !it->is_symlink() ? rel + "/" : rel);
    }
    return tree;
}

// The uninstaller's view of the folders an install used: the same the
// program works out for its user, whose settings store holds the records,
// with the configuration file beside it.
inline ZySetup::UninstallEnv UninstallEnvOf(const ZySetup::SetupEnv& install)
{
    ZySetup::UninstallEnv env;
    env.uninstallerPath = install.installDir + "/" + ZySetup::kUninstallerName;
    env.storeFile = install.storeFile;
    env.acceptableFolders = {{install.desktopDir, install.applicationsDir, install.mimeDir, install.iconsDir}};
    env.settingsFile = install.storeFile;
    // Only the last path component is replaced, so the file lands in the store's own folder.
    env.configFile = fs::path(install.storeFile).replace_filename(ZySetup::kConfigFileName).string();
    return env;
}

// A temporary folder removed at the end of the test.
class TempRoot
{
public:
    TempRoot()
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/zysetupXXXXXX";
        if (::mkdtemp(pattern))
            m_path = pattern;
    }
    ~TempRoot()
    {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A ustar archive made entry by entry, hostile ones included.
class TarWriter
{
public:
    void File(const std::string& name, const std::string& content, unsigned mode = 0644)
    {
        Header(name, '0', content.size(), mode, "");
        m_bytes += content;
        // Pads to a whole block: 700 bytes get 324 zeros. The outer remainder keeps 1024 bytes
        // from getting a needless extra block.
        m_bytes.append((512 - content.size() % 512) % 512, '\0');
    }
    void Folder(const std::string& name) { Header(name, '5', 0, 0755, ""); }
    void Symlink(const std::string& name, const std::string& target) { Header(name, '2', 0, 0777, target); }
    // The two closing zero blocks go on a copy, so entries can still be added after a call.
    std::string Bytes() const { return m_bytes + std::string(1024, '\0'); }

private:
    void Header(const std::string& name, char type, std::size_t size, unsigned mode, const std::string& link)
    {
        char header[512] = {};
        // Names are stored unchecked and cut at 100 bytes; no prefix is ever written.
        std::memcpy(header, name.data(), std::min<std::size_t>(name.size(), 100));
        std::snprintf(header + 100, 8, "%07o", mode);
        std::snprintf(header + 108, 8, "%07o", 0u);
        std::snprintf(header + 116, 8, "%07o", 0u);
        // Eleven octal digits and a zero byte fill the field: 700 becomes 00000001274.
        std::snprintf(header + 124, 12, "%011zo", size);
        std::snprintf(header + 136, 12, "%011o", 0u);
        header[156] = type;
        std::memcpy(header + 157, link.data(), std::min<std::size_t>(link.size(), 100));
        std::memcpy(header + 257, "ustar", 6);
        std::memcpy(header + 263, "00", 2);
        // Comes after the other fields, because the sum covers them all and counts its own field
        // as blanks. A field changed later would invalidate it.
        std::memset(header + 148, ' ', 8);
        unsigned sum = 0;
        for (unsigned char c : header)
            sum += c;
        // Six digits always suffice, since 512 bytes of 255 add up to 130560, below 8^6. The
        // eighth byte stays a blank.
        std::snprintf(header + 148, 8, "%06o", sum);
        m_bytes.append(header, sizeof header);
    }
    std::string m_bytes;
};

// Runs a program with exactly the given environment; its output goes to the
// two files. With a user id, it runs as that user (the caller being root).
// The exit status, or -1 when it had to be killed.
inline int RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                      const std::string& outFile, const std::string& errFile, int timeoutSeconds = 120,
                      uid_t asUser = static_cast<uid_t>(-1))
{
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // The user id goes last, because without root the process could no longer change its
        // groups. Status 126 means this switch failed, and 127 that the program could not be
        // started.
        if (asUser != static_cast<uid_t>(-1) &&
            (::setgroups(0, nullptr) != 0 || ::setgid(asUser) != 0 || ::setuid(asUser) != 0))
            ::_exit(126);
        // Opened after the switch, so the given user must be able to write there. Truncating
        // removes the output of an earlier run.
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // These arrays borrow the strings' memory and need a closing null pointer. args[0] is used
        // as the path without a PATH search, so argv must not be empty.
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> vars;
        for (const std::string& v : env)
            vars.push_back(const_cast<char*>(v.c_str()));
        vars.push_back(nullptr);
        ::execve(args[0], args.data(), vars.data());
        ::_exit(127);
    }
    int status = 0;
    // Polls ten times a second, so 120 seconds allow about 1200 checks. A program ended by a
    // signal also gives -1.
    for (int waited = 0; waited < timeoutSeconds * 10; ++waited)
    {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(100000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // The wait after the kill collects the child, so no zombie process remains.
    return -1;
}

} // namespace ZySetupTest
