// libFuzzer target for the RTF reader: any byte string must parse without a fault.
#include "platform/rtfparse.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const rtf::Document doc = rtf::Parse(in);
    (void)rtf::PlainText(doc);
    return 0;
}
