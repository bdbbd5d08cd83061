// The bubbles over a visitor's head (its wishes, its order, its mood), made
// by the café's views when the visitor arrives and going with the visitor.
#pragma once

class iVisitorBubbles
{
public:
    virtual ~iVisitorBubbles() = default;
};
