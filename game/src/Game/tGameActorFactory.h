// The factory of one café actor class, registered with the actor manager so
// that the café's objects are made and copied by type name like any engine
// actor. Copying checks the source first: it must be an actor of exactly the
// factory's kind and class, or the copy is refused with the item-identity
// error (a visitor, say, is never copied as a plain walking character).
#pragma once

#include "scene/sceneActorFactory.h"

template <typename tActor>
class tGameActorFactory : public tez::tActorFactory<tActor>
{
public:
    tez::cActor* clone(const tez::String& _name, tez::cActor* _other) override
    {
        if (!_other || _other->getType() != this->getType() || !dynamic_cast<tActor*>(_other))
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "The actor factory '" + this->getTypeName() + "' can't copy the actor '" +
                            (_other ? _other->getFullName() : tez::String("(none)")) + "'",
                        "cActor* " + this->getTypeName() + "Factory::clone(const String& _name, cActor* _other)");
        return tez::tActorFactory<tActor>::clone(_name, _other);
    }
};
