// libFuzzer target over the save-file readers (see SaveFuzzBody.h). `make fuzz` runs it.
#include <cstdlib>

#include "fuzz/SaveFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lb::fuzz::SaveFuzzOne(data, size)) std::abort();
    return 0;
}
