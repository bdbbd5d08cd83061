// The view, control and button test helpers, built into this binary too.
#include "../ui/uiTestSupport.cpp"
#include "../buttons/buttonTestSupport.cpp"
