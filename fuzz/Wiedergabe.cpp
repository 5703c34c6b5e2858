// The main of a target outside a fuzzing build (the compiler is not clang, or GB_BUILD_FUZZ is
// off): it runs each file named on the command line through the target once, as libFuzzer
// does with files, so that the normal build compiles and links every target and a found input
// can be replayed under a debugger.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse);
// Only some targets have one.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        const std::vector<char> inhalt {std::istreambuf_iterator<char>(f),
                                        std::istreambuf_iterator<char>()};
        // An empty input still gets a pointer that can be read, as libFuzzer gives it.
        static const uint8_t leer = 0;
        const auto *daten
            = inhalt.empty() ? &leer : reinterpret_cast<const uint8_t *>(inhalt.data());
        LLVMFuzzerTestOneInput(daten, inhalt.size());
    }
    return 0;
}
