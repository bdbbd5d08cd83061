// The view and control test helpers, built into this binary too.
#include "../ui/uiTestSupport.cpp"
