#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The reversible byte scrambler of model, package library and template
// files. It keeps casual readers and editors out; it is not protection.
//
// Format: chunks of up to 262,144 plain bytes, each byte written as two
// capital letters (the first "A" to "J"), with a running 16-bit key that
// restarts at every chunk.
class ZyEnCrypt
{
public:
    // The program's key and the two constants of the key step. Files written
    // with one set of values can only be read with the same set.
    static constexpr unsigned short kProgramKey = 0x5A17;
    static constexpr unsigned short kKeyStepMultiplier = 0x41C5;
    static constexpr unsigned short kKeyStepIncrement = 0x3039;
    static constexpr std::size_t kPlainChunk = 262144;

    ZyEnCrypt() = default;
    virtual ~ZyEnCrypt() = default;

    // In place on a file: 1 on success, 0 on failure. The file is replaced
    // only once its new content is complete, so a failure leaves it intact.
    static int ZyFileEncrypt(const wchar_t* file, unsigned short key);
    static int ZyFileDecrypt(const wchar_t* file, unsigned short key);
    static int ZyFileEncryptA(const char* file, unsigned short key);
    static int ZyFileDecryptA(const char* file, unsigned short key);

    // The same bytes as the file form, on memory buffers.
    static std::string EncryptBuffer(std::string_view plain, unsigned short key);
    // False when the text holds anything but letters (not a scrambled file).
    static bool DecryptBuffer(std::string_view letters, unsigned short key, std::string& plain);

    // Reads a scrambled file of at most `limit` bytes into memory, with no
    // plain copy on disk; false with the reason in `error` otherwise (see
    // ZySafeFile::ReadWhole).
    static bool DecryptFileToMemory(const std::string& path, unsigned short key, std::string& plain,
                                    std::uintmax_t limit = UINTMAX_MAX, std::string* error = nullptr);
    // Scrambles a buffer and writes it safely over `path`.
    static bool EncryptMemoryToFile(std::string_view plain, const std::string& path, unsigned short key,
                                    std::string* error = nullptr);

    // File names between wide text and UTF-8.
    static std::string ToUtf8(const std::wstring& wide);
    static std::wstring ToWide(const std::string& narrow);
    static int ZyFileNameTran(const wchar_t* wide, std::string& narrow);
    static int ZyFileNameTran(const char* narrow, std::wstring& wide);

private:
    static int Encrypt(const char* source, unsigned long length, char* target, unsigned short key);
    static int Decrypt(const char* source, unsigned long length, char* target, unsigned short key);
    static bool TransformFile(const char* file, unsigned short key, bool encrypt);
};
