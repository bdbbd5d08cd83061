#include "tezTestUi.h"

#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiState.h"

using namespace tez;
using namespace tez::test;

namespace
{
    cState loadedState(const std::string& _xml)
    {
        cState state;
        state.loadXML(layout(_xml).get());
        return state;
    }

    // A resource that is neither loaded nor managed: a stand-in mesh.
    class cFakeResource : public Ogre::Resource
    {
    public:
        cFakeResource() : Ogre::Resource(nullptr, "fake", 7, "test") {}

    protected:
        void loadImpl() override {}
        void unloadImpl() override {}
    };
}

TEST_F(cUITest, StateLoadXmlReadsTheFrameGridAndOffsets)
{
    struct sCase
    {
        const char* xml;
        std::function<void(const cState&)> check;
    };
    const sCase cases[] = {
        {"<s FramesCount='12' AnimColumns='4' AnimRows='2'/>",
         [](const cState& s) { EXPECT_EQ(8u, s.getFramesCount()); }},
        {"<s FramesCount='6' AnimColumns='4' AnimRows='2' AnimLength='0.5' PlayAnimation='1' AnimLoop='0'/>",
         [](const cState& s) {
             EXPECT_EQ(6u, s.getFramesCount());
             EXPECT_EQ(0.5f, s.getAnimLength());
             EXPECT_TRUE(s.isPlayAnimation());
             EXPECT_FALSE(s.getAnimLoop());
         }},
        {"<s TextureRect='10 20 30 40'/>",
         [](const cState& s) { EXPECT_EQ(cRect(cVector2(10, 20), cVector2(40, 60)), s.getTextureRect()); }},
        {"<s TextureRect='10 20 thirty'/>",
         [](const cState& s) { EXPECT_EQ(cRect(cVector2(0, 0), cVector2(1, 1)), s.getTextureRect()); }},
        {"<s/>",
         [](const cState& s) {
             EXPECT_EQ(cRect(cVector2(0, 0), cVector2(1, 1)), s.getTextureRect());
             EXPECT_EQ(1, s.getStretchMethod());
             EXPECT_FALSE(s.hasOffsets());
             EXPECT_TRUE(s.getPictureName().empty());
         }},
        {"<s StretchMethod='3' LUOffset='0 0' RDOffset='0 5'/>",
         [](const cState& s) {
             EXPECT_EQ(3, s.getStretchMethod());
             EXPECT_TRUE(s.hasOffsets());
             EXPECT_EQ(cVector2(0, 5), s.getRDOffset());
         }},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.xml);
        test.check(loadedState(test.xml));
    }
}

TEST_F(cUITest, StateOffsetsFlagFollowsAllFourComponents)
{
    cState state;
    state.setRDOffset(cVector2(0, 5));
    EXPECT_TRUE(state.hasOffsets());
    state.setLUOffset(cVector2(3, 0));
    state.setRDOffset(cVector2(0, 0));
    EXPECT_TRUE(state.hasOffsets());
    state.setLUOffset(cVector2(0, 0));
    EXPECT_FALSE(state.hasOffsets());
}

TEST_F(cUITest, StateLoadXmlClearsThePictureAndKeepsTheMesh)
{
    cState state;
    const Ogre::ResourcePtr mesh = std::make_shared<cFakeResource>();
    state.setPicture(makeTexture(100, 50, 128, 64));
    state.setMesh(mesh);
    state.loadXML(layout("<s/>").get());
    EXPECT_FALSE(state.getPicture());
    EXPECT_EQ(mesh, state.getMesh());
}

TEST_F(cUITest, SetPictureUsesTheImageSizeAndAlwaysMarksChanged)
{
    cControl* control = new cControl(nullptr);
    const Ogre::ResourcePtr texture = makeTexture(100, 50, 128, 64);
    control->setPicture(texture);
    EXPECT_EQ(cRect(cVector2(0, 0), cVector2(100, 50)), control->getTextureRect());
    EXPECT_EQ(cVector2(100, 50), control->getImageSize());
    EXPECT_EQ(cVector2(128, 64), control->getTextureSize());
    EXPECT_EQ(texture->getName(), control->getPictureName());

    control->setTextureRect(cRect(cVector2(1, 2), cVector2(3, 4)));
    control->getSprite();
    control->setPicture(texture);
    EXPECT_TRUE(control->isChanged());
    EXPECT_EQ(cRect(cVector2(0, 0), cVector2(100, 50)), control->getTextureRect());

    control->getSprite();
    control->setPicture(Ogre::ResourcePtr());
    EXPECT_TRUE(control->isChanged());
    EXPECT_EQ(cRect(cVector2(0, 0), cVector2(100, 50)), control->getTextureRect());
    EXPECT_EQ(0u, control->getPictureHandle());
}

TEST_F(cUITest, StatesCompareEverySettingButTheChangedFlag)
{
    const Ogre::ResourcePtr texture = makeTexture(100, 50, 128, 64);
    cState a;
    a.setPicture(texture);
    cState b(a);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(texture, b.getPicture());

    struct sCase
    {
        const char* name;
        std::function<void(cState&)> change;
        Bool differs;
    };
    const sCase cases[] = {
        {"changed flag", [](cState& s) { s.markChanged(); }, false},
        {"texture rectangle", [](cState& s) { s.setTextureRect(cRect(cVector2(0, 0), cVector2(5, 5))); }, true},
        {"loop", [](cState& s) { s.setAnimLoop(false); }, true},
        {"play", [](cState& s) { s.setPlayAnimation(true); }, true},
        {"offset", [](cState& s) { s.setLUOffset(cVector2(1, 0)); }, true},
        {"picture", [](cState& s) { s.setPicture(makeTexture(100, 50, 128, 64)); }, true},
        {"mesh", [](cState& s) { s.setMesh(std::make_shared<cFakeResource>()); }, true},
        {"grid", [](cState& s) { s.loadXML(layout("<s AnimColumns='2'/>").get()); }, true},
    };
    for (const sCase& test : cases)
    {
        cState changed(a);
        test.change(changed);
        EXPECT_EQ(test.differs, changed != a) << test.name;
    }

    cState assigned;
    assigned = a;
    EXPECT_FALSE(assigned != a);
    EXPECT_TRUE(assigned.isChanged());
}

TEST_F(cUITest, ControlKeepsNoSkeletonAndResetsTheBlendOnANewMesh)
{
    cControl* control = new cControl(nullptr);
    control->setAnimation(std::make_shared<cFakeResource>());
    EXPECT_FALSE(control->getAnimation());
    control->setAnimBlend(0.7f);
    const Ogre::ResourcePtr mesh = std::make_shared<cFakeResource>();
    control->setMesh(mesh);
    EXPECT_EQ(0, control->getAnimBlend());
    control->setAnimBlend(0.7f);
    control->setMesh(mesh);
    EXPECT_EQ(0.7f, control->getAnimBlend());
}

namespace
{
    class cPictureTest : public cUITest
    {
    protected:
        void frame()
        {
            tick(0.1f);
            mLogic.process(0.1f);
        }

        cLogicUI mLogic;
    };

    int gShows = 0, gHides = 0, gProcesses = 0;
    void countShow(cView*) { ++gShows; }
    void countHide(cView*) { ++gHides; }
    void countProcess(cView*) { ++gProcesses; }
}

TEST_F(cPictureTest, PlayingPictureAdvancesOnlyWhileProcessed)
{
    cView* root = new cView(nullptr);
    root->show();
    root->enable();
    cPicture* picture = new cPicture(root);
    picture->loadXML(layout("<p Visible='1' Enable='1' PlayAnimation='1' FramesCount='4' AnimColumns='4'/>").get());
    EXPECT_EQ(VT_PICTURE, picture->getType());
    frame();
    frame();
    frame();
    EXPECT_NEAR(0.3f, picture->getAnimPosition(), 1e-5);
    EXPECT_EQ(1u, picture->getAnimFrame());

    picture->hide();
    frame();
    EXPECT_NEAR(0.3f, picture->getAnimPosition(), 1e-5);
    picture->show();
    picture->disable();
    frame();
    EXPECT_NEAR(0.3f, picture->getAnimPosition(), 1e-5);

    cPicture* still = new cPicture(root);
    still->loadXML(layout("<p Visible='1' Enable='1' FramesCount='4' AnimColumns='4'/>").get());
    frame();
    EXPECT_EQ(0, still->getAnimPosition());
}

TEST_F(cPictureTest, CallbacksFollowTheEventsAndAreCloned)
{
    gShows = gHides = gProcesses = 0;
    cView* root = new cView(nullptr);
    root->enable();
    cPicture* picture = new cPicture(root);
    picture->onShow = countShow;
    picture->onHide = countHide;
    picture->onProcess = countProcess;
    picture->show();
    picture->enable();
    EXPECT_EQ(0, gShows);   // the root is hidden
    root->show();
    EXPECT_EQ(1, gShows);
    frame();
    EXPECT_EQ(1, gProcesses);
    picture->hide();
    EXPECT_EQ(1, gHides);

    cPicture* clone = new cPicture(*picture);
    EXPECT_EQ(&countShow, clone->onShow);
    EXPECT_EQ(&countHide, clone->onHide);
    EXPECT_EQ(&countProcess, clone->onProcess);
    discard(clone);
    const int hidesBefore = gHides;
    cScavenger::freeAll();   // the control's own hid: no picture callback
    EXPECT_EQ(hidesBefore, gHides);
}
