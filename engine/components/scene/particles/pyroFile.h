// A loaded ".pyro" file as the kit plays it: the file's contents without the
// shapes no layer uses, and, between createDeviceObjects and
// destroyDeviceObjects, one texture per shape frame. Emitter instances share
// the contents with the file, so an instance may outlive it; once the device
// objects are gone an instance draws nothing.
#pragma once

#include "pyroBitmapDecoder.h"
#include "pyroEmitterInstance.h"
#include "pyroFileData.h"
#include "pyroGraphics.h"

#include <memory>
#include <string>
#include <vector>

namespace PyroParticles
{
    class cPyroLibrary;

    // What a file shares with its instances.
    struct sPyroFileContents
    {
        sPyroFileData data;
        // textures[shape][frame]; null for a blank frame or without device objects.
        std::vector<std::vector<std::unique_ptr<PyroGraphics::ITexture>>> textures;
    };

    class cPyroFile
    {
    public:
        cPyroFile(cPyroLibrary& _library, sPyroFileData _data);
        ~cPyroFile();

        // Decodes every frame's image into a texture of the library's device;
        // an image the decoder refuses is logged and its frame left blank.
        // Throws "Can't create shape texture".
        void createDeviceObjects();
        void destroyDeviceObjects();

        size_t getNumEmitters() const;
        const std::string& getEmitterName(size_t _index) const;
        // A new instance of the emitter named _name; throws "Unable to find
        // Pyro emitter '<name>'" when the file holds none of that name.
        std::unique_ptr<IPyroEmitterInstance> createEmitterInstance(const std::string& _name);

        const sPyroFileData& getData() const { return mContents->data; }

    private:
        void dropUnusedShapes();
        // False, with a warning, when the decoder refuses the frame's image.
        bool decodeFrame(const sShape& _shape, size_t _frame, sDecodedBitmap& _out);

        cPyroLibrary& mLibrary;
        std::shared_ptr<sPyroFileContents> mContents;
    };
}
