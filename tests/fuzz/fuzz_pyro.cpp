// ".pyro" effect files through the format's reader: a file either reads or is
// refused with the kit's exception, and what reads writes back to a file that
// reads the same (the writer puts down what the reader took up).
#include "fuzzSupport.h"

#include "pyroException.h"
#include "pyroFileIO.h"
#include "pyroReader.h"
#include "pyroWriter.h"

using namespace PyroParticles;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    std::vector<uint8_t> written;
    try
    {
        cMemoryFileIO input(_data, _size);
        written = cPyroWriter::write(cPyroReader(input).read());
    }
    catch (const CPyroException&)
    {
        return 0;
    }
    std::vector<uint8_t> rewritten;
    try
    {
        cMemoryFileIO input(written);
        rewritten = cPyroWriter::write(cPyroReader(input).read());
    }
    catch (const CPyroException& _error)
    {
        std::fprintf(stderr, "%s\n", _error.what());
        tez::fuzz::require(false, "a file the writer made does not read");
    }
    tez::fuzz::require(rewritten == written, "a written file reads back different");
    return 0;
}
