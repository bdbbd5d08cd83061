// What the windows the in-game menu opens need of it: the menu again when
// they close and the player stays in the café. The menu implements it; the
// café module hands it to the in-game exit question, and the menu's awards
// button to the award progress window. A window handed none (tests of
// single windows) leads back to nothing.
#pragma once

class iGameMenu
{
public:
    virtual ~iGameMenu() = default;

    // Slides the menu in again, enabled at the end, over the still stopped
    // café.
    virtual void reopen() = 0;
};
