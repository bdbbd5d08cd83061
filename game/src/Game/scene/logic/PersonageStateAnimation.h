// The staff states that play an animation where the member stands: one
// animation (Animation), an idle pose that lets the job choice replace it
// (Idle), and the music of a band (Play). T is the staff class
// (cGamePersonal or one built on it).
#pragma once

#include "Game/scene/logic/cActorState.h"

#include <OgreMath.h>
#include <OgreQuaternion.h>

// Plays one animation and ends after one length of it, looping or not; an
// animation the member's entity lacks ends it at once.
template <typename T>
class cPersonageStateAnimation : public cActorState<T>
{
public:
    explicit cPersonageStateAnimation(T* _owner) : cActorState<T>(_owner) {}

    void startImpl() override { playAnimation(); }
    void updateImpl(tez::Float _dt) override { mElapsed += _dt; }
    void stopImpl() override {}
    tez::Bool isFinished() const override { return mElapsed >= mLength; }

    const tez::String& getAnimationName() const { return mAnimationName; }
    void setAnimationName(const tez::String& _name) { mAnimationName = _name; }
    tez::Bool isLoop() const { return mLoop; }
    void setLoop(tez::Bool _loop) { mLoop = _loop; }
    tez::Float getLength() const { return mLength; }
    tez::Float getElapsed() const { return mElapsed; }

protected:
    // Plays the animation name at its own speed: its length, elapsed 0.
    void playAnimation()
    {
        T* owner = this->getOwner();
        owner->playAnimation(mAnimationName, mLoop, -1.0f);
        mLength = owner->getAnimationLength(mAnimationName);
        mElapsed = 0.0f;
    }
    // Turns the owner to _degrees about the vertical axis.
    void face(tez::Float _degrees)
    {
        this->getOwner()->setOrientation(
            Ogre::Quaternion(Ogre::Radian(Ogre::Math::DegreesToRadians(_degrees)), Ogre::Vector3::UNIT_Y));
    }

    tez::Float mLength = 0.0f;
    tez::Float mElapsed = 0.0f;
    tez::String mAnimationName;
    tez::Bool mLoop = true;
};

// One of the member's idle animations (another than the last), facing
// _angle degrees; the member counts as idle meanwhile, so that its job
// choice may replace the state, which is then stopped.
template <typename T>
class cPersonageStateIdle : public cPersonageStateAnimation<T>
{
public:
    cPersonageStateIdle(T* _owner, tez::Float _angle) : cPersonageStateAnimation<T>(_owner), mAngle(_angle)
    {
        this->setStopWhenReplaced(true);
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        this->mAnimationName.clear();
        owner->getRandomIdleAnimation(this->mAnimationName);
        this->playAnimation();
        this->face(mAngle);
        owner->setIdle(true);
    }
    void stopImpl() override { this->getOwner()->setIdle(false); }

    tez::Float getAngle() const { return mAngle; }

private:
    tez::Float mAngle;
};

// The member's PlayAnimation, facing its AnimationAngle, for as long as the
// band's leader (tLeader, which answers isPlaying) plays.
template <typename T, typename tLeader>
class cPersonageStatePlay : public cPersonageStateAnimation<T>
{
public:
    cPersonageStatePlay(T* _owner, tLeader* _leader) : cPersonageStateAnimation<T>(_owner), mLeader(_leader) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        this->mAnimationName = owner->getPlayAnimation();
        this->playAnimation();
        this->face(owner->getAnimationAngle());
    }
    tez::Bool isFinished() const override { return !mLeader || !mLeader->isPlaying(); }

private:
    tLeader* mLeader;
};
