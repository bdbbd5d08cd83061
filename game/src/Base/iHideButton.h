// The HUD's hide button as the other HUD buttons see it: its place depends on
// which of them are shown, so a button that changes its status has it
// re-placed. The hide button implements it.
#pragma once

class iHideButton
{
public:
    // Takes the look of the expanded or collapsed state and the place that
    // the shown buttons leave it.
    virtual void update() = 0;

protected:
    ~iHideButton() = default;
};
