/*
 * Prepares parsed effect data for playing: the constructor drops shapes that no layer links to and
 * renumbers the links, createDeviceObjects then decodes the remaining frames into textures, and
 * createEmitterInstance hands the shared contents to new emitters. Shapes and textures are
 * parallel arrays, so the shape list must not change after construction. The library is held by
 * reference and must outlive the file.
 */
#include "pyroFile.h"

#include "pyroException.h"
#include "pyroLibrary.h"
#include "pyroParticleEmitter.h"
#include "pyroPngImage.h"
#include "utils/tezLog.h"

#include <cmath>
#include <functional>

namespace PyroParticles
{
    namespace
    {
        // A frame's declared side in pixels: 0 unless a whole number the decoder accepts.
        uint32_t declaredSide(float _side)
        {
            // 64 gives 64, while 64.5, 0 and NaN give 0. The range is tested before the conversion
            // because converting a float that does not fit the integer type is undefined.
            return _side >= 1 && _side <= MAX_IMAGE_SIDE && _side == std::floor(_side) ? uint32_t(_side) : 0;
        }

        // Layers can hold emitters of their own, so this recurses, visiting a layer before those
        // nested in it. The visitor gets a mutable reference and may edit the layer.
        void forEachLayer(std::vector<sEmitter>& _emitters, const std::function<void(sLayer&)>& _visit)
        {
            for (sEmitter& emitter : _emitters)
                for (sLayer& layer : emitter.layers)
                {
                    _visit(layer);
                    forEachLayer(layer.emitters, _visit);
                }
        }
    }

    cPyroFile::cPyroFile(cPyroLibrary& _library, sPyroFileData _data)
        : mLibrary(_library), mContents(std::make_shared<sPyroFileContents>())
    {
        mContents->data = std::move(_data);
        // Must come before the resize, so that the texture list matches the shapes that are kept.
        dropUnusedShapes();
        mContents->textures.resize(mContents->data.shapes.size());
    }

    cPyroFile::~cPyroFile()
    {
        // Instances may still hold the contents, so letting go of the pointer alone would not free
        // the textures.
        destroyDeviceObjects();
    }

    // Works in two passes, marking then renumbering. If the layers use shapes 0 and 2 of three,
    // newIndex becomes 0, NO_LINK, 1 and the layer that linked to 2 now links to 1. Each link must
    // be NO_LINK or a valid index on entry.
    void cPyroFile::dropUnusedShapes()
    {
        sPyroFileData& data = mContents->data;
        std::vector<bool> used(data.shapes.size(), false);
        forEachLayer(data.emitters, [&](sLayer& _layer) {
            if (_layer.shape != NO_LINK)
                used[size_t(_layer.shape)] = true;
        });
        std::vector<int> newIndex(data.shapes.size(), NO_LINK);
        std::vector<sShape> kept;
        for (size_t i = 0; i < data.shapes.size(); ++i)
            if (used[i])
            {
                newIndex[i] = int(kept.size());
                kept.push_back(std::move(data.shapes[i]));
            }
        data.shapes = std::move(kept);
        forEachLayer(data.emitters, [&](sLayer& _layer) {
            if (_layer.shape != NO_LINK)
                _layer.shape = newIndex[size_t(_layer.shape)];
        });
    }

    void cPyroFile::createDeviceObjects()
    {
        PyroGraphics::IDevice* device = mLibrary.getDevice();
        if (!device)
            return;
        const std::vector<sShape>& shapes = mContents->data.shapes;
        for (size_t s = 0; s < shapes.size(); ++s)
        {
            std::vector<std::unique_ptr<PyroGraphics::ITexture>>& textures = mContents->textures[s];
            // Old textures go first, so a repeated call rebuilds them. Resizing leaves null
            // entries, which is what a blank frame keeps.
            textures.clear();
            textures.resize(shapes[s].frames.size());
            for (size_t f = 0; f < shapes[s].frames.size(); ++f)
            {
                const std::vector<uint8_t>& image = shapes[s].frames[f].image;
                if (image.empty())
                    continue;
                sDecodedBitmap decoded;
                if (!decodeFrame(shapes[s], f, decoded))
                    continue;
                PyroGraphics::CBitmap bitmap;
                // The bitmap only points into decoded, which has to stay alive until createTexture
                // returns.
                bitmap.pixels = decoded.pixels.data();
                bitmap.width = decoded.width;
                bitmap.height = decoded.height;
                if (device->createTexture(textures[f], bitmap) != 0 || !textures[f])
                    throw CPyroException("Can't create shape texture");
            }
        }
    }

    bool cPyroFile::decodeFrame(const sShape& _shape, size_t _frame, sDecodedBitmap& _out)
    {
        const sShapeFrame& frame = _shape.frames[_frame];
        try
        {
            // Only the decoder's own exception type is turned into a blank frame below; other
            // exceptions pass through and stop the loading.
            mLibrary.getDecoder().decode(frame.image.data(), frame.image.size(),
                                         {declaredSide(frame.width), declaredSide(frame.height)}, _out);
            return true;
        }
        catch (const CPyroException& _error)
        {
            tez::log::warning("shape \"" + _shape.name + "\" frame " + std::to_string(_frame) +
                              " is left blank: " + _error.what());
            return false;
        }
    }

    // Only the pointers are cleared; the lists keep their sizes, so an index that was valid before
    // still finds an entry, now null.
    void cPyroFile::destroyDeviceObjects()
    {
        for (auto& textures : mContents->textures)
            for (auto& texture : textures)
                texture.reset();
    }

    size_t cPyroFile::getNumEmitters() const
    {
        return mContents->data.emitters.size();
    }

    const std::string& cPyroFile::getEmitterName(size_t _index) const
    {
        // An index past the end throws std::out_of_range.
        return mContents->data.emitters.at(_index).name;
    }

    std::unique_ptr<IPyroEmitterInstance> cPyroFile::createEmitterInstance(const std::string& _name)
    {
        const std::vector<sEmitter>& emitters = mContents->data.emitters;
        // Only top-level emitters are searched, not those nested in layers, and the first of
        // several with the same name wins.
        for (size_t i = 0; i < emitters.size(); ++i)
            if (emitters[i].name == _name)
                return std::make_unique<cPyroParticleEmitter>(mLibrary, mContents, i);
        throw CPyroException("Unable to find Pyro emitter '" + _name + "'");
    }
}
