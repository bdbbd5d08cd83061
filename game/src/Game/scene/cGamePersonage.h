// A character that walks the café floor: the base of visitors and staff.
// Every new personage takes the current value of a process-wide counter as
// its serial number; the café names the characters it creates after the
// counter too.
#pragma once

#include "Game/scene/cGameActor.h"

class cGamePersonage : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_PERSONAGE = 35;

    explicit cGamePersonage(const tez::String& _name);
    // The actor part, then every field of the personage; the copy takes the
    // next serial number.
    cGamePersonage(const cGamePersonage& _other);

    tez::UInt getType() const override;

    // Walking and turning speed; 0 here, the characters give their own.
    virtual tez::Float getSpeed() const;
    virtual tez::Float getRotSpeed() const;

    // The direction the character walks in on the floor (x, z).
    const tez::Vector3& getDirection() const { return mDirection; }
    void setDirection(const tez::Vector3& _direction) { mDirection = _direction; }

    tez::UInt getSerial() const { return mSerial; }
    // The value the next personage will take.
    static tez::UInt getInstanceCounter() { return msInstanceCounter; }

protected:
    ~cGamePersonage() override;

private:
    static tez::UInt msInstanceCounter;

    tez::UInt mSerial = 0;
    tez::Vector3 mDirection = tez::Vector3::ZERO;
};
