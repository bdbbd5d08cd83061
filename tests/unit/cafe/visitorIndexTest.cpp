// Walking in line on crowded floors: whether a visitor walks close behind
// another is answered from the visitors filed near it, and the answer is
// the one a comparison with every other visitor gives, frame after frame,
// as visitors move, sit, come and go, on the floor, at the edges of its
// cells and off the grid.
#include "cafeWorld.h"

#include "Game/cVisitorIndex.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"

#include <random>

namespace cafe::test
{
    namespace
    {
        tez::Vector3 flat(const tez::Vector3& _direction)
        {
            tez::Vector3 result(_direction.x, 0.0f, _direction.z);
            result.normalise();
            return result;
        }

        // The answer as it was when every visitor was compared with every
        // other: one walks within the spacing ahead of _visitor, the same way.
        bool walksBehindAnother(const cGameProfile& _cafe, const cGameVisitor* _visitor)
        {
            const tez::Vector3 direction = flat(_visitor->getFacing());
            const tez::Vector3 here = _visitor->getPosition();
            for (const cGameVisitor* other : _cafe.getVisitors())
            {
                if (other == _visitor)
                    continue;
                const tez::Vector3 offset = other->getPosition() - here;
                if (offset.x * direction.x + offset.z * direction.z < 0.0f ||
                    offset.length() > cGameProfile::kVisitorSpacing)
                    continue;
                if (other->isPlayingMoveAnimation() && flat(other->getFacing()).dotProduct(direction) > 0.0f)
                    return true;
            }
            return false;
        }

        // A generated crowd.
        struct sCrowd
        {
            const char* name;
            unsigned seed;
            int count;
            // Where the visitors stand, in floor cells from the grid's
            // corner: [_from, _to) on both axes.
            float from;
            float to;
            // Stand on a lattice of quarter cells: on the cells' edges, and
            // at exactly the spacing from one another.
            bool onEdges;
            // The share of them walking; the others sit.
            float walking;
        };

        const sCrowd CROWDS[] = {
            {"TheWholeFloorAndBeyondItsEdges", 1, 120, -2.0f, 0.0f, false, 0.6f},
            {"ATightKnot", 2, 80, 3.0f, 4.5f, false, 0.7f},
            {"OnTheCellsEdges", 3, 100, -1.0f, 4.0f, true, 0.6f},
            {"OffTheGrid", 4, 60, -9.0f, -1.0f, false, 0.8f},
            {"EveryoneSeated", 5, 60, 2.0f, 4.0f, false, 0.0f},
            {"EveryoneWalking", 6, 90, 1.0f, 3.5f, true, 1.0f},
        };

        class cVisitorIndexTest : public cCafeTest, public ::testing::WithParamInterface<sCrowd>
        {
        protected:
            cVisitorIndexTest() : mRandomPlace(GetParam().seed) { mCafe->initDefault(); }

            float uniform(float _from, float _to)
            {
                return std::uniform_real_distribution<float>(_from, _to)(mRandomPlace);
            }

            // Somewhere in the crowd's square of the floor; "to" 0 means the
            // grid's far edge and two cells beyond.
            tez::Vector3 somewhere()
            {
                const sCrowd& crowd = GetParam();
                const cGamePole& pole = *cGamePole::getInstance();
                const float cell = std::max(pole.getCellSize().x, pole.getCellSize().y);
                const float to = crowd.to != 0.0f ? crowd.to : float(std::max(pole.getCellCountX(), pole.getCellCountY())) + 2;
                float x = uniform(crowd.from, to), z = uniform(crowd.from, to);
                if (crowd.onEdges)
                {
                    x = std::round(x * 4) / 4;
                    z = std::round(z * 4) / 4;
                }
                return tez::Vector3(pole.getPoleOffset().x + x * cell, 0.0f, pole.getPoleOffset().y + z * cell);
            }

            // Faces one of the eight ways, or any way.
            void turn(cGameVisitor& _visitor)
            {
                const float degrees =
                    uniform(0, 1) < 0.5f ? 45.0f * std::floor(uniform(0, 8)) : uniform(0, 360);
                _visitor.setOrientation(Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Y));
            }

            void walkOrSit(cGameVisitor& _visitor)
            {
                const bool walks = uniform(0, 1) < GetParam().walking;
                _visitor.setAnimation(walks ? _visitor.getMoveAnimation() : "Idle", true, false, 0);
            }

            cGameVisitor* add()
            {
                cGameVisitor* visitor = mCafe->pushVisitor("a_man", "crowd_" + std::to_string(mNext++),
                                                           cGameVisitor::kNoGroup, nullptr, false);
                visitor->setPosition(somewhere());
                turn(*visitor);
                walkOrSit(*visitor);
                return visitor;
            }

            // _visitor takes its own step of the frame, then asks; the
            // answer and its speed are those of the comparison with all.
            void stepAndAsk(cGameVisitor& _visitor, const std::string& _when)
            {
                if (uniform(0, 1) < 0.5f)
                    _visitor.setPosition(_visitor.getPosition() +
                                         flat(_visitor.getFacing()) * uniform(0.0f, 0.15f));
                const bool expected = walksBehindAnother(*mCafe, &_visitor);
                mAhead += expected;
                ASSERT_EQ(expected, mCafe->isVisitorAhead(&_visitor)) << _when << " " << _visitor.getName();
                EXPECT_FLOAT_EQ(expected ? cGameVisitor::kSlowSpeed : _visitor.getNormalSpeed(), _visitor.getSpeed())
                    << _when << " " << _visitor.getName();
            }

            std::mt19937 mRandomPlace;
            int mNext = 0;
            // How many asks found one ahead: the crowd must put the rule to work.
            int mAhead = 0;
        };
    }

    TEST_P(cVisitorIndexTest, AnswersAsTheComparisonWithEveryVisitorDoes)
    {
        const sCrowd& crowd = GetParam();
        ASSERT_NE(nullptr, cGamePole::getInstance());
        for (int i = 0; i < crowd.count; ++i)
            add();

        for (int frame = 0; frame < 4; ++frame)
        {
            const std::string when = "frame " + std::to_string(frame);
            // Between frames some sit down or get up, turn, or are put
            // elsewhere by the café.
            for (cGameVisitor* visitor : mCafe->getVisitors())
            {
                const float what = uniform(0, 1);
                if (what < 0.2f)
                    walkOrSit(*visitor);
                else if (what < 0.35f)
                    turn(*visitor);
                else if (what < 0.45f)
                    visitor->setPosition(somewhere());
            }
            const std::vector<cGameVisitor*> askers = mCafe->getVisitors();
            for (size_t i = 0; i < askers.size(); ++i)
            {
                // In the middle of a frame one visitor that has asked and one
                // that has not leave, and a new one comes in.
                if (frame == 2 && i == askers.size() / 2)
                {
                    mCafe->removeVisitor(askers[0]);
                    mCafe->removeVisitor(askers.back());
                    add();
                }
                if (frame == 2 && (i == 0 || i + 1 == askers.size()) && i >= askers.size() / 2)
                    continue;
                stepAndAsk(*askers[i], when);
            }
            if (frame == 2)
                stepAndAsk(*mCafe->getVisitors().back(), when + ", the newcomer");
        }
        if (crowd.walking > 0.0f)
            EXPECT_GT(mAhead, crowd.count / 20) << "too few visitors in line to tell anything";
        else
            EXPECT_EQ(0, mAhead);
    }

    INSTANTIATE_TEST_SUITE_P(Crowds, cVisitorIndexTest, ::testing::ValuesIn(CROWDS),
                             [](const ::testing::TestParamInfo<sCrowd>& _info) { return _info.param.name; });

    // The index alone: a query finds every visitor filed within its reach,
    // across cell edges and on both sides of the origin, and files a visitor
    // that moves in its new cell only.
    TEST(cVisitorIndex, FindsEveryoneWithinReachAcrossCellEdges)
    {
        // Stand-ins: the index only compares the pointers.
        const cGameVisitor* a = reinterpret_cast<const cGameVisitor*>(0x10);
        const cGameVisitor* b = reinterpret_cast<const cGameVisitor*>(0x20);
        cVisitorIndex index;
        EXPECT_TRUE(index.needsFiling(a)) << "a new index is filed first";
        index.clear(1.0f);
        index.file(a, tez::Vector3(-0.01f, 0, 0.99f));
        index.file(b, tez::Vector3(5.0f, 0, 5.0f));
        const auto finds = [&](const tez::Vector3& _where, tez::Float _reach, const cGameVisitor* _who) {
            return index.anyNear(_where, _reach, [&](const cGameVisitor* _v) { return _v == _who; });
        };
        struct sCase
        {
            tez::Vector3 where;
            tez::Float reach;
            bool found;
        };
        for (const sCase& c : {sCase{{0.45f, 0, 1.2f}, 0.5f, true}, sCase{{-0.5f, 0, 0.5f}, 0.5f, true},
                               sCase{{0.6f, 0, 0.99f}, 0.5f, false}, sCase{{-0.01f, 0, 1.6f}, 0.5f, false},
                               sCase{{-0.01f, 0, 0.99f}, 0.0f, true}})
            EXPECT_EQ(c.found, finds(c.where, c.reach, a)) << c.where << " " << c.reach;

        EXPECT_FALSE(index.needsFiling(a));
        index.noteAsk(a, tez::Vector3(4.6f, 0, 5.2f));
        EXPECT_TRUE(index.needsFiling(a)) << "a second ask is the next frame's";
        EXPECT_FALSE(index.needsFiling(b));
        EXPECT_TRUE(finds(tez::Vector3(5, 0, 5), 0.5f, a)) << "filed where it asked from";
        EXPECT_FALSE(finds(tez::Vector3(0, 0, 1), 0.5f, a)) << "and no longer where it was";
        index.invalidate();
        EXPECT_TRUE(index.needsFiling(b)) << "visitors came or went";
    }
}
