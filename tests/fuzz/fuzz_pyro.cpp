// ".pyro" effect files through the format's reader: a file either reads or is
// refused with the kit's exception, and what reads writes back to a file that
// reads the same (the writer puts down what the reader took up). What reads
// plays at any time (shape frames, colour tracks and curves computed at times
// that are not finite or huge), and its embedded PNGs decode or are refused
// within the decoder's limits.
#include "fuzzSupport.h"

#include "pyroException.h"
#include "pyroFileIO.h"
#include "pyroPngImage.h"
#include "pyroReader.h"
#include "pyroWriter.h"

#include <cmath>
#include <limits>

using namespace PyroParticles;

namespace
{
    const float TIMES[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::max(), 1e30f, -0.5f, 0.5f, 2};

    void play(const std::vector<sEmitter>& _emitters)
    {
        for (const sEmitter& emitter : _emitters)
            for (const sLayer& layer : emitter.layers)
            {
                for (const float t : TIMES)
                {
                    const sColour colour = layer.colour.evaluate(t);
                    tez::fuzz::require(colour.r >= 0 && colour.r <= 1 && colour.a >= 0 && colour.a <= 1,
                                       "a colour outside 0 to 1");
                    for (const cCurve& curve : layer.curves)
                        tez::fuzz::require(std::isfinite(curve.evaluate(t)), "a curve value that is not finite");
                }
                play(layer.emitters);
            }
    }

    void decodeImages(const sPyroFileData& _data)
    {
        for (const sShape& shape : _data.shapes)
        {
            for (const sShapeFrame& frame : shape.frames)
                try
                {
                    sDecodedBitmap bitmap;
                    decodePng(frame.image.data(), frame.image.size(), sImageSize(), bitmap);
                }
                catch (const CPyroException&)
                {
                }
            for (const float t : TIMES)
                tez::fuzz::require(shape.frames.empty() || shape.frameAt(t, 0) < shape.frames.size(),
                                   "a frame past the shape's last");
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    std::vector<uint8_t> written;
    try
    {
        cMemoryFileIO input(_data, _size);
        const sPyroFileData data = cPyroReader(input).read();
        play(data.emitters);
        decodeImages(data);
        written = cPyroWriter::write(data);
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
