// Makes and copies actors of one kind. Factories are registered with the
// actor manager by type name and by the kind code of their actors; the
// manager clones an actor through the factory registered for its code.
#pragma once

#include "sceneActor.h"
#include <OgreException.h>

namespace tez
{
    class cActorFactory
    {
    public:
        virtual ~cActorFactory() = default;

        // A new actor of the factory's kind; an empty name gets a generated one.
        virtual cActor* create(const String& _name) = 0;
        // A copy of _other, whose kind must be the factory's, named _name; an
        // empty _name keeps the copied actor's own name. Plain, camera and
        // light actors share a code: an actor of another class than the
        // factory's raises the invalid-parameters error.
        virtual cActor* clone(const String& _name, cActor* _other) = 0;
        virtual String getTypeName() const = 0;
        // The getType of the actors the factory makes.
        virtual UInt getType() const = 0;
    };

    // The factory of one actor class: create constructs it by name, clone
    // copy-constructs it.
    template <typename tActor>
    class tActorFactory : public cActorFactory
    {
    public:
        cActor* create(const String& _name) override { return new tActor(_name); }

        cActor* clone(const String& _name, cActor* _other) override
        {
            OgreAssert(_other, "other != 0");
            OgreAssert(_other->getType() == getType(), "other->getType() == getType()");
            const tActor* other = dynamic_cast<const tActor*>(_other);
            if (!other)
                OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                            "Actor '" + _other->getFullName() + "' can't be cloned by the actor factory '" +
                                getTypeName() + "'",
                            "cActor* cActorFactory::clone(const String &name, cActor *other)");
            tActor* copy = new tActor(*other);
            if (!_name.empty())
                copy->setActorName(_name);
            return copy;
        }
    };
}
