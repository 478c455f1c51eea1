// zyscramble enc|dec [FILE]
// Scrambles or unscrambles a file in place with the program's key, or
// standard input to standard output when no file is given.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "ZyEnCrypt.h"

namespace {
int Usage()
{
    std::cerr << "usage: zyscramble enc|dec [FILE]\n"
                 "  with FILE: rewrites FILE in place, scrambled (enc) or readable (dec)\n"
                 "  without:   reads standard input, writes standard output\n";
    return 2;
}
}

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
        return Usage();
    // The mode word must match exactly, case included. Anything but enc or dec ends in the usage
    // text and exit status 2 before FILE is touched.
    const bool encrypt = std::strcmp(argv[1], "enc") == 0;
    if (!encrypt && std::strcmp(argv[1], "dec") != 0)
        return Usage();
    const unsigned short key = ZyEnCrypt::kProgramKey;

    if (argc == 3)
    {
        // Both file calls report failure with 0, which becomes exit status 1.
        const int ok = encrypt ? ZyEnCrypt::ZyFileEncryptA(argv[2], key) : ZyEnCrypt::ZyFileDecryptA(argv[2], key);
        if (!ok)
        {
            std::cerr << "zyscramble: cannot " << (encrypt ? "scramble " : "unscramble ") << argv[2] << '\n';
            return 1;
        }
        return 0;
    }

    // The extra parentheses stop the compiler from parsing this as a function declaration. The
    // stream-buffer iterators keep whitespace and newlines, which >> would drop, and the whole
    // input is held in memory.
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::string output;
    // Only unscrambling can report bad input here; it then returns before anything reaches
    // standard output.
    if (encrypt)
        output = ZyEnCrypt::EncryptBuffer(input, key);
    else if (!ZyEnCrypt::DecryptBuffer(input, key, output))
    {
        std::cerr << "zyscramble: the input is not a scrambled file\n";
        return 1;
    }
    std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
    return std::cout ? 0 : 1;
}
