// The café visit's wiring: a part asked for unseated is a loud fault naming
// the part, never a null; a face of the café with a quiet stand-in answers
// with it until a real part is seated over it, and again once that goes.
#include "Game/cCafeVisit.h"
#include "Game/cQuietCafeParts.h"

#include <OgreException.h>
#include <gmock/gmock.h>

#include <utility>

namespace cafe::test
{
    namespace
    {
        // The fault get raises for tPart, with its description; fails the
        // test when it raises nothing.
        template <typename tPart>
        std::string faultOf(const cCafeVisit& _visit)
        {
            try
            {
                _visit.get<tPart>();
            }
            catch (const Ogre::ItemIdentityException& _fault)
            {
                return _fault.getDescription();
            }
            ADD_FAILURE() << "no fault raised";
            return std::string();
        }
    }

    TEST(cafeVisitTest, aPartNeverSeatedIsAWiringFaultThatNamesIt)
    {
        const cCafeVisit visit;
        EXPECT_THAT(faultOf<cGameDb>(visit), testing::HasSubstr("cGameDb"));
        EXPECT_THAT(faultOf<cGamePole>(visit), testing::HasSubstr("cGamePole"));
        // A face of the café is a fault too until a stand-in or a part answers.
        EXPECT_THAT(faultOf<iPhoneDialog>(visit), testing::HasSubstr("iPhoneDialog"));
    }

    TEST(cafeVisitTest, aPartAnswersWhileSeatedAndIsAFaultOnceUnseated)
    {
        cCafeVisit visit;
        cQuietPhoneDialog dialog;
        {
            const tCafeVisitSeat<iPhoneDialog> seat(visit, dialog);
            EXPECT_EQ(&visit.get<iPhoneDialog>(), &dialog);
        }
        EXPECT_THAT(faultOf<iPhoneDialog>(visit), testing::HasSubstr("iPhoneDialog"));
    }

    TEST(cafeVisitTest, unseatingAPartReplacedSinceLeavesTheNewerOne)
    {
        cCafeVisit visit;
        cQuietTableHandOver first;
        cQuietTableHandOver second;
        visit.seat<iTableHandOver>(first);
        visit.seat<iTableHandOver>(second);
        visit.unseat<iTableHandOver>(first);
        EXPECT_EQ(&visit.get<iTableHandOver>(), &second);
    }

    // One face of the café with a quiet stand-in, and the quiet class.
    template <typename tFace, typename tQuiet>
    struct sFace
    {
        typedef tFace tPart;
        typedef tQuiet tPartQuiet;
    };

    template <typename tFace>
    class cafeVisitStandInTest : public testing::Test
    {
    };

    typedef testing::Types<sFace<iActorTasks, cQuietActorTasks>, sFace<iAwardCounter, cQuietAwardCounter>,
                           sFace<iCafe, cQuietCafe>,
                           sFace<iCafeViews, cQuietCafeViews>, sFace<iComicsPlayer, cQuietComicsPlayer>,
                           sFace<iPhoneDialog, cQuietPhoneDialog>, sFace<iPlayerHand, cQuietPlayerHand>,
                           sFace<iQuestEvents, cQuietQuestEvents>, sFace<iSavedMusicVolume, cQuietSavedMusicVolume>,
                           sFace<iServingTableList, cQuietServingTableList>,
                           sFace<iTableHandOver, cQuietTableHandOver>, sFace<iTutorialGate, cQuietTutorialGate>,
                           sFace<iTutorialHud, cQuietTutorialHud>, sFace<iVisitorHooks, cQuietVisitorHooks>>
        tStoodInFaces;
    TYPED_TEST_SUITE(cafeVisitStandInTest, tStoodInFaces);

    TYPED_TEST(cafeVisitStandInTest, theStandInAnswersUntilARealPartIsSeatedAndAgainOnceItGoes)
    {
        typedef typename TypeParam::tPart tPart;
        cCafeVisit visit;
        cQuietCafeParts quiet;
        quiet.seatIn(visit);
        tPart& standIn = visit.get<tPart>();

        // The real part (here another quiet one) is seated over the stand-in.
        typename TypeParam::tPartQuiet real;
        {
            const tCafeVisitSeat<tPart> seat(visit, real);
            EXPECT_EQ(&visit.get<tPart>(), static_cast<tPart*>(&real));
        }
        EXPECT_EQ(&visit.get<tPart>(), &standIn);
        EXPECT_NE(&visit.get<tPart>(), static_cast<tPart*>(&real));
    }

    TEST(cafeVisitTest, theStandInsLeaveEveryConcretePartAFault)
    {
        cCafeVisit visit;
        cQuietCafeParts quiet;
        quiet.seatIn(visit);
        EXPECT_THAT(faultOf<cTutorial>(visit), testing::HasSubstr("cTutorial"));
        EXPECT_THAT(faultOf<cGameDb>(visit), testing::HasSubstr("cGameDb"));
        EXPECT_EQ(visit.askAfter<cGamePole>(), nullptr);
    }
}
