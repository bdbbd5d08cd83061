/*
 * Checks how constants are read from an XML file: each test writes the file, mounts its folder,
 * builds a cConstants and loads it, then asks for values by section and key. The lookups go partly
 * through the object and partly through the global instance, which must give the same data.
 * Variables start with a value other than the one expected wherever a successful read has to be
 * told from an untouched default.
 */
#include "tezXmlTestEnvironment.h"

#include "utils/tezConstants.h"

namespace tez::test
{
    namespace
    {
        const std::string kConstantsFile = "common/constants.xml";

        class cConstantsTest : public cXmlTest
        {
        protected:
            // Needs a living cConstants, so each test builds one before calling this.
            iConstants& constants() { return *iConstants::getInstance(); }
        };
    }

    TEST_F(cConstantsTest, ValuesAreFoundByEitherKindOfName)
    {
        write(kConstantsFile, "<main>"
                     "<graph vsync_interval=\"2\" depth_buffer=\"false\" back_color=\"0 0 0 1\"/>"
                     "<game window_title=\"Caf&#xe9; &amp; Co\" profiles=\"profiles\"/>"
                     "<t\xc3\xa9st v=\"1.5\"/>"
                     "</main>");
        mount();
        cConstants loaded;
        loaded.load(kConstantsFile);

        UInt interval = 1;
        EXPECT_TRUE(constants().getPropertyT("graph", "vsync_interval", interval));
        EXPECT_EQ(2u, interval);
        Bool depth = true;
        EXPECT_TRUE(constants().getPropertyT("graph", "depth_buffer", depth));
        EXPECT_FALSE(depth);
        Color back = Color::White;
        EXPECT_TRUE(loaded.getPropertyT(UTFString("graph"), UTFString("back_color"), back));
        EXPECT_EQ(Color::Black, back);

        UTFString title;
        EXPECT_TRUE(constants().getPropertyT("game", "window_title", title));
        EXPECT_EQ(UTFString(L"Caf\u00e9 & Co"), title);
        String profiles;
        EXPECT_TRUE(loaded.getPropertyT(UTFString("game"), UTFString("profiles"), profiles));
        EXPECT_EQ("profiles", profiles);

        Float v = 0;
        EXPECT_TRUE(loaded.getPropertyT(UTFString(L"t\u00e9st"), UTFString("v"), v));
        EXPECT_FLOAT_EQ(1.5f, v);
        v = 0;
        EXPECT_TRUE(constants().getPropertyT("t\xc3\xa9st", "v", v));
        EXPECT_FLOAT_EQ(1.5f, v);
    }

    TEST_F(cConstantsTest, MissingOrMistypedValuesKeepTheCallersDefault)
    {
        write(kConstantsFile, R"(<main><graph default_mip_maps="x" color_depth="32"/></main>)");
        mount();
        cConstants loaded;
        loaded.load(kConstantsFile);

        UInt mipMaps = 0;
        // True means that the key exists, not that its text could be converted: "x" is no number,
        // so mipMaps is left alone. In the same way "32" is too short for a Vector3 below and 1,
        // 2, 3 stays.
        EXPECT_TRUE(constants().getPropertyT("graph", "default_mip_maps", mipMaps));
        EXPECT_EQ(0u, mipMaps);
        Bool showFps = false;
        EXPECT_FALSE(constants().getPropertyT("debug", "show_fps", showFps));
        EXPECT_FALSE(constants().getPropertyT("graph", "show_fps", showFps));
        Vector3 kept(1, 2, 3);
        EXPECT_TRUE(constants().getPropertyT("graph", "color_depth", kept));
        EXPECT_EQ(Vector3(1, 2, 3), kept);
    }

    TEST_F(cConstantsTest, BrokenFileLeavesEveryConstantMissing)
    {
        // The graph element is never closed. The load logs the error without throwing, and even
        // the well-formed color_depth of 16 is not taken over, so depth stays 32.
        write(kConstantsFile, R"(<main><graph color_depth="16"></main>)");
        mount();
        cConstants loaded;
        loaded.load(kConstantsFile);

        UInt depth = 32;
        EXPECT_FALSE(constants().getPropertyT("graph", "color_depth", depth));
        EXPECT_EQ(32u, depth);
        EXPECT_TRUE(mLog.contains("Error: Error while parsing 'common/constants.xml' xml: "));
    }

    TEST_F(cConstantsTest, MissingFileFailsWithTheSignatureTrace)
    {
        mount();
        cConstants loaded;
        // The thrown text is built from the call stack, so entries left from before would show up
        // in the comparison below.
        callStack().clear();
        try
        {
            loaded.load(kConstantsFile);
            FAIL() << "a missing file must not load";
        }
        catch (const String& trace)
        {
            EXPECT_EQ("\nvoid cConstants::load(const String &_filename)", trace);
        }
    }
}
