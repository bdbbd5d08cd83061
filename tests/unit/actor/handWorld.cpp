/*
 * Sets up what the player's hand tests need and drives the hand the way the game would. The data
 * files are written and published once per suite, then each test builds its own database, café and
 * hand on top of them, in that order, because the later ones look up or point into the earlier
 * ones. Tests act through mouse events sent to the router and let time pass with run, which moves
 * the clock and the UI together. The destructor undoes this in reverse, and a handler still bound
 * to the router at the end fails the test.
 */
#include "handWorld.h"

#include "Data/cGameDb.h"
#include "Data/sCustomerConfig.h"
#include "Data/sProductConfig.h"
#include "Effects/cArrowEffect.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "tezTestDiscard.h"
#include "tezTestUi.h"
#include "ui/views/uiButtonPrototype.h"

namespace actor_test
{
    namespace
    {
        // Owned by the suite: made in SetUpTestSuite and deleted in TearDownTestSuite, both
        // static, so it cannot be a member of the fixture.
        cGameDataFolder* gHandData = nullptr;

        // ReceptType of a main product equals Type of the recipes it heads: 0 for espresso, 1 for
        // cake, 2 for vanilla. The components all carry 0, yet caramel also goes into
        // vanilla_caramel of type 2, so a component's own number does not limit where it is used.
        const char* const kDatabase = R"(<GameDb><LevelList><Level Id="0"/></LevelList>
<ProductList>
  <Product Id="espresso" Component="false" ReceptType="0"><IconSmall Picture="test/espresso.png" Size="44 44"/></Product>
  <Product Id="milk" Component="true" ReceptType="0"><IconSmall Picture="test/milk.png" Size="40 40"/></Product>
  <Product Id="caramel" Component="true" ReceptType="0"><IconSmall Picture="test/caramel.png" Size="40 40"/></Product>
  <Product Id="cream" Component="true" ReceptType="0"><IconSmall Picture="test/cream.png" Size="40 40"/></Product>
  <Product Id="cake" Component="false" ReceptType="1"><IconSmall Picture="test/cake.png" Size="44 44"/></Product>
  <Product Id="vanilla" Component="false" ReceptType="2"><IconSmall Picture="test/vanilla.png" Size="44 44"/></Product>
</ProductList>
<RecipeList>
  <Recipe Id="espresso" MainProduct="espresso" Type="0"/>
  <Recipe Id="latte" MainProduct="espresso" Component1="milk" Type="0"/>
  <Recipe Id="caramel_latte" MainProduct="espresso" Component1="milk" Component2="caramel" Type="0"/>
  <Recipe Id="cake" MainProduct="cake" Type="1"/>
  <Recipe Id="vanilla" MainProduct="vanilla" Type="2"/>
  <Recipe Id="vanilla_caramel" MainProduct="vanilla" Component1="caramel" Type="2"/>
</RecipeList></GameDb>)";

        // A finger at (-100, 700) with its slots over it (none when _slots is false).
        std::string fingerLayout(const char* _name, int _prior, bool _slots)
        {
            // The attributes use single quotes so that the C++ literals need no escapes. The first
            // literal is turned into a std::string because two plain character pointers cannot be
            // joined with +.
            std::string xml = std::string("<") + _name + " Visible='0' Enable='1' Position='-100 700' PriorPos='" +
                              std::to_string(_prior) +
                              "' MovingSpeed='4' OutOfScreenPosition='-100 700'>"
                              "<SubPictures><S Tag='0' Visible='0' Position='-130 640'/><S Tag='1' Visible='0' "
                              "Position='-100 630'/><S Tag='2' Visible='0' Position='-70 640'/></SubPictures>"
                              "<Button Visible='1' Enable='1' Picture='test/finger.png' Position='-100 700' Size='80 80'/>"
                              "<Product Visible='0' Enable='1' Position='-100 700' Size='44 44'/>"
                              "<SelectedHover Visible='1' Picture='test/glow.png' Position='-100 700' Size='96 96'/>"
                              "<RecicleBin Visible='1' Enable='1' Picture='test/bin.png' Position='0 0' Size='64 64'/>";
            if (_slots)
                xml += "<Components><C Visible='0' Position='-130 640'/><C Visible='0' Position='-100 630'/>"
                       "<C Visible='0' Position='-70 640'/></Components>";
            return xml + "</" + _name + ">";
        }
    }

    void cHandTest::SetUpTestSuite()
    {
        // The base suite is set up first and torn down last, so the hand's data exists only while
        // the base's does.
        cActorTest::SetUpTestSuite();
        gHandData = new cGameDataFolder();
        gHandData->write("game/gamedb.xml", kDatabase);
        gHandData->write("Game/Sounds.xml", "<Sounds><Sound name='add_component_bonus' path='sounds/bonus.wav'/></Sounds>");
        gHandData->write("game/effects/HandArrow.xml", "<HandArrow Visible='1' Picture='test/arrow.png' Size='40 40' "
                                                   "Offset='0 -50' Ampl='0 8' Period='0.8' Time='10'/>");
        // With the places at x 100, 200 and 300 and a BinOffset of 100, the bins stand at x 400 on
        // row 700. SoundsOnAdding lists milk with an empty path, which tests the case of a product
        // that is named but has no sound.
        gHandData->write("game/ui/gamehand.xml",
                     "<GameHand Visible='1' Enable='1' arrowSound='sounds/full.wav' BinOffset='100 0' "
                     "HandPanelMovingSpeed='3' HandPanelOffset='150'>" +
                         fingerLayout("DrinkFinger", 2, true) + fingerLayout("TortFinger", 0, false) +
                         fingerLayout("IcecreamFinger", 1, true) +
                         "<HandPanel Visible='0' Picture='test/panel.png' Position='-400 700' Size='600 100'/>"
                         "<SoundsOnAdding><S Id='espresso' path='sounds/espresso_in.wav'/><S Id='milk' path=''/>"
                         "</SoundsOnAdding>"
                         "<MovingParams><P pos='100 700'/><P pos='200 700'/><P pos='300 700'/></MovingParams>"
                         "</GameHand>");
        // Publishing comes after the last write, so that the set of files is complete when the
        // fixtures start to use it.
        gHandData->publish();
    }

    void cHandTest::TearDownTestSuite()
    {
        delete gHandData;
        gHandData = nullptr;
        cActorTest::TearDownTestSuite();
    }

    cHandTest::cHandTest()
    {
        mDb = std::make_unique<cGameDb>();
        mCafe.mScene = mScene.get();
        mCafe.mHud = &mHud;
        // The café stores the addresses of records that mDb owns, so mDb has to be made before
        // this loop and must not be replaced while a test uses the recipes. The order of the ids
        // is the café's recipe order.
        for (const char* id : {"espresso", "latte", "caramel_latte", "cake", "vanilla", "vanilla_caramel"})
            mCafe.mRecipes.push_back(&recipe(id));
        // This state is static and so outlives a single test; it is reset before the new hand and
        // its buttons are made.
        tez::cButtonPrototype::resetFrameState();
        mVisit.seatStanding();
        mHand = new cGameHand(nullptr, mKit, mVisit);
    }

    cHandTest::~cHandTest()
    {
        // Arrows are kept outside the hand and are removed by a static call. The hand goes next
        // and at once, since handlers it still had on the router would make the shutdown below
        // throw. EXPECT_NO_THROW reports that as a failed test; an exception leaving a destructor
        // would end the whole program.
        cArrowEffect::removeAllArrows();
        tez::test::discardNow(mHand);
        EXPECT_NO_THROW(mRouter.shutdown()) << "a handler was left bound";
    }

    const OIS::MouseState& cHandTest::at(int _x, int _y)
    {
        // The same member is overwritten by each call, so a state returned earlier changes with
        // the next event. Only the absolute position is set, not the relative movement.
        mMouse.X.abs = _x;
        mMouse.Y.abs = _y;
        mMouse.width = 1024;
        mMouse.height = 768;
        return mMouse;
    }

    void cHandTest::move(int _x, int _y)
    {
        mRouter.mouseMoved(OIS::MouseEvent(nullptr, at(_x, _y)));
    }

    void cHandTest::press(int _x, int _y)
    {
        // No movement is sent before the press. A test that needs the pointer to be over something
        // first has to call move itself.
        mRouter.mousePressed(OIS::MouseEvent(nullptr, at(_x, _y)), OIS::MB_Left);
    }

    void cHandTest::release(int _x, int _y)
    {
        mRouter.mouseReleased(OIS::MouseEvent(nullptr, at(_x, _y)), OIS::MB_Left);
    }

    void cHandTest::run(tez::Float _seconds)
    {
        // 1/64 is exact in binary, so the sum has no rounding drift: run(1.0f) makes exactly 64
        // frames. Other times are rounded up to a whole frame: 0.1 s gives 7 frames, or 0.109375
        // s. Zero gives none.
        const tez::Float dt = 1.0f / 64;
        for (tez::Float done = 0; done < _seconds; done += dt)
        {
            // The clock goes first, so that the UI frame already sees the new time.
            mClock.update(dt);
            mUi.process(dt);
        }
    }

    const sProductConfig& cHandTest::product(const std::string& _id) const
    {
        const sProductConfig* found = mDb->findProduct(_id);
        EXPECT_NE(nullptr, found) << _id;
        return *found;
    }

    const sRecipeConfig& cHandTest::recipe(const std::string& _id) const
    {
        const sRecipeConfig* found = mDb->findRecipe(_id);
        EXPECT_NE(nullptr, found) << _id;
        return *found;
    }

    cGameFinger& cHandTest::finger(tez::UInt _index) const
    {
        return *mHand->getFinger(_index);
    }

    void cHandTest::fill(tez::UInt _index, const std::string& _main, std::initializer_list<const char*> _components)
    {
        // Without a main product the components are ignored too, and whatever the finger already
        // holds stays, as fill does not clear it.
        if (_main.empty())
            return;
        finger(_index).addProduct(product(_main), tez::cVector2(0, 0));
        for (const char* component : _components)
            finger(_index).addProduct(product(component), tez::cVector2(0, 0));
    }

    void cHandTest::emptyHand()
    {
        cArrowEffect::removeAllArrows();
        for (tez::UInt i = 0; i < cGameHand::kFingerCount; ++i)
            if (!finger(i).isEmpty())
                finger(i).clear();
        // A second of frames lets the fingers settle, so the next step of a test starts with them
        // out of view.
        run(1.0f);
    }

    std::string cHandTest::contents(tez::UInt _index) const
    {
        const cGameFinger& held = finger(_index);
        if (held.isEmpty())
            return "-";
        // The main product comes first and the used slots follow in slot order, so a test
        // comparing this text also checks the order of the components.
        std::string text = held.getMainProduct()->mId;
        for (tez::UInt slot = 0; slot < held.getUsedComponentSlots(); ++slot)
            text += "+" + held.getComponent(slot)->mId;
        return text;
    }

    cGameVisitor* cHandTest::visitor(const std::string& _name)
    {
        cGameVisitor* guest = new cGameVisitor("", mVisit);
        // The document made by layout is a temporary that lives until the end of this statement,
        // which keeps the pointer from get() valid for the whole of loadXML.
        guest->loadXML(tez::test::layout("<node name='" + _name +
                                             "'><entity meshFile='rigged.mesh'/><MoveAnimations><a s='Wave'/>"
                                             "</MoveAnimations></node>",
                                         "game/visitors/test.xml")
                           .get());
        mScene->addActor(guest);
        mCafe.mVisitors.push_back(guest);
        return guest;
    }
}
