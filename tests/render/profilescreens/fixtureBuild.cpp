// The engine-and-window fixture of the button render tests, built into this binary too.
#include "../buttons/buttonRenderFixture.cpp"
