/*
 * Exercises the scrambling of buffers and files, where a byte becomes two capital letters and the
 * key starts afresh at each 262144-byte chunk. Buffer calls work on strings, while file calls
 * rewrite the named file in place and return 1 or 0. The tests compare both forms with each other
 * and check that a failed call leaves the folder and the original content as they were.
 */
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ZyEnCrypt.h"
#include "ZySafeFile.h"

namespace {

const unsigned short kKey = ZyEnCrypt::kProgramKey;

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    // EXPECT is used because ASSERT returns without a value, which doesn't compile in a function
    // that returns a string.
    EXPECT_TRUE(ZySafeFile::ReadWhole(path, bytes)) << path;
    return bytes;
}

} // namespace

TEST(ZyEnCrypt, GoldenVectorPinsKeyAndKeyStep)
{
    EXPECT_EQ(ZyEnCrypt::EncryptBuffer("Zyvane model 1.0", kKey), "AABJDZEPDCELIBBVDXHACLAMGZGZGKJT");
}

TEST(ZyEnCrypt, FilesRoundTripWithTheFormatsProperties)
{
    // The sizes cover empty and one-byte files, both sides of the 262144-byte chunk border, and
    // 600000 bytes, which is two full chunks and 75712 bytes more.
    const std::size_t sizes[] = {0, 1, 262143, 262144, 262145, 600000};
    zytest::TempFolder folder;
    for (std::size_t size : sizes)
    {
        const std::string path = folder.File("model.zvo");
        const std::string plain = RandomBytes(size, static_cast<unsigned>(size));
        ASSERT_TRUE(ZySafeFile::WriteWhole(path, plain));

        ASSERT_EQ(ZyEnCrypt::ZyFileEncryptA(path.c_str(), kKey), 1) << size;
        const std::string letters = ReadFile(path);
        ASSERT_EQ(letters.size(), 2 * size);
        for (std::size_t i = 0; i < letters.size(); ++i)
        {
            ASSERT_TRUE(letters[i] >= 'A' && letters[i] <= 'Z') << i;
            if (i % 2 == 0)
            {
                // The first letter of a pair has ten possible values and the second 26, which
                // gives 260 pairs, enough for the 256 byte values.
                ASSERT_LE(letters[i], 'J') << i;
            }
        }
        EXPECT_EQ(letters, ZyEnCrypt::EncryptBuffer(plain, kKey)) << "file and memory forms differ";

        ASSERT_EQ(ZyEnCrypt::ZyFileDecryptA(path.c_str(), kKey), 1) << size;
        EXPECT_EQ(ReadFile(path), plain) << size;
        EXPECT_EQ(folder.Entries().size(), 1u) << "a temporary file was left behind";
    }
}

TEST(ZyEnCrypt, KeyRestartsAtEveryChunk)
{
    const std::string plain = RandomBytes(262145, 7);
    const std::string letters = ZyEnCrypt::EncryptBuffer(plain, kKey);
    // Byte 262144, counted from zero, is the only one in the second chunk, so its two letters must
    // equal those of the same byte scrambled alone.
    EXPECT_EQ(letters.substr(letters.size() - 2), ZyEnCrypt::EncryptBuffer(plain.substr(262144), kKey));
}

TEST(ZyEnCrypt, AnotherKeyGivesOtherBytes)
{
    const std::string plain = RandomBytes(1000, 3);
    std::string back;
    // A wrong key isn't detected: decoding succeeds with the right length and other content, so
    // the result can't be used to test a key.
    ASSERT_TRUE(ZyEnCrypt::DecryptBuffer(ZyEnCrypt::EncryptBuffer(plain, kKey), kKey + 1, back));
    EXPECT_EQ(back.size(), plain.size());
    EXPECT_NE(back, plain);
}

TEST(ZyEnCrypt, TextThatIsNotScrambledIsRefused)
{
    std::string plain;
    EXPECT_FALSE(ZyEnCrypt::DecryptBuffer("<UMLModel/>", kKey, plain));
    zytest::TempFolder folder;
    const std::string path = folder.File("plain.xml");
    ASSERT_TRUE(ZySafeFile::WriteWhole(path, "<UMLModel/>"));
    EXPECT_EQ(ZyEnCrypt::ZyFileDecryptA(path.c_str(), kKey), 0);
    EXPECT_EQ(ReadFile(path), "<UMLModel/>");
}

TEST(ZyEnCrypt, MissingFileFailsWithoutLeavingFiles)
{
    zytest::TempFolder folder;
    const std::string path = folder.File("absent.zvo");
    EXPECT_EQ(ZyEnCrypt::ZyFileEncryptA(path.c_str(), kKey), 0);
    EXPECT_EQ(ZyEnCrypt::ZyFileDecryptA(path.c_str(), kKey), 0);
    EXPECT_EQ(ZyEnCrypt::ZyFileEncrypt(ZyEnCrypt::ToWide(path).c_str(), kKey), 0);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(ZyEnCrypt, FailedWriteLeavesTheOriginalIntact)
{
    zytest::TempFolder folder;
    const std::string path = folder.File("model.zvo");
    const std::string plain = RandomBytes(300000, 11);
    ASSERT_TRUE(ZySafeFile::WriteWhole(path, plain));

    // The scrambled form is twice as long: a file-size limit between the two
    // sizes makes the write fail half way.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process, so the signal is ignored before the limit is
    // set, and the oversized write returns an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    limited.rlim_cur = 400000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = ZyEnCrypt::ZyFileEncryptA(path.c_str(), kKey);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFile(path), plain);
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST(ZyEnCrypt, WideNamesConvertToUtf8)
{
    const std::wstring wide = L"/tmp/größe/类名/𝄞.zvo";
    EXPECT_EQ(ZyEnCrypt::ToUtf8(wide), "/tmp/größe/类名/𝄞.zvo");
    EXPECT_EQ(ZyEnCrypt::ToWide(ZyEnCrypt::ToUtf8(wide)), wide);
    // The literals are split because a hex escape takes in all hex digits that follow, and "a" is
    // one. The invalid byte becomes U+FFFD and the letter after it survives.
    EXPECT_EQ(ZyEnCrypt::ToWide("\xff" "a"), std::wstring(L"\xFFFD" L"a"));
}

TEST(ZyEnCrypt, CommandLineToolScramblesFilesInPlace)
{
    zytest::TempFolder folder;
    const std::string path = folder.File("t.fgc");
    ASSERT_TRUE(ZySafeFile::WriteWhole(path, "Zyvane model 1.0"));
    const std::string command = std::string(ZY_SCRAMBLE_TOOL) + " enc '" + path + "'";
    // Text and letters are those of the golden vector, so the tool has to give the same result as
    // EncryptBuffer with kKey.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(path), "AABJDZEPDCELIBBVDXHACLAMGZGZGKJT");
}
