// What hands the sprite batcher its records: the UI frame. The batcher reads
// the records where their controls keep them, so before it draws records that
// may have moved or gone since they were handed over it asks for them again.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class iSpriteSource
    {
    public:
        // Whether a record handed over last may have moved or gone since: a
        // control was destroyed or rebuilt its sprite list elsewhere.
        virtual Bool haveSpritesMoved() const = 0;
        // Hands every shown control's records to the batcher again.
        virtual void collectSprites() = 0;

    protected:
        ~iSpriteSource() = default;
    };
}
