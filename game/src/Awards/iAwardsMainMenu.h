// What the award progress window needs of the main menu it may be opened
// from: the menu back when the window closes. The main menu implements it and
// hands itself to the window it opens; in the café there is none, and the
// in-game menu comes back instead (iGameMenu).
#pragma once

class iAwardsMainMenu
{
public:
    virtual ~iAwardsMainMenu() = default;

    // Enables and shows the main menu again.
    virtual void comeBackFromAwards() = 0;
};
