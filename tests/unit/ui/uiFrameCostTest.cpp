// What a UI frame costs once the interface is steady: no heap allocation,
// whether every picture moves or all stand still, and no collection or
// rebuild at all while nothing changes.
#include "tezCountingAllocator.h"
#include "tezTestUi.h"

#include "ui/uiLogicUI.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiPicture.h"

#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    // Counts how often the UI frame asks it for its records, and how often
    // it rebuilt them.
    class cCountedPicture : public cPicture
    {
    public:
        using cPicture::cPicture;

        void makeTransform() override
        {
            ++asked;
            if (isChanged())
                ++rebuilt;
            cPicture::makeTransform();
        }
        void onAnimationEnd() override
        {
            if (onEnd)
                onEnd();
        }

        int asked = 0;
        int rebuilt = 0;
        std::function<void()> onEnd;

    protected:
        ~cCountedPicture() override = default;
    };

    class cUIFrameCost : public cUITest
    {
    protected:
        void SetUp() override
        {
            for (int t = 0; t < 3; ++t)
                mTextures.push_back(makeTexture(64, 64, 64, 64));
            mRoot = new cView(nullptr);
            mRoot->show();
            mRoot->enable();
        }

        cCountedPicture* addPicture(Float _x, Float _y, Float _deep = 0)
        {
            cCountedPicture* picture = new cCountedPicture(mRoot);
            picture->setPicture(mTextures[mPictures.size() % mTextures.size()]);
            picture->setSize(cVector2(16, 16));
            picture->setPosition(_x, _y);
            picture->setDeep(_deep);
            picture->show();
            picture->enable();
            mPictures.push_back(picture);
            return picture;
        }

        void addPictures(int _count)
        {
            for (int i = 0; i < _count; ++i)
                addPicture(Float(8 + (i * 37) % 1008), Float(8 + (i * 53) % 752));
        }

        void frame()
        {
            tick(1.0f / 60);
            mLogic.process(1.0f / 60);
        }

        void moveAll(int _frame)
        {
            for (cCountedPicture* picture : mPictures)
                picture->move(cVector2(_frame % 2 ? 1.0f : -1.0f, 0));
        }

        // Allocations made by _frames frames of _step.
        template <typename F>
        long allocationsOver(int _frames, F _step)
        {
            return allocationsOf([&] {
                for (int i = 0; i < _frames; ++i)
                    _step(i);
            });
        }

        int askedTotal() const
        {
            int total = 0;
            for (const cCountedPicture* picture : mPictures)
                total += picture->asked;
            return total;
        }

        int rebuiltTotal() const
        {
            int total = 0;
            for (const cCountedPicture* picture : mPictures)
                total += picture->rebuilt;
            return total;
        }

        cLogicUI mLogic;
        cSpriteManager mBatcher;
        std::vector<Ogre::ResourcePtr> mTextures;
        cView* mRoot = nullptr;
        std::vector<cCountedPicture*> mPictures;
    };
}

TEST_F(cUIFrameCost, SteadyFramesAllocateNothingMovingOrStill)
{
    addPictures(300);
    for (int i = 0; i < 3; ++i)
    {
        moveAll(i);
        frame();
    }
    ASSERT_EQ(300u, mBatcher.getSprites().size());

    EXPECT_EQ(0, allocationsOver(10, [this](int _i) {
                  moveAll(_i);
                  frame();
              })) << "every picture moved in every frame";
    EXPECT_EQ(0, allocationsOver(10, [this](int) { frame(); })) << "nothing changed";
    EXPECT_EQ(300u, mBatcher.getSprites().size());

    // The counter does count: a new picture allocates.
    EXPECT_GT(allocationsOver(1, [this](int) { addPicture(5, 5); }), 0);
}

TEST_F(cUIFrameCost, StillFrameCollectsAndRebuildsNothing)
{
    addPictures(50);
    frame();
    EXPECT_EQ(50, askedTotal());
    EXPECT_EQ(50, rebuiltTotal());
    const tSpriteRecordVector collected = mBatcher.getSprites();

    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(50, askedTotal()) << "no record was asked for";
    EXPECT_EQ(50, rebuiltTotal());
    ASSERT_EQ(collected.size(), mBatcher.getSprites().size()) << "the records handed over stay";

    // One moved picture: all are collected again, one is rebuilt.
    mPictures[7]->move(cVector2(3, 0));
    frame();
    EXPECT_EQ(100, askedTotal());
    EXPECT_EQ(51, rebuiltTotal());
    frame();
    EXPECT_EQ(100, askedTotal()) << "still again";

    // Leaving the draw order is a change too.
    mPictures[3]->hide();
    frame();
    EXPECT_EQ(100 + 49, askedTotal());
    EXPECT_EQ(49u, mBatcher.getSprites().size());

    // So are a screen-mode change and a fading root.
    mLogic.onFullScreenChanged(false);
    frame();
    EXPECT_EQ(100 + 49 * 2, askedTotal());
    EXPECT_EQ(51 + 49, rebuiltTotal());
    mRoot->hideTransparently();
    frame();
    EXPECT_EQ(100 + 49 * 3, askedTotal());
    EXPECT_EQ(51 + 49 * 2, rebuiltTotal()) << "the root's transparency changes every record";
}

TEST_F(cUIFrameCost, ControlsShownOrHiddenDuringTheCollectionFollowTheDrawOrder)
{
    cCountedPicture* trigger = addPicture(10, 10, 1);
    cCountedPicture* later = addPicture(20, 10, 2);
    cCountedPicture* shownLater = addPicture(30, 10, 3);
    shownLater->hide();
    frame();
    ASSERT_EQ(2u, mBatcher.getSprites().size());

    // A rebuild past the end of a non-looping animation raises onAnimationEnd,
    // which here hides the next control and shows one further on.
    trigger->setAnimLoop(false);
    trigger->onEnd = [&] {
        later->hide();
        shownLater->show();
    };
    trigger->setAnimPosition(2);
    frame();
    ASSERT_EQ(2u, mBatcher.getSprites().size());
    EXPECT_FLOAT_EQ(10, mBatcher.getSprites()[0]->corners[0].position.x + 8);
    EXPECT_FLOAT_EQ(30, mBatcher.getSprites()[1]->corners[0].position.x + 8)
        << "the control shown during the walk is collected in the same frame";
    EXPECT_FALSE(later->isInDrawSet());
}
