/*
 * Writes two particle files built in memory into the run's user folder, starts the engine on them
 * and gives the tests ways to look at the outcome. The constructor only sets switches in mGame.
 * SetUp then writes the files, lets the base class start the engine and checks the window size, in
 * that order. renderAndRead fills mPixels, which pixel and saveScreenshot read, so both show the
 * last picture read and not the current frame.
 */
#include "pyroRenderFixture.h"

#include "core/tezEngine.h"
#include "pyroMeanings.h"
#include "pyroWriter.h"
#include "ui/uiUI.h"

#include <OgreRenderWindow.h>
#include <filesystem>
#include <fstream>

namespace tez::test
{
    const char* const SOLID_EFFECT = "test/solid.pyro";
    const char* const WIDE_EFFECT = "test/wide.pyro";

    namespace
    {
        using namespace PyroParticles;

        // Opaque white PNGs.
        const std::vector<uint8_t> WHITE_8X8 = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00,
            0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x4f, 0x00, 0x30, 0x8c, 0x0c, 0x05, 0x00, 0x84, 0xb5,
            0xff, 0x01, 0xcd, 0x39, 0x65, 0xc7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        const std::vector<uint8_t> WHITE_100X64 = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x64, 0x00, 0x00, 0x00, 0x40, 0x08, 0x06, 0x00, 0x00, 0x00, 0xec, 0xdf, 0xd2, 0x74, 0x00, 0x00, 0x00,
            0x70, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xd1, 0x01, 0x0d, 0x00, 0x00, 0x0c, 0xc2, 0x30, 0xfc, 0x9b,
            0x06, 0x1b, 0x4f, 0xde, 0x49, 0x58, 0x53, 0x9d, 0x2a, 0x16, 0x00, 0x11, 0x10, 0x20, 0x02, 0x02, 0x44, 0x40,
            0x80, 0x08, 0x08, 0x10, 0x01, 0x11, 0x10, 0x20, 0x02, 0x02, 0x44, 0x40, 0x80, 0x08, 0x08, 0x10, 0x01, 0x11,
            0x10, 0x20, 0x02, 0x02, 0x44, 0x40, 0x80, 0x08, 0x08, 0x10, 0x01, 0x11, 0x10, 0x20, 0x02, 0x02, 0x44, 0x40,
            0x80, 0x08, 0x08, 0x10, 0x01, 0x11, 0x10, 0x20, 0x02, 0x02, 0x44, 0x40, 0x80, 0x08, 0x08, 0x10, 0x01, 0x11,
            0x10, 0x20, 0x02, 0x02, 0x44, 0x40, 0x80, 0x08, 0x08, 0x10, 0x01, 0x11, 0x10, 0x20, 0x02, 0x02, 0x44, 0x40,
            0x80, 0x08, 0xc8, 0xa7, 0x06, 0x83, 0x30, 0xa1, 0xce, 0x6f, 0xe9, 0x8b, 0x36, 0x00, 0x00, 0x00, 0x00, 0x49,
            0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

        // Builds a file of one emitter with one layer, whose shape has _image as its single frame.
        // The layer finds its shape by number, so shape.id and layer.shapeId must stay equal.
        std::vector<uint8_t> solidEffect(const std::vector<uint8_t>& _image, float _width, float _height)
        {
            sPyroFileData file;
            sShape shape;
            shape.name = "square";
            shape.id = 1;
            shape.frames.push_back({_image, _width, _height});
            file.shapes.push_back(shape);
            sLayer layer;
            layer.hasShape = true;
            layer.shapeId = 1;
            layer.name = "square";
            layer.sourceAlpha = true;
            layer.colour = cColourTrack({{0, {1, 0, 0, 1}}}, 1, false);
            // A burst of one particle, with a life far beyond the few hundred frames a test runs,
            // keeps the picture still while it is measured.
            layer.curves[L_BURST] = cCurve(1);
            layer.curves[L_LIFE] = cCurve(100000);
            layer.curves[L_SIZE] = cCurve(float(SOLID_SIZE));
            sEmitter emitter;
            emitter.name = "Main";
            emitter.layers.push_back(layer);
            file.emitters.push_back(emitter);
            return cPyroWriter::write(file);
        }
    }

    cPyroRenderTest::cPyroRenderTest(const std::string& _constants)
        : cEngineTest("Talvory/PyroRenderTest"), mConstants(_constants)
    {
        mGame.mWithComponentUI = true;
        mGame.mWithPyro = true;
    }

    // _path is added to the folder name as it stands and may name subfolders, which are made
    // first. Binary mode keeps the bytes unchanged, and the temporary stream closes the file
    // before the method returns.
    void cPyroRenderTest::writeUserFile(const std::string& _path, const std::vector<uint8_t>& _bytes)
    {
        const std::filesystem::path path = mRun.userFolder() + _path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(_bytes.data()), _bytes.size());
    }

    void cPyroRenderTest::SetUp()
    {
        writeUserFile(SOLID_EFFECT, solidEffect(WHITE_8X8, 8, 8));
        writeUserFile(WIDE_EFFECT, solidEffect(WHITE_100X64, 100, 64));
        if (!mConstants.empty())
            writeUserFile("common/constants.xml", std::vector<uint8_t>(mConstants.begin(), mConstants.end()));
        cEngineTest::SetUp();
        // Returning here does not skip the test body, so the tests ask isStarted() again before
        // they touch the engine.
        if (!isStarted())
            return;
        Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        // The tests name fixed pixels, which hold for this size alone. A fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_EQ(1024u, window->getWidth());
        ASSERT_EQ(768u, window->getHeight());
    }

    void cPyroRenderTest::renderAndRead()
    {
        mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
    }

    // Compares addresses and never reads through _view, so a pointer to a view already destroyed
    // may be passed.
    bool cPyroRenderTest::alive(const cView* _view)
    {
        for (const cView* view : cUI::getAllViews())
            if (view == _view)
                return true;
        return false;
    }

    // Reads the log from its start at each call, so the count covers the whole run so far. A line
    // holding _text twice counts once, and a log that cannot be opened gives 0.
    int cPyroRenderTest::logCount(const std::string& _text) const
    {
        std::ifstream log(mRun.userFolder() + "tez.log");
        int count = 0;
        for (std::string line; std::getline(log, line);)
            if (line.find(_text) != std::string::npos)
                ++count;
        return count;
    }
}
