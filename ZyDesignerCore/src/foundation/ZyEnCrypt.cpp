/*
 * Scrambles bytes into pairs of capital letters and turns them back, with a key that moves on
 * after each byte. Encrypt and Decrypt handle one block; the buffer and file functions cut their
 * data into chunks and begin each chunk with the caller's key again. Both directions and both
 * routes must therefore cut at the same places, or the text no longer decodes. File names given as
 * wide strings are converted to UTF-8 before the file is opened.
 */
#include "ZyEnCrypt.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "ZySafeFile.h"

namespace {

// The next key depends on the scrambled byte, which both directions know, so their keys stay in
// step. The cast keeps the low 16 bits.
unsigned short NextKey(unsigned short key, unsigned char scrambled)
{
    const unsigned sum = static_cast<unsigned>(key) + scrambled;
    return static_cast<unsigned short>(sum * ZyEnCrypt::kKeyStepMultiplier + ZyEnCrypt::kKeyStepIncrement);
}

bool IsLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Reads up to `size` bytes, fewer only at the end of the file; -1 on error.
long ReadFull(int fd, char* buffer, std::size_t size)
{
    std::size_t got = 0;
    while (got < size)
    {
        // One read may deliver less than was asked for, so it goes on until the buffer is full.
        // TransformFile relies on this: it takes a short result as the end of the file.
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

} // namespace

int ZyEnCrypt::Encrypt(const char* source, unsigned long length, char* target, unsigned short key)
{
    for (unsigned long i = 0; i < length; ++i)
    {
        // With key 0x1234 the byte 0x41 is mixed with 0x12 and becomes 0x53, which is 83. 83 / 26
        // is 3 and 83 % 26 is 5, so the letters are "DF". The target needs two characters for each
        // source byte and gets no terminating zero.
        const unsigned char c = static_cast<unsigned char>(source[i]) ^ static_cast<unsigned char>(key >> 8);
        key = NextKey(key, c);
        target[2 * i] = static_cast<char>('A' + c / 26);
        target[2 * i + 1] = static_cast<char>('A' + c % 26);
    }
    return 1;
}

int ZyEnCrypt::Decrypt(const char* source, unsigned long length, char* target, unsigned short key)
{
    // The length counts letters, not bytes; a single letter left at the end yields nothing.
    const unsigned long pairs = length / 2;
    for (unsigned long i = 0; i < pairs; ++i)
    {
        const unsigned value = static_cast<unsigned>(source[2 * i] - 'A') * 26 + static_cast<unsigned>(source[2 * i + 1] - 'A');
        // "DF" gives 3 * 26 + 5 = 83 again. Encrypt goes no higher than 255, which is "JV"; a
        // larger pair such as "ZZ", 675, is reduced to 163.
        const unsigned char c = static_cast<unsigned char>(value % 256);
        target[i] = static_cast<char>(c ^ static_cast<unsigned char>(key >> 8));
        key = NextKey(key, c);
    }
    return 1;
}

std::string ZyEnCrypt::EncryptBuffer(std::string_view plain, unsigned short key)
{
    std::string letters(plain.size() * 2, '\0');
    for (std::size_t offset = 0; offset < plain.size(); offset += kPlainChunk)
    {
        const std::size_t n = std::min(kPlainChunk, plain.size() - offset);
        // The key is passed by value, so each chunk starts from the same key, just as in
        // TransformFile.
        Encrypt(plain.data() + offset, n, letters.data() + 2 * offset, key);
    }
    return letters;
}

bool ZyEnCrypt::DecryptBuffer(std::string_view letters, unsigned short key, std::string& plain)
{
    // All letters are checked before any are decoded, and the result is swapped in at the end, so
    // a failure leaves plain as it was.
    for (char c : letters)
        if (!IsLetter(c))
            return false;
    std::string result(letters.size() / 2, '\0');
    for (std::size_t offset = 0; offset < letters.size(); offset += 2 * kPlainChunk)
    {
        const std::size_t n = std::min(2 * kPlainChunk, letters.size() - offset);
        Decrypt(letters.data() + offset, n, result.data() + offset / 2, key);
    }
    plain.swap(result);
    return true;
}

bool ZyEnCrypt::TransformFile(const char* file, unsigned short key, bool encrypt)
{
    if (!file || !*file)
        return false;
    const int in = ZySafeFile::OpenRegular(file);
    if (in < 0)
        return false;
    // The output is opened for the very path that is being read, so the result must not take
    // effect before Commit.
    ZySafeFile out(file);
    // Two letters stand for one byte, so decoding reads chunks twice as long and the key restarts
    // at the same places as in encoding.
    const std::size_t inChunk = encrypt ? kPlainChunk : 2 * kPlainChunk;
    std::vector<char> source(inChunk);
    std::vector<char> target(encrypt ? 2 * kPlainChunk : kPlainChunk);
    bool ok = out.IsOpen();
    while (ok)
    {
        const long got = ReadFull(in, source.data(), inChunk);
        if (got < 0)
        {
            ok = false;
            break;
        }
        if (encrypt)
        {
            Encrypt(source.data(), static_cast<unsigned long>(got), target.data(), key);
            ok = out.Write(target.data(), static_cast<std::size_t>(got) * 2);
        }
        else
        {
            for (long i = 0; i < got && ok; ++i)
                ok = IsLetter(source[i]);
            if (!ok)
                break;
            Decrypt(source.data(), static_cast<unsigned long>(got), target.data(), key);
            ok = out.Write(target.data(), static_cast<std::size_t>(got) / 2);
        }
        // A chunk that is not full is the last one. If the size is an exact multiple of the chunk,
        // one more round reads 0 bytes, writes nothing and ends here.
        if (static_cast<std::size_t>(got) < inChunk)
            break;
    }
    ::close(in);
    // After a read error, a foreign character or a failed write, Commit is not called.
    return ok && out.Commit();
}

int ZyEnCrypt::ZyFileEncryptA(const char* file, unsigned short key)
{
    return TransformFile(file, key, true) ? 1 : 0;
}

int ZyEnCrypt::ZyFileDecryptA(const char* file, unsigned short key)
{
    return TransformFile(file, key, false) ? 1 : 0;
}

int ZyEnCrypt::ZyFileEncrypt(const wchar_t* file, unsigned short key)
{
    return file ? ZyFileEncryptA(ToUtf8(file).c_str(), key) : 0;
}

int ZyEnCrypt::ZyFileDecrypt(const wchar_t* file, unsigned short key)
{
    return file ? ZyFileDecryptA(ToUtf8(file).c_str(), key) : 0;
}

bool ZyEnCrypt::DecryptFileToMemory(const std::string& path, unsigned short key, std::string& plain,
                                    std::uintmax_t limit, std::string* error)
{
    std::string letters;
    if (!ZySafeFile::ReadWhole(path, letters, limit, error))
        return false;
    if (DecryptBuffer(letters, key, plain))
        return true;
    // Only a character outside A to Z leads here; a different key yields different bytes, not an
    // error.
    if (error)
        *error = "it is not a scrambled file of this program";
    return false;
}

bool ZyEnCrypt::EncryptMemoryToFile(std::string_view plain, const std::string& path, unsigned short key,
                                    std::string* error)
{
    return ZySafeFile::WriteWhole(path, EncryptBuffer(plain, key), error);
}

std::string ZyEnCrypt::ToUtf8(const std::wstring& wide)
{
    std::string out;
    for (wchar_t wc : wide)
    {
        char32_t c = static_cast<char32_t>(wc);
        // Each wchar_t is taken as one whole code point. Surrogates and values beyond the Unicode
        // range have no UTF-8 form and become the replacement character.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            // The euro sign, 0x20AC, takes this branch and becomes the bytes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring ZyEnCrypt::ToWide(const std::string& narrow)
{
    std::wstring out;
    const auto* s = reinterpret_cast<const unsigned char*>(narrow.data());
    const std::size_t n = narrow.size();
    for (std::size_t i = 0; i < n;)
    {
        const unsigned char b = s[i];
        // The leading bits tell how many bytes follow; -1 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < n + (extra == 0 ? 1 : 0);
        for (int k = 1; valid && k <= extra; ++k)
        {
            if (i + static_cast<std::size_t>(k) >= n || (s[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (s[i + k] & 0x3F);
        }
        if (!valid)
        {
            out += static_cast<wchar_t>(0xFFFD);
            // Only one byte is skipped, so a good character after a broken one is kept: E2 82
            // followed by "A" gives two replacement characters and then "A".
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

int ZyEnCrypt::ZyFileNameTran(const wchar_t* wide, std::string& narrow)
{
    // A null name gives an empty string, and the result is 1 in either case.
    narrow = ToUtf8(wide ? wide : L"");
    return 1;
}

int ZyEnCrypt::ZyFileNameTran(const char* narrow, std::wstring& wide)
{
    wide = ToWide(narrow ? narrow : "");
    return 1;
}
