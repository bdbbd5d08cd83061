// The factory of one café actor class, registered with the actor manager so
// that the café's objects are made and copied by type name like any engine
// actor. Copying checks the source first: it must be an actor of exactly the
// factory's kind and class, or the copy is refused with the item-identity
// error (a visitor, say, is never copied as a plain walking character).
// A new actor is made in the factory's visit; a copy in its original's.
#pragma once

#include "scene/sceneActorFactory.h"

class cCafeVisit;

template <typename tActor>
class tGameActorFactory : public tez::cActorFactory
{
public:
    explicit tGameActorFactory(cCafeVisit& _visit) : mVisit(_visit) {}

    tez::cActor* create(const tez::String& _name) override { return new tActor(_name, mVisit); }

    tez::cActor* clone(const tez::String& _name, tez::cActor* _other) override
    {
        const tActor* original = dynamic_cast<const tActor*>(_other);
        if (!original || _other->getType() != getType())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "The actor factory '" + getTypeName() + "' can't copy the actor '" +
                            (_other ? _other->getFullName() : tez::String("(none)")) + "'",
                        "cActor* " + getTypeName() + "Factory::clone(const String& _name, cActor* _other)");
        tActor* copy = new tActor(*original);
        if (!_name.empty())
            copy->setActorName(_name);
        return copy;
    }

private:
    cCafeVisit& mVisit;
};
